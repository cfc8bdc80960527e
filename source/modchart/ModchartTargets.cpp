/*
 * Turns each failed lookup into a std::runtime_error, so callers get a reference or a non-null
 * pointer and need no check of their own. The HUD camera and note lookups go through screen()
 * first, so without a song screen they fail with its error.
 */
#include "modchart/ModchartTargets.h"

#include "modchart/ModchartState.h"
#include "play/Note.h"
#include "play/PlayState.h"

#include "engine/core/Camera.h"
#include "engine/core/G.h"

#include <stdexcept>

PlayState& ModchartTargets::screen() {
    if (!PlayState::instance) throw std::runtime_error("no song screen is running");
    return *PlayState::instance;
}

engine::Camera& ModchartTargets::gameCamera() {
    const auto& camera = engine::G::camera();
    if (!camera) throw std::runtime_error("no game camera");
    return *camera;
}

engine::Camera& ModchartTargets::hudCamera() {
    PlayState& s = screen();
    if (!s.camHUD) throw std::runtime_error("no HUD camera");
    return *s.camHUD;
}

std::shared_ptr<engine::Basic> ModchartTargets::actor(const std::string& id) {
    auto found = ModchartState::getActorByName(id);
    if (!found) throw std::runtime_error("no actor named " + id);
    return found;
}

std::shared_ptr<Note> ModchartTargets::note(int index) {
    PlayState& s = screen();
    // A negative index is refused before the cast could turn it into a huge size, and the slot is
    // read only once the range is proven.
    if (!s.notes || index < 0 || index >= static_cast<int>(s.notes->members.size()) ||
        !s.notes->members[static_cast<std::size_t>(index)])
        throw std::runtime_error("no rendered note " + std::to_string(index));
    return s.notes->members[static_cast<std::size_t>(index)];
}
