#pragma once
// Shared set-up for the song screen tests (GameFixture): a fresh save slot with the option
// defaults, the song context back at its start values, the player "bf", and a small chart built
// in code. The runs use the generated instrumental of the tutorial, so they need the generated
// assets.
#include "frame/Highscore.h"
#include "menus/CharacterState.h"
#include "play/Note.h"
#include "play/PlayState.h"
#include "play/ReplayOptions.h"
#include "play/Song.h"
#include "play/SongRunner.h"
#include "support/GameFixture.h"

#include "engine/core/G.h"
#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Keyboard.h"
#include "engine/media/Save.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class SongFixture : public testgame::GameFixture {
protected:
    SongFixture() {
        gameSetup.storePrefix = "zq-play-";
        gameSetup.neededFiles = {"manifest/songs.json", "assets/songs/tutorial/Inst.ogg"};
        gameSetup.playsSongs = true;
    }

    void setUpState() override {
        resetContext();
        keepSongGraphics();
    }
    void tearDownState() override { resetContext(); }

    // The pictures of the fixture's song (stage, singers, notes, HUD) are decoded once for the
    // whole test program and kept in the image cache, so each run only builds its objects.
    static void keepSongGraphics() {
        static bool kept = false;
        if (kept) return;
        kept = true;
        PlayState::SONG = fixtureChart();
        SongRunner runner;
        runner.step();
        runner.keepGraphics();
        resetContext();
    }

    static void setOption(const std::string& key, engine::Dynamic value) {
        engine::G::save().data.set(key, std::move(value));
    }

    static NoteEntry entry(double time, double lane, double sustain = 0) { return NoteEntry{time, lane, sustain}; }

    // 120 beats per minute (a beat 500 ms, a step 125 ms). Section 0 is the player's:
    //   1000 left, 1500 right (left to pass), 2000 down, 2500 up held for two steps
    //   (pieces at 2625 and 2750), and lane 5: an opponent note, down, at 3300.
    // Section 1 is the opponent's; its lane 4 is a player note: left at 3600.
    static std::shared_ptr<SongData> fixtureChart() {
        auto chart = std::make_shared<SongData>();
        chart->song = "Tutorial";
        chart->bpm = 120;
        chart->speed = 1;
        chart->needsVoices = false;
        chart->player1 = "bf";
        chart->player2 = "dad";
        chart->gfVersion = "gf";
        chart->stage = "stage";
        chart->noteStyle = "normal";
        chart->validScore = true;
        SectionData first;
        first.lengthInSteps = 16;
        first.mustHitSection = true;
        first.sectionNotes = {entry(1000, 0), entry(1500, 3), entry(2000, 1), entry(2500, 2, 250), entry(3300, 5)};
        SectionData second;
        second.lengthInSteps = 16;
        second.sectionNotes = {entry(3600, 4)};
        chart->notes = {first, second};
        return chart;
    }

    // The normal chart of a song folder with its notes taken out: two empty sections of 16 steps,
    // both the opponent's until a test turns one; null when the chart does not read. The fit
    // tests set the stages up with it.
    static std::shared_ptr<SongData> emptiedChart(const char* folder) {
        auto chart = Song::loadFromJson(Highscore::formatSong(folder, 1), folder);
        if (!chart) return nullptr;
        SectionData empty;
        empty.lengthInSteps = 16;
        empty.mustHitSection = false;
        chart->notes = {empty, empty};
        return chart;
    }

    // Every note of the running screen, on screen or still to come, by strum time.
    static std::vector<std::shared_ptr<Note>> allNotes(const PlayState& screen) {
        std::vector<std::shared_ptr<Note>> all;
        for (const auto& note : screen.notes->members)
            if (note && note->exists) all.push_back(note);
        all.insert(all.end(), screen.unspawnNotes.begin(), screen.unspawnNotes.end());
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return a->strumTime < b->strumTime; });
        return all;
    }
};
