/*
 * Flattens a recipe's nested parts into pieces and bubbles with their final stances, and answers
 * distance queries over those pieces. Frames are handed down through Add and AddGroup, and each
 * group multiplies them by its own copies. A part with "on" is dropped onto the pieces stored so
 * far, so the order of parts in the recipe matters.
 */
#include "bake/model/Sculpture.h"

#include <nlohmann/json.hpp>

#include "bake/model/Face.h"
#include "bake/model/PopIt.h"
#include "bake/recipe/RecipeNode.h"

namespace {

std::vector<Stance> Within(const std::vector<Stance>& frames, const std::vector<Stance>& places) {
    std::vector<Stance> all;
    for (const Stance& frame : frames) {
        for (const Stance& place : places) all.push_back(frame * place);
    }
    return all;
}

}  // namespace

Sculpture::Sculpture(const RecipeNode& parts) {
    for (const RecipeNode& part : parts.Items()) Add(part, {Stance{}});
}

float Sculpture::Distance(Vec3 point, float reach, const PlacedPiece* ignored) const {
    for (const PlacedPiece& placed : _pieces) {
        if (placed.isDetail || &placed == ignored) continue;
        for (const Stance& copy : placed.copies) {
            const Vec3 local = copy.Undo(point);
            // Once the point is inside a solid, reach is negative; the small floor still lets
            // touching boxes through, so that a deeper overlap is found.
            if (placed.piece.Box().DistanceTo(local) * copy.scale >= std::max(reach, 1e-4f)) continue;
            reach = std::min(reach, placed.piece.Form().Body().distance(local) * copy.scale);
        }
    }
    return reach;
}

void Sculpture::Add(const RecipeNode& part, const Frames& frames) {
    if (part.Has("parts")) {
        AddGroup(part, frames);
    } else if (part.Has("popit")) {
        AddPopIt(part, frames);
    } else if (part.Has("face")) {
        for (const nlohmann::json& feature : Face::Features(part)) AddPiece(part["face"].StandIn(feature), frames);
    } else {
        AddPiece(part, frames);
    }
}

void Sculpture::AddGroup(const RecipeNode& group, const Frames& frames) {
    group.AllowOnly({"parts", "at", "rot", "scale", "mirror", "repeat", "copies"});
    const Frames inner = Within(frames, Repetition::Read(group).All(Stance::Read(group)));
    for (const RecipeNode& part : group["parts"].Items()) Add(part, inner);
}

void Sculpture::AddPiece(const RecipeNode& part, const Frames& frames) {
    // The frames differ in place and turn but not in scale, so the first one's scale holds for
    // all.
    Piece piece(part, frames.front().scale);
    const Figure& form = piece.Form();
    const std::optional<RecipeNode> spot = part.Find("on");
    std::vector<Stance> copies;
    if (spot) {
        for (const Vec3& shift : form.Copies().shifts) {
            // Each shift is cast by itself, for the surface may differ there; its turned and
            // mirrored copies reuse the landing without another cast.
            const std::optional<Stance> landing = Land(spot->Point() + shift, frames.front());
            if (!landing) spot->Fail("lands on nothing: no earlier part lies behind this spot");
            for (const Stance& copy : form.Copies().Symmetries(*landing * form.Place())) copies.push_back(copy);
        }
    } else {
        copies = form.Copies().All(form.Place());
    }
    _pieces.push_back({.piece = std::move(piece), .copies = Within(frames, copies), .isDetail = spot.has_value()});
}

void Sculpture::AddPopIt(const RecipeNode& part, const Frames& frames) {
    const PopIt popIt(part);
    const nlohmann::json board = popIt.Board();
    AddPiece(part.StandIn(board), frames);
    _pieces.back().isPopItBoard = true;

    for (const Stance& copy : _pieces.back().copies) {
        // Rows run on from copy to copy: if the first copy of the board used rows 0 to 2, the next
        // starts at 3.
        const int firstRow = _bubbles.empty() ? 0 : _bubbles.back().row + 1;
        for (const PlacedBubble& bubble : popIt.Bubbles()) {
            _bubbles.push_back({copy * bubble.place, bubble.color, firstRow + bubble.row});
        }
    }
}

std::optional<Stance> Sculpture::Land(Vec2 spot, const Stance& frame) const {
    constexpr float kFarthest = 8.0f;
    const auto distance = [&](Vec3 point) { return Distance(frame.Apply(point), 0.5f) / frame.scale; };
    Vec3 point{spot, kFarthest};
    // Moves by less than the distance, since some fields are estimates and a full step could pass
    // through a surface. The reach of 0.5 caps a step at 0.4 for a frame of scale 1; a ray that
    // meets nothing still reads 0.5 at the end and is refused.
    for (int step = 0; step < 200; ++step) point.z -= distance(point) * 0.8f;
    if (std::abs(distance(point)) > 0.01f) return std::nullopt;

    const Vec3 normal = Gradient(distance, point, 0.02f);
    // A normal of (0, 0, 1) gives right (1, 0, 0) and up (0, 1, 0), so a flat front leaves the
    // piece unturned.
    const Vec3 right = DirectionOf(glm::cross(Vec3(0, 1, 0), normal));
    return Stance{.axes = {right, glm::cross(normal, right), normal}, .offset = point};
}
