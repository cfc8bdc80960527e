#pragma once
// The key script of a title run: keys and gamepad buttons going down and up at times since the
// start, one event a line:
//
//   # time (ms)  down|up  key (enter, escape, left, right, up, down, a letter, ... or pad:start)
//   11000 down enter
//   11050 up enter
//   # the mouse: the pointer to a point of the 1280 x 720 game screen, the left button
//   12000 move 640 360
//   12100 down mouse
//   12400 up mouse
//   # text typed into the field that has the keyboard: the rest of the line after one blank
//   13000 type /home/me/charts/bopeebo.json
//
// Blank lines and lines starting with '#' are skipped; a line that cannot be read is traced
// with its number and skipped.
#include "menus/MenuRunner.h"

#include <string>
#include <vector>

class MenuScript {
public:
    static std::vector<MenuRunner::InputEvent> parse(const std::string& text);
    // Empty (with a trace) when the file cannot be read.
    static std::vector<MenuRunner::InputEvent> load(const std::string& path);
};
