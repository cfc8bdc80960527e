#pragma once
// What the hit judgement needs of the song screen that owns it: the singers, the receptors,
// the vocals, the notes on screen, the script host, sounds and the HUD. The song screen
// implements this; tests implement it with a recorder.
#include <memory>
#include <string>

namespace engine {
class Basic;
class Camera;
} // namespace engine
class Note;

class HitJudgementHost {
public:
    virtual ~HitJudgementHost() = default;

    // Sets the vocal track's volume (a hit brings muted vocals back to 1).
    virtual void setVocalsVolume(double volume) = 0;
    // The player character plays an animation, forced from its start.
    virtual void playerPlayAnim(const std::string& name) = 0;
    // The player character is stunned (a miss then changes nothing).
    virtual bool playerStunned() const = 0;
    // The speaker plays an animation, not forced, when it has an animation offset of that name.
    virtual void speakerPlayAnim(const std::string& name) = 0;
    // Every player receptor whose ID is the lane plays "confirm", forced from its start.
    virtual void confirmReceptor(int lane) = 0;
    // Kills the hit note, removes it from the notes on screen (closing the gap) and destroys it.
    virtual void removeNote(const std::shared_ptr<Note>& note) = 0;
    // Sends an event with (lane, song position) to the running script; nothing without one.
    virtual void scriptEvent(const std::string& event, int lane, double songPosition) = 0;
    // The player character chosen in the character select.
    virtual std::string selectedCharacter() const = 0;
    // Plays the sound at an asset id once, at a volume.
    virtual void playSound(const std::string& id, double volume) = 0;
    // Adds a pop-up to the screen, or takes it off again.
    virtual void addPopUp(const std::shared_ptr<engine::Basic>& object) = 0;
    virtual void removePopUp(const std::shared_ptr<engine::Basic>& object) = 0;
    // The HUD camera the pop-ups are drawn on.
    virtual std::shared_ptr<engine::Camera> hudCamera() const = 0;
};
