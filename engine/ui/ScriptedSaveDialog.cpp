/*
 * Records each save request and answers it from the preset `answer`, with nothing shown. open()
 * either keeps the request in held_ or settles it through answerWith(), and finish() settles a
 * held one the same way. Listeners run inside these calls, before they return.
 */
#include "engine/ui/ScriptedSaveDialog.h"

#include "engine/ui/SaveAsPanel.h"

namespace engine {

void ScriptedSaveDialog::open(const std::shared_ptr<FileReference>& request, const std::string& text,
                              const std::string& suggestedName) {
    requests.push_back({text, suggestedName, ""});
    if (answer == Answer::Hold) {
        // There is one slot, so holding another request replaces the earlier one.
        held_ = request;
        return;
    }
    answerWith(request, answer);
}

void ScriptedSaveDialog::finish(Answer outcome) {
    // Emptied before answering, so listeners see holding() as false, and a finish(Hold) can store
    // the request again.
    std::shared_ptr<FileReference> request = std::move(held_);
    held_.reset();
    if (request) answerWith(request, outcome);
}

void ScriptedSaveDialog::answerWith(const std::shared_ptr<FileReference>& request, Answer outcome) {
    switch (outcome) {
    case Answer::Complete:
        if (!folder.empty() && !requests.empty()) {
            Request& last = requests.back();
            last.writtenPath = SaveAsPanel::writeInto(folder, last.suggestedName, last.text);
            // A failed write turns the planned "complete" into "ioError".
            if (last.writtenPath.empty()) {
                request->dispatch(FileReference::IO_ERROR);
                return;
            }
        }
        request->dispatch(FileReference::COMPLETE);
        return;
    case Answer::Cancel:
        request->dispatch(FileReference::CANCEL);
        return;
    case Answer::IoError:
        request->dispatch(FileReference::IO_ERROR);
        return;
    case Answer::Hold:
        held_ = request;
        return;
    }
}

} // namespace engine
