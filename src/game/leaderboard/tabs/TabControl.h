#pragma once

#include <vector>

#include "engine/scene/Scene.h"

class NimbToggleGroup;
class TabItem;

struct TabControlEntry {
    Ref<GameObject> panel;
    Ref<TabItem> tab;

    bool operator==(const TabControlEntry&) const = default;
};

/// Builds a row of headers and a page for each, and shows one page at a time.
class TabControl : public Component {
public:
    struct Setup {
        Ref<Transform> panelContainer;
        Ref<NimbToggleGroup> toggleGroup;  ///< The headers go under its object.
        Template header;                   ///< Puts a Toggle and a TabItem on its root.
        int initialTabIndex = -1;          ///< -1 is the first.
    };

    explicit TabControl(Setup setup) : _setup(std::move(setup)) {}

    static Event<>& TabChanged();

    void Initialize(int count, const Template& page);
    /// Destroys the headers and pages.
    void Clear();

    void SelectTab(const TabControlEntry& entry);
    /// One physics step later. An index out of range is the first.
    void SelectTab(int index);
    /// 0 when no toggle is on.
    int GetActiveTab() const;
    int LastTabIndex() const { return _lastTabIndex; }
    void CloseAll();

    void AddEntry(TabControlEntry entry);
    /// These two hide the entry, and ignore an index out of range.
    void RemoveEntry(int index);
    void DisableEntry(int index);
    /// It comes back as the last.
    void EnableEntry(TabControlEntry entry);
    void EnableAllEntries();
    /// Whether the entry's toggle selects it, as it does from the start.
    void AddButtonListener(const TabControlEntry& entry);
    void RemoveButtonListener(const TabControlEntry& entry);

    const std::vector<TabControlEntry>& GetTabControlEntries() const { return _entries; }
    std::vector<Ref<TabItem>> GetTabItems() const;
    int EntryCount() const { return static_cast<int>(_entries.size()); }
    bool TabsVisibility() const;
    void SetTabsVisibility(bool shown);

private:
    Setup _setup;
    std::vector<TabControlEntry> _entries;
    std::vector<TabControlEntry> _disabledEntries;
    int _lastTabIndex = 0;
};
