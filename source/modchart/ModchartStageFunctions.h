#pragma once
// The script functions that act on the song screen as a whole: making and taking off script
// sprites, swapping the opponent or player character, reading a screen member by name, the
// health, the game and HUD cameras and the judgement line.

class ModchartStageFunctions {
public:
    // Registers makeSprite, changeDadCharacter, changeBoyfriendCharacter, getProperty,
    // destroySprite, setHudAngle, setHealth, setHudPosition, getHudX, getHudY, setCamPosition,
    // getCameraX, getCameraY, setCamZoom, setHudZoom and setStrumlineY, in that order.
    static void add();
};
