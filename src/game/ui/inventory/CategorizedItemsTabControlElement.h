/*
 * Adds two things to the base tab control: access to the object that holds the tab buttons, so
 * that a caller can hide them together, and an Awake that activates the pages before the base does
 * its own work.
 */
#pragma once

#include "game/ui/inventory/CategorizedItemsTabPage.h"
#include "game/ui/tabs/TabButtonElement.h"

/// The tray's category tabs.
class CategorizedItemsTabControlElement : public BaseTabControlElement<TabButtonElement, CategorizedItemsTabPage> {
public:
    struct Setup {
        TabDictionary tabs;
        Ref<TabButtonElement> defaultTabButton;
        Ref<GameObject> tabButtonContainer;
    };

    explicit CategorizedItemsTabControlElement(Setup setup)
        : BaseTabControlElement(std::move(setup.tabs), setup.defaultTabButton),
          _tabButtonContainer(setup.tabButtonContainer) {}

    // Dereferenced without a check, so the setup must supply the container.
    GameObject& TabButtonContainer() const { return *_tabButtonContainer; }

private:
    /// Opens every page once, so that all are awake before their first turn.
    void Awake() override {
        for (const Ref<CategorizedItemsTabPage>& page : GetViews()) page->Open();
        // Comes after the loop, so that the base starts with pages that have already been opened.
        BaseTabControlElement::Awake();
    }

    Ref<GameObject> _tabButtonContainer;
};
