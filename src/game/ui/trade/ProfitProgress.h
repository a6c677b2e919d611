#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

class Graphic;

/// A mark on the profit bar, whose star lights once the profit has reached it.
class ProgressThresholdElement : public UiComponent {
public:
    struct Setup {
        Ref<GameObject> star;
        Ref<GameObject> indicator;
    };

    explicit ProgressThresholdElement(Setup setup) : _setup(std::move(setup)) {}

    bool IsStarShown() const;
    void ToggleStar(bool shown);
    void ToggleIndicator(bool shown);
    void SetPosition(Vec2 anchoredPosition);

    float Ratio = 0;

private:
    void Awake() override { ToggleStar(false); }

    Setup _setup;
};

/// The bar that fills with the level's profit ratio.
class ProfitProgress : public Component {
public:
    struct Setup {
        Ref<Graphic> bar;
        std::vector<Ref<ProgressThresholdElement>> thresholds;  ///< Anchored to the bar's middle.
    };

    explicit ProfitProgress(Setup setup) : _setup(std::move(setup)) {}

    /// Puts a mark at each star ratio, and hides the marks that are left over.
    void Initialize();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnProfitUpdated(float completeRatio);

    Setup _setup;
};
