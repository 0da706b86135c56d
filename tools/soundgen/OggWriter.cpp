#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace soundgen {
namespace {

// Variable bit rate, on the encoder's scale of -0.1 to 1: plenty for square waves and noise at 22 kHz.
constexpr float QUALITY = 0.4f;
constexpr int SERIAL_NUMBER = 1;
constexpr std::size_t BLOCK_FRAMES = 1024;

// The encoder's state, torn down in the reverse order of its set-up.
class Encoder {
  public:
    explicit Encoder(int sampleRate) {
        vorbis_info_init(&_info);
        _ready = vorbis_encode_init_vbr(&_info, 1, sampleRate, QUALITY) == 0;
        if (!_ready) return;
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_dsp, &_info);
        vorbis_block_init(&_dsp, &_block);
        ogg_stream_init(&_stream, SERIAL_NUMBER);
    }
    ~Encoder() {
        if (_ready) {
            ogg_stream_clear(&_stream);
            vorbis_block_clear(&_block);
            vorbis_dsp_clear(&_dsp);
            vorbis_comment_clear(&_comment);
        }
        vorbis_info_clear(&_info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool encode(const std::vector<std::int16_t>& samples, std::ofstream& out) {
        if (!_ready) return false;
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&_dsp, &_comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&_stream, &identification);
        ogg_stream_packetin(&_stream, &comments);
        ogg_stream_packetin(&_stream, &codebooks);
        // The headers end a page of their own, as players expect the audio to start on a fresh page.
        ogg_page page;
        while (ogg_stream_flush(&_stream, &page) != 0) writePage(page, out);
        for (std::size_t at = 0; at < samples.size(); at += BLOCK_FRAMES) {
            const std::size_t frames = std::min(BLOCK_FRAMES, samples.size() - at);
            float* channel = vorbis_analysis_buffer(&_dsp, static_cast<int>(frames))[0];
            for (std::size_t i = 0; i < frames; ++i) channel[i] = samples[at + i] / 32768.0f;
            vorbis_analysis_wrote(&_dsp, static_cast<int>(frames));
            drain(out);
        }
        vorbis_analysis_wrote(&_dsp, 0);  // the end of the stream
        drain(out);
        return static_cast<bool>(out);
    }

  private:
    void drain(std::ofstream& out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&_dsp, &_block) == 1) {
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            while (vorbis_bitrate_flushpacket(&_dsp, &packet) == 1) {
                ogg_stream_packetin(&_stream, &packet);
                // The last packet marks the stream's end, which makes the last page come out here too.
                while (ogg_stream_pageout(&_stream, &page) != 0) writePage(page, out);
            }
        }
    }

    static void writePage(const ogg_page& page, std::ofstream& out) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info _info{};
    vorbis_comment _comment{};
    vorbis_dsp_state _dsp{};
    vorbis_block _block{};
    ogg_stream_state _stream{};
    bool _ready = false;
};

}  // namespace

bool OggWriter::write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        Encoder encoder(sampleRate);
        if (!encoder.encode(samples, out) || !out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace soundgen
