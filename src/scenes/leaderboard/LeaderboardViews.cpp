/*
 * Builds the leaderboard's tabs, pages, lists and rows. AddTabs makes the tab control and returns
 * it with BuildPage; a page in turn gets a list from AddList and passes on the two row builders.
 * These builders are handed over as functions and fill the object they are given. Both kinds of
 * player row share AddRowParts and differ in where the score stands and in the reward. The column
 * constants are used by rows and headings alike, so the two stay aligned.
 */
#include "scenes/leaderboard/LeaderboardViews.h"

#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/leaderboard/list/LeaderboardCells.h"
#include "game/leaderboard/list/LeaderboardElement.h"
#include "game/leaderboard/list/LeaderboardScrollWrapper.h"
#include "game/leaderboard/list/RemainingTimeElement.h"
#include "game/leaderboard/tabs/LeaderboardToggleElement.h"
#include "game/leaderboard/tabs/NimbToggleGroup.h"
#include "game/leaderboard/tabs/TabControl.h"
#include "game/leaderboard/tabs/TabItem.h"
#include "scenes/kit/Kit.h"

namespace {

// The columns' middles, from the row's left edge.
constexpr float kRankX = 62;
constexpr float kNameX = 425;
// The score's box is 160 wide here and ends at 735, just where the reward's box, 150 wide around
// kLastX, begins.
constexpr float kScoreX = 655;
constexpr float kLastX = 810;

ShapeStyle RowStyle(const Skin& skin, Color outline) {
    return {.radius = 32,
            .outline = outline,
            .outlineWidth = 4,
            .lip = skin.lip,
            .lipHeight = 7,
            .face = {skin.top, skin.bottom}};
}

// Makes the parts common to both kinds of row. The caller chooses the score's column: the last
// one, or the one before it when a reward follows. The background comes first, to lie behind the
// rest. Two looks go along, gold for the player and white for others, and the cell picks between
// them.
LeaderboardPlayerCellElementUlmar::Setup AddRowParts(GameObject& row, float scoreX) {
    Shape& background = Panels::Plate(row, Place::Fill(), {});
    Shape& medal = Panels::Plate(row, Place::Left({kRankX, 3}, {96, 72}), {});
    Text& name = Labels::Plain(row, Place::Left({kNameX, 3}, {270, 64}), "", 38, Palette::kInk, TextAlign::Left);
    name.SetRichText(false);
    return {
        .background = background,
        .rankIcon = medal,
        .rankText = Labels::Outlined(medal, Place::Fill(6), "", 38),
        .nameText = name,
        .leastNameScale = 0.75f,
        .scoreText = LeaderboardViews::AddNumber(row, Place::Left({scoreX, 3}, {160, 64}), 1.55f),
        .flag = Labels::Icon(row, Place::Left({245, 3}, {56, 42}), ""),
        .profilePicture = Labels::Icon(row, Place::Left({163, 3}, {88, 88}), ""),
        .player = {RowStyle(Skins::kGold, Skins::kGold.outline), {.radius = 36, .face = Skins::kPink.bottom}},
        .others = {RowStyle(Skins::kWhite, Skins::kWhite.lip), {.radius = 36, .face = Skins::kPurple.top}},
    };
}

// Makes the whole row clickable by adding a button to the cell's own object, so the cell has to be
// there first.
void OpenCardOnTap(LeaderboardPlayerCellElementUlmar& cell) {
    cell.GetObject().Add<Button>().Clicked.Subscribe(&cell, &LeaderboardPlayerCellElementUlmar::OnClick);
}

// A zone row is a translucent band with a caption between two arrows. It gets a green and a red
// look, and its component chooses.
void BuildZoneRow(GameObject& row) {
    const auto look = [](const Skin& skin) {
        return LeaderboardZoneCellElement::Look{{.radius = 40, .face = skin.top.WithAlpha(0.55f)}, skin.outline};
    };
    Shape& band = Panels::Plate(row, Place::Fill(14), {});
    const auto arrow = [&](float x) -> Ref<Image> {
        return Labels::Icon(band, Place::Center({x, 0}, {56, 56}), "arrow-down");
    };
    row.Add<LeaderboardZoneCellElement>({band,
                                         Labels::Plain(band, Place::Sized({520, 64}), "", 42, kWhite),
                                         {arrow(-310), arrow(310)},
                                         look(Skins::kGreen),
                                         look(Skins::kRed)});
}

void BuildHeader(GameObject& header) {
    // The header needs its rectangle before the children, which are placed relative to it.
    // BuildPage starts the same way.
    header.Add<RectTransform>(Place::Sized({284, 96}));
    Shape& idle = Panels::Plate(header, Place::Fill(), Skins::kCream.ButtonStyle(96));
    // Covers the idle plate completely, so showing or hiding it is enough to change the look. The
    // caption is added after both and stays readable.
    GameObject& lit = Panels::Plate(header, Place::Fill(), Skins::kGold.ButtonStyle(96)).GetObject();
    GameObject& zoomed = Panels::Group(header, "Caption", Place::Center({0, 5}, {200, 60}));
    // Enlarged, the box of 200 by 60 covers 250 by 75 of the header's 284 by 96.
    zoomed.GetTransform().SetLocalScale(1.25f);
    Text& caption = Labels::Plain(zoomed, Place::Fill(), "");
    header.Add<LeaderboardToggleElement>({header.Add<Toggle>(), lit, caption});
    header.Add<TabItem>({.backgroundImage = idle, .tabText = caption});
}

void BuildPage(GameObject& page) {
    page.Add<RectTransform>(kFillParent);
    GameObject& headers = Panels::Group(page, "Headers", Place::Top({0, -30}, {LeaderboardViews::kRowSize.x, 50}));
    const auto header = [&](float x, std::string text) -> Text& {
        return Labels::Plain(headers, Place::Left({x, 0}, {170, 50}), std::move(text), TextSize::kSmall,
                             Palette::kSoftInk);
    };
    header(kRankX, "Rank");
    // Names are aligned left in their column, so the heading stands left of the column's middle.
    header(kNameX - 85, "Player");

    const Labels::Plated clock = Labels::Badge(page, Place::Bottom({0, 44}, {640, 76}), "", Skins::kBlue);
    // Plain rows have the score at kLastX, rewarded rows at kScoreX. The element gets both
    // headings as well as both row builders, to match one with the other.
    page.Add<LeaderboardElement>({
        .scrollerController = LeaderboardViews::AddList(page, Place::Top({0, -605}, LeaderboardViews::kListSize)),
        .tryAgainText =
            Labels::Paragraph(page, Place::Sized({760, 300}), "No ranking just now.\nPlease try again soon!")
                .GetObject(),
        .topTextContainer = headers,
        .remainingTimeElement = clock.root->Add<RemainingTimeElement>({clock.text, true}),
        .scoreText = header(kScoreX, "Score").GetObject(),
        .rewardsText = header(kLastX, ""),
        .cell = LeaderboardViews::BuildRow,
        .leagueCell = LeaderboardViews::BuildRewardedRow,
    });
}

}  // namespace

void LeaderboardViews::BuildRow(GameObject& row) {
    OpenCardOnTap(row.Add<LeaderboardPlayerCellElementUlmar>(AddRowParts(row, kLastX)));
}

void LeaderboardViews::BuildRewardedRow(GameObject& row) {
    using Cell = LeaderboardPlayerCellElementUlmarRewardedLeague;
    Cell::Setup parts = AddRowParts(row, kScoreX);
    const Anchoring place = Place::Left({kLastX, 3}, {150, 48});
    const Labels::Coins reward = Labels::CoinAmount(row, place, "");
    // The dash shares the coins' place, so the two would overlap if shown together; the cell
    // receives both in order to switch between them.
    GameObject& nothing = Labels::Plain(row, place, "-", 38, Palette::kSoftInk).GetObject();
    OpenCardOnTap(row.Add<Cell>(std::move(parts), Cell::Reward{reward.root, reward.amount, nothing}));
}

// The list and its wrapper sit on the scroll view's own object, so the wrapper's GetObject gives
// the clipped window, which BuildProgressPopup relies on. Zone rows share the one row size with
// the players' rows.
LeaderboardScrollWrapper& LeaderboardViews::AddList(UiParent parent, const Anchoring& place) {
    const Ref<ScrollView> view = Panels::List(parent, "Ranking", place).view;
    auto& rows = view->GetObject().Add<RecyclingList>({.view = view, .rowSize = kRowSize, .spacing = kRowSpacing});
    return view->GetObject().Add<LeaderboardScrollWrapper>({.scroller = rows, .zoneCell = BuildZoneRow});
}

LeaderboardTabs::Setup LeaderboardViews::AddTabs(UiParent parent, const Anchoring& place) {
    GameObject& boards = Panels::Group(parent, "Boards", place);
    // The bar of headers is 100 high and the pages start at 115, which leaves a gap of 15.
    auto& tabs = boards.Add<TabControl>({
        .panelContainer = Panels::Group(boards, "Pages", Place::Inside({.top = 115})).GetTransform(),
        .toggleGroup = Panels::Row(boards, Place::TopBar(100), 20).Add<NimbToggleGroup>(),
        .header = BuildHeader,
    });
    return {tabs, BuildPage};
}

// Shrinks the box and then scales the object up by the same factor, so the letters grow while the
// covered area stays as asked. For 160 by 64 at 1.55 the box is about 103 by 41. The zoom must not
// be zero. The place is taken by value because its size is changed here.
Text& LeaderboardViews::AddNumber(UiParent parent, Anchoring place, float zoom) {
    place.size /= zoom;
    Text& number = Labels::Plain(parent, place, "");
    number.GetTransform().SetLocalScale(zoom);
    return number;
}
