/*
 * Assembles the leaderboard's popups from kit widgets and connects them to the game's components.
 * BuildLeaderboard adds the two controllers and registers the builders with Screens by content
 * type. A builder makes its dialog first and adds the popup component afterwards, because the
 * component's setup takes references to the widgets. Many texts and pictures start empty, for the
 * components to fill. Both reward popups share AddRewardDialog, while tabs, lists and rows come
 * from LeaderboardViews.
 */
#include "scenes/leaderboard/LeaderboardScene.h"

#include <cstdlib>

#include "engine/assets/Assets.h"
#include "game/foundation/MoneyIndicator.h"
#include "game/foundation/MovingCrystalAnimator.h"
#include "game/leaderboard/LeaderboardControllerUlmar.h"
#include "game/leaderboard/ProfileController.h"
#include "game/leaderboard/list/LeaderboardCells.h"
#include "game/leaderboard/list/LeaderboardScrollWrapper.h"
#include "game/leaderboard/screens/LeaderboardButtonBehaviour.h"
#include "game/leaderboard/screens/LeaderboardPopup.h"
#include "game/leaderboard/screens/LeaderboardProfileInfoOverlay.h"
#include "game/leaderboard/screens/LeaderboardProgressElement.h"
#include "game/leaderboard/screens/LeaderboardProgressPopupUlmar.h"
#include "game/rewards/LeaderboardRewardPopup.h"
#include "game/ui/settings/SettingsWithProfilePopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/leaderboard/LeaderboardViews.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/SettingsScreen.h"
#include "sdk/gamemaster/PlayerNames.h"

namespace {

PlayerIconContainer Avatars() {
    PlayerIconContainer avatars;
    for (const char* toy : {"duck", "avocado", "octopus", "alien", "unicorn", "strawberry", "ram", "pumpkin",
                            "puppy_burger", "wind_up_robot", "sleepy_moon", "winged_heart"}) {
        avatars.Icons.push_back(Assets::GetSprite(std::string("toys/") + toy));
    }
    return avatars;
}

CountryFlagsContainer Flags() {
    CountryFlagsContainer flags;
    // The names found in the folder serve as the keys, so the set of flags follows the assets and
    // isn't listed in code.
    for (const std::string& code : Assets::List("sprites/flags")) flags.Flags.Add(code, "flags/" + code);
    return flags;
}

/// In the place of the game's own counter, which a popup dims.
MoneyIndicator& AddMoney(GameObject& screen) {
    const Labels::Coins counter = Labels::CoinCounter(screen, Place::TopLeft({160, -86}, {270, 96}));
    return counter.root->Add<MoneyIndicator>({counter.amount, counter.coin->GetTransform()});
}

// Starts without a picture. The player overlay and the profile settings hand the returned image to
// their component.
Image& AddPortrait(UiParent parent, const Anchoring& place) {
    return Labels::Icon(Panels::Well(parent, place, Palette::kWell, 200), Place::Fill(28), "");
}

void BuildBoardsPopup(GameObject& screen) {
    const auto dialog = Panels::Dialog(screen, {.title = "Leaderboard", .size = {980, 1540}, .position = {0, -100}});
    const auto tabs = LeaderboardViews::AddTabs(dialog.body, Place::Inside({.top = 130, .bottom = 40}));
    screen.Add<LeaderboardPopup>({tabs, AddMoney(screen)}).SetCloseButton(dialog.close);
}

void BuildProgressPopup(GameObject& screen) {
    constexpr Vec2 kRow = LeaderboardViews::kRowSize;
    GameObject& body =
        *Panels::Dialog(screen,
                        {.title = "Moving up!", .size = {1000, 1380}, .ribbon = Skins::kGreen, .closable = false})
             .body;
    LeaderboardScrollWrapper& list =
        LeaderboardViews::AddList(body, Place::Top({0, -680}, LeaderboardViews::kListSize));
    // The row that comes from out of view lives in the list's clipped window and starts one row beyond its edge, so
    // it slides in from under the edge and never covers what lies around the list.
    GameObject& window = list.GetObject();
    // The row stays hidden until the progress element needs it. It is built by the same function
    // as the element's cells, so it matches them.
    GameObject& dummy = Panels::Group(window, "Own row", Place::Sized(kRow));
    dummy.SetActive(false);
    // Has to run before the setup below, whose Get looks for the cell component added here.
    LeaderboardViews::BuildRewardedRow(dummy);
    // Measured to the row's middle: a row 100 high with a spacing of 10 would be centred 60 beyond
    // the edge, leaving its near side 10 away.
    constexpr float kBeyondTheEdge = kRow.y / 2 + LeaderboardViews::kRowSpacing;

    auto& element = body.Add<LeaderboardProgressElement>({
        .scroller = list,
        .cellElement = LeaderboardViews::BuildRewardedRow,
        .dummyPlayerCelElement = dummy.Get<LeaderboardPlayerCellElementUlmar>(),
        .dummyCellDefaultPositionUp =
            Panels::Group(window, "Above", Place::Top({0, kBeyondTheEdge}, kRow)).GetTransform(),
        .dummyCellDefaultPositionDown =
            Panels::Group(window, "Below", Place::Bottom({0, -kBeyondTheEdge}, kRow)).GetTransform(),
        .remainingTimeText = Labels::Badge(body, Place::Bottom({0, 90}, {700, 76}), "", Skins::kBlue).text,
        .remainingTime = "League",
        .scaleAmount = 1.05f,
    });
    // The groups Above and Below joined the window after this row, while the setup was being
    // filled in. This makes the row the last child again.
    dummy.GetTransform().SetAsLastSibling();
    screen.Add<LeaderboardProgressPopupUlmar>({element});
}

void BuildPlayerInfoOverlay(GameObject& screen) {
    const auto dialog = Panels::Dialog(screen, {.size = {760, 720}});
    Text& name = Labels::Plain(dialog.body, Place::Top({0, -410}, {660, 90}), "", 64);
    // Names are shown as typed, so characters that look like markup don't change the text's style.
    name.SetRichText(false);
    // Makes a well with a caption and returns the empty number in it. The wells are 320 wide and
    // centred at 170 and -170, which leaves 20 between them. Score comes first in the setup but
    // stands on the right.
    const auto figure = [&](float x, std::string caption) -> Text& {
        Shape& well = Panels::Well(dialog.body, Place::Bottom({x, 145}, {320, 180}));
        Labels::Plain(well, Place::Top({0, -42}, {280, 50}), std::move(caption), TextSize::kSmall, Palette::kSoftInk);
        return LeaderboardViews::AddNumber(well, Place::Bottom({0, 66}, {290, 90}), 2.4f);
    };
    screen
        .Add<LeaderboardProfileInfoOverlay>({name, figure(170, "Score"), figure(-170, "Rank"),
                                             AddPortrait(dialog.body, Place::Top({0, -200}, {300, 300}))})
        .SetCloseButton(dialog.close);
}

void BuildProfileSettingsPopup(GameObject& screen) {
    const auto dialog = Panels::Dialog(screen, {.title = "Settings", .size = {880, 1150}, .ribbon = Skins::kBlue});
    GameObject& body = *dialog.body;
    TextInput& name =
        Controls::Field(body, "Name", Place::Top({0, -540}, {680, 120}), "Your name", PlayerNames::kLongest);
    auto& popup = screen.Add<SettingsWithProfilePopup>(
        BuildSettingsSwitches(body, Place::Bottom({0, 330}, {800, 300})),
        SettingsWithProfilePopup::Profile{AddPortrait(body, Place::Top({0, -290}, {300, 300})), name});
    popup.SetCloseButton(dialog.close);
    // The profile is saved when the player finishes editing the name, without waiting for the
    // popup to close.
    name.EditingEnded.Subscribe(&popup, &SettingsWithProfilePopup::SaveData);

    // The direction does three jobs: it picks the side of the portrait, mirrors the chevron and is
    // the step passed to ChangePictureShown.
    for (const int direction : {-1, 1}) {
        const ButtonParts arrow =
            Buttons::Icon(body, direction > 0 ? "NextAvatar" : "PreviousAvatar",
                          Place::Top({260 * direction, -290}, Buttons::kIconSize), "chevron", Skins::kGold);
        arrow.icon->GetTransform().SetLocalScale({direction, 1, 1});
        // The direction is captured by value, since the loop variable is gone by the time of a
        // click. The popup is a component on the screen and can be held by reference.
        arrow.button->Clicked.Subscribe(popup, [&popup, direction] { popup.ChangePictureShown(direction); });
    }
    Buttons::Decline(body, "Policy", Place::Bottom({0, 95}, Buttons::kDeclineSize), "Privacy policy")
        .button->Clicked.Subscribe(&popup, &SettingsWithProfilePopup::OnPolicyButtonClicked);
}

/// Without a close button, which would claim the reward unpaid.
NimbRewardPopup::Setup AddRewardDialog(GameObject& screen, const Buttons::Content& claim, Ref<Text>& claimAmount) {
    const auto dialog = Panels::Dialog(screen, {.title = "Reward", .size = {920, 1120}, .closable = false});
    GameObject& burst = Panels::Burst(dialog.body, Place::Top({0, -370}, {600, 600}));
    Labels::Icon(burst, Place::Sized({440, 440}), "toys/trophy");
    const Labels::Coins coins = Labels::CoinAmount(dialog.body, Place::Top({0, -785}, {700, 120}), "");
    const ButtonParts button =
        Buttons::Make(dialog.body, "Continue", Place::Bottom({0, 145}, Buttons::kDialogSize), claim);
    claimAmount = button.amount;
    return {dialog.title,
            Labels::Paragraph(dialog.body, Place::Top({0, -655}, {820, 90}), ""),
            {{RewardTypes::kSoftCurrency, {coins.root, coins.amount}}},
            button.button};
}

void BuildRewardPopup(GameObject& screen) {
    // This claim button shows no amount, so the reference is left unused.
    Ref<Text> noAmount;
    screen.Add<NimbRewardPopup>(AddRewardDialog(screen, {.text = "Claim"}, noAmount));
}

void BuildLeagueRewardPopup(GameObject& screen) {
    Ref<Text> amount;
    // The content names an amount, though an empty one, because the payment below needs that text
    // and calls GetTransform on it.
    NimbRewardPopup::Setup dialog = AddRewardDialog(screen, {.text = "Claim", .amount = ""}, amount);
    // Made after the dialog, so that the animator's group follows it among the screen's children.
    // The target is an empty group that serves as a position.
    auto& coins = Panels::Group(screen, "Coins", {})
                      .Add<MovingCrystalAnimator>({
                          .targetPosition = Panels::Group(screen, "Coins' target", {}).GetTransform(),
                      });
    screen.Add<LeaderboardRewardPopup>(
        std::move(dialog), LeaderboardRewardPopup::Payment{amount, amount->GetTransform(), coins, AddMoney(screen)});
}

}  // namespace

void BuildLeaderboard(GameObject& root) {
    // Null when the variable isn't set; the address written below is used then.
    const char* policyUrl = std::getenv("SWAPSIES_POLICY_URL");
    // Loaded once and given to both controllers, so that they agree on the order of the pictures.
    const PlayerIconContainer avatars = Avatars();
    GameObject& leaderboard = root.AddChild("Leaderboard");
    leaderboard.Add<LeaderboardControllerUlmar>({Flags(), avatars});
    leaderboard.Add<ProfileController>({policyUrl ? policyUrl : "https://swapsies.example/privacy", avatars});

    // The builders are handed over as functions, each under the content type by which its popup is
    // asked for. The player's card is registered as an overlay instead.
    Screens::AddPopup(LeaderboardPopup::kContentType, BuildBoardsPopup);
    Screens::AddPopup(LeaderboardProgressPopupParams::kContentType, BuildProgressPopup);
    Screens::AddPopup(SettingsWithProfilePopup::kContentType, BuildProfileSettingsPopup);
    Screens::AddPopup(NimbRewardPopupParams::kContentType, BuildRewardPopup);
    Screens::AddPopup(LeagueRewardPopupParams::kContentType, BuildLeagueRewardPopup);
    Screens::AddOverlay(GameContentTypes::kPlayerInfoOverlay, BuildPlayerInfoOverlay);
}

void AddLeaderboardButton(GameObject& panel, UiParent parent, const Anchoring& place) {
    // The caption appears when the place is taller than a plain icon button and so has room for
    // it.
    const std::string caption = place.size.y > Buttons::kIconSize.y ? "Ranks" : "";
    Button& button = *Buttons::Icon(parent, "Leaderboard", place, "trophy", Skins::kBlue, caption).button;
    // The behaviour lives on the panel and gets the button's object, so switching that object off
    // doesn't stop the behaviour that would switch it on again.
    auto& behaviour = panel.Add<LeaderboardButtonBehaviour>(button.GetObject());
    button.Clicked.Subscribe(&behaviour, &LeaderboardButtonBehaviour::OnButtonClick);
}
