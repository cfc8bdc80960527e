#pragma once
// Fonts by family name or by file: families registered at start-up map to files, and
// opened fonts are cached per file and size. Text falls back to the default font when a
// font cannot be opened.
#include <map>
#include <string>
#include <utility>

using TTF_Font = struct _TTF_Font;

namespace engine {

class FontRegistry {
public:
    static FontRegistry& instance();

    // Makes `family` a name for the font file `path`.
    void registerFont(const std::string& family, const std::string& path);
    // A registered family's file, else the text itself (taken as a file path); asset ids
    // ("assets/...", "lib:assets/...") are resolved through the asset layer; an empty name
    // gives the default font.
    std::string resolve(const std::string& fontOrFamily) const;

    // The built-in font used when none is given or one cannot be opened.
    const std::string& defaultFont() const { return defaultFont_; }
    void setDefaultFont(const std::string& path) { defaultFont_ = path; }

    // The open font of that file and pixel size; the default font when the file cannot
    // be opened (traced once per file), null only when even that fails.
    TTF_Font* open(const std::string& fontOrFamily, int size);

    // Closes every cached font.
    void clear();
    ~FontRegistry();

private:
    FontRegistry() = default;
    TTF_Font* openFile(const std::string& path, int size);
    std::map<std::string, std::string> families_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    std::string defaultFont_ = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

} // namespace engine
