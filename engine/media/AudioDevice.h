#pragma once
// An audio output that pulls mixed frames from the mixer: the real sound card or the null device.
namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Output frames per second.
    virtual int rate() const = 0;
    // The device frame the listener hears now (fractional; never decreasing).
    virtual double heardFrame() const = 0;
    // Called after every game update with the frame's elapsed seconds; the null device mixes here.
    virtual void advance(double seconds) { (void)seconds; }
};

} // namespace engine
