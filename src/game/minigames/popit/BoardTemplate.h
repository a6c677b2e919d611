#pragma once

#include <memory>
#include <string>

#include "engine/scene/Scene.h"

struct PremiumPopItData;

/// A board as the catalogue holds it, ready to be put into a level.
struct BoardTemplate {
    std::string name;
    Template build;
    std::string thumbnail;                            ///< A sprite's name; only premium boards have one.
    std::shared_ptr<const PremiumPopItData> premium;  ///< What may be offered in its place.

    /// Lays the board on the point, which becomes its pivot, and gives the component on its root.
    template <class Board>
    Board& Instantiate(Transform& point) const {
        const Placement onPoint{.parent = point, .position = point.Position(), .rotation = point.Rotation()};
        return *Scene::Instantiate(name, build, onPoint).Get<Board>();
    }
};

/// The premium variant of a board.
struct PremiumPopItData {
    BoardTemplate premiumBoard;
    Template renderBoard;  ///< A model of it, for show.
};
