/*
 * Keeps a row of cells and its slider bar in step. The bar's 0 to 1 stands for a row x from 0 down
 * to minus Range. Arrows and indexes work out a bar value, GlideTo tweens the bar to it, and
 * OnSliderChanged moves the row, which needs SubscribeOnSliderChanged to have been called. When
 * the row was scrolled directly, the bar follows with the listener off. Measure refreshes the cell
 * count, window and arrows on every update.
 */
#include "game/props/slider/BaseItemSliderController.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Slider.h"

namespace {

constexpr float kGlideDuration = 0.25f;
constexpr float kFurtherCellsPerPage = 3;
constexpr float kEdgeTolerance = 0.005f;  ///< This near a cell's edge counts as on it.
constexpr float kEndTolerance = 0.05f;    ///< Cells; this near an end, its arrow hides.

}  // namespace

LinearLayout& BaseItemSliderController::HorizontalLayoutGroup() const {
    return *_setup.layoutGroup;
}

RectTransform& BaseItemSliderController::Content() const {
    return _setup.layoutGroup->GetRectTransform();
}

void BaseItemSliderController::ResetSliderPosition() {
    _sliderTween.Kill();
    // GlideTo turns the bar off until its tween completes. The tween killed above may never get
    // there, so the bar is turned on again here.
    _setup.slider->SetInteractable(true);
    _setup.slider->SetValue(0);
    Content().SetAnchoredPosition(Vec2(0));
}

void BaseItemSliderController::UpdateSlider(float amount, bool disableSliderListener) {
    _childCount = CountChildren();
    // A row that fits has nothing to scroll and no range to divide by, so it goes back to the
    // start.
    if (Range() <= 0) return Content().SetAnchoredPosition(Vec2(0));

    // With a Range of 600, an x of -150 and an amount of -150 give -300 / -600, a target of 0.5.
    // Clamping stops the row at its ends.
    const float target = Clamp01((Content().AnchoredPosition().x + amount) / -Range());
    if (!disableSliderListener) return GlideTo(target);
    // Without the flag, setting the bar would come back through OnSliderChanged and move the row
    // that it is meant to follow.
    _sliderListenerDisabled = true;
    _setup.slider->SetValue(target);
    _sliderListenerDisabled = false;
}

void BaseItemSliderController::MoveLeft() {
    // x is zero or less, so past is too. With a spacing of 100 and x at -650, past is -50 and the
    // row moves by 50 + 300, to -300. On an edge, as at -600, it moves four whole cells, to -200.
    const float past = std::fmod(Content().AnchoredPosition().x, _spacing);
    UpdateSlider((past > -kEdgeTolerance ? _spacing : -past) + kFurtherCellsPerPage * _spacing, false);
}

void BaseItemSliderController::MoveRight() {
    // The distance to the next edge, as a negative amount. With a spacing of 100 and x at -250, it
    // is -50 and the row moves by -350, to -600. Within the tolerance of that edge, a whole cell
    // is taken instead, so that the page is not one cell short.
    const float toEdge = -_spacing - std::fmod(Content().AnchoredPosition().x, _spacing);
    UpdateSlider((toEdge > -kEdgeTolerance ? -_spacing : toEdge) - kFurtherCellsPerPage * _spacing, false);
}

void BaseItemSliderController::MoveSliderToIndex(int index) {
    _childCount = CountChildren();
    // With a spacing of 100 and a Range of 600, index 3 gives 300 / 600, a value of 0.5. A row
    // that fits goes to 0.
    GlideTo(Range() > 0 ? Clamp01(_spacing * static_cast<float>(index) / Range()) : 0);
}

void BaseItemSliderController::SubscribeOnSliderChanged() {
    _setup.slider->ValueChanged.Subscribe(this, &BaseItemSliderController::OnSliderChanged);
}

void BaseItemSliderController::Awake() {
    // The qualified name runs this class's version even if a subclass overrides Initialize.
    if (!_initialized) BaseItemSliderController::Initialize();
    ResetSliderPosition();
}

void BaseItemSliderController::Initialize() {
    _spacing = _setup.layoutGroup->Spacing() + _setup.cellWidth;
    // A first figure from the holder's width; Measure replaces it with one from the window.
    _itemViewAmount = _setup.holder->Width() / _spacing;
    _initialized = true;
}

int BaseItemSliderController::CountChildren() const {
    return Content().GetTransform().ChildCount();
}

void BaseItemSliderController::Measure() {
    _childCount = CountChildren();
    const float width = Content().Width();
    // In a holder 1000 wide, a row of 600 gets a left inset of 200, which centres it. A row wider
    // than the holder gets 0.
    const Vec2 inset{std::max((_setup.holder->Width() - width) / 2, 0.0f), _setup.window->OffsetMin().y};
    if (inset != _setup.window->OffsetMin()) _setup.window->SetOffsetMin(inset);
    _itemViewAmount = _setup.window->Width() / _spacing;

    const bool scrolls = width > _setup.window->Width();
    const float x = Content().AnchoredPosition().x;
    // With a spacing of 100 and a Range of 600, the right arrow hides once x is below -595, and
    // the left one while x is above -5.
    _setup.rightButton->SetActive(scrolls && x >= kEndTolerance * _spacing - Range());
    _setup.leftButton->SetActive(scrolls && x <= -kEndTolerance * _spacing);
    _setup.slider->GetObject().SetActive(scrolls);
}

void BaseItemSliderController::OnSliderChanged() {
    if (_initialized && !_sliderListenerDisabled) Content().SetAnchoredPosition({-Range() * _setup.slider->Value(), 0});
}

void BaseItemSliderController::GlideTo(float value) {
    const Ref<Slider> slider = _setup.slider;
    // The player cannot drag the bar against the tween; it is given back on completion.
    slider->SetInteractable(false);
    _sliderTween.Kill();
    _sliderTween =
        Tweens::Value(slider, slider->Value(), value, kGlideDuration, [=](float at) { slider->SetValue(at); })
            .SetEase(Ease::OutSine)
            .OnComplete(slider, [=] { slider->SetInteractable(true); });
}
