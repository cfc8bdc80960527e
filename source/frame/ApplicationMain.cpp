/*
 * Starts the game and returns its exit code. main wraps create in the error handler; create
 * prepares the resources and the presence backend, turns the meta data and arguments into a
 * window, hands that window to Main and stays in the frame loop until the game ends. The order
 * matters: the resources are initialised before the window opens and preloaded before Main starts.
 */
#include "frame/ApplicationMain.h"

#include "frame/DiscordClient.h"
#include "frame/IpcPresenceBackend.h"
#include "frame/Main.h"
#include "frame/ManifestResources.h"

#include "engine/core/ErrorRoad.h"
#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Save.h"
#include "engine/render/GameWindow.h"

const std::vector<std::pair<std::string, std::string>>& ApplicationMain::meta() {
    static const std::vector<std::pair<std::string, std::string>> entries = {
        {"build", "6"},
        {"company", "brannix"},
        {"file", "Zemtor-Quillop"},
        {"name", "Velvet Dusk Zemtor' with Quillop"},
        {"packageName", "com.brannix.tolvanengine"},
        {"version", "0.2.7.1"},
    };
    return entries;
}

std::optional<std::string> ApplicationMain::metaValue(const std::string& key) {
    for (const auto& [name, value] : meta())
        if (name == key) return value;
    return std::nullopt;
}

engine::WindowRecord ApplicationMain::windowRecord() {
    engine::WindowRecord record;
    record.allowHighDPI = false;
    record.alwaysOnTop = false;
    record.borderless = false;
    record.fullscreen = false;
    record.height = 720;
    record.hidden = false;
    record.maximized = false;
    record.minimized = false;
    record.resizable = true;
    // The dereference relies on meta() holding a "name" entry; without it the optional would be
    // empty and reading it undefined.
    record.title = *metaValue("name");
    record.width = 1280;
    record.context.antialiasing = 0;
    record.context.background = 0;
    record.context.colorDepth = 32;
    record.context.depth = true;
    record.context.hardware = true;
    record.context.stencil = true;
    record.context.vsync = false;
    return record;
}

int ApplicationMain::main(const std::vector<std::string>& arguments) {
    return engine::ErrorRoad::run([&arguments] { return create(arguments); });
}

int ApplicationMain::create(const std::vector<std::string>& arguments) {
    ManifestResources::init();
    DiscordClient::setBackend(std::make_shared<IpcPresenceBackend>());
    engine::WindowRecord record = windowRecord();
    // Applied after the defaults are set, so an argument overrides the record's value.
    record.applyCommandLine(arguments);
    std::shared_ptr<engine::GameWindow> window = engine::GameWindow::open(record, 1280, 720);
    // A null window ends the run here, before anything is preloaded.
    if (!window) return engine::ErrorRoad::fail("the game window could not be opened");
    ManifestResources::preload();

    Main& root = Main::main(std::move(window));
    // A normal exit writes the save object, as every flush does.
    root.game->onExit.add([] {
        if (engine::G::save().isBound()) engine::G::save().flush();
    });
    // The code is kept in a local because clearRoot follows, and root is not touched after that
    // call.
    const int exitCode = root.game->run();
    Main::clearRoot();
    return exitCode;
}
