#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "game/data/PropPack.h"

/// The definitions, packs and orders that the tables in assets/data describe; assets/data/README.md has their columns.
/// Loading throws for a row that is malformed or names what is not there.
class PropTables {
public:
    PropTables();
    PropTables(const PropTables&) = delete;

    // Deques, since packs and orders point into them.
    std::deque<PropData> definitions;
    std::deque<PropPack> packs;
    std::map<std::string, PackOrder> orders;

private:
    /// What a row's name stands for in one layout.
    struct Layout {
        const char* idColumn;
        std::map<std::string, const PropData*> props;
        std::vector<const PropData*> everyToy;
        std::map<std::string, const PropPack*> packs;
    };

    void AddProp(const Json& row, Layout& layout, ItemName name);
    void AddPack(const Json& row, Layout& layout);
};
