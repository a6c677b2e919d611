#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class LinearLayout;
class RectTransform;
class Slider;

/// Scrolls a row of equal cells behind a window, by a slider bar and two arrows. A short row is centred.
class BaseItemSliderController : public Component {
public:
    struct Setup {
        float cellWidth = 0;
        Ref<GameObject> leftButton;
        Ref<GameObject> rightButton;
        Ref<LinearLayout> layoutGroup;  ///< The row that moves; its x is 0 at the start.
        Ref<RectTransform> window;
        Ref<RectTransform> holder;  ///< The frame that the window stretches across.
        Ref<Slider> slider;
    };

    explicit BaseItemSliderController(Setup setup) : _setup(std::move(setup)) {}

    LinearLayout& HorizontalLayoutGroup() const;
    int ChildCount() const { return _childCount; }

    void ResetSliderPosition();
    /// Scrolls by an amount; with the listener disabled, only brings the bar into step with the row.
    void UpdateSlider(float amount, bool disableSliderListener);
    /// Each turns a page of four cells, ending on a cell's edge.
    void MoveLeft();
    void MoveRight();
    /// Brings a cell to the left edge, as far as the row allows.
    void MoveSliderToIndex(int index);

    /// From now on the bar moves the row.
    void SubscribeOnSliderChanged();
    void OnScrollRectChanged() { UpdateSlider(0, true); }

protected:
    void Awake() override;
    void Update() override { Measure(); }
    virtual void Initialize();
    virtual int CountChildren() const;

    RectTransform& Content() const;

private:
    void Measure();
    float Range() const { return _spacing * (static_cast<float>(_childCount) - _itemViewAmount); }
    void OnSliderChanged();
    void GlideTo(float value);

    Setup _setup;
    Tween _sliderTween;
    bool _sliderListenerDisabled = false;
    bool _initialized = false;
    float _spacing = 0;         ///< From one cell to the next.
    float _itemViewAmount = 0;  ///< Cells that fit in the window.
    int _childCount = 0;
};
