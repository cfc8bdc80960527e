#pragma once
// A singing synth voice: a pitched source (with scoop, glide and vibrato) through three
// vowel formants, with short consonants at note onsets. Each character sings with its own
// colour (register, formant size, source, roughness).
#include "audio/Biquad.h"
#include "audio/Oscillator.h"
#include "audio/SeededRandom.h"
#include "audio/SongCatalog.h"

#include <vector>

namespace assetgen {

class AudioBuffer;

struct SungNote {
    double start = 0;  // seconds
    double length = 0; // seconds
    double midi = 60;
    int syllable = 0; // index into the voice's syllables (wraps)
    float level = 1.0f;
};

struct VoiceColour {
    int centre; // MIDI note the singer's tonic is placed near (the register)
    Wave source;
    double formantScale;   // >1 smaller throat (brighter), <1 bigger
    double vibratoDepth;   // semitones
    double vibratoRate;    // Hz
    double breath;         // noise mixed into the source
    double growl;          // sub-octave roughness
    bool pixel;            // quantised, 8-bit feel
    const char* syllables; // consonant + vowel pairs, e.g. "badobi"
};

class Singer {
public:
    Singer(const VoiceColour& colour, int sampleRate, std::uint64_t seed);

    // The colour a character sings with.
    static VoiceColour colourOf(SingerKind kind);
    // The singer's tonic for a song in the key of root: root moved by octaves to the register.
    static int tonicFor(const VoiceColour& colour, int root);
    // Sings the notes (in time order) into the buffer.
    void sing(AudioBuffer& out, const std::vector<SungNote>& notes);

private:
    void setVowel(char vowel);

    VoiceColour colour_;
    double rate_;
    SeededRandom random_;
    Oscillator source_;
    Oscillator sub_;
    Oscillator vibrato_;
    Biquad formants_[3];
    Biquad hiss_;
};

} // namespace assetgen
