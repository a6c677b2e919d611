#pragma once

#include <vector>

#include "engine/core/Scope.h"
#include "engine/scene/Scene.h"
#include "game/data/SkinData.h"
#include "game/ui/tabs/TabButtonElement.h"

class RewardedButtonBehaviour;
class SkinShopElement;

/// One target's skins, as a grid of cells. A watched video starts a roulette that unlocks one of them.
class SkinShopPage : public Component, public ITabView {
public:
    /// What the shop's pages have between them.
    struct Shared {
        Template cellTemplate;
        Ref<RewardedButtonBehaviour> rewardedButton;
        Ref<Transform> outline;  ///< Hops over the cells during the roulette.
    };

    /// With whether a roulette is now running.
    static Event<bool>& RouleteAnimationStateChange();

    void Initialize(const std::vector<SkinData>& skins, SkinTarget target, Shared shared);
    void Dispose();
    void Open() override;
    void Close() override;

    SkinTarget TabSkinTarget() const { return _tabSkinTarget; }

private:
    std::vector<Ref<SkinShopElement>> LockedElements() const;
    void UpdateElements();
    void MarkAsSelected();
    void ToggleRewardedButtonVisibility();
    void OnSkinSelected(SkinShopElement& element);
    void OnRewardedButtonClick();
    Routine Roulette();
    void SetRolling(bool rolling);
    void UnlockSkin(Guid id);

    Shared _shared;
    SkinTarget _tabSkinTarget = SkinTarget::Table;
    std::vector<Ref<SkinShopElement>> _shopElements;
    RoutineHandle _rouletteRoutine;
    Scope _whileOpen;
};

/// The shop's two tabs: the table's page first, then the ground's.
class SkinShopTabControlElement : public BaseTabControlElement<TabButtonElement, SkinShopPage> {
public:
    using BaseTabControlElement::BaseTabControlElement;

    void Dispose() override {
        BaseTabControlElement::Dispose();
        for (const Ref<SkinShopPage>& page : GetViews()) page->Dispose();
    }
};
