/*
 * Asks for a file name over the current screen, writes the text and reports one outcome to the
 * request. SaveAsPanelDialog::open() puts the panel up and create() builds its widgets; the
 * buttons, Enter and Escape lead to confirm() or cancel(), and both end in finish(). done_ makes
 * sure the request is answered once. The path functions are static and use no panel state, so
 * other dialogs can call them.
 */
#include "engine/ui/SaveAsPanel.h"

#include "engine/core/G.h"
#include "engine/core/Trace.h"
#include "engine/media/Files.h"
#include "engine/media/Key.h"
#include "engine/media/Keyboard.h"
#include "engine/render/Text.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInputText.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr double PANEL_X = 390, PANEL_Y = 260, PANEL_W = 500, PANEL_H = 140;

// The user's home folder: $HOME, else the account's; "/" when neither is known.
std::string homeFolder() {
    // An empty HOME counts as unset, so the account's folder is tried next.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) return account->pw_dir;
    return "/";
}

} // namespace

SaveAsPanel::SaveAsPanel(std::shared_ptr<FileReference> request, std::string text, std::string folder,
                         const std::string& suggestedName)
    : SubState(0x99000000), request_(std::move(request)), text_(std::move(text)), folder_(std::move(folder)),
      suggested_(safeFileName(suggestedName)) {}

std::string SaveAsPanel::safeFileName(const std::string& name) {
    std::string out;
    // Read as unsigned, so the bytes of non-ASCII UTF-8 letters stay above 0x20 and are kept; as
    // negative chars they would be dropped as control characters.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) continue;
        out.push_back(static_cast<char>(c));
    }
    // Searches again after each removal, as longer runs of dots hold several pairs: "a...b"
    // becomes "a.b".
    std::size_t at;
    while ((at = out.find("..")) != std::string::npos) out.erase(at, 2);
    // A name made only of dots names no file of its own.
    if (out.find_first_not_of('.') == std::string::npos) out.clear();
    return out.empty() ? "untitled" : out;
}

// With folder "/charts", "x.json" gives "/charts/x.json", "mine/x.json" gives
// "/charts/mine/x.json" and "/tmp/x.json" stays as typed. "~/" counts only at the very start.
std::string SaveAsPanel::pathFor(const std::string& folder, const std::string& typed) {
    const std::size_t slash = typed.rfind('/');
    const std::string file = safeFileName(slash == std::string::npos ? typed : typed.substr(slash + 1));
    if (slash == std::string::npos) return (fs::path(folder) / file).string();
    const bool home = typed.rfind("~/", 0) == 0;
    fs::path where = home ? fs::path(homeFolder()) : typed[0] == '/' ? fs::path("/") : fs::path(folder);
    std::string rest;
    // Takes the folder part up to and including the last slash, without the "~/" when there is
    // one.
    for (unsigned char c : typed.substr(home ? 2 : 0, slash + 1 - (home ? 2 : 0)))
        if (c >= 0x20 && c != 0x7F) rest.push_back(static_cast<char>(c));
    // relative_path() drops a leading slash from rest. Appending an absolute path would replace
    // `where`, so "~//a/x.json" would leave the home folder. lexically_normal() then folds
    // "a/../b" into "b" by text alone, without looking at the disk.
    return (where / fs::path(rest).relative_path() / file).lexically_normal().string();
}

std::string SaveAsPanel::writeInto(const std::string& folder, const std::string& name, const std::string& text) {
    if (!Files::createDirectory(folder)) {
        ZQ_TRACE("cannot make the folder " + folder);
        return "";
    }
    std::string path = folder;
    if (path.back() != '/') path += '/';
    // A name from pathFor() passes through unchanged; the call matters for callers that hand in a
    // raw suggested name.
    path += safeFileName(name);
    if (!Files::writeText(path, text)) {
        ZQ_TRACE("cannot write " + path);
        return "";
    }
    return path;
}

void SaveAsPanel::create() {
    SubState::create();
    auto back = std::make_shared<Sprite>(PANEL_X, PANEL_Y);
    back->makeGraphic(static_cast<int>(PANEL_W), static_cast<int>(PANEL_H), 0xFF303030);
    add(back);
    auto title = std::make_shared<Text>(PANEL_X + 12, PANEL_Y + 10, 0, "Save chart as", 16);
    add(title);
    auto where = std::make_shared<Text>(PANEL_X + 12, PANEL_Y + 36, PANEL_W - 24,
                                        folder_ + "  (or type a path: /..., ~/... or folder/name.json)", 8);
    where->color = 0xFFBBBBBB;
    add(where);
    field_ = std::make_shared<UIInputText>(PANEL_X + 12, PANEL_Y + 60, PANEL_W - 24, suggested_, 12);
    // The callbacks hold a plain `this`: a shared_ptr to the panel would make a cycle, since the
    // panel owns these widgets.
    field_->onEnter = [this] { confirm(); };
    add(field_);
    field_->setFocus(true);
    add(std::make_shared<UIButton>(PANEL_X + PANEL_W - 184, PANEL_Y + 100, "Save", [this] { confirm(); }));
    add(std::make_shared<UIButton>(PANEL_X + PANEL_W - 92, PANEL_Y + 100, "Cancel", [this] { cancel(); }));
    // Pins the widgets to the screen however the camera has scrolled. It runs after the last
    // add(), so a widget added later would not be covered.
    for (const auto& member : members)
        if (auto object = std::dynamic_pointer_cast<Object>(member)) object->scrollFactor = {0, 0};
}

void SaveAsPanel::update(double elapsed) {
    // The field and buttons answer inside this call, so done_ may already be set when Escape is
    // checked.
    SubState::update(elapsed);
    // The key that opened the panel does not also answer it.
    if (!firstFrame_ && !done_ && G::keys().justPressed(Key::ESCAPE)) cancel();
    firstFrame_ = false;
}

void SaveAsPanel::confirm() {
    if (done_) return;
    // The full path is split into folder and file here because writeInto() makes the folder first
    // and then joins them again.
    const fs::path target = pathFor(folder_, field_->text());
    const std::string path = writeInto(target.parent_path().string(), target.filename().string(), text_);
    // A failed write closes the panel as well; the caller learns of it through "ioError".
    finish(path.empty() ? FileReference::IO_ERROR : FileReference::COMPLETE);
}

void SaveAsPanel::cancel() {
    if (!done_) finish(FileReference::CANCEL);
}

// done_ is set first, so a second answer during the steps below is ignored. The panel gives up
// focus and closes before the listeners run, as they may start another save at once.
void SaveAsPanel::finish(const std::string& outcome) {
    done_ = true;
    field_->setFocus(false);
    close();
    if (request_) request_->dispatch(outcome);
    request_.reset();
}

void SaveAsPanelDialog::open(const std::shared_ptr<FileReference>& request, const std::string& text,
                             const std::string& suggestedName) {
    const std::shared_ptr<State> state = G::state();
    // With no state there is nothing to show the panel over, so the request fails within this
    // call.
    if (!state) {
        request->dispatch(FileReference::IO_ERROR);
        return;
    }
    state->openSubState(std::make_shared<SaveAsPanel>(request, text, folder, suggestedName));
}

} // namespace engine
