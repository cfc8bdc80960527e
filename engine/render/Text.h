#pragma once
// A sprite showing a text: font (family or file), size, alignment, field width with word
// wrapping, border (outline or shadow). The sprite's `color` is the text colour, not a tint.
// The pixels are rasterised again only when the text or its format changes; the setters
// re-lay it out at once, so `width` and `height` are the measured size right after them.
// While a texture page with spare rows is alive (see TexturePage), texts are drawn from there.
#include "engine/core/Sprite.h"
#include "engine/render/TextFormat.h"

#include <string>

namespace engine {

class Text : public Sprite {
public:
    // fieldWidth 0 or less sizes the field to the text.
    Text(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "", int size = 8,
         bool embeddedFont = true);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);

    int size() const { return format_.size; }
    void setSize(int size);
    const std::string& font() const { return format_.font; }
    void setFont(const std::string& font);
    TextAlign alignment() const { return format_.alignment; }
    void setAlignment(TextAlign alignment);
    void setAlignment(const std::string& alignment) { setAlignment(textAlignFromName(alignment)); }
    double fieldWidth() const { return format_.fieldWidth; }
    void setFieldWidth(double width);
    bool wordWrap() const { return format_.wordWrap; }
    void setWordWrap(bool wrap);

    BorderStyle borderStyle() const { return format_.borderStyle; }
    ColorValue borderColor() const { return format_.borderColor; }
    double borderSize() const { return format_.borderSize; }
    double borderQuality() const { return format_.borderQuality; }
    void setBorderStyle(BorderStyle style, ColorValue color = 0, double size = 1, double quality = 1);
    void setBorderColor(ColorValue color);
    void setBorderSize(double size);
    void setBorderQuality(double quality);

    // Font, size, colour, alignment and border in one go (one rasterisation).
    Text& setFormat(const std::string& font, int size = 8, ColorValue color = Color::WHITE,
                    const std::string& alignment = "left", BorderStyle borderStyle = BorderStyle::None,
                    ColorValue borderColor = Color::TRANSPARENT, bool embeddedFont = true);

    // The format as it is now (colour included).
    TextFormat format() const;
    // Rasterises now when anything changed since the last time (called by draw()).
    void regenerate();
    // How many times the text was rasterised; lets callers see that nothing was redone.
    int rasterCount() const { return rasterCount_; }

    void draw() override;

private:
    void changed();

    std::string text_;
    TextFormat format_;
    std::string rasterText_;
    TextFormat rasterFormat_;
    std::shared_ptr<Graphic> image_;
    int rasterCount_ = 0;
    bool batchChanges_ = false;
};

} // namespace engine
