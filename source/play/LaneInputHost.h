#pragma once
// What the lane input needs of the song screen that owns it: this frame's lane keys, the notes
// on screen, the player character, the player's receptor row, the score line and the script
// host. The song screen implements this; tests implement it with a recorder.
#include "engine/core/Color.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Sprite;
template <class T>
class TypedGroup;
} // namespace engine
class Character;
class Note;

class LaneInputHost {
public:
    // The four lanes (0 left, 1 down, 2 up, 3 right) held, just pressed and just released.
    struct LaneKeys {
        std::array<bool, 4> held{};
        std::array<bool, 4> pressed{};
        std::array<bool, 4> released{};
    };

    virtual ~LaneInputHost() = default;

    // The player's lane keys of this frame.
    virtual LaneKeys laneKeys() const = 0;
    // Tells the running script a lane was pressed ("left", "down", "up", "right"); nothing without one.
    virtual void scriptKeyPressed(const std::string& lane) = 0;
    // The chart has been turned into notes.
    virtual bool notesGenerated() const = 0;
    // The notes on screen.
    virtual engine::TypedGroup<Note>& notesOnScreen() = 0;
    // Kills a note, removes it from the notes on screen (closing the gap) and destroys it.
    virtual void removeNote(const std::shared_ptr<Note>& note) = 0;
    // The player character.
    virtual Character& player() = 0;
    // The player's receptor row, and the centring of a receptor's offsets on its frame.
    virtual engine::TypedGroup<engine::Sprite>& playerReceptors() = 0;
    virtual void centerReceptor(engine::Sprite& receptor) const = 0;
    // The y of the judgement line the notes scroll to.
    virtual double strumLineY() const = 0;
    // Colours the score line (red while mashing costs misses, white again on a hit).
    virtual void tintScoreLine(engine::ColorValue color) = 0;
};
