// The chart reader, and the tempo map the song screen builds from what it reads.
#include "frame/Conductor.h"
#include "play/ChartText.h"
#include "play/Song.h"

#include "engine/core/Trace.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setTraceHook([](const std::string&) {});
    const std::shared_ptr<SongData> song = Song::parseJSONshit(std::string(reinterpret_cast<const char*>(data), size));
    if (song) {
        Conductor::changeBPM(song->bpm);
        Conductor::mapBPMChanges(*song);
        for (double position : {0.0, 1000.0, 1e7}) Conductor::stepAt(position, false);
        // What the reader takes, the chart writer writes back as a chart it takes again, and
        // that chart writes the same text again: what was stored is carried, not reworked.
        const std::string text = ChartText::chartText(*song);
        const std::shared_ptr<SongData> again = Song::parseJSONshit(text);
        if (!again || ChartText::chartText(*again) != text) std::abort();
    }
    return 0;
}
