/*
 * Answers lookups in the tables that are loaded with the controller. The constructor indexes the
 * definitions by GUID; Synchronize waits until the game is initialised, because the pack orders
 * depend on the layout, and then notes which pack gives each prop. Asking for an order also stores
 * the layout in _tabSystemEnabled, which the choice of start pack reads later. Before Synchronize
 * has run, GetPackIndex gives -1 for every prop.
 */
#include "game/props/ResourcesController.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/PlayerData.h"
#include "game/flow/GameController.h"
#include "game/props/PackProgression.h"
#include "game/props/ResourceConstants.h"

namespace {

std::map<Guid, int> PackIndexByProp(const PackOrder& order) {
    std::map<Guid, int> indices;
    for (std::size_t index = 0; index < order.Packs.size(); ++index) {
        // emplace leaves an index that is there already, so a prop in packs 1 and 4 gets 1, the
        // first pack that gives it.
        for (const PropData* prop : order.Packs[index]->Definitions()) indices.emplace(prop->ID(), index);
    }
    return indices;
}

bool FollowsIntervalProgression() {
    return PlayerData::CurrentPlayerProgressionType() == PackProgression::kInterval;
}

}  // namespace

ResourcesController::ResourcesController(Setup setup) : _setup(std::move(setup)) {
    // If a GUID appears twice, the first definition is the one that is found.
    for (PropData& prop : _tables.definitions) _propsById.emplace(prop.ID(), &prop);
}

void ResourcesController::OnAwake() {
    GameController::DoAfterInitialized(this, [this] { Synchronize(); });
}

void ResourcesController::Synchronize() {
    // Both calls also store the layout, so from here on GetNewPlayerPropData can choose the tab
    // layout's pack.
    _type2PackIndexByProp = PackIndexByProp(GetConsecutiveProgressionPacks());
    _type1PackIndexByProp = PackIndexByProp(GetIntervalProgressionPacks());
}

const PropData* ResourcesController::GetPropData(Guid id) const {
    const auto found = _propsById.find(id);
    return found == _propsById.end() ? nullptr : found->second;
}

PropData* ResourcesController::GetPropData(Guid id) {
    // Checked before indexing, because operator[] would add a null entry for an unknown GUID.
    return _propsById.contains(id) ? _propsById[id] : nullptr;
}

PropTemplate ResourcesController::GetProp(Guid id) const {
    const PropData* prop = GetPropData(id);
    if (!prop) throw std::out_of_range("There is no prop " + id.ToString());
    // The template points to the definition and to this controller's builder, so it must not be
    // used after the controller is gone.
    return {*prop, _setup.buildProp};
}

std::vector<PropTemplate> ResourcesController::GetProps(const std::vector<Guid>& ids) const {
    std::vector<PropTemplate> templates;
    for (const Guid& id : ids) {
        if (GetPropData(id)) templates.push_back(GetProp(id));
    }
    return templates;
}

std::vector<PropTemplate> ResourcesController::GetAllProps() const {
    std::vector<PropTemplate> templates;
    for (const PropData& prop : _tables.definitions) {
        // A classic definition names its tab twin as its replacement, so keeping those without one
        // gives each kind once.
        if (prop.ReplacementPropID().IsEmpty()) templates.emplace_back(prop, _setup.buildProp);
    }
    return templates;
}

const PropPack* ResourcesController::GetPropPack(Guid id) const {
    const auto found = std::ranges::find(_tables.packs, id, &PropPack::ID);
    return found == _tables.packs.end() ? nullptr : &*found;
}

const PropPack* ResourcesController::GetPropPack(std::string_view id) const {
    const PropPack* pack = GetPropPack(Guid::ParseOrEmpty(id));
    // Text that does not parse becomes the empty GUID, so the match is confirmed against the text
    // itself. Another spelling of the same GUID therefore gives null as well.
    return pack && pack->ID().ToString() == id ? pack : nullptr;
}

std::vector<InventoryItem> ResourcesController::GetTabSystemPropPack() const {
    return PropsOfFixedPack(ResourceConstants::kTabSystemDefaultPackGuid);
}

std::vector<InventoryItem> ResourcesController::GetTabSystemTutorialPropPack() const {
    return PropsOfFixedPack(ResourceConstants::kTabFidgetTutorialPackGuid);
}

std::vector<InventoryItem> ResourcesController::GetNewPlayerPropData() const {
    // Goes by the layout stored when an order was last asked for, and does not ask the game again.
    if (_tabSystemEnabled) return GetTabSystemPropPack();
    return PropsOfFixedPack(FollowsIntervalProgression() ? ResourceConstants::kType1DefaultPackGuid
                                                         : ResourceConstants::kType2DefaultPackGuid);
}

std::vector<InventoryItem> ResourcesController::GetActiveProgressionPropData(int progressionType) {
    std::vector<InventoryItem> props = GetNewPlayerPropData();
    // The start pack's props come first, then those of each replayed pack. Nothing is merged here,
    // so a prop that is in two packs is listed twice.
    for (const PropPack* pack : PackProgression::Replay(progressionType)) {
        std::ranges::copy(pack->Props(), std::back_inserter(props));
    }
    return props;
}

const PackOrder& ResourcesController::GetIntervalProgressionPacks() {
    return OrderInForce(ResourceConstants::kIntervalProgressPackName,
                        ResourceConstants::kIntervalProgressTabSystemPackName);
}

const PackOrder& ResourcesController::GetConsecutiveProgressionPacks() {
    return OrderInForce(ResourceConstants::kConsecutiveProgressPackName,
                        ResourceConstants::kConsecutiveProgressTabSystemPackName);
}

int ResourcesController::GetPackIndex(Guid propId) const {
    // Any progression other than the interval one reads the consecutive order, even one that gives
    // no packs.
    const auto& indices = FollowsIntervalProgression() ? _type1PackIndexByProp : _type2PackIndexByProp;
    return indices.contains(propId) ? indices.at(propId) : -1;
}

const SkinData* ResourcesController::GetSkin(Guid id) const {
    // A GUID does not tell which target its skin is for, so the targets are searched in turn.
    for (const auto& [target, skins] : _setup.skins) {
        const auto found = std::ranges::find(skins, id, &SkinData::ID);
        if (found != skins.end()) return &*found;
    }
    return nullptr;
}

const PackOrder& ResourcesController::OrderInForce(const char* classicName, const char* tabName) {
    // The layout is asked for on each call, so the order returned and the stored flag agree. A
    // name that the tables lack makes at() throw.
    _tabSystemEnabled = GameController::TabSystemEnabled();
    return _tables.orders.at(_tabSystemEnabled ? tabName : classicName);
}

std::vector<InventoryItem> ResourcesController::PropsOfFixedPack(const char* id) const {
    const PropPack* pack = GetPropPack(id);
    // A fixed pack has to be in the tables, so a missing one throws here, where GetPropPack would
    // give null.
    if (!pack) throw std::out_of_range(std::string("There is no pack ") + id);
    return pack->Props();
}
