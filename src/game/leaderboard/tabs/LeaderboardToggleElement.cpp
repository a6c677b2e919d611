/*
 * Keeps a tab's look in step with its toggle. Each value change redraws the tab and then raises
 * the Clicked event, which all elements share.
 */
#include "game/leaderboard/tabs/LeaderboardToggleElement.h"

#include "engine/core/Slot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

struct ToggleEvents {
    Event<LeaderboardToggleElement&, bool> clicked;
};

}  // namespace

Event<LeaderboardToggleElement&, bool>& LeaderboardToggleElement::Clicked() {
    return Slot<ToggleEvents>().clicked;
}

void LeaderboardToggleElement::OnAttached() {
    _setup.toggle->ValueChanged.Subscribe(this, &LeaderboardToggleElement::ToggleClicked);
    // Draws the state the toggle starts in, for which no change need ever be raised.
    Show();
}

void LeaderboardToggleElement::Show() {
    const bool on = _setup.toggle->IsOn();
    _setup.activeBackGround->SetActive(on);
    _setup.activeText->SetAlpha(on ? 1 : 0.5f);
    _setup.activeText->SetFontSize(on ? 40 : 35);
}

void LeaderboardToggleElement::ToggleClicked() {
    Show();
    Clicked().Raise(*this, _setup.toggle->IsOn());
}
