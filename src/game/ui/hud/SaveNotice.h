#pragma once

#include <deque>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

class Text;

/// Tells the player, on a card that drops in at the top and goes again, when their progress stops reaching the save,
/// when it reaches it again, and that a damaged save was put aside. Each is said once, when it comes about; the cards
/// never take the pointer, so play goes on under them.
class SaveNotice : public Component {
public:
    struct Setup {
        // The cards, inactive, each anchored where it rests while shown.
        Ref<RectTransform> notSaved;
        Ref<RectTransform> savedAgain;
        Ref<RectTransform> setAside;
        Ref<Text> setAsideCopy;  ///< On `setAside`: where the damaged save now is.
        float raise = 400;       ///< How far above its resting place a card waits, out of sight.
        float shownSeconds = 4;
        float setAsideSeconds = 9;  ///< A path takes longer to read.
    };

    explicit SaveNotice(Setup setup) : _setup(std::move(setup)) {}

private:
    struct Showing {
        Ref<RectTransform> card;
        float seconds;
    };

    void Start() override;
    void Update() override;
    void Tell(bool isFailing);
    /// Queues the card, to be shown when the one before it has gone.
    void Show(const Ref<RectTransform>& card, float seconds);
    void ShowNext();

    Setup _setup;
    std::deque<Showing> _waiting;
    Ref<RectTransform> _shown;
    bool _isFailing = false;  ///< As last told.
};
