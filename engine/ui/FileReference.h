#pragma once
// A request to save a text as a file chosen by the user. save() hands the text and a suggested
// file name to the current SaveDialog; the outcome comes back as one event, "complete",
// "cancel" or "ioError", to the listeners of that type, on the main thread. One request per
// object. SaveDialog is the platform's dialog: the game installs one (our in-game panel on the
// desktop, a scripted stand-in in tests); with none installed a request fails with "ioError".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FileReference;

class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    // Starts asking; the dialog later calls request->dispatch() with the outcome.
    virtual void open(const std::shared_ptr<FileReference>& request, const std::string& text,
                      const std::string& suggestedName) = 0;

    // The installed dialog; null when none.
    static std::shared_ptr<SaveDialog> current();
    static void setCurrent(std::shared_ptr<SaveDialog> dialog);
};

class FileReference : public std::enable_shared_from_this<FileReference> {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* IO_ERROR = "ioError";
    using Listener = std::function<void(const std::string& type)>;

    void addEventListener(const std::string& type, Listener listener);
    // Drops every listener of the type.
    void removeEventListener(const std::string& type);
    bool hasEventListener(const std::string& type) const;

    void save(const std::string& text, const std::string& suggestedName);
    // Delivers an outcome to its listeners (called by dialogs).
    void dispatch(const std::string& type);

private:
    std::map<std::string, std::vector<Listener>> listeners_;
};

} // namespace engine
