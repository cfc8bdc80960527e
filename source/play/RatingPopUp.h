#pragma once
// The pop-up of a judged hit on the HUD: the rating image, the combo digits and the timing in
// milliseconds, thrown up and faded out over the next beats. School stages use the pixel
// images. Part of the hit judgement; the song screen reads the timing text and its age.
// The fades run on the global tween manager, which the game clears at every screen switch, so
// the pop-up (held by the song screen) always outlives them.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Graphic;
class Sprite;
class Text;
} // namespace engine
class HitJudgementHost;

class RatingPopUp {
public:
    std::shared_ptr<engine::Text> currentTimingShown; // the last hit's timing text, or none
    int timeShown = 0;                                // fade steps the timing text has seen

    explicit RatingPopUp(HitJudgementHost& host);

    // Shows a hit rated `rating` at `timing` ms, with the combo as it stands (digits appear
    // only at 0 or from 10 on). Bot play shows the digits alone.
    void show(const std::string& rating, double timing, int combo);
    // Loads and keeps every image a pop-up can show in the stage's style (each of `ratings`, the
    // combo image and the ten digits), so that no hit reads or decodes an image.
    void preload(const std::vector<std::string>& ratings);
    // The images loaded and kept so far, by pop-up key.
    const std::map<std::string, std::shared_ptr<engine::Graphic>>& keptImages() const { return images_; }

private:
    // The image of a pop-up key in the stage's style, loaded on first use and kept.
    std::shared_ptr<engine::Graphic> image(const std::string& key);
    std::shared_ptr<engine::Sprite> makeImage(const std::string& key);
    std::shared_ptr<engine::Text> makeTimingText(const std::string& rating, double timing);
    void showDigits(int combo, const engine::Sprite& ratingSprite);

    HitJudgementHost& host_;
    std::map<std::string, std::shared_ptr<engine::Graphic>> images_;
    bool schoolImages_ = false; // the style images_ holds
};
