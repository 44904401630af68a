/*
 * Encodes interleaved stereo samples into a Vorbis stream and writes it page by page. The three
 * header packets go out first; then the samples are fed in chunks, and after each chunk every
 * finished block is drained through the bitrate stage into packets and pages. A failed write is
 * remembered while encoding runs on, so the libraries' state is released in one place at the end.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>

#include "Dsp.h"

namespace Zandrel::Vantora::SoundTool {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// False if either part is written short; after a short header the body is not attempted.
bool writePage(std::FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file) ==
               static_cast<size_t>(page.body_len);
}

// A 32-bit FNV-1a hash of the title's bytes. The mask clears the top bit, so the serial number is
// never negative.
int serialFor(const std::string& title) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : title)
        hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash & 0x7FFFFFFF);
}

}  // namespace

bool writeOgg(const std::string& path, const Rendering& rendering, const std::string& title,
              std::string& error) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = path + ": cannot be written";
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    // The info struct must be cleared on this path too; the file closes itself.
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        error = "the Vorbis encoder refused 44.1 kHz stereo at quality 0.4";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    if (rendering.loopLength > 0) {
        vorbis_comment_add_tag(&comment, "LOOPSTART", std::to_string(rendering.loopStart).c_str());
        vorbis_comment_add_tag(&comment, "LOOPLENGTH",
                               std::to_string(rendering.loopLength).c_str());
    }
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serialFor(title));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    bool ok = true;
    // Flushing forces the headers out now, so that the audio begins on a fresh page, as the Ogg
    // mapping for Vorbis requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        ok = ok && writePage(file.get(), page);

    constexpr size_t kChunk = 4096;
    const size_t frames = rendering.frames();
    bool ended = false;
    for (size_t at = 0; !ended;) {
        // Becomes 0 once all frames are fed. For 5000 frames the rounds take 4096, 904 and then 0.
        const size_t count = std::min(kChunk, frames - at);
        if (count == 0) {
            // A count of zero tells the encoder that the input is over, so it can finish its last
            // blocks and mark the end of the stream.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i) {
                // The encoder wants one array per channel, so the left and right samples are
                // separated.
                buffer[0][i] = rendering.samples[2 * (at + i)];
                buffer[1][i] = rendering.samples[2 * (at + i) + 1];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            at += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    // After the first failure nothing more is written, but the pages are still
                    // drained.
                    ok = ok && writePage(file.get(), page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // Ends the loop after the closing round even if no end page came out; the flush below
        // writes whatever is still held.
        if (count == 0) ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        ok = ok && writePage(file.get(), page);

    // Released in reverse order of setup, as the block depends on the dsp state and that on the
    // info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!ok) error = path + ": writing failed";
    return ok;
}

}  // namespace Zandrel::Vantora::SoundTool
