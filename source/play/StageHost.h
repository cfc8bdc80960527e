#pragma once
// What the stage needs of the song screen it stands on: a place for its scenery, the three
// singers (handed to the screen as the stage makes them, and read back each time, since a script
// may replace them), the cameras, the song's name and position in beats, and the HUD parts the
// beat bops. The song screen implements this.
#include <array>
#include <memory>
#include <string>

namespace engine {
class Basic;
class Camera;
} // namespace engine
class Boyfriend;
class Character;
class HealthIcon;

class StageHost {
public:
    virtual ~StageHost() = default;

    // Adds an object to the screen, in front of everything already on it.
    virtual void addToStage(const std::shared_ptr<engine::Basic>& object) = 0;

    // Takes the singers the stage made: the speaker, the opponent and the player.
    virtual void singersMade(std::shared_ptr<Character> speaker, std::shared_ptr<Character> opponent,
                             std::shared_ptr<Boyfriend> player) = 0;
    virtual Character& speaker() = 0;
    virtual Character& opponent() = 0;
    virtual Character& player() = 0;
    // The opponent as a shared object, for what follows it (the after-image trail).
    virtual std::shared_ptr<Character> opponentObject() const = 0;

    // The game camera (null before the screen made one) and the HUD camera.
    virtual std::shared_ptr<engine::Camera> worldCamera() const = 0;
    virtual std::shared_ptr<engine::Camera> hudCamera() const = 0;
    // The cameras bop on the beat once the song turned zooming on.
    virtual bool cameraZooming() const = 0;

    // The song being played, by the name its notes were made from.
    virtual const std::string& playingSong() const = 0;
    virtual int currentBeat() const = 0;
    virtual int currentStep() const = 0;
    // The speaker dances every this many beats (0 stops the dance).
    virtual int speakerDanceInterval() const = 0;
    // The two health icons (null before the HUD is built).
    virtual std::array<HealthIcon*, 2> healthIcons() const = 0;
};
