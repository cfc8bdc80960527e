#pragma once
// The animations of one sprite and which one is playing. Names refer to frames of the sprite's
// frame collection. addByPrefix takes every frame whose name starts with the prefix and orders
// them by the number at the end of the name (frames without a number keep their atlas order,
// before numbered ones); a prefix that matches nothing adds nothing. Registering a name again
// replaces the old animation. Playing an unknown name traces and leaves the current animation.
// The default frame rate is 30 and animations loop unless told otherwise.
// What was added lives in a table shared with every sprite that added the same (see
// AnimationTable); the controller keeps only its own playback of the animations it has played or
// handed out, each a copy made from the table on first use, so edits to one stay with this sprite.
#include "engine/core/Animation.h"
#include "engine/core/AnimationTable.h"

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Sprite;

class AnimationController {
public:
    explicit AnimationController(Sprite& sprite);

    // By frame numbers of the collection.
    void add(const std::string& name, const std::vector<int>& frames, double frameRate = 30, bool looped = true,
             bool flipX = false, bool flipY = false);
    // Every frame whose name starts with prefix, ordered by its trailing number.
    void addByPrefix(const std::string& name, const std::string& prefix, double frameRate = 30, bool looped = true,
                     bool flipX = false, bool flipY = false);
    // For each index, the frame named prefix + number + postfix where the number part reads wholly
    // as that index ("0030" is 30); indices without a frame are skipped.
    void addByIndices(const std::string& name, const std::string& prefix, const std::vector<int>& indices,
                      const std::string& postfix, double frameRate = 30, bool looped = true, bool flipX = false,
                      bool flipY = false);
    // Same, with the indices given as text ("30", "0", ...).
    void addByStringIndices(const std::string& name, const std::string& prefix, const std::vector<std::string>& indices,
                            const std::string& postfix, double frameRate = 30, bool looped = true, bool flipX = false,
                            bool flipY = false);
    // Adds the prefix's frames (in addByPrefix order) to the end of an existing animation.
    void appendByPrefix(const std::string& name, const std::string& prefix);
    void remove(const std::string& name);
    // Drops every animation (the frames changed).
    void clearAnimations();
    // What has been added, shared with every sprite that added the same; null before any addition.
    const std::shared_ptr<const AnimationTable>& table() const { return table_; }
    // Takes the animations of a table made from this sprite's frames (another sprite's table()) in
    // place of its own, as if each had been added here, and stops playing; the frame shown stays.
    // A table made from other frames is refused with a trace.
    void setTable(std::shared_ptr<const AnimationTable> table);

    // Starts an animation. The running one, not forced and not finished, just carries on (a
    // paused one resumes). `frame` is the start index, counted from the end when reversed.
    void play(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
    void pause();
    void resume();
    // Stops the current animation where it is.
    void stop();
    // Jumps the current animation to its end.
    void finish();
    // Restarts the current animation from its first frame.
    void reset();

    // The animation playing (or last played); null before any play.
    Animation* curAnim() const { return curAnim_; }
    Animation* getByName(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Name of the current animation; "" when none.
    std::string name() const;
    // True when the current animation ended (and when there is none).
    bool finished() const;
    bool paused() const;
    // Every registered animation name, sorted.
    std::vector<std::string> getNameList() const;

    // The frame number shown; setting it stops any animation and shows that frame.
    int frameIndex() const { return frameIndex_; }
    void setFrameIndex(int index);
    // Frame count of the sprite's collection.
    int frameCount() const;

    // Advances the current animation.
    void update(double elapsed);

    // Called with (name, frame index, frame number) whenever the shown frame changes.
    std::function<void(const std::string&, int, int)> callback;
    // Called with the name when a non-looping animation reaches its end.
    std::function<void(const std::string&)> finishCallback;

    // Flip flags of the current animation (false without one).
    bool flipX() const;
    bool flipY() const;

private:
    friend class Animation;
    // An animation's frame index was written from outside: show it when it is the current one.
    void frameWritten(const Animation& anim);
    // The table this sprite's additions grow from: the current one, else its frames' empty one.
    const AnimationTable* baseTable() const;
    // Takes the table after an addition or removal of `name`; the sprite's own copy of the old
    // `name` goes, and when it was playing, a fresh copy of the new one takes its place.
    void replaceTable(std::shared_ptr<const AnimationTable> table, const std::string& name);
    // This sprite's copy of `name`, made from the table when it has none yet; null when absent.
    Animation* own(const std::string& name) const;
    void syncFrame();

    struct OwnAnimation {
        std::string name;
        Animation animation;
    };
    // This sprite's copy called `name` as it is; null when it has made none.
    OwnAnimation* findOwn(const std::string& name) const;
    void dropOwn(const std::string& name);

    Sprite& sprite_;
    std::shared_ptr<const AnimationTable> table_;
    // This sprite's copies. The first one made lives in place, since most sprites play only one or
    // two; the list keeps each further one where it is while others come and go (curAnim_ points
    // into either).
    mutable std::optional<OwnAnimation> firstOwn_;
    mutable std::list<OwnAnimation> moreOwn_;
    Animation* curAnim_ = nullptr;
    int frameIndex_ = 0;
};

} // namespace engine
