/*
 * Encodes a signal with libvorbis and writes the Ogg pages to a file as they fill. write() opens
 * the file, sends the header packets, feeds the samples in clamped chunks and finishes with an
 * empty feed. Each feed moves data along one chain: analysis buffer, block, packet, page, file.
 * The encoder state lives in one object, whose destructor frees it on every way out of write(),
 * exceptions included.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "Signal.h"

namespace gen_audio {

namespace {

// The libvorbis encoder state, cleared in reverse order of setup.
class Encoder {
public:
    Encoder(int rate, float quality) {
        vorbis_info_init(&info_);
        // A constructor that throws gets no destructor call, so info_ has to be cleared here.
        if (vorbis_encode_init_vbr(&info_, 1, rate, quality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refuses this rate or quality");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // A fixed serial number: the same signal always gives the same bytes.
        ogg_stream_init(&stream_, 0x6D61726C);
    }
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // dsp_ keeps a pointer to info_ and block_ one to dsp_, so a copy would point into the other
    // object's members.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void headers(std::ofstream& out) {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The audio starts on a page of its own.
        ogg_page page;
        // Flush sends pages out even when they are not full, unlike the pageout in drain().
        while (ogg_stream_flush(&stream_, &page))
            put(out, page);
    }

    // Feeds samples; an empty call ends the stream.
    void feed(std::ofstream& out, const float* samples, int count) {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, count);
            std::copy(samples, samples + count, buffer[0]);
        }
        // A count of 0 tells libvorbis that the input has ended, so the drain that follows gets
        // the remaining blocks and the end mark.
        vorbis_analysis_wrote(&dsp_, count);
        drain(out);
    }

private:
    void drain(std::ofstream& out) {
        // A feed may complete no block, one or several; samples short of a block wait inside dsp_
        // for the next feed.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is taken here, because the bitrate manager hands the packets out below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                // The last packet ends the stream, which sends its page out at once.
                while (ogg_stream_pageout(&stream_, &page))
                    put(out, page);
            }
        }
    }

    static void put(std::ofstream& out, const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

void OggWriter::write(const std::filesystem::path& path, const Signal& signal) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    Encoder encoder(signal.rate(), QUALITY);
    encoder.headers(out);
    constexpr std::size_t CHUNK = 4096;
    std::vector<float> chunk;
    for (std::size_t at = 0; at < signal.size(); at += CHUNK) {
        // The last chunk may be shorter: 10000 samples go out as 4096, 4096 and 1808.
        const std::size_t n = std::min(CHUNK, signal.size() - at);
        chunk.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            chunk[i] = std::clamp(signal[at + i], -1.0f, 1.0f);
        encoder.feed(out, chunk.data(), static_cast<int>(n));
    }
    encoder.feed(out, nullptr, 0);
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gen_audio
