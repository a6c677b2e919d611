/*
 * Implements four receiver SDKs by noting their calls in a journal instead of sending them. Each
 * class joins an SDK interface to JournalWriter, whose Note adds the receiver's name to the line
 * and whose Later puts an answer off by a frame. InstallLocalReceivers creates the journal and
 * hands it to all four.
 */
#include "local/analytics/LocalReceivers.h"

#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/routines/Routines.h"
#include "local/analytics/EventJournal.h"
#include "sdk/analytics/ReceiverSdks.h"

namespace {

/// One receiver's pen in the shared journal.
class JournalWriter : public Tracked {
public:
    JournalWriter(std::shared_ptr<EventJournal> journal, std::string receiver)
        : _journal(std::move(journal)), _receiver(std::move(receiver)) {}

protected:
    // An event without parameters is still written, with an empty object in their place.
    void Note(const std::string& event, const EventParameters& parameters = {}) {
        _journal->Append(_receiver, event, parameters);
    }
    /// Real services never answer from inside the call.
    void Later(Action answer) { Routines::After(this, Wait::Frame(), std::move(answer)); }

private:
    // Shared ownership keeps the journal open until the last writer has gone.
    std::shared_ptr<EventJournal> _journal;
    std::string _receiver;
};

/// Takes every install for an organic one.
class LocalAttribution : public AttributionSdk, JournalWriter {
public:
    using JournalWriter::JournalWriter;

    void SetCustomerUserId(const std::string& id) override { _customerId = id; }
    // Follows the customer id: 42 gives local-42, and before an id is set the result is just the
    // prefix.
    std::string InstallId() const override { return "local-" + _customerId; }
    // Only the receiver is kept. It has to be set by the time the answer to Start is sent, a frame
    // after that call.
    void Initialize(const std::string&, const std::string&, Ref<IConversionDataReceiver> receiver) override {
        _receiver = std::move(receiver);
    }
    void Start() override {
        Later([this] { SendConversionData(); });
    }

    void SendEvent(const std::string& name, const EventTexts& values) override { Note(name, ParametersOf(values)); }
    void LogAdRevenue(const AdRevenueReport& report) override { Note("ad_revenue", ParametersOf(report.values)); }

private:
    // Copies the pairs into the form Note takes, for events and ad revenue alike.
    static EventParameters ParametersOf(const EventTexts& values) {
        EventParameters parameters;
        for (const auto& [name, text] : values) parameters.Add(name, text);
        return parameters;
    }

    void SendConversionData() {
        constexpr char kInstallSeenKey[] = "attributionInstallSeen";
        // Returns before the key is written, so the first launch is not used up without being
        // reported.
        if (!_receiver) return;
        // Read before it is set: the first report says true, and later ones say false for as long
        // as the preferences keep the key.
        const bool isFirstLaunch = !Preferences::Current().GetBool(kInstallSeenKey);
        Preferences::Current().SetBool(kInstallSeenKey, true);
        _receiver->onConversionDataSuccess(WriteJson({{"af_status", "Organic"}, {"is_first_launch", isFirstLaunch}}));
    }

    std::string _customerId;
    // Distinct from the writer's private _receiver, which is the name in the journal. This one is
    // empty until Initialize.
    Ref<IConversionDataReceiver> _receiver;
};

// Notes app events and purchases. The second callback of Initialize is never called.
class LocalSocial : public SocialSdk, JournalWriter {
public:
    using JournalWriter::JournalWriter;

    bool IsInitialized() const override { return _initialized; }
    void Initialize(Action onInitialized, std::function<void(bool)>) override {
        Later([this, onInitialized] {
            // Set before the callback, which may ask IsInitialized.
            _initialized = true;
            onInitialized();
        });
    }

    void ActivateApp() override { Note("activate_app"); }
    void LogAppEvent(const std::string& name, const EventParameters& parameters) override { Note(name, parameters); }
    void LogPurchase(float amount, const std::string& currency) override {
        // An amount of 2.5 in USD becomes a purchase event with those two parameters.
        Note("purchase", {{"amount", amount}, {"currency", currency}});
    }

private:
    bool _initialized = false;
};

// LogEvent keeps the caller's event name, while the other reports go under fixed names that tell
// their kinds apart in the journal.
class LocalCrashAnalytics : public CrashAnalyticsSdk, JournalWriter {
public:
    using JournalWriter::JournalWriter;

    void CheckAndFixDependencies(std::function<void(int)> answer) override {
        // The check always succeeds, one frame later.
        Later([answer] { answer(kAvailable); });
    }

    void LogEvent(const std::string& name, const EventParameters& parameters) override { Note(name, parameters); }
    void SetUserId(const std::string& id) override { Note("user_id", {{"id", id}}); }
    // The key itself becomes the parameter's name, so level and 7 are noted as level: 7 and not as
    // a key and a value.
    void SetCustomKey(const std::string& key, const std::string& value) override { Note("custom_key", {{key, value}}); }
    void LogBreadcrumb(const std::string& message) override { Note("log", {{"message", message}}); }
    void RecordException(const std::string& message) override { Note("exception", {{"message", message}}); }
};

// Reports itself enabled at all times, so callers that ask first go on to send their events.
class LocalEngineAnalytics : public EngineAnalyticsSdk, JournalWriter {
public:
    using JournalWriter::JournalWriter;

    bool IsEnabled() const override { return true; }
    void CustomEvent(const std::string& name, const EventParameters& parameters) override { Note(name, parameters); }
};

}  // namespace

void InstallLocalReceivers(const std::filesystem::path& journalFile) {
    // One journal for all four, since each instance counts its own bytes and would trim the file
    // under the others. The name given to each Install call ends up as the receiver field of its
    // lines.
    const auto journal = std::make_shared<EventJournal>(journalFile);
    ExternalSdk<AttributionSdk>::Install<LocalAttribution>(journal, "attribution");
    ExternalSdk<SocialSdk>::Install<LocalSocial>(journal, "social");
    ExternalSdk<CrashAnalyticsSdk>::Install<LocalCrashAnalytics>(journal, "crash");
    ExternalSdk<EngineAnalyticsSdk>::Install<LocalEngineAnalytics>(journal, "engine");
}
