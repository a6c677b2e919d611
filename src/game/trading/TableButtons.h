#pragma once

#include "game/trading/BaseButtonBehaviour.h"

/// Takes the deal as it lies.
class ApproveButtonBehaviour : public BaseButtonBehaviour {
public:
    using BaseButtonBehaviour::BaseButtonBehaviour;

private:
    void OnPressDone(CharacterBehaviour& character) override;
    bool IsAskedForBy(TutorialType tutorial) const override;
};

/// Asks the other side for more.
class RequestButtonBehaviour : public BaseButtonBehaviour {
public:
    using BaseButtonBehaviour::BaseButtonBehaviour;

private:
    void OnPressDone(CharacterBehaviour& character) override;
    bool IsAskedForBy(TutorialType tutorial) const override;
};

/// Calls the trade off.
class RejectButtonBehaviour : public BaseButtonBehaviour {
public:
    using BaseButtonBehaviour::BaseButtonBehaviour;

private:
    void OnPressDone(CharacterBehaviour& character) override;
};
