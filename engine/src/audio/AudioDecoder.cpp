/*
 * Decodes a whole sound file held in memory to interleaved 16-bit stereo at PcmSound::kRate, using
 * FFmpeg. A DecodeSession opens the container, then the decoder, then the resampler, each stage
 * needing the one before, and finally pumps packets through all three into the output. The first
 * failure stops the chain and leaves its reason in the error string. FFmpeg reads through
 * callbacks over the caller's bytes, which must stay in place until the session ends.
 */
#include "audio/AudioDecoder.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/FileUtils.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace engine {
namespace {

// Container names as FFmpeg spells them; the first six all belong to its one MP4-family demuxer.
constexpr const char* kFormatWhitelist = "mov,mp4,m4a,3gp,3g2,mj2,wav,ogg,mp3,flac";
// Used twice: as an option for the decoders FFmpeg opens while probing, and in openDecoder for the
// one chosen here. mp3 and mp3float are two decoders of the same format, and either may be picked.
constexpr const char* kCodecWhitelist =
    "aac,pcm_s16le,pcm_s24le,pcm_f32le,pcm_u8,vorbis,mp3,mp3float,flac";
constexpr int kIoBufferSize = 4096;

// The file's bytes as an FFmpeg input stream, so nothing is read from disk by FFmpeg itself.
struct MemoryInput {
    const std::uint8_t* data = nullptr;
    std::int64_t size = 0;
    std::int64_t position = 0;

    // Gives what is left when that is less than wanted: at position 8 of 10, a request for 4096
    // returns 2 bytes and the next one the end-of-file code. FFmpeg expects that code, not 0, at
    // the end.
    static int read(void* opaque, std::uint8_t* buffer, int wanted) {
        auto* in = static_cast<MemoryInput*>(opaque);
        std::int64_t left = in->size - in->position;
        if (left <= 0) return AVERROR_EOF;
        int count = static_cast<int>(std::min<std::int64_t>(left, wanted));
        std::memcpy(buffer, in->data + in->position, count);
        in->position += count;
        return count;
    }

    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto* in = static_cast<MemoryInput*>(opaque);
        // A question about the size, which must not move the position.
        if (whence & AVSEEK_SIZE) return in->size;
        std::int64_t base = 0;
        switch (whence & ~AVSEEK_FORCE) {
            case SEEK_SET: base = 0; break;
            case SEEK_CUR: base = in->position; break;
            case SEEK_END: base = in->size; break;
            default: return AVERROR(EINVAL);
        }
        std::int64_t target = base + offset;
        // The end itself is a valid target, and the next read there reports end of file. With size
        // 100, SEEK_END and -4 lead to 96.
        if (target < 0 || target > in->size) return AVERROR(EINVAL);
        in->position = target;
        return target;
    }
};

// Compares whole entries, so a name that is only the start of a listed one does not match. For the
// last entry comma is npos, and substr then takes the rest.
bool listed(std::string_view list, std::string_view name) {
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        if (list.substr(0, comma) == name) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

std::string ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Owns every FFmpeg object of one decode, freed in the right order whatever path returns.
class DecodeSession {
public:
    explicit DecodeSession(const std::vector<std::uint8_t>& bytes) {
        input_.data = bytes.data();
        input_.size = static_cast<std::int64_t>(bytes.size());
    }
    ~DecodeSession() {
        swr_free(&resampler_);
        avcodec_free_context(&codec_);
        // With custom I/O this leaves io_ alone, so io_ is freed after it and not before, as
        // closing may still use it.
        avformat_close_input(&format_);
        // Freed through the context because FFmpeg may have replaced the buffer allocated in open;
        // avio_context_free does not free it.
        if (io_) av_freep(&io_->buffer);
        avio_context_free(&io_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
    }
    // A copy would free everything twice, and io_ holds the address of input_, so a session must
    // stay where it was built.
    DecodeSession(const DecodeSession&) = delete;
    DecodeSession& operator=(const DecodeSession&) = delete;

    bool run(PcmSound& out, std::string& error) {
        return open(error) && openDecoder(error) && openResampler(error) && decodeAll(out, error);
    }

private:
    bool open(std::string& error) {
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
        io_ = avio_alloc_context(buffer, kIoBufferSize, 0, &input_, &MemoryInput::read, nullptr,
                                 &MemoryInput::seek);
        format_ = avformat_alloc_context();
        packet_ = av_packet_alloc();
        frame_ = av_frame_alloc();
        if (!buffer || !io_ || !format_ || !packet_ || !frame_) return fail(error, "out of memory");
        format_->pb = io_;
        format_->flags |= AVFMT_FLAG_CUSTOM_IO;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", kFormatWhitelist, 0);
        av_dict_set(&options, "codec_whitelist", kCodecWhitelist, 0);
        // On failure this frees the context and nulls format_, so the destructor has nothing left
        // to close.
        int result = avformat_open_input(&format_, nullptr, nullptr, &options);
        // Needed on both paths: FFmpeg leaves the options it did not use in the dictionary.
        av_dict_free(&options);
        if (result < 0) return fail(error, "not a sound file (" + ffmpegError(result) + ")");
        result = avformat_find_stream_info(format_, nullptr);
        if (result < 0) return fail(error, "unreadable (" + ffmpegError(result) + ")");
        // Refuses early by the length the file claims. That can be absent or wrong, so convert
        // also counts the real output.
        if (format_->duration != AV_NOPTS_VALUE &&
            format_->duration > static_cast<std::int64_t>(kMaxSoundSeconds * AV_TIME_BASE)) {
            return fail(error, "longer than 10 minutes");
        }
        return true;
    }

    bool openDecoder(std::string& error) {
        const AVCodec* decoder = nullptr;
        // The two -1 values leave the choice of stream to FFmpeg, which also returns a matching
        // decoder.
        stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (stream_ < 0 || !decoder) return fail(error, "no audio stream");
        if (!listed(kCodecWhitelist, decoder->name)) {
            return fail(error, std::string("unsupported codec ") + decoder->name);
        }
        codec_ = avcodec_alloc_context3(decoder);
        if (!codec_) return fail(error, "out of memory");
        int result = avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar);
        if (result >= 0) result = avcodec_open2(codec_, decoder, nullptr);
        if (result < 0) return fail(error, "cannot open decoder (" + ffmpegError(result) + ")");
        return true;
    }

    bool openResampler(std::string& error) {
        if (codec_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            // The file gave a channel count but no arrangement, so the usual one for that count is
            // taken. The count is read first because uninit clears it.
            int channels = std::max(1, codec_->ch_layout.nb_channels);
            av_channel_layout_uninit(&codec_->ch_layout);
            av_channel_layout_default(&codec_->ch_layout, channels);
        }
        if (codec_->sample_rate <= 0) return fail(error, "no sample rate");
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        int result = swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_S16, PcmSound::kRate,
                                         &codec_->ch_layout, codec_->sample_fmt,
                                         codec_->sample_rate, 0, nullptr);
        if (result >= 0) result = swr_init(resampler_);
        if (result < 0) return fail(error, "cannot convert (" + ffmpegError(result) + ")");
        return true;
    }

    bool decodeAll(PcmSound& out, std::string& error) {
        out.samples.clear();
        int result = 0;
        while ((result = av_read_frame(format_, packet_)) >= 0) {
            bool ours = packet_->stream_index == stream_;
            // Packets of other streams, such as cover art, are read and dropped.
            int sent = ours ? avcodec_send_packet(codec_, packet_) : 0;
            // Done before any return, for foreign packets too; the decoder holds its own reference
            // to what it was sent.
            av_packet_unref(packet_);
            // A damaged packet in the middle is skipped, as players do.
            if (sent < 0 && sent != AVERROR_INVALIDDATA) return fail(error, ffmpegError(sent));
            if (ours && !receiveFrames(out, error)) return false;
        }
        if (result != AVERROR_EOF) return fail(error, "read error (" + ffmpegError(result) + ")");
        // A null packet makes the decoder give up the frames it held back. Only after those have
        // been converted can the resampler's own remainder be flushed, by the convert call without
        // input.
        avcodec_send_packet(codec_, nullptr);
        if (!receiveFrames(out, error) || !convert(nullptr, 0, out, error)) return false;
        if (out.samples.empty()) return fail(error, "no audio decoded");
        return true;
    }

    bool receiveFrames(PcmSound& out, std::string& error) {
        int result = 0;
        while ((result = avcodec_receive_frame(codec_, frame_)) >= 0) {
            bool ok = convert(const_cast<const std::uint8_t**>(frame_->extended_data),
                              frame_->nb_samples, out, error);
            av_frame_unref(frame_);
            if (!ok) return false;
        }
        // EAGAIN means the decoder wants another packet, and EOF that it has been fully drained.
        // Emptying it after each packet matters, since a full decoder would refuse the next send
        // and decodeAll would take that as an error.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        // Broken frames are dropped; a file of nothing but broken frames ends with no audio.
        return result == AVERROR_INVALIDDATA || fail(error, ffmpegError(result));
    }

    // Appends to out. The vector grows by the most the resampler may give, then shrinks to what it
    // gave: with 1000 frames held, room for 1100 and 1024 made, the sample count goes 2000, 4200,
    // 4048. A null input with 0 frames flushes the resampler.
    bool convert(const std::uint8_t** in, int inFrames, PcmSound& out, std::string& error) {
        int room = swr_get_out_samples(resampler_, inFrames);
        if (room < 0) return fail(error, "cannot convert");
        std::size_t used = out.samples.size();
        // Counted in frames, hence the division, and checked before the memory grows.
        if (used / PcmSound::kChannels + room > kMaxSoundSeconds * PcmSound::kRate) {
            return fail(error, "longer than 10 minutes");
        }
        out.samples.resize(used + static_cast<std::size_t>(room) * PcmSound::kChannels);
        auto* target = reinterpret_cast<std::uint8_t*>(out.samples.data() + used);
        int made = swr_convert(resampler_, &target, room, in, inFrames);
        if (made < 0) return fail(error, "cannot convert (" + ffmpegError(made) + ")");
        out.samples.resize(used + static_cast<std::size_t>(made) * PcmSound::kChannels);
        return true;
    }

    static bool fail(std::string& error, std::string reason) {
        error = std::move(reason);
        return false;
    }

    MemoryInput input_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwrContext* resampler_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    int stream_ = -1;
};

}  // namespace

bool decodeSound(const std::vector<std::uint8_t>& bytes, PcmSound& out, std::string& error) {
    if (bytes.empty()) {
        error = "empty file";
        return false;
    }
    // Applies to FFmpeg in the whole process, not just to this decode.
    av_log_set_level(AV_LOG_QUIET);
    DecodeSession session(bytes);
    if (session.run(out, error)) return true;
    // Samples decoded before the failure are dropped, so a broken file does not leave half a
    // sound.
    out.samples.clear();
    out.samples.shrink_to_fit();
    return false;
}

bool loadSoundAsset(const std::string& name, PcmSound& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!FileUtils::instance().readAsset(name, bytes)) {
        error = "missing";
        return false;
    }
    return decodeSound(bytes, out, error);
}

}  // namespace engine
