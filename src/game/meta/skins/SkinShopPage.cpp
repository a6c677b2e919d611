/*
 * Runs one tab of the skin shop, from building its cells to giving out a prize. Initialize has to
 * come before Open, because it supplies the cells and the shared parts. Open ties its
 * subscriptions to _whileOpen and Close ends them, so a closed page does not react to the cell
 * event and the button that it shares with the other tab. A click on the button leads through
 * Watch and Roulette to UnlockSkin, which equips the prize and refreshes the page.
 */
#include "game/meta/skins/SkinShopPage.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Slot.h"
#include "game/data/GameConfig.h"
#include "game/meta/skins/SkinController.h"
#include "game/meta/skins/SkinShopElement.h"
#include "game/ui/RewardedButtonBehaviour.h"

namespace {

struct SkinPageEvents {
    Event<bool> rouleteAnimationStateChange;
};

}  // namespace

Event<bool>& SkinShopPage::RouleteAnimationStateChange() {
    return Slot<SkinPageEvents>().rouleteAnimationStateChange;
}

void SkinShopPage::Initialize(const std::vector<SkinData>& skins, SkinTarget target, Shared shared) {
    _shared = std::move(shared);
    _tabSkinTarget = target;
    // Cells are added to those already there, so Dispose has to come between two calls.
    for (const SkinData& skin : skins) {
        const auto cell =
            Scene::Instantiate("Skin", _shared.cellTemplate, {GetTransform()}).GetInChildren<SkinShopElement>();
        cell->Initialize({skin.SkinThumbnail, SkinController::IsUnlocked(skin.ID), skin.ID});
        _shopElements.push_back(cell);
    }
    MarkAsSelected();
}

void SkinShopPage::Dispose() {
    // Ends the subscriptions before the cells they deal with are destroyed.
    Close();
    _shopElements.clear();
    for (Transform* cell : GetTransform().Children()) cell->GetObject().Destroy();
}

void SkinShopPage::Open() {
    SkinShopElement::SkinSelected().Subscribe(_whileOpen, [this](SkinShopElement& cell) { OnSkinSelected(cell); });
    _shared.rewardedButton->RewardedButton().Clicked.Subscribe(_whileOpen, [this] { OnRewardedButtonClick(); });
    UpdateElements();
    GetObject().SetActive(true);
    // Comes after SetActive, because it does nothing while the page is inactive.
    ToggleRewardedButtonVisibility();
}

void SkinShopPage::Close() {
    _whileOpen.End();
    GetObject().SetActive(false);
}

// Works on a copy of the list, so the page keeps its full set of cells.
std::vector<Ref<SkinShopElement>> SkinShopPage::LockedElements() const {
    std::vector<Ref<SkinShopElement>> locked = _shopElements;
    std::erase_if(locked, [](const Ref<SkinShopElement>& cell) { return cell->Data().Unlocked; });
    return locked;
}

void SkinShopPage::UpdateElements() {
    for (const auto& cell : _shopElements) cell->ToggleLock(SkinController::IsUnlocked(cell->Data().ID));
}

void SkinShopPage::MarkAsSelected() {
    const Guid active = SkinController::ActiveSkin(_tabSkinTarget);
    for (const auto& cell : _shopElements) cell->ToggleSelection(cell->Data().ID == active);
}

void SkinShopPage::ToggleRewardedButtonVisibility() {
    // A page that is not showing leaves the shared button to the other tab. This matters when a
    // roulette ends after its page was left.
    if (_shopElements.empty() || !GetObject().IsActiveSelf()) return;
    _shared.rewardedButton->GetObject().SetActive(!LockedElements().empty());
}

void SkinShopPage::OnSkinSelected(SkinShopElement& element) {
    // The event comes from locked cells as well, and those must not be equipped.
    if (!element.Data().Unlocked) return;
    SkinController::EquipSkin(element.Data().ID, _tabSkinTarget);
    MarkAsSelected();
}

void SkinShopPage::OnRewardedButtonClick() {
    _shared.rewardedButton->Watch(this, [this](bool watched) {
        // Not a routine of this object: a prize that has been earned is given even if the page is left meanwhile.
        if (watched && !_rouletteRoutine.IsRunning()) _rouletteRoutine = Routines::Start(this, Roulette());
    });
}

Routine SkinShopPage::Roulette() {
    // By value: the cells are destroyed when the shop closes.
    std::vector<std::pair<Guid, Vec3>> locked;
    for (const auto& cell : LockedElements()) locked.emplace_back(cell->Data().ID, cell->GetTransform().Position());
    if (locked.empty()) co_return;
    const float stepTime = GameConfig::RouletteStepTime();
    // A single locked skin needs no draw, so one step is enough. With more, a configured count of
    // 0 still gives one step, since without any step no prize would be picked.
    const int steps = locked.size() < 2 ? 1 : std::max(GameConfig::RouletteStepCount().Value(), 1);

    SetRolling(true);
    Guid prize;
    for (int step = 0; step < steps; ++step) {
        // Each step draws anew and may hit the same cell twice running; the last draw is the
        // prize. Ten steps of 0.2 seconds take 2 seconds, and the outline then rests on the prize
        // for another half second.
        const auto [id, position] = locked[Random::Range(0, static_cast<int>(locked.size()))];
        prize = id;
        _shared.outline->SetPosition(position);
        co_await Wait::Seconds(stepTime);
    }
    co_await Wait::Seconds(0.5f);
    // Comes before the rolling state ends, so whoever hears of the end finds the skin already
    // owned.
    UnlockSkin(prize);
    SetRolling(false);
}

void SkinShopPage::SetRolling(bool rolling) {
    // The button is off for as long as the outline is on, so it cannot be used during a roulette.
    _shared.rewardedButton->ToggleRewardedButton(!rolling);
    _shared.outline->GetObject().SetActive(rolling);
    RouleteAnimationStateChange().Raise(rolling);
}

void SkinShopPage::UnlockSkin(Guid id) {
    // The skin is stored and put on before any cell is touched. If the page was disposed of
    // meanwhile, the loop finds no cells, but the player still has the prize.
    if (SkinController::UnlockSkin(id, _tabSkinTarget, true)) {
        for (const auto& cell : _shopElements) {
            if (cell->Data().ID == id) cell->Unlock(true);
        }
        // Takes the worn look from the cell that had it before.
        MarkAsSelected();
    }
    // The prize may have been the last locked skin, in which case the button goes away.
    ToggleRewardedButtonVisibility();
}
