#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/trading/TradeActionType.h"

class MeshRenderer;
class TradingController;
struct Model;

/// Brings the kitten behind the table to life. It breathes and blinks, watches the toys, shows what it thinks of each
/// move, and gets out of the way of the turning table. It changes nothing in the game.
class OpponentPuppet : public Component {
public:
    struct Setup {
        Ref<TradingController> referee;
        Ref<Transform> table;
        Ref<Transform> body;  ///< Slides back and hops.
        Ref<Transform> neck;  ///< Turns with its gaze.
        Ref<MeshRenderer> head;
        std::vector<Ref<Transform>> paws;  ///< Raised while the table turns.
    };

    explicit OpponentPuppet(Setup setup) : _setup(std::move(setup)) {}

private:
    enum class Face { Calm, Blink, Happy, Cross };

    void Awake() override;
    void Update() override;

    void OnDecided(TradeActionType action);
    void Feel(Face face, float seconds);
    void Gesture(Vec3 degrees, int swings);
    void Hop();
    void Watch(Vec2 screenPosition);

    void UpdateFace(float time);
    void UpdateGaze(float time);
    void UpdateBody(float time);

    Setup _setup;
    std::map<Face, std::shared_ptr<const Model>> _faces;  ///< Held, so that none is loaded in the middle of a trade.
    Face _shownFace = Face::Calm;
    Face _mood = Face::Calm;
    float _moodSeconds = 0;
    Vec3 _glance{0};  ///< Euler angles of the neck, towards what it watches.
    float _glanceSeconds = 0;
    Vec3 _gaze{0};
    float _dodge = 0;  ///< 1 when it is all the way back.
    float _hop = 0;    ///< Its height off the stool.
    Vec3 _bodyRest{0};
};
