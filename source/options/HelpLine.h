#pragma once
// The line of small outlined text the options screens show over everything (the value and
// description line, the layout editor's help, the replay list's notices), and the half-dark
// band under it that springs up from below the screen together with the line.
#include <memory>
#include <string>

namespace engine {
class Sprite;
class Text;
} // namespace engine

class HelpLine {
public:
    // The text at y, fixed on the screen, white with a black outline.
    static std::shared_ptr<engine::Text> text(double y, const std::string& text);
    // The band under a line just made: wide and tall enough to run off the screen's edges.
    static std::shared_ptr<engine::Sprite> band(const engine::Text& line);
    // Tweens the line and its band up to the bottom of the screen over two seconds.
    static void springUp(const std::shared_ptr<engine::Text>& line, const std::shared_ptr<engine::Sprite>& band);
};
