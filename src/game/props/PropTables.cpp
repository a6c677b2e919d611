/*
 * Builds the definitions from three JSON tables, read as props, packs and orders, because each
 * names rows of the one before. A prop or pack row can yield one definition in each layout. The
 * two Layout objects last only for the constructor and turn names into pointers to those
 * definitions. The pointers stay good because the deques only grow at their end.
 */
#include "game/props/PropTables.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"

namespace {

constexpr char kTabIdColumn[] = "id";
constexpr char kClassicIdColumn[] = "classicId";

Json ReadTable(const std::string& name) {
    return Json::parse(Assets::ReadText("data/" + name + ".json"));
}

[[noreturn]] void Reject(const std::string& cell) {
    throw std::invalid_argument("The prop tables name \"" + cell + "\", which is not known");
}

Guid ReadGuid(const std::string& cell) {
    const std::optional<Guid> id = Guid::Parse(cell);
    if (!id) Reject(cell);
    return *id;
}

template <class Enum, class Names>
Enum ReadEnum(const std::string& cell, const Names& names) {
    const auto found = std::ranges::find(names, cell);
    if (found == names.end()) Reject(cell);
    // The value is the name's position in the list, so the names must stand in the order of the
    // enumerators, counted from zero.
    return static_cast<Enum>(found - names.begin());
}

template <class T>
const T* Resolve(const std::string& cell, const std::map<std::string, const T*>& byName) {
    if (!byName.contains(cell)) Reject(cell);
    return byName.at(cell);
}

}  // namespace

PropTables::PropTables() {
    Layout classic{kClassicIdColumn};
    Layout tab{kTabIdColumn};

    int nextFreeName = kItemNameCount;
    for (const Json& row : ReadTable("props")) {
        const std::optional<ItemName> known = ParseItemName(row.at("name").get<std::string>());
        // A name that ItemName does not have gets a number from kItemNameCount up: the first such
        // row takes kItemNameCount itself, the second one more. Both layouts of the row share the
        // number, which is how PropTemplate sees them as one kind.
        const ItemName name = known ? *known : static_cast<ItemName>(nextFreeName++);
        AddProp(row, classic, name);
        AddProp(row, tab, name);
    }
    for (const Json& row : ReadTable("packs")) {
        AddPack(row, classic);
        AddPack(row, tab);
    }
    for (const Json& row : ReadTable("pack_orders")) {
        // Any other text than "Tab" means the classic layout.
        const Layout& layout = row.at("layout") == "Tab" ? tab : classic;
        PackOrder& order = orders[row.at("name")];
        for (const Json& pack : row.at("packs")) order.Packs.push_back(Resolve(pack, layout.packs));
    }
}

void PropTables::AddProp(const Json& row, Layout& layout, ItemName name) {
    // A row without this layout's id column has no prop in it.
    if (!row.contains(layout.idColumn)) return;
    // A classic prop also needs the tab id, as its replacement, so a row with only a classic id is
    // rejected. A tab prop gets an empty replacement. The test compares pointers, not text, so a
    // Layout must be made with the column constants themselves.
    const PropData& prop = definitions.emplace_back(PropData::Setup{
        .id = ReadGuid(row[layout.idColumn]),
        .name = name,
        .nameText = row.at("name"),
        .model = row.at("model"),
        .rank = ReadEnum<ItemRank>(row.at("rank"), kItemRankNames),
        .tier = row.at("tier"),
        .unlockType = ReadEnum<UnlockType>(row.at("unlock"), kUnlockTypeNames),
        .category = ReadEnum<PropCategory>(row.at("category"), kPropCategoryNames),
        .replacementId = layout.idColumn == kClassicIdColumn ? ReadGuid(row.at(kTabIdColumn)) : Guid(),
    });
    layout.props[prop.NameText()] = &prop;
    // Tutorial props are kept out of the packs of every toy, but a pack can still list them by
    // name.
    if (!row.value("tutorial", false)) layout.everyToy.push_back(&prop);
}

void PropTables::AddPack(const Json& row, Layout& layout) {
    if (!row.contains(layout.idColumn)) return;
    std::vector<const PropData*> props;
    if (row.value("everyToy", false)) {
        props = layout.everyToy;
    } else {
        for (const Json& toy : row.at("toys")) props.push_back(Resolve(toy, layout.props));
    }
    layout.packs[row.at("name")] = &packs.emplace_back(ReadGuid(row[layout.idColumn]), std::move(props));
}
