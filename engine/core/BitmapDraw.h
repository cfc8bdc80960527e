#pragma once
// Images made from other images: a PNG file read from anywhere on disk (outside the asset
// libraries) with a cap on its size, and an image drawn into a new transparent bitmap scaled
// about its top-left corner, with or without smoothing (bilinear filtering).
#include <memory>
#include <string>

namespace engine {

class Graphic;

class BitmapDraw {
public:
    // The PNG at path; null, with the reason in `why`, when it is missing, not a PNG, wider or
    // taller than maxSide (checked before decoding) or unreadable.
    static std::shared_ptr<Graphic> readPng(const std::string& path, int maxSide, std::string& why);
    // A width x height transparent image with `source` drawn into it scaled by `scale` in both
    // directions. Not cached.
    static std::shared_ptr<Graphic> drawScaled(const Graphic& source, double scale, int width, int height,
                                               bool smoothing = true);
};

} // namespace engine
