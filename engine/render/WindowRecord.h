#pragma once
// The attributes the application window is created from, with its rendering-context
// attributes, and the parser for the "--window-<attribute>=<value>" command-line overrides.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Rendering-context attributes of the window.
struct ContextRecord {
    int antialiasing = 0;
    unsigned background = 0; // RGB, black
    int colorDepth = 32;
    bool depth = true;
    bool hardware = true;
    bool stencil = true;
    std::optional<std::string> type; // unset: the platform's default renderer
    bool vsync = false;
};

// One window description. Unset optionals mean "the platform's default".
struct WindowRecord {
    bool allowHighDPI = false;
    bool alwaysOnTop = false;
    bool borderless = false;
    std::optional<double> frameRate;
    bool fullscreen = false;
    int height = 720;
    bool hidden = false;
    bool maximized = false;
    bool minimized = false;
    bool resizable = true;
    std::string title;
    int width = 1280;
    std::optional<int> x;
    std::optional<int> y;
    ContextRecord context;

    // Sets one window attribute from its text form, parsed by the attribute's type.
    // Returns false (and changes nothing) for a name the record does not have, for the
    // attributes that have no text form (element, parameters, context) and for a value
    // that does not parse as the attribute's type.
    bool setAttribute(std::string_view name, std::string_view value);

    // The same for the context record's attributes.
    bool setContextAttribute(std::string_view name, std::string_view value);

    // Applies every "--window-<attribute>=<value>" argument; other arguments are left
    // alone. A rejected override keeps the attribute as it was and traces why.
    void applyCommandLine(const std::vector<std::string>& arguments);
};

} // namespace engine
