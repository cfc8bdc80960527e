#pragma once
// The animations made from one frame collection, shared by every sprite that makes the same ones:
// each entry is a name with its frame numbers, frame rate, looping and flips, sorted by name.
// A table never changes. Adding to a table gives another table, and the same addition to the same
// table gives the same table again: sprites built alike (the notes of a chart, say) end up holding
// one table between them, and an addition made once before is a lookup, not a scan of the frames.
// Each frame collection owns the empty table its sprites start from; a table lives as long as a
// sprite holds it or the table it grew from lives.
#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FrameCollection;

// One animation as made: what a sprite's own playback starts from.
struct AnimationDefinition {
    std::string name;
    std::vector<int> frames;
    double frameRate = 30;
    bool looped = true;
    bool flipX = false;
    bool flipY = false;
};

class AnimationTable : public std::enable_shared_from_this<AnimationTable> {
public:
    // The empty table of a frame collection (the collection makes its own).
    explicit AnimationTable(const FrameCollection* frames = nullptr) : frames_(frames) {}
    ~AnimationTable();
    AnimationTable(const AnimationTable&) = delete;
    AnimationTable& operator=(const AnimationTable&) = delete;

    // The table with `name` added (or replaced) from frame numbers of `frames`; numbers outside the
    // collection are dropped, and an addition left with no frame gives this table back.
    std::shared_ptr<const AnimationTable> add(const FrameCollection& frames, const std::string& name,
                                              std::span<const int> numbers, double frameRate, bool looped, bool flipX,
                                              bool flipY) const;
    // The same with every frame whose name starts with `prefix`, ordered by the number at the end
    // of the name (frames without one keep their atlas order, before numbered ones).
    std::shared_ptr<const AnimationTable> addByPrefix(const FrameCollection& frames, const std::string& name,
                                                      const std::string& prefix, double frameRate, bool looped,
                                                      bool flipX, bool flipY) const;
    // The same with, for each index, the frame named prefix + number + postfix whose number part
    // reads wholly as that index; indices without a frame are skipped.
    std::shared_ptr<const AnimationTable> addByIndices(const FrameCollection& frames, const std::string& name,
                                                       const std::string& prefix, std::span<const std::string> indices,
                                                       const std::string& postfix, double frameRate, bool looped,
                                                       bool flipX, bool flipY) const;
    // The table without `name` (this table when it has none).
    std::shared_ptr<const AnimationTable> remove(const std::string& name) const;

    // The entry called `name`; null when absent.
    const AnimationDefinition* find(const std::string& name) const;
    const std::vector<std::shared_ptr<const AnimationDefinition>>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    // The frame collection whose frame numbers the entries hold (the one whose empty table this
    // table grew from).
    const FrameCollection* frames() const { return frames_; }

    // Frame numbers of a prefix, in addByPrefix order.
    static std::vector<int> framesByPrefix(const FrameCollection& frames, const std::string& prefix);
    // Frame numbers of indices, in addByIndices order.
    static std::vector<int> framesByIndices(const FrameCollection& frames, const std::string& prefix,
                                            std::span<const std::string> indices, const std::string& postfix);

private:
    enum class Kind { Numbers, Prefix, Indices };
    // An addition made to this table and the table it gave (null when it gave this one back).
    struct Step {
        Kind kind;
        std::string name;
        std::string prefix;
        std::string postfix;
        std::vector<int> numbers;
        std::vector<std::string> indices;
        double frameRate;
        bool looped;
        bool flipX;
        bool flipY;
        std::shared_ptr<const AnimationTable> result;
        const Step* next;
    };
    struct StepView {
        Kind kind;
        const std::string& name;
        std::string_view prefix;
        std::string_view postfix;
        std::span<const int> numbers;
        std::span<const std::string> indices;
        double frameRate;
        bool looped;
        bool flipX;
        bool flipY;
    };
    static bool same(const Step& step, const StepView& view);

    // The remembered result of `view`, else `make()` turned into a table and remembered.
    template <typename MakeFrames>
    std::shared_ptr<const AnimationTable> step(const StepView& view, MakeFrames makeFrames) const;
    std::shared_ptr<const AnimationTable> with(AnimationDefinition definition) const;

    // The remembered step of `view`; null when there is none.
    const Step* remembered(const StepView& view) const;

    const FrameCollection* frames_;
    std::vector<std::shared_ptr<const AnimationDefinition>> entries_;
    // Remembered steps, newest first. Readers walk the list without a lock: a step is complete
    // before it is published and stays until the table goes. Writers take the mutex.
    mutable std::atomic<const Step*> steps_{nullptr};
    mutable std::size_t stepCount_ = 0;
    mutable std::mutex stepsMutex_;
};

} // namespace engine
