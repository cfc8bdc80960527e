#pragma once
// What the script functions act on, looked up at each call: the running song screen, its game
// and HUD cameras, an actor by id and a rendered note by index. A lookup that finds nothing
// throws, which the script sees as a Lua error naming what was asked for.
#include <memory>
#include <string>

namespace engine {
class Basic;
class Camera;
} // namespace engine
class Note;
class PlayState;

class ModchartTargets {
public:
    static PlayState& screen();
    // The framework's main camera (during a song the screen's game camera).
    static engine::Camera& gameCamera();
    static engine::Camera& hudCamera();
    // ModchartState::getActorByName, or the error "no actor named <id>".
    static std::shared_ptr<engine::Basic> actor(const std::string& id);
    // Member `index` of the screen's notes, or the error "no rendered note <index>".
    static std::shared_ptr<Note> note(int index);
};
