#include "game/props/PropTables.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Model.h"
#include "engine/core/Strings.h"
#include "game/data/GameConfig.h"
#include "game/props/ResourceConstants.h"
#include "support/RuntimeTest.h"

namespace {

class PropTablesTest : public RuntimeTest {
protected:
    const std::vector<const PropData*>& PropsOf(const char* packId) const {
        const auto pack = std::ranges::find(tables.packs, Guid::ParseOrEmpty(packId), &PropPack::ID);
        if (pack == tables.packs.end()) throw std::out_of_range(packId);
        return pack->Definitions();
    }

    static bool IsClassic(const PropData* prop) { return !prop->ReplacementPropID().IsEmpty(); }

    const PropTables tables;
    const std::vector<const PropData*>& everyToy = PropsOf(ResourceConstants::kTabSystemDefaultPackGuid);
};

TEST_F(PropTablesTest, NoGuidIsUsedTwiceAndEveryClassicToyLinksToItsTwin) {
    std::set<Guid> ids{Guid()};
    for (const PropPack& pack : tables.packs) EXPECT_TRUE(ids.insert(pack.ID()).second) << pack.ID().ToString();
    std::set<std::pair<ItemName, bool>> kinds;
    for (const PropData& prop : tables.definitions) {
        SCOPED_TRACE(prop.NameText());
        EXPECT_TRUE(ids.insert(prop.ID()).second);
        EXPECT_TRUE(kinds.emplace(prop.Name(), IsClassic(&prop)).second);
        if (!IsClassic(&prop)) continue;
        const auto twin = std::ranges::find(everyToy, prop.ReplacementPropID(), &PropData::ID);
        ASSERT_NE(twin, everyToy.end());
        EXPECT_EQ((*twin)->Name(), prop.Name());
    }
}

TEST_F(PropTablesTest, EveryToyOfTheRemoteListsIsInItsTab) {
    const std::pair<PropCategory, std::string> lists[] = {
        {PropCategory::Popit, GameConfig::PopItPropsRemoteData().Value()},
        {PropCategory::Spinner, GameConfig::SpinnerPropsRemoteData().Value()},
        {PropCategory::Cute, GameConfig::CutePropsRemoteData().Value()},
        {PropCategory::Tech, GameConfig::TechPropsRemoteData().Value()},
    };
    for (const auto& [category, list] : lists) {
        for (const std::string& entry : Split(list, ',')) {
            SCOPED_TRACE(entry);
            const std::vector<std::string> fields = Split(ToLower(entry), ':');
            const auto toy =
                std::ranges::find(everyToy, fields[0], [](auto* prop) { return ToLower(prop->NameText()); });
            ASSERT_NE(toy, everyToy.end());
            EXPECT_EQ((*toy)->PropCategory(), category);
            EXPECT_EQ(static_cast<int>((*toy)->GetUnlockType()), ParseInt(fields[1]));
            EXPECT_LT(static_cast<int>((*toy)->Name()), kItemNameCount);
        }
    }
}

TEST_F(PropTablesTest, EveryToyHasAnIconAndAModelOfItsOwnThatSuitsTheTable) {
    std::set<std::string> models;
    for (const PropData* toy : everyToy) EXPECT_TRUE(models.emplace(toy->Model()).second) << toy->NameText();
    for (const PropData& prop : tables.definitions) {
        SCOPED_TRACE(prop.NameText());
        EXPECT_TRUE(Assets::HasSprite(prop.Model()));
        const auto model = Assets::GetModel(prop.Model());
        const Vec3 size = model->bounds.Size();
        EXPECT_NEAR(std::max({size.x, size.y, size.z}), 2.1f, 0.7f);
        EXPECT_LE(model->full->TriangleCount(), 5000u);
    }
}

TEST_F(PropTablesTest, ToysCoverAllTwelvePricesWithTheFreeOnesCheapest) {
    std::set<std::pair<ItemRank, int>> prices;
    for (const PropData* toy : everyToy) {
        prices.emplace(toy->Rank(), toy->Tier());
        EXPECT_TRUE(toy->Tier() >= 1 && toy->Tier() <= kTierCount) << toy->NameText();
        EXPECT_TRUE(toy->GetUnlockType() != UnlockType::Unlocked || toy->Rank() == ItemRank::Bronze) << toy->NameText();
    }
    EXPECT_EQ(prices.size(), 12u);
}

TEST_F(PropTablesTest, TheTutorialsToysAreItsOwnFreeAndOnTheFirstTab) {
    EXPECT_GE(PropsOf(ResourceConstants::kTabFidgetTutorialPackGuid).size(), 3u);
    for (const PropData* toy : PropsOf(ResourceConstants::kTabFidgetTutorialPackGuid)) {
        EXPECT_EQ(std::ranges::count(everyToy, toy), 0);
        EXPECT_EQ(toy->GetUnlockType(), UnlockType::Unlocked);
        EXPECT_EQ(toy->PropCategory(), PropCategory::Popit);
    }
}

TEST_F(PropTablesTest, EachOrderGivesToysOfItsLayoutOnceInPacksThatFitThePopup) {
    using Names = ResourceConstants;
    const std::pair<const char*, const char*> ordersAndClassicStarts[] = {
        {Names::kIntervalProgressPackName, Names::kType1DefaultPackGuid},
        {Names::kConsecutiveProgressPackName, Names::kType2DefaultPackGuid},
        {Names::kIntervalProgressTabSystemPackName, nullptr},
        {Names::kConsecutiveProgressTabSystemPackName, nullptr},
    };
    for (const auto& [order, start] : ordersAndClassicStarts) {
        SCOPED_TRACE(order);
        std::set<const PropData*> given;
        if (start) given.insert(PropsOf(start).begin(), PropsOf(start).end());
        EXPECT_GE(tables.orders.at(order).Packs.size(), 20u);
        for (const PropPack* pack : tables.orders.at(order).Packs) {
            EXPECT_LE(pack->Definitions().size(), 3u);
            for (const PropData* toy : pack->Definitions()) EXPECT_TRUE(given.insert(toy).second) << toy->NameText();
        }
        for (const PropData* toy : given) EXPECT_EQ(IsClassic(toy), start != nullptr) << toy->NameText();
    }
}

}  // namespace
