/*
 * Builds the game's sound effects and menu loops from code, one recipe per name. render() looks a
 * name up in a table of callables and runs the match, so nothing is synthesised until it is asked
 * for. One-shot sounds go through effect(), which owns the buffers, the reverb and the final
 * level, while menu music goes through loop(), which also folds the tail back to the start. Seeds
 * are written into the recipes, so changing one, or the order in which random numbers are drawn,
 * changes the sound.
 */
#include "audio/SoundEffects.h"

#include "audio/Composer.h"
#include "audio/Instruments.h"
#include "audio/Reverb.h"
#include "audio/SeededRandom.h"
#include "audio/Singer.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace assetgen {
namespace {

constexpr int rate = SoundEffects::sampleRate;

// A mono or stereo effect: the recipe plays into an instrument set, then the room and the level are applied.
AudioBuffer effect(double seconds, int channels, float peak, float wet, std::uint64_t seed,
                   const std::function<void(Instruments&, AudioBuffer&)>& recipe) {
    // The length is fixed before the recipe plays, so seconds has to cover the last note, its
    // release and the reverb tail.
    const std::size_t frames = static_cast<std::size_t>(seconds * rate);
    AudioBuffer dry(channels, rate, frames);
    AudioBuffer send(channels, rate, frames);
    Instruments band(dry, send, seed);
    // Runs before effect() returns, which is why recipes may capture their caller's locals by
    // reference.
    recipe(band, dry);
    // With wet at 0 the room is skipped and whatever the recipe put into send is dropped.
    if (wet > 0) {
        Reverb room(rate, 0.8, 0.75);
        room.apply(send, dry, wet);
    }
    // The finished sound is scaled to peak, so the gains inside a recipe set only the balance
    // between its parts.
    dry.normalizePeak(peak);
    return dry;
}

// A new Singer for each call means its oscillators and filters start fresh, and an effect does not
// depend on what was rendered before it.
void sing(AudioBuffer& out, SingerKind kind, std::uint64_t seed, const std::vector<SungNote>& notes) {
    Singer singer(Singer::colourOf(kind), rate, seed);
    singer.sing(out, notes);
}

// Leaves level at its default of 1.0. The pitch is used as given, without the register shift that
// songs get from Singer::tonicFor().
SungNote sung(double start, double length, double midi, int syllable) {
    SungNote n;
    n.start = start;
    n.length = length;
    n.midi = midi;
    n.syllable = syllable;
    return n;
}

// A looping menu track: chords, bass, drums and a tune drawn from the chords, folded into a seamless loop.
struct LoopPlan {
    // The recipes fill this struct by position, so the field order matters: swapping neighbours of
    // the same type, such as bars and root, or snare and hat, would still compile.
    double bpm;
    int bars;
    int root;
    bool minor;
    // Must not be empty, because the bar number is taken modulo its size. Four chords over 16 bars
    // are played four times.
    std::vector<int> chords; // one chord root (scale degree) per bar, repeated
    Wave lead;
    Wave pad;
    bool chip;
    // In all three lanes 'x' is a loud hit and any other mark except '.' a soft one.
    const char* kick; // 16-step patterns, '.' = rest
    const char* snare;
    const char* hat;
    // Steps that fall on a beat get 0.2 more, so 0.45 means 0.65 there and 0.45 between beats.
    double density; // chance of a tune note on each eighth
    std::uint64_t seed;
};

AudioBuffer loop(const LoopPlan& plan) {
    // A sixteenth note in seconds, 60 / bpm / 4. At 100 bpm it is 0.15 s, and 8 bars of 16 steps
    // last 19.2 s.
    const double step = 15.0 / plan.bpm;
    const double loopSeconds = plan.bars * 16 * step;
    const std::size_t loopFrames = static_cast<std::size_t>(loopSeconds * rate);
    // The three extra seconds catch releases and reverb that ring past the loop point, so that
    // foldLoop() has them to work with.
    AudioBuffer dry(2, rate, loopFrames + 3 * rate);
    AudioBuffer send(2, rate, loopFrames + 3 * rate);
    Instruments band(dry, send, plan.seed);
    // The tune has its own generator, so the numbers it draws are not affected by how many the
    // instruments use.
    SeededRandom random(plan.seed ^ 0x5151);
    Voicing pad = Voicing(plan.pad, 0.6, 0.7, 0.3, plan.chip ? 5000 : 1500, 0.5);
    pad.unison = plan.chip ? 1 : 3;
    pad.detuneCents = 12;
    pad.attack = plan.chip ? 0.003 : 0.08;
    const Voicing bass = Voicing(plan.chip ? Wave::Triangle : Wave::Saw, 0.15, 0.6, 0.05, 600, 0.0);
    const Voicing lead = Voicing(plan.lead, 0.25, 0.5, 0.12, 4000, 0.35);
    // Declared outside the bar loop so the tune carries on across bar lines. It wanders over the
    // scale and does not look at the current chord.
    int degree = 4;
    for (int bar = 0; bar < plan.bars; ++bar) {
        const int chord = plan.chords[bar % plan.chords.size()];
        const double t0 = bar * 16 * step;
        for (int k = 0; k < 3; ++k) {
            int midi = plan.root - 12 + Composer::semitones(chord + 2 * k, plan.minor);
            while (midi > 66) midi -= 12;
            while (midi < 53) midi += 12;
            band.tone(t0, 16 * step, midi, 0.1f, (k - 1) * 0.4f, pad);
        }
        // Folded downwards only, so a low key keeps its low bass: root 62 starts from 38 and is
        // left there.
        int bassMidi = plan.root - 24 + Composer::semitones(chord, plan.minor);
        while (bassMidi > 47) bassMidi -= 12;
        for (int s = 0; s < 16; ++s) {
            const double t = t0 + s * step;
            if (plan.kick[s] != '.') band.kick(t, plan.kick[s] == 'x' ? 0.8f : 0.5f, plan.chip);
            if (plan.snare[s] != '.') band.snare(t, plan.snare[s] == 'x' ? 0.45f : 0.25f, plan.chip);
            if (plan.hat[s] != '.') band.hat(t, plan.hat[s] == 'x' ? 0.15f : 0.09f, false, plan.chip);
            // Four bass notes to the bar, each half a step short of the next. The third, at step
            // 8, is raised by 7 semitones whatever the scale.
            if (s % 4 == 0) band.tone(t, 3.5 * step, bassMidi + (s == 8 ? 7 : 0), 0.3f, 0.0f, bass);
            if (s % 2 == 0 && random.chance(s % 4 == 0 ? plan.density + 0.2 : plan.density)) {
                degree += random.range(-2, 2);
                // Turning back by 3 keeps the degree within 0 to 9, since one move is at most 2: a
                // fall to -2 becomes 1 and a climb to 11 becomes 8.
                if (degree < 0) degree += 3;
                if (degree > 9) degree -= 3;
                // A long note begun on step 14 runs past the end of its bar; in the last bar that
                // part lands in the extra seconds and is folded back.
                const int length = random.chance(0.3) ? 4 : 2;
                band.tone(t, length * step * 0.9, plan.root + Composer::semitones(degree, plan.minor), 0.18f, 0.15f,
                          lead);
            }
        }
    }
    Reverb room(rate, 1.0, 0.8);
    // The order of these steps matters. The reverb has to come before the fold so that its tail is
    // folded too, and the level is set last because folding can raise the peak.
    room.apply(send, dry, 0.35f);
    dry.foldLoop(loopFrames);
    dry.normalizePeak(0.7f);
    return dry;
}

// A short closing flourish: a rising arpeggio into a held chord.
AudioBuffer flourish(bool chip, std::uint64_t seed) {
    return effect(3.4, 2, 0.75f, 0.4f, seed, [chip](Instruments& band, AudioBuffer&) {
        const int notes[] = {60, 64, 67, 72, 76, 79};
        const Voicing pluck = Voicing(chip ? Wave::Pulse25 : Wave::Triangle, 0.3, 0.4, 0.4, 6000, 0.4, !chip);
        // The notes start 0.08 s apart, the last at 0.4 s, and alternate between the two sides.
        // Each lasts 0.5 s, so they overlap and are still ringing when the chord enters.
        for (int i = 0; i < 6; ++i) band.tone(0.08 * i, 0.5, notes[i], 0.25f, (i % 2 ? 0.3f : -0.3f), pluck);
        Voicing pad = Voicing(chip ? Wave::Square : Wave::Saw, 0.8, 0.6, 1.2, chip ? 4000 : 2200, 0.6);
        pad.unison = chip ? 1 : 3;
        pad.detuneCents = 10;
        // The chord ends at 2.1 s, which leaves 1.3 s of the buffer for its long release and the
        // reverb.
        for (int midi : {48, 55, 60, 64, 67}) band.tone(0.5, 1.6, midi, 0.14f, 0.0f, pad);
        band.crash(0.5, 0.25f);
        band.kick(0.5, 0.7f, chip);
    });
}

AudioBuffer countIn(int index, bool pixel) {
    // Three rising calls and a higher, longer "go" with a chord under it.
    const double midi = 62 + index * 2;
    const bool go = index == 3;
    return effect(
        go ? 0.9 : 0.6, 1, 0.7f, 0.15f, 300 + index + (pixel ? 10 : 0), [=](Instruments& band, AudioBuffer& out) {
            // The index also picks the syllable, so the four calls are "ta", "te", "da", "ba" in
            // the normal voice and "bi", "bo", "ba", "pu" in the pixel one.
            sing(out, pixel ? SingerKind::BoyPixel : SingerKind::Pico, 77 + index,
                 {sung(0.0, go ? 0.45 : 0.22, midi + (go ? 5 : 0), index)});
            const Voicing bell = Voicing(pixel ? Wave::Square : Wave::Sine, 0.15, 0.0, 0.1, 8000, 0.2, !pixel);
            // The bell follows the base pitch and not the raised call, so under the final call it
            // plays 92, two octaves above 68.
            band.tone(0.0, 0.25, midi + 24, 0.25f, 0.0f, bell);
            if (go)
                for (int m : {67, 71, 74}) band.tone(0.02, 0.5, m + 12, 0.12f, 0.0f, bell);
        });
}

AudioBuffer lossSting(bool pixel) {
    return effect(1.8, 1, 0.75f, 0.3f, pixel ? 41 : 40, [pixel](Instruments& band, AudioBuffer&) {
        const Voicing fall = Voicing(pixel ? Wave::Square : Wave::Saw, 0.25, 0.5, 0.2, pixel ? 5000 : 2500, 0.3);
        const int notes[] = {67, 63, 60, 54};
        // The first three notes last 0.12 s of their 0.14 s slots, which leaves a small gap
        // between them, and the fourth is held for 0.7 s.
        for (int i = 0; i < 4; ++i) band.tone(i * 0.14, i == 3 ? 0.7 : 0.12, notes[i], 0.3f, 0.0f, fall);
        band.kick(0.0, 0.8f, pixel);
        band.noise(0.0, 0.5, 3000, 300, 0.7, 0.4f, 0.0f, 0.002);
    });
}

AudioBuffer miss(int index) {
    // One entry per sound, so index must be 0, 1 or 2.
    const double root[] = {50, 47, 52};
    return effect(0.4, 1, 0.7f, 0.0f, 50 + index, [&](Instruments& band, AudioBuffer&) {
        Voicing buzz = Voicing(Wave::Saw, 0.06, 0.0, 0.05, 1800, 0.0);
        buzz.cutoffSweep = 2000;
        band.tone(0.0, 0.16, root[index], 0.5f, 0.0f, buzz);
        // Sits 0.6 of a semitone above the first tone, so the two clash and beat instead of
        // sounding as one note.
        band.tone(0.0, 0.16, root[index] + 0.6, 0.4f, 0.0f, buzz);
        band.noise(0.0, 0.08, 900, 400, 1.0, 0.4f, 0.0f, 0.001);
    });
}

AudioBuffer thunder(int index) {
    return effect(3.5, 2, 0.8f, 0.5f, 60 + index, [index](Instruments& band, AudioBuffer&) {
        band.noise(0.0, 0.25, 5000, 1500, 0.6, 1.0f, -0.2f, 0.001);
        // The index delays the two later bursts, so the second variant rolls in at 0.15 s and 0.5
        // s instead of 0.05 s and 0.3 s. The longest burst then ends at 3.35 s, just inside the
        // 3.5 s buffer.
        band.noise(0.05 + index * 0.1, 3.2, 260, 60, 0.7, 1.6f, 0.1f, 0.15);
        band.noise(0.3 + index * 0.2, 1.5, 400, 90, 0.9, 0.9f, -0.3f, 0.05);
    });
}

AudioBuffer carPass(int index) {
    return effect(1.6, 2, 0.8f, 0.2f, 70 + index, [index](Instruments& band, AudioBuffer&) {
        // This burst fades in slowly on one side and the next starts on the other at 0.6 s. Their
        // overlap of 0.1 s makes the car seem to cross.
        band.noise(0.0, 0.7, 600, 2600, 0.8, 0.8f, -0.8f, 0.5);
        band.noise(0.6, 0.9, 2600, 500, 0.8, 0.8f, 0.8f, 0.01);
        Voicing engine = Voicing(Wave::Saw, 0.5, 0.9, 0.3, 900, 0.1);
        band.tone(0.2, 0.5, 45 + index * 2, 0.4f, -0.4f, engine);
        // Four semitones below the approaching engine, like the pitch drop of something driving
        // past.
        band.tone(0.65, 0.6, 41 + index * 2, 0.4f, 0.4f, engine);
    });
}

const std::map<std::string, std::function<AudioBuffer()>>& recipes() {
    // Built once, on the first call, and kept for the life of the program, so the iterators
    // render() takes from separate calls belong to the same map.
    static const std::map<std::string, std::function<AudioBuffer()>> table = {
        {"scrollMenu",
         [] {
             return effect(0.15, 1, 0.6f, 0.0f, 1, [](Instruments& b, AudioBuffer&) {
                 const Voicing blip = Voicing(Wave::Square, 0.03, 0.0, 0.02, 5000, 0.0);
                 b.tone(0.0, 0.035, 84, 0.5f, 0.0f, blip);
                 // Starts as the first blip ends and is 7 semitones higher. The cancel sound takes
                 // the same interval downwards, from 79 to 72.
                 b.tone(0.035, 0.04, 91, 0.4f, 0.0f, blip);
             });
         }},
        {"confirmMenu",
         [] {
             return effect(1.2, 2, 0.7f, 0.4f, 2, [](Instruments& b, AudioBuffer&) {
                 const Voicing chime = Voicing(Wave::Triangle, 0.3, 0.3, 0.5, 7000, 0.5, true);
                 const int notes[] = {72, 76, 79, 84, 88};
                 // Notes start every 0.05 s but last 0.3 s, so they pile up into a chord while the
                 // pan moves from -0.4 to 0.4.
                 for (int i = 0; i < 5; ++i) b.tone(i * 0.05, 0.3, notes[i], 0.3f, (i - 2) * 0.2f, chime);
             });
         }},
        {"cancelMenu",
         [] {
             return effect(0.3, 1, 0.6f, 0.0f, 3, [](Instruments& b, AudioBuffer&) {
                 const Voicing blip = Voicing(Wave::Square, 0.05, 0.2, 0.03, 3000, 0.0);
                 b.tone(0.0, 0.06, 79, 0.5f, 0.0f, blip);
                 b.tone(0.07, 0.1, 72, 0.5f, 0.0f, blip);
             });
         }},
        {"GF_1",
         [] {
             // The four GF sounds differ in pitch, length, seed and syllable: the indexes 0 to 3
             // give "la", "lo", "da" and "di".
             return effect(0.4, 1, 0.6f, 0.1f, 11,
                           [](Instruments&, AudioBuffer& o) { sing(o, SingerKind::Girl, 11, {sung(0, 0.12, 74, 0)}); });
         }},
        {"GF_2",
         [] {
             return effect(0.4, 1, 0.6f, 0.1f, 12,
                           [](Instruments&, AudioBuffer& o) { sing(o, SingerKind::Girl, 12, {sung(0, 0.1, 76, 1)}); });
         }},
        {"GF_3",
         [] {
             return effect(0.4, 1, 0.6f, 0.1f, 13,
                           [](Instruments&, AudioBuffer& o) { sing(o, SingerKind::Girl, 13, {sung(0, 0.14, 72, 2)}); });
         }},
        {"GF_4",
         [] {
             return effect(0.4, 1, 0.6f, 0.1f, 14,
                           [](Instruments&, AudioBuffer& o) { sing(o, SingerKind::Girl, 14, {sung(0, 0.1, 79, 3)}); });
         }},
        {"clickText",
         [] {
             return effect(0.08, 1, 0.6f, 0.0f, 15, [](Instruments& b, AudioBuffer&) {
                 b.noise(0.0, 0.012, 3500, 2500, 1.2, 1.0f, 0.0f, 0.0005);
                 b.tone(0.0, 0.015, 96, 0.2f, 0.0f, Voicing(Wave::Sine, 0.01, 0.0, 0.01, 9000, 0.0));
             });
         }},
        {"pixelText",
         [] {
             return effect(0.06, 1, 0.5f, 0.0f, 16, [](Instruments& b, AudioBuffer&) {
                 b.tone(0.0, 0.025, 86, 0.5f, 0.0f, Voicing(Wave::Square, 0.02, 0.5, 0.01, 9000, 0.0));
             });
         }},
        {"ANGRY_TEXT_BOX",
         [] {
             return effect(0.8, 1, 0.75f, 0.2f, 17, [](Instruments& b, AudioBuffer&) {
                 Voicing buzz = Voicing(Wave::Saw, 0.3, 0.3, 0.2, 1200, 0.2);
                 buzz.unison = 3;
                 buzz.detuneCents = 40;
                 // 36 and 37 are a semitone apart, and with the wide detuning this gives a harsh
                 // growl instead of a chord.
                 for (int m : {36, 37, 43}) b.tone(0.0, 0.4, m, 0.4f, 0.0f, buzz);
                 b.kick(0.0, 1.0f, false);
                 b.noise(0.0, 0.3, 2000, 500, 0.6, 0.6f, 0.0f, 0.001);
             });
         }},
        {"vdz_loss_sfx", [] { return lossSting(false); }},
        {"vdz_loss_sfx-pixel", [] { return lossSting(true); }},
        {"gameover_quillop",
         [] {
             return effect(1.5, 1, 0.7f, 0.2f, 21, [](Instruments&, AudioBuffer& o) {
                 // The second note begins 0.05 s after the first ends, under the 0.06 s limit in
                 // Singer::sing(), so the voice slides down from 57 to 52. A wider gap would make
                 // it a separate attack.
                 sing(o, SingerKind::Quillop, 21, {sung(0.05, 0.35, 57, 0), sung(0.45, 0.7, 52, 3)});
             });
         }},
        {"believe",
         [] {
             return effect(1.3, 1, 0.7f, 0.2f, 22, [](Instruments&, AudioBuffer& o) {
                 // The gap of 0.02 s makes this a glide as well, rising from 55 to 62.
                 sing(o, SingerKind::Quillop, 22, {sung(0.0, 0.16, 55, 1), sung(0.18, 0.7, 62, 2)});
             });
         }},
        {"missnote1", [] { return miss(0); }},
        {"missnote2", [] { return miss(1); }},
        {"missnote3", [] { return miss(2); }},
        {"quillop_miss1",
         [] {
             return effect(0.5, 1, 0.7f, 0.0f, 23, [](Instruments&, AudioBuffer& o) {
                 sing(o, SingerKind::Quillop, 23, {sung(0.0, 0.25, 55, 3)});
             });
         }},
        {"quillop_miss2",
         [] {
             return effect(0.5, 1, 0.7f, 0.0f, 24, [](Instruments&, AudioBuffer& o) {
                 sing(o, SingerKind::Quillop, 24, {sung(0.0, 0.12, 57, 2), sung(0.13, 0.15, 52, 3)});
             });
         }},
        {"intro3", [] { return countIn(0, false); }},
        {"intro2", [] { return countIn(1, false); }},
        {"intro1", [] { return countIn(2, false); }},
        {"introGo", [] { return countIn(3, false); }},
        {"intro3-pixel", [] { return countIn(0, true); }},
        {"intro2-pixel", [] { return countIn(1, true); }},
        {"intro1-pixel", [] { return countIn(2, true); }},
        {"introGo-pixel", [] { return countIn(3, true); }},
        {"ANGRY",
         [] {
             return effect(1.2, 1, 0.75f, 0.2f, 31, [](Instruments& b, AudioBuffer& o) {
                 // Pitch 45 lies below the 46 to 57 in which tonicFor() would place this voice's
                 // tonic.
                 sing(o, SingerKind::SenpaiAngry, 31, {sung(0.0, 0.7, 45, 0)});
                 b.noise(0.0, 0.6, 800, 200, 0.8, 0.3f, 0.0f, 0.05);
             });
         }},
        {"Lights_Turn_On",
         [] {
             return effect(2.2, 2, 0.8f, 0.4f, 32, [](Instruments& b, AudioBuffer&) {
                 b.kick(0.0, 1.0f, false);
                 b.noise(0.0, 0.08, 2500, 1200, 1.0, 0.8f, 0.0f, 0.001);
                 Voicing hum = Voicing(Wave::Saw, 0.5, 0.9, 0.6, 500, 0.3);
                 hum.attack = 0.3;
                 b.tone(0.1, 1.2, 33, 0.3f, 0.0f, hum);
                 // A tenth of a semitone above the octave of the 33 hum. That is about 110.6 Hz
                 // against the hum's 110 Hz overtone, so the two drift slowly in and out of phase.
                 b.tone(0.1, 1.2, 45.1, 0.2f, 0.0f, hum);
             });
         }},
        {"Lights_Shut_off",
         [] {
             return effect(1.5, 2, 0.8f, 0.4f, 33, [](Instruments& b, AudioBuffer&) {
                 b.kick(0.0, 1.0f, false);
                 b.noise(0.0, 0.1, 2000, 800, 1.0, 0.8f, 0.0f, 0.001);
                 Voicing hum = Voicing(Wave::Saw, 0.2, 0.3, 0.5, 400, 0.3);
                 b.tone(0.02, 0.5, 40, 0.3f, 0.0f, hum);
             });
         }},
        {"Senpai_Dies",
         [] {
             return effect(4.0, 2, 0.8f, 0.6f, 34, [](Instruments& b, AudioBuffer& o) {
                 std::vector<SungNote> wail;
                 // Six notes fall in steps of 3 from 70 to 55. The gaps of 0.02 s join them by
                 // glides into one wail, and the four syllables wrap, so the last two repeat the
                 // first two.
                 for (int i = 0; i < 6; ++i) wail.push_back(sung(0.3 + i * 0.45, 0.43, 70 - i * 3, i));
                 sing(o, SingerKind::Spirit, 34, wail);
                 b.noise(0.0, 3.6, 6000, 150, 0.5, 0.6f, 0.0f, 0.8);
             });
         }},
        {"SNAP",
         [] {
             return effect(0.12, 1, 0.7f, 0.0f, 35, [](Instruments& b, AudioBuffer&) {
                 b.noise(0.0, 0.05, 2500, 2200, 1.5, 1.0f, 0.0f, 0.0005);
             });
         }},
        {"thunder_1", [] { return thunder(0); }},
        {"thunder_2", [] { return thunder(1); }},
        {"train_passes",
         [] {
             return effect(7.5, 2, 0.8f, 0.3f, 36, [](Instruments& b, AudioBuffer&) {
                 Voicing horn = Voicing(Wave::Saw, 0.6, 0.9, 0.25, 1400, 0.4);
                 horn.attack = 0.05;
                 horn.unison = 2;
                 horn.detuneCents = 8;
                 for (double t : {0.4, 2.6})
                     for (int m : {58, 62, 65}) b.tone(t, 0.7, m, 0.15f, 0.3f, horn);
                 // Swells for 4.5 s of its 4.9 s, so it peaks shortly before the wheels start at
                 // 4.7 s.
                 b.noise(0.0, 4.9, 90, 220, 0.7, 1.2f, 0.4f, 4.5);
                 // Gives 19 clacks, the last at about 6.32 s, while the pan moves from -0.64 to
                 // about 0.66 as the train goes by.
                 for (double t = 4.7; t < 6.4; t += 0.09)
                     b.noise(t, 0.05, 1800, 1500, 1.5, 0.7f, (t - 5.5) * 0.8f, 0.001);
                 // Ends at 7.3 s, close to the end of the 7.5 s buffer, so a longer rumble would
                 // need a longer effect.
                 b.noise(4.7, 2.6, 300, 100, 0.7, 1.3f, 0.0f, 0.01);
             });
         }},
        {"carPass0", [] { return carPass(0); }},
        {"carPass1", [] { return carPass(1); }},
        {"freakyMenu",
         [] {
             // At 102 bpm the 16 bars last about 37.6 s, twice as many bars as the other loops
             // have.
             return loop({102,
                          16,
                          67,
                          false,
                          {0, 5, 3, 4},
                          Wave::Square,
                          Wave::Saw,
                          false,
                          "x.....x.x.......",
                          "....x.......x...",
                          "o.o.o.o.o.o.o.o.",
                          0.45,
                          101});
         }},
        {"breakfast",
         [] {
             return loop({88,
                          8,
                          65,
                          false,
                          {0, 3, 1, 4},
                          Wave::Triangle,
                          Wave::Triangle,
                          false,
                          "x.......x.......",
                          "........x.......",
                          "..o...o...o...o.",
                          0.35,
                          102});
         }},
        {"gameOver",
         [] {
             return loop({100,
                          8,
                          62,
                          true,
                          {0, 5, 3, 4},
                          Wave::Triangle,
                          Wave::Saw,
                          false,
                          "x.......x.......",
                          "........x.......",
                          "o...o...o...o...",
                          0.25,
                          103});
         }},
        {"gameOverEnd", [] { return flourish(false, 104); }},
        {"gameOverEnd-pixel", [] { return flourish(true, 105); }},
        {"Lunchbox",
         [] {
             return loop({100,
                          8,
                          69,
                          false,
                          {0, 3, 4, 0},
                          Wave::Pulse25,
                          Wave::Square,
                          true,
                          "x.......x.......",
                          "....x.......x...",
                          "o.o.o.o.o.o.o.o.",
                          0.5,
                          106});
         }},
        {"LunchboxScary",
         [] {
             // The snare lane is all rests but must still hold 16 characters, because loop() reads
             // every step of it.
             return loop({76,
                          8,
                          62,
                          true,
                          {0, 0, 5, 4},
                          Wave::Triangle,
                          Wave::Saw,
                          false,
                          "x...............",
                          "................",
                          "o.......o.......",
                          0.2,
                          107});
         }},
    };
    return table;
}

} // namespace

AudioBuffer SoundEffects::render(const std::string& name) {
    const auto found = recipes().find(name);
    // An unknown name throws instead of returning silence, so a misspelt one is noticed at once.
    // Names match exactly, including case.
    if (found == recipes().end()) throw std::invalid_argument("no sound recipe for " + name);
    // Renders afresh on every call; nothing is cached, so a caller that needs the sound twice
    // should keep the buffer.
    return found->second();
}

} // namespace assetgen
