/*
 * Decodes an MP3 held wholly in memory, through mpg123's feed interface. The constructor fixes the
 * output format, feeds the file by way of Rewind and checks that a format is found. Render then
 * pulls float samples and calls Rewind again at each repeat. A pass that ends for good sets
 * ended_, and Render yields nothing more until Rewind clears it.
 */
#include "sound/Mp3Stream.h"

#include "sound/AudioMixer.h"
#include "sound/MusicLibraries.h"

#include <QCoreApplication>

#include <stdexcept>

namespace zandrel::sound {

namespace {

const Mp3Library& Mp3Decoder() {
    const Mp3Library* library = LoadMp3Library();
    if (library == nullptr)
        throw std::runtime_error(
            QCoreApplication::translate("Media", "The MP3 decoder (mpg123) is not installed").toStdString());
    return *library;
}

} // namespace

Mp3Stream::Mp3Stream(QByteArray file) : library_(Mp3Decoder()), file_(std::move(file)) {
    int error = MPG123_OK;
    decoder_ = library_.mpg123_new(nullptr, &error);
    if (decoder_ == nullptr)
        throw std::runtime_error(
            QCoreApplication::translate("Media", "The MP3 decoder cannot start").toStdString());
    library_.mpg123_param(decoder_, MPG123_ADD_FLAGS,
                          MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT | MPG123_GAPLESS | MPG123_QUIET,
                          0);
    library_.mpg123_param(decoder_, MPG123_FORCE_RATE, AudioMixer::kSampleRate, 0);
    // The list of accepted formats is emptied first, so the one added next is the sole output the
    // decoder may choose.
    library_.mpg123_format_none(decoder_);
    library_.mpg123_format(decoder_, AudioMixer::kSampleRate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    Rewind();
    // Asking for the format makes the decoder parse the fed data, so this must follow Rewind.
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (library_.mpg123_getformat(decoder_, &rate, &channels, &encoding) != MPG123_OK) {
        // A constructor that throws gets no destructor call, so the handle is freed here.
        library_.mpg123_delete(decoder_);
        throw std::runtime_error(
            QCoreApplication::translate("Media", "The file is no MP3 music that can be played").toStdString());
    }
}

Mp3Stream::~Mp3Stream() {
    library_.mpg123_delete(decoder_);
}

void Mp3Stream::Rewind() {
    library_.mpg123_close(decoder_);
    library_.mpg123_open_feed(decoder_);
    library_.mpg123_feed(decoder_, reinterpret_cast<const unsigned char*>(file_.constData()),
                         static_cast<size_t>(file_.size()));
    ended_ = false;
}

// Samples past the end are not written: the rest of `out` keeps what the caller put there, so it
// must arrive silent. A piece shorter than the block may end several passes in one call, reported
// as one.
std::optional<bool> Mp3Stream::Render(float* out, int frames, bool repeat) {
    // With two channels of 4-byte floats a frame is 8 bytes, so 1,024 frames ask for 8,192.
    constexpr size_t kFrameBytes = AudioMixer::kChannels * sizeof(float);
    std::optional<bool> passEnded;
    auto* next = reinterpret_cast<unsigned char*>(out);
    size_t wanted = static_cast<size_t>(frames) * kFrameBytes;
    // Starts true so that a pass ending exactly at the previous block's edge can still rewind
    // here.
    bool decodedSinceRewind = true;
    while (wanted > 0 && !ended_) {
        size_t done = 0;
        const int result = library_.mpg123_read(decoder_, next, wanted, &done);
        next += done;
        wanted -= done;
        decodedSinceRewind = decodedSinceRewind || done > 0;
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT)
            continue;
        // The fed file is used up (or broken from here on): a pass ended.
        passEnded = repeat;
        if (!repeat || !decodedSinceRewind) {
            ended_ = true;
            break;
        }
        Rewind();
        decodedSinceRewind = false; // a file that yields nothing ends instead of spinning
    }
    return passEnded;
}

} // namespace zandrel::sound
