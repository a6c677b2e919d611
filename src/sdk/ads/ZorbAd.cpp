/*
 * Starts the ad network once there is a connection and consent has been handled, then loads the
 * formats that are switched on. ToggleAds sets that chain going. Initialize does the network part
 * once and releases the actions that DoAfterInitialized held back until then. Impressions take a
 * path of their own: the network hands them to OnImpression, which publishes them to listeners
 * first and reports them to the game-master service after that.
 */
#include "sdk/ads/ZorbAd.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "sdk/ads/FBAdSettingsNativeAccess.h"
#include "sdk/gamemaster/ZorbGm.h"
#include "sdk/gamemaster/ZorbGmConfig.h"
#include "sdk/gamemaster/ZorbGmReporting.h"
#include "sdk/runtime/DeviceUtility.h"
#include "sdk/runtime/InternetConnectionController.h"

namespace {

constexpr ZorbLog kLog = AdFormatDriver::kLog;
/// The game-master service counts revenue in hundredths of a cent. Everyone else gets dollars.
constexpr double kServiceRevenueScale = 10000;

struct ImpressionEvents {
    Event<const ZorbImpressionData&> tracked;
};

// A banner is counted before the network name is checked, so one without a name still counts as
// watched but adds no revenue. An impression without an ad unit is dropped altogether.
void ReportToService(const ZorbImpressionData& impression) {
    if (impression.AdUnit.empty()) return kLog.Warning("AdUnit is NULL or EMPTY!");
    ZorbGmReporting& reporting = ZorbGm::Reporting();
    if (impression.AdUnit == "banner") reporting.SaveAdWatched(AdFormat::Banner);
    if (impression.AdNetwork.empty()) return kLog.Warning("AdNetwork is NULL or EMPTY!");

    // The instance name tells bidding apart, whatever its case: "Default Bidding" on a network
    // called "abc" is saved under "abcadvancedbidding".
    const bool isBidding = ToLower(impression.AdFormat).find("bidding") != std::string::npos;
    // An impression worth 0.0123 dollars becomes 123.
    const double revenue = impression.Revenue * kServiceRevenueScale;
    reporting.SaveAdWatched(ImpressionData{
        .adNetwork = impression.AdNetwork + (isBidding ? "advancedbidding" : ""),
        .adUnitFormat = impression.AdUnit,
        .watchCount = 1,
        .adRevenue = revenue,
    });
    reporting.UpdateEstimatedAdRevenue(revenue, AdFormatExtensions::ToAdFormat(impression.AdUnit));
}

void OnImpression(const AdImpression& reported) {
    if (reported.revenue) kLog.Debug("Setting Revenue!");
    // An impression without revenue is still passed on, with a revenue of 0.
    const ZorbImpressionData impression{
        .AdUnit = reported.adUnit,
        .AdNetwork = reported.adNetwork,
        .Revenue = reported.revenue.value_or(0),
        .AdFormat = reported.instanceName,
        .Country = reported.country,
        .Placement = reported.placement,
        .EcpmPayload = reported.encryptedCpm,
    };
    // Raised before the service report, which may stop early, so listeners also get impressions
    // that the service is not told about.
    ZorbAd::ImpressionTracked().Raise(impression);
    kLog.Debug(
        fmt::format("Impression Data: {} by {}, {} USD", impression.AdUnit, impression.AdNetwork, impression.Revenue));
    ReportToService(impression);
}

}  // namespace

// Members are built in the order the header declares them, so _settings must stay ahead of the
// consent and the drivers, which read it here.
ZorbAd::ZorbAd(AdSettings settings)
    : _settings(std::move(settings)),
      _consent(_settings.GDPR, _settings.CCPA),
      _banner(*this, _settings.Banner),
      _interstitial(*this),
      _rewardedVideo(*this, _settings.RewardedVideo.WaitTimeOut) {}

// The switches are set at once, while starting and loading wait for the connection and then for
// consent. Initialize has to come before LoadActiveAds, and as it returns early on later calls,
// toggling again just loads.
void ZorbAd::ToggleAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo) {
    _banner.SetActive(enableBanner);
    _interstitial.SetActive(enableInterstitial);
    _rewardedVideo.SetActive(enableRewardedVideo);
    InternetConnectionController::DoAfterConnectionAvailable(this, [this] {
        _consent.HandleConsent([this] {
            Initialize();
            LoadActiveAds();
        });
    });
}

void ZorbAd::Initialize() {
    if (_isInitialized) return;

    AdMediation& network = ExternalSdk<AdMediation>::Get();
    const std::string appKey = ChooseAppKey();
    // The banner can be left out by a setting; the other two formats are started regardless.
    if (!_settings.Banner.DisableBannerInitialization) network.Start(appKey, AdFormat::Banner);
    network.Start(appKey, AdFormat::RewardedVideo);
    network.Start(appKey, AdFormat::Interstitial);
    network.SetAdapterDebugging(false);
    network.ImpressionDataReady.Subscribe(this, OnImpression);

    // Logs one asterisk for each character, which shows the key's length but keeps the key itself
    // out of the log.
    kLog.Info(fmt::format("Ironsource SDK has been initialized with {} id.", std::string(appKey.size(), '*')));
    // Set before the event is raised, so that a handler calling DoAfterInitialized gets its action
    // run at once instead of subscribing to an event that will not come again.
    _isInitialized = true;
    _initialized.Raise();

    // Raises the present answer at each change of connection, even if it is the same as before.
    InternetConnectionController::StatusChanged().Subscribe(
        this, [this] { RewardedVideoWatchableStateChanged.Raise(IsRewardedVideoWatchable()); });
    network.SetUserId(DeviceUtility::DeviceUniqueId());
}

void ZorbAd::LoadActiveAds() {
    _banner.LoadIfActive();
    _interstitial.LoadIfActive();
    _rewardedVideo.LoadIfActive();
}

// Runs the action right away, inside this call, if the network has started; otherwise holds it for
// the one time _initialized is raised.
void ZorbAd::DoAfterInitialized(Owner owner, Action action) {
    if (_isInitialized) return action();
    _initialized.SubscribeOnce(owner, std::move(action));
}

void ZorbAd::StartBannerAd() {
    DoAfterInitialized(this, [this] { _banner.Start(); });
}

void ZorbAd::StartRewardedVideo(std::string reason, EventParameters parameters) {
    _rewardedVideo.Start(std::move(reason), std::move(parameters));
}

std::string ZorbAd::GenerateKeyword() {
    const ZorbGmConfig& config = ZorbGm::Config();
    if (config.AbTestId() <= 0) return {};
    return fmt::format("AbTestId:{},AbTestGroup:{}", config.AbTestId(), config.AbTestGroup());
}

void ZorbAd::OnAuthorizationStatusChanged(IDFAAuthorizationStatus /*status*/) {
    FBAdSettingsNativeAccess::SetAdvertiserTrackingEnabled(false);
}

Event<const ZorbImpressionData&>& ZorbAd::ImpressionTracked() {
    return Slot<ImpressionEvents>().tracked;
}

void ZorbAd::OnAwake() {
    InternetConnectionController::Initialize();
}

void ZorbAd::OnApplicationPause(bool paused) {
    ExternalSdk<AdMediation>::Get().SetPaused(paused);
}

// Looks the key up by app identifier, then platform, then environment, and logs which step failed.
std::string ZorbAd::ChooseAppKey() const {
    const Device& device = Platform::Current().device;
    const PlatformSettings* keys = _settings.AdUnitKeys.TryGetValue(device.AppIdentifier());
    if (!keys) {
        kLog.Warning("Bundle id does NOT exist in Ad Settings! Skip Initialization...");
        return {};
    }
    // Must come before the choice below, which takes anything that is not Android for iOS.
    if (device.GetPlatform() == DevicePlatform::Other) {
        kLog.Error("The environment for ad keys is undefined on this platform.");
        return {};
    }

    const bool isAndroid = device.GetPlatform() == DevicePlatform::Android;
    if (const AdUnit* unit = (isAndroid ? keys->Android : keys->IOS).TryGetValue(_settings.Environment)) {
        return unit->GameId;
    }
    kLog.Error(fmt::format("{} environment does NOT exist in {} for {} bundle! Check ZorbitAd settings.",
                           _settings.Environment == AdEnvironment::Test ? "Test" : "Production",
                           isAndroid ? "Android" : "IOS", device.AppIdentifier()));
    return {};
}
