#include "audio/MusicStream.h"

#include "audio/Mixer.h"

namespace engine {

bool MusicStream::open(std::vector<std::uint8_t> bytes, std::string& error) {
    bytes_ = std::move(bytes);
    pending_.reserve(2 * kFirstPieceFrames * PcmSound::kChannels);
    decoder_ = openSound(bytes_, error);
    if (!decoder_) return false;
    seconds_ = decoder_->headerSeconds();
    if (!decoder_->read(pending_, kFirstPieceFrames, error)) return false;
    if (pending_.empty()) {
        error = "no audio decoded";
        return false;
    }
    return true;
}

bool MusicStream::rewind(std::string& error) {
    if (atStart_) return true;
    pending_.clear();
    pendingFrom_ = 0;
    atStart_ = true;
    return decoder_ && decoder_->rewind(error) &&
           decoder_->read(pending_, kFirstPieceFrames, error);
}

bool MusicStream::fill(Mixer& mixer, std::string& error) {
    for (;;) {
        std::size_t frames = (pending_.size() - pendingFrom_) / PcmSound::kChannels;
        if (frames > 0) {
            std::size_t taken = mixer.pushMusic(pending_.data() + pendingFrom_, frames);
            pendingFrom_ += taken * PcmSound::kChannels;
            atStart_ = false;
            if (taken < frames) return true;  // the buffer is full
        }
        if (!decodeMore(error)) return false;
        if (pending_.empty()) return true;  // the track has ended
    }
}

// Starts the next piece in an emptied pending buffer; at the end of a looping track, the
// next pass starts in the same piece.
bool MusicStream::decodeMore(std::string& error) {
    pending_.clear();
    pendingFrom_ = 0;
    if (decoder_->atEnd()) {
        if (!loop_) return true;
        if (!decoder_->rewind(error)) return false;
    }
    return decoder_->read(pending_, kPieceFrames, error);
}

}  // namespace engine
