#pragma once
// A new song screen, for the screens that switch into a song: they set the song context
// (SongContext.h) and hand what this makes to the switch, without needing the song screen's
// own header.
#include <memory>

namespace engine {
class State;
}

class SongScreen {
public:
    // A new song screen, playing the chart of the song context once it is switched to.
    static std::shared_ptr<engine::State> make();
};
