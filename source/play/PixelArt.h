#pragma once
// The pixel-art facts: the scale pixel-art sprites are drawn at and whether the running song's
// stage is drawn in pixel art. The notes, the rating pop-ups, the stages, the characters and the
// dialogue box read them; the song screen's static `daPixelZoom` refers to the same number, so
// it also answers by name.
class PixelArt {
public:
    // Scale of pixel-art sprites (6); never changed by the game.
    static double daPixelZoom;
    // True on the pixel-art school stages (the song context's stage, by its stage record).
    static bool onSchoolStage();
};
