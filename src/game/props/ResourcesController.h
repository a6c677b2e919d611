#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/ui/text/FontFace.h"
#include "game/data/SkinData.h"
#include "game/props/PropTables.h"
#include "game/props/PropTemplate.h"
#include "sdk/runtime/SingletonBehaviour.h"

/// The catalogue of all that the player can own. What it hands out lasts for the run.
class ResourcesController : public SingletonBehaviour<ResourcesController> {
public:
    struct Setup {
        PropBuilder buildProp;
        Template propDropParticle;  ///< Played where a prop lands on the table.
        std::map<SkinTarget, std::vector<SkinData>> skins;
    };

    explicit ResourcesController(Setup setup);

    /// Null for an unknown GUID, such as one that a newer version saved.
    const PropData* GetPropData(Guid id) const;
    PropData* GetPropData(Guid id);
    /// Throws for an unknown GUID.
    PropTemplate GetProp(Guid id) const;
    /// Skips unknown GUIDs.
    std::vector<PropTemplate> GetProps(const std::vector<Guid>& ids) const;
    /// One for each kind, with its tab-layout definition.
    std::vector<PropTemplate> GetAllProps() const;

    /// Null for an unknown GUID.
    const PropPack* GetPropPack(Guid id) const;
    const PropPack* GetPropPack(std::string_view id) const;
    const std::deque<PropPack>& GetAllPropPacks() const { return _tables.packs; }
    std::vector<InventoryItem> GetTabSystemPropPack() const;
    std::vector<InventoryItem> GetTabSystemTutorialPropPack() const;

    /// Until the game is initialised, this is a classic start pack whichever layout is in force.
    std::vector<InventoryItem> GetNewPlayerPropData() const;
    /// What a player of this level holds under a progression. Claims its packs anew, as playing would have.
    std::vector<InventoryItem> GetActiveProgressionPropData(int progressionType);

    /// Of the layout in force.
    const PackOrder& GetIntervalProgressionPacks();
    const PackOrder& GetConsecutiveProgressionPacks();
    /// Which pack of the player's progression gives the prop, or -1.
    int GetPackIndex(Guid propId) const;

    const std::vector<SkinData>& GetSkins(SkinTarget target) { return _setup.skins[target]; }
    /// Null for an unknown GUID.
    const SkinData* GetSkin(Guid id) const;

    static constexpr FontFace RegularFont() { return FontFace::Regular; }
    static constexpr FontFace BalooFont() { return FontFace::Alternative; }
    const Template& PropDropParticle() const { return _setup.propDropParticle; }

private:
    void OnAwake() override;
    void Synchronize();
    const PackOrder& OrderInForce(const char* classicName, const char* tabName);
    std::vector<InventoryItem> PropsOfFixedPack(const char* id) const;

    Setup _setup;
    PropTables _tables;
    std::map<Guid, PropData*> _propsById;
    std::map<Guid, int> _type1PackIndexByProp;
    std::map<Guid, int> _type2PackIndexByProp;
    bool _tabSystemEnabled = false;  ///< The layout for which the orders were last asked.
};
