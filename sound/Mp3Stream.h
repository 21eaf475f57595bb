#pragma once
// An MP3 piece decoded by mpg123 as it plays, at the mixer's rate in stereo.
// The decoder drops the encoder's delay and padding where the file tells
// them, so a repeat follows the last sample with the first one.

#include <QByteArray>

#include <optional>

struct mpg123_handle_struct;

namespace zandrel::sound {

struct Mp3Library;

class Mp3Stream {
public:
    // Throws std::runtime_error when the bytes are no MP3 the decoder can
    // play, or the decoder is not installed.
    explicit Mp3Stream(QByteArray file);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    // Goes back to the piece's beginning.
    void Rewind();
    // Writes `frames` frames of interleaved stereo into `out`, silence after
    // the end. With `repeat` the piece goes on from its beginning at its end.
    // Returns whether a pass ended in these frames and, if so, whether the
    // piece goes on.
    std::optional<bool> Render(float* out, int frames, bool repeat);

private:
    const Mp3Library& library_;
    QByteArray file_;
    mpg123_handle_struct* decoder_ = nullptr;
    bool ended_ = false;
};

} // namespace zandrel::sound
