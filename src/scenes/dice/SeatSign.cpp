/*
 * Builds a tilted mascot with a name beside it and animates the mascot by a single flag.
 * OnAttached creates the Animator that SetInTurn looks up, so the sign must be attached before its
 * turn can be set.
 */
#include "scenes/dice/SeatSign.h"

#include "engine/visuals/Animator.h"
#include "engine/visuals/WorldText.h"
#include "scenes/minigames/Playroom.h"

namespace {

constexpr char kInTurn[] = "InTurn";

}  // namespace

void SeatSign::OnAttached() {
    GameObject& object = GetObject();
    Transform& mascot = Playroom::AddModel(object, _setup.mascot, {0, 0.1f, 0.1f}, 0.42f).GetTransform();
    mascot.SetLocalEulerAngles({58, 0, 0});
    object.AddChild("Name", {0, 0.1f, -0.58f})
        .Add<WorldText>({.text = _setup.name, .size = 0.3f, .outline = _setup.outline, .facesCamera = true});

    // Both clips end on the key they began with, so that they loop without a jump.
    const AnimationClip wait{
        .loop = true, .curves = {{.target = mascot, .scale = {{0, Vec3(0.9f)}, {1, Vec3(0.94f)}, {2, Vec3(0.9f)}}}}};
    // One swing to the side and back takes 0.8 seconds, and the mascot swells twice in that time.
    const AnimationClip dance{
        .loop = true,
        .curves = {
            {.target = mascot,
             .turn = {{0, {0, 0, -12}}, {0.4f, {0, 0, 12}}, {0.8f, {0, 0, -12}}},
             .scale = {
                 {0, Vec3(1.1f)}, {0.2f, Vec3(1.2f)}, {0.4f, Vec3(1.1f)}, {0.6f, Vec3(1.2f)}, {0.8f, Vec3(1.1f)}}}}};
    object.Add<Animator>({.states = {{"Wait", wait}, {"Dance", dance}},
                          .transitions = {{"Wait", "Dance", Animator::WhenBool(kInTurn, true)},
                                          {"Dance", "Wait", Animator::WhenBool(kInTurn, false)}}});
}

void SeatSign::SetInTurn(bool inTurn) {
    GetObject().Get<Animator>()->SetBool(kInTurn, inTurn);
}
