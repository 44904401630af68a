#pragma once

#include <cstddef>
#include <vector>

#include "Score.h"

namespace Zandrel::Vantora::SoundTool {

// The loudness every piece of music is brought to, in LUFS, and the highest
// sample any piece reaches after the limiter.
constexpr double kMusicLoudness = -18.0;
constexpr double kCeiling = 0.84;  // about -1.5 dBFS, headroom for the encoder

// A rendered piece: interleaved stereo float at 44.1 kHz.
struct Rendering {
    std::vector<float> samples;  // left, right, left, right, ...
    size_t loopStart = 0;        // in sample frames; with loopLength 0 the piece plays once
    size_t loopLength = 0;
    double loudness = 0.0;  // LUFS of what the file holds
    double peak = 0.0;
    double limiterReduction = 0.0;  // the deepest the limiter went, in dB

    size_t frames() const { return samples.size() / 2; }
};

// Renders a parsed score: every note, the hall, the loudness (music) or peak
// (effects) normalisation and the limiter. A looped piece is rendered for two
// passes of its loop and the loop is cut from the second, so that what rings
// on from the loop's end sounds into its start; an intro before the loop is
// kept. A piece played once keeps its tail and ends at zero; an effect is cut
// at its length.
Rendering renderScore(const Score& score);

// Integrated loudness (gated, K-weighted) of interleaved stereo, in LUFS;
// -70 for silence or sound shorter than one 400 ms block.
double measureLoudness(const float* samples, size_t frames);

}  // namespace Zandrel::Vantora::SoundTool
