// The renderer: the same score gives the same samples; a loop is cut so that
// its end runs on into its start; effects start at once; music meets the
// loudness target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Render.h"
#include "Score.h"

using namespace Zandrel::Vantora::SoundTool;

namespace {

Score parse(const std::string& text) {
    Score score;
    std::vector<std::string> errors;
    EXPECT_TRUE(parseScore("t.score", text, score, errors)) << (errors.empty() ? "" : errors[0]);
    return score;
}

// Two bars of intro, two of loop; the koto's last note rings across the seam.
const std::string kLoop =
    "title Loop\nkind music\ntempo 150\nmetre 4/4\nmode yo\nkey D4\nloop 2 3\nseed 5\n"
    "part k koto pan -0.4\npart f shakuhachi pan 0.3 level 0.6\npart d shimedaiko\n"
    "k | 1 2 3 5 | 1' 5 3 2 | 1:3 5,:1 |\n"
    "f | -:4 | 3:4 | 2<:2 1:2 |\n"
    "d | x - x - | x x X o | % |\n";

TEST(RenderTest, SameScoreGivesTheSameSamples) {
    const Score score = parse(kLoop);
    const Rendering a = renderScore(score);
    const Rendering b = renderScore(score);
    ASSERT_FALSE(a.samples.empty());
    EXPECT_EQ(a.samples, b.samples);
    Score other = score;
    other.seed = 6;  // the noise of every note changes with the seed
    EXPECT_NE(renderScore(other).samples, a.samples);
}

TEST(RenderTest, LoopKeepsIntroAndRunsOnAcrossTheSeam) {
    const Score score = parse(kLoop);
    const Rendering r = renderScore(score);
    const size_t bar = static_cast<size_t>(std::lround(score.getBarSeconds() * 44100));
    EXPECT_EQ(r.loopStart, bar);
    EXPECT_EQ(r.loopLength, 2 * bar);
    EXPECT_EQ(r.frames(), 3 * bar);
    // The step from the last sample back to the loop start is no bigger than
    // the steps around it.
    double largestNearby = 0.0;
    for (size_t i = r.frames() - 200; i + 1 < r.frames(); ++i) {
        largestNearby = std::max(
            largestNearby, static_cast<double>(std::abs(r.samples[2 * i + 2] - r.samples[2 * i])));
    }
    for (size_t i = r.loopStart; i < r.loopStart + 200; ++i) {
        largestNearby = std::max(
            largestNearby, static_cast<double>(std::abs(r.samples[2 * i + 2] - r.samples[2 * i])));
    }
    const double seam = std::abs(r.samples[2 * r.loopStart] - r.samples[2 * (r.frames() - 1)]);
    EXPECT_LE(seam, largestNearby);
    EXPECT_GT(largestNearby, 1e-3);
    // What rings from the loop's end sounds at its start: the file does not
    // begin the loop from silence.
    double startEnergy = 0.0;
    for (size_t i = 0; i < 64; ++i)
        startEnergy += std::abs(r.samples[2 * (r.loopStart + i)]);
    EXPECT_GT(startEnergy / 64, 1e-3);
}

TEST(RenderTest, MusicMeetsTheLoudnessAndTheCeiling) {
    const Rendering r = renderScore(parse(kLoop));
    EXPECT_NEAR(r.loudness, kMusicLoudness, 0.5);
    EXPECT_LE(r.peak, kCeiling + 1e-6);
}

TEST(RenderTest, EffectStartsAtOnceAndEndsAtZero) {
    const Rendering r =
        renderScore(parse("title Tap\nkind effect\ntempo 120\nmetre 1/4\nmode yo\nkey A4\ncut 0.2\n"
                          "part k koto\nk | 1:1 |\n"));
    ASSERT_EQ(r.frames(), 8820u);
    double early = 0.0;
    for (size_t i = 0; i < 220; ++i)
        early = std::max(early, static_cast<double>(std::abs(r.samples[2 * i])));
    EXPECT_GT(early, 0.1);  // within 5 ms
    EXPECT_NEAR(r.peak, kCeiling, 0.01);
    EXPECT_EQ(r.samples[2 * (r.frames() - 1)], 0.0f);
}

TEST(RenderTest, LoudnessMeterReadsAKnownTone) {
    // A full-scale 1 kHz sine reads -3 LUFS in one channel, so 0 LUFS in
    // both; 20 dB down it reads 20 LU less.
    std::vector<float> tone(2 * 44100);
    for (size_t i = 0; i < 44100; ++i) {
        tone[2 * i] = tone[2 * i + 1] =
            static_cast<float>(std::sin(2 * 3.14159265358979 * 1000 * i / 44100.0));
    }
    const double loud = measureLoudness(tone.data(), 44100);
    for (float& s : tone)
        s *= 0.1f;
    const double quiet = measureLoudness(tone.data(), 44100);
    EXPECT_NEAR(loud - quiet, 20.0, 0.05);
    EXPECT_NEAR(loud, 0.0, 0.1);
}

}  // namespace
