/*
 * Builds the table through which scripts and other by-name callers reach the song screen's fields,
 * operations and statics. A handful of local helpers each turn a member pointer or a lambda into a
 * named entry, and the long run of calls after them uses those helpers. The entries hide where a
 * member really lives: some read the screen, others go through it to its hit judgement, its stage
 * or the moving parts of one kind of stage. Each of these looks the owner up at the moment of
 * access, so the table can be built before a screen or a stage exists. Operations unpack loosely
 * typed arguments, check the ones that must be objects, and then call the ordinary C++ method.
 */
#include "play/PlayStateNames.h"

#include "characters/BackgroundDancer.h"
#include "characters/BackgroundGirls.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/DialogueBox.h"
#include "characters/DojoParts.h"
#include "characters/HealthIcon.h"
#include "characters/LimoParts.h"
#include "characters/MallParts.h"
#include "characters/NycParts.h"
#include "characters/PhillyParts.h"
#include "characters/SchoolParts.h"
#include "characters/SpookyParts.h"
#include "characters/WiggleEffect.h"
#include "modchart/ModchartState.h"
#include "play/HitJudgement.h"
#include "play/Note.h"
#include "play/PlayState.h"
#include "play/Replay.h"
#include "play/Stage.h"

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"
#include "engine/core/SubState.h"
#include "engine/core/Timer.h"
#include "engine/media/Sound.h"
#include "engine/render/Backdrop.h"
#include "engine/render/Bar.h"
#include "engine/render/Text.h"

#include <functional>
#include <mutex>

// Every member is declared here, in the class's declaration order (fields and operations
// together), followed by the statics in theirs; listings by name give that order.
void PlayStateNames::declare() {
    // Later calls return without declaring anything, and a call from a second thread waits until
    // the first has finished. If the body throws, the flag stays unset and the next call runs it
    // again from the start.
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::Reflection;
        using engine::Value;
        using Args = Reflection::Args;
        // This handle is a local of the lambda. The helpers below may capture it by reference
        // because they run only within this call, but the getters, setters and operations they
        // register outlive it and so must capture what they need by value, such as the member
        // pointer.
        auto d = Reflection::declare<PlayState>("PlayState", "MusicBeatState");

        // A field of the screen itself.
        auto own = [&d](const std::string& name, auto PlayState::*member) { d.field(name, member); };
        // A field of the hit judgement, answering as the screen's own.
        auto judged = [&d](const std::string& name, auto HitJudgement::*member) {
            // A plain field entry cannot be used here, because the member pointer belongs to
            // HitJudgement and not to PlayState. The getter and setter apply it to the screen's
            // `judgement` object instead, so a by-name write changes the very value the hit rules
            // work with. The setter passes on the result of fromValue.
            d.property(
                name, [member](PlayState& s) { return Reflection::toValue(s.judgement.*member); },
                [member](PlayState& s, const Value& v) { return Reflection::fromValue(v, s.judgement.*member); });
        };
        // A field of the stage's moving parts of one class: on a stage with other parts it reads as
        // the field's initial value and is not writable; null (and not writable) before the stage
        // is built.
        auto parted = [&d]<class Parts, class T>(const std::string& name, T Parts::*member) {
            // Both template arguments are deduced from the member pointer, so an entry names the
            // owning class once: &LimoParts::limo gives Parts = LimoParts, and T is that field's
            // type.
            d.property(
                name,
                [member](PlayState& s) {
                    // This default-made object supplies the initial values on stages with other
                    // parts, so a Parts class must be default constructible. It is made when a
                    // getter first runs and then kept; being const, it still holds its initial
                    // values for later reads.
                    static const Parts unbuilt;
                    // The stage pointer has to be tested before partsAs is called through it,
                    // since the stage is made only during the set-up.
                    if (!s.stage) return Value();
                    // A null result means the running stage has parts of another class. Reading
                    // "limo" on a stage built with PhillyParts, for example, takes the value from
                    // `unbuilt`.
                    const Parts* parts = s.stage->partsAs<Parts>();
                    return Reflection::toValue((parts ? *parts : unbuilt).*member);
                },
                [member](PlayState& s, const Value& v) {
                    // Both a missing stage and a stage with other parts end as a null pointer
                    // here, and the setter then returns false without touching anything.
                    Parts* parts = s.stage ? s.stage->partsAs<Parts>() : nullptr;
                    return parts && Reflection::fromValue(v, parts->*member);
                });
        };
        // A field of the stage itself; null (and not writable) before the stage is built.
        auto staged = [&d](const std::string& name, auto Stage::*member) {
            d.property(
                name, [member](PlayState& s) { return s.stage ? Reflection::toValue((*s.stage).*member) : Value(); },
                [member](PlayState& s, const Value& v) {
                    // The stage test comes first and short-circuits, so before the set-up has made
                    // the stage the write yields false and the pointer is not followed.
                    return s.stage && Reflection::fromValue(v, (*s.stage).*member);
                });
        };
        // The common route for operations: whatever the callable, it is stored as a function that
        // takes the screen and the argument list and returns a Value. The helpers below adapt void
        // methods to that shape.
        auto op = [&d](const std::string& name, std::function<Value(PlayState&, const Args&)> fn) {
            d.method(name, std::move(fn));
        };
        // An effect of the stage's moving parts of one class (given the screen when it takes the
        // host); nothing on a stage with other parts.
        auto partOp = [&op]<class Parts, class... Host>(const std::string& name, void (Parts::*member)(Host & ...)) {
            // The pack Host is deduced from the method's reference parameters. An effect without
            // parameters gives an empty pack and is called with nothing; one that takes a host
            // gets the screen itself, cast to that base class. The caller's own arguments are
            // ignored in both cases.
            op(name, [member](PlayState& s, const Args&) {
                if (Parts* parts = s.stage ? s.stage->partsAs<Parts>() : nullptr)
                    (parts->*member)(static_cast<Host&>(s)...);
                return Value();
            });
        };
        // Captures nothing, so the operations below can copy it into their stored lambdas. Where
        // an argument is optional, they test its result for null and put in the default
        // themselves.
        auto arg = [](const Args& a, std::size_t i) { return Reflection::arg(a, i); };
        // Adapts an action without a result to the Value-returning shape `op` expects, answering
        // null. The action is captured by copy because the temporary lambda passed in is gone once
        // the entry has been registered.
        auto none = [](auto&& action) {
            return [action](PlayState& s, const Args& a) {
                action(s, a);
                return Value();
            };
        };

        parted("halloweenLevel", &SpookyParts::halloweenLevel);
        own("songLength", &PlayState::songLength);
        own("tolvanEngineWatermark", &PlayState::tolvanEngineWatermark);
        own("storyDifficultyText", &PlayState::storyDifficultyText);
        own("iconRPC", &PlayState::iconRPC);
        own("detailsText", &PlayState::detailsText);
        own("detailsPausedText", &PlayState::detailsPausedText);
        own("vocals", &PlayState::vocals);
        own("notes", &PlayState::notes);
        own("unspawnNotes", &PlayState::unspawnNotes);
        own("strumLine", &PlayState::strumLine);
        judged("curSection", &HitJudgement::curSection);
        own("camFollow", &PlayState::camFollow);
        own("camZooming", &PlayState::camZooming);
        own("curSong", &PlayState::curSong);
        own("gfSpeed", &PlayState::gfSpeed);
        // The health bar reads this entry by its string, so renaming it breaks the bar without a
        // compile error.
        judged("health", &HitJudgement::health);
        judged("combo", &HitJudgement::combo);
        judged("accuracy", &HitJudgement::accuracy);
        judged("accuracyDefault", &HitJudgement::accuracyDefault);
        judged("totalNotesHit", &HitJudgement::totalNotesHit);
        judged("totalNotesHitDefault", &HitJudgement::totalNotesHitDefault);
        judged("totalPlayed", &HitJudgement::totalPlayed);
        judged("ss", &HitJudgement::ss);
        own("healthBarBG", &PlayState::healthBarBG);
        own("healthBar", &PlayState::healthBar);
        // Read by its string too, by the position bar: the name here and the one given to the bar
        // have to stay the same.
        own("songPositionBar", &PlayState::songPositionBar);
        own("generatedMusic", &PlayState::generatedMusic);
        own("startingSong", &PlayState::startingSong);
        own("iconP1", &PlayState::iconP1);
        own("iconP2", &PlayState::iconP2);
        own("camHUD", &PlayState::camHUD);
        own("camGame", &PlayState::camGame);
        judged("notesHitArray", &HitJudgement::notesHitArray);
        own("currentFrames", &PlayState::currentFrames);
        own("dialogue", &PlayState::dialogue);
        parted("halloweenBG", &SpookyParts::halloweenBG);
        parted("isHalloween", &SpookyParts::isHalloween);
        parted("phillyCityLights", &PhillyParts::phillyCityLights);
        parted("phillyTrain", &PhillyParts::phillyTrain);
        parted("trainSound", &PhillyParts::trainSound);
        parted("nycBuildings", &NycParts::nycBuildings);
        staged("slowingSpeed", &Stage::slowingSpeed);
        parted("limo", &LimoParts::limo);
        parted("grpLimoDancers", &LimoParts::grpLimoDancers);
        parted("fastCar", &LimoParts::fastCar);
        own("songName", &PlayState::songName);
        parted("upperBoppers", &MallParts::upperBoppers);
        parted("bottomBoppers", &MallParts::bottomBoppers);
        parted("santa", &MallParts::santa);
        own("fc", &PlayState::fc);
        parted("bgGirls", &SchoolParts::bgGirls);
        own("wiggleShit", &PlayState::wiggleShit);
        parted("dojoFront", &DojoParts::dojoFront);
        staged("lessons", &Stage::lessons);
        own("talking", &PlayState::talking);
        judged("songScore", &HitJudgement::songScore);
        judged("songScoreDef", &HitJudgement::songScoreDef);
        own("scoreTxt", &PlayState::scoreTxt);
        own("replayTxt", &PlayState::replayTxt);
        own("defaultCamZoom", &PlayState::defaultCamZoom);
        own("funneEffect", &PlayState::funneEffect);
        own("inCutscene", &PlayState::inCutscene);
        own("triggeredAlready", &PlayState::triggeredAlready);
        own("allowedToHeadbang", &PlayState::allowedToHeadbang);
        own("botPlayState", &PlayState::botPlayState);
        judged("saveNotes", &HitJudgement::saveNotes);
        own("executeModchart", &PlayState::executeModchart);
        op("addObject",
           [](PlayState& s, const Args& a) { return Value(s.addObject(a.empty() ? nullptr : a[0].asBasic())); });
        // Without an argument, or with one that yields no object, the call does nothing.
        op("removeObject", none([](PlayState& s, const Args& a) {
               if (auto object = a.empty() ? nullptr : a[0].asBasic()) s.removeObject(object);
           }));
        op("create", none([](PlayState& s, const Args&) { s.create(); }));
        // A null dialogue box is passed on rather than filtered out, unlike the note operations
        // below, because the intro has a path without dialogue that goes to the count-down.
        op("schoolIntro", none([arg](PlayState& s, const Args& a) { s.schoolIntro(arg(a, 0).as<DialogueBox>()); }));
        own("startTimer", &PlayState::startTimer);
        own("perfectMode", &PlayState::perfectMode);
        own("luaWiggles", &PlayState::luaWiggles);
        op("startCountdown", none([](PlayState& s, const Args&) { s.startCountdown(); }));
        own("previousFrameTime", &PlayState::previousFrameTime);
        own("lastReportedPlayheadPosition", &PlayState::lastReportedPlayheadPosition);
        own("songTime", &PlayState::songTime);
        own("songStarted", &PlayState::songStarted);
        op("startSong", none([](PlayState& s, const Args&) { s.startSong(); }));
        own("debugNum", &PlayState::debugNum);
        op("generateSong", none([arg](PlayState& s, const Args& a) { s.generateSong(arg(a, 0).asString()); }));
        // Both notes must be present before they are compared; otherwise the answer is null, which
        // a caller can tell from 0 for equal times. Strum times of 500 and 750 give -1.
        op("sortByShit", [arg](PlayState&, const Args& a) {
            const auto first = arg(a, 0).as<Note>(), second = arg(a, 1).as<Note>();
            return first && second ? Value(PlayState::sortByShit(first, second)) : Value();
        });
        op("generateStaticArrows",
           none([arg](PlayState& s, const Args& a) { s.generateStaticArrows(arg(a, 0).asInt()); }));
        // Forwards to the stage, which owns the tween, and does nothing until the stage has been
        // made.
        op("tweenCamIn", none([](PlayState& s, const Args&) {
               if (s.stage) s.stage->tweenCamIn();
           }));
        op("openSubState", none([arg](PlayState& s, const Args& a) {
               if (auto sub = arg(a, 0).as<engine::SubState>()) s.openSubState(sub);
           }));
        op("closeSubState", none([](PlayState& s, const Args&) { s.closeSubState(); }));
        op("resyncVocals", none([](PlayState& s, const Args&) { s.resyncVocals(); }));
        own("paused", &PlayState::paused);
        own("startedCountdown", &PlayState::startedCountdown);
        own("canPause", &PlayState::canPause);
        own("nps", &PlayState::nps);
        own("maxNPS", &PlayState::maxNPS);
        op("update", none([arg](PlayState& s, const Args& a) { s.update(arg(a, 0).asFloat()); }));
        op("endSong", none([](PlayState& s, const Args&) { s.endSong(); }));
        own("endingSong", &PlayState::endingSong);
        judged("hits", &HitJudgement::hits);
        judged("offsetTest", &HitJudgement::offsetTest);
        own("timeShown", &PlayState::timeShown);
        own("currentTimingShown", &PlayState::currentTimingShown);
        // popUpScore belongs to the judgement and takes a reference, so the note is checked before
        // it is dereferenced.
        op("popUpScore", none([arg](PlayState& s, const Args& a) {
               if (auto note = arg(a, 0).as<Note>()) s.judgement.popUpScore(*note);
           }));
        // C++ default arguments do not apply to by-name calls, so the tolerance of 10 is repeated
        // here and must match the declaration. Values 100 and 105 without a third argument give
        // true. An explicit 0 is not null and is used as given.
        op("NearlyEquals", [arg](PlayState&, const Args& a) {
            const Value tolerance = arg(a, 2);
            return Value(PlayState::NearlyEquals(arg(a, 0).asFloat(), arg(a, 1).asFloat(),
                                                 tolerance.isNull() ? 10 : tolerance.asFloat()));
        });
        own("upHold", &PlayState::upHold);
        own("downHold", &PlayState::downHold);
        own("rightHold", &PlayState::rightHold);
        own("leftHold", &PlayState::leftHold);
        op("keyShit", none([](PlayState& s, const Args&) { s.keyShit(); }));
        // The test is for null and not for zero, because 0 is a real lane: a call without an
        // argument misses lane 1, while a call with 0 misses lane 0.
        op("noteMiss", none([arg](PlayState& s, const Args& a) {
               const Value lane = arg(a, 0);
               s.judgement.noteMiss(lane.isNull() ? 1 : lane.asInt());
           }));
        op("updateAccuracy", none([](PlayState& s, const Args&) { s.judgement.updateAccuracy(); }));
        // The method takes the note by reference, so a missing note answers null instead of a
        // count.
        op("getKeyPresses", [arg](PlayState& s, const Args& a) {
            const auto note = arg(a, 0).as<Note>();
            return note ? Value(s.getKeyPresses(*note)) : Value();
        });
        judged("mashing", &HitJudgement::mashing);
        judged("mashViolations", &HitJudgement::mashViolations);
        own("etternaModeScore", &PlayState::etternaModeScore);
        // The list's positions are the lanes: [true, false, false, true] means lanes 0 and 3 are
        // pressed. The vector gets exactly as many entries as the list has.
        op("noteCheck", none([arg](PlayState& s, const Args& a) {
               std::vector<bool> pressed;
               for (const Value& lane : arg(a, 0).asList()) pressed.push_back(lane.asBool());
               if (auto note = arg(a, 1).as<Note>()) s.noteCheck(pressed, note);
           }));
        // The second argument counts as true when left out, so only a value that converts to false
        // turns it off.
        op("goodNoteHit", none([arg](PlayState& s, const Args& a) {
               const Value reset = arg(a, 1);
               if (auto note = arg(a, 0).as<Note>()) s.judgement.goodNoteHit(note, reset.isNull() || reset.asBool());
           }));
        parted("fastCarCanDrive", &LimoParts::fastCarCanDrive);
        // Calling this by name on a stage without LimoParts, or before the stage is made, has no
        // effect and answers null.
        partOp("resetFastCar", &LimoParts::resetFastCar);
        partOp("fastCarDrive", &LimoParts::fastCarDrive);
        parted("trainMoving", &PhillyParts::trainMoving);
        parted("trainFrameTiming", &PhillyParts::trainFrameTiming);
        parted("trainCars", &PhillyParts::trainCars);
        parted("trainFinishing", &PhillyParts::trainFinishing);
        parted("trainCooldown", &PhillyParts::trainCooldown);
        partOp("trainStart", &PhillyParts::trainStart);
        parted("startedMoving", &PhillyParts::startedMoving);
        partOp("updateTrainPos", &PhillyParts::updateTrainPos);
        partOp("trainReset", &PhillyParts::trainReset);
        partOp("lightningStrikeShit", &SpookyParts::lightningStrikeShit);
        staged("danced", &Stage::danced);
        op("stepHit", none([](PlayState& s, const Args&) { s.stepHit(); }));
        parted("lightningStrikeBeat", &SpookyParts::lightningStrikeBeat);
        parted("lightningOffset", &SpookyParts::lightningOffset);
        op("beatHit", none([](PlayState& s, const Args&) { s.beatHit(); }));
        parted("curLight", &PhillyParts::curLight);

        // The statics, answering by class (and through any song screen).
        d.staticProperty("instance", [] {
            // `instance` is a raw pointer, so shared ownership is taken from the object itself;
            // wrapping the raw pointer in a new shared_ptr would create a second owner and delete
            // the screen twice. lock() gives an empty pointer once the last owner has let go.
            return PlayState::instance ? Value(PlayState::instance->weak_from_this().lock()) : Value();
        });
        // Several of these statics are references into SongContext::current. Taking the address of
        // a reference gives the address of the object it is bound to, so by-name reads and writes
        // share storage with code that uses the context directly. The references must therefore be
        // bound before this runs.
        d.staticField("curStage", &PlayState::curStage)
            .staticField("SONG", &PlayState::SONG)
            .staticField("isStoryMode", &PlayState::isStoryMode)
            .staticField("storyWeek", &PlayState::storyWeek)
            .staticField("storyPlaylist", &PlayState::storyPlaylist)
            .staticField("storyDifficulty", &PlayState::storyDifficulty)
            .staticField("weekSong", &PlayState::weekSong)
            .staticField("shits", &PlayState::shits)
            .staticField("bads", &PlayState::bads)
            .staticField("goods", &PlayState::goods)
            .staticField("sicks", &PlayState::sicks)
            .staticField("songPosBG", &PlayState::songPosBG)
            .staticField("songPosBar", &PlayState::songPosBar)
            .staticField("rep", &PlayState::rep)
            .staticField("loadRep", &PlayState::loadRep)
            .staticField("noteBools", &PlayState::noteBools)
            .staticField("dad", &PlayState::dad)
            .staticField("gf", &PlayState::gf)
            .staticField("boyfriend", &PlayState::boyfriend)
            .staticField("prevCamFollow", &PlayState::prevCamFollow)
            .staticField("strumLineNotes", &PlayState::strumLineNotes)
            .staticField("playerStrums", &PlayState::playerStrums)
            .staticField("cpuStrums", &PlayState::cpuStrums)
            .staticField("misses", &PlayState::misses)
            .staticField("offsetTesting", &PlayState::offsetTesting)
            .staticField("campaignScore", &PlayState::campaignScore)
            .staticField("daPixelZoom", &PlayState::daPixelZoom)
            .staticField("theFunne", &PlayState::theFunne)
            .staticField("repPresses", &PlayState::repPresses)
            .staticField("repReleases", &PlayState::repReleases)
            .staticField("timeCurrently", &PlayState::timeCurrently)
            .staticField("timeCurrentlyR", &PlayState::timeCurrentlyR)
            .staticField("songOffset", &PlayState::songOffset)
            .staticField("luaModchart", &PlayState::luaModchart)
            .staticField("songRate", &PlayState::songRate);
    });
}
