#pragma once
// The game's cast: one Figure design per singer, shared by the character sheets, the menu
// characters, the icons, the portraits and the title art so every appearance matches.
#include "graphics/Figure.h"

namespace assetgen {

class Cast {
public:
    static Figure boyfriend();     // the player: mint quiff, yellow jacket
    static Figure quillop();       // the crossover player: violet quills tipped gold, orange hoodie
    static Figure girlfriend();    // the speaker singer: long plum hair, sunflower dress
    static Figure sunny();         // the crossover speaker: orange curls, sky-blue overalls
    static Figure dad();           // tall, broad, maroon suit, silver streak
    static Figure mom();           // tall, silver-blue hair, emerald dress
    static Figure monster();       // lanky, horned, grey-green
    static Figure pico();          // wiry, ginger, red bandana
    static Figure spookyPumpkin(); // the smaller of the two costumed kids
    static Figure spookyGhoul();   // the taller one
    static Figure senpai();        // golden spikes, navy blazer
    static Figure senpaiAngry();
    static Figure spirit();       // a crimson wisp
    static Figure onion();        // bulb head, chef whites
    static Figure mooselini();    // antlers and a pinstripe suit
    static Figure fleaswallow();  // swallow head, gold jacket
    static Figure santa();        // the frightened mall helper
    static Figure tankman();      // icon only: helmeted, olive
    static Figure oldBoyfriend(); // icon only: the retro look of the player
};

} // namespace assetgen
