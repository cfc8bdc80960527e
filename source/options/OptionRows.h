#pragma once
// The rows of letters of the options screens: the tinted backdrop behind them (the replay list's
// too), one menu row per text 70 pixels apart, the cursor stepping with wrap-around and the
// scroll sound (the replay list's too, over its MenuList), and the selected row lit while the
// others are dimmed.
#include "engine/core/TypedGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}
class Alphabet;

class OptionRows {
public:
    // The menu background, tinted, enlarged by a tenth and centred.
    static std::shared_ptr<engine::Sprite> backdrop();
    // The menu row for a text in slot index (placed, not yet aimed at a slot).
    static std::shared_ptr<Alphabet> row(std::size_t index, const std::string& text);
    // Replaces the rows with one per text, each aimed at its own slot.
    static void list(engine::TypedGroup<Alphabet>& rows, const std::vector<std::string>& texts);
    // Plays the scroll sound and moves selected by change, wrapping at both ends of `count` rows.
    static void step(int& selected, int change, std::size_t count);
    // Aims every row at its place relative to the selected one; the selected row is opaque.
    static void highlight(engine::TypedGroup<Alphabet>& rows, int selected);
};
