/*
 * Ties each tunable value to the remote settings. FollowSettings tries the settings at once and
 * then subscribes, and both paths go through TryUpdateValue, which has the typed class read its
 * value before listeners hear of it.
 */
#include "sdk/gamemaster/RemoteVariables.h"

#include "engine/core/Strings.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbRemoteSettingsProvider.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"RemoteVariable", DebugLevels::Info};

}  // namespace

void RemoteVariable::FollowSettings() {
    if (_remoteKey.empty()) return;
    TryUpdateValue();
    ZorbGm::RemoteSettings().RemoteSettingsReceived.Subscribe(this, &RemoteVariable::TryUpdateValue);
}

void RemoteVariable::TryUpdateValue() {
    const ZorbRemoteSettingsProvider& settings = ZorbGm::RemoteSettings();
    if (!settings.IsRemoteSettingsReceived()) return;
    // A missing key keeps the current value, be it the default or an earlier remote one.
    if (!settings.HasKey(_remoteKey)) {
        kLog.Warning("Key: '" + _remoteKey + "' does not exist in NimbRemoteSettings.");
        return;
    }
    UpdateValue();
    _isUpdated = true;
    // Raised last, so listeners already see the new value and flag; it is raised even if the value
    // is the same as before.
    ValueUpdated.Raise();
}

template <class T>
RemoteValue<T>::RemoteValue(std::string remoteKey, T defaultValue)
    : RemoteVariable(std::move(remoteKey)), _default(std::move(defaultValue)), _value(_default) {
    // This may call the virtual UpdateValue, which works only from this class's constructor, not
    // the base's, and once _value is set.
    FollowSettings();
}

template <class T>
std::string RemoteValue<T>::ToString() const {
    if constexpr (std::is_same_v<T, std::string>) {
        return _value;
    } else {
        return ToText(_value);
    }
}

template <class T>
void RemoteValue<T>::UpdateValue() {
    const ZorbRemoteSettingsProvider& settings = ZorbGm::RemoteSettings();
    if constexpr (std::is_same_v<T, bool>) {
        _value = settings.GetBool(RemoteKey(), false);
    } else if constexpr (std::is_same_v<T, int>) {
        _value = settings.GetInt(RemoteKey(), 0);
    } else if constexpr (std::is_same_v<T, float>) {
        _value = settings.GetFloat(RemoteKey(), 0);
    } else {
        _value = settings.GetString(RemoteKey(), "");
    }
}

// The header declares these instantiations extern, so a further type needs a line here as well as
// there.
template class RemoteValue<bool>;
template class RemoteValue<int>;
template class RemoteValue<float>;
template class RemoteValue<std::string>;
