#pragma once
// The settings a replay plays back with (bot play on, the replay's scroll speed and direction),
// held as a layer over the player's own options: while it is applied, the song screen's option
// reads (PlayOptions) see the replay's values, but the save object itself is never changed, so
// no flush can store them and the player's options are exactly as they were once the layer is
// cleared. The song screen applies it for a replay and clears it on every road out of one.
#include "engine/media/Dynamic.h"

#include <string>

struct ReplayData;

class ReplayOptions {
public:
    // Lays the replay's botplay, scrollSpeed and downscroll over the save keys.
    static void apply(const ReplayData& replay);
    // Removes the layer; the save keys read as the player's own again.
    static void clear();
    static bool active();
    // The layer's value of a save key; null when the layer does not hold that key.
    static engine::Dynamic find(const std::string& key);
};
