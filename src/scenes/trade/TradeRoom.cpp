/*
 * Builds the still scenery around the table: a floor, a round mat, and a wall that carries a
 * window, a shelf and a plant. Each piece is parented to what it rests on, so the wall's tilt and
 * scale pass on to the window and the shelf, and the shelf's scale to the plant. The floor and the
 * mat also get a behaviour that can change their look later.
 */
#include "scenes/trade/TradeRoom.h"

#include "engine/scene/GameObject.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/meta/skins/SkinBehaviour.h"
#include "game/meta/upgrades/GroundMaterialBehaviour.h"
#include "scenes/trade/TradeLayout.h"

namespace {

constexpr float kRoomScale = 0.52f;

GameObject& AddScenery(GameObject& parent, std::string name, std::string model, Vec3 position, float scale = 1) {
    GameObject& object = parent.AddChild(std::move(name), position);
    object.GetTransform().SetLocalScale(scale);
    // The table throws no shadow, so those of what is on it would lie about the room alone.
    object.Add<MeshRenderer>({.model = std::move(model), .castsShadow = false, .receivesShadow = false});
    return object;
}

void AddMat(GameObject& room) {
    GameObject& mat = AddScenery(room, "Mat", "home/rug_round", {0, 0.1f, 0}, 1.25f);
    mat.Add<GroundMaterialBehaviour>({
        .meshRenderer = mat.Get<MeshRenderer>(),
        .normal = {.color = Color::Hex(0xA8F0D4), .recolor = 1},
        .underWhiteTable = {.color = Color::Hex(0xFF9AC8), .recolor = 1},
    });
}

}  // namespace

GameObject& BuildTradeRoom(GameObject& parent) {
    GameObject& room = parent.AddChild("Room");
    AddScenery(room, "Floor", "room/floor", {0, 0, 0}, 0.62f).Add<SkinBehaviour>(SkinTarget::Ground);
    AddMat(room);

    // Offsets below are in the wall's space, so kRoomScale shrinks them: the shelf's 3.85 ends up
    // about 2.0 from the middle.
    GameObject& wall = AddScenery(room, "Wall", "room/wall", {0, 0, 5.05f}, kRoomScale);
    wall.GetTransform().SetLocalEulerAngles({TradeLayout::kLean, 0, 0});
    AddScenery(wall, "Window", "room/window", {-3.62f, 3.75f, -0.1f}, 1.1f);
    GameObject& shelf = AddScenery(wall, "Shelf", "room/shelf", {3.85f, 2.1f, -0.4f}, 1.08f);
    AddScenery(shelf, "Plant", "room/plant", {0.55f, 0.08f, 0}, 0.68f);
    return room;
}
