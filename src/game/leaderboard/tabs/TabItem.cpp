/*
 * Gives a tab header its active or passive look. TabControl calls ChangeState on each of its
 * entries whenever a selection is made.
 */
#include "game/leaderboard/tabs/TabItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void TabItem::ChangeState(bool active) {
    GetToggle().SetInteractable(!active);
    const Look& look = active ? _setup.active : _setup.passive;
    // A value set only in the active look is not undone by going passive, so both looks need it if
    // it is to change back.
    if (look.background) _setup.backgroundImage->SetStyle(*look.background);
    if (look.backgroundColor) _setup.backgroundImage->SetColor(*look.backgroundColor);
    if (look.icon) _setup.tabIconImage->SetSprite(look.icon);
    if (look.iconColor) _setup.tabIconImage->SetColor(*look.iconColor);
    if (look.fontSize) TabText().SetFontSize(*look.fontSize);
    if (look.fontColor) TabText().SetColor(*look.fontColor);
    if (look.size) GetRectTransform().SetSize(*look.size);
}

Toggle& TabItem::GetToggle() const {
    return *GetObject().Get<Toggle>();
}
