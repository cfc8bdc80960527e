/*
 * Builds sorted tables of animation definitions that are not changed once handed out: adding or
 * removing a name yields another table, which shares the untouched definitions. The add methods
 * describe their request in a view and pass it to step, which first looks for the same request
 * among those the table remembers. Sprites that make equal additions in the same order thus walk
 * the same chain of tables, up to the limit on remembered steps. Lookups of remembered steps take
 * no lock, while recording one does.
 */
#include "engine/core/AnimationTable.h"

#include "engine/core/FrameCollection.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {

namespace {
// Additions remembered per table; a sprite that keeps inventing new ones (an editor, a script)
// still gets right tables, just not shared ones.
constexpr std::size_t maxRememberedSteps = 64;

// The number at the end of a frame name ("idle0012" -> 12); -1 when it has none.
long long trailingNumber(const std::string& name) {
    std::size_t end = name.size();
    std::size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    if (start == end) return -1;
    long long value = 0;
    auto res = std::from_chars(name.data() + start, name.data() + end, value);
    // A number too large for long long also gives -1, so such a frame sorts with the unnumbered
    // ones.
    return res.ec == std::errc() ? value : -1;
}

// True when text reads wholly as the whole number `index` (leading zeros allowed).
bool readsAs(std::string_view text, int index) {
    if (text.empty()) return false;
    int value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer check refuses leftovers: "0030" reads as 30, but "30b" does not.
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && value == index;
}

// Ordering for the binary searches; entries_ must stay sorted by exactly this comparison.
bool byName(const std::shared_ptr<const AnimationDefinition>& entry, const std::string& name) {
    return entry->name < name;
}
} // namespace

std::vector<int> AnimationTable::framesByPrefix(const FrameCollection& frames, const std::string& prefix) {
    // (trailing number, frame number) of each match, each name read once.
    std::vector<std::pair<long long, int>> numbered;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        const std::string& frameName = frames.frames()[static_cast<std::size_t>(i)].name;
        if (frameName.starts_with(prefix)) numbered.emplace_back(trailingNumber(frameName), i);
    }
    // For walk10, walk2 and walk the keys are 10, 2 and -1, giving walk, walk2, walk10. The sort
    // must be stable so that frames with equal numbers keep their collection order.
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> found;
    found.reserve(numbered.size());
    for (const auto& entry : numbered) found.push_back(entry.second);
    return found;
}

// The result follows the order of the requested indices and keeps repeats, so "1", "1", "0" can
// give three entries. When several frames read as the same index, the first in the collection
// wins.
std::vector<int> AnimationTable::framesByIndices(const FrameCollection& frames, const std::string& prefix,
                                                 std::span<const std::string> indices, const std::string& postfix) {
    std::vector<int> found;
    for (const std::string& wanted : indices) {
        int index = 0;
        auto res = std::from_chars(wanted.data(), wanted.data() + wanted.size(), index);
        // Text that does not begin with a number, or whose number does not fit an int, is skipped.
        if (res.ec != std::errc()) continue;
        for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
            const std::string& frameName = frames.at(i)->name;
            // The length test stops prefix and postfix from sharing characters: "ab" and "bc" must
            // not match "abc". It also keeps the subtraction for the middle part from wrapping
            // below zero.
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

// Frame rates must be exactly equal. The frame collection is not compared, so callers must pass
// the collection this table belongs to, or a remembered result could hold numbers from another
// one.
bool AnimationTable::same(const Step& step, const StepView& view) {
    return step.kind == view.kind && step.frameRate == view.frameRate && step.looped == view.looped &&
        step.flipX == view.flipX && step.flipY == view.flipY && step.name == view.name && step.prefix == view.prefix &&
        step.postfix == view.postfix && std::ranges::equal(step.numbers, view.numbers) &&
        std::ranges::equal(step.indices, view.indices);
}

AnimationTable::~AnimationTable() {
    // Relaxed order is enough, as no other thread may still use a table that is being destroyed.
    const Step* step = steps_.load(std::memory_order_relaxed);
    while (step) {
        // Read before the delete, which frees the link. Deleting a step also gives up its hold on
        // the resulting table.
        const Step* next = step->next;
        delete step;
        step = next;
    }
}

const AnimationTable::Step* AnimationTable::remembered(const StepView& view) const {
    // Acquire pairs with the release store in step, so a reader that sees a new head also sees its
    // filled fields. Walking without the lock works because steps are only put at the front and
    // stay unchanged until the destructor.
    for (const Step* s = steps_.load(std::memory_order_acquire); s; s = s->next)
        if (same(*s, view)) return s;
    return nullptr;
}

template <typename MakeFrames>
std::shared_ptr<const AnimationTable> AnimationTable::step(const StepView& view, MakeFrames makeFrames) const {
    // A null result records that the request found no frames, and the answer is this table.
    // Storing a shared pointer to itself instead would form a cycle and the table would never be
    // freed.
    if (const Step* s = remembered(view)) return s->result ? s->result : shared_from_this();
    // Runs outside the lock, so a long scan of frame names does not hold up other threads. Two
    // threads may do the same work; the second lookup under the lock makes the later one take the
    // recorded result.
    std::vector<int> found = makeFrames();
    std::shared_ptr<const AnimationTable> result;
    // Without frames nothing is replaced either: an older animation of that name stays.
    if (!found.empty())
        result = with({view.name, std::move(found), view.frameRate, view.looped, view.flipX, view.flipY});
    std::lock_guard<std::mutex> lock(stepsMutex_);
    if (const Step* s = remembered(view)) return s->result ? s->result : shared_from_this(); // made meanwhile
    // Beyond the limit the result is still returned, but an equal request later builds a separate
    // table.
    if (stepCount_ < maxRememberedSteps) {
        ++stepCount_;
        // The view only refers to the caller's strings and lists, so a step that outlives the call
        // needs its own copies. The step is complete, with its link to the old head, before the
        // store makes it visible.
        steps_.store(new Step{view.kind, std::string(view.name), std::string(view.prefix), std::string(view.postfix),
                              std::vector<int>(view.numbers.begin(), view.numbers.end()),
                              std::vector<std::string>(view.indices.begin(), view.indices.end()), view.frameRate,
                              view.looped, view.flipX, view.flipY, result, steps_.load(std::memory_order_relaxed)},
                     std::memory_order_release);
    }
    return result ? result : shared_from_this();
}

// Leaves this table as it is, since other sprites may hold it. Adding "run" to idle and walk gives
// idle, run, walk, with the old two shared by pointer.
std::shared_ptr<const AnimationTable> AnimationTable::with(AnimationDefinition definition) const {
    auto table = std::make_shared<AnimationTable>(frames_);
    table->entries_.reserve(entries_.size() + 1);
    auto at = std::lower_bound(entries_.begin(), entries_.end(), definition.name, byName);
    table->entries_.insert(table->entries_.end(), entries_.begin(), at);
    // Worked out before the next line moves the definition and its name away.
    const bool replaces = at != entries_.end() && (*at)->name == definition.name;
    table->entries_.push_back(std::make_shared<const AnimationDefinition>(std::move(definition)));
    // When the name was already there, its old entry is stepped over, which keeps names unique.
    table->entries_.insert(table->entries_.end(), replaces ? at + 1 : at, entries_.end());
    return table;
}

std::shared_ptr<const AnimationTable> AnimationTable::add(const FrameCollection& frames, const std::string& name,
                                                          std::span<const int> numbers, double frameRate, bool looped,
                                                          bool flipX, bool flipY) const {
    StepView view{Kind::Numbers, name, {}, {}, numbers, {}, frameRate, looped, flipX, flipY};
    return step(view, [&] {
        const int count = static_cast<int>(frames.size());
        std::vector<int> valid;
        valid.reserve(numbers.size());
        for (int f : numbers)
            if (f >= 0 && f < count) valid.push_back(f);
        return valid;
    });
}

std::shared_ptr<const AnimationTable> AnimationTable::addByPrefix(const FrameCollection& frames,
                                                                  const std::string& name, const std::string& prefix,
                                                                  double frameRate, bool looped, bool flipX,
                                                                  bool flipY) const {
    StepView view{Kind::Prefix, name, prefix, {}, {}, {}, frameRate, looped, flipX, flipY};
    return step(view, [&] { return framesByPrefix(frames, prefix); });
}

std::shared_ptr<const AnimationTable> AnimationTable::addByIndices(const FrameCollection& frames,
                                                                   const std::string& name, const std::string& prefix,
                                                                   std::span<const std::string> indices,
                                                                   const std::string& postfix, double frameRate,
                                                                   bool looped, bool flipX, bool flipY) const {
    StepView view{Kind::Indices, name, prefix, postfix, {}, indices, frameRate, looped, flipX, flipY};
    return step(view, [&] { return framesByIndices(frames, prefix, indices, postfix); });
}

// Removals are not remembered, so two sprites that remove the same name get separate tables. An
// unknown name returns this table unchanged.
std::shared_ptr<const AnimationTable> AnimationTable::remove(const std::string& name) const {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), name, byName);
    if (at == entries_.end() || (*at)->name != name) return shared_from_this();
    auto table = std::make_shared<AnimationTable>(frames_);
    table->entries_.reserve(entries_.size() - 1);
    table->entries_.insert(table->entries_.end(), entries_.begin(), at);
    table->entries_.insert(table->entries_.end(), at + 1, entries_.end());
    return table;
}

// The search gives the first entry not below the name, so the name itself must still be compared.
// The pointer stays valid while this table, or another one sharing the entry, is alive.
const AnimationDefinition* AnimationTable::find(const std::string& name) const {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), name, byName);
    return at != entries_.end() && (*at)->name == name ? at->get() : nullptr;
}

} // namespace engine
