/*
 * Each update derives step and beat afresh from Conductor::songPosition, so nothing accumulates
 * and a seek is followed at once. Hooks run after both values are set, and the base class updates
 * last. Save data is read every frame, which lets a changed frame-rate option take effect without
 * reopening the screen. The root may be null, so every use of it is guarded.
 */
#include "frame/MusicBeatState.h"

#include "frame/Conductor.h"
#include "frame/Main.h"
#include "frame/PlayerSettings.h"

#include "engine/core/G.h"
#include "engine/core/Reflection.h"
#include "engine/core/Trace.h"
#include "engine/media/Regex.h"
#include "engine/media/Save.h"
#include "engine/media/UrlOpener.h"

namespace {

const std::string fpsCapKey = "fpsCap";
const std::string fpsRainKey = "fpsRain";

// Frame-rate caps above this are left for the song screen's own handling.
constexpr double highestAppliedCap = 290;
// Updates between two rainbow colour changes, minus one.
constexpr int rainbowDelay = 6;

void declareReflection() {
    // The static's initialiser runs once per program, so building many screens declares the fields
    // a single time.
    static const bool declared = [] {
        engine::Reflection::declare<MusicBeatState>("MusicBeatState")
            .field("lastBeat", &MusicBeatState::lastBeat)
            .field("lastStep", &MusicBeatState::lastStep)
            .field("curStep", &MusicBeatState::curStep)
            .field("curBeat", &MusicBeatState::curBeat);
        return true;
    }();
    (void)declared;
}

} // namespace

MusicBeatState::MusicBeatState(std::shared_ptr<engine::TransitionData> transIn,
                               std::shared_ptr<engine::TransitionData> transOut) {
    declareReflection();
    // A null argument leaves the member as the base class set it.
    if (transIn) this->transIn = std::move(transIn);
    if (transOut) this->transOut = std::move(transOut);
}

Controls& MusicBeatState::controls() const { return PlayerSettings::player1Controls(); }

void MusicBeatState::create() {
    // Unlike update, this applies no upper limit, so a saved 300 is passed on here. A value that
    // is not positive is ignored by the root.
    if (Main* root = Main::root()) root->setFPSCap(engine::G::save().data.get(fpsCapKey).asNumber());
    if (transIn) ZQ_TRACE("reg " + transIn->region.toString());
    engine::TransitionableState::create();
}

void MusicBeatState::update(double elapsed) {
    const int oldStep = curStep;
    updateCurStep();
    updateBeat();
    // A change of step fires one call however far the song moved: from 3 to 8 calls stepHit once,
    // with curStep 8. Backward jumps count too, while step 0 and negative steps stay silent.
    if (curStep != oldStep && curStep > 0) stepHit();

    const engine::Dynamic& data = engine::G::save().data;
    Main* root = Main::root();
    // The counter climbs from 0 to 6 over six updates and the seventh changes the colour. It also
    // climbs while the option is off, so switching it on usually shows a colour straight away.
    if (data.get(fpsRainKey).asBool() && skippedFrames >= rainbowDelay) {
        // The index is wrapped before use because the increment below can leave it at 7, one past
        // the last colour.
        if (currentColor >= static_cast<int>(array.size())) currentColor = 0;
        if (root) root->changeFPSColor(array[static_cast<size_t>(currentColor)]);
        ++currentColor;
        skippedFrames = 0;
    } else {
        ++skippedFrames;
    }

    const engine::Dynamic cap = data.get(fpsCapKey);
    // The cap is set only when it differs from the current one. A missing value keeps the current
    // cap.
    if (root && !cap.isNull() && cap.asNumber() != root->getFPSCap() && cap.asNumber() <= highestAppliedCap)
        root->setFPSCap(cap.asNumber());

    engine::TransitionableState::update(elapsed);
}

// With false a tempo change counts from its exact position on; the overlays pass true.
void MusicBeatState::updateCurStep() { curStep = Conductor::stepAt(Conductor::songPosition, false); }

void MusicBeatState::updateBeat() { curBeat = Conductor::beatOfStep(curStep); }

void MusicBeatState::stepHit() {
    if (curStep % 4 == 0) beatHit();
}

void MusicBeatState::beatHit() {}

void MusicBeatState::fancyOpenURL(const std::string& address) {
    engine::Regex webScheme("^https?://");
    engine::UrlOpener::open(webScheme.match(address) ? address : "http://" + address);
}
