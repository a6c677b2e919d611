/*
 * Fills a bar towards the level's profit ratio and toggles a star on each mark as the profit
 * passes it. Initialize places the marks from the star ratios and runs again when a level starts.
 * Profit updates are heard only while the component is enabled, and are compared with the Ratio
 * that Initialize stored in each mark.
 */
#include "game/ui/trade/ProfitProgress.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/flow/GameController.h"
#include "game/trading/BarvonneLevelBehaviour.h"

bool ProgressThresholdElement::IsStarShown() const {
    return _setup.star->IsActiveSelf();
}

void ProgressThresholdElement::ToggleStar(bool shown) {
    _setup.star->SetActive(shown);
}

void ProgressThresholdElement::ToggleIndicator(bool shown) {
    _setup.indicator->SetActive(shown);
}

void ProgressThresholdElement::SetPosition(Vec2 anchoredPosition) {
    GetRectTransform().SetAnchoredPosition(anchoredPosition);
}

void ProfitProgress::Awake() {
    LevelBehaviour::Started().Subscribe(this, &ProfitProgress::Initialize);
    // The bar first shows in a level that has already started.
    GameController::DoAfterInitialized(this, [this] { Initialize(); });
}

void ProfitProgress::OnEnable() {
    // Like the meter, it has nothing to tell in a mini-game.
    if (!BarvonneLevelBehaviour::IsCurrent()) return GetObject().SetActive(false);
    BarvonneLevelBehaviour::ProfitUpdated().Subscribe(this, &ProfitProgress::OnProfitUpdated);
    // Fill and stars are cleared together because OnProfitUpdated reads the fill to decide which
    // stars are newly reached.
    _setup.bar->SetFillAmount(0);
    for (const auto& threshold : _setup.thresholds) threshold->ToggleStar(false);
}

void ProfitProgress::OnDisable() {
    BarvonneLevelBehaviour::ProfitUpdated().UnsubscribeAll(this);
}

void ProfitProgress::Initialize() {
    const std::vector<float>& ratios = GameController::Instance()->StarRatioData();
    const float halfWidth = _setup.bar->GetRectTransform().Width() / 2;
    for (size_t index = 0; index < _setup.thresholds.size(); ++index) {
        ProgressThresholdElement& threshold = *_setup.thresholds[index];
        threshold.GetObject().SetActive(index < ratios.size());
        if (index >= ratios.size()) continue;
        threshold.Ratio = ratios[index];
        // The clamp keeps marks off the bar's ends: on a bar 400 wide, a ratio of 1 lands at x =
        // 180 instead of 200. Ratio itself stays unclamped for the star test.
        const float x = Lerp(-halfWidth, halfWidth, std::clamp(threshold.Ratio, 0.05f, 0.95f));
        threshold.SetPosition({x, threshold.GetRectTransform().AnchoredPosition().y});
    }
}

void ProfitProgress::OnProfitUpdated(float completeRatio) {
    // This is the fill on screen, which may be partway through the previous tween.
    const float from = _setup.bar->FillAmount();
    Tweens::Kill(_setup.bar);
    UiTweens::Fill(*_setup.bar, completeRatio, 0.5f);
    for (const auto& threshold : _setup.thresholds) {
        // For a mark at 0.5, going from 0.4 to 0.6 lights the star, 0.6 to 0.45 puts it out, and
        // 0.6 to 0.8 leaves it as it is.
        if (completeRatio < threshold->Ratio) {
            threshold->ToggleStar(false);
        } else if (from < threshold->Ratio) {
            threshold->ToggleStar(true);
        }
    }
}
