/*
 * Keeps coroutines in one map by key, next to the events for their start and finish. A routine
 * leaves the map when it finishes, when it is stopped, or at the next lookup after an exception or
 * the loss of its owner; in that last case no CoroutineFinished is raised. Delayed actions are
 * wrapped in a routine and take the same path if they carry a key, but bypass the map if they
 * don't.
 */
#include "sdk/runtime/CoroutineController.h"

#include <map>

#include "engine/core/Slot.h"
#include "engine/scene/Time.h"
#include "sdk/runtime/ZorbLog.h"

namespace {

constexpr ZorbLog kLog{"CoroutineController", DebugLevels::Warning};

struct CoroutineRegistry {
    std::map<std::string, std::shared_ptr<ZorbCoroutine>> coroutines;
    Event<ZorbCoroutine&> started;
    Event<ZorbCoroutine&, bool> finished;
};

/// The registry, rid of the routines that ended by an exception or with their owner.
auto& Coroutines() {
    auto& coroutines = Slot<CoroutineRegistry>().coroutines;
    std::erase_if(coroutines, [](const auto& entry) { return entry.second->IsOver(); });
    return coroutines;
}

// Null for a free key. A key whose routine has lapsed counts as free, since the map is swept
// before the search.
std::shared_ptr<ZorbCoroutine> FindCoroutine(const std::string& key) {
    const auto& coroutines = Coroutines();
    const auto found = coroutines.find(key);
    return found == coroutines.end() ? nullptr : found->second;
}

void WarnOfUnknownKey(const std::string& key) {
    kLog.Warning("Coroutine does NOT exist! Key: " + key);
}

void OnCoroutineFinished(ZorbCoroutine& coroutine, bool stopped) {
    // For a stopped routine, StopCoroutine itself frees the key and raises the event; going on
    // here would do both twice.
    if (stopped) return;
    // After a Reset the key may be free, or another routine's.
    if (FindCoroutine(coroutine.Key()).get() != &coroutine) return WarnOfUnknownKey(coroutine.Key());
    // The key is freed before the event is raised, so a subscriber can start a routine under the
    // same key.
    Coroutines().erase(coroutine.Key());
    CoroutineController::CoroutineFinished().Raise(coroutine, false);
}

void DoAfter(Owner owner, Wait wait, Action action, const DelayOptions& options) {
    Routine delayed = Routines::Delayed(std::move(wait), std::move(action));
    // Under the empty key all such delays would share one entry, and the second would be refused
    // while the first still waits.
    if (options.key.empty()) {
        Routines::Start(std::move(owner), std::move(delayed));
    } else {
        CoroutineController::StartCoroutine(std::move(owner), std::move(delayed), options.key,
                                            {.overrideIfExists = options.overrideIfExists});
    }
}

}  // namespace

void CoroutineController::StartCoroutine(Owner owner, Routine routine, const std::string& key,
                                         CoroutineOptions options) {
    if (FindCoroutine(key)) {
        if (!options.overrideIfExists) {
            return kLog.Warning("Coroutine ALREADY exists! Key: " + key +
                                "\nHint: You can override it or if you want multiple instances then give this "
                                "coroutine a key!");
        }
        kLog.Info("Coroutine already exists! It will be OVERRIDEN! Key: " + key);
        // Frees the key and raises CoroutineFinished with true, so subscribers hear of the old
        // routine's end before the new one's start.
        StopCoroutine(key);
    }

    kLog.Debug("Coroutine will be started. Key: " + key);
    const auto coroutine = std::make_shared<ZorbCoroutine>(key, std::move(options.onFinished));
    coroutine->Finished.Subscribe(Owner::Run(), OnCoroutineFinished);
    // The first step comes a frame later, so the routine cannot finish before the next line has
    // put it in the map.
    coroutine->Start(std::move(owner), std::move(routine));
    Coroutines()[key] = coroutine;
    CoroutineStarted().Raise(*coroutine);
}

void CoroutineController::StartCoroutine(Owner owner, Routine routine, CoroutineOptions options) {
    // Read into a copy first, because the routine is moved away in the call below.
    const std::string key = routine.Name();
    StartCoroutine(std::move(owner), std::move(routine), key, std::move(options));
}

void CoroutineController::StopCoroutine(const std::string& key) {
    // This shared pointer keeps the coroutine alive past the erase below, as the event still hands
    // it to subscribers.
    const auto coroutine = FindCoroutine(key);
    if (!coroutine) return WarnOfUnknownKey(key);

    coroutine->Stop();
    Coroutines().erase(key);
    CoroutineFinished().Raise(*coroutine, true);
    kLog.Debug("Coroutine is STOPPED! Key: " + key);
}

void CoroutineController::StopCoroutine(const Routine& routine) {
    // An empty routine is passed over without a warning.
    if (routine) StopCoroutine(routine.Name());
}

bool CoroutineController::IsCoroutineRunning(const std::string& key) {
    const auto coroutine = FindCoroutine(key);
    return coroutine && coroutine->Running();
}

void CoroutineController::DoAfterGivenTime(Owner owner, float seconds, Action action, const DelayOptions& options) {
    // At half time scale, a delay of 2 seconds takes 2 real seconds by default, and 4 when the
    // time scale is not ignored.
    const Wait wait = options.ignoreTimeScale ? Wait::RealSeconds(seconds) : Wait::Seconds(seconds);
    DoAfter(std::move(owner), wait, std::move(action), options);
}

// A plain delay of one step's length, not a hook into the physics step; by default it runs on real
// time like the others.
void CoroutineController::DoAfterFixedUpdate(Owner owner, Action action, const DelayOptions& options) {
    DoAfterGivenTime(std::move(owner), Time::kFixedStep, std::move(action), options);
}

void CoroutineController::DoAfterCondition(Owner owner, std::function<bool()> predicate, Action action,
                                           const std::string& key) {
    DoAfter(std::move(owner), Wait::Until(predicate), std::move(action), {.key = key});
}

void CoroutineController::Reset() {
    CoroutineStarted().Clear();
    CoroutineFinished().Clear();
    // A routine that runs on and finishes later no longer finds itself under its key, so it logs
    // the unknown-key warning and raises no event.
    Coroutines().clear();
}

Event<ZorbCoroutine&>& CoroutineController::CoroutineStarted() {
    return Slot<CoroutineRegistry>().started;
}

Event<ZorbCoroutine&, bool>& CoroutineController::CoroutineFinished() {
    return Slot<CoroutineRegistry>().finished;
}
