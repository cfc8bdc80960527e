#pragma once
// The save dialog of headless runs and tests: it answers each request with the outcome it was
// told to give (or holds it until finish()), and keeps the text and suggested name it was asked
// to save. With a folder set, a "complete" also writes the text there under the safe form of the
// suggested name, as the desktop panel would.
#include "engine/ui/FileReference.h"

#include <string>
#include <vector>

namespace engine {

class ScriptedSaveDialog : public SaveDialog {
public:
    enum class Answer { Complete, Cancel, IoError, Hold };
    struct Request {
        std::string text;
        std::string suggestedName;
        std::string writtenPath; // where a completed request was written, if anywhere
    };

    Answer answer = Answer::Complete;
    std::string folder;
    std::vector<Request> requests;

    void open(const std::shared_ptr<FileReference>& request, const std::string& text,
              const std::string& suggestedName) override;
    // Answers the held request.
    void finish(Answer outcome);
    bool holding() const { return static_cast<bool>(held_); }

private:
    void answerWith(const std::shared_ptr<FileReference>& request, Answer outcome);

    std::shared_ptr<FileReference> held_;
};

} // namespace engine
