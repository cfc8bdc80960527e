#pragma once
// What every opponent-side character looks like right after construction: flip, smoothing,
// scale factor, first pose and its offset, and the hit box when built from 40 x 30 frames.

struct Built {
    // (40 x 30 fixture frames give the width and height below.)
    const char* name;
    bool flipX;
    bool antialiasing;
    double scale;
    double width;
    double height;
    const char* animation;
    double offsetX;
    double offsetY;
};

inline const Built builtTable[] = {
    {"bf", true, true, 1, 40, 30, "idle", -5, 0},
    {"bf-car", true, true, 1, 40, 30, "idle", -5, 0},
    {"bf-christmas", true, true, 1, 40, 30, "idle", -5, 0},
    {"bf-pixel", true, false, 6, 140, 80, "idle", 0, 0},
    {"bf-pixel-dead", true, false, 6, 240, 180, "firstDeath", 0, 0},
    {"dad", false, true, 1, 40, 30, "idle", 0, 0},
    {"fleaswallow", false, true, 1, 40, 30, "idle", 0, -50},
    {"gf", false, true, 1, 40, 30, "danceRight", 0, -9},
    {"gf-car", false, true, 1, 40, 30, "danceRight", 0, 0},
    {"gf-christmas", false, true, 1, 40, 30, "danceRight", 0, -9},
    {"gf-pixel", false, false, 6, 240, 180, "danceRight", 0, 0},
    {"mom", false, true, 1, 40, 30, "idle", 0, 0},
    {"mom-car", false, true, 1, 40, 30, "idle", 0, 0},
    {"monster", false, true, 1, 40, 30, "idle", 0, 0},
    {"monster-christmas", false, true, 1, 40, 30, "idle", 0, 0},
    {"mooselini", false, true, 1.2, 40, 30, "danceRight", 0, 0},
    {"onion", false, true, 1, 40, 30, "idle", 50, 45},
    {"quillop", false, true, 1, 40, 30, "idle", 0, 30},
    {"parents-christmas", false, true, 1, 40, 30, "idle", 0, 0},
    {"pico", true, true, 1, 40, 30, "idle", 0, 0},
    {"senpai", false, false, 6, 240, 180, "idle", 0, 0},
    {"senpai-angry", false, false, 6, 240, 180, "idle", 0, 0},
    {"spirit", false, false, 6, 240, 180, "idle", -220, -280},
    {"spooky", false, true, 1, 40, 30, "danceRight", 0, 0},
    {"sunny", false, true, 0.85, 40, 30, "danceRight", 45, -40},
};
