/*
 * Carries a save request to the installed dialog and brings the outcome back to the caller's
 * listeners. save() hands the FileReference itself to the dialog, which answers through
 * dispatch(), within the call or later. The dialog slot is shared by the whole program, so it has
 * to be filled before a save() that is to succeed.
 */
#include "engine/ui/FileReference.h"

#include "engine/core/Trace.h"

namespace engine {

namespace {
// Built on first use, so it is ready even for a call made during static initialisation.
std::shared_ptr<SaveDialog>& installed() {
    static std::shared_ptr<SaveDialog> dialog;
    return dialog;
}
} // namespace

std::shared_ptr<SaveDialog> SaveDialog::current() { return installed(); }

void SaveDialog::setCurrent(std::shared_ptr<SaveDialog> dialog) { installed() = std::move(dialog); }

void FileReference::addEventListener(const std::string& type, Listener listener) {
    listeners_[type].push_back(std::move(listener));
}

void FileReference::removeEventListener(const std::string& type) { listeners_.erase(type); }

bool FileReference::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

void FileReference::save(const std::string& text, const std::string& suggestedName) {
    const std::shared_ptr<SaveDialog> dialog = SaveDialog::current();
    if (!dialog) {
        ZQ_TRACE("no save dialog to ask where " + suggestedName + " goes");
        dispatch(IO_ERROR);
        return;
    }
    // shared_from_this() needs the object to be owned by a shared_ptr already; otherwise it
    // throws.
    dialog->open(shared_from_this(), text, suggestedName);
}

void FileReference::dispatch(const std::string& type) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    // A listener may remove listeners; call a copy.
    const std::vector<Listener> calls = it->second;
    for (const Listener& call : calls) call(type);
}

} // namespace engine
