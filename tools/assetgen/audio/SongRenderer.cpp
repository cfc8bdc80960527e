/*
 * Renders a composed score to audio in two independent passes that share nothing but the score.
 * The instrumental walks the sections, looks up a band for the song's style and plays 16 steps per
 * section into a dry buffer and a reverb send. The vocal pass sorts the score's notes into three
 * singers and adds their lines into one mono buffer. Both passes end the same way, with the reverb
 * first and the peak level last, since the reverb changes the peak. Seeds come from the song's
 * name, so the same score draws the same random numbers on each run.
 */
#include "audio/SongRenderer.h"

#include "audio/Composer.h"
#include "audio/Instruments.h"
#include "audio/Reverb.h"
#include "audio/Singer.h"
#include "audio/SongCatalog.h"

#include <algorithm>
#include <string>

namespace assetgen {
namespace {

// A style's band: drum lanes and the bass line as 16-step patterns ('x' loud, 'o' soft,
// 'r' root, 'o' octave, 'f' fifth in the bass) and the instrument voicings.
struct Band {
    // The patterns are indexed from 0 to 15 without a length check, so each string needs 16
    // characters.
    const char* kick;
    const char* snare;
    const char* hat;
    const char* bass;
    // Selects the chip variant of the drums and also turns off the clap that doubles loud snares
    // in lively sections.
    bool chip;
    Voicing bassTone;
    Voicing padTone;
    Voicing leadTone;
    bool bells;
};

Band bandFor(SongStyle style) {
    const Voicing sawBass = Voicing(Wave::Saw, 0.12, 0.5, 0.05, 500, 0.0).withAttack(0.004).withSweep(1400);
    const Voicing squareBass = Voicing(Wave::Square, 0.1, 0.6, 0.04, 700, 0.0).withAttack(0.004).withSweep(900);
    const Voicing triangleBass = Voicing(Wave::Triangle, 0.2, 0.8, 0.05, 2000, 0.0).withAttack(0.004);
    const Voicing warmPad =
        Voicing(Wave::Saw, 0.6, 0.7, 0.25, 1400, 0.5).withUnison(3, 14).withAttack(0.08).withSweep(600);
    const Voicing organPad = Voicing(Wave::Square, 0.4, 0.8, 0.15, 1800, 0.5).withUnison(2, 8).withAttack(0.02);
    const Voicing softPad = Voicing(Wave::Triangle, 0.8, 0.8, 0.3, 3000, 0.6).withUnison(2, 10).withAttack(0.1);
    const Voicing chipPad = Voicing(Wave::Pulse25, 0.15, 0.5, 0.05, 6000, 0.2).withAttack(0.002);
    const Voicing squareLead = Voicing(Wave::Square, 0.15, 0.6, 0.08, 3500, 0.3).withSweep(2500);
    const Voicing sawLead = Voicing(Wave::Saw, 0.2, 0.6, 0.1, 3000, 0.35).withUnison(2, 9).withSweep(3000);
    const Voicing pulseLead = Voicing(Wave::Pulse25, 0.12, 0.5, 0.06, 5000, 0.25).withAttack(0.003);
    const Voicing triangleLead = Voicing(Wave::Triangle, 0.25, 0.6, 0.12, 6000, 0.35);
    const Voicing bellLead = Voicing(Wave::Sine, 0.35, 0.2, 0.3, 8000, 0.45, true).withAttack(0.002);
    switch (style) {
    case SongStyle::Lesson:
        return {"x.......x.......",
                "....x.......x...",
                "..o...o...o...o.",
                "r.......r...f...",
                false,
                triangleBass,
                softPad,
                triangleLead,
                false};
    case SongStyle::Stage:
        return {"x.....x.x.......",
                "....x.......x..o",
                "o.o.o.o.o.o.o.o.",
                "r.....r.r...f...",
                false,
                sawBass,
                warmPad,
                squareLead,
                false};
    case SongStyle::Spooky:
        return {"x..x....x..x....",
                "....x.......x...",
                "x.o.x.o.x.o.x.oo",
                "r..r..o.r..r..f.",
                false,
                squareBass,
                organPad,
                triangleLead,
                false};
    case SongStyle::Street:
        return {"x..x..x...x..x..",
                "....x.......x...",
                "oooooooooooooooo",
                "r.r.o.r..rr.o.f.",
                false,
                sawBass,
                warmPad,
                sawLead,
                false};
    case SongStyle::Drive:
        return {"x...x...x...x...",
                "....x.......x...",
                "..x...x...x...x.",
                "rrrrrrrrrrrrrrrr",
                false,
                sawBass,
                warmPad,
                pulseLead,
                false};
    case SongStyle::Festive:
        return {"x.......x.x.....",
                "....x.......x...",
                "o.o.o.o.o.o.o.o.",
                "r...f...r...f...",
                false,
                triangleBass,
                softPad,
                bellLead,
                true};
    case SongStyle::Haunted:
        return {"x.......x..x....",
                "........x.......",
                "o...o...o...o...",
                "r.......r..f....",
                false,
                sawBass,
                organPad,
                sawLead,
                false};
    case SongStyle::School:
        return {"x.......x.......",
                "....x.......x...",
                "o.o.o.o.o.o.o.o.",
                "r.o.r.o.r.o.r.o.",
                true,
                triangleBass,
                chipPad,
                pulseLead,
                false};
    case SongStyle::SchoolDark:
        return {"x.x...x.x.x...x.",
                "....x.......x...",
                "oooooooooooooooo",
                "rorororororororo",
                true,
                squareBass,
                chipPad,
                squareLead,
                false};
    case SongStyle::Dojo:
        return {"x...x..x..x.x...",
                "....x.......x...",
                "o.oxo.o.o.oxo.o.",
                "r..r..r.o..r..f.",
                false,
                squareBass,
                organPad,
                squareLead,
                false};
    case SongStyle::City:
        return {"x.....x...x.....",
                "....x.......x...",
                "o.o.o.o.o.o.o.o.",
                "r.....r...r..f..",
                false,
                sawBass,
                warmPad,
                sawLead,
                false};
    case SongStyle::Market:
        return {"x..x..x.x.......",
                "....x.......x...",
                "..o...o...o...o.",
                "r..f..r.o..r..f.",
                false,
                triangleBass,
                softPad,
                triangleLead,
                true};
    }
    // Reached only by a value outside the enumeration. Stage has its own case, so the recursion
    // ends after one call.
    return bandFor(SongStyle::Stage);
}

// Moves by whole octaves, so the note keeps its name. The range must span at least twelve notes,
// or the second loop could drop the result below low. With 53 to 66, a 49 becomes 61, while 53 and
// 65 both stay as they are.
int intoRange(int midi, int low, int high) {
    while (midi < low) midi += 12;
    while (midi > high) midi -= 12;
    return midi;
}

float level(char c) { return c == 'x' ? 1.0f : c == 'o' ? 0.6f : 0.0f; }

} // namespace

AudioBuffer SongRenderer::instrumental(bool alternate) const {
    const SongInfo& song = *score_.song;
    const std::size_t frames = static_cast<std::size_t>(score_.lengthMs / 1000.0 * sampleRate);
    AudioBuffer dry(2, sampleRate, frames);
    AudioBuffer send(2, sampleRate, frames);
    // The suffix gives the two arrangements of a song different random sequences.
    Instruments band(dry, send, SeededRandom::seedFrom(std::string(song.name) + (alternate ? "/alt" : "/inst")));
    const Band style = bandFor(alternate ? SongStyle::Dojo : song.style);
    const Voicing bell = bandFor(SongStyle::Festive).leadTone;
    const bool minor = song.minor;
    const int root = song.root;
    const int count = static_cast<int>(score_.sections.size());

    for (int index = 0; index < count; ++index) {
        const ScoreSection& section = score_.sections[index];
        // Taken from the section and not from the song, because the tempo can change partway
        // through.
        const double step = section.stepMs() / 1000.0;
        const double t0 = section.startMs / 1000.0;
        const bool ending = section.part == 3 && index == count - 1;
        // Holds back kick and snare in the opening section; hats, bass and pad still play.
        const bool quietIntro = section.part == 0 && index == 0;
        const bool lively = section.part == 2;
        // Chords: a close triad around middle C.
        int chord[3];
        // Stacks scale degrees 0, 2 and 4 above the section's chord and folds each into range by
        // itself, which can break their order. A major triad on root 61 starts as 49, 53, 56 and
        // folds to 61, 53, 56. The sort below restores 53, 56, 61, which the arpeggio and the
        // bells rely on to find the lowest and highest notes.
        for (int k = 0; k < 3; ++k)
            chord[k] = intoRange(root - 12 + Composer::semitones(section.chord + 2 * k, minor), 53, 66);
        std::sort(chord, chord + 3);
        const int bassRoot = intoRange(root - 24 + Composer::semitones(section.chord, minor), 36, 47);
        // Measured up from the folded root and not folded again, so the fifth stays above its root
        // even when it passes 47.
        const int bassFifth =
            bassRoot + Composer::semitones(section.chord + 4, minor) - Composer::semitones(section.chord, minor);

        const double padLength = ending ? 16 * step * 0.9 : 16 * step;
        for (int k = 0; k < 3; ++k)
            band.tone(t0, padLength, chord[k], ending ? 0.16f : 0.1f, (k - 1) * 0.4f, style.padTone);

        // The last bar is one struck chord; the continue skips the step loop and the hook.
        if (ending) {
            band.kick(t0, 0.9f, style.chip);
            band.crash(t0, 0.35f);
            band.tone(t0, 4 * step, bassRoot, 0.4f, 0.0f, style.bassTone);
            continue;
        }
        if (section.crash) band.crash(t0, 0.3f);

        for (int s = 0; s < 16; ++s) {
            const double t = t0 + s * step;
            // In a fill the last four steps drop the hat pattern and the snare climbs through
            // 0.25, 0.35, 0.45 and 0.55. The kick pattern carries on underneath.
            const bool inFill = section.fill && s >= 12;
            if (!quietIntro) {
                if (level(style.kick[s]) > 0) band.kick(t, 0.85f * level(style.kick[s]), style.chip);
                if (inFill)
                    band.snare(t, 0.25f + 0.1f * (s - 12), style.chip);
                else if (level(style.snare[s]) > 0) {
                    band.snare(t, 0.5f * level(style.snare[s]), style.chip);
                    if (lively && !style.chip && style.snare[s] == 'x') band.clap(t, 0.3f);
                }
            }
            if (!inFill && level(style.hat[s]) > 0)
                band.hat(t, 0.16f * level(style.hat[s]), s % 8 == 6 && lively, style.chip);
            // Fills resting odd steps with a faint hat, which gives lively sections a sixteenth
            // pulse; it does not look at inFill, so it also sounds during fills.
            if (lively && style.hat[s] == '.' && s % 2 == 1) band.hat(t, 0.06f, false, style.chip);
            // Bass: each mark sounds until the next mark.
            const char b = style.bass[s];
            if (b != '.') {
                // The search stops at the end of the bar, so a bass note does not carry into the
                // next section. In "r.......r...f..." the first mark lasts 8 steps and sounds for
                // 7.2 of them.
                int length = 1;
                while (s + length < 16 && style.bass[s + length] == '.') ++length;
                const int midi = b == 'o' ? bassRoot + 12 : b == 'f' ? bassFifth : bassRoot;
                band.tone(t, length * step * 0.9, midi, 0.32f, 0.0f, style.bassTone);
            }
            // Arpeggio over the sung parts: up the chord an octave higher, softer in verses.
            if (section.role != SectionRole::Band && s % 2 == 0 && (lively || s % 4 == 0)) {
                // Lively sections play every second step and cycle low, middle, high. The others
                // play every fourth step, where s / 2 is 0, 2, 4, 6, so the order becomes low,
                // high, middle, low and the pan stays on one side.
                const int note = chord[(s / 2) % 3] + 12;
                band.tone(t, step * 1.5, note, lively ? 0.07f : 0.05f, ((s / 2) % 2 ? 0.35f : -0.35f), style.leadTone);
            }
            if (style.bells && s % 8 == 0 && section.role != SectionRole::Band)
                band.tone(t, step * 4, chord[2] + 24, 0.05f, 0.5f, bell);
        }
        // The lead's hook in the second half of the intro and the start of the outro.
        if (section.hookBar >= 0) {
            for (const ScoreNote& note : score_.hook) {
                // For hook notes the section field is compared with hookBar, so it counts bars
                // within the hook and not sections of the song.
                if (note.section != section.hookBar) continue;
                const int midi = root - 12 + Composer::semitones(note.degree, minor);
                // A hook note of length 0 is still played as one step.
                band.tone(t0 + note.step * step, std::max(1, note.length) * step * 0.85, midi, 0.2f, 0.1f,
                          style.leadTone);
            }
        }
    }
    Reverb room(sampleRate, 1.0, 0.82);
    room.apply(send, dry, 0.35f);
    dry.normalizePeak(instrumentalPeak);
    return dry;
}

AudioBuffer SongRenderer::vocals(bool crossoverTake) const {
    const SongInfo& song = *score_.song;
    const std::size_t frames = static_cast<std::size_t>(score_.lengthMs / 1000.0 * sampleRate);
    AudioBuffer voice(1, sampleRate, frames);
    // The name is a C string, so it is wrapped in std::string to compare text and not pointers.
    const bool tutorialSwap = crossoverTake && std::string(song.name) == "Tutorial";
    const SingerKind opponentKind = tutorialSwap ? SingerKind::Sunny : song.opponentVoice;
    const SingerKind playerKind = crossoverTake ? SingerKind::Quillop : song.playerVoice;
    const std::string seedText = std::string(song.name) + (crossoverTake ? "/p" : "/v");
    // Three parts: the opponent, the opponent's alternate singer (its "-alt" sections), the player.
    const SingerKind kinds[3] = {opponentKind, song.altVoice, playerKind};
    for (int part = 0; part < 3; ++part) {
        const VoiceColour colour = Singer::colourOf(kinds[part]);
        // The part digit ends the seed text, as in "Fresh/v0" and "Fresh/v2", so the singers do
        // not share one noise sequence.
        Singer voiceOf(colour, sampleRate, SeededRandom::seedFrom(seedText + char('0' + part)));
        std::vector<SungNote> line;
        int syllable = 0;
        for (const ScoreNote& note : score_.notes) {
            const bool alternate = !note.player && score_.sections[note.section].altAnim;
            // Part 2 takes the player's notes, part 1 the opponent's in altAnim sections and part
            // 0 the rest, so each note is sung exactly once.
            if ((part == 2) != note.player || (part == 1) != alternate) continue;
            const double stepMs = score_.sections[note.section].stepMs();
            SungNote sung;
            sung.start = note.timeMs / 1000.0;
            // Held notes stop 0.3 of a step early to leave room before the next one: with 125 ms
            // steps, 500 ms becomes 462.5 ms. Other notes keep 80 percent of their length but at
            // least 60 ms, so 50 ms becomes 60 ms.
            sung.length = (note.hold ? note.lengthMs - 0.3 * stepMs : std::max(60.0, note.lengthMs * 0.8)) / 1000.0;
            // The octave shift is applied to the tonic and the degree is added afterwards, so the
            // melody keeps its shape even where it leaves the singer's register.
            sung.midi = Singer::tonicFor(colour, song.root) + Composer::semitones(note.degree, song.minor);
            sung.syllable = syllable++;
            sung.level = note.step % 4 == 0 ? 1.0f : 0.85f;
            line.push_back(sung);
        }
        if (!line.empty()) voiceOf.sing(voice, line);
    }
    // The reverb reads from this copy while its output goes into voice, so the input stays as it
    // was sung.
    AudioBuffer send = voice;
    Reverb room(sampleRate, 0.7, 0.7);
    room.apply(send, voice, 0.2f);
    // The three lines are scaled together, which keeps their balance.
    voice.normalizePeak(vocalPeak);
    return voice;
}

} // namespace assetgen
