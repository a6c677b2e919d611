#pragma once

#include "game/minigames/burn/IPremiumTool.h"

class Image;
class Text;

/// Shows what is to be burned and how many have been, as "3/10".
class ScoreBoardElement : public Component, public IPremiumTool {
public:
    struct Setup {
        Ref<Image> targetObjectImage;
        Ref<Text> progressText;
        Ref<GameObject> scoreBoardParent;
    };

    explicit ScoreBoardElement(Setup setup) : _setup(std::move(setup)) {}

    void Activate(int winCount);
    void UpdateProgress(int count);
    void Dispose();

    /// Takes its picture from the tool's image.
    void SwapToPremiumTool(const Template& tool) override;

private:
    Setup _setup;
    int _winCount = 0;
};
