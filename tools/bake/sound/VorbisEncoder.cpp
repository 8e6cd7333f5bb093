/*
 * Encodes a waveform into a complete Ogg Vorbis file held in a string. Samples go in chunks into
 * the libvorbis encoder, come out as blocks, then packets, and gather in one Ogg stream that is
 * turned into pages at the end. The three header packets have to go in first. A loop is fed past
 * its end with frames from its start.
 */
#include "bake/sound/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Log.h"

namespace Bake::Sound {
namespace {

constexpr float kQuality = 0.5f;
constexpr std::size_t kLoopSurplus = 2048;
constexpr std::size_t kChunkFrames = 4096;
// A fixed serial, where Ogg would allow a random one, keeps the output the same from run to run.
constexpr int kStreamSerial = 1;

/// Calls the library's clearing function on a structure at the end of a scope.
template <typename T, typename Clear>
std::unique_ptr<T, Clear> Cleared(T& value, Clear clear) {
    // Guards run in reverse order of declaration, so the block is cleared before the encoder it
    // belongs to, and the encoder before its info.
    return {&value, clear};
}

void FlushPages(ogg_stream_state& stream, std::string& file) {
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) {
        // The page points into memory of the stream, so it is copied out before the next flush
        // reuses it.
        file.append(page.header, page.header + page.header_len);
        file.append(page.body, page.body + page.body_len);
    }
}

void EncodePending(vorbis_dsp_state& encoder, vorbis_block& block, ogg_stream_state& stream) {
    while (vorbis_analysis_blockout(&encoder, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&encoder, &packet) != 0) ogg_stream_packetin(&stream, &packet);
    }
}

}

std::string EncodeVorbis(const Waveform& wave, bool loop) {
    vorbis_info info;
    vorbis_info_init(&info);
    const auto infoGuard = Cleared(info, vorbis_info_clear);
    if (vorbis_encode_init_vbr(&info, std::ssize(wave.channels), wave.rate, kQuality) != 0) {
        throw Engine::Error("the encoder does not take this sample rate");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    const auto commentGuard = Cleared(comment, vorbis_comment_clear);
    vorbis_dsp_state encoder;
    vorbis_analysis_init(&encoder, &info);
    const auto encoderGuard = Cleared(encoder, vorbis_dsp_clear);
    vorbis_block block;
    vorbis_block_init(&encoder, &block);
    const auto blockGuard = Cleared(block, vorbis_block_clear);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kStreamSerial);
    const auto streamGuard = Cleared(stream, ogg_stream_clear);

    std::string file;
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // Vorbis in Ogg requires audio to begin on a fresh page, hence a flush straight after the
    // headers.
    FlushPages(stream, file);

    const std::size_t total = wave.frames() + (loop ? kLoopSurplus : 0);
    for (std::size_t first = 0; first < total; first += kChunkFrames) {
        const std::size_t count = std::min(kChunkFrames, total - first);
        float** buffer = vorbis_analysis_buffer(&encoder, static_cast<int>(count));
        for (std::size_t channel = 0; channel < wave.channels.size(); ++channel) {
            for (std::size_t i = 0; i < count; ++i) {
                // The remainder matters just for loops: with 10000 frames, total is 12048 and
                // frame 10000 reads frame 0 again.
                buffer[channel][i] = wave.channels[channel][(first + i) % wave.frames()];
            }
        }
        vorbis_analysis_wrote(&encoder, static_cast<int>(count));
        EncodePending(encoder, block, stream);
    }
    // A count of zero tells the encoder that the input has ended; the last blocks come out after
    // this.
    vorbis_analysis_wrote(&encoder, 0);
    EncodePending(encoder, block, stream);
    FlushPages(stream, file);
    return file;
}

}
