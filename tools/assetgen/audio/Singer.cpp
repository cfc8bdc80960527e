/*
 * Synthesises singing by sending a pitched source through three band-pass filters tuned to a
 * vowel, one sample at a time. sing() walks the notes, picks a consonant and vowel for each from
 * the voice's syllable string, and adds the result into the caller's buffer. The oscillators,
 * filters and random generator are members that run on from one note to the next, so the sound
 * depends on note order as well as on the seed. setVowel() must run before a note's samples,
 * because it tunes the filters they pass through.
 */
#include "audio/Singer.h"

#include "audio/AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {
namespace {

struct Vowel {
    char name;
    double f1, f2, f3;
};
constexpr Vowel vowels[] = {
    {'a', 760, 1150, 2500}, {'e', 520, 1800, 2500}, {'i', 300, 2250, 3000},
    {'o', 560, 880, 2450},  {'u', 330, 850, 2250},
};
// Letters outside the table fall back to the first row, 'a', so an unexpected syllable still
// sounds.
const Vowel& vowelNamed(char name) {
    for (const Vowel& v : vowels)
        if (v.name == name) return v;
    return vowels[0];
}
constexpr double formantGain[3] = {1.0, 0.55, 0.25};
// Bandwidths in Hz: setVowel() divides the centre frequency by them to get the filter's Q, so 'a'
// at scale 1.0 gives 760 / 90, about 8.4, for the lowest band.
constexpr double formantWidth[3] = {90, 120, 180};

} // namespace

Singer::Singer(const VoiceColour& colour, int sampleRate, std::uint64_t seed)
    : colour_(colour), rate_(sampleRate), random_(seed), hiss_(Biquad::Kind::BandPass, 4500, 1.0, sampleRate) {
    setVowel('a');
}

VoiceColour Singer::colourOf(SingerKind kind) {
    switch (kind) {
    case SingerKind::Girl:
        return {64, Wave::Saw, 1.18, 0.25, 5.6, 0.08, 0.0, false, "lalodadi"};
    case SingerKind::Dad:
        return {43, Wave::Saw, 0.82, 0.18, 5.0, 0.04, 0.12, false, "badabodo"};
    case SingerKind::Kids:
        return {62, Wave::Pulse25, 1.35, 0.3, 6.5, 0.06, 0.0, false, "tatiteto"};
    case SingerKind::Monster:
        return {40, Wave::Saw, 0.72, 0.1, 4.0, 0.22, 0.45, false, "garogudo"};
    case SingerKind::Pico:
        return {52, Wave::Saw, 0.95, 0.12, 5.2, 0.1, 0.05, false, "tatedaba"};
    case SingerKind::Mom:
        return {60, Wave::Saw, 1.1, 0.3, 5.3, 0.07, 0.0, false, "madenali"};
    case SingerKind::Parents:
        return {50, Wave::Saw, 0.95, 0.22, 5.0, 0.05, 0.08, false, "hohonela"};
    case SingerKind::Senpai:
        return {55, Wave::Square, 1.0, 0.1, 6.0, 0.0, 0.0, true, "dadidoda"};
    case SingerKind::SenpaiAngry:
        return {52, Wave::Square, 0.9, 0.15, 7.0, 0.05, 0.15, true, "gadagoda"};
    case SingerKind::Spirit:
        return {48, Wave::Saw, 0.8, 0.4, 3.2, 0.3, 0.25, true, "hooahuwo"};
    case SingerKind::Onion:
        return {52, Wave::Saw, 0.9, 0.15, 5.5, 0.06, 0.1, false, "hiyahota"};
    case SingerKind::Moose:
        return {43, Wave::Saw, 0.78, 0.2, 4.6, 0.05, 0.2, false, "moburuba"};
    case SingerKind::Flea:
        return {60, Wave::Pulse25, 1.25, 0.2, 6.2, 0.08, 0.0, false, "tizifila"};
    case SingerKind::Sunny:
        return {64, Wave::Saw, 1.22, 0.3, 5.8, 0.05, 0.0, false, "nanilalu"};
    case SingerKind::Boy:
        return {55, Wave::Saw, 1.05, 0.15, 5.5, 0.06, 0.0, false, "bibobapu"};
    case SingerKind::BoyPixel:
        return {55, Wave::Pulse25, 1.05, 0.1, 6.0, 0.0, 0.0, true, "bibobapu"};
    case SingerKind::Quillop:
        return {52, Wave::Saw, 0.9, 0.35, 4.8, 0.12, 0.03, false, "yoyeruwa"};
    }
    return {60, Wave::Saw, 1.0, 0.2, 5.0, 0.05, 0.0, false, "la"};
}

// The window from centre - 6 to centre + 5 holds exactly twelve notes, so there is one answer and
// the second loop cannot undo the first. With centre 43 it spans 37 to 48, and a root of 67 drops
// to 55 and then 43.
int Singer::tonicFor(const VoiceColour& colour, int root) {
    int tonic = root;
    while (tonic > colour.centre + 5) tonic -= 12;
    while (tonic < colour.centre - 6) tonic += 12;
    return tonic;
}

void Singer::setVowel(char vowel) {
    const Vowel& v = vowelNamed(vowel);
    const double f[3] = {v.f1, v.f2, v.f3};
    for (int k = 0; k < 3; ++k) {
        const double hz = f[k] * colour_.formantScale;
        formants_[k].set(Biquad::Kind::BandPass, hz, hz / formantWidth[k], rate_);
    }
}

void Singer::sing(AudioBuffer& out, const std::vector<SungNote>& notes) {
    // The minimum of 1 keeps the modulo below from dividing by zero. "lalodadi" has 4 pairs, so
    // syllable 5 wraps to 1 and sings "lo".
    const std::size_t pairs = std::max<std::size_t>(1, std::strlen(colour_.syllables) / 2);
    double previousMidi = -1.0;
    double previousEnd = -10.0;
    for (const SungNote& note : notes) {
        const char consonant = colour_.syllables[(note.syllable % pairs) * 2];
        setVowel(colour_.syllables[(note.syllable % pairs) * 2 + 1]);
        // A gap under 60 ms, or an overlap, slides from the last pitch; otherwise the note scoops
        // up from a semitone below. The starting value of previousMidi rules out a glide on the
        // first note.
        const bool glide = previousMidi > 0 && note.start - previousEnd < 0.06;
        const double fromMidi = glide ? previousMidi : note.midi - 1.0;
        const double glideTime = glide ? 0.05 : 0.035;
        const double release = 0.05;
        const std::size_t start = out.frameAt(note.start);
        const std::size_t total = static_cast<std::size_t>((note.length + release) * rate_);
        const bool voicedOnset = consonant == 'm' || consonant == 'n' || consonant == 'l' || consonant == 'y' ||
            consonant == 'w' || consonant == 'r';
        const bool hissy = consonant == 's' || consonant == 'z' || consonant == 'h' || consonant == 'f';
        double hz = Oscillator::midiToHz(fromMidi);
        for (std::size_t i = 0; i < total; ++i) {
            const double s = i / rate_;
            double midi = note.midi;
            if (s < glideTime) midi = fromMidi + (note.midi - fromMidi) * (s / glideTime);
            // Vibrato fades in between 0.15 s and 0.35 s and is at half depth at 0.25 s, so
            // shorter notes stay straight.
            const double vibratoIn = std::clamp((s - 0.15) / 0.2, 0.0, 1.0);
            midi += colour_.vibratoDepth * vibratoIn * vibrato_.next(Wave::Sine, colour_.vibratoRate / rate_);
            // The pitch is converted on every eighth sample only, but the vibrato above has to
            // step on each one or it would run slow.
            if ((i & 7) == 0) hz = Oscillator::midiToHz(midi);
            float src = source_.next(colour_.source, hz / rate_);
            if (colour_.growl > 0)
                src *= static_cast<float>(1.0 + colour_.growl * sub_.next(Wave::Sine, hz * 0.5 / rate_));
            src += static_cast<float>(colour_.breath) * random_.noise();
            float voiced = 0.0f;
            for (int k = 0; k < 3; ++k) voiced += static_cast<float>(formantGain[k]) * formants_[k].process(src);
            // Envelope: consonant gap, attack, body, release.
            const double onset = voicedOnset ? 0.0 : (consonant == '-' ? 0.0 : 0.012);
            // A voiced consonant reaches half level at 15 ms and full level at 50 ms, so it stands
            // at 0.75 at 32.5 ms. Stops and hisses keep the voice silent for 12 ms and are full at
            // 27 ms.
            double env;
            if (s < onset)
                env = 0.0;
            else if (s < onset + 0.015)
                env = (s - onset) / 0.015 * (voicedOnset ? 0.5 : 1.0);
            else if (voicedOnset && s < 0.05)
                env = 0.5 + (s - 0.015) / 0.035 * 0.5;
            else
                env = 1.0;
            if (s > note.length) env *= std::max(0.0, 1.0 - (s - note.length) / release);
            float value = voiced * static_cast<float>(env);
            // Consonant noise: a click for stops, a longer hiss for fricatives.
            const double noiseLength = hissy ? 0.05 : (voicedOnset || consonant == '-' ? 0.0 : 0.014);
            // Added after the envelope, so the noise is heard inside the voice's silent gap. With
            // noiseLength 0 the test fails and the division is not reached.
            if (s < noiseLength)
                value +=
                    hiss_.process(random_.noise()) * (hissy ? 0.35f : 0.6f) * static_cast<float>(1.0 - s / noiseLength);
            // Rounds to steps of 1/32 before the note's level is applied, so a quieter note keeps
            // as many steps as a loud one.
            if (colour_.pixel) value = std::round(value * 32.0f) / 32.0f;
            out.add(start + i, value * note.level, value * note.level);
        }
        previousMidi = note.midi;
        previousEnd = note.start + note.length;
    }
}

} // namespace assetgen
