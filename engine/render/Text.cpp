#include "engine/render/Text.h"

#include "engine/core/Camera.h"
#include "engine/core/Graphic.h"
#include "engine/core/Reflection.h"
#include "engine/core/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TexturePage.h"

namespace engine {

Text::Text(double x, double y, double fieldWidth, const std::string& text, int size, bool) : Sprite(x, y), text_(text) {
    format_.size = size;
    format_.fieldWidth = fieldWidth;
    regenerate();
}

TextFormat Text::format() const {
    TextFormat format = format_;
    format.color = Color::withAlpha(color, 255);
    return format;
}

void Text::changed() {
    if (!batchChanges_) regenerate();
}

void Text::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    changed();
}

void Text::setSize(int size) {
    format_.size = size;
    changed();
}
void Text::setFont(const std::string& font) {
    format_.font = font;
    changed();
}
void Text::setAlignment(TextAlign alignment) {
    format_.alignment = alignment;
    changed();
}
void Text::setFieldWidth(double width) {
    format_.fieldWidth = width;
    changed();
}
void Text::setWordWrap(bool wrap) {
    format_.wordWrap = wrap;
    changed();
}
void Text::setBorderColor(ColorValue c) {
    format_.borderColor = c;
    changed();
}
void Text::setBorderSize(double size) {
    format_.borderSize = size;
    changed();
}
void Text::setBorderQuality(double quality) {
    format_.borderQuality = quality;
    changed();
}

void Text::setBorderStyle(BorderStyle style, ColorValue c, double size, double quality) {
    format_.borderStyle = style;
    format_.borderColor = c;
    format_.borderSize = size;
    format_.borderQuality = quality;
    changed();
}

Text& Text::setFormat(const std::string& font, int size, ColorValue c, const std::string& alignment,
                      BorderStyle borderStyle, ColorValue borderColor, bool) {
    batchChanges_ = true;
    setFont(font);
    setSize(size);
    color = c;
    setAlignment(alignment);
    setBorderStyle(borderStyle, borderColor, format_.borderSize, format_.borderQuality);
    batchChanges_ = false;
    regenerate();
    return *this;
}

void Text::regenerate() {
    // The sprite colour is the text colour; kept in the format so one comparison (and no
    // copy) tells whether anything changed.
    format_.color = Color::withAlpha(color, 255);
    if (image_ && format_ == rasterFormat_ && text_ == rasterText_) return;
    if (TextRasterizer::rasterizeInto(image_, text_, format_)) {
        // A new size needs a new frame; keep the sprite's own placement settings.
        const Point keptOffset = offset;
        loadGraphic(image_);
        offset = keptOffset;
    }
    rasterFormat_ = format_;
    rasterText_ = text_;
    ++rasterCount_;
}

void Text::draw() {
    regenerate();
    Renderer* renderer = Renderer::current();
    const Camera* camera = Camera::drawing();
    // An empty text shows nothing: no glyph, so no border either.
    if (!renderer || !camera || !onDrawingCamera() || text_.empty()) return;
    DrawQuad quad;
    if (!buildQuad(*camera, quad)) return;
    // On a shared page (when one has room), texts draw with the images beside them.
    TexturePage::placeChanging(image_);
    // The colour is in the pixels already.
    quad.colorMultiply[0] = quad.colorMultiply[1] = quad.colorMultiply[2] = 1;
    renderer->drawQuad(quad);
}

// ---------------------------------------------------------------------------------------------
// By-name members of Text.

namespace {
const bool textDeclared = [] {
    Reflection::declare<Text>("Text", "Sprite")
        .property(
            "text", [](Text& t) { return Value(t.text()); },
            [](Text& t, const Value& v) {
                std::string text;
                if (!Reflection::fromValue(v, text)) return false;
                t.setText(text);
                return true;
            });
    return true;
}();
} // namespace

} // namespace engine
