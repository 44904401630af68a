// The committed sound files are what the tool makes of the scores: the short
// ones regenerate byte for byte, and every piece of music sits at the one
// loudness the renderer aims for.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OggWriter.h"
#include "Render.h"
#include "Score.h"
#include "support/TempDir.h"

using namespace Zandrel::Vantora::SoundTool;
namespace fs = std::filesystem;

namespace {

// Checks the encoded files in the source assets from two sides. The first test runs the tool's own
// load, render and write steps on four pieces and compares the resulting bytes with the committed
// ones. The second leaves the scores aside: it decodes each file in the bgm folder and measures
// the loudness of what comes out.
const fs::path kSounds = fs::path(VANTORA_SOURCE_ASSETS) / "BGM_SE/android";

// Interleaved stereo float of a whole file; empty when it cannot be read.
std::vector<float> decodeStereo(const fs::path& path) {
    OggVorbis_File file;
    std::vector<float> out;
    if (ov_fopen(path.string().c_str(), &file) != 0) return out;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns the number of frames read, 0 at the end or a negative error code. The samples
        // come as one array per channel, so they are interleaved here; reading pcm[1] requires a
        // file with two channels.
        const long got = ov_read_float(&file, &pcm, 4096, &section);
        if (got <= 0) break;
        for (long i = 0; i < got; ++i) {
            out.push_back(pcm[0][i]);
            out.push_back(pcm[1][i]);
        }
    }
    ov_clear(&file);
    return out;
}

TEST(CommittedSoundTest, ShortPiecesRegenerateByteForByte) {
    Zandrel::TestSupport::TempDir tmp;
    ASSERT_FALSE(tmp.path().empty());
    const struct {
        const char* name;
        const char* folder;
    } pieces[] = {{"button68", "se"}, {"button49", "se"}, {"win", "bgm"}, {"lose", "bgm"}};
    for (const auto& piece : pieces) {
        Score score;
        std::vector<std::string> errors;
        ASSERT_TRUE(loadScore(std::string(VANTORA_SOUND_SCORES) + "/" + piece.name + ".score",
                              score, errors))
            << piece.name;
        const fs::path made = tmp.path() + piece.name + ".ogg";
        std::string error;
        ASSERT_TRUE(writeOgg(made.string(), renderScore(score), score.title, error)) << error;
        const std::vector<unsigned char> committed = Zandrel::TestSupport::TempDir::read(
            (kSounds / piece.folder / (std::string(piece.name) + ".ogg")).string());
        // Two empty vectors would compare equal, so the committed bytes must also be present.
        EXPECT_FALSE(committed.empty()) << piece.name;
        // Compared inside EXPECT_TRUE so that a mismatch prints the message below and not the
        // contents of both files.
        EXPECT_TRUE(Zandrel::TestSupport::TempDir::read(made.string()) == committed)
            << piece.name << ": the committed file is not what its score gives; regenerate it";
    }
}

TEST(CommittedSoundTest, MusicSitsAtOneLoudness) {
    int pieces = 0;
    for (const auto& entry : fs::directory_iterator(kSounds / "bgm")) {
        const std::vector<float> samples = decodeStereo(entry.path());
        ASSERT_FALSE(samples.empty()) << entry.path();
        // measureLoudness takes frames, hence half the number of interleaved floats. The tolerance
        // of 1.0 is wider than the 0.5 that RenderTest allows, as these samples have been through
        // lossy Vorbis coding.
        EXPECT_NEAR(measureLoudness(samples.data(), samples.size() / 2), kMusicLoudness, 1.0)
            << entry.path();
        ++pieces;
    }
    // Without a minimum, an empty folder would pass with nothing measured.
    EXPECT_GE(pieces, 11);
}

}  // namespace
