#pragma once
// A drawable object with an image: frames (a grid, an atlas or one plain rectangle), an
// animation controller, and how it is drawn: alpha, colour tint, flips, scale about the origin,
// draw offset, clip rectangle, smoothing and an optional shader.
//
// Drawn at position - offset - camera scroll * scrollFactor; the current frame (frameWidth x
// frameHeight) is scaled about `origin` and rotated by `angle` there. Without updateHitbox() a
// scaled sprite keeps its unscaled hit box and is drawn scaled about its centre.
// getGraphicMidpoint() is the centre of the current frame box, (x + frameWidth / 2,
// y + frameHeight / 2), in world space; camera targets use it.
#include "engine/core/AnimationController.h"
#include "engine/core/Color.h"
#include "engine/core/FrameCollection.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Renderer.h"
#include "engine/core/UnitValue.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Graphic;
class Shader;

class Sprite : public Object {
public:
    Sprite(double x = 0, double y = 0);
    // Loads the image at an asset id as one frame.
    Sprite(double x, double y, const std::string& assetId);
    ~Sprite() override;

    // Opacity; assignments are kept within 0..1.
    UnitValue alpha = 1;
    // Multiplicative tint, 0xRRGGBB (the alpha byte is ignored; use `alpha`).
    ColorValue color = Color::WHITE;
    bool flipX = false;
    bool flipY = false;
    Point scale{1, 1};
    // Subtracted from the position when drawing.
    Point offset;
    // Pivot for scale and rotation, in frame pixels; centred by loading and updateHitbox().
    Point origin;
    // Smooth (linear) texture filtering.
    bool antialiasing = false;
    // The region of the frame to show, in frame pixels; none shows everything.
    std::optional<Rect> clipRect;
    std::shared_ptr<Shader> shader;
    BlendMode blend = BlendMode::Normal;
    // Size of the current frame.
    int frameWidth = 0;
    int frameHeight = 0;

    AnimationController animation;

    // Shows `graphic`; animated cuts it into frameWidth x frameHeight cells (0 = square cells
    // of the image height), numbered row by row. The hit box takes the frame size.
    Sprite& loadGraphic(const std::shared_ptr<Graphic>& graphic, bool animated = false, int frameWidth = 0,
                        int frameHeight = 0);
    // Same with the image of an asset id (through Assets::getGraphic).
    Sprite& loadGraphic(const std::string& assetId, bool animated = false, int frameWidth = 0, int frameHeight = 0);
    // A plain width x height rectangle of one ARGB colour (shared unless unique).
    Sprite& makeGraphic(int width, int height, ColorValue argb = Color::WHITE, bool unique = false,
                        const std::string& key = "");

    // The frames in use; setting them shows frame 0, takes its size as the hit box and drops
    // every animation.
    const std::shared_ptr<const FrameCollection>& frames() const { return frames_; }
    void setFrames(std::shared_ptr<const FrameCollection> frames);
    // The image of the frames; null before any is loaded.
    std::shared_ptr<Graphic> graphic() const;
    // A private copy of the image's pixels (edits do not reach the shown image).
    std::shared_ptr<Graphic> pixels() const;
    // Shows another image as one frame.
    void setPixels(const std::shared_ptr<Graphic>& graphic) { loadGraphic(graphic); }
    // The frame shown now; null without frames.
    const Frame* frame() const;

    // Scales to width x height pixels; a side below 1 takes the other side's factor, and when
    // both are below 1 nothing changes. Only the scale changes, not the hit box.
    void setGraphicSize(double width, double height = 0);
    // Hit box = |scale| x frame size; offset keeps the scaled frame centred; origin centred.
    void updateHitbox();
    // offset = (frame size - hit box) / 2; with adjustPosition the position moves by it instead.
    void centerOffsets(bool adjustPosition = false);
    // origin = the frame centre.
    void centerOrigin();
    // The centre of the current frame box in world space.
    Point getGraphicMidpoint() const;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;
    double* numericField(std::string_view name) override;

    // Builds the quad of the current frame for a camera; false when there is nothing to draw
    // (no frame, empty clip, fully transparent). Used by draw() and by anything that draws a
    // sprite's frame itself.
    bool buildQuad(const Camera& camera, DrawQuad& quad) const;

private:
    std::shared_ptr<const FrameCollection> frames_;
    friend class AnimationController;
    // Called by the controller when the shown frame changes.
    void onFrameChanged();
};

} // namespace engine
