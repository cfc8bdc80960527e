/*
 * Builds a temporary asset folder of placeholder images with their atlas descriptions, then makes
 * it the working directory. The character table drives the sheets: prefixes and index lists decide
 * how many numbered frames are written, and the atlas kind decides between an XML and a text
 * description. Frames of one sheet share one rectangle, so tests tell them apart by name or index,
 * not by picture. The working directory, the level and the graphic cache belong to the whole
 * process, so two fixtures alive together would disturb each other.
 */
#include "SheetFixture.h"

#include "characters/CharacterTable.h"
#include "frame/Paths.h"

#include "engine/core/Graphic.h"
#include "engine/media/Assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

void savePng(const fs::path& file, int width, int height) {
    fs::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error("no surface");
    // A visible pattern so drawn fixtures are not blank.
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    // The pitch is in bytes, hence the division by 4. Red and green wrap at 256: x = 43 gives 258,
    // stored as 2.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * (surface->pitch / 4) + x] = SDL_MapRGBA(surface->format, Uint8(x * 6), Uint8(y * 8), 160, 255);
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

// Pads to four digits, so index 7 gives the prefix followed by "0007".
std::string numbered(const std::string& prefix, int i) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", i);
    return prefix + digits;
}

} // namespace

SheetFixture::SheetFixture() {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("zq-characters-" + std::to_string(rd()));
    fs::create_directories(root_);
    // Must be read before the working directory changes, or the destructor could not go back.
    previous_ = fs::current_path();
    writeCharacters();
    writeImage("", "iconGrid", 1500, 600);
    writeStage();
    fs::current_path(root_);
    Paths::setCurrentLevel("week1");
    engine::Graphic::clearCache();
}

SheetFixture::~SheetFixture() {
    engine::Graphic::clearCache();
    Paths::currentLevel.reset();
    // The error_code overloads keep a failed cleanup from throwing out of the destructor. The
    // folder is left before it is deleted, since some platforms refuse to remove the current
    // directory.
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(root_, ec);
}

void SheetFixture::writeImage(const std::string& dir, const std::string& key, int width, int height) {
    // An empty dir adds nothing, so the icon grid lands in assets/images.
    const fs::path base = root_ / "assets" / dir / "images";
    savePng(base / (key + ".png"), width, height);
}

void SheetFixture::writeSparrow(const std::string& dir, const std::string& key,
                                const std::map<std::string, int>& prefixes) {
    // Goes first because it creates the folder, which std::ofstream would not do.
    writeImage(dir, key, frameWidth, frameHeight);
    std::ofstream xml(root_ / "assets" / dir / "images" / (key + ".xml"));
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" << key << ".png\">\n";
    for (const auto& [prefix, count] : prefixes)
        for (int i = 0; i < count; ++i)
            xml << "  <SubTexture name=\"" << numbered(prefix, i) << "\" x=\"0\" y=\"0\" width=\"" << frameWidth
                << "\" height=\"" << frameHeight << "\"/>\n";
    xml << "</TextureAtlas>\n";
}

void SheetFixture::writeStage() {
    writeSparrow("week4", "limo/limoDancer", {{"bg dancer sketch PINK", 30}});
    writeSparrow("week6", "weeb/bgFreaks", {{"BG girls group", 30}, {"BG fangirls dissuaded", 30}});
    writeSparrow("shared", "weeb/pixelUI/dialogueBox-pixel", {{"Text Box Appear", 5}});
    writeSparrow("shared", "weeb/pixelUI/dialogueBox-senpaiMad", {{"SENPAI ANGRY IMPACT SPEECH", 5}});
    writeSparrow("shared", "weeb/pixelUI/dialogueBox-evil", {{"Spirit Textbox spawn", 12}});
    writeSparrow("shared", "weeb/senpaiPortrait", {{"Senpai Portrait Enter", 4}});
    writeSparrow("shared", "weeb/bfPortrait", {{"Boyfriend portrait enter", 4}});
    writeImage("shared", "weeb/pixelUI/hand_textbox", 20, 20);
    writeImage("shared", "weeb/spiritFaceForward", 20, 20);
}

void SheetFixture::writeCharacters() {
    // Every sheet gets the frames that any entry reading it asks for.
    std::map<std::string, std::map<std::string, int>> sheets;
    std::map<std::string, CharacterAtlasKind> kinds;
    for (const CharacterEntry& entry : CharacterTable::entries()) {
        kinds[entry.sheet] = entry.atlas;
        auto& prefixes = sheets[entry.sheet];
        for (const CharacterAnimationDef& def : entry.animations) {
            // Index lists need frames up to their highest index: a list ending at 14 asks for 15
            // frames.
            const int count =
                def.indices.empty() ? prefixFrames : *std::max_element(def.indices.begin(), def.indices.end()) + 1;
            // Entries can share a sheet and a prefix, so the largest count wins. A prefix seen for
            // the first time starts from 0.
            for (const std::string* prefix : {&def.prefix, &def.playerPrefix})
                if (!prefix->empty()) prefixes[*prefix] = std::max(prefixes[*prefix], count);
        }
    }
    for (const auto& [sheet, prefixes] : sheets) {
        if (kinds[sheet] == CharacterAtlasKind::Sparrow) {
            writeSparrow("shared", sheet, prefixes);
            continue;
        }
        writeImage("shared", sheet, frameWidth, frameHeight);
        std::ofstream txt(root_ / "assets" / "shared" / "images" / (sheet + ".txt"));
        for (const auto& [prefix, count] : prefixes)
            for (int i = 0; i < count; ++i)
                txt << numbered(prefix, i) << " = 0 0 " << frameWidth << " " << frameHeight << "\n";
    }
}
