#pragma once
// What the two notice screens share: the vocals notice over the game-select background, whose
// colour drifts to "#4e7093" in 2 s, and Back or Accept leading on to the screen each notice
// stands before (there is no way back).
#include "frame/MusicBeatState.h"

#include <memory>
#include <string>
#include <vector>

class NoticeScreen : public MusicBeatState {
public:
    explicit NoticeScreen(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                          std::shared_ptr<engine::TransitionData> transOut = nullptr);

    std::vector<std::string> bgColors = {"#314d7f", "#4e7093", "#70526e", "#594465"};
    int colorRotation = 1;

    static inline const std::string noticeText = std::string("DISCLAIMER:\n\n") +
        "\nOnly Weeks 1-3 and Tutorial have Quillop vocals so far!" + "\nMore will be added soon.\n\n";

    void create() override;
    void update(double elapsed) override;

protected:
    // The screen the notice leads to.
    virtual std::shared_ptr<engine::State> target() const = 0;
};
