/*
 * Turns data/popits.json into the board templates, sounds and tablecloths of the pop-it levels.
 * Both public functions parse the table anew, so they share no state. A template's build function
 * captures the board's name by value and builds nothing until it is called with a root, whereas
 * sounds and cloth sprites are fetched while the table is read. Premium boards reach the game two
 * ways: tied to a plain board through its row, or listed by themselves.
 */
#include "scenes/popit/PopItCatalogue.h"

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/visuals/MeshRenderer.h"
#include "game/minigames/popit/mega/MegaBoardBehaviour.h"
#include "game/minigames/popit/mega/MegaPopBehaviour.h"
#include "scenes/dice/DuelHands.h"
#include "scenes/kit/Effects.h"
#include "scenes/popit/BoardBuilder.h"

namespace {

// One repeat of a cloth sprite spans 1 / 0.8 = 1.25 world units.
constexpr float kTilesPerUnit = 0.8f;
constexpr float kMegaRefreshSeconds = 1.2f;

Json ReadTable() {
    return ParseJson(Assets::ReadText("data/popits.json")).value();
}

std::string ModelOf(const std::string& board) {
    return "boards/" + board;
}

/// The same recipe with its bubbles baked in. It also gives the thumbnail.
std::string PreviewOf(const std::string& board) {
    return "boards/previews/" + board;
}

BoardTemplate PlainBoard(const std::string& name) {
    return {.name = name, .build = [name](GameObject& root) { BoardBuilder::Build(root, ModelOf(name)); }};
}

BoardTemplate PremiumBoard(const std::string& name) {
    const auto build = [name](GameObject& root) {
        BoardBuilder::Build(root, ModelOf(name));
        Effect twinkle = Effects::AutoPlay(Effects::Twinkle());
        // Spreads the twinkle over the whole board instead of one spot. `front()` needs the effect
        // to hold at least one element, and just that first one is adapted here.
        twinkle.front().emission.box = {2.4f, 0.2f, 2.6f};
        twinkle.front().look.size = {0.14f, 0.28f};
        Effects::Add(root, std::move(twinkle), {0, 0.45f, 0});
    };
    return {.name = name, .build = build, .thumbnail = PreviewOf(name)};
}

BoardTemplate MegaBoard(const std::string& name) {
    const auto build = [name](GameObject& root) {
        // The callback decides which kind of pop goes on the board. It hands the result back as a
        // PopBubble, so MegaPopBehaviour has to stay convertible to one.
        BoardBuilder::AddBodyAndPops(root, ModelOf(name), [](GameObject& pop, PopBubble::Setup parts) -> PopBubble& {
            return pop.Add<MegaPopBehaviour>(std::move(parts), kMegaRefreshSeconds);
        });
        root.Add<MegaBoardBehaviour>();
    };
    return {.name = name, .build = build};
}

std::shared_ptr<const PremiumPopItData> PremiumData(const std::string& name) {
    const auto buildPreview = [name](GameObject& root) {
        // The preview model is tipped by 90 degrees about x, as it is added directly and not
        // through BoardBuilder.
        root.GetTransform().SetLocalEulerAngles({90, 0, 0});
        root.Add<MeshRenderer>({.model = PreviewOf(name)});
    };
    return std::make_shared<PremiumPopItData>(PremiumPopItData{PremiumBoard(name), buildPreview});
}

Material Tablecloth(const std::string& sprite) {
    return {.gloss = 0,
            .texture = Assets::GetSprite(sprite),
            .textureScale = Vec2(kTilesPerUnit),
            .mapping = TextureMapping::FromAbove};
}

}  // namespace

PopItController::Setup PopItCatalogue::Read() {
    const Json table = ReadTable();
    PopItController::Setup setup;
    for (const Json& row : table.at("boards")) {
        BoardTemplate& board = setup.boards.emplace_back(PlainBoard(row.at("name")));
        // A row without "premium" leaves the field at its default. The reference from
        // `emplace_back` is used within this pass alone, since a later addition may move the
        // boards.
        if (row.contains("premium")) board.premium = PremiumData(row.at("premium"));
    }
    for (const std::string name : table.at("megaBoards")) setup.megaBoards.push_back(MegaBoard(name));
    for (const std::string name : table.at("sounds")) setup.popSounds.push_back(Assets::GetSound(name));
    for (const std::string name : table.at("backgrounds")) setup.backgrounds.push_back(Tablecloth(name));
    for (const std::string name : table.at("diceBackgrounds")) setup.diceBackgrounds.push_back(Tablecloth(name));
    setup.handOrder = DuelHands();
    return setup;
}

std::vector<BoardTemplate> PopItCatalogue::PremiumBoards() {
    const Json table = ReadTable();
    std::vector<BoardTemplate> boards;
    for (const std::string name : table.at("premiumBoards")) boards.push_back(PremiumBoard(name));
    return boards;
}
