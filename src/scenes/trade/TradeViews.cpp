/*
 * Puts together the trade's widgets for the in-game panel: the meter, the profit bar, the word for
 * a closed deal, the opponent's speech bubble and two rewarded buttons. Each builder makes a group
 * under the panel, fills it with images, texts and buttons, and passes references to them to the
 * component that drives them during play. The components sit on the groups or on the pieces
 * themselves, and the deal word, the speech bubble and the rewarded bubble start hidden.
 */
#include "scenes/trade/TradeViews.h"

#include "engine/assets/Assets.h"
#include "game/ui/RewardedButtonBehaviour.h"
#include "game/ui/trade/OpponentEmojiElement.h"
#include "game/ui/trade/ProfitProgress.h"
#include "game/ui/trade/RewardedBubbleBehaviour.h"
#include "game/ui/trade/SuccessWordsElement.h"
#include "game/ui/trade/TradeIndicator.h"
#include "game/ui/trade/TrickButtonBehaviour.h"
#include "scenes/kit/Kit.h"

namespace {

Ref<TradeIndicatorElement> AddArcMeter(GameObject& meter) {
    Image& dial = Labels::Icon(meter, Place::Top({0, -116}, {280, 192}), "trade/meter_dial");
    // The bad end has the lower angle and belongs on the left, so the needle turns in a mirror.
    GameObject& mirror = Panels::Group(dial, "Mirror", Place::Center({0, -38}, {}));
    // Only the needle is a child of the mirror, so the dial's own picture is not flipped.
    mirror.GetTransform().SetLocalScale({-1, 1, 1});
    Anchoring onItsHub = Place::Sized({43, 115});
    // The needle turns about a point 17% up its length, about 20 of its 115 units, which is where
    // its hub is. The default pivot would swing it about another point.
    onItsHub.pivot = {0.5f, 0.17f};
    // Neutral is not the middle of the scale: the bad side has 80 degrees, from -60 to 20, and the
    // good side 40, from 20 to 60.
    return dial.GetObject().Add<ArcTradeIndicator>({
        .needle = Labels::Icon(mirror, onItsHub, "trade/meter_needle").GetTransform(),
        .scale = {.worst = -60, .bad = -20, .neutral = 20, .best = 60},
    });
}

// Unlike the arc, this scale is even, with 160 on either side of a neutral 0. That is less than
// half of the column's height of 400, which leaves room for the pointer at both ends.
Ref<TradeIndicatorElement> AddLinearMeter(GameObject& meter) {
    Image& column = Labels::Icon(meter, Place::Left({52, 170}, {80, 400}), "trade/meter_column");
    return column.GetObject().Add<LinearTradeIndicator>({
        .needle = Labels::Icon(column, Place::Center({42, 0}, {64, 50}), "trade/meter_pointer").GetTransform(),
        .scale = {.worst = -160, .bad = -64, .neutral = 0, .best = 160},
    });
}

// Stacks two stars in one mark, a grey one for a threshold not yet reached and a coloured one for
// a reached one. The coloured star is made second so that it lies over the grey one.
Ref<ProgressThresholdElement> AddStarMark(GameObject& bar) {
    GameObject& mark = Panels::Group(bar, "Mark", Place::Sized({60, 60}));
    Image& unlit = Labels::Icon(mark, Place::Fill(4), "star");
    unlit.SetGrey(true);
    return mark.Add<ProgressThresholdElement>(
        {.star = Labels::Icon(mark, Place::Fill(-4), "star").GetObject(), .indicator = unlit.GetObject()});
}

// Completes the sprite paths from short names: "boring" and "more" give "trade/emoji_boring" and
// "trade/speech_more". The caption is separate from both, so sayings can share a bubble.
OpponentEmojiElement::Saying Say(const std::string& emoji, const std::string& bubble, std::string caption,
                                 Color color) {
    return {Assets::GetSprite("trade/emoji_" + emoji), Assets::GetSprite("trade/speech_" + bubble), std::move(caption),
            color};
}

}  // namespace

// Both forms of the meter are made up front, and TradeIndicator gets the pair.
GameObject& TradeViews::BuildMeter(GameObject& panel) {
    GameObject& meter = Panels::Group(panel, "Trade meter");
    meter.Add<TradeIndicator>({.arc = AddArcMeter(meter), .linear = AddLinearMeter(meter)});
    return meter;
}

GameObject& TradeViews::BuildProfitBar(GameObject& panel) {
    const Controls::BarParts bar = Controls::ProgressBar(panel, Place::TopRight({-200, -170}, {330, 44}));
    // The marks are children of the fill's object and not of the bar's root, so they share its
    // space. All three start at the same spot; nothing in this function spreads them out.
    GameObject& track = bar.fill->GetObject();
    bar.root->Add<ProfitProgress>(
        {.bar = bar.fill, .thresholds = {AddStarMark(track), AddStarMark(track), AddStarMark(track)}});
    return *bar.root;
}

SuccessWordsElement& TradeViews::BuildDealWord(GameObject& panel) {
    GameObject& holder = Panels::Group(panel, "Deal word");
    Text& word = Labels::Outlined(holder, Place::Center({0, 330}, {960, 140}), "", 104);
    // Only the word is switched off. The holder stays active because the component that shows the
    // word lives on it.
    word.GetObject().SetActive(false);
    return holder.Add<SuccessWordsElement>(
        {.successWord = word, .textColors = {Skins::kBlue.top, Skins::kGreen.top, Skins::kGold.top, Skins::kRed.top}});
}

void TradeViews::BuildSpeechBubble(GameObject& panel) {
    GameObject& holder = Panels::Group(panel, "Speech");
    Anchoring onItsTail = Place::Top({148, -410}, {391, 190});
    // Puts the pivot near the lower left corner, about 8 units in and 11 up, so that the bubble
    // grows out of its tail when it is scaled. The position given above is therefore that of the
    // tail and not of the bubble's middle.
    onItsTail.pivot = {0.02f, 0.06f};
    Image& bubble = Labels::Icon(holder, onItsTail, "trade/speech_more");
    bubble.GetObject().SetActive(false);

    using enum EmojiTypes;
    // The three impatient sayings share this colour and the bubble of "Add more!", and differ in
    // emoji and words.
    constexpr Color kImpatient = Skins::kPink.lip;
    holder.Add<OpponentEmojiElement>({
        .container = bubble.GetTransform(),
        .outline = bubble,
        .image = Labels::Icon(bubble, Place::Left({80, 25}, {92, 92}), ""),
        .text = Labels::Paragraph(bubble, Place::Left({252, 25}, {246, 104}), "", 41, kWhite),
        .sayings = {{Trade, Say("trade", "trade", "Trade!", Skins::kGreen.lip)},
                    {AddMore, Say("add_more", "more", "Add more!", Palette::kInk)},
                    {YouAreBoring, Say("boring", "more", "You are boring!", kImpatient)},
                    {Heey, Say("heey", "more", "Heey!", kImpatient)},
                    {AreYouThere, Say("are_you_there", "more", "Are you there?", kImpatient)}},
    });
}

void TradeViews::BuildTrickButton(GameObject& panel) {
    GameObject& holder = Panels::Group(panel, "Trick holder");
    // The slider is an empty group with no size, there to be moved. The behaviour gets its rect
    // instead of the button's, so the button and its video badge travel together and the button
    // keeps its own place inside.
    GameObject& slider = Panels::Group(holder, "Slider", Place::BottomRight({TrickButtonBehaviour::kHiddenX, 626}, {}));
    const ButtonParts trick =
        Buttons::Icon(slider, "Trick", Place::Center({44, 0}, {156, 164}), "wand", Skins::kPurple, "Trick");
    Labels::Icon(trick.face, Place::TopRight({-22, -8}, {64, 64}), "video");
    holder.Add<TrickButtonBehaviour>({
        .trickButton = trick.button,
        .trickRect = slider.Get<RectTransform>(),
        .rewardedButton = trick.button->GetObject().Add<RewardedButtonBehaviour>(
            {.button = trick.button, .reason = "Trick", .isReusable = true}),
    });
}

GameObject& TradeViews::BuildRewardedBubble(GameObject& panel) {
    GameObject& holder = Panels::Group(panel, "Rewarded bubble");
    holder.SetActive(false);
    const ButtonParts bubble = Buttons::Blank(holder, "Bubble", Place::Sized({190, 190}));
    // The button itself is blank, so the bubble's picture has to catch the taps.
    Labels::Icon(bubble.face, Place::Fill(), "trade/bubble").SetRaycastTarget(true);
    Labels::Icon(bubble.face, Place::BottomRight({-34, 34}, {72, 72}), "video");
    holder.Add<RewardedBubbleBehaviour>({
        .rewardedButton = bubble.button->GetObject().Add<RewardedButtonBehaviour>(
            {.button = bubble.button, .reason = "BubblePack", .isReusable = true}),
        .bubble = bubble.button,
        // Along the wall and the table's far edge, clear of all that the player touches.
        .travelPoints =
            {{120, 1380, 0}, {150, 1620, 0}, {290, 1420, 0}, {540, 1340, 0}, {790, 1400, 0}, {960, 1330, 0}},
    });
    return holder;
}
