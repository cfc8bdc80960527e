#include "engine/core/Graphic.h"

#include "engine/core/Trace.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace engine {

std::function<void(unsigned)> Graphic::releaseTexture;

namespace {

// True when the buffer holds exactly width x height RGBA pixels.
bool matchesSize(int width, int height, const std::vector<std::uint8_t>& pixels) {
    return width >= 0 && height >= 0 && pixels.size() == static_cast<std::size_t>(width) * height * 4;
}

struct CacheEntry {
    std::weak_ptr<Graphic> weak;
    std::shared_ptr<Graphic> strong; // set while the graphic persists
};
std::unordered_map<std::string, CacheEntry>& cache() {
    static std::unordered_map<std::string, CacheEntry> c;
    return c;
}
// Loading screens may decode images off the main thread; the cache is shared.
std::mutex cacheMutex;

std::shared_ptr<Graphic> emptyGraphic(const std::string& key) {
    return std::make_shared<Graphic>(key, 0, 0, std::vector<std::uint8_t>{});
}

// The size a PNG file declares in its header, read without decoding; false for other files.
bool declaredPngSize(const std::string& path, std::uint32_t& width, std::uint32_t& height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    unsigned char head[24];
    const bool read = SDL_RWread(file, head, 1, sizeof head) == sizeof head;
    SDL_RWclose(file);
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(head, signature, sizeof signature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    const auto big = [&](int at) {
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 | std::uint32_t(head[at + 2]) << 8 |
            head[at + 3];
    };
    width = big(16);
    height = big(20);
    return true;
}

bool tooLarge(std::uint64_t width, std::uint64_t height) {
    return width > std::uint64_t(Graphic::maxFileSide) || height > std::uint64_t(Graphic::maxFileSide);
}

std::string sizeText(std::uint64_t width, std::uint64_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

std::atomic<int> decodedFiles{0};

char hexDigit(unsigned v) { return "0123456789ABCDEF"[v & 0xF]; }
} // namespace

Graphic::Graphic(std::string key, int width, int height, std::vector<std::uint8_t> pixels)
    : key_(std::move(key)), width_(width), height_(height), pixels_(std::move(pixels)) {}

Graphic::~Graphic() {
    if (textureId != 0 && releaseTexture) releaseTexture(textureId);
}

std::shared_ptr<Graphic> Graphic::remember(std::shared_ptr<Graphic> graphic) {
    std::lock_guard<std::mutex> lock(cacheMutex);
    if (!graphic->key_.empty()) cache()[graphic->key_] = {graphic, nullptr};
    return graphic;
}

std::shared_ptr<Graphic> Graphic::get(const std::string& key) {
    std::lock_guard<std::mutex> lock(cacheMutex);
    auto it = cache().find(key);
    if (it == cache().end()) return nullptr;
    auto g = it->second.weak.lock();
    if (!g) cache().erase(it);
    return g;
}

int Graphic::filesDecoded() { return decodedFiles.load(); }

void Graphic::clearCache() {
    std::lock_guard<std::mutex> lock(cacheMutex);
    cache().clear();
}

// An image file being decoded on a worker thread; the graphic takes the result when it first
// needs its pixels.
struct GraphicDecode {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    bool premultiplied = false;
    bool opaque = false;
    std::string error;
    std::weak_ptr<Graphic> graphic; // queued for the renderer once decoded
};

bool Graphic::premultiplyAlpha(std::vector<std::uint8_t>& rgba) {
    bool opaque = true;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        opaque = false;
        rgba[i] = std::uint8_t((rgba[i] * a + 127) / 255);
        rgba[i + 1] = std::uint8_t((rgba[i + 1] * a + 127) / 255);
        rgba[i + 2] = std::uint8_t((rgba[i + 2] * a + 127) / 255);
    }
    return opaque;
}

namespace {
// Images decoded while a renderer wants them at once, oldest first.
std::atomic<bool> uploadsWhenDecoded{false};
std::mutex decodedMutex;
std::condition_variable decodedChanged;
std::deque<std::weak_ptr<Graphic>> decodedQueue;

struct PngFailure {
    char text[200] = "";
};

void onPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->text, sizeof failure->text, "%s", message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Decodes a PNG file straight into RGBA8 rows, with the conversions the general image loader
// makes (palettes and grey expanded, a transparent colour turned into alpha, 16 bits a channel cut
// to 8, opaque files given alpha 255), so no second copy of the image is made. False with the
// reason in `failure`; `pixels` may then be partly written.
bool readPng(std::FILE* file, int& width, int& height, std::vector<std::uint8_t>& pixels, PngFailure& failure) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_set_user_limits(png, Graphic::maxFileSide, Graphic::maxFileSide);
    png_read_info(png, info);
    const png_byte colorType = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) png_error(png, "unexpected row size");
    pixels.resize(static_cast<std::size_t>(width) * height * 4);
    rows.resize(static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) rows[std::size_t(row)] = pixels.data() + std::size_t(row) * width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool isPngFile(std::FILE* file) {
    unsigned char signature[8];
    const bool png =
        std::fread(signature, 1, sizeof signature, file) == sizeof signature && png_sig_cmp(signature, 0, 8) == 0;
    std::rewind(file);
    return png;
}

// Decodes an image file into RGBA8 rows; false (with the reason in `error`) when it cannot be
// read or is larger than Graphic::maxFileSide on a side. Safe on any thread.
bool decodeFile(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& pixels,
                std::string& error) {
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        const bool png = isPngFile(file);
        PngFailure failure;
        const bool ok = png && readPng(file, width, height, pixels, failure);
        std::fclose(file);
        if (ok) return true;
        if (png) {
            pixels = {};
            error = "Could not load image " + path + ": " + failure.text;
            return false;
        }
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "Could not load image " + path + ": " + SDL_GetError();
        return false;
    }
    if (tooLarge(static_cast<std::uint64_t>(loaded->w), static_cast<std::uint64_t>(loaded->h))) {
        error = "Image " + path + " of " + sizeText(loaded->w, loaded->h) + " is larger than " +
            sizeText(Graphic::maxFileSide, Graphic::maxFileSide) + "; not loaded";
        SDL_FreeSurface(loaded);
        return false;
    }
    // Most files decode straight to RGBA; only others take a converted copy.
    SDL_Surface* rgba = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (!rgba) {
        error = "Could not convert image " + path + ": " + SDL_GetError();
        return false;
    }
    width = rgba->w;
    height = rgba->h;
    pixels.assign(static_cast<std::size_t>(rgba->w) * rgba->h * 4, 0);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// A few threads that decode image files, so that the images a screen loads one after another
// decode side by side (decoding is most of the time a stage takes to build).
class DecodePool {
public:
    static DecodePool& instance() {
        static DecodePool pool;
        return pool;
    }

    void submit(std::string path, std::shared_ptr<GraphicDecode> decode) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (threads_.empty()) {
            // A few at once: each decode holds two copies of its image for a moment.
            const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
            for (unsigned i = 0; i < count; ++i)
                threads_.emplace_back([this] {
                    work();
                    // The image loader keeps an error text per thread; these threads are not
                    // the library's own, so it is freed here rather than at the thread's end.
                    SDL_TLSCleanup();
                });
        }
        jobs_.emplace_back(std::move(path), std::move(decode));
        wake_.notify_one();
    }

    ~DecodePool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            // Nobody waits for these any more (the program is ending); mark them failed anyway.
            for (auto& [path, decode] : jobs_) finish(*decode, false, "the program is ending");
            jobs_.clear();
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

private:
    DecodePool() = default;

    static void finish(GraphicDecode& decode, bool ok, std::string error) {
        {
            std::lock_guard<std::mutex> lock(decode.mutex);
            decode.ok = ok;
            decode.error = std::move(error);
            decode.done = true;
        }
        decode.ready.notify_all();
        {
            std::lock_guard<std::mutex> lock(decodedMutex);
            if (uploadsWhenDecoded) decodedQueue.push_back(decode.graphic);
        }
        decodedChanged.notify_all();
    }

    void work() {
        for (;;) {
            std::pair<std::string, std::shared_ptr<GraphicDecode>> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            run(job.first, *job.second);
        }
    }

    static void run(const std::string& path, GraphicDecode& decode) {
        std::string error;
        const bool ok = decodeFile(path, decode.width, decode.height, decode.pixels, error);
        // The premultiplied copy goes straight to a renderer; readers decode the file again.
        if (ok && uploadsWhenDecoded &&
            std::max(decode.width, decode.height) > Graphic::premultipliedWhenDecodedAbove) {
            decode.opaque = Graphic::premultiplyAlpha(decode.pixels);
            decode.premultiplied = true;
        }
        finish(decode, ok, std::move(error));
    }

public:
    // Waits for a decode to finish. One that no worker has started yet is taken out of the queue
    // and decoded here, so whoever needs an image now does not wait behind larger ones queued
    // before it.
    void await(const std::shared_ptr<GraphicDecode>& decode) {
        std::string path;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto queued =
                std::find_if(jobs_.begin(), jobs_.end(), [&](const auto& job) { return job.second == decode; });
            if (queued != jobs_.end()) {
                path = std::move(queued->first);
                jobs_.erase(queued);
            }
        }
        if (!path.empty()) run(path, *decode);
        std::unique_lock<std::mutex> lock(decode->mutex);
        decode->ready.wait(lock, [&] { return decode->done; });
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<std::string, std::shared_ptr<GraphicDecode>>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

// The image loader sets itself up on first use, which is not safe on several threads at once.
void prepareImageLoader() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}
} // namespace

std::shared_ptr<Graphic> Graphic::fromFile(const std::string& path, const std::string& key) {
    const std::string& cacheKey = key.empty() ? path : key;
    if (auto cached = get(cacheKey)) return cached;
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    const bool png = declaredPngSize(path, w, h);
    if (png && tooLarge(w, h)) {
        ZQ_TRACE("Image " + path + " of " + sizeText(w, h) + " is larger than " + sizeText(maxFileSide, maxFileSide) +
                 "; not loaded");
        return emptyGraphic(cacheKey);
    }
    ++decodedFiles;
    if (png && w > 0 && h > 0) {
        // The header gives the size, which is all that building a scene needs: the pixels are
        // decoded on a worker and waited for only when something (an upload) needs them.
        prepareImageLoader();
        auto g =
            std::make_shared<Graphic>(cacheKey, static_cast<int>(w), static_cast<int>(h), std::vector<std::uint8_t>{});
        g->file_ = path;
        g->pending_ = std::make_shared<GraphicDecode>();
        g->pending_->graphic = g;
        DecodePool::instance().submit(path, g->pending_);
        return remember(g);
    }
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::string error;
    if (!decodeFile(path, width, height, pixels, error)) {
        ZQ_TRACE(error);
        return emptyGraphic(cacheKey);
    }
    auto g = std::make_shared<Graphic>(cacheKey, width, height, std::move(pixels));
    g->file_ = path;
    return remember(g);
}

void Graphic::restorePixels() const {
    if (pending_) {
        const std::shared_ptr<GraphicDecode> decode = std::move(pending_);
        pending_.reset();
        DecodePool::instance().await(decode);
        std::unique_lock<std::mutex> lock(decode->mutex);
        if (!decode->ok || decode->width != width_ || decode->height != height_) {
            ZQ_TRACE(decode->ok ? "Image " + file_ + " is not the size its header gives; it shows transparent"
                                : decode->error + "; it shows transparent");
            pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
            return;
        }
        if (!decode->premultiplied) {
            pixels_ = std::move(decode->pixels);
            return;
        }
        // Made ready for a renderer; a reader wants them as the file has them.
        released_ = true;
    }
    if (!released_) return;
    released_ = false;
    int width = 0;
    int height = 0;
    std::string error;
    ++decodedFiles;
    if (decodeFile(file_, width, height, pixels_, error) && width == width_ && height == height_) return;
    // The file changed or went away since: keep the size everyone relies on, transparent.
    ZQ_TRACE("Image " + file_ + " could not be read again; it shows transparent");
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

const std::vector<std::uint8_t>& Graphic::pixels() const {
    std::lock_guard<std::mutex> lock(pixelsMutex_);
    restorePixels();
    return pixels_;
}

std::vector<std::uint8_t>& Graphic::editPixels() {
    std::lock_guard<std::mutex> lock(pixelsMutex_);
    restorePixels();
    return pixels_;
}

Graphic::UploadPixels Graphic::pixelsForUpload() const {
    std::lock_guard<std::mutex> lock(pixelsMutex_);
    UploadPixels upload;
    if (pending_) {
        DecodePool::instance().await(pending_);
        std::unique_lock<std::mutex> decodeLock(pending_->mutex);
        if (pending_->ok && pending_->premultiplied && pending_->width == width_ && pending_->height == height_) {
            upload.pixels = std::move(pending_->pixels);
            upload.premultiplied = true;
            upload.opaque = pending_->opaque;
            decodeLock.unlock();
            pending_.reset();
            released_ = true;
            return upload;
        }
    }
    restorePixels();
    if (file_.empty() || empty()) {
        upload.pixels = pixels_;
        return upload;
    }
    released_ = true;
    upload.pixels = std::move(pixels_);
    pixels_ = {};
    return upload;
}

bool Graphic::pixelsReady() const {
    std::lock_guard<std::mutex> lock(pixelsMutex_);
    if (!pending_) return true;
    std::lock_guard<std::mutex> decodeLock(pending_->mutex);
    return pending_->done;
}

void Graphic::setUploadsWhenDecoded(bool on) {
    std::lock_guard<std::mutex> lock(decodedMutex);
    uploadsWhenDecoded = on;
    if (!on) decodedQueue.clear();
}

std::shared_ptr<Graphic> Graphic::nextDecoded() {
    std::lock_guard<std::mutex> lock(decodedMutex);
    while (!decodedQueue.empty()) {
        std::shared_ptr<Graphic> graphic = decodedQueue.front().lock();
        decodedQueue.pop_front();
        if (!graphic) continue;
        // Pixels already taken (uploaded, copied to a page, read) need nothing more.
        std::lock_guard<std::mutex> pixelsLock(graphic->pixelsMutex_);
        if (graphic->pending_) return graphic;
    }
    return nullptr;
}

void Graphic::waitForDecodes() {
    std::unique_lock<std::mutex> lock(decodedMutex);
    if (!decodedQueue.empty()) return;
    decodedChanged.wait_for(lock, std::chrono::milliseconds(2));
}

std::shared_ptr<Graphic> Graphic::make(int width, int height, ColorValue argb, bool unique, const std::string& key) {
    std::string cacheKey = key;
    if (cacheKey.empty() && !unique) {
        cacheKey = std::to_string(width) + "x" + std::to_string(height) + ":";
        for (int shift = 28; shift >= 0; shift -= 4) cacheKey += hexDigit(argb >> shift);
    }
    if (!cacheKey.empty())
        if (auto cached = get(cacheKey)) return cached;
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    const std::uint8_t rgba[4] = {
        static_cast<std::uint8_t>(Color::red(argb)), static_cast<std::uint8_t>(Color::green(argb)),
        static_cast<std::uint8_t>(Color::blue(argb)), static_cast<std::uint8_t>(Color::alpha(argb))};
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], rgba, 4);
    auto g = std::make_shared<Graphic>(cacheKey, width, height, std::move(pixels));
    return remember(g);
}

std::shared_ptr<Graphic> Graphic::fromPixels(int width, int height, std::vector<std::uint8_t> pixels,
                                             const std::string& key) {
    if (!matchesSize(width, height, pixels)) {
        ZQ_TRACE("Pixel buffer does not match its size " + std::to_string(width) + "x" + std::to_string(height) +
                 (key.empty() ? "" : " for " + key));
        return emptyGraphic(key);
    }
    auto g = std::make_shared<Graphic>(key, width, height, std::move(pixels));
    return remember(g);
}

ColorValue Graphic::getPixel(int px, int py) const {
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return 0;
    const std::uint8_t* p = &pixels()[(static_cast<std::size_t>(py) * width_ + px) * 4];
    return Color::fromRGB(p[0], p[1], p[2], p[3]);
}

void Graphic::replacePixels(int width, int height, std::vector<std::uint8_t> pixels) {
    if (!matchesSize(width, height, pixels)) {
        ZQ_TRACE("Pixel buffer does not match its size for " + key_);
        return;
    }
    std::lock_guard<std::mutex> lock(pixelsMutex_);
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    released_ = false;
    pending_.reset();
    touch();
}

void Graphic::touchRegion(int x, int y, int width, int height) {
    Region changed{std::max(0, x), std::max(0, y), std::min(width_, x + width), std::min(height_, y + height)};
    ++revision_;
    if (changed.empty()) return;
    if (region_.empty()) {
        region_ = changed;
        return;
    }
    region_ = {std::min(region_.x0, changed.x0), std::min(region_.y0, changed.y0), std::max(region_.x1, changed.x1),
               std::max(region_.y1, changed.y1)};
}

void Graphic::setPersist(bool persist) {
    persist_ = persist;
    if (key_.empty()) return;
    std::lock_guard<std::mutex> lock(cacheMutex);
    auto it = cache().find(key_);
    if (it == cache().end()) return;
    if (persist) {
        // The cache keeps this graphic alive: find the owning pointer through the weak entry.
        it->second.strong = it->second.weak.lock();
    } else {
        it->second.strong.reset();
    }
}

} // namespace engine
