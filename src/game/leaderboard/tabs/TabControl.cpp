/*
 * Builds pages and headers from templates, keeps them in pairs and shows the page of the chosen
 * pair. A header that turns on reaches SelectTab through the listener from AddEntry; the overload
 * that takes an index does the same later from code, and moves the toggle group as well. Disabled
 * entries wait in a list of their own until they are enabled or cleared.
 */
#include "game/leaderboard/tabs/TabControl.h"

#include <algorithm>

#include "engine/core/Slot.h"
#include "engine/ui/Toggle.h"
#include "game/leaderboard/tabs/NimbToggleGroup.h"
#include "game/leaderboard/tabs/TabItem.h"
#include "sdk/runtime/CoroutineController.h"

namespace {

struct TabEvents {
    Event<> tabChanged;
};

}  // namespace

Event<>& TabControl::TabChanged() {
    return Slot<TabEvents>().tabChanged;
}

void TabControl::Initialize(int count, const Template& page) {
    for (int index = 0; index < count; ++index) {
        AddEntry({Scene::Instantiate("Page", page, {.parent = _setup.panelContainer, .active = false}),
                  Scene::Instantiate("Tab", _setup.header, {_setup.toggleGroup->GetTransform()}).Get<TabItem>()});
    }
    // Only a negative index is replaced: -1 gives entry 0, but 3 with two entries makes at throw.
    if (count > 0) SelectTab(_entries.at(std::max(_setup.initialTabIndex, 0)));
}

void TabControl::Clear() {
    // Brings the disabled entries back into the list, so that the loop below destroys them too.
    EnableAllEntries();
    _setup.toggleGroup->Clear();
    for (const auto& [panel, tab] : std::exchange(_entries, {})) {
        panel->DestroyImmediate();
        tab->GetObject().DestroyImmediate();
    }
}

void TabControl::SelectTab(const TabControlEntry& entry) {
    for (int index = 0; index < EntryCount(); ++index) {
        const bool selected = _entries[index] == entry;
        if (selected) {
            // Set before the event, so listeners read the new index. The pages are only partly
            // switched by then: when 1 of 3 is selected, page 0 is already hidden but page 1 is
            // not yet shown.
            _lastTabIndex = index;
            TabChanged().Raise();
        }
        _entries[index].panel->SetActive(selected);
        _entries[index].tab->ChangeState(selected);
    }
}

void TabControl::SelectTab(int index) {
    CoroutineController::DoAfterFixedUpdate(this, [this, index] {
        // The tabs may have been cleared since the call.
        if (_entries.empty()) return;
        // A copy, because listeners to TabChanged may change the list while it is in use.
        const TabControlEntry entry = _entries[index >= 0 && index < EntryCount() ? index : 0];
        SelectTab(entry);
        // The group's index can differ from the entry's, since RemoveEntry leaves the toggle in
        // the group: once entry 0 is removed, the new entry 0 has toggle 1.
        _setup.toggleGroup->SelectToggle(_setup.toggleGroup->IndexOf(entry.tab->GetToggle()));
    });
}

int TabControl::GetActiveTab() const {
    const auto on = std::ranges::find_if(_entries, [](const auto& entry) { return entry.tab->GetToggle().IsOn(); });
    return on == _entries.end() ? 0 : static_cast<int>(on - _entries.begin());
}

void TabControl::CloseAll() {
    // An empty entry matches none in the list, so every page is hidden, while the last index stays
    // and TabChanged is not raised.
    SelectTab(TabControlEntry{});
}

void TabControl::AddEntry(TabControlEntry entry) {
    _setup.toggleGroup->AddToggle(entry.tab->GetToggle());
    AddButtonListener(entry);
    _entries.push_back(std::move(entry));
}

void TabControl::RemoveEntry(int index) {
    if (index < 0 || index >= EntryCount()) return;
    _entries[index].panel->SetActive(false);
    _entries[index].tab->GetObject().SetActive(false);
    _entries.erase(_entries.begin() + index);
}

void TabControl::DisableEntry(int index) {
    // Saved first, because RemoveEntry erases it from the list.
    if (index >= 0 && index < EntryCount()) _disabledEntries.push_back(_entries[index]);
    RemoveEntry(index);
}

// Taken by value, because EnableAllEntries passes an element of the very list that is erased from
// here.
void TabControl::EnableEntry(TabControlEntry entry) {
    std::erase(_disabledEntries, entry);
    entry.panel->SetActive(true);
    entry.tab->GetObject().SetActive(true);
    _entries.push_back(std::move(entry));
}

void TabControl::EnableAllEntries() {
    while (!_disabledEntries.empty()) EnableEntry(_disabledEntries.front());
}

void TabControl::AddButtonListener(const TabControlEntry& entry) {
    entry.tab->GetToggle().ValueChanged.Subscribe(this, [this, entry](bool on) {
        if (on) SelectTab(entry);
    });
}

void TabControl::RemoveButtonListener(const TabControlEntry& entry) {
    // The toggle group's own subscription has another owner and stays.
    entry.tab->GetToggle().ValueChanged.UnsubscribeAll(this);
}

std::vector<Ref<TabItem>> TabControl::GetTabItems() const {
    std::vector<Ref<TabItem>> items;
    for (const TabControlEntry& entry : _entries) items.push_back(entry.tab);
    return items;
}

bool TabControl::TabsVisibility() const {
    return _setup.toggleGroup->GetObject().IsActiveSelf();
}

void TabControl::SetTabsVisibility(bool shown) {
    _setup.toggleGroup->GetObject().SetActive(shown);
}
