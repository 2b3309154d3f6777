// Sound files through FFmpeg: only the containers and codecs the game's sounds use are ever
// opened, from memory, and every FFmpeg allocation is capped.
#include "engine/FfmpegSoundDecoding.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/AudioOutput.h"
#include "native/SoundDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace engine {
namespace {

constexpr int kRate = kOutputRate;
constexpr int kChannels = kOutputChannels;

constexpr const char* kFormatWhitelist = "mov,mp4,m4a,3gp,3g2,mj2,wav,ogg,mp3,flac";
constexpr const char* kCodecWhitelist =
    "aac,pcm_s16le,pcm_s24le,pcm_f32le,pcm_u8,vorbis,mp3,mp3float,flac";
constexpr const char* kMp4Demuxer = "mov,mp4,m4a,3gp,3g2,mj2";
constexpr int kIoBufferSize = 4096;
constexpr std::size_t kMaxFrames = static_cast<std::size_t>(kMaxSoundSeconds * kRate);
// FFmpeg believes the sizes in a header: a RIFF chunk claiming a gigabyte is allocated before
// any bytes are read. No single allocation of a decode we do comes near this (FFmpeg's own
// buffers are a few hundred kilobytes at most; the decoded samples are ours), so a larger one
// fails and the file is refused.
constexpr std::size_t kMostFfmpegAllocation = std::size_t(16) << 20;

// The file's bytes as an FFmpeg input stream, so nothing is read from disk by FFmpeg itself.
struct MemoryInput {
    const std::uint8_t* data = nullptr;
    std::int64_t size = 0;
    std::int64_t position = 0;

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
        if (whence & AVSEEK_SIZE) return in->size;
        std::int64_t base = 0;
        switch (whence & ~AVSEEK_FORCE) {
            case SEEK_SET: base = 0; break;
            case SEEK_CUR: base = in->position; break;
            case SEEK_END: base = in->size; break;
            default: return AVERROR(EINVAL);
        }
        std::int64_t target = base + offset;
        if (target < 0 || target > in->size) return AVERROR(EINVAL);
        in->position = target;
        return target;
    }
};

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

bool fail(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

// The stream parameters a header claims, checked before a decoder or resampler is built on them.
// A zero means "not said yet" (some containers only know after probing).
bool parametersInBounds(int sampleRate, int channels, std::string& error) {
    if (sampleRate != 0 && (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate)) {
        return fail(error, "sample rate " + std::to_string(sampleRate) + " Hz out of range");
    }
    if (channels < 0 || channels > kMaxChannels) {
        return fail(error, std::to_string(channels) + " channels out of range");
    }
    return true;
}

bool durationInBounds(std::int64_t duration, AVRational timeBase, std::string& error) {
    if (duration == AV_NOPTS_VALUE || duration <= 0) return true;
    if (static_cast<double>(duration) * av_q2d(timeBase) > kMaxSoundSeconds) {
        return fail(error, "longer than 10 minutes");
    }
    return true;
}

}  // namespace

// Owns every FFmpeg object of one pass over the file, freed in the right order whatever path
// returns.
class SoundDecoder::Session {
public:
    Session(const std::uint8_t* data, std::size_t size) {
        input_.data = data;
        input_.size = static_cast<std::int64_t>(size);
    }
    ~Session() {
        swr_free(&resampler_);
        avcodec_free_context(&codec_);
        avformat_close_input(&format_);
        if (io_) av_freep(&io_->buffer);
        avio_context_free(&io_);
        av_frame_free(&frame_);
        av_packet_free(&packet_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool open(std::string& error) {
        return openInput(error) && checkHeader(error) && openDecoder(error) && openResampler(error);
    }

    bool read(std::vector<std::int16_t>& out, std::size_t frames, std::string& error) {
        std::size_t wanted = out.size() + frames * kChannels;
        while (!ended_ && out.size() < wanted) {
            if (!step(out, error)) return false;
        }
        return true;
    }

    bool atEnd() const { return ended_; }

    double headerSeconds() const {
        if (!format_) return 0;
        if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
            return static_cast<double>(format_->duration) / AV_TIME_BASE;
        // An MP4 header without a movie length, not probed: the audio stream's own.
        if (stream_ < 0) return 0;
        const AVStream* stream = format_->streams[stream_];
        if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0) return 0;
        return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    }

private:
    bool openInput(std::string& error) {
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
        io_ = avio_alloc_context(buffer, kIoBufferSize, 0, &input_, &MemoryInput::read, nullptr,
                                 &MemoryInput::seek);
        format_ = avformat_alloc_context();
        packet_ = av_packet_alloc();
        frame_ = av_frame_alloc();
        if (!io_) av_free(buffer);
        if (!buffer || !io_ || !format_ || !packet_ || !frame_) return fail(error, "out of memory");
        format_->pb = io_;
        format_->flags |= AVFMT_FLAG_CUSTOM_IO;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "format_whitelist", kFormatWhitelist, 0);
        av_dict_set(&options, "codec_whitelist", kCodecWhitelist, 0);
        int result = avformat_open_input(&format_, nullptr, nullptr, &options);
        av_dict_free(&options);
        if (result < 0) return fail(error, "not a sound file (" + ffmpegError(result) + ")");
        return true;
    }

    // Twice: what the container's header says, then what probing the first packets found. An
    // MP4 header that gives every audio stream's rate and channels needs no probing, which would
    // open and run a decoder only to learn its sample format (the decoder opened after says it).
    bool checkHeader(std::string& error) {
        if (!streamsInBounds(error)) return false;
        if (!headerIsComplete()) {
            int result = avformat_find_stream_info(format_, nullptr);
            if (result < 0) return fail(error, "unreadable (" + ffmpegError(result) + ")");
            if (!streamsInBounds(error)) return false;
        }
        return durationInBounds(format_->duration, AVRational{1, AV_TIME_BASE}, error);
    }

    bool headerIsComplete() const {
        if (std::string_view(format_->iformat->name) != kMp4Demuxer) return false;
        bool audio = false;
        for (unsigned i = 0; i < format_->nb_streams; ++i) {
            const AVCodecParameters& p = *format_->streams[i]->codecpar;
            if (p.codec_type != AVMEDIA_TYPE_AUDIO) continue;
            if (p.sample_rate <= 0 || p.ch_layout.nb_channels <= 0) return false;
            audio = true;
        }
        return audio;
    }

    bool streamsInBounds(std::string& error) {
        for (unsigned i = 0; i < format_->nb_streams; ++i) {
            const AVStream* stream = format_->streams[i];
            if (stream->codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
            const AVCodecParameters& p = *stream->codecpar;
            if (!parametersInBounds(p.sample_rate, p.ch_layout.nb_channels, error) ||
                !durationInBounds(stream->duration, stream->time_base, error)) {
                return false;
            }
        }
        return true;
    }

    bool openDecoder(std::string& error) {
        const AVCodec* decoder = nullptr;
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
            int channels = std::max(1, codec_->ch_layout.nb_channels);
            av_channel_layout_uninit(&codec_->ch_layout);
            av_channel_layout_default(&codec_->ch_layout, channels);
        }
        // The decoder may have read its own idea of the parameters from the codec's header.
        if (codec_->sample_rate <= 0) return fail(error, "no sample rate");
        if (!parametersInBounds(codec_->sample_rate, codec_->ch_layout.nb_channels, error)) {
            return false;
        }
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        int result =
            swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_S16, kRate, &codec_->ch_layout,
                                codec_->sample_fmt, codec_->sample_rate, 0, nullptr);
        if (result >= 0) result = swr_init(resampler_);
        if (result < 0) return fail(error, "cannot convert (" + ffmpegError(result) + ")");
        return true;
    }

    // One packet in, whatever frames it gives out; at the end of the file the decoder and the
    // resampler are drained.
    bool step(std::vector<std::int16_t>& out, std::string& error) {
        int result = av_read_frame(format_, packet_);
        if (result == AVERROR_EOF) return drain(out, error);
        if (result < 0) return fail(error, "read error (" + ffmpegError(result) + ")");
        bool ours = packet_->stream_index == stream_;
        int sent = ours ? avcodec_send_packet(codec_, packet_) : 0;
        av_packet_unref(packet_);
        // A damaged packet in the middle is skipped, as players do.
        if (sent < 0 && sent != AVERROR_INVALIDDATA) return fail(error, ffmpegError(sent));
        return !ours || receiveFrames(out, error);
    }

    bool drain(std::vector<std::int16_t>& out, std::string& error) {
        ended_ = true;
        avcodec_send_packet(codec_, nullptr);
        return receiveFrames(out, error) && convert(nullptr, 0, out, error);
    }

    bool receiveFrames(std::vector<std::int16_t>& out, std::string& error) {
        int result = 0;
        while ((result = avcodec_receive_frame(codec_, frame_)) >= 0) {
            bool ok = convert(const_cast<const std::uint8_t**>(frame_->extended_data),
                              frame_->nb_samples, out, error);
            av_frame_unref(frame_);
            if (!ok) return false;
        }
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
        // Broken frames are dropped; a file of nothing but broken frames ends with no audio.
        return result == AVERROR_INVALIDDATA || fail(error, ffmpegError(result));
    }

    bool convert(const std::uint8_t** in, int inFrames, std::vector<std::int16_t>& out,
                 std::string& error) {
        int room = swr_get_out_samples(resampler_, inFrames);
        if (room < 0) return fail(error, "cannot convert");
        if (decodedFrames_ + static_cast<std::size_t>(room) > kMaxFrames) {
            return fail(error, "longer than 10 minutes");
        }
        std::size_t used = out.size();
        out.resize(used + static_cast<std::size_t>(room) * kChannels);
        auto* target = reinterpret_cast<std::uint8_t*>(out.data() + used);
        int made = swr_convert(resampler_, &target, room, in, inFrames);
        if (made < 0) return fail(error, "cannot convert (" + ffmpegError(made) + ")");
        out.resize(used + static_cast<std::size_t>(made) * kChannels);
        decodedFrames_ += static_cast<std::size_t>(made);
        return true;
    }

    MemoryInput input_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwrContext* resampler_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    int stream_ = -1;
    bool ended_ = false;
    std::size_t decodedFrames_ = 0;
};

SoundDecoder::SoundDecoder() = default;
SoundDecoder::~SoundDecoder() = default;

bool SoundDecoder::open(const std::uint8_t* data, std::size_t size, std::string& error) {
    session_.reset();
    data_ = data;
    size_ = size;
    if (size == 0) return fail(error, "empty file");
    av_log_set_level(AV_LOG_QUIET);
    av_max_alloc(kMostFfmpegAllocation);
    auto session = std::make_unique<Session>(data, size);
    if (!session->open(error)) return false;
    session_ = std::move(session);
    return true;
}

bool SoundDecoder::read(std::vector<std::int16_t>& out, std::size_t frames, std::string& error) {
    if (!session_) return fail(error, "not open");
    if (session_->read(out, frames, error)) return true;
    session_.reset();
    return false;
}

bool SoundDecoder::atEnd() const { return !session_ || session_->atEnd(); }

bool SoundDecoder::rewind(std::string& error) { return open(data_, size_, error); }

double SoundDecoder::headerSeconds() const { return session_ ? session_->headerSeconds() : 0; }

std::unique_ptr<SoundStream> FfmpegSoundDecoding::open(const std::uint8_t* data, std::size_t size,
                                                       std::string& error) {
    auto decoder = std::make_unique<SoundDecoder>();
    if (!decoder->open(data, size, error)) return nullptr;
    return decoder;
}

}  // namespace engine
