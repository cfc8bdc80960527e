#pragma once
// Plays a song's score: the band's instrumental (drums, bass, chords, arpeggios and the lead's
// hook, arranged after the song's style) and the vocal take with both singers' lines.
#include "audio/AudioBuffer.h"
#include "audio/Composition.h"

namespace assetgen {

class SongRenderer {
public:
    static constexpr int sampleRate = 44100;
    // Peak levels: the game plays both tracks at full volume and clamps their sum, so together
    // they must stay below full scale.
    static constexpr float instrumentalPeak = 0.65f;
    static constexpr float vocalPeak = 0.48f;

    explicit SongRenderer(const Composition& score) : score_(score) {}

    // Stereo instrumental; the alternate arrangement backs the crossover character's take.
    AudioBuffer instrumental(bool alternate) const;
    // Mono vocals: the opponent's and the player's lines; crossoverTake has the crossover character sing the player's part.
    AudioBuffer vocals(bool crossoverTake) const;

private:
    const Composition& score_;
};

} // namespace assetgen
