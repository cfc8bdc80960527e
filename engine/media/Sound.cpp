/*
 * Plays one asset through a voice added to the mixer and works out how much of it the listener has
 * heard. Starting, pausing, stopping, seeking and completing all go through startAt(), which gives
 * the voice a position and keeps the generation it returns. Until the voice's snapshot carries
 * that generation, it still describes an earlier state, so the heard position rests on its floor.
 * The per-frame update moves the fade, then compares the heard position with the length to report
 * loops and the end.
 */
#include "engine/media/Sound.h"

#include "engine/core/Trace.h"
#include "engine/media/Assets.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/BufferSource.h"
#include "engine/media/Voice.h"
#include "engine/media/VorbisStream.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int maxDecodedSeconds = 10;
}

Sound::~Sound() {
    if (voice_) voice_->retired = true;
}

Sound& Sound::loadEmbedded(const std::string& id, bool loop, bool destroyWhenDone, std::function<void()> whenComplete,
                           bool stream) {
    // Reloading retires the earlier voice before letting go of it, as the destructor and destroy()
    // do. volume_ is kept and given to the new voice below.
    if (voice_) voice_->retired = true;
    voice_.reset();
    playing_ = paused_ = false;
    positionMs_ = floorMs_ = 0;
    lengthMs_ = 0;
    looped = loop;
    autoDestroy = destroyWhenDone;
    onComplete = std::move(whenComplete);
    exists_ = true;

    const std::string path = Assets::resolvePath(id);
    if (path.empty()) {
        ZQ_TRACE("missing sound \"" + id + "\"; it stays silent");
        return *this;
    }
    std::unique_ptr<SampleSource> source;
    if (!stream && SoundBuffer::isCached(path)) {
        source = std::make_unique<BufferSource>(SoundBuffer::load(path));
    } else if (auto file = VorbisStream::open(path)) {
        // Long sounds (vocals) are streamed like music rather than held decoded in memory.
        const bool shortSound = file->totalFrames() <= static_cast<std::int64_t>(file->rate()) * maxDecodedSeconds;
        // At 44100 Hz a file of 441000 frames is still decoded whole; one frame more and it
        // streams.
        if (stream || !shortSound)
            source = std::move(file);
        else if (auto buffer = SoundBuffer::load(path))
            source = std::make_unique<BufferSource>(std::move(buffer));
    }
    // exists_ stays true and the length 0, so play() is still accepted and the next update()
    // completes the sound.
    if (!source) return *this; // the decoder traced why
    voice_ = std::make_shared<Voice>(std::move(source));
    rate_ = voice_->rate();
    lengthMs_ = static_cast<double>(voice_->totalFrames()) * 1000.0 / rate_;
    voice_->looped = looped;
    voice_->gain = volume_;
    AudioOutput::mixer().add(voice_);
    return *this;
}

double Sound::lengthOf(const std::string& id) {
    const std::string path = Assets::resolvePath(id);
    if (path.empty()) return 0;
    const std::unique_ptr<VorbisStream> file = VorbisStream::open(path);
    return file ? static_cast<double>(file->totalFrames()) * 1000.0 / file->rate() : 0;
}

// Floor and position are set together, which is what lets a seek go backwards. 1500 ms at 44100 Hz
// becomes frame 66150.
void Sound::startAt(double ms, bool running) {
    positionMs_ = floorMs_ = std::clamp(ms, 0.0, lengthMs_);
    loopsDone_ = 0;
    playing_ = running;
    if (!voice_) return;
    voice_->looped = looped;
    voice_->gain = volume_;
    generation_ = voice_->start(positionMs_ * rate_ / 1000.0, running);
}

void Sound::play(bool forceRestart, double startTime) {
    if (!exists_) return;
    if (playing_ && !forceRestart) return;
    // A paused sound continues where it stood and startTime is ignored; only forceRestart makes it
    // count.
    if (paused_ && !forceRestart) {
        resume();
        return;
    }
    paused_ = false;
    startAt(startTime, true);
}

void Sound::pause() {
    if (!playing_) return;
    // Read before startAt() overwrites the position and playing_. For a looping sound it is
    // already wrapped: 2500 ms into a 1000 ms loop is kept as 500.
    const double at = time();
    paused_ = true;
    startAt(at, false);
}

void Sound::resume() {
    if (!paused_) return;
    paused_ = false;
    startAt(positionMs_, true);
}

void Sound::stop() {
    paused_ = false;
    startAt(0, false);
}

double Sound::heardMs() const {
    if (!playing_ || !voice_) return positionMs_;
    const Voice::Snapshot s = voice_->snapshot();
    if (s.generation != generation_) return floorMs_;
    const double heard = AudioOutput::device().heardFrame();
    // The snapshot ties a sound frame to a device frame, and the rest is extrapolated: position
    // 44100 at device frame 1000, with frame 1441 heard and ratio 1, gives 44541, or 1010 ms at
    // 44100 Hz. While the device has not reached deviceFrame the result lies too early, and the
    // floor holds it.
    const double frame = std::min(s.position + (heard - s.deviceFrame) * s.ratio, s.end);
    floorMs_ = std::max(floorMs_, frame * 1000.0 / rate_);
    return floorMs_;
}

bool Sound::startHeard() const {
    if (!playing_ || !voice_) return true;
    const Voice::Snapshot s = voice_->snapshot();
    if (s.generation != generation_) return false; // the mixer has not taken the start yet
    // A start at the very end never gets past positionMs_, so a voice that has ended counts as
    // heard.
    return s.ended || heardMs() > positionMs_;
}

double Sound::time() const {
    const double ms = heardMs();
    if (looped && lengthMs_ > 0) return std::fmod(ms, lengthMs_);
    return std::min(ms, lengthMs_);
}

void Sound::setTime(double ms) {
    if (!std::isfinite(ms)) return;
    startAt(ms, playing_);
}

void Sound::setVolume(float volume) {
    volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (voice_) voice_->gain = volume_;
}

void Sound::fadeIn(double duration, float from, float to, std::function<void()> onDone) {
    // Starts or resumes first, then drops to `from`. A fade still running is replaced and its
    // onDone is not called.
    if (!playing_) play();
    setVolume(from);
    fade_ = Fade{duration, 0, from, to, std::move(onDone), true};
}

void Sound::fadeOut(double duration, float to, std::function<void()> onDone) {
    fade_ = Fade{duration, 0, volume_, to, std::move(onDone), true};
}

void Sound::update(double elapsed) {
    if (!exists_) return;
    if (fade_.active) {
        fade_.elapsed += elapsed;
        // One quarter through a fade from 1 to 0 the volume is 0.75. A duration of 0 finishes at
        // the first update.
        const double t = fade_.duration > 0 ? std::min(1.0, fade_.elapsed / fade_.duration) : 1.0;
        setVolume(fade_.from + static_cast<float>((fade_.to - fade_.from) * t));
        if (t >= 1) {
            fade_.active = false;
            // The fade is closed and its callback moved out before the call, so the callback can
            // begin another fade or destroy the sound.
            if (auto done = std::move(fade_.onDone)) done();
            if (!exists_) return;
        }
    }
    if (voice_) {
        voice_->looped = looped;
        voice_->gain = volume_;
    }
    if (playing_ && !voice_) {
        complete(); // a silent stand-in ends at once
        return;
    }
    // A playing sound without a voice has returned above, so voice_ is set whenever it is read
    // here.
    if (!playing_ || voice_->snapshot().generation != generation_) return;
    const double ms = heardMs();
    if (looped && lengthMs_ > 0) {
        const double loops = std::floor(ms / lengthMs_);
        // A long frame may span several ends: 2500 ms heard of a 1000 ms loop makes two calls in
        // all. A callback that pauses or stops the sound ends the loop.
        while (loopsDone_ < loops && playing_) {
            loopsDone_ += 1;
            if (onComplete) onComplete();
        }
    } else if (const Voice::Snapshot s = voice_->snapshot(); s.ended) {
        // The decoder may run out before the length the file states (a damaged page, a lying
        // last granule): the sound ends where its samples do.
        const double endMs = std::min(lengthMs_, s.end * 1000.0 / rate_);
        // The voice runs out before the listener has heard its last samples, so completion waits
        // for the heard position. The small tolerance absorbs rounding between frames and ms.
        if (ms >= endMs - 1e-9) {
            lengthMs_ = endMs;
            complete();
        }
    }
}

// The callback runs last, on a sound already rewound, so it may play it again. It is copied first
// because destroy() clears onComplete.
void Sound::complete() {
    playing_ = false;
    startAt(0, false);
    std::function<void()> callback = onComplete;
    if (autoDestroy) destroy();
    if (callback) callback();
}

void Sound::destroy() {
    if (voice_) voice_->retired = true;
    voice_.reset();
    playing_ = paused_ = false;
    exists_ = false;
    fade_ = Fade{};
    onComplete = nullptr;
}

} // namespace engine
