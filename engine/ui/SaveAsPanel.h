#pragma once
// Our in-game "save as" dialog: an overlay over the current screen with the file name (the safe
// form of the suggested name, editable), "Save" and "Cancel". Save (or Enter in the field)
// writes the text into the dialog's folder, through a temporary file and a rename, and reports
// "complete" (or "ioError" when the write fails); Cancel (or Escape) reports "cancel". Only
// plain file names inside the folder are written: separators, "..", NUL and control characters
// are taken out of every name first.
#include "engine/core/SubState.h"
#include "engine/ui/FileReference.h"

#include <memory>
#include <string>

namespace engine {

class Text;
class UIButton;
class UIInputText;

class SaveAsPanel : public SubState {
public:
    SaveAsPanel(std::shared_ptr<FileReference> request, std::string text, std::string folder,
                const std::string& suggestedName);

    // The name with separators, "..", NUL and control characters taken out; "untitled" when
    // nothing is left.
    static std::string safeFileName(const std::string& name);
    // Writes text as folder/safeFileName(name); the path written, or empty on failure.
    static std::string writeInto(const std::string& folder, const std::string& name, const std::string& text);

    void create() override;
    void update(double elapsed) override;

    // The panel's actions, as its buttons perform them.
    void confirm();
    void cancel();
    const std::shared_ptr<UIInputText>& nameField() const { return field_; }

private:
    void finish(const std::string& outcome);

    std::shared_ptr<FileReference> request_;
    std::string text_;
    std::string folder_;
    std::string suggested_;
    std::shared_ptr<UIInputText> field_;
    bool done_ = false;
    bool firstFrame_ = true;
};

// The desktop dialog: opens a SaveAsPanel over the current screen, writing into `folder`.
class SaveAsPanelDialog : public SaveDialog {
public:
    explicit SaveAsPanelDialog(std::string folder) : folder(std::move(folder)) {}
    std::string folder;
    void open(const std::shared_ptr<FileReference>& request, const std::string& text,
              const std::string& suggestedName) override;
};

} // namespace engine
