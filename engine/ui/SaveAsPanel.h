#pragma once
// Our in-game "save as" dialog: an overlay over the current screen with the file name (the safe
// form of the suggested name, editable), "Save" and "Cancel". Save (or Enter in the field)
// writes the text through a temporary file and a rename, and reports "complete" (or "ioError"
// when the write fails); Cancel (or Escape) reports "cancel". What the user types may name a
// folder before the file: an absolute one, one under the home folder ("~/charts/x.json") or one
// inside the dialog's folder ("mine/x.json"); missing folders are made. A plain name goes into
// the dialog's folder. The file part is always a plain file name (separators, "..", NUL and
// control characters taken out), and so is the suggested name, which comes from the chart.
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
    // The file a typed name stands for: safeFileName of its last part, in the folder that the
    // part before the last "/" names (absolute, "~/..." under the home folder, else inside
    // `folder`; control characters taken out), or in `folder` itself for a plain name.
    static std::string pathFor(const std::string& folder, const std::string& typed);
    // Writes text as folder/safeFileName(name), making missing folders; the path written, or
    // empty on failure.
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
