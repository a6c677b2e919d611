/*
 * Lays out a table with two facing seats and wires the duel's controller, behaviours and signs to
 * it. BuildDuelLevel makes the seats first, since the controller and the level behaviour are given
 * their points. After that the DieThrown event drives the visuals: each throw clears the old
 * number, plays the die's bounce, shows the result when that ends, tells both signs whose turn it
 * is, and switches off the targets on the bot's board.
 */
#include "scenes/dice/DuelLevel.h"

#include "engine/assets/Primitives.h"
#include "engine/core/Strings.h"
#include "engine/physics/Colliders.h"
#include "engine/tween/Tweens.h"
#include "engine/visuals/Lighting.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/VirtualCamera.h"
#include "engine/visuals/WorldText.h"
#include "game/effects/DiceBehaviour.h"
#include "game/foundation/Layers.h"
#include "game/meta/AudioController.h"
#include "game/minigames/dice/PopItDiceBotBehaviour.h"
#include "game/minigames/dice/PopItDiceController.h"
#include "game/minigames/dice/PopItDiceLevelBehaviour.h"
#include "game/minigames/dice/PopItDicePlayerBehaviour.h"
#include "scenes/dice/SeatSign.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Skin.h"
#include "scenes/kit/WorldTarget.h"
#include "scenes/minigames/Playroom.h"

namespace {

using Side = PopItDiceController::Side;

// In the player's half. The bot's is the same, turned about the middle of the table.
constexpr Vec3 kBoard{-0.5f, 0.24f, -2.62f};
constexpr Vec3 kHandRest{1.36f, 0.3f, -2.95f};
constexpr Vec3 kSign{1.62f, 0.3f, -1.75f};
constexpr Vec3 kStake{1.6f, 0.8f, 0};

// What the rest of the level needs from one side of the table. The points are children of the
// turned seat, so they carry its heading.
struct Seat {
    Ref<Transform> board;
    Ref<Transform> handRest;
    Ref<Transform> stake;
    Ref<SeatSign> sign;
};

void AddLyingFlat(GameObject& parent, std::string model, Vec3 position = Vec3(0)) {
    Playroom::AddScenery(parent, std::move(model), position).GetTransform().SetLocalEulerAngles({90, 0, 0});
}

void AddView(GameObject& root) {
    const Quat gaze = Euler(66, 0, 0);
    // Starts at the point to look at and steps back 15.8 along the gaze, which puts the camera
    // about 14.4 above the table and at z -6.8, on the player's side. A new angle therefore keeps
    // the same point in the middle of the view.
    GameObject& view = root.AddChild("View", Vec3(0, 0, -0.36f) - gaze * kForward * 15.8f);
    view.GetTransform().SetLocalRotation(gaze);
    view.Add<VirtualCamera>({.fieldOfView = 34, .blendDuration = 0});
    view.Add<Lighting>({.towardsLight = glm::normalize(Vec3(-0.36f, 0.88f, 0.2f)), .shadowSoftness = 0.08f});
}

MeshRenderer& AddTable(GameObject& root) {
    GameObject& table = root.AddChild("Table", {0, -0.1f, 0});
    table.SetTag(std::string(kTableTag));
    // Spans y from -3.95 to 0.05, so things come to rest a little above the drawn top at -0.09. It
    // also reaches well past the drawn table on all four sides.
    table.Add<BoxCollider>({.size = {24, 4, 24}, .center = {0, -1.85f, 0}});
    AddLyingFlat(root, "dice/strip");
    return table.Add<MeshRenderer>({.mesh = Primitives::Box({9, 0.02f, 15}), .castsShadow = false});
}

// A heading of 180 turns the shared constants into the bot's half: the board at (-0.5, 0.24,
// -2.62) lands at (0.5, 0.24, 2.62), and the stake moves from x 1.6 to -1.6.
Seat AddSeat(GameObject& root, float heading, const char* mat, SeatSign::Setup sign) {
    GameObject& seat = Playroom::AddPoint(root, "Seat", Vec3(0), {0, heading, 0}).GetObject();
    AddLyingFlat(seat, mat, {0, 0, kBoard.z});
    // The sign hangs under the root and takes only its position from the seat. As a child of the
    // seat, the bot's sign would be turned by 180 degrees too and stand upside down for the
    // camera.
    return {.board = Playroom::AddPoint(seat, "Board point", kBoard),
            .handRest = Playroom::AddPoint(seat, "Play point", kHandRest, {0, 172, 0}),
            .stake = Playroom::AddPoint(seat, "Stake point", kStake),
            .sign = root.AddChild("Sign", seat.GetTransform().TransformPoint(kSign)).Add<SeatSign>(std::move(sign))};
}

/// A golden ring around each stake.
GameObject& AddBorders(GameObject& root) {
    GameObject& borders = root.AddChild("Borders");
    // The stake points lie at z 0, so the half turn only flips their x, and these two values cover
    // both seats.
    for (const float x : {-kStake.x, kStake.x}) {
        AddLyingFlat(borders, "dice/border", {x, 0.08f, 0});
        Effects::Add(borders, Effects::AutoPlay(Effects::Twinkle()), {x, 0.9f, 0}, 0.55f);
    }
    borders.SetActive(false);
    return borders;
}

void BuildDie(GameObject& root) {
    using enum SideValues;
    constexpr float kSkew = 14;
    Playroom::AddModel(root, "toys/dice", Vec3(0), 0.62f);
    // Pairs a rotation with the value it stands for, so the angles have to agree with the pips on
    // the model. Rotations half a turn apart hold values that add up to 7, such as Three at 0 and
    // Four at 180.
    root.Add<DiceBehaviour>({.sides = {{{0, kSkew, 90}, One},
                                       {{-90, kSkew, 0}, Two},
                                       {{0, kSkew, 0}, Three},
                                       {{180, kSkew, 0}, Four},
                                       {{90, kSkew, 0}, Five},
                                       {{0, kSkew, -90}, Six}}});
}

/// Lets the die bounce in from whoever rolls it, and shrink away just before it is removed.
Tween Throw(Transform& die, Side thrower) {
    // Has to be read before the die is moved, as both move tweens end here.
    const Vec3 rest = die.Position();
    die.SetPosition(rest + Vec3(0, 2.4f, thrower == Side::Player ? -1.8f : 1.8f)).SetLocalScale(0);
    AudioController::PlayEffect("dice/roll");
    Tweens::MoveY(die, rest.y, 1).SetEase(Ease::OutBounce);
    Tweens::MoveZ(die, rest.z, 0.8f);
    // Runs for 0.2 + 1.6 + 0.18 = 1.98 seconds beside the two moves. The bounce takes one second,
    // which leaves the die lying still for about 0.8 seconds before it shrinks.
    return Tweens::Sequence(die)
        .Append(Tweens::Scale(die, 1.0f, 0.2f).SetEase(Ease::OutBack))
        .AppendInterval(1.6f)
        .Append(Tweens::Scale(die, 0.0f, 0.18f).SetEase(Ease::InBack));
}

/// The number that stands in the die's place for the rest of the turn.
WorldText& AddRollNumber(GameObject& root) {
    return root.AddChild("Roll", {0, 0.45f, -0.14f})
        .Add<WorldText>(
            {.size = 0.95f, .color = Color::Hex(0xFFE45C), .outline = Skins::kPurple.outline, .facesCamera = true});
}

void ShowRoll(WorldText& number, int roll) {
    number.SetText(ToText(roll));
    // Starts from zero each time, so that a second roll of the same value still pops up visibly.
    Tweens::Scale(number.GetTransform().SetLocalScale(0), 1.0f, 0.3f).SetEase(Ease::OutBack);
}

}  // namespace

void BuildDuelLevel(GameObject& root) {
    AddView(root);
    const Seat player = AddSeat(root, 0, "dice/mat_blue", {"toys/duck", "YOU", Skins::kBlue.outline});
    const Seat bot = AddSeat(root, 180, "dice/mat_pink", {"opponent/head_happy", "RIVAL", Skins::kPink.outline});

    auto& duel =
        root.Add<PopItDiceController>({.die = BuildDie,
                                       .dieSpawnPoint = Playroom::AddPoint(root, "Die point", {0, 0.52f, -0.08f}),
                                       .playerItemSpawnPoint = player.stake,
                                       .botItemSpawnPoint = bot.stake,
                                       .collectItemPoint = Playroom::AddPoint(root, "Collect point", {0, 0.8f, 0}),
                                       .borders = AddBorders(root),
                                       .isRandom = true});
    root.Add<PopItDicePlayerBehaviour>();
    root.Add<PopItDiceBotBehaviour>();
    root.Add<PopItDiceLevelBehaviour>({.playerPlayPoint = player.handRest,
                                       .botPlayPoint = bot.handRest,
                                       .playerBoardSpawnPoint = player.board,
                                       .botBoardSpawnPoint = bot.board,
                                       .background = AddTable(root)});

    WorldText& number = AddRollNumber(root);
    LevelBehaviour::LevelEndStarted().Subscribe(root, [&number] { number.SetText(""); });
    // The seats are locals of this function and are captured by value; the duel and the number are
    // components in the scene and are captured by reference.
    duel.DieThrown.Subscribe(root, [&duel, &number, player, bot](Transform& die) {
        number.SetText("");
        // The result is read when the throw has played out, not when it starts, and so appears
        // just as the die has shrunk away.
        Throw(die, duel.CurrentSide()).OnComplete(number, [&] { ShowRoll(number, duel.CurrentRollResult()); });
        player.sign->SetInTurn(duel.CurrentSide() == Side::Player);
        bot.sign->SetInTurn(duel.CurrentSide() == Side::Opponent);
        // The remote control is only to list the player's pops.
        for (const auto& target : bot.board->GetObject().GetAllInChildren<WorldTarget>()) target->SetEnabled(false);
    });
}
