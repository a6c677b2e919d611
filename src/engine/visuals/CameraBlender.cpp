/*
 * Moves the camera towards the best active virtual camera in the frame's camera phase. When the
 * best one changes, the camera's present shot becomes the start of a new blend, and the progress
 * then grows from 0 to 1 by the new view's duration. The last live view stays remembered when none
 * is active.
 */
#include "engine/visuals/CameraBlender.h"

#include <utility>

#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/visuals/Camera.h"
#include "engine/visuals/VirtualCamera.h"

CameraBlender::CameraBlender() {
    Runtime::Current().Phase(FramePhase::Cameras).Subscribe(this, [this] { Advance(Time::Delta()); });
}

Ref<Camera> CameraBlender::GetCamera() const {
    return _camera && _camera->IsActiveAndEnabled() ? _camera : nullptr;
}

void CameraBlender::Add(VirtualCamera& view) {
    _views.emplace_back(view);
    // So that a view which is given up again before the frame ends can still be where the next blend starts.
    if (view.BlendDuration() <= 0) Advance(0);
}

void CameraBlender::Remove(VirtualCamera& view) {
    std::erase(_views, &view);
}

bool CameraBlender::IsBlending() const {
    const Ref<VirtualCamera> best = Best();
    // The second test covers a better view that `Advance` has not yet taken up.
    return best && GetCamera() && (_progress < 1 || best != _live);
}

Ref<VirtualCamera> CameraBlender::Best() const {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& view : _views) {
        // Views stand in order of activation, so among equals the `>=` picks the latest.
        if (!best || view->Priority() >= best->Priority()) best = view;
    }
    return best;
}

void CameraBlender::Advance(float seconds) {
    const Ref<Camera> camera = GetCamera();
    const Ref<VirtualCamera> best = Best();
    if (!camera || !best) return;

    Transform& pose = camera->GetTransform();
    if (best != _live) {
        _left = std::exchange(_live, best);
        // Taken from the camera, not from the view it leaves, so a blend cut short by another goes
        // on without a jump.
        _from = {pose.Position(), pose.Rotation(), camera->FieldOfView()};
        _progress = 0;
    }
    // A destroyed view took its level with it, and there is nothing to swoop in from.
    const bool cuts = !_left || _live->BlendDuration() <= 0;
    // A cut skips the division, which a duration of 0 would break. With a duration of 2 seconds, a
    // frame of 0.1 adds 0.05.
    _progress = cuts ? 1 : Clamp01(_progress + seconds / _live->BlendDuration());

    // Read anew each frame, so the blend also follows a view that moves.
    const Shot to{_live->GetTransform().Position(), _live->GetTransform().Rotation(), _live->FieldOfView()};
    // With both ends equal, the camera lands on the view whatever rounding the easing brings.
    if (_progress == 1) _from = to;
    const float share = Eased(Ease::InOutSine, _progress);
    pose.SetPosition(Lerp(_from.position, to.position, share)).SetRotation(Slerp(_from.rotation, to.rotation, share));
    camera->SetFieldOfView(Lerp(_from.fieldOfView, to.fieldOfView, share));
}
