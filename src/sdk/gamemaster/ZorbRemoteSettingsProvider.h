#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/JsonFwd.h"

/// Holds the remote settings and answers typed lookups. A subclass decides where the settings come from.
///
/// A lookup gives its default only for an absent key; a value that does not read as the type gives zero or false.
class ZorbRemoteSettingsProvider : public Tracked {
public:
    ZorbRemoteSettingsProvider();
    virtual ~ZorbRemoteSettingsProvider();

    /// Whether the game can start: with fresh settings, stored ones, or none at all.
    bool IsInitialized() const { return _isInitialized; }
    bool IsRemoteSettingsReceived() const { return _isReceived; }
    void DoAfterInitialized(Owner owner, Action action);

    bool HasKey(const std::string& key) const { return Find(key) != nullptr; }
    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    bool GetBool(const std::string& key, bool defaultValue) const;
    std::string GetString(const std::string& key, std::string defaultValue) const;
    /// The elements that convert to T (bool, int, float or std::string), or the default when none does.
    template <class T>
    std::vector<T> GetArray(const std::string& key, std::vector<T> defaultValue) const;

    /// Both tell whether there are settings. The first is raised at once, so that the remote variables hold their new
    /// values when the second follows a physics step later.
    Event<bool> RemoteSettingsReceived;
    Event<bool> Initialized;

protected:
    /// Replaces the settings, by none when the text is no JSON object, and tells whether it was one.
    bool LoadSettings(const std::string& text);
    void SetRemoteSettingsReceived(bool isSuccess);

private:
    const Json* Find(const std::string& key) const;

    std::unique_ptr<Json> _settings;
    bool _isInitialized = false;
    bool _isReceived = false;
};
