#pragma once

#include <string>
#include <utility>

#include "engine/core/Event.h"

/// A value that the service can tune: it holds its default until remote settings arrive that have its key.
/// One with an empty key is a plain constant.
class RemoteVariable : public Tracked {
public:
    RemoteVariable(const RemoteVariable&) = delete;
    RemoteVariable& operator=(const RemoteVariable&) = delete;
    virtual ~RemoteVariable() = default;

    const std::string& RemoteKey() const { return _remoteKey; }
    /// Whether remote settings have ever set the value.
    bool IsUpdated() const { return _isUpdated; }
    virtual std::string ToString() const = 0;

    Event<> ValueUpdated;

protected:
    explicit RemoteVariable(std::string remoteKey) : _remoteKey(std::move(remoteKey)) {}

    /// Takes the settings that are there already and all that arrive later. The last step of a constructor.
    void FollowSettings();

private:
    virtual void UpdateValue() = 0;
    void TryUpdateValue();

    std::string _remoteKey;
    bool _isUpdated = false;
};

/// A remote variable of one type. A remote value that does not read as that type gives zero or false.
template <class T>
class RemoteValue final : public RemoteVariable {
public:
    RemoteValue(std::string remoteKey, T defaultValue);

    const T& Value() const { return _value; }
    const T& Default() const { return _default; }
    operator const T&() const { return _value; }
    std::string ToString() const override;

private:
    void UpdateValue() override;

    T _default;
    T _value;
};

extern template class RemoteValue<bool>;
extern template class RemoteValue<int>;
extern template class RemoteValue<float>;
extern template class RemoteValue<std::string>;

using RemoteBool = RemoteValue<bool>;
using RemoteInt = RemoteValue<int>;
using RemoteFloat = RemoteValue<float>;
using RemoteString = RemoteValue<std::string>;
/// A text that its reader parses as JSON.
using RemoteJsonString = RemoteString;
