#include "play/PlayStateNames.h"

#include "play/HitJudgement.h"
#include "play/PlayState.h"
#include "play/Stage.h"

#include "engine/core/Reflection.h"

#include <functional>
#include <mutex>

void PlayStateNames::declare()
{
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::Value;
        auto d = engine::Reflection::declare<PlayState>("PlayState", "MusicBeatState");
        d.field("songLength", &PlayState::songLength)
            .field("storyDifficultyText", &PlayState::storyDifficultyText)
            .field("iconRPC", &PlayState::iconRPC)
            .field("detailsText", &PlayState::detailsText)
            .field("detailsPausedText", &PlayState::detailsPausedText)
            .field("camZooming", &PlayState::camZooming)
            .field("curSong", &PlayState::curSong)
            .field("gfSpeed", &PlayState::gfSpeed)
            .field("songPositionBar", &PlayState::songPositionBar)
            .field("generatedMusic", &PlayState::generatedMusic)
            .field("startingSong", &PlayState::startingSong)
            .field("currentFrames", &PlayState::currentFrames)
            .field("fc", &PlayState::fc)
            .field("talking", &PlayState::talking)
            .field("defaultCamZoom", &PlayState::defaultCamZoom)
            .field("inCutscene", &PlayState::inCutscene)
            .field("triggeredAlready", &PlayState::triggeredAlready)
            .field("allowedToHeadbang", &PlayState::allowedToHeadbang)
            .field("executeModchart", &PlayState::executeModchart)
            .field("perfectMode", &PlayState::perfectMode)
            .field("previousFrameTime", &PlayState::previousFrameTime)
            .field("lastReportedPlayheadPosition", &PlayState::lastReportedPlayheadPosition)
            .field("songTime", &PlayState::songTime)
            .field("songStarted", &PlayState::songStarted)
            .field("debugNum", &PlayState::debugNum)
            .field("paused", &PlayState::paused)
            .field("startedCountdown", &PlayState::startedCountdown)
            .field("canPause", &PlayState::canPause)
            .field("nps", &PlayState::nps)
            .field("maxNPS", &PlayState::maxNPS)
            .field("endingSong", &PlayState::endingSong)
            .field("timeShown", &PlayState::timeShown)
            .field("upHold", &PlayState::upHold)
            .field("downHold", &PlayState::downHold)
            .field("rightHold", &PlayState::rightHold)
            .field("leftHold", &PlayState::leftHold)
            .field("etternaModeScore", &PlayState::etternaModeScore);

        // The hit judgement's fields answer as the screen's own.
        auto judged = [&d](const std::string& name, auto member) {
            d.property(
                name, [member](PlayState& s) { return engine::Reflection::toValue(s.judgement.*member); },
                [member](PlayState& s, const Value& v) { return engine::Reflection::fromValue(v, s.judgement.*member); });
        };
        judged("health", &HitJudgement::health);
        judged("combo", &HitJudgement::combo);
        judged("songScore", &HitJudgement::songScore);
        judged("songScoreDef", &HitJudgement::songScoreDef);
        judged("accuracy", &HitJudgement::accuracy);
        judged("accuracyDefault", &HitJudgement::accuracyDefault);
        judged("totalNotesHit", &HitJudgement::totalNotesHit);
        judged("totalNotesHitDefault", &HitJudgement::totalNotesHitDefault);
        judged("totalPlayed", &HitJudgement::totalPlayed);
        judged("ss", &HitJudgement::ss);
        judged("offsetTest", &HitJudgement::offsetTest);
        judged("mashing", &HitJudgement::mashing);
        judged("mashViolations", &HitJudgement::mashViolations);
        judged("curSection", &HitJudgement::curSection);

        // The song context and counters answer through any song screen.
        auto shared = [&d](const std::string& name, auto* variable) {
            d.property(
                name, [variable](PlayState&) { return engine::Reflection::toValue(*variable); },
                [variable](PlayState&, const Value& v) { return engine::Reflection::fromValue(v, *variable); });
        };
        shared("curStage", &PlayState::curStage);
        shared("isStoryMode", &PlayState::isStoryMode);
        shared("storyWeek", &PlayState::storyWeek);
        shared("storyDifficulty", &PlayState::storyDifficulty);
        shared("weekSong", &PlayState::weekSong);
        shared("shits", &PlayState::shits);
        shared("bads", &PlayState::bads);
        shared("goods", &PlayState::goods);
        shared("sicks", &PlayState::sicks);
        shared("loadRep", &PlayState::loadRep);
        shared("misses", &PlayState::misses);
        shared("offsetTesting", &PlayState::offsetTesting);
        shared("campaignScore", &PlayState::campaignScore);
        shared("daPixelZoom", &PlayState::daPixelZoom);
        shared("theFunne", &PlayState::theFunne);
        shared("repPresses", &PlayState::repPresses);
        shared("repReleases", &PlayState::repReleases);
        shared("timeCurrently", &PlayState::timeCurrently);
        shared("timeCurrentlyR", &PlayState::timeCurrentlyR);
        shared("songOffset", &PlayState::songOffset);
        shared("songRate", &PlayState::songRate);

        using Args = engine::Reflection::Args;
        auto op = [&d](const std::string& name, std::function<Value(PlayState&, const Args&)> fn) {
            d.method(name, std::move(fn));
        };
        auto number = [](const engine::Reflection::Args& args, std::size_t i, double fallback) {
            return i < args.size() && args[i].isNumber() ? args[i].asFloat() : fallback;
        };
        op("create", [](PlayState& s, const Args&) { s.create(); return Value(); });
        op("startCountdown", [](PlayState& s, const Args&) { s.startCountdown(); return Value(); });
        op("startSong", [](PlayState& s, const Args&) { s.startSong(); return Value(); });
        op("generateSong", [](PlayState& s, const Args&) { s.generateSong(""); return Value(); });
        op("generateStaticArrows", [number](PlayState& s, const Args& a) {
            s.generateStaticArrows(static_cast<int>(number(a, 0, 0)));
            return Value();
        });
        op("resyncVocals", [](PlayState& s, const Args&) { s.resyncVocals(); return Value(); });
        op("endSong", [](PlayState& s, const Args&) { s.endSong(); return Value(); });
        op("keyShit", [](PlayState& s, const Args&) { s.keyShit(); return Value(); });
        op("updateAccuracy", [](PlayState& s, const Args&) { s.judgement.updateAccuracy(); return Value(); });
        op("noteMiss", [number](PlayState& s, const Args& a) {
            s.judgement.noteMiss(static_cast<int>(number(a, 0, 1)));
            return Value();
        });
        op("update", [number](PlayState& s, const Args& a) { s.update(number(a, 0, 0)); return Value(); });
        op("stepHit", [](PlayState& s, const Args&) { s.stepHit(); return Value(); });
        op("beatHit", [](PlayState& s, const Args&) { s.beatHit(); return Value(); });
        op("closeSubState", [](PlayState& s, const Args&) { s.closeSubState(); return Value(); });
        op("tweenCamIn", [](PlayState& s, const Args&) {
            if (s.stage) s.stage->tweenCamIn();
            return Value();
        });
        op("NearlyEquals", [number](PlayState&, const Args& a) {
            return Value(PlayState::NearlyEquals(number(a, 0, 0), number(a, 1, 0), number(a, 2, 10)));
        });
        Stage::declareNames(d);
    });
}
