#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Axis.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiComponent.h"

/// Lets a drag move a child rectangle behind the object's own, with inertia and springy ends. Others may move the
/// content too: its position is the only state. Content that is smaller than the view rests at the left or top.
class ScrollView : public UiComponent, public IDragHandler {
public:
    struct Setup {
        Ref<RectTransform> content;  ///< Its parent is the window it is seen through.
        Axis axis = Axis::Vertical;
        float deceleration = 0.08f;  ///< The share of its speed that is left after a second.
        bool elastic = true;         ///< May be pulled beyond its ends.
    };

    explicit ScrollView(Setup setup) : _setup(setup) {}

    RectTransform& Content() const { return *_setup.content; }

    /// How far the content is scrolled from its start at the left or top, and how far it can be.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;
    /// Offset as a share of the range.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float share) { SetOffset(share * Range()); }

    /// Of the offset, in units a second.
    float Velocity() const { return _velocity; }
    bool IsScrolling() const { return _dragging || _velocity != 0; }
    void StopMovement() { _velocity = 0; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The content has moved in this frame, whoever moved it.
    Event<> Scrolled;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform& Window() const;
    float Along(Vec2 vector) const;
    float Overshoot(float offset) const;
    void MoveTo(float offset);
    void Coast(float seconds);

    Setup _setup;
    bool _dragging = false;
    float _grab = 0;  ///< Offset less the pointer's place along the axis, when the drag began.
    float _velocity = 0;
    float _lastOffset = 0;
};
