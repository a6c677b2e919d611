/*
 * Draws the local ad network's state as three canvases: a banner, an interstitial and a rewarded
 * video. They are built once and start hidden; on PictureChanged, BuildPlaceholderAds reads the
 * network and switches them on or off. Buttons on the two full-screen ads call the network's
 * Dismiss and hide nothing themselves, so the network stays the one source of what is shown. Both
 * of those ads share BuildPoster, and the video adds a countdown read from the network.
 */
#include "scenes/sdk/PlaceholderAds.h"

#include "engine/core/Strings.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "local/ads/LocalAdNetwork.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"

namespace {

/// Makes toys hop in turn. It runs on real time, as the game stands still behind an ad.
class HoppingToys : public Component {
private:
    // Expects each child of its object to hold a toy as its first child. It moves the toy within
    // that spot, so the spot's own place is left alone.
    void Update() override {
        constexpr float kHopsPerSecond = 1.6f;
        constexpr float kHopHeight = 70;
        // The sine below repeats when the phase grows by 2, so wrapping there causes no jump and
        // keeps the float precise after a long run.
        float phase = static_cast<float>(std::fmod(Time::Real() * kHopsPerSecond, 2));
        for (Transform* spot : GetTransform().Children()) {
            // One unit of phase is one hop. At 0.5 the swing is 1, for a height of 70 and a tilt
            // of 7 degrees; at 1.5 it is -1, for the same height and a tilt of -7. The absolute
            // value keeps the toys from sinking while the tilt changes sides.
            const float swing = std::sin(phase * glm::pi<float>());
            spot->Child(0)
                .SetLocalPosition({0, std::abs(swing) * kHopHeight, 0})
                .SetLocalEulerAngles({0, 0, swing * 7});
            // Each toy is half a hop ahead of the one before: when the first is on the ground, the
            // second is at its highest.
            phase += 0.5f;
        }
    }
};

/// Counts the video's seconds down.
class VideoClock : public Component {
public:
    struct Setup {
        Ref<LocalAdNetwork> network;
        Ref<Graphic> bar;
        Ref<Text> label;
    };

    explicit VideoClock(Setup setup) : _setup(std::move(setup)) {}

private:
    void LateUpdate() override {
        const float left = _setup.network->VideoSecondsLeft();
        // Fills from 0 to 1 as the time left goes from kVideoSeconds to 0.
        _setup.bar->SetFillAmount(1 - left / LocalAdNetwork::kVideoSeconds);
        // Rounded up, so 2.1 seconds read as 3, and 0 does not appear while time is left.
        _setup.label->SetText("Reward in " + ToText(static_cast<int>(std::ceil(left))));
    }

    Setup _setup;
};

// What differs between the two full-screen ads; the layout is the same for both.
struct Poster {
    Gradient sky;
    Skin skin;
    std::string headline;
    std::string caption;
    std::array<const char*, 3> toys;  ///< Left, right and the large one between.
};

/// What both full-screen ads show. Its backdrop swallows every touch.
GameObject& BuildPoster(GameObject& root, std::string name, const Poster& poster) {
    GameObject& ad = Canvas::Create(root, std::move(name), CanvasOrder::kFullScreenAds).GetObject();
    ad.SetActive(false);
    Panels::Backdrop(ad, {0, 40}, poster.sky);
    Labels::Badge(ad, Place::TopLeft({230, -96}, {380, 76}), "Placeholder ad", Skins::kWhite);
    Labels::RibbonTitle(ad, Place::Center({0, 540}, {940, 240}), poster.headline, poster.skin);

    GameObject& stage = Panels::Group(ad, "Toys");
    // In the order of Poster::toys, one place for each index. A toy added there needs a place here
    // too.
    const Anchoring spots[] = {Place::Center({-345, -70}, Vec2(340)), Place::Center({345, -70}, Vec2(340)),
                               Place::Center({0, 10}, Vec2(520))};
    for (std::size_t index = 0; index < poster.toys.size(); ++index) {
        // The extra group is the spot that HoppingToys counts on: it stays put while the icon
        // inside it moves.
        Labels::Icon(Panels::Group(stage, "Spot", spots[index]), Place::Fill(), poster.toys[index]);
    }
    // Goes on the group that holds nothing but the spots, since it reaches into each child of its
    // object.
    stage.Add<HoppingToys>();

    Labels::Outlined(ad, Place::Center({0, -360}, {940, 90}), poster.caption, 56);
    return ad;
}

// Takes no network, as the banner has nothing to press.
GameObject& BuildBanner(GameObject& root) {
    GameObject& banner = Canvas::Create(root, "Banner", CanvasOrder::kBanner).GetObject();
    banner.SetActive(false);
    Shape& strip =
        Panels::Plate(banner, Place::BottomBar(kBannerHeight), {.face = {Skins::kIce.top, Skins::kIce.bottom}});
    Panels::Plate(strip, Place::TopBar(5), {.face = Palette::kInk});
    Labels::Badge(strip, Place::Left({90, -2}, {112, 64}), "AD", Skins::kGold);
    Labels::Plain(strip, Place::Center({0, -2}, {560, 70}), "Placeholder banner", TextSize::kLabel, Palette::kSoftInk);
    Labels::Icon(strip, Place::Right({-170, -2}, Vec2(90)), "toys/apple");
    Labels::Icon(strip, Place::Right({-76, -2}, Vec2(90)), "toys/duck");
    return banner;
}

void DismissOnClick(const ButtonParts& parts, LocalAdNetwork& network) {
    parts.button->Clicked.Subscribe(&network, &LocalAdNetwork::Dismiss);
}

GameObject& BuildInterstitial(GameObject& root, LocalAdNetwork& network) {
    GameObject& ad = BuildPoster(root, "Interstitial",
                                 {
                                     .sky = {Color::Hex(0x3A9CFF), Color::Hex(0x8FE9F0)},
                                     .skin = Skins::kPink,
                                     .headline = "Ad Break!",
                                     .caption = "A real ad would show here.",
                                     .toys = {"toys/avocado", "toys/apple", "toys/duck"},
                                 });
    // The cross and the large button do the same thing.
    DismissOnClick(Buttons::Close(ad, Place::TopRight({-100, -96}, Vec2(116))), network);
    DismissOnClick(Buttons::Main(ad, "Continue", Place::Bottom({0, 330}, Buttons::kMainSize), "Back to game"), network);
    return ad;
}

// Has no cross. Its one button calls the same Dismiss as the interstitial's, and what that means
// for the reward is up to the network.
GameObject& BuildVideo(GameObject& root, LocalAdNetwork& network) {
    GameObject& ad = BuildPoster(root, "RewardedVideo",
                                 {
                                     .sky = {Color::Hex(0xFF6FAE), Color::Hex(0xFFC36B)},
                                     .skin = Skins::kPurple,
                                     .headline = "Toy Time!",
                                     .caption = "A real video would play here.",
                                     .toys = {"toys/duck", "toys/octopus", "toys/dino"},
                                 });
    const Shape& card = Panels::Plate(ad, Place::Bottom({0, 370}, {860, 250}));
    ad.Add<VideoClock>({
        .network = network,
        .bar = Controls::ProgressBar(card, Place::Bottom({0, 84}, {740, 64})).fill,
        .label = Labels::Plain(card, Place::Top({0, -72}, {740, 80}), {}, 56),
    });
    const Anchoring skip = Place::Bottom({0, 150}, {640, 100});
    DismissOnClick(Buttons::Decline(ad, "Skip", skip, "Skip and lose the reward", Palette::kInk), network);
    return ad;
}

}  // namespace

void BuildPlaceholderAds(GameObject& root, LocalAdNetwork& network) {
    GameObject& ads = root.AddChild("PlaceholderAds");
    GameObject& banner = BuildBanner(ads);
    GameObject& interstitial = BuildInterstitial(ads, network);
    GameObject& video = BuildVideo(ads, network);
    // These names are references, so capturing them by reference binds to the scene's objects and
    // still holds after this function returns; a local value would not. All three canvases are set
    // from the current state on each event, so a repeated event changes nothing. At most one of
    // the two full-screen ads can be on.
    network.PictureChanged.Subscribe(ads, [&] {
        banner.SetActive(network.IsBannerShown());
        interstitial.SetActive(network.FullScreenAd() == AdFormat::Interstitial);
        video.SetActive(network.FullScreenAd() == AdFormat::RewardedVideo);
    });
}
