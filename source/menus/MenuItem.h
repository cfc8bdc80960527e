#pragma once
// A week's title image in the base story menu's list. It glides each frame towards its place
// in the list (480 + 120 px per row below the selected one, a fixed fraction of the distance
// per frame, scaled by 60 / the saved frame-rate cap) and, once its week is chosen, flashes
// between white and cyan. The crossover menu's twin, MenuItem1, shows the image one number up.
#include "engine/core/SpriteGroup.h"

#include <memory>

class MenuItem : public engine::SpriteGroup {
public:
    // Place in the list relative to the selection (0 selected, -1 one above, 1 one below).
    double targetY = 0;
    // The title image, the group's only member.
    std::shared_ptr<engine::Sprite> week;
    // Frames counted since flashing started.
    int flashingInt = 0;
    bool isFlashing = false;
    // Frames of one flash period: a tenth of a second at the frame rate of the construction.
    int fakeFramerate = 1;

    // The title of week `weekNum` ("storymenu/week" + weekNum) at (x, y).
    MenuItem(double x = 0, double y = 0, int weekNum = 0);

    void startFlashing();
    void update(double elapsed) override;

    // Frames of a flash period for a frame time in seconds: a tenth of a second rounded, at
    // least 1 (a frame time is taken as at most 0.1 s, as the game loop caps it).
    static int flashPeriod(double frameSeconds);

protected:
    // Builds the item with the image "storymenu/week" + imageNumber.
    MenuItem(double x, double y, int weekNum, int imageNumber);
};
