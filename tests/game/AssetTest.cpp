// Every picture and sound the game loads exists and is what its row says:
// pictures decode at their fixed sizes; sounds decode with SDL_mixer and read
// with libvorbisfile as 44.1 kHz stereo of a length in their row's range,
// looped pieces carry their loop points, and effects sound at once. The seam
// test checks that every loop jumps back without a click.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "lib/ResourceConstants.h"

namespace {

namespace R = Zandrel::Vantora::Resource;

std::string assetPath(const std::string& relative) {
    for (const std::string root : {VANTORA_BUILD_ASSETS, VANTORA_SOURCE_ASSETS}) {
        const std::string full = root + "/" + relative;
        if (std::filesystem::exists(full)) return full;
    }
    return std::string(VANTORA_SOURCE_ASSETS) + "/" + relative;
}

// ---- pictures ---------------------------------------------------------------

enum class Fit { Exact, Within };

struct PictureRow {
    std::string path;
    Fit fit;
    int width;
    int height;
};

const PictureRow kPictures[] = {
    {"Image/map/minimap.png", Fit::Exact, 640, 360},
    {"Image/demo/emblem.png", Fit::Exact, 256, 256},
};

TEST(AssetTest, PicturesDecodeAtTheirSizes) {
    for (const PictureRow& row : kPictures) {
        SDL_Surface* surface = IMG_Load(assetPath(row.path).c_str());
        ASSERT_NE(surface, nullptr) << row.path << ": " << IMG_GetError();
        if (row.fit == Fit::Exact) {
            EXPECT_EQ(surface->w, row.width) << row.path;
            EXPECT_EQ(surface->h, row.height) << row.path;
        } else {
            EXPECT_LE(surface->w, row.width) << row.path;
            EXPECT_LE(surface->h, row.height) << row.path;
        }
        SDL_FreeSurface(surface);
    }
}

// ---- sounds -----------------------------------------------------------------

enum class Play { Effect, Once, Loop };

struct SoundRow {
    std::string path;
    Play play;
    double minSeconds;
    double maxSeconds;  // an effect's limit
};

const SoundRow kSounds[] = {
    {R::kSoundDecide, Play::Effect, 0.05, 0.25},
    {R::kSoundCancel, Play::Effect, 0.05, 0.3},
};

constexpr int kRate = 44100;

// A whole file decoded by libvorbisfile, with its loop comments.
struct Decoded {
    bool ok = false;
    long rate = 0;
    int channels = 0;
    long long loopStart = -1;
    long long loopLength = -1;
    std::vector<float> left, right;
};

Decoded decode(const std::string& path) {
    Decoded d;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return d;
    const vorbis_info* info = ov_info(&file, -1);
    d.rate = info->rate;
    d.channels = info->channels;
    const vorbis_comment* comment = ov_comment(&file, -1);
    for (int i = 0; i < comment->comments; ++i) {
        const std::string entry(comment->user_comments[i],
                                static_cast<size_t>(comment->comment_lengths[i]));
        const auto eq = entry.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = entry.substr(0, eq);
        if (key == "LOOPSTART") d.loopStart = std::atoll(entry.c_str() + eq + 1);
        if (key == "LOOPLENGTH") d.loopLength = std::atoll(entry.c_str() + eq + 1);
    }
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    d.left.reserve(static_cast<size_t>(std::max<ogg_int64_t>(total, 0)));
    d.right.reserve(d.left.capacity());
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long got = ov_read_float(&file, &pcm, 4096, &section);
        if (got < 0) {
            ov_clear(&file);
            return d;
        }
        if (got == 0) break;
        for (long i = 0; i < got; ++i) {
            d.left.push_back(pcm[0][i]);
            d.right.push_back(d.channels > 1 ? pcm[1][i] : pcm[0][i]);
        }
    }
    ov_clear(&file);
    d.ok = static_cast<ogg_int64_t>(d.left.size()) == total;
    return d;
}

class SoundAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) == 0;
    }
    static void TearDownTestSuite() {
        if (opened) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static bool opened;
};
bool SoundAssets::opened = false;

TEST_F(SoundAssets, SoundsDecodeAndFitTheirRows) {
    ASSERT_TRUE(opened) << "the mixer did not open on the dummy driver: " << Mix_GetError();
    for (const SoundRow& row : kSounds) {
        const std::string path = assetPath(row.path);
        ASSERT_TRUE(std::filesystem::exists(path)) << row.path;
        if (row.play == Play::Effect) {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            EXPECT_NE(chunk, nullptr) << row.path << ": " << Mix_GetError();
            if (chunk) Mix_FreeChunk(chunk);
        } else {
            Mix_Music* music = Mix_LoadMUS(path.c_str());
            EXPECT_NE(music, nullptr) << row.path << ": " << Mix_GetError();
            if (music) Mix_FreeMusic(music);
        }
        const Decoded d = decode(path);
        ASSERT_TRUE(d.ok) << row.path << ": libvorbisfile could not read it";
        EXPECT_EQ(d.rate, kRate) << row.path;
        EXPECT_EQ(d.channels, 2) << row.path;
        const double seconds = static_cast<double>(d.left.size()) / kRate;
        EXPECT_GE(seconds, row.minSeconds) << row.path;
        EXPECT_LE(seconds, row.maxSeconds) << row.path;
        if (row.play == Play::Loop) {
            EXPECT_GE(d.loopStart, 0) << row.path << ": no LOOPSTART";
            EXPECT_GT(d.loopLength, 0) << row.path << ": no LOOPLENGTH";
            EXPECT_LE(d.loopStart + d.loopLength, static_cast<long long>(d.left.size()))
                << row.path;
        } else {
            EXPECT_EQ(d.loopLength, -1) << row.path << ": a piece played once has no loop";
        }
        if (row.play == Play::Effect) {
            // Effects play on touch-down: audible within the first 5 ms.
            const size_t within = kRate * 5 / 1000;
            float early = 0.0f;
            for (size_t i = 0; i < within && i < d.left.size(); ++i) {
                early = std::max({early, std::abs(d.left[i]), std::abs(d.right[i])});
            }
            EXPECT_GT(early, 0.05f) << row.path << ": silent in its first 5 ms";
        }
    }
}

TEST_F(SoundAssets, LoopsJumpBackWithoutAClick) {
    int loops = 0;
    for (const SoundRow& row : kSounds) {
        if (row.play != Play::Loop) continue;
        ++loops;
        const Decoded d = decode(assetPath(row.path));
        ASSERT_TRUE(d.ok && d.loopLength > 0) << row.path;
        const size_t start = static_cast<size_t>(d.loopStart);
        const size_t last = static_cast<size_t>(d.loopStart + d.loopLength) - 1;
        ASSERT_LT(last, d.left.size()) << row.path;
        constexpr size_t kNear = kRate / 100;  // 10 ms either side of the seam
        ASSERT_GT(last, start + 2 * kNear) << row.path;
        for (const std::vector<float>* channel : {&d.left, &d.right}) {
            const std::vector<float>& x = *channel;
            float largest = 0.0f;
            double before = 0.0, after = 0.0;
            for (size_t i = last - kNear; i < last; ++i) {
                largest = std::max(largest, std::abs(x[i + 1] - x[i]));
                before += static_cast<double>(x[i]) * x[i];
            }
            for (size_t i = start; i < start + kNear; ++i) {
                largest = std::max(largest, std::abs(x[i + 1] - x[i]));
                after += static_cast<double>(x[i]) * x[i];
            }
            const float jump = std::abs(x[start] - x[last]);
            EXPECT_LE(jump, largest) << row.path << ": a click at the seam";
            // -60 dBFS: neither side of the seam is silence
            EXPECT_GT(std::sqrt(before / kNear), 1e-3) << row.path << ": silent before the seam";
            EXPECT_GT(std::sqrt(after / kNear), 1e-3) << row.path << ": silent after the seam";
        }
    }
    if (loops == 0) GTEST_SKIP() << "no looped piece yet";
}

}  // namespace
