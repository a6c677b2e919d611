/*
 * Assembles the trading table, in a space where the player sits at negative z and the opponent at
 * positive z. The playable table gets a solid surface, trigger areas for dragged toys and a pen
 * for each side, and then two full button sets and two models, which are handed to TableBehaviour
 * together. The table for show reuses the same model and button shapes but leaves out the
 * colliders, captions and button behaviours. Rows, captions and toy areas come from the shared
 * constants at the top, so a change there moves both kinds of table.
 */
#include "scenes/trade/TradeTable.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Colliders.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/WorldSprite.h"
#include "engine/visuals/WorldText.h"
#include "game/foundation/ItemDropAreaBehaviour.h"
#include "game/foundation/Layers.h"
#include "game/meta/skins/SkinBehaviour.h"
#include "game/trading/ButtonTextsElement.h"
#include "game/trading/OpponentBehaviour.h"
#include "game/trading/PlayerBehaviour.h"
#include "game/trading/PlayerController.h"
#include "game/trading/PropBehaviour.h"
#include "game/trading/TableBehaviour.h"
#include "game/trading/TableButtons.h"
#include "game/trading/ToyPen.h"
#include "game/trading/TradingController.h"
#include "game/trading/VisualTableBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/WorldTarget.h"
#include "scenes/trade/TradeLayout.h"

namespace {

// A quarter turn about x, which lays the flat models down on the table.
constexpr Vec3 kOnItsBack{90, 0, 0};

/// One side's three buttons, in the table's space.
struct ButtonRow {
    float z;
    float spacing;
    // Used as the button's uniform scale, so sizes and offsets inside a button are counted in
    // radii.
    float radius;
};

constexpr ButtonRow kPlayerRow{.z = -1.8f, .spacing = 0.79f, .radius = 0.315f};
constexpr ButtonRow kOpponentRow{.z = 1.82f, .spacing = 0.61f, .radius = 0.25f};

// Where the toys' centres stay.
constexpr Rect kPlayerArea{{-1.28f, -1.0f}, {1.28f, -0.44f}};
// A Rect here lies on the table: its x is the table's x and its y is the table's z.
constexpr Rect kOpponentArea{{-1.28f, 0.44f}, {1.28f, 1.2f}};

struct ButtonKind {
    // Also the caption that the player reads under the button, so renaming an object here changes
    // the text on screen.
    const char* name;
    const char* model;
    Color color;
    // Multiplied by the row's spacing to give x: -1 puts the player's Reject at -0.79 and the
    // opponent's at -0.61.
    float column;
};

constexpr ButtonKind kReject{"Reject", "reject", Palette::kReject, -1};
constexpr ButtonKind kRequest{"More", "more", Palette::kMore, 0};
constexpr ButtonKind kApprove{"Trade", "approve", Palette::kApprove, 1};

MeshRenderer& AddFlat(GameObject& parent, std::string name, std::string model) {
    GameObject& object = parent.AddChild(std::move(name));
    object.GetTransform().SetLocalEulerAngles(kOnItsBack);
    return object.Add<MeshRenderer>({.model = std::move(model), .castsShadow = false});
}

/// Inactive until its set is chosen.
GameObject& AddButtonBase(GameObject& table, const std::string& shape, const ButtonKind& kind, const ButtonRow& row) {
    GameObject& button = table.AddChild(kind.name, {kind.column * row.spacing, 0, row.z});
    button.SetActive(false);
    button.SetLayer(kButtonLayer);
    button.GetTransform().SetLocalScale(row.radius);
    // AddFlat turns shadows off, so the base turns its own back on. The cap above it stays without
    // one.
    AddFlat(button, "Base", "table/" + shape + "_base").SetCastsShadow(true);
    return button;
}

// Returns the base type so that the three kinds of button fit in one row. The offsets inside are
// scaled by the radius: the centre at 0.45 is about 0.14 above the table in the player's row and
// 0.11 in the opponent's.
template <class Behaviour>
Ref<BaseButtonBehaviour> AddButton(GameObject& table, const std::string& shape, const ButtonKind& kind,
                                   const ButtonRow& row) {
    GameObject& button = AddButtonBase(table, shape, kind, row);
    // The width of 2.4 radii stays just under the spacing, 0.756 against 0.79 for the player and
    // 0.6 against 0.61 for the opponent, so neighbouring triggers do not overlap. Check both rows
    // when a radius or a spacing changes.
    button.Add<BoxCollider>({.size = {2.4f, 0.7f, 2.1f}, .center = {0, 0.35f, 0}, .isTrigger = true});
    return button.Add<Behaviour>({
        .cap = AddFlat(button, "Cap", "table/" + shape + "_" + kind.model),
        .center = button.AddChild("Center", {0, 0.45f, 0}).GetTransform(),
        .hitParticle = Effects::Add(button, Effects::Pop(kind.color), {0, 0.9f, 0}, 1.3f),
        .pressGradient = {kWhite, Color::Hex(0xC9B4E0), kWhite},
        .pressedY = -0.32f,
    });
}

// The order must follow the members of TableBehaviour::Buttons. All three calls return the same
// type, so a swapped pair would still compile.
TableBehaviour::Buttons AddButtonRow(GameObject& table, const std::string& shape, const ButtonRow& row) {
    return {AddButton<RejectButtonBehaviour>(table, shape, kReject, row),
            AddButton<RequestButtonBehaviour>(table, shape, kRequest, row),
            AddButton<ApproveButtonBehaviour>(table, shape, kApprove, row)};
}

// Only the player's row has captions. They share its columns and sit 0.44 nearer to the player, at
// z = -2.24, and start inactive like the buttons they belong to.
GameObject& AddCaptions(GameObject& table) {
    GameObject& captions = table.AddChild("Captions", {0, 0.12f, kPlayerRow.z - 0.44f});
    captions.SetActive(false);
    // The plates have a parent of their own, so that they can be handed over as one object, apart
    // from the texts. The small offset puts them just below and behind the words.
    GameObject& plates = captions.AddChild("Plates", {0, -0.02f, 0.023f});
    const auto caption = [&](const ButtonKind& kind) -> Ref<WorldText> {
        plates.AddChild("Plate", {kind.column * kPlayerRow.spacing, 0, 0})
            .Add<WorldSprite>(
                {.sprite = Assets::GetSprite("trade/caption_plate"), .height = 0.19f, .facesCamera = true});
        return captions.AddChild(kind.name, {kind.column * kPlayerRow.spacing, 0, 0})
            .Add<WorldText>({.text = kind.name, .size = 0.135f, .outlineWidth = 0.06f, .facesCamera = true});
    };
    captions.Add<ButtonTextsElement>(
        {.texts = {caption(kReject), caption(kRequest), caption(kApprove)}, .plates = plates});
    return captions;
}

TableBehaviour::ButtonSet AddButtonSet(GameObject& table, const std::string& shape) {
    TableBehaviour::ButtonSet set{.player = AddButtonRow(table, shape, kPlayerRow),
                                  .opponent = AddButtonRow(table, shape, kOpponentRow),
                                  .playerTexts = AddCaptions(table)};
    for (const auto& button : set.player) {
        // The controller is looked up inside the lambda on each call and not captured while the
        // table is being built. Only the player's buttons become targets; the opponent's row has
        // none.
        button->GetObject().Add<WorldTarget>({[] { return PlayerController::Instance()->IsAwaitingMove(); }});
    }
    return set;
}

// Pairs a frame with a separate top, so that a skin dresses the top and leaves the frame alone.
// The returned value carries the object, the top's renderer and the divider sprite.
TableBehaviour::TableModel AddModel(GameObject& table, std::string name, std::string frame) {
    GameObject& model = table.AddChild(std::move(name));
    model.Add<MeshRenderer>({.model = std::move(frame), .castsShadow = false});
    MeshRenderer& top = AddFlat(model, "Top", "table/top");
    top.GetObject().Add<SkinBehaviour>(SkinTarget::Table);
    return {model, {top, Assets::GetSprite("trade/table_divider")}};
}

// Gives six inactive buttons, the player's row first: indices 0 to 2 are the player's Reject, More
// and Trade, and 3 to 5 the opponent's in the same order. They have a base and a cap but nothing
// that can be pressed.
std::vector<Ref<GameObject>> AddDummyButtons(GameObject& table, const std::string& shape) {
    std::vector<Ref<GameObject>> buttons;
    for (const ButtonRow& row : {kPlayerRow, kOpponentRow}) {
        for (const ButtonKind& kind : {kReject, kRequest, kApprove}) {
            GameObject& button = AddButtonBase(table, shape, kind, row);
            AddFlat(button, "Cap", "table/" + shape + "_" + kind.model);
            buttons.emplace_back(button);
        }
    }
    return buttons;
}

void AddSurface(GameObject& table) {
    // Half a unit down, so that the upper face of the box, which is 1 high, lies exactly at the
    // table's zero height.
    GameObject& surface = table.AddChild("Surface", {0, -0.5f, 0});
    surface.SetTag(std::string(kTableTag));
    // Far larger than it looks: a toy that is thrown in from the tray must find something under it.
    surface.Add<BoxCollider>({.size = {12, 1, 12}});
}

void AddCatchArea(GameObject& table) {
    constexpr float kCarryHeight = 0.62f;
    // The Rect's y becomes z below: the player's area has its centre at (0, -0.72) and measures
    // 2.56 by 0.56, which gives the snap box the same footprint as the pen.
    const Vec2 middle = kPlayerArea.Center();
    const Vec2 size = kPlayerArea.Size();
    const Ref<Collider> snap = table.AddChild("Drop area", {middle.x, kCarryHeight, middle.y})
                                   .Add<BoxCollider>({.size = {size.x, 0.1f, size.y}, .isTrigger = true});

    // It reaches under the tray, from where a tap throws a toy.
    GameObject& area = table.AddChild("Catch area", {0, kCarryHeight - 0.05f, -1.6f});
    // The wide area has a layer of its own, while the small snap box keeps the default one. In z
    // it runs from -4.8 to 1.6, so it covers the snap box and both toy areas.
    area.SetLayer(kItemSpawnLayer);
    area.Add<BoxCollider>({.size = {8, 0.1f, 6.4f}, .isTrigger = true});
    area.Add<ItemDropAreaBehaviour>({.snapCollider = snap});
}

void AddPens(GameObject& table, TradingController& referee) {
    const Ref<ToyPen> near = table.Add<ToyPen>({.area = kPlayerArea, .toySpacing = TradeLayout::kToySize});
    const Ref<ToyPen> far =
        table.Add<ToyPen>({.area = kOpponentArea, .toySpacing = TradeLayout::kToySize, .depthPerHeight = 0.9f});
    // The pens take the last entry of that side's list, so the referee has to append the toy
    // before it raises PropPlaced. Anyone who is not the player counts as the opponent.
    referee.PropPlaced.Subscribe(near, [near, far, &referee](CharacterBehaviour& placer, const PropData&) {
        if (&placer == referee.Player().Get()) {
            near->Admit(*referee.PropsPlacedByPlayer().back());
        } else {
            far->Admit(*referee.PropsPlacedByOpponent().back());
        }
    });
}

}  // namespace

void BuildTradeTable(GameObject& table, TradingController& referee) {
    table.GetTransform().SetLocalPosition({0, TradeLayout::kTableHeight, 0});
    AddSurface(table);
    AddCatchArea(table);
    AddPens(table, referee);
    // Both characters are read from the referee once, here, while the pens ask for the player
    // again at every placement. The button sets and models are created in the order in which they
    // are listed.
    table.Add<TableBehaviour>({
        .player = referee.Player(),
        .opponent = referee.Opponent(),
        .sphereButtons = AddButtonSet(table, "round"),
        .squareButtons = AddButtonSet(table, "square"),
        .defaultTable = AddModel(table, "Default table", "table/wooden_frame"),
        .metaGameTable = AddModel(table, "Meta-game table", "table/frame"),
    });
}

void BuildVisualTable(GameObject& table) {
    const TableBehaviour::TableModel model = AddModel(table, "Model", "table/frame");
    // AddModel leaves the frame without a shadow, as the playable table wants it, so this table
    // switches it on afterwards.
    model.object->Get<MeshRenderer>()->SetCastsShadow(true);
    table.Add<VisualTableBehaviour>({AddDummyButtons(table, "round"), AddDummyButtons(table, "square"), model.top});
}
