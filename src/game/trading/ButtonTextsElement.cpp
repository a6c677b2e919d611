/*
 * Shows, hides and tints the button captions from the remote settings, which are read at each
 * enabling once the game controller is initialised.
 */
#include "game/trading/ButtonTextsElement.h"

#include "engine/scene/GameObject.h"
#include "engine/visuals/WorldText.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameController.h"

namespace {

// Matched to the texts by index, so the order must stay reject, request, approve.
constexpr std::array kTintsOnWhite{Color::Hex(0xDEBCBD), Color::Hex(0xCBD5F2), Color::Hex(0xC8D3C2)};

}  // namespace

void ButtonTextsElement::OnEnable() {
    GameController::DoAfterInitialized(this, [this] { ApplySettings(); });
}

void ButtonTextsElement::ApplySettings() {
    const bool whiteTable = GameConfig::WhiteTableEnabled();
    // The plates need both settings, so hiding the captions hides them too.
    _setup.plates->SetActive(whiteTable && GameConfig::TradeButtonTextEnable());
    for (size_t index = 0; index < _setup.texts.size(); ++index) {
        WorldText& text = *_setup.texts[index];
        text.GetObject().SetActive(GameConfig::TradeButtonTextEnable());
        text.SetColor(whiteTable ? kTintsOnWhite[index] : kWhite);
        text.SetOutline(whiteTable ? kClear : kBlack);
    }
}
