/*
 * Wraps one SDL window and its OpenGL context from start-up to shutdown. create() starts the video
 * subsystem, sets the context attributes, opens the window and then makes the context; a failure
 * undoes the steps before it and returns null. The resulting Window owns both handles, and its
 * destructor releases them in reverse order. Size, position and full-screen state are asked from
 * SDL at each call, not stored.
 */
#include "engine/render/Window.h"

#include "engine/core/Trace.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Keeps the GL driver modules that the context loaded resident until the process ends. The
// driver is otherwise unloaded when the video system shuts down, and what it still holds then
// shows up in leak reports as blocks of an unknown module; resident, it stays reachable.
void keepGlDriverLoaded() {
    static bool done = false;
    if (done) return;
    done = true;
    // RTLD_NOLOAD touches just the modules that are already loaded and RTLD_NODELETE pins them, so
    // the returned handle is not needed afterwards. Returning 0 keeps the iteration going through
    // the remaining modules.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace

std::unique_ptr<Window> Window::create(const WindowRecord& record) {
    // SDL counts subsystem starts, so each successful one needs a matching quit, on the failure
    // paths below or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ZQ_TRACE(std::string("no video system: ") + SDL_GetError());
        return nullptr;
    }
    const ContextRecord& context = record.context;
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before SDL_CreateWindow().
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // 16-bit colour is split 5-6-5; other depths ask for 8 bits a channel, and only 32 asks for
    // alpha bits as well.
    const int channel = context.colorDepth == 16 ? 5 : 8;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, context.colorDepth == 16 ? 6 : 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, context.colorDepth == 32 ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, context.depth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, context.stencil ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, context.antialiasing > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, context.antialiasing);
    // SDL takes 1 as requiring acceleration and 0 as forcing software rendering, so the record's
    // flag leaves no middle way.
    SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, context.hardware ? 1 : 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (record.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (record.borderless) flags |= SDL_WINDOW_BORDERLESS;
    if (record.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (record.maximized) flags |= SDL_WINDOW_MAXIMIZED;
    if (record.minimized) flags |= SDL_WINDOW_MINIMIZED;
    if (record.alwaysOnTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (record.allowHighDPI) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    // Desktop full screen covers the display without changing its mode.
    if (record.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

    const int x = record.x ? *record.x : int(SDL_WINDOWPOS_UNDEFINED);
    const int y = record.y ? *record.y : int(SDL_WINDOWPOS_UNDEFINED);
    SDL_Window* window = SDL_CreateWindow(record.title.c_str(), x, y, record.width, record.height, flags);
    if (!window) {
        ZQ_TRACE(std::string("window not created: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        ZQ_TRACE(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Acts on the current context, which SDL_GL_CreateContext() has just made current.
    SDL_GL_SetSwapInterval(context.vsync ? 1 : 0);
    // Has to come after the context is made, because it can pin only modules that are loaded by
    // now.
    keepGlDriverLoaded();
    return std::unique_ptr<Window>(new Window(window, gl, record.title));
}

Window::Window(SDL_Window* window, void* context, std::string title)
    : window_(window), context_(context), title_(std::move(title)) {}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
    int w = 0, h = 0;
    // These are drawable pixels, which can outnumber window units on a high-DPI display: a size
    // given to resize() may come back larger here.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::resize(int width, int height) {
    if (width <= 0 || height <= 0) {
        ZQ_TRACE("window resize to a size without area ignored");
        return;
    }
    SDL_SetWindowSize(window_, width, height);
}

int Window::x() const {
    int x = 0;
    SDL_GetWindowPosition(window_, &x, nullptr);
    return x;
}

int Window::y() const {
    int y = 0;
    SDL_GetWindowPosition(window_, nullptr, &y);
    return y;
}

void Window::setPosition(int x, int y) { SDL_SetWindowPosition(window_, x, y); }

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test catches both
// kinds.
bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        ZQ_TRACE(std::string("full screen not changed: ") + SDL_GetError());
}

Window::DisplayMode Window::currentMode() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // The result is all zeros when the display or its mode cannot be read.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return {};
    return {mode.w, mode.h, mode.refresh_rate};
}

void Window::alert(const std::string& message, const std::string& title) const {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), window_) != 0)
        std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
}

void Window::present() {
    // A window with no screen (offscreen) swaps nothing, and a software driver then keeps every
    // frame's queued drawing until something waits for it: each frame is handed over here.
    glFlush();
    SDL_GL_SwapWindow(window_);
}

void Window::makeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

} // namespace engine
