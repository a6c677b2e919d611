#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/RuntimeTest.h"

/// A test with one canvas and a pointer.
class UiTest : public RuntimeTest {
protected:
    /// An object at `area`, measured from its parent's bottom-left corner.
    static GameObject& AddArea(GameObject& parent, const std::string& name, const Rect& area) {
        const Anchoring place{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = area.Center(), .size = area.Size()};
        return RectTransform::Create(parent, name, place).GetObject();
    }

    /// The same, with a transparent image that catches the pointer.
    static GameObject& AddBox(GameObject& parent, const std::string& name, const Rect& area) {
        return AddArea(parent, name, area).Add<Image>({.color = kClear}).GetObject();
    }

    static Rect OnScreen(const GameObject& object) { return object.Get<RectTransform>()->WorldRect(); }

    void Press(Vec2 point) {
        Input::PressPointer(point);
        StepFrames();
    }
    void MoveTo(Vec2 point) {
        Input::MovePointer(point);
        StepFrames();
    }
    void Release() {
        Input::ReleasePointer(Input::PointerPosition());
        StepFrames();
    }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    GameObject& screen = Canvas::Create(Scene::Create("Root"), "Screen", 0).GetObject();
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << "," << rect.min.y << " to " << rect.max.x << "," << rect.max.y;
}
