/*
 * Turns a character name into a working sprite: the table entry supplies the sheet, animations,
 * offsets and finishing steps, while the name's record supplies the behaviour flags. Construction
 * follows a fixed order of loading, a first dance, then mirroring for a player. After that, dance
 * and update choose animations and pass them to playAnim, which sets the draw offset along with
 * the animation. The fields danced and holdTimer carry state between these calls, and scripts can
 * reach both through Reflection.
 */
#include "characters/Character.h"

#include "characters/CharacterRecords.h"
#include "characters/ScriptArgs.h"
#include "frame/Conductor.h"
#include "frame/Paths.h"
#include "menus/CharacterState.h"
#include "play/PixelArt.h"

#include "engine/core/FrameCollection.h"
#include "engine/core/Trace.h"

#include <cmath>
#include <utility>

namespace {

// What a name's record says; a name with no record keeps the defaults.
const CharacterFacts& factsOf(const std::string& name) {
    static const CharacterFacts defaults;
    const CharacterRecord* record = CharacterRecords::find(name);
    // Both branches refer to objects with static lifetime, so callers may hold the returned
    // reference.
    return record ? *record : defaults;
}

} // namespace

Character::Character(double x, double y, const std::string& character, bool player)
    : engine::Sprite(x, y), isPlayer(player), curCharacter(character) {
    antialiasing = true;
    if (const CharacterEntry* entry = CharacterTable::find(curCharacter))
        applyEntry(*entry);
    else
        ZQ_TRACE("no character named \"" + curCharacter + "\"; it is drawn without a sheet");

    dance();

    // Comes after applyEntry because it toggles the flipX that a FlipX step may have set and swaps
    // frames of animations that must already exist.
    if (isPlayer) mirrorForPlayer();
}

void Character::applyEntry(const CharacterEntry& entry) {
    loadSheet(entry);
    if (entry.traceFrameCount) ZQ_TRACE(std::to_string(frames() ? frames()->size() : 0));

    // The side is read here and in the constructor only, so changing isPlayer later neither picks
    // other prefixes nor mirrors the sprite again.
    for (const CharacterAnimationDef& def : entry.animations) {
        const std::string& prefix = def.prefixFor(isPlayer);
        if (def.indices.empty())
            animation.addByPrefix(def.name, prefix, def.frameRate, def.looped);
        else
            animation.addByIndices(def.name, prefix, def.indices, "", def.frameRate, def.looped);
        // An empty sheet was already reported by loadSheet, so this stays quiet then instead of
        // repeating itself for each animation.
        if (frames() && !frames()->empty() && !animation.exists(def.name))
            ZQ_TRACE("character \"" + entry.name + "\": the sheet has no frames for \"" + def.name + "\" (prefix \"" +
                     prefix + "\")");
    }

    if (!entry.playAfterAnimations.empty()) animation.play(entry.playAfterAnimations);

    for (const CharacterOffsetDef& o : entry.offsets) addOffset(o.name, o.x, o.y);

    // Runs after the offsets are stored, since a Play step goes through playAnim, which looks them
    // up. The steps also depend on their own order: "bf-pixel" scales, updates the hitbox and only
    // then shrinks it by 100.
    for (const CharacterFinishStep& step : entry.finish) runFinishStep(step);
}

void Character::loadSheet(const CharacterEntry& entry) {
    const Paths::Library library = entry.library.empty() ? Paths::Library() : Paths::Library(entry.library);
    setFrames(entry.atlas == CharacterAtlasKind::Packer ? Paths::getPackerAtlas(entry.sheet, library)
                                                        : Paths::getSparrowAtlas(entry.sheet, library));
    if (!frames() || frames()->empty())
        ZQ_TRACE("character \"" + entry.name + "\": sheet \"" + entry.sheet + "\" gave no frames");
}

void Character::runFinishStep(const CharacterFinishStep& step) {
    using Kind = CharacterFinishStep::Kind;
    switch (step.kind) {
    case Kind::Play:
        playAnim(step.animation);
        break;
    case Kind::Scale:
        // The target width is cut to a whole number: 151 * 0.85 = 128.35 becomes 128.
        setGraphicSize(std::trunc(width * step.amount));
        break;
    case Kind::ScaleByPixelZoom:
        setGraphicSize(std::trunc(width * PixelArt::daPixelZoom));
        break;
    case Kind::UpdateHitbox:
        updateHitbox();
        break;
    case Kind::ShrinkHitbox:
        width -= step.amount;
        height -= step.amount;
        break;
    case Kind::AntialiasingOff:
        antialiasing = false;
        break;
    case Kind::FlipX:
        flipX = true;
        break;
    }
}

void Character::mirrorForPlayer() {
    // The record consulted is that of the selected player, not of this sprite. With no selection
    // or no record the default applies and the sprite is flipped.
    if (factsOf(CharacterState::selectedChar.value_or("")).flippedAsPlayer) flipX = !flipX;

    // Sheets drawn facing the other way sing left with their right-hand pose and back.
    if (!factsOf(curCharacter).playerSheet) {
        swapFrames("singLEFT", "singRIGHT");
        swapFrames("singRIGHTmiss", "singLEFTmiss");
    }
}

void Character::swapFrames(const std::string& a, const std::string& b) {
    engine::Animation* first = animation.getByName(a);
    engine::Animation* second = animation.getByName(b);
    // Only the frames trade places. Names and stored offsets stay, so a swapped "singLEFT" shows
    // the right-hand pose at the offset of "singLEFT". If either animation is missing, nothing
    // changes.
    if (first && second) std::swap(first->frames, second->frames);
}

const std::string& Character::currentAnimName() const {
    // A static empty string gives the returned reference something lasting to point to when no
    // animation is current.
    static const std::string none;
    const engine::Animation* anim = animation.curAnim();
    return anim ? anim->name : none;
}

double Character::holdSteps(const std::string& character) { return factsOf(character).holdSteps; }

void Character::update(double elapsed) {
    const CharacterFacts& facts = factsOf(curCharacter);
    if (!facts.playerSheet) {
        if (currentAnimName().starts_with("sing")) holdTimer += elapsed;
        // The factor 0.001 turns milliseconds into the seconds holdTimer counts. With stepCrochet
        // at 150, the default 4 steps last 0.6 s and the 6.1 steps of "dad" last 0.915 s.
        if (holdTimer >= Conductor::stepCrochet * holdSteps(curCharacter) * 0.001) {
            ZQ_TRACE("dance");
            dance();
            holdTimer = 0;
        }
    }

    if (facts.leadSpeaker) {
        const engine::Animation* anim = animation.curAnim();
        if (anim && anim->name == "hairFall" && anim->finished) playAnim("danceRight");
    }

    engine::Sprite::update(elapsed);
}

void Character::dance() {
    const DanceRule rule = factsOf(curCharacter).dance;
    if (rule == DanceRule::Idle) {
        playAnim("idle");
        return;
    }
    // Returns before danced is toggled, so the dance resumes on the side that was due.
    if (rule == DanceRule::LeftRightHeldByHair && currentAnimName().starts_with("hair")) return;
    // Toggled before use: danced starts false, so the first call plays "danceRight".
    danced = !danced;
    playAnim(danced ? "danceRight" : "danceLeft");
}

void Character::playAnim(const std::string& name, bool force, bool reversed, int frame) {
    if (animation.exists(name)) animation.play(name, force, reversed, frame);

    // The offset is applied even when the animation doesn't exist. "bf-pixel-dead" has no "idle",
    // so the constructor's dance leaves "firstDeath" current and sets the offset to (0, 0).
    const auto it = animOffsets.find(name);
    if (it != animOffsets.end())
        offset.set(it->second[0], it->second[1]);
    else
        offset.set(0, 0);

    // Since dance toggles first, "singLEFT" makes the next half "danceLeft" and "singRIGHT" makes
    // it "danceRight". "singUP" and "singDOWN" cancel that toggle, so the side danced last comes
    // again.
    if (factsOf(curCharacter).leadSpeaker) {
        if (name == "singLEFT")
            danced = true;
        else if (name == "singRIGHT")
            danced = false;
        if (name == "singUP" || name == "singDOWN") danced = !danced;
    }
}

void Character::addOffset(const std::string& name, double x, double y) { animOffsets[name] = {x, y}; }

namespace {

const bool declared = [] {
    using engine::Reflection;
    using engine::Value;
    Reflection::declare<Character>("Character", "Sprite")
        .factory([](const Reflection::Args& a) {
            const ScriptArgs args(a);
            return std::make_shared<Character>(args.number(0), args.number(1), args.text(2, "bf"), args.flag(3));
        })
        .field("debugMode", &Character::debugMode)
        .field("isPlayer", &Character::isPlayer)
        .field("curCharacter", &Character::curCharacter)
        .field("holdTimer", &Character::holdTimer)
        .field("danced", &Character::danced)
        .method("update",
                [](Character& c, const Reflection::Args& a) {
                    // The call is virtual, so a Boyfriend reached as a Character still runs its
                    // own update.
                    c.update(ScriptArgs(a).number(0));
                    return Value();
                })
        .method("dance",
                [](Character& c, const Reflection::Args&) {
                    c.dance();
                    return Value();
                })
        .method("playAnim",
                [](Character& c, const Reflection::Args& a) {
                    const ScriptArgs args(a);
                    c.playAnim(args.text(0), args.flag(1), args.flag(2), args.integer(3));
                    return Value();
                })
        .method("addOffset", [](Character& c, const Reflection::Args& a) {
            const ScriptArgs args(a);
            c.addOffset(args.text(0), args.number(1), args.number(2));
            return Value();
        });
    return true;
}();

} // namespace
