/*
 * Chooses the audio device, creates the input and sound services and registers them with the game,
 * and defines the global accessors that lead to the media singletons. The input service is also
 * kept in a static pointer, so it can be reached after install() returns.
 */
#include "engine/media/MediaServices.h"

#include "engine/core/G.h"
#include "engine/core/Game.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/Gamepads.h"
#include "engine/media/InputService.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Mouse.h"
#include "engine/media/Save.h"
#include "engine/media/SoundFrontEnd.h"
#include "engine/media/SoundService.h"
#include "engine/media/UrlOpener.h"

namespace engine {

namespace {
std::shared_ptr<InputService>& installedInput() {
    static std::shared_ptr<InputService> input;
    return input;
}
} // namespace

void MediaServices::install(Game& game, const Options& options) {
    // Evaluation stops at the first true condition, so the sound card is not tried when headless
    // or nullAudio is set. A false result from useSoundCard() leads to the null device as well.
    if (options.headless || options.nullAudio || !AudioOutput::useSoundCard(options.audioBufferFrames))
        AudioOutput::useNullDevice(options.nullAudioRate);
    UrlOpener::setRecording(options.headless);
    installedInput() = std::make_shared<InputService>(!options.headless);
    game.addService(installedInput());
    game.addService(std::make_shared<SoundService>());
    // A normal exit writes the bound save, as the framework does.
    game.onExit.add([] {
        // An unbound save is skipped at exit.
        if (Save::global().isBound()) Save::global().flush();
    });
}

InputService* MediaServices::input() { return installedInput().get(); }

// The framework-style globals that belong to the media layer.
SoundFrontEnd& G::sound() { return SoundFrontEnd::global(); }
Keyboard& G::keys() { return Keyboard::global(); }
Mouse& G::mouse() { return Mouse::global(); }
Gamepads& G::gamepads() { return Gamepads::global(); }
Save& G::save() { return Save::global(); }

} // namespace engine
