/*
 * Connects a sprite to a shared, unchanging table of animation definitions and to the private
 * copies it plays. Additions ask the current table for a grown one and swap it in, while playing
 * or looking up a name makes a copy on first use. Playback then runs on that copy, and syncFrame
 * carries its current frame number to the sprite and the callback. curAnim_ points straight into
 * the stored copies, so code that drops a copy must clear or redirect it.
 */
#include "engine/core/AnimationController.h"

#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationController::AnimationController(Sprite& sprite) : sprite_(sprite) {}

int AnimationController::frameCount() const {
    const auto& frames = sprite_.frames();
    return frames ? static_cast<int>(frames->size()) : 0;
}

const AnimationTable* AnimationController::baseTable() const {
    if (table_) return table_.get();
    const auto& frames = sprite_.frames();
    return frames ? frames->animations().get() : nullptr;
}

// The table hands back itself when an addition finds no frames, so the pointer test leaves the
// sprite's copy and its edits alone. The new table has to be in place before own is called,
// because the fresh copy is made from table_.
void AnimationController::replaceTable(std::shared_ptr<const AnimationTable> table, const std::string& name) {
    if (table.get() == baseTable()) return; // nothing was added or removed
    table_ = std::move(table);
    const OwnAnimation* copy = findOwn(name);
    if (!copy) return;
    // Must be read before dropOwn destroys the copy that both pointers refer to. The fresh copy
    // begins finished and paused, so it does not advance until it is played.
    const bool playing = curAnim_ == &copy->animation;
    dropOwn(name);
    if (playing) curAnim_ = own(name);
}

AnimationController::OwnAnimation* AnimationController::findOwn(const std::string& name) const {
    if (firstOwn_ && firstOwn_->name == name) return &*firstOwn_;
    for (OwnAnimation& o : moreOwn_)
        if (o.name == name) return &o;
    return nullptr;
}

// A name has at most one copy, since own looks for an existing one before making another. Emptying
// firstOwn_ moves nothing out of the list; the next copy made takes the free place.
void AnimationController::dropOwn(const std::string& name) {
    if (firstOwn_ && firstOwn_->name == name)
        firstOwn_.reset();
    else
        moreOwn_.remove_if([&](const OwnAnimation& o) { return o.name == name; });
}

// An existing copy is returned as it is, with its edits and position. Otherwise the name must be
// in table_, so before any addition the result is null. Being const, it relies on the mutable
// storage to keep new copies.
Animation* AnimationController::own(const std::string& name) const {
    if (OwnAnimation* copy = findOwn(name)) return &copy->animation;
    const AnimationDefinition* def = table_ ? table_->find(name) : nullptr;
    if (!def) return nullptr;
    OwnAnimation made{name, Animation(def->name, def->frames, def->frameRate, def->looped, def->flipX, def->flipY)};
    Animation& copy =
        firstOwn_ ? moreOwn_.emplace_back(std::move(made)).animation : firstOwn_.emplace(std::move(made)).animation;
    // Set once the copy is in its final place. From then on setCurFrame on it reaches
    // frameWritten.
    copy.owner_ = const_cast<AnimationController*>(this);
    return &copy;
}

void AnimationController::add(const std::string& name, const std::vector<int>& frames, double frameRate, bool looped,
                              bool flipX, bool flipY) {
    if (const AnimationTable* base = baseTable())
        replaceTable(base->add(*sprite_.frames(), name, frames, frameRate, looped, flipX, flipY), name);
}

void AnimationController::addByPrefix(const std::string& name, const std::string& prefix, double frameRate, bool looped,
                                      bool flipX, bool flipY) {
    if (const AnimationTable* base = baseTable())
        replaceTable(base->addByPrefix(*sprite_.frames(), name, prefix, frameRate, looped, flipX, flipY), name);
}

void AnimationController::addByIndices(const std::string& name, const std::string& prefix,
                                       const std::vector<int>& indices, const std::string& postfix, double frameRate,
                                       bool looped, bool flipX, bool flipY) {
    std::vector<std::string> text;
    text.reserve(indices.size());
    // Plain decimal text is enough, because the table compares numbers and not spelling: 30
    // becomes "30" and still finds a frame numbered "0030".
    for (int i : indices) text.push_back(std::to_string(i));
    addByStringIndices(name, prefix, text, postfix, frameRate, looped, flipX, flipY);
}

void AnimationController::addByStringIndices(const std::string& name, const std::string& prefix,
                                             const std::vector<std::string>& indices, const std::string& postfix,
                                             double frameRate, bool looped, bool flipX, bool flipY) {
    if (const AnimationTable* base = baseTable())
        replaceTable(
            base->addByIndices(*sprite_.frames(), name, prefix, indices, postfix, frameRate, looped, flipX, flipY),
            name);
}

// Changes only this sprite's copy, never the shared table. The appended frames are therefore lost
// when an addition replaces the name, and other sprites do not see them.
void AnimationController::appendByPrefix(const std::string& name, const std::string& prefix) {
    Animation* anim = getByName(name);
    if (!anim) {
        ZQ_TRACE("No animation called \"" + name + "\" to append to");
        return;
    }
    std::vector<int> found = AnimationTable::framesByPrefix(*sprite_.frames(), prefix);
    anim->frames.insert(anim->frames.end(), found.begin(), found.end());
}

void AnimationController::remove(const std::string& name) {
    if (!table_ || !table_->find(name)) return;
    if (const OwnAnimation* copy = findOwn(name)) {
        // Cleared first, as dropOwn destroys the animation it points to. The frame shown stays.
        if (curAnim_ == &copy->animation) curAnim_ = nullptr;
        dropOwn(name);
    }
    table_ = table_->remove(name);
}

void AnimationController::clearAnimations() {
    curAnim_ = nullptr;
    firstOwn_.reset();
    moreOwn_.clear();
    table_.reset();
    frameIndex_ = 0;
}

void AnimationController::setTable(std::shared_ptr<const AnimationTable> table) {
    const auto& frames = sprite_.frames();
    // Definitions hold frame numbers, which mean something only in the collection they were made
    // from, so the collections must be the same object. A null table passes and leaves the sprite
    // without animations.
    if (table && table->frames() != frames.get()) {
        ZQ_TRACE("Animations made from other frames are not taken");
        return;
    }
    curAnim_ = nullptr;
    firstOwn_.reset();
    moreOwn_.clear();
    table_ = std::move(table);
}

Animation* AnimationController::getByName(const std::string& name) const { return own(name); }

bool AnimationController::exists(const std::string& name) const { return table_ && table_->find(name); }

void AnimationController::play(const std::string& name, bool force, bool reversed, int frame) {
    Animation* anim = getByName(name);
    if (!anim) {
        ZQ_TRACE("No animation called \"" + name + "\"");
        return;
    }
    // Switching forces a restart, because the chosen copy may still hold the position of an
    // earlier play. The animation left behind is stopped, so it counts as finished.
    if (anim != curAnim_) {
        if (curAnim_) curAnim_->stop();
        curAnim_ = anim;
        force = true;
    }
    // The finish callback below needs a frame duration above 0, since a 0 fps animation is
    // finished from the start and would otherwise report an end on every start.
    bool restarted = anim->play(force, reversed, frame);
    syncFrame();
    // A one-shot started on its last frame ends at once.
    if (restarted && anim->finished && anim->frameDuration() > 0 && finishCallback) finishCallback(anim->name);
}

void AnimationController::pause() {
    if (curAnim_) curAnim_->pause();
}

void AnimationController::resume() {
    if (curAnim_) curAnim_->resume();
}

void AnimationController::stop() {
    if (curAnim_) curAnim_->stop();
}

void AnimationController::finish() {
    if (!curAnim_) return;
    curAnim_->finish();
    syncFrame();
}

// Keeps the direction, so a reversed animation goes back to its last index. It also resumes a
// paused or stopped one.
void AnimationController::reset() {
    if (!curAnim_) return;
    curAnim_->play(true, curAnim_->reversed, 0);
    syncFrame();
}

std::string AnimationController::name() const { return curAnim_ ? curAnim_->name : std::string(); }

bool AnimationController::finished() const { return !curAnim_ || curAnim_->finished; }

bool AnimationController::paused() const { return !curAnim_ || curAnim_->paused; }

std::vector<std::string> AnimationController::getNameList() const {
    std::vector<std::string> names;
    if (table_)
        for (const auto& entry : table_->entries()) names.push_back(entry->name);
    return names;
}

void AnimationController::setFrameIndex(int index) {
    int count = frameCount();
    if (count == 0) return;
    // Stopping keeps the next update from replacing the chosen frame. With 64 frames, index 70
    // then shows frame 63.
    if (curAnim_) curAnim_->stop();
    frameIndex_ = std::clamp(index, 0, count - 1);
    sprite_.onFrameChanged();
}

void AnimationController::update(double elapsed) {
    if (!curAnim_) return;
    // Remembered before the update so the finish callback runs once, on the step that reaches the
    // end. An animation ended by stop or finish is already finished here and reports nothing.
    // curAnim_ is tested again below because the frame callback may have removed the animation.
    bool wasFinished = curAnim_->finished;
    if (curAnim_->update(elapsed)) syncFrame();
    if (!wasFinished && curAnim_ && curAnim_->finished && finishCallback) finishCallback(curAnim_->name);
}

void AnimationController::frameWritten(const Animation& anim) {
    // Writing to a copy that is not current moves only its own index; the sprite keeps its frame.
    if (&anim == curAnim_) syncFrame();
}

void AnimationController::syncFrame() {
    if (!curAnim_) return;
    int number = curAnim_->currentFrameNumber();
    // An empty frame list gives -1, and the sprite keeps the frame it had.
    if (number < 0) return;
    // Stored before the sprite and the callback are told, so both can read the new number. For
    // frames {4, 5, 6} at index 1, the callback receives 1 and 5.
    frameIndex_ = number;
    sprite_.onFrameChanged();
    if (callback) callback(curAnim_->name, curAnim_->curFrame(), number);
}

bool AnimationController::flipX() const { return curAnim_ && curAnim_->flipX; }

bool AnimationController::flipY() const { return curAnim_ && curAnim_->flipY; }

} // namespace engine
