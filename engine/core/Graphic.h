#pragma once
// An image shared by every sprite that shows it: size, RGBA8 pixels (row-major, 4 bytes a pixel,
// R G B A in memory) and the key it is cached under. Images are immutable once loaded, except
// generated ones (text) that rewrite their pixels through editPixels(), which bumps the revision
// so the renderer uploads them again. The cache holds weak references, so an image lives as long
// as someone uses it, unless it is marked `persist`. An image decoded from a file gives its pixels
// up to the renderer when it is uploaded (the texture holds them from then on) and decodes the
// file again only if something reads them afterwards. A PNG file's size is read from its header
// and its pixels are decoded on a worker thread, so the images a screen loads decode side by side;
// whoever needs the pixels first (the upload) waits for them. While a renderer is live, the
// renderer uploads each image as soon as it is decoded, and the worker also premultiplies images
// too large for a texture page (smaller ones keep the file's pixels for the page packer).
// A small image can be placed on a shared texture page (see TexturePage): the renderer then
// draws it from the page, so images that share a page share a draw call. The place is kept
// only while the pixels stay those that were copied there.
// A missing or broken image file is traced and gives an empty graphic (0 x 0), never a crash; a
// PNG whose header reads but whose pixels do not is traced and shows transparent at that size.
#include "engine/core/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct GraphicDecode;

class Graphic {
public:
    // Use the factories below; the constructor is public only for make_shared.
    Graphic(std::string key, int width, int height, std::vector<std::uint8_t> pixels);
    ~Graphic();
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;

    // The largest side of an image file that is loaded; larger ones are refused before decoding
    // (a small file can declare a picture of gigabytes), far past any sheet the game draws.
    static constexpr int maxFileSide = 8192;
    // The cached image decoded from a PNG (or any format SDL2_image reads) at `path`, cached
    // under `key` (the path when empty). Missing, unreadable or too large: a trace and an empty
    // graphic.
    static std::shared_ptr<Graphic> fromFile(const std::string& path, const std::string& key = "");
    // A plain rectangle of one ARGB colour, cached under a key built from size and colour
    // unless `unique` asks for a fresh one (or a key is given).
    static std::shared_ptr<Graphic> make(int width, int height, ColorValue argb, bool unique = false,
                                         const std::string& key = "");
    // An image from raw RGBA8 pixels (width * height * 4 bytes). Cached when a key is given;
    // a pixel buffer of the wrong size is traced and gives an empty graphic.
    static std::shared_ptr<Graphic> fromPixels(int width, int height, std::vector<std::uint8_t> pixels,
                                               const std::string& key = "");
    // How many image files were decoded so far (cache hits do not count); lets a screen check
    // that it decodes nothing while it runs.
    static int filesDecoded();
    // The cached graphic under `key`, or null.
    static std::shared_ptr<Graphic> get(const std::string& key);
    // Drops every cache entry (persisting graphics included); images in use stay alive.
    static void clearCache();

    const std::string& key() const { return key_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // The pixels (decoded again from the file when they were handed to the renderer).
    const std::vector<std::uint8_t>& pixels() const;
    // The ARGB colour at a pixel; 0 outside the image.
    ColorValue getPixel(int px, int py) const;

    // Rewrites the image (size may change); bumps the revision. For generated images only.
    void replacePixels(int width, int height, std::vector<std::uint8_t> pixels);
    // Direct pixel access for in-place edits; call touch() afterwards.
    std::vector<std::uint8_t>& editPixels();
    void touch() {
        ++revision_;
        regionSince_ = revision_;
        region_ = {};
    }
    // After an edit of only a region (in pixels, clipped to the image): bumps the revision, and
    // lets the renderer upload just the regions changed since its copy.
    void touchRegion(int x, int y, int width, int height);
    // Increases whenever the pixels change; the renderer re-uploads when it differs from its copy.
    std::uint64_t revision() const { return revision_; }
    // A rectangle of pixels, [x0, x1) x [y0, y1).
    struct Region {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    // True when every change after `revision` lies inside `region`, so a copy of that revision
    // needs only the region again; false when the whole image may have changed.
    bool changedOnlyIn(std::uint64_t revision, Region& region) const {
        region = region_;
        return revision >= regionSince_;
    }
    // Starts collecting changed regions afresh (the renderer's copy is up to date).
    void forgetChangedRegion() const {
        regionSince_ = revision_;
        region_ = {};
    }

    // Keeps the graphic in the cache even when no one uses it.
    void setPersist(bool persist);
    bool persist() const { return persist_; }

    // The pixels for the renderer to upload: an image decoded from a file hands over its own
    // copy and keeps none; any other gives a copy. Decoded while a renderer takes images as
    // they decode (see uploadsWhenDecoded), they come premultiplied by alpha, with `opaque` said.
    struct UploadPixels {
        std::vector<std::uint8_t> pixels;
        bool premultiplied = false;
        bool opaque = false; // every alpha is 255 (set when premultiplied)
    };
    UploadPixels pixelsForUpload() const;
    // True when the pixels can be had without waiting for a decode.
    bool pixelsReady() const;

    // Set by a renderer that uploads each image as soon as its file is decoded: decoding then
    // also premultiplies the pixels, and finished images wait in a queue for nextDecoded().
    static void setUploadsWhenDecoded(bool on);
    // An image whose file finished decoding since the last call and that is still alive; null
    // when none is ready now.
    static std::shared_ptr<Graphic> nextDecoded();
    // Waits until some image file finishes decoding, or a moment at most.
    static void waitForDecodes();
    // Premultiplies RGBA8 pixels by their alpha in place (rounded); true when every pixel is
    // opaque.
    static bool premultiplyAlpha(std::vector<std::uint8_t>& rgba);
    // Images with a side longer than this are premultiplied where they decode; no texture page
    // takes them.
    static constexpr int premultipliedWhenDecodedAbove = 2048;

    // Where the image sits on a shared texture page: the page and the top-left corner of the
    // copy there. Set by the page packer; the page's own textureOpaque does not apply, so the
    // image's own opacity is kept beside it.
    struct PagePlace {
        std::shared_ptr<Graphic> page;
        int x = 0;
        int y = 0;
        bool opaque = false;
        std::uint64_t revision = 0; // the image's revision that was copied
        // For an image that changes (a text): the room it holds on the page (gutter included,
        // returned when the lease goes) and that room's size.
        std::shared_ptr<void> lease;
        int roomWidth = 0;
        int roomHeight = 0;
    };
    // The page the image is drawn from, or null (never placed, or changed since).
    const PagePlace* pagePlace() const { return place_.page && place_.revision == revision_ ? &place_ : nullptr; }
    // The last place given, even when the image changed since (null page when none).
    const PagePlace& lastPagePlace() const { return place_; }
    void setPagePlace(PagePlace place) { place_ = std::move(place); }

    // Renderer slot: its texture name for this image and the revision it uploaded.
    mutable unsigned textureId = 0;
    mutable std::uint64_t textureRevision = 0;
    // Every pixel of the uploaded texture is opaque.
    mutable bool textureOpaque = false;
    // Called with textureId when a graphic that has one dies (set by the renderer).
    static std::function<void(unsigned)> releaseTexture;

private:
    static std::shared_ptr<Graphic> remember(std::shared_ptr<Graphic> graphic);

    // Decodes the file again when the pixels were handed over (call with pixelsMutex_ held).
    void restorePixels() const;

    std::string key_;
    int width_;
    int height_;
    std::string file_; // the file the pixels were decoded from; empty for generated images
    mutable std::mutex pixelsMutex_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable bool released_ = false;                  // pixels_ was handed to the renderer
    mutable std::shared_ptr<GraphicDecode> pending_; // the file still being decoded
    std::uint64_t revision_ = 1;
    // Changes after revision regionSince_ all lie in region_.
    mutable std::uint64_t regionSince_ = 1;
    mutable Region region_;
    bool persist_ = false;
    PagePlace place_;
};

} // namespace engine
