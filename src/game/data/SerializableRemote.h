#pragma once

#include <string>

#include "sdk/gamemaster/RemoteVariables.h"

/// An entry of a tuning table: a fixed value, which a remote setting replaces where the entry names one.
template <class T, class Remote>
struct SerializableRemote {
    T defaultValue{};
    std::string key;  ///< Empty for none.

    T Value() const { return key.empty() ? defaultValue : Remote(key, defaultValue).Value(); }
};

using SerializableRemoteFloat = SerializableRemote<float, RemoteFloat>;
using SerializableRemoteString = SerializableRemote<std::string, RemoteString>;
