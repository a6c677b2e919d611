/*
 * Assembles the player's room and connects it to the level controller. The room object stays
 * active and carries the upgrade and room behaviours, while the view, the table and the
 * environment start inactive and are handed to MetaGameBehaviour. The button element is made
 * first, as both the panel and the controller refer to it; the panel comes next, because the
 * upgrades need its buttons; the controller is last, since it joins the finished behaviour to the
 * button.
 */
#include "scenes/room/MetaRoom.h"

#include "engine/assets/Assets.h"
#include "engine/visuals/Animator.h"
#include "engine/visuals/Lighting.h"
#include "engine/visuals/VirtualCamera.h"
#include "engine/visuals/WorldSprite.h"
#include "game/data/GameContentTypes.h"
#include "game/effects/ParticleBehaviour.h"
#include "game/meta/AudioController.h"
#include "game/meta/pets/PetController.h"
#include "game/meta/room/MetaGameBehaviour.h"
#include "game/meta/room/MetaGameButtonElement.h"
#include "game/meta/room/MetaGameController.h"
#include "game/meta/upgrades/UpgradeButton.h"
#include "game/meta/upgrades/UpgradeButtonsController.h"
#include "game/meta/upgrades/UpgradeController.h"
#include "scenes/kit/Effects.h"
#include "scenes/minigames/Playroom.h"
#include "scenes/room/RoomDwellers.h"
#include "scenes/room/RoomFurnishings.h"
#include "scenes/room/RoomLayout.h"
#include "scenes/room/RoomScreens.h"
#include "scenes/screens/Screens.h"
#include "scenes/trade/TradeLayout.h"
#include "scenes/trade/TradeTable.h"

namespace {

/// Next door to the levels, because both are in sight while the camera pans from here to the table.
constexpr Vec3 kRoomCorner{-11, -0.4f, 6};

// Places the camera 25 units back from its aim, in the room's own space. Its yaw of kFacingCamera
// undoes the opposite turn that BuildMetaRoom gives the room, so the view looks the same way as
// the root.
GameObject& AddView(GameObject& room) {
    constexpr Vec3 kAim{-2.1f, 0.45f, -2.1f};
    const Quat rotation = Euler(29, RoomLayout::kFacingCamera, 0);
    GameObject& view = room.AddChild("View", kAim - rotation * kForward * 25.0f);
    view.SetActive(false);
    view.GetTransform().SetLocalRotation(rotation);
    // The level is gone by the time this view is live, so it cuts in, and eases back from close by.
    view.Add<VirtualCamera>({.priority = 20, .fieldOfView = 34, .blendDuration = 0});
    // The curve is an offset from the camera's resting place. It starts 3 units along the line of
    // sight, 22 from the aim instead of 25, and dies away within 0.7 seconds.
    const AnimationClip arrival{.curves = {{.target = view.GetTransform(),
                                            .move = {{0, rotation * kForward * 3.0f}, {0.7f, {}, Ease::OutCubic}}}}};
    view.Add<Animator>({.states = {{"Arrive", arrival}}});
    view.Add<Lighting>({.towardsLight = {-0.3f, 0.8f, -0.52f}, .shadowSoftness = 0.08f});
    return view;
}

GameObject& AddTable(GameObject& room) {
    constexpr float kScale = 0.52f;
    // The lift is multiplied by the table's own scale, so that a change of kScale alters the size
    // and the height together.
    GameObject& table = room.AddChild("Visual table", RoomLayout::kTable + kUp * TradeLayout::kTableHeight * kScale);
    table.SetActive(false);
    table.GetTransform().SetLocalEulerAngles({0, RoomLayout::kFacingCamera, 0}).SetLocalScale(kScale);
    BuildVisualTable(table);
    // Toys are children of the table, so its scale applies on top of theirs: the duck ends up at
    // 0.56 * 0.52, about 0.29.
    Playroom::AddModel(table, "toys/duck", {-0.75f, 0.55f, 0.75f}, 0.56f);
    Playroom::AddModel(table, "toys/gamepad", {0.75f, 0.25f, 0.8f}, 0.58f).GetTransform().Rotate({55, -10, 0});
    Playroom::AddModel(table, "toys/rainbow", {-0.7f, 0.1f, -0.75f}, 0.52f).GetTransform().Rotate({90, -12, 0});
    Playroom::AddModel(table, "toys/spinner", {0.75f, 0.1f, -0.75f}, 0.56f).GetTransform().Rotate({90, 15, 0});
    return table;
}

GameObject& AddBloom(GameObject& environment) {
    // One parent for both halos lets them be switched together, apart from the rest of the
    // environment.
    GameObject& bloom = environment.AddChild("Bloom");
    for (const Vec3& light : {Vec3(-1.4f, 3.5f, -1.45f), Vec3(-3.3f, 4.9f, -0.75f)}) {
        bloom.AddChild("Halo", light)
            .Add<WorldSprite>({.sprite = Assets::GetSprite("home/glow"),
                               .height = 2.2f,
                               .color = Color::Hex(0xFFF6C8, 0.35f),
                               .facesCamera = true});
    }
    return bloom;
}

void BuildUpgradePuff(GameObject& root) {
    Effects::Build(root, Effects::Puff(), 0.9f);
    root.Add<ParticleBehaviour>();
}

void AddUpgrades(GameObject& room, UpgradeButtonsController& buttons) {
    // The puff is given as a recipe instead of an object, along with one place for it at the wall
    // and one near the floor, both in the room's space.
    room.Add<UpgradeController>({
        .particle = BuildUpgradePuff,
        .wallParticlePoint = room.AddChild("Wall particle point", {-1.5f, 5.2f, -2.1f}).GetTransform(),
        .groundParticlePoint = room.AddChild("Ground particle point", {-5.4f, 0.6f, -5.4f}).GetTransform(),
        .upgradeButtonsController = buttons,
    });
    // The event belongs to the class and not to one button, so this single subscription serves
    // whichever upgrade button is pressed.
    UpgradeButton::UpgradeButtonPressed().Subscribe(room, [] { AudioController::PlayEffect("home/upgrade"); });
}

void AddPetOffer(GameObject& root) {
    const PetData dog{.Id = "6f0c2d7e-41b8-4c53-9a6d-d83e5b17a2c4", .Thumbnail = Assets::GetSprite("pets/dog")};
    GameObject& pets = root.AddChild("PetController");
    pets.Add<PetController>({.allPets = {dog}});
    PetController::PetOpened().Subscribe(pets, [] { AudioController::PlayEffect("chime"); });
    // Registers the popup's builder under its name.
    Screens::AddPopup(GameContentTypes::kPetPopup, BuildPetPopup);
}

}  // namespace

void BuildMetaRoom(GameObject& root, GameObject& levelController) {
    auto& door = levelController.Add<MetaGameButtonElement>();
    GameObject& panel = Screens::AddPanel(GameContentTypes::kMetaGamePanel,
                                          [&](GameObject& screen) { BuildMetaGamePanel(screen, door); });
    AddPetOffer(root);

    GameObject& room = root.AddChild("MetaRoom", kRoomCorner);
    // Turns the room about its corner, which is its origin, so that both walls open towards the
    // camera. Everything inside is placed in this turned space.
    room.GetTransform().SetLocalEulerAngles({0, -RoomLayout::kFacingCamera, 0});
    // The panel must already have its UpgradeButtonsController, because the result is dereferenced
    // at once.
    AddUpgrades(room, *panel.Get<UpgradeButtonsController>());

    GameObject& environment = room.AddChild("Environment");
    // Hides the furnishings, the dwellers and the halos in one go, whatever their own active state
    // is.
    environment.SetActive(false);
    BuildRoomFurnishings(environment);
    BuildRoomDwellers(environment);

    auto& behaviour = room.Add<MetaGameBehaviour>({
        .visualTable = AddTable(room),
        .cam = AddView(room),
        .environment = environment,
        .bloom = AddBloom(environment),
    });
    levelController.Add<MetaGameController>({.metaGameBehaviour = behaviour, .metaGameButton = door});
}
