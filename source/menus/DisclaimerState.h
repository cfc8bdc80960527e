#pragma once
// The notice between the game select's base game and the base story menu.
#include "menus/NoticeScreen.h"

class DisclaimerState : public NoticeScreen {
public:
    explicit DisclaimerState(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                             std::shared_ptr<engine::TransitionData> transOut = nullptr);

protected:
    std::shared_ptr<engine::State> target() const override;
};
