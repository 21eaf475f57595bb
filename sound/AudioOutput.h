#pragma once
// One way of the mix to the speakers, open while it lives: the sound
// server's stream or an SDL device. The device's own thread opens, watches
// and ends it.

namespace zandrel::sound {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // True once it plays nothing more (its server went away): it is let go
    // of and a new one is opened.
    virtual bool Lost() const = 0;

protected:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
};

} // namespace zandrel::sound
