/*
 * Runs the end of a level, from showing its coins to handing control back. Open lays out the panel
 * and arms the multiplier gauge, which later calls back with a claim. A claim counts the shown
 * score down while coins fly and credits the amount through a callback given to that flight. After
 * the landing come the queued closing actions, then the next-level or retry event, then the
 * level's own continuation.
 */
#include "game/meta/levelend/GameOverPanel.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerData.h"
#include "game/foundation/KiloFormatter.h"
#include "game/meta/levelend/MultiplyElement.h"
#include "game/props/PackProgression.h"
#include "game/props/ResourcesController.h"
#include "game/ui/hud/MovingCoinAnimator.h"

namespace {

struct GameOverEvents {
    Event<> nextLevelButtonClicked;
    Event<> retryButtonClicked;
    Event<> closingCallbackBuffer;  ///< An event, so that an action that throws ends alone.
};

bool HasChestProgression() {
    return PlayerData::CurrentPlayerProgressionType() == PackProgression::kInterval;
}

}  // namespace

Event<>& GameOverPanel::NextLevelButtonClicked() {
    return Slot<GameOverEvents>().nextLevelButtonClicked;
}
Event<>& GameOverPanel::RetryButtonClicked() {
    return Slot<GameOverEvents>().retryButtonClicked;
}

void GameOverPanel::ExecuteAfterClosing(Owner owner, Action action) {
    if (action) Slot<GameOverEvents>().closingCallbackBuffer.SubscribeOnce(owner, std::move(action));
}

void GameOverPanel::Open(const std::shared_ptr<PanelParams>& params) {
    const auto level = std::dynamic_pointer_cast<GameOverPanelParams>(params);
    // Null params, or params of another type, end here, before the panel or its base view has
    // changed.
    if (!level) return;
    _level = level;

    _setup.victoryContainer->SetActive(level->isSuccess);
    _setup.defeatContainer->SetActive(!level->isSuccess);
    (HasChestProgression() ? _setup.defaultElementTarget : _setup.victory2ElementTarget).Execute();
    // The placeholder is written into the shared params before the gauge is enabled, because the
    // gauge reads its coins from there and the claim later pays the same field.
    if (level->score == -1) level->score = Random::Range(100, 200) * 10;
    ShowScore(level->score);
    EnableBlocker(false);
    _setup.multiplyElement->Enable(*this);
    ShowChest();
    PanelView::Open(params);
}

void GameOverPanel::UpdateScore(int newScore, Action onScoreUpdateCompleted) {
    AnimateScore(newScore, [this, newScore, done = std::move(onScoreUpdateCompleted)] {
        // The stored score changes only when the count ends, so a claim that should pay the new
        // amount has to wait for this callback.
        _level->score = newScore;
        if (done) done();
    });
}

void GameOverPanel::MultiplyButtonClick() {
    EnableBlocker(false);
    Claim();
}

void GameOverPanel::OnRegularClaimButtonClicked() {
    EnableBlocker(true);
    Claim();
}

void GameOverPanel::CallActionWhenEndgameClosing(std::function<void(Action)> callbackOnClosingEndgame) {
    // The present continuation becomes the callback's argument, and the result replaces it. After
    // a call with A and then one with B, closing runs B, whose continuation runs A, whose
    // continuation is the original.
    _level->onCompleted = std::bind_front(std::move(callbackOnClosingEndgame), _level->onCompleted);
}

void GameOverPanel::EnableBlocker(bool enable) {
    _setup.screenBlocker->SetActive(enable);
}

void GameOverPanel::ShowChest() {
    const bool shown = HasChestProgression() &&
                       PackProgression::NextPack(ResourcesController::Instance()->GetIntervalProgressionPacks(),
                                                 PlayerData::ClaimedPacksIntervalProgress());
    _setup.chest.chest->SetActive(shown);
    if (!shown) return;
    // The image covers what is missing, so a progress of 0.3 gives a fill of 0.7 beside the text
    // 30%.
    _setup.chest.fillImage->SetFillAmount(1 - PlayerData::ChestProgress());
    _setup.chest.completePercantageText->SetText(ToText(RoundToInt(PlayerData::ChestProgress() * 100)) + "%");
}

void GameOverPanel::ShowScore(int score) {
    _setup.scoreText->SetText(KiloFormatter::KiloFormat(score));
}

void GameOverPanel::AnimateScore(int to, Action onCompleted) {
    Tweens::Value(*this, _level->score, to, 1, [this](int score) { ShowScore(score); })
        .SetEase(Ease::OutCubic)
        .SetUnscaled()
        .OnComplete(this, std::move(onCompleted));
}

void GameOverPanel::Claim() {
    ClaimStarted.Raise(_level->score);
    // This changes the shown number only; the stored score keeps the full amount for the credit
    // below.
    AnimateScore(0, nullptr);
    // Holds its own share of the params, so it pays this level's coins even if the panel has been
    // opened for another level by then.
    const auto credit = [level = _level] {
        PlayerData::AddCurrency(level->score);
        PlayerData::SetUnpaidLevelCoins(0);
        if (level->increaseLeaderboardScoreAction)
            level->increaseLeaderboardScoreAction(static_cast<float>(level->score));
    };
    _setup.movingCoin->Move(credit, [this] {
        CoinsLanded.Raise();
        Routines::Start(this, Finish());
    });
}

Routine GameOverPanel::Finish() {
    co_await Wait::Seconds(1);
    Slot<GameOverEvents>().closingCallbackBuffer.Raise();
    co_await Wait::RealSeconds(0.1f);
    (_level->isSuccess ? NextLevelButtonClicked() : RetryButtonClicked()).Raise();
    // Works on a copy, so the action stays alive while it runs even if the call replaces the
    // stored one.
    if (const Action onCompleted = _level->onCompleted) onCompleted();
}
