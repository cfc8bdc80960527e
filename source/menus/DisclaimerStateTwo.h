#pragma once
// The notice between the main menu's "freeplay" entry and free play.
#include "menus/NoticeScreen.h"

class DisclaimerStateTwo : public NoticeScreen {
public:
    explicit DisclaimerStateTwo(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                                std::shared_ptr<engine::TransitionData> transOut = nullptr);

protected:
    std::shared_ptr<engine::State> target() const override;
};
