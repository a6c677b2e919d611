#pragma once

#include <functional>
#include <string>

#include "sdk/runtime/ZorbCoroutine.h"

struct CoroutineOptions {
    bool overrideIfExists = false;       ///< Stop the routine that holds the key, instead of giving way to it.
    ZorbCoroutine::Callback onFinished;  ///< Never called for a refused start.
};

struct DelayOptions {
    std::string key;  ///< Without one the wait begins at once, and can be neither stopped nor refused.
    bool overrideIfExists = false;
    bool ignoreTimeScale = true;
};

/// Runs routines under keys, so that they can be asked for, stopped, replaced or kept from running twice, and runs
/// actions after a delay. Everything runs while its owner lives, active or not, and lapses silently with it.
class CoroutineController {
public:
    /// The first step comes one frame later. Refused with a warning while the key is taken.
    static void StartCoroutine(Owner owner, Routine routine, const std::string& key, CoroutineOptions options = {});
    /// Under the default key, which all starts of one function share: its class's name followed by its own.
    static void StartCoroutine(Owner owner, Routine routine, CoroutineOptions options = {});

    static void StopCoroutine(const std::string& key);
    static void StopCoroutine(const Routine& routine);
    static bool IsCoroutineRunning(const std::string& key);
    static bool IsCoroutineRunning(const Routine& routine) { return IsCoroutineRunning(routine.Name()); }

    static void DoAfterGivenTime(Owner owner, float seconds, Action action, const DelayOptions& options = {});
    /// After the length of one physics step.
    static void DoAfterFixedUpdate(Owner owner, Action action, const DelayOptions& options = {});
    /// The predicate is tested once a frame.
    static void DoAfterCondition(Owner owner, std::function<bool()> predicate, Action action,
                                 const std::string& key = {});

    /// Frees every key and drops the subscribers of both events. The routines themselves run on.
    static void Reset();

    static Event<ZorbCoroutine&>& CoroutineStarted();
    /// With whether the routine was stopped.
    static Event<ZorbCoroutine&, bool>& CoroutineFinished();
};
