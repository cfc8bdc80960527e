#pragma once
// The application window: an SDL window with an OpenGL 3.3 core context, created from a
// WindowRecord. It knows its size, position, full-screen state and display mode, presents
// finished frames and shows message boxes. Drawing goes through GlRenderer.
#include "engine/render/WindowRecord.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Window {
public:
    // Opens the window and its GL context; null (with a trace line saying why) when the
    // video system or OpenGL 3.3 is not available.
    static std::unique_ptr<Window> create(const WindowRecord& record);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size of the drawable area in pixels.
    int width() const;
    int height() const;
    void resize(int width, int height);

    // On-screen position; setting moves the window at once.
    int x() const;
    int y() const;
    void setPosition(int x, int y);

    bool fullscreen() const;
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen()); }

    // The desktop display mode the window is on.
    struct DisplayMode {
        int width = 0;
        int height = 0;
        int refreshRate = 0;
    };
    DisplayMode currentMode() const;

    const std::string& title() const { return title_; }

    // Shows a modal message box; without a display the text goes to standard error.
    void alert(const std::string& message, const std::string& title) const;

    // Shows the finished frame.
    void present();
    // Makes this window's GL context the current one (when several windows exist).
    void makeCurrent();

    SDL_Window* handle() const { return window_; }

private:
    Window(SDL_Window* window, void* context, std::string title);
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string title_;
};

} // namespace engine
