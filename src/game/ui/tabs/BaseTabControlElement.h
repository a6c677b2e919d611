/*
 * Lets a user switch between views that are each keyed by a button, keeping one view open at a
 * time. Initialize connects the buttons' clicks to OpenPanel, which restyles the buttons, swaps
 * the views, records the choice and then raises TabChanged. OpenPanel does nothing before
 * Initialize or after Dispose.
 */
#pragma once

#include <concepts>
#include <vector>

#include "engine/ui/Button.h"
#include "sdk/runtime/SerializableDictionary.h"
#include "sdk/runtime/ZorbLog.h"

class ITabButton {
public:
    virtual Button& GetButton() const = 0;
    virtual void ActivateButton() = 0;
    virtual void DeactivateButton() = 0;

protected:
    ~ITabButton() = default;
};

class ITabView {
public:
    virtual void Open() = 0;
    virtual void Close() = 0;

protected:
    ~ITabView() = default;
};

/// Buttons that each show one view alone. It answers between `Initialize` and `Dispose`, and goes back to its default
/// tab whenever it is shown anew.
template <std::derived_from<ITabButton> TabButton, std::derived_from<ITabView> TabView>
class BaseTabControlElement : public Component {
public:
    using TabDictionary = SerializableDictionary<Ref<TabButton>, Ref<TabView>>;

    BaseTabControlElement(TabDictionary tabs, Ref<TabButton> defaultTabButton)
        : _tabDictionary(std::move(tabs)), _defaultTabButton(std::move(defaultTabButton)) {}

    bool IsInitialized() const { return _isInitialized; }
    const TabDictionary& SerializedTabDictionary() const { return _tabDictionary; }
    Ref<TabButton> DefaultTabButton() const { return _defaultTabButton; }
    // Until a tab has been opened this gives the default, so Initialize can use it for a first
    // opening and for a return.
    Ref<TabButton> ActiveTabButton() const { return _activeTabButton ? _activeTabButton : _defaultTabButton; }
    virtual std::vector<Ref<TabView>> GetViews() const { return _tabDictionary.Values(); }

    /// Opens the tab that was open last.
    virtual void Initialize() {
        // Dropping old subscriptions first keeps a repeated Initialize from making one click open
        // the tab twice.
        RemoveListenerFromButtons();
        AddListenerToButtons();
        kLog.Info("Tab Controller initialized");
        // Must be set before OpenPanel, which returns at once while the flag is false.
        _isInitialized = true;
        OpenPanel(ActiveTabButton());
    }

    virtual void Dispose() {
        RemoveListenerFromButtons();
        kLog.Info("Tab Controller disposed");
        _isInitialized = false;
    }

    virtual void OpenPanel(Ref<TabButton> button) {
        const Ref<TabView>* view = _tabDictionary.TryGetValue(button);
        // A button that isn't a key changes nothing: the current view stays open and no event is
        // raised.
        if (!_isInitialized || !view) return;
        AnimateButton(*button);
        // This closes the requested view too, so pressing the open tab closes and reopens it and
        // raises TabChanged again.
        HideAllTabs();
        (*view)->Open();
        // Stored before the event, so a handler that asks for ActiveTabButton gets the new tab.
        _activeTabButton = button;
        TabChanged.Raise(**view);
    }

    virtual void HideAllTabs() {
        for (const auto& [button, view] : _tabDictionary) view->Close();
    }

    virtual void DeactivateAllButtons() {
        for (const auto& [button, view] : _tabDictionary) button->DeactivateButton();
    }

    Event<TabView&> TabChanged;

protected:
    void Awake() override { HideAllTabs(); }

    void OnEnable() override {
        if (_isInitialized) OpenPanel(_defaultTabButton);
    }

    virtual void AnimateButton(TabButton& pressed) {
        DeactivateAllButtons();
        pressed.ActivateButton();
    }

    virtual void AddListenerToButtons() {
        for (const Ref<TabButton>& button : _tabDictionary.Keys()) {
            // The lambda keeps its own copy of the Ref, because the loop variable is gone by the
            // time of a click.
            button->GetButton().Clicked.Subscribe(this, [this, button] { OpenPanel(button); });
        }
    }

    virtual void RemoveListenerFromButtons() {
        for (const auto& [button, view] : _tabDictionary) button->GetButton().Clicked.UnsubscribeAll(this);
    }

private:
    static constexpr ZorbLog kLog{"BaseTabControlElement", DebugLevels::Info};

    TabDictionary _tabDictionary;
    Ref<TabButton> _defaultTabButton;
    Ref<TabButton> _activeTabButton;
    bool _isInitialized = false;
};
