/*
 * Flattens the active canvases into a list of graphics, each with the clip, opacity, greyness and
 * press blocking it inherits. The constructor walks the trees once; painting reads the list
 * forwards, and hit tests read it backwards so that the front comes first. Targets are found by
 * trying points with that same hit test, so they agree with what a real press would meet. Entries
 * hold plain pointers, so the graphics must outlive this object.
 */
#include "engine/ui/UiScene.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/paint/UiPainter.h"

namespace {

constexpr float kInvisible = 0.004f;
/// How far shadows, outlines and unbounded texts may be expected to reach beyond their rectangle.
constexpr float kOverhang = 200;

template <class T>
Ref<T> Enabled(const GameObject& object) {
    const Ref<T> component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace

UiScene::UiScene() {
    for (const Canvas* canvas : Canvas::InDrawOrder()) {
        Surroundings surroundings{.clip = {Vec2(0), kScreenSize}};
        // The walk below starts at the canvas itself, so the groups above it are joined here. Only
        // groups are: a nested canvas starts again with the whole screen as its clip.
        for (Ref<Transform> above = canvas->GetTransform().Parent(); above; above = above->Parent()) {
            surroundings.JoinGroupOf(above->GetObject());
        }
        Collect(canvas->GetTransform(), surroundings);
    }
}

void UiScene::Paint(UiDrawList& list, float pixelsPerUnit) const {
    UiPainter painter(list, pixelsPerUnit);
    for (const Entry& entry : _entries) {
        const auto& [graphic, surroundings] = entry;
        if (!IsVisible(entry, kOverhang)) continue;
        const Rect rect = graphic->GetRectTransform().LocalRect();
        painter.Begin({
            .toScreen = graphic->GetTransform().LocalToWorld(),
            .tint = graphic->GetColor().WithAlpha(Clamp01(graphic->Alpha() * surroundings.alpha)),
            .grey = graphic->IsGrey() || surroundings.grey,
            .clip = surroundings.clip,
            .fill = graphic->GetFill(),
            .fillArea = rect,
        });
        graphic->Paint(painter, rect);
    }
}

std::vector<GameObject*> UiScene::Raycast(Vec2 screenPoint) const {
    std::vector<GameObject*> hits;
    // What is drawn last lies in front.
    for (const Entry& entry : _entries | std::views::reverse) {
        if (Catches(entry, screenPoint)) hits.push_back(&entry.graphic->GetObject());
    }
    return hits;
}

std::vector<std::string> UiScene::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Entry& entry : _entries) {
        const auto* text = dynamic_cast<const Text*>(entry.graphic);
        if (text && !text->GetText().empty() && IsVisible(entry, 1)) texts.push_back(text->PlainText());
    }
    return texts;
}

std::vector<UiScene::Target> UiScene::Targets() const {
    std::vector<Target> targets;
    std::vector<const GameObject*> listed;
    for (const Entry& entry : _entries) {
        if (!entry.graphic->IsRaycastTarget()) continue;
        const GameObject* receiver = EventSystem::PressReceiver(entry.graphic->GetObject());
        // A receiver is listed only once a point was found for it, so if its first graphic is
        // covered, a later one can still supply the point.
        if (!receiver || std::ranges::count(listed, receiver) > 0) continue;
        if (const auto selectable = Enabled<Selectable>(*receiver); selectable && !selectable->AcceptsInput()) continue;

        if (const std::optional<Vec2> point = PointThatReaches(*receiver, entry)) {
            targets.push_back({receiver->Name(), *point});
            listed.push_back(receiver);
        }
    }
    return targets;
}

void UiScene::Surroundings::JoinGroupOf(const GameObject& object) {
    if (const auto group = Enabled<CanvasGroup>(object)) {
        alpha *= group->Alpha();
        grey |= group->IsGrey();
        blocksRaycasts &= group->BlocksRaycasts();
    }
}

// The surroundings come by value, so what one child adds never reaches its siblings.
void UiScene::Collect(Transform& transform, Surroundings surroundings) {
    const GameObject& object = transform.GetObject();
    surroundings.JoinGroupOf(object);
    // Recorded before the object's own clip is applied: a RectClip cuts the children, not the
    // graphic beside it.
    if (const auto graphic = Enabled<Graphic>(object)) _entries.push_back({graphic.Get(), surroundings});
    if (const auto clip = Enabled<RectClip>(object)) {
        surroundings.clip = surroundings.clip.Intersection(clip->GetRectTransform().WorldRect());
    }
    for (Transform* child : transform.Children()) {
        // A child with its own canvas is left out here, because the constructor collects each
        // canvas in its draw order; walking it here too would list it twice.
        if (child->GetObject().IsActiveSelf() && !child->GetObject().Get<Canvas>()) Collect(*child, surroundings);
    }
}

// Tries up to 25 points, the centre first and then along each row. For an area from (100, 200) of
// size 200 by 40 it starts at (200, 220) and goes on to (160, 220). Each try is a full raycast
// over all entries.
std::optional<Vec2> UiScene::PointThatReaches(const GameObject& receiver, const Entry& entry) const {
    constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    const Rect area = entry.graphic->GetRectTransform().WorldRect().Intersection(entry.surroundings.clip);
    if (area.IsEmpty()) return std::nullopt;
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = glm::round(area.min + area.Size() * Vec2(x, y));
            const std::vector<GameObject*> hits = Raycast(point);
            // Only the front hit counts, since that is the object a press would go to.
            if (!hits.empty() && EventSystem::PressReceiver(*hits.front()) == &receiver) return point;
        }
    }
    return std::nullopt;
}

bool UiScene::Catches(const Entry& entry, Vec2 screenPoint) {
    return entry.graphic->IsRaycastTarget() && entry.surroundings.blocksRaycasts &&
           entry.surroundings.clip.Contains(screenPoint) && entry.graphic->GetRectTransform().Contains(screenPoint);
}

bool UiScene::IsVisible(const Entry& entry, float overhang) {
    const Graphic& graphic = *entry.graphic;
    if (graphic.Alpha() * entry.surroundings.alpha < kInvisible) return false;
    // A scale of zero on either axis flattens the graphic to nothing, yet the widened rectangle
    // below would still overlap the clip.
    if (glm::determinant(glm::mat2(graphic.GetTransform().LocalToWorld())) == 0) return false;
    return !graphic.GetRectTransform().WorldRect().Expanded(overhang).Intersection(entry.surroundings.clip).IsEmpty();
}
