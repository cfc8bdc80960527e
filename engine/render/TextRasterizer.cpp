/*
 * Turns a text and its format into RGBA pixels in stages. The text is split into lines, the lines
 * are measured, and the measurements give the image size. Each line's glyph coverage then goes
 * into one mask shared by the whole image. That mask is blended onto a float layer once per border
 * offset in the border colour and a last time in the text colour, and the layer is rounded to
 * bytes. Without a font the layout still runs, but every line measures 0 and nothing is stamped.
 */
#include "engine/render/TextRasterizer.h"

#include "engine/core/Graphic.h"
#include "engine/render/FontRegistry.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A missing font, an empty line or a failed measurement all count as width 0, so callers need no
// error path.
int lineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (!font || line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Splits one paragraph into lines no wider than `limit`, breaking at spaces; a single word
// wider than the limit keeps a line of its own.
void wrapParagraph(TTF_Font* font, const std::string& paragraph, int limit, std::vector<std::string>& out) {
    std::string current;
    size_t start = 0;
    // The <= lets an empty paragraph through once and still yields one empty line, which keeps
    // blank lines in the text.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        const std::string word = paragraph.substr(start, end - start);
        const std::string joined = current.empty() ? word : current + " " + word;
        // The test on current keeps a first word that is too wide from pushing an empty line
        // before itself. With a limit of 50, "aa bb" measuring 60 pushes "aa" and carries "bb" on.
        if (!current.empty() && lineWidth(font, joined) > limit) {
            out.push_back(current);
            current = word;
        } else {
            current = joined;
        }
        start = end + 1;
    }
    out.push_back(current);
}

// Float accumulator for the final image; keeping fractions until the end avoids rounding at every
// border pass.
struct Layer {
    int width, height;
    std::vector<float> rgba; // straight alpha, 0..1

    // Draws the mask shifted by (dx, dy) in one colour over what is there. The loop bounds are
    // clipped so that both the target pixel and its source in the mask stay inside the image. The
    // mask must have the layer's own width and height.
    void blendOver(const std::vector<float>& mask, int dx, int dy, ColorValue color) {
        const float r = Color::redFloat(color), g = Color::greenFloat(color), b = Color::blueFloat(color);
        const float a = Color::alphaFloat(color);
        for (int y = std::max(0, dy); y < std::min(height, height + dy); ++y) {
            for (int x = std::max(0, dx); x < std::min(width, width + dx); ++x) {
                const float sa = mask[size_t(y - dy) * width + (x - dx)] * a;
                // Skipping zero coverage also keeps oa above 0 for the divisions below.
                if (sa <= 0) continue;
                float* d = &rgba[(size_t(y) * width + x) * 4];
                // Source-over with straight alpha: 0.5 drawn over 0.5 leaves da = 0.25 and oa =
                // 0.75, and the colours are weighted by those shares.
                const float da = d[3] * (1 - sa);
                const float oa = sa + da;
                d[0] = (r * sa + d[0] * da) / oa;
                d[1] = (g * sa + d[1] * da) / oa;
                d[2] = (b * sa + d[2] * da) / oa;
                d[3] = oa;
            }
        }
    }
};

// The pixel offsets the border is stamped at, in drawing order.
std::vector<std::pair<int, int>> borderOffsets(const TextFormat& format) {
    std::vector<std::pair<int, int>> offsets;
    if (format.borderStyle == BorderStyle::None || format.borderSize <= 0) return offsets;
    // At least one pass is made, even with quality 0. Size 3 at quality 0.5 gives 1.5, rounded to
    // 2 passes with delta 1.5, so the offsets are 2 and 3. The last pass lands on the rounded
    // border size.
    const int passes = std::max(1, int(std::lround(format.borderSize * format.borderQuality)));
    const double delta = format.borderSize / passes;
    for (int i = 1; i <= passes; ++i) {
        const int c = int(std::lround(delta * i));
        switch (format.borderStyle) {
        case BorderStyle::Shadow:
            offsets.emplace_back(c, c);
            break;
        case BorderStyle::Outline:
            offsets.insert(offsets.end(), {{-c, -c}, {0, -c}, {c, -c}, {-c, 0}, {c, 0}, {-c, c}, {0, c}, {c, c}});
            break;
        case BorderStyle::OutlineFast:
            offsets.insert(offsets.end(), {{-c, -c}, {c, -c}, {-c, c}, {c, c}});
            break;
        case BorderStyle::None:
            break;
        }
    }
    return offsets;
}

// Writes the coverage of one rendered line into the mask at (left, top).
void stampLine(TTF_Font* font, const std::string& line, int left, int top, int width, int height,
               std::vector<float>& mask) {
    if (!font || line.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    // The conversion fixes the layout at 32 bits with alpha in the top byte, which the shift by 24
    // below relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const int ty = top + y;
        // Rows and columns outside the image are dropped, so a line too wide or too tall for the
        // field is cropped.
        if (ty < 0 || ty >= height) continue;
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= width) continue;
            float& m = mask[size_t(ty) * width + tx];
            // The maximum, not the sum, keeps coverage within 0..1 where neighbouring lines
            // overlap.
            m = std::max(m, float(row[x] >> 24) / 255.0f);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
}

// True when the format has a field to wrap and align in: a positive width that is a finite
// number (a script's infinite or not-a-number width fits the field to the text instead).
bool hasField(const TextFormat& format) { return std::isfinite(format.fieldWidth) && format.fieldWidth > 0; }

// The lines of `text` in the already opened font of its format.
std::vector<std::string> splitLines(TTF_Font* font, const std::string& text, const TextFormat& format) {
    std::vector<std::string> lines;
    const bool wrap = hasField(format) && format.wordWrap;
    // The gutters come off the field first: a width of 100.6 leaves 96 pixels for words. A tiny
    // field can make this negative, and then each word gets its own line.
    const int limit = wrap ? int(std::floor(format.fieldWidth)) - 2 * TextRasterizer::kGutter : 0;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (wrap)
            wrapParagraph(font, paragraph, limit, lines);
        else
            lines.push_back(paragraph);
        // Checked after the push, so "a\n" gives two lines, the second one empty, and an empty
        // text gives one.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace

std::vector<std::string> TextRasterizer::layoutLines(const std::string& text, const TextFormat& format) {
    return splitLines(FontRegistry::instance().open(format.font, format.size), text, format);
}

TextImage TextRasterizer::rasterize(const std::string& text, const TextFormat& format) {
    // The font is resolved and opened once for the layout and the stamping.
    TTF_Font* font = FontRegistry::instance().open(format.font, format.size);
    const std::vector<std::string> lines = splitLines(font, text, format);
    std::vector<int> widths;
    int widest = 0;
    for (const std::string& line : lines) {
        widths.push_back(lineWidth(font, line));
        widest = std::max(widest, widths.back());
    }
    // Without a font the pixel size stands in for the line height, so the image still gets a
    // plausible height.
    const int lineSkip = font ? TTF_FontLineSkip(font) : format.size;
    TextImage image;
    image.width = std::max(1, hasField(format) ? int(std::ceil(format.fieldWidth)) : widest + 2 * kGutter);
    image.height = std::max(1, lineSkip * int(lines.size()) + 2 * kGutter);

    const int inner = image.width - 2 * kGutter;
    std::vector<float> mask(size_t(image.width) * image.height, 0.0f);
    for (size_t i = 0; i < lines.size(); ++i) {
        // In a field 100 wide, inner is 96; a line of 40 starts at 30 when centred and at 58 when
        // right-aligned. A line wider than inner gets a start left of the gutter.
        int left = kGutter;
        if (format.alignment == TextAlign::Center)
            left += (inner - widths[i]) / 2;
        else if (format.alignment == TextAlign::Right)
            left += inner - widths[i];
        stampLine(font, lines[i], left, kGutter + int(i) * lineSkip, image.width, image.height, mask);
    }

    Layer layer{image.width, image.height, std::vector<float>(mask.size() * 4, 0.0f)};
    // The border goes first so that the text covers it. Overlapping stamps of a half-transparent
    // border add up and become denser.
    for (auto [dx, dy] : borderOffsets(format)) layer.blendOver(mask, dx, dy, format.borderColor);
    layer.blendOver(mask, 0, 0, format.color);

    image.rgba.resize(layer.rgba.size());
    for (size_t i = 0; i < layer.rgba.size(); ++i)
        image.rgba[i] = std::uint8_t(std::lround(std::clamp(layer.rgba[i], 0.0f, 1.0f) * 255.0f));
    return image;
}

bool TextRasterizer::rasterizeInto(std::shared_ptr<Graphic>& image, const std::string& text, const TextFormat& format) {
    TextImage raster = rasterize(text, format);
    // Compared before the pixels are replaced, since afterwards the image already has the new
    // size.
    const bool resized = !image || raster.width != image->width() || raster.height != image->height();
    if (!image)
        image = Graphic::fromPixels(raster.width, raster.height, std::move(raster.rgba));
    else
        image->replacePixels(raster.width, raster.height, std::move(raster.rgba));
    return resized;
}

} // namespace engine
