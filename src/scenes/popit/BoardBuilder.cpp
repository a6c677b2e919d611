/*
 * Turns a model's bubble recipe into a board: one body mesh and, for each bubble, a pop with a
 * touch area, a highlight, a burst and its own bubble mesh. Build adds the standard board
 * component, while AddBodyAndPops lets a caller choose the component for each pop and returns the
 * row counts. The highlight and the burst are created switched off and handed to that component,
 * which then has charge of them.
 */
#include "scenes/popit/BoardBuilder.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/assets/Primitives.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/visuals/AudioSource.h"
#include "engine/visuals/MeshRenderer.h"
#include "engine/visuals/WorldSprite.h"
#include "game/minigames/popit/BoardBehaviour.h"
#include "game/minigames/popit/PopBehaviour.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/WorldTarget.h"

namespace {

// Turns a thing that stands upright so that it lies face up.
constexpr Vec3 kOnItsBack{90, 0, 0};
constexpr BubbleDetail kCloseUp{.segments = 28, .rings = 7};
/// In bubble radii. It reaches to the neighbours, so that a press between two bubbles is never lost.
constexpr float kTouchRadius = 1.35f;

/// Bubbles of one colour share a mesh, and so a draw call.
class BubbleMeshes {
public:
    // A plain search is enough for the few colours of a board. Ten bubbles in three colours make
    // three meshes, each built on first use.
    std::shared_ptr<const Mesh> For(Rgba8 color) {
        for (const auto& [known, mesh] : _meshes) {
            if (known == color) return mesh;
        }
        return _meshes.emplace_back(color, Primitives::Bubble(color, kCloseUp)).second;
    }

private:
    std::vector<std::pair<Rgba8, std::shared_ptr<const Mesh>>> _meshes;
};

/// A ripple and a spray of stars, in bubble radii. It is over by the time the bubble has collapsed.
Effect Poof(Color color) {
    using enum ParticleShape;
    constexpr float kLifetime = PopBubble::kPressSeconds;
    const Color pale = Lerp(color, kWhite, 0.55f);
    return Effects::AutoPlay({
        {.emission = {.burst = 1, .speed = 0, .lifetime = kLifetime},
         .look = {.shapes = {Ring}, .size = 2, .endSize = 2.3f, .fadeOut = 0.8f}},
        {.emission = {.burst = 9, .angle = {55, 80}, .speed = {13, 20}, .lifetime = kLifetime},
         .motion = {.drag = 4, .roll = {0, 360}},
         .look = {.shapes = {Star, Dot, Sparkle},
                  .colors = {kWhite, pale, Color::Hex(0xFFF09A)},
                  .size = {0.6f, 1.05f},
                  .shrinkOut = 0.45f}},
    });
}

GameObject& AddHighlight(GameObject& pop, float radius) {
    GameObject& highlight = pop.AddChild("Highlight", {0, radius * 0.3f, 0});
    highlight.GetTransform().SetLocalEulerAngles(kOnItsBack);
    // The sprite is 3.1 radii high, so it shows as a rim around a bubble that is 2 across.
    highlight.Add<WorldSprite>({.sprite = Assets::GetSprite("popit/halo"), .height = radius * 3.1f});
    highlight.SetActive(false);
    return highlight;
}

GameObject& AddPoof(GameObject& pop, const BubblePlace& place) {
    // The effect is described in bubble radii and scaled by the radius here, so one description
    // fits large and small bubbles.
    GameObject& poof =
        Effects::Add(pop, Poof(place.color.ToColor()), {0, place.radius * 1.2f, 0}, place.radius).GetObject();
    poof.SetActive(false);
    return poof;
}

}  // namespace

void BoardBuilder::Build(GameObject& root, std::string_view model) {
    // The argument is evaluated first, so every pop exists before the board's component is added.
    root.Add<BoardBehaviour>({.boardLineCount = AddBodyAndPops(root, model)});
}

std::vector<int> BoardBuilder::AddBodyAndPops(GameObject& root, std::string_view model, const AddPop& addPop) {
    root.Add<AudioSource>();
    GameObject& body = root.AddChild("Body");
    body.GetTransform().SetLocalEulerAngles(kOnItsBack);
    const auto recipe = body.Add<MeshRenderer>({.model = std::string(model)}).GetModel();
    // Has to come before the use of the last bubble below, which an empty list does not have.
    if (recipe->bubbles.empty()) throw std::invalid_argument(std::string(model) + " is no pop-it");

    GameObject& pops = root.AddChild("Pops");
    // Turned the other way from the body, so that each pop, turned back by 90 degrees, ends
    // upright in the root's space.
    pops.GetTransform().SetLocalEulerAngles(-kOnItsBack);
    BubbleMeshes meshes;
    // Sized from the last bubble, so the recipe must list its bubbles with the highest row last.
    // Rows 0, 0 and 1 give the counts {2, 1}.
    std::vector<int> rows(recipe->bubbles.back().row + 1);
    for (const BubblePlace& place : recipe->bubbles) {
        ++rows[place.row];
        // The body is turned by 90 degrees and this parent by -90, half a turn apart about x.
        // Negating y and z makes up for that, so each pop lands on its place in the body.
        GameObject& pop = pops.AddChild("Pop", place.position * Vec3(1, -1, -1));
        pop.GetTransform().SetLocalEulerAngles(kOnItsBack);
        pop.Add<SphereCollider>({.radius = place.radius * kTouchRadius, .isTrigger = true});

        GameObject& bubble = pop.AddChild("Bubble");
        // The shared mesh has a radius of 1, so the size comes from the scale. The turn brings the
        // bubble into line with the body again.
        bubble.GetTransform().SetLocalEulerAngles(kOnItsBack).SetLocalScale(place.radius);
        bubble.Add<MeshRenderer>({.mesh = meshes.For(place.color), .castsShadow = false});

        const PopBubble& behaviour =
            addPop(pop, {.highlight = AddHighlight(pop, place.radius), .poof = AddPoof(pop, place)});
        // The callback keeps a reference to the component that addPop returned, so that component
        // must live as long as this target on the same object.
        pop.Add<WorldTarget>({.isAvailable = [&behaviour] { return behaviour.IsPressable(); }});
    }
    return rows;
}

PopBubble& BoardBuilder::AddPlainPop(GameObject& pop, PopBubble::Setup parts) {
    return pop.Add<PopBehaviour>(std::move(parts));
}
