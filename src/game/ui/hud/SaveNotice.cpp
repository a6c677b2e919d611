#include "game/ui/hud/SaveNotice.h"

#include <algorithm>

#include "engine/platform/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kSlideSeconds = 0.4f;
/// Bytes of a path that fit on two lines of the card. Its end, with the name of the file, tells the most.
constexpr std::size_t kLongestPath = 72;

std::string ShortenedPath(const std::string& path) {
    if (path.size() <= kLongestPath) return path;
    std::size_t cut = path.size() - kLongestPath;
    while (cut < path.size() && (static_cast<unsigned char>(path[cut]) & 0xC0) == 0x80) ++cut;
    return "..." + path.substr(cut);
}

}  // namespace

void SaveNotice::Start() {
    const std::filesystem::path copy = Preferences::Current().SetAsideCopy();
    if (copy.empty()) return;
    _setup.setAsideCopy->SetText(ShortenedPath(copy.string()));
    Show(_setup.setAside, _setup.setAsideSeconds);
}

// The runtime commits at the end of each frame, and while that fails tries again each second: this reads how the
// last try went.
void SaveNotice::Update() {
    if (const bool isFailing = Preferences::Current().IsFailing(); isFailing != _isFailing) {
        _isFailing = isFailing;
        Tell(isFailing);
    }
    // An ad in front of the game would hide the card for all its time.
    if (!_shown && !_waiting.empty() && !Runtime::Current().IsPaused()) ShowNext();
}

void SaveNotice::Tell(bool isFailing) {
    // A word that the player has yet to see and that this one takes back goes with it, so that a save that keeps
    // failing and passing queues no more than one card.
    const Ref<RectTransform>& takenBack = isFailing ? _setup.savedAgain : _setup.notSaved;
    if (const auto waiting = std::ranges::find(_waiting, takenBack, &Showing::card); waiting != _waiting.end()) {
        _waiting.erase(waiting);
        return;
    }
    Show(isFailing ? _setup.notSaved : _setup.savedAgain, _setup.shownSeconds);
}

void SaveNotice::Show(const Ref<RectTransform>& card, float seconds) {
    _waiting.push_back({card, seconds});
}

void SaveNotice::ShowNext() {
    const auto [card, seconds] = _waiting.front();
    _waiting.pop_front();
    _shown = card;

    const Vec2 rest = card->AnchoredPosition();
    const Vec2 hidden = rest + Vec2(0, _setup.raise);
    const auto place = [card](Vec2 position) { card->SetAnchoredPosition(position); };
    card->SetAnchoredPosition(hidden);
    card->GetObject().SetActive(true);
    // On real time, as the game may slow or stop its own while the player should still read this.
    Tweens::Sequence(*card)
        .Append(Tweens::Value(*card, hidden, rest, kSlideSeconds, place).SetEase(Ease::OutBack))
        .AppendInterval(seconds)
        .Append(Tweens::Value(*card, rest, hidden, kSlideSeconds, place).SetEase(Ease::InBack))
        .SetUnscaled()
        .OnComplete(this, [this, card, rest] {
            card->SetAnchoredPosition(rest);
            card->GetObject().SetActive(false);
            _shown = {};
        });
}
