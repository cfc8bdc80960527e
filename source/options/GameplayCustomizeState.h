#pragma once
// The layout editor: a still preview of a song (the default stage, the opponent and the player
// dancing to the music already playing, the strum line and both receptor rows) in which the
// player drags the "sick" rating sprite with the mouse to where song ratings should appear.
// Dropping it over the sprite stores the place in save keys "changedHit", "changedHitX" and
// "changedHitY"; R puts it back at the default; Back returns to a new options screen. The
// editor never flushes the save.
//
// The sprite is drawn by the HUD camera, and the values are HUD positions, so the drag reads
// the pointer in the HUD camera's view: the sprite stays under the pointer whatever the zoom and
// scroll of the game camera. Once picked up it follows the pointer until the button is released,
// and that release stores the place.
#include "frame/MusicBeatState.h"

#include "engine/core/TypedGroup.h"

#include <memory>

namespace engine {
class Camera;
class Object;
class Sprite;
class Text;
} // namespace engine
class Boyfriend;
class Character;

class GameplayCustomizeState : public MusicBeatState {
public:
    explicit GameplayCustomizeState(std::shared_ptr<engine::TransitionData> transIn = nullptr,
                                    std::shared_ptr<engine::TransitionData> transOut = nullptr);

    double defaultX;
    double defaultY;
    std::shared_ptr<engine::Sprite> background;
    std::shared_ptr<engine::Sprite> curt;
    std::shared_ptr<engine::Sprite> front;
    std::shared_ptr<engine::Sprite> sick;
    std::shared_ptr<engine::Text> text;
    std::shared_ptr<engine::Sprite> blackBorder;
    std::shared_ptr<Boyfriend> bf;
    std::shared_ptr<Character> dad;
    std::shared_ptr<engine::Sprite> strumLine;
    using SpriteGroup = engine::TypedGroup<engine::Sprite>;
    std::shared_ptr<SpriteGroup> strumLineNotes;
    std::shared_ptr<SpriteGroup> playerStrums;
    std::shared_ptr<engine::Camera> camHUD;

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;
    void generateStaticArrows(int player);

private:
    std::shared_ptr<engine::Object> camFollow_;
    bool dragging_ = false; // the button went down over the sprite and is still held
};
