#include "engine/core/AnimationController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/core/Sprite.h"
#include "engine/core/Trace.h"

namespace engine {

namespace {
// The number at the end of a frame name ("idle0012" -> 12); -1 when it has none.
long long trailingNumber(const std::string& name) {
    std::size_t end = name.size();
    std::size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    if (start == end) return -1;
    long long value = 0;
    auto res = std::from_chars(name.data() + start, name.data() + end, value);
    return res.ec == std::errc() ? value : -1;
}

// True when text reads wholly as the whole number `index` (leading zeros allowed).
bool readsAs(std::string_view text, int index) {
    if (text.empty()) return false;
    int value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && value == index;
}
} // namespace

AnimationController::AnimationController(Sprite& sprite) : sprite_(sprite) {}

int AnimationController::frameCount() const {
    const auto& frames = sprite_.frames();
    return frames ? static_cast<int>(frames->size()) : 0;
}

void AnimationController::store(const std::string& name, std::vector<int> frames, double frameRate, bool looped,
                                bool flipX, bool flipY) {
    auto anim = std::make_unique<Animation>(name, std::move(frames), frameRate, looped, flipX, flipY);
    anim->owner_ = this;
    auto it = animations_.find(name);
    if (it != animations_.end()) {
        if (curAnim_ == it->second.get()) curAnim_ = anim.get();
        it->second = std::move(anim);
    } else {
        animations_.emplace(name, std::move(anim));
    }
}

void AnimationController::add(const std::string& name, const std::vector<int>& frames, double frameRate, bool looped,
                              bool flipX, bool flipY) {
    int count = frameCount();
    std::vector<int> valid;
    valid.reserve(frames.size());
    for (int f : frames)
        if (f >= 0 && f < count) valid.push_back(f);
    if (valid.empty()) return;
    store(name, std::move(valid), frameRate, looped, flipX, flipY);
}

std::vector<int> AnimationController::framesByPrefix(const std::string& prefix) const {
    std::vector<int> found;
    const auto& frames = sprite_.frames();
    if (!frames) return found;
    // (trailing number, frame number) of each match, each name read once.
    std::vector<std::pair<long long, int>> numbered;
    for (int i = 0; i < static_cast<int>(frames->size()); ++i) {
        const std::string& frameName = frames->frames()[static_cast<std::size_t>(i)].name;
        if (frameName.starts_with(prefix)) numbered.emplace_back(trailingNumber(frameName), i);
    }
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    found.reserve(numbered.size());
    for (const auto& entry : numbered) found.push_back(entry.second);
    return found;
}

void AnimationController::addByPrefix(const std::string& name, const std::string& prefix, double frameRate,
                                      bool looped, bool flipX, bool flipY) {
    std::vector<int> found = framesByPrefix(prefix);
    if (found.empty()) return;
    store(name, std::move(found), frameRate, looped, flipX, flipY);
}

std::vector<int> AnimationController::framesByIndices(const std::string& prefix, const std::vector<std::string>& indices,
                                                      const std::string& postfix) const {
    std::vector<int> found;
    const auto& frames = sprite_.frames();
    if (!frames) return found;
    for (const std::string& wanted : indices) {
        int index = 0;
        auto res = std::from_chars(wanted.data(), wanted.data() + wanted.size(), index);
        if (res.ec != std::errc()) continue;
        for (int i = 0; i < static_cast<int>(frames->size()); ++i) {
            const std::string& frameName = frames->at(i)->name;
            if (frameName.size() < prefix.size() + postfix.size() || !frameName.starts_with(prefix) ||
                !frameName.ends_with(postfix))
                continue;
            std::string_view middle(frameName);
            middle = middle.substr(prefix.size(), frameName.size() - prefix.size() - postfix.size());
            if (readsAs(middle, index)) {
                found.push_back(i);
                break;
            }
        }
    }
    return found;
}

void AnimationController::addByIndices(const std::string& name, const std::string& prefix,
                                       const std::vector<int>& indices, const std::string& postfix, double frameRate,
                                       bool looped, bool flipX, bool flipY) {
    std::vector<std::string> text;
    text.reserve(indices.size());
    for (int i : indices) text.push_back(std::to_string(i));
    addByStringIndices(name, prefix, text, postfix, frameRate, looped, flipX, flipY);
}

void AnimationController::addByStringIndices(const std::string& name, const std::string& prefix,
                                             const std::vector<std::string>& indices, const std::string& postfix,
                                             double frameRate, bool looped, bool flipX, bool flipY) {
    std::vector<int> found = framesByIndices(prefix, indices, postfix);
    if (found.empty()) return;
    store(name, std::move(found), frameRate, looped, flipX, flipY);
}

void AnimationController::appendByPrefix(const std::string& name, const std::string& prefix) {
    Animation* anim = getByName(name);
    if (!anim) {
        ZQ_TRACE("No animation called \"" + name + "\" to append to");
        return;
    }
    std::vector<int> found = framesByPrefix(prefix);
    anim->frames.insert(anim->frames.end(), found.begin(), found.end());
}

void AnimationController::remove(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    if (curAnim_ == it->second.get()) curAnim_ = nullptr;
    animations_.erase(it);
}

void AnimationController::clearAnimations() {
    curAnim_ = nullptr;
    animations_.clear();
    frameIndex_ = 0;
}

Animation* AnimationController::getByName(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationController::play(const std::string& name, bool force, bool reversed, int frame) {
    Animation* anim = getByName(name);
    if (!anim) {
        ZQ_TRACE("No animation called \"" + name + "\"");
        return;
    }
    if (anim != curAnim_) {
        if (curAnim_) curAnim_->stop();
        curAnim_ = anim;
        force = true;
    }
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
    for (const auto& [n, a] : animations_) names.push_back(n);
    return names;
}

void AnimationController::setFrameIndex(int index) {
    int count = frameCount();
    if (count == 0) return;
    if (curAnim_) curAnim_->stop();
    frameIndex_ = std::clamp(index, 0, count - 1);
    sprite_.onFrameChanged();
}

void AnimationController::update(double elapsed) {
    if (!curAnim_) return;
    bool wasFinished = curAnim_->finished;
    if (curAnim_->update(elapsed)) syncFrame();
    if (!wasFinished && curAnim_ && curAnim_->finished && finishCallback) finishCallback(curAnim_->name);
}

void AnimationController::frameWritten(const Animation& anim) {
    if (&anim == curAnim_) syncFrame();
}

void AnimationController::syncFrame() {
    if (!curAnim_) return;
    int number = curAnim_->currentFrameNumber();
    if (number < 0) return;
    frameIndex_ = number;
    sprite_.onFrameChanged();
    if (callback) callback(curAnim_->name, curAnim_->curFrame(), number);
}

bool AnimationController::flipX() const { return curAnim_ && curAnim_->flipX; }

bool AnimationController::flipY() const { return curAnim_ && curAnim_->flipY; }

} // namespace engine
