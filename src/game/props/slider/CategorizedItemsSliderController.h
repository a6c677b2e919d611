/*
 * Connects the row on waking: the bar moves the row, and the scroll view, if there is one, brings
 * the bar into step whenever it scrolls.
 */
#pragma once

#include "engine/ui/ScrollView.h"
#include "game/props/slider/BaseItemSliderController.h"

/// A row that binds itself to its slider bar and to a scroll view.
class CategorizedItemsSliderController : public BaseItemSliderController {
public:
    struct Setup {
        BaseItemSliderController::Setup row;
        Ref<ScrollView> scrollRect;  ///< Optional.
    };

    explicit CategorizedItemsSliderController(Setup setup)
        : BaseItemSliderController(std::move(setup.row)), _scrollRect(setup.scrollRect) {}

    Ref<ScrollView> ScrollRect() const { return _scrollRect; }

protected:
    void Awake() override {
        // The base goes first, so its reset puts the bar at 0 before the listener is attached,
        // with the spacing already measured.
        BaseItemSliderController::Awake();
        SubscribeOnSliderChanged();
        if (_scrollRect) _scrollRect->Scrolled.Subscribe(this, &BaseItemSliderController::OnScrollRectChanged);
    }

private:
    Ref<ScrollView> _scrollRect;
};
