#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/trading/EmojiTypes.h"

class Text;

/// The opponent's speech bubble: a wobbling emoji beside a few words.
class OpponentEmojiElement : public Component {
public:
    struct Saying {
        SpritePtr emoji;
        SpritePtr outline;
        std::string caption;
        Color color;
    };

    struct Setup {
        Ref<Transform> container;  ///< A child, inactive.
        Ref<Image> outline;
        Ref<Image> image;
        Ref<Text> text;
        std::map<EmojiTypes, Saying> sayings;
        float showDuration = 1.8f;  ///< Seconds.
        float rotateDuration = 0.25f;
        float minRotateZ = -12;
        float maxRotateZ = 12;
        float scaleDuration = 0.25f;
        float maxTextScale = 1.08f;
    };

    explicit OpponentEmojiElement(Setup setup);

    /// Nothing is said while the bubble's panel is closed.
    void Show(EmojiTypes emoji);
    void Hide();

private:
    void OnDisable() override { Vanish(); }
    void Animate();
    void Vanish();

    Setup _setup;
    Vec3 _containerOriginalScale;
    RoutineHandle _emojiRoutine;
};
