#pragma once
// A throw-away asset tree for the character tests: sheets written from the character table
// itself (every prefix gets numbered frames), the icon grid, the dancers' and the dialogue
// box's sheets. While a fixture lives the working directory is its folder, the song level is
// "week1" (so unnamed libraries find "shared") and the image caches are empty.
#include <filesystem>
#include <map>
#include <string>

class SheetFixture {
public:
    // Frame size of every fixture frame.
    static constexpr int frameWidth = 40;
    static constexpr int frameHeight = 30;
    // Frames written for a prefix registered by prefix.
    static constexpr int prefixFrames = 12;

    SheetFixture();
    ~SheetFixture();
    SheetFixture(const SheetFixture&) = delete;
    SheetFixture& operator=(const SheetFixture&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // A Sparrow sheet at assets/<dir>/images/<key>.png/.xml with count frames per prefix,
    // named prefix + four-digit number.
    void writeSparrow(const std::string& dir, const std::string& key, const std::map<std::string, int>& prefixes);
    // A plain image at assets/<dir>/images/<key>.png.
    void writeImage(const std::string& dir, const std::string& key, int width, int height);

    // (Re)writes every character sheet from the table.
    void writeCharacters();

private:
    void writeStage();
    std::filesystem::path root_;
    std::filesystem::path previous_;
};
