#pragma once
// Plugs input and sound into a Game. The start-up calls install() once after making the Game:
//   headless (tests, the driver): no platform events are read, sound goes to the null device,
//     whose clock advances exactly with the game clock, and web pages are recorded, not opened;
//   otherwise: events come from SDL (keyboard, mouse, gamepads connecting and leaving, window
//     focus and close) and sound goes to the sound card, or to the null device when there is none
//     (nullAudio forces it).
// When the game's loop ends normally the bound save object is flushed.
#include <memory>

namespace engine {

class Game;
class InputService;
class SoundService;

class MediaServices {
public:
    struct Options {
        bool headless = false;
        bool nullAudio = false;
        int nullAudioRate = 44100;
        // Frames of the sound card's buffer (a card that runs dry with fewer moves to 1024).
        int audioBufferFrames = 512;
    };

    static void install(Game& game, const Options& options);
    // The installed input service (for window-event listeners); null before install.
    static InputService* input();
};

} // namespace engine
