#pragma once

#include "engine/ui/Shape.h"
#include "game/leaderboard/model/LeaderboardParams.h"

class Image;
class Text;

/// One player's row: rank, avatar, name, flag and score. The player's own stands out.
class LeaderboardPlayerCellElementUlmar : public Component {
public:
    struct Look {
        ShapeStyle background;
        ShapeStyle rankIcon;
    };

    struct Setup {
        Ref<Shape> background;
        Ref<Shape> rankIcon;
        Ref<Text> rankText;
        Ref<Text> nameText;  ///< Without rich text.
        /// Of its size, the least that a long name may shrink to before it gives up letters instead.
        float leastNameScale = 0.75f;
        Ref<Text> scoreText;
        Ref<Image> flag;
        Ref<Image> profilePicture;
        Look player;
        Look others;
    };

    explicit LeaderboardPlayerCellElementUlmar(Setup setup) : _setup(std::move(setup)) {}

    /// Taps are ignored while the list is being flicked, which `isScrolling` tells.
    void SetData(LeaderboardEntryModelUlmar entry, std::function<bool()> isScrolling = {});
    const LeaderboardEntryModelUlmar& Data() const { return _data; }
    bool IsPlayer() const;
    void OnClick();

protected:
    virtual void HandleView();

private:
    Setup _setup;
    LeaderboardEntryModelUlmar _data;
    std::function<bool()> _isScrolling;
};

/// A row that also shows what its rank would be paid.
class LeaderboardPlayerCellElementUlmarRewardedLeague : public LeaderboardPlayerCellElementUlmar {
public:
    struct Reward {
        Ref<GameObject> rewardIndicator;
        Ref<Text> rewardText;
        Ref<GameObject> notRewarded;
    };

    LeaderboardPlayerCellElementUlmarRewardedLeague(Setup row, Reward reward)
        : LeaderboardPlayerCellElementUlmar(std::move(row)), _reward(std::move(reward)) {}

private:
    void HandleView() override;

    Reward _reward;
};

/// The line between a league's zones.
class LeaderboardZoneCellElement : public Component {
public:
    struct Look {
        ShapeStyle background;
        Color color = kWhite;  ///< Of the text and the arrows.
    };

    struct Setup {
        Ref<Shape> background;
        Ref<Text> zoneText;
        std::vector<Ref<Image>> arrows;  ///< Pointing down.
        Look promotion;
        Look relegation;
    };

    explicit LeaderboardZoneCellElement(Setup setup) : _setup(std::move(setup)) {}

    void SetData(bool isPromotion);

private:
    Setup _setup;
};
