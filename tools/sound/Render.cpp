/*
 * Turns a parsed score into finished stereo frames and measures loudness. renderScore synthesises
 * each note once, adds it into two double buffers at one or more start frames, sends their mono
 * sum through Hall, and filters dry and wet sound together into one interleaved float buffer. That
 * buffer is scaled and limited before it is cut, so the joints of a loop are made from sound that
 * already rings and is already limited. Music is scaled by measuring the cut result and trying
 * again from the untouched mix; an effect is scaled once, by its peak.
 */
#include "Render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "Dsp.h"
#include "Instruments.h"

namespace Zandrel::Vantora::SoundTool {

namespace {

constexpr double kSr = kSampleRate;

// Freeverb-style hall: eight damped combs and four all-passes a channel, the
// right channel's delays a little longer for width.
class Hall {
public:
    Hall(double roomFeedback, double highDamping) : feedback(roomFeedback), damping(highDamping) {
        constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        constexpr std::array<int, 4> kPasses{556, 441, 341, 225};
        constexpr int kSpread = 23;
        for (int ch = 0; ch < 2; ++ch) {
            for (int i = 0; i < 8; ++i) {
                // Channel 0 gets the listed lengths and channel 1 adds kSpread, so the first comb
                // is 1116 frames on the left and 1139 on the right. process() wraps by these
                // sizes, so none may be zero.
                combs[ch][i].line.assign(static_cast<size_t>(kCombs[i] + ch * kSpread), 0.0);
            }
            for (int i = 0; i < 4; ++i) {
                passes[ch][i].line.assign(static_cast<size_t>(kPasses[i] + ch * kSpread), 0.0);
            }
        }
        predelay.assign(static_cast<size_t>(0.025 * kSr), 0.0);
    }

    // Must be called once per frame in playing order, since each call moves every delay line on by
    // one slot. The input is mono; the two outputs differ only through their line lengths, and
    // they hold the reverberation alone, without the dry sound.
    void process(double in, double& left, double& right) {
        // eight combs of high feedback add up; the input is scaled to match
        const double x = predelay[pre];
        // The slot is read before it is overwritten, so x is the input of one full buffer ago,
        // 1102 frames at 44.1 kHz.
        predelay[pre] = in * 0.015;
        pre = (pre + 1) % predelay.size();
        double out[2] = {0.0, 0.0};
        for (int ch = 0; ch < 2; ++ch) {
            for (Comb& c : combs[ch]) {
                const double y = c.line[c.pos];
                // A one-pole low-pass inside the feedback loop: with damping 0.3 the store takes
                // 70% of the new value and keeps 30% of the old, so high frequencies die away
                // sooner than low ones. It passes a constant signal unchanged, so feedback has to
                // stay below 1 for the tail to decay.
                c.store = y * (1.0 - damping) + c.store * damping;
                c.line[c.pos] = x + c.store * feedback;
                c.pos = (c.pos + 1) % c.line.size();
                out[ch] += y;
            }
            // The combs run side by side on the same x, but the all-passes run in series: each one
            // reads and replaces out[ch], so this loop has to follow the comb sum.
            for (Pass& p : passes[ch]) {
                const double buffered = p.line[p.pos];
                const double y = -out[ch] + buffered;
                p.line[p.pos] = out[ch] + buffered * 0.5;
                p.pos = (p.pos + 1) % p.line.size();
                out[ch] = y;
            }
        }
        left = out[0];
        right = out[1];
    }

private:
    struct Comb {
        std::vector<double> line;
        size_t pos = 0;
        double store = 0.0;
    };
    struct Pass {
        std::vector<double> line;
        size_t pos = 0;
    };
    double feedback;
    double damping;
    std::array<std::array<Comb, 8>, 2> combs;
    std::array<std::array<Pass, 4>, 2> passes;
    std::vector<double> predelay;
    size_t pre = 0;
};

// The seed depends only on the score's seed and the two indices, so rendering the same score again
// gives the same notes. Bars repeated with '%' are stored as separate notes and therefore have
// indices of their own.
uint64_t noteSeed(unsigned scoreSeed, size_t part, size_t note) {
    Random r(static_cast<uint64_t>(scoreSeed) * 0x100000001B3ull + part * 7919u + note * 104729u);
    return r.next();
}

struct Placed {
    size_t part;
    size_t note;
    std::vector<size_t> starts;  // sample frames; a looped note sounds in every pass
};

// Lookahead peak limiter: the gain never lets a sample pass the ceiling, and
// comes back up smoothly.
double limit(std::vector<float>& stereo, double ceiling) {
    const size_t frames = stereo.size() / 2;
    // 220 frames at 44.1 kHz; this is both the view ahead and the length of the moving average,
    // and the proof below needs the two to be equal.
    const size_t window = static_cast<size_t>(0.005 * kSr);
    std::vector<double> need(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double peak = std::max(std::abs(stereo[2 * i]), std::abs(stereo[2 * i + 1]));
        // For example, a peak of 1.05 under a ceiling of 0.84 needs a gain of 0.8. Both channels
        // share one gain, so the stereo image does not shift.
        need[i] = peak > ceiling ? ceiling / peak : 1.0;
    }
    // the least need over the window ahead, then a release of about 50 ms
    std::vector<double> gain(frames);
    // Holds frame indices whose needs rise strictly from front to back, so the front is the least
    // need in the window. Each index enters and leaves once, which keeps the search linear.
    std::deque<size_t> minima;
    const double release = 1.0 - std::exp(-1.0 / (0.05 * kSr));
    double held = 1.0;
    // j is the last frame of the window and start its first. Running past the end by one window
    // gives the final frames a gain too.
    for (size_t j = 0; j < frames + window; ++j) {
        if (j < frames) {
            while (!minima.empty() && need[minima.back()] >= need[j])
                minima.pop_back();
            minima.push_back(j);
        }
        if (j + 1 < window) continue;
        const size_t start = j + 1 - window;
        while (!minima.empty() && minima.front() < start)
            minima.pop_front();
        const double windowMin = minima.empty() ? 1.0 : need[minima.front()];
        // The gain drops to the window's minimum at once but climbs back by only a small fraction
        // of the missing part per frame.
        held = std::min(windowMin, held + (1.0 - held) * release);
        if (start < frames) gain[start] = held;
    }
    // the moving average over the window keeps every sample under its need
    double sum = 0.0;
    double deepest = 1.0;
    for (size_t i = 0; i < frames; ++i) {
        // Each gain in this average is at most the least need of a window that includes frame i,
        // so the average cannot exceed need[i], while a sudden drop becomes a ramp.
        sum += gain[i];
        if (i >= window) sum -= gain[i - window];
        // Before a full window has passed, the sum holds only i + 1 gains and is divided by that
        // number.
        const double g = std::min(1.0, sum / static_cast<double>(std::min(i + 1, window)));
        // The running sum gathers rounding errors; this minimum and the clamp below keep the
        // ceiling exact.
        const double applied = std::min(g, need[i]);
        deepest = std::min(deepest, applied);
        stereo[2 * i] = static_cast<float>(std::clamp(stereo[2 * i] * applied, -ceiling, ceiling));
        stereo[2 * i + 1] =
            static_cast<float>(std::clamp(stereo[2 * i + 1] * applied, -ceiling, ceiling));
    }
    // Zero when nothing was turned down, negative otherwise: a deepest gain of 0.5 gives about -6
    // dB.
    return 20.0 * std::log10(deepest);
}

double peakOf(const float* samples, size_t count) {
    double peak = 0.0;
    for (size_t i = 0; i < count; ++i)
        peak = std::max(peak, static_cast<double>(std::abs(samples[i])));
    return peak;
}

}  // namespace

double measureLoudness(const float* samples, size_t frames) {
    // K-weighting: a high shelf near 1.7 kHz and a high-pass near 38 Hz.
    const double pi = std::numbers::pi;
    // The coefficients are worked out from kSr, so the weighting follows the sample rate.
    double K = std::tan(pi * 1681.974450955533 / kSr);
    const double Vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double Vb = std::pow(Vh, 0.4996667741545416);
    double Q = 0.7071752369554196;
    double a0 = 1.0 + K / Q + K * K;
    const Biquad shelf((Vh + Vb * K / Q + K * K) / a0, 2.0 * (K * K - Vh) / a0,
                       (Vh - Vb * K / Q + K * K) / a0, 2.0 * (K * K - 1.0) / a0,
                       (1.0 - K / Q + K * K) / a0);
    K = std::tan(pi * 38.13547087602444 / kSr);
    Q = 0.5003270373238773;
    a0 = 1.0 + K / Q + K * K;
    const Biquad rumble(1.0, -2.0, 1.0, 2.0 * (K * K - 1.0) / a0, (1.0 - K / Q + K * K) / a0);
    std::vector<double> power(frames);
    for (int ch = 0; ch < 2; ++ch) {
        // Fresh copies for each channel, because a filter carries its history from sample to
        // sample.
        Biquad s = shelf, r = rumble;
        for (size_t i = 0; i < frames; ++i) {
            const double y = r.process(s.process(samples[2 * i + ch]));
            // The channels' powers are added, not averaged.
            power[i] += y * y;
        }
    }
    const size_t block = static_cast<size_t>(0.4 * kSr);
    // Blocks of 17640 frames start every 4410 frames, so neighbours overlap by three quarters.
    const size_t hop = block / 4;
    if (frames < block) return -70.0;
    std::vector<double> blocks;
    double sum = 0.0;
    for (size_t i = 0; i < block; ++i)
        sum += power[i];
    for (size_t start = 0;; start += hop) {
        blocks.push_back(sum / static_cast<double>(block));
        // Frames left over that do not complete another block are not measured.
        if (start + hop + block > frames) break;
        // The sum slides instead of being rebuilt: the first step drops frames 0 to 4409 and adds
        // 17640 to 22049.
        for (size_t i = start; i < start + hop; ++i)
            sum -= power[i];
        for (size_t i = start + block; i < start + block + hop; ++i)
            sum += power[i];
    }
    // The floor of 1e-12 keeps the logarithm finite for a block of pure zeros.
    auto toLufs = [](double p) { return -0.691 + 10.0 * std::log10(std::max(p, 1e-12)); };
    auto gatedMean = [&](double gate) {
        double total = 0.0;
        size_t count = 0;
        for (double b : blocks) {
            if (toLufs(b) > gate) {
                total += b;
                ++count;
            }
        }
        return count ? total / static_cast<double>(count) : 0.0;
    };
    const double ungated = gatedMean(-70.0);
    if (ungated <= 0.0) return -70.0;
    // The second gate lies 10 below the loudness of the blocks that passed the first, so quiet
    // passages do not pull the result down.
    return toLufs(gatedMean(toLufs(ungated) - 10.0));
}

Rendering renderScore(const Score& score) {
    Rendering result;
    const double barSeconds = score.getBarSeconds();
    const double beatSeconds = 60.0 / score.tempo;
    const size_t introFrames =
        score.isLooped()
            ? static_cast<size_t>(std::lround((score.loopFirstBar - 1) * barSeconds * kSr))
            : 0;
    const size_t loopFrames =
        score.isLooped() ? static_cast<size_t>(std::lround(
                               (score.loopLastBar - score.loopFirstBar + 1) * barSeconds * kSr))
                         : 0;
    size_t totalFrames = 0;
    size_t keepFrames = 0;
    if (score.kind == Kind::Effect) {
        keepFrames = totalFrames = static_cast<size_t>(std::lround(score.cutSeconds * kSr));
    } else if (score.isLooped()) {
        // the third pass only gives the limiter the same view ahead at the
        // end of the second pass as at its start
        totalFrames = introFrames + 2 * loopFrames + static_cast<size_t>(kSr);
        keepFrames = introFrames + loopFrames;
    } else {
        keepFrames = totalFrames = static_cast<size_t>(
            std::lround((score.getBars() * barSeconds + score.tailSeconds) * kSr));
    }

    std::vector<double> left(totalFrames, 0.0), right(totalFrames, 0.0);
    for (size_t p = 0; p < score.parts.size(); ++p) {
        const Part& part = score.parts[p];
        // Equal-power panning scaled by the root of 2: pan 0 gives a gain of 1 on both sides, pan
        // -1 gives 1.414 on the left and 0 on the right.
        const double angle = (part.pan + 1.0) * std::numbers::pi / 4.0;
        const double gainL = std::cos(angle) * part.level * std::sqrt(2.0);
        const double gainR = std::sin(angle) * part.level * std::sqrt(2.0);
        for (size_t n = 0; n < part.notes.size(); ++n) {
            const Note& note = part.notes[n];
            NoteSound sound;
            for (int semitone : note.semitones) {
                sound.hz.push_back(midiToHz(score.keyMidi + semitone));
            }
            sound.seconds = note.beats * beatSeconds;
            sound.velocity = note.velocity;
            sound.stroke = note.stroke;
            sound.articulation = note.articulation;
            sound.pressRatio = std::pow(2.0, note.pressSemitones / 12.0);
            const size_t first =
                static_cast<size_t>(std::lround(note.startBeat * beatSeconds * kSr));
            std::vector<size_t> starts{first};
            // Intro notes sound once; a note inside the loop is placed in all three passes at
            // whole multiples of loopFrames, so the passes stay aligned to the frame.
            if (score.isLooped() && first >= introFrames) {
                starts.push_back(first + loopFrames);
                starts.push_back(first + 2 * loopFrames);
            }
            const std::vector<float> samples =
                synthesizeNote(part.instrument, sound, noteSeed(score.seed, p, n));
            for (size_t start : starts) {
                // Whatever rings beyond the buffer is dropped.
                for (size_t i = 0; i < samples.size() && start + i < totalFrames; ++i) {
                    left[start + i] += gainL * samples[i];
                    right[start + i] += gainR * samples[i];
                }
            }
        }
    }

    const bool effect = score.kind == Kind::Effect;
    Hall hall(effect ? 0.7 : 0.82, 0.3);
    const double wet = effect ? 0.6 : 1.0;
    Biquad dcL = Biquad::highpass(25.0, 0.7), dcR = Biquad::highpass(25.0, 0.7);
    std::vector<float> mixed(2 * totalFrames);
    for (size_t i = 0; i < totalFrames; ++i) {
        double wl = 0, wr = 0;
        hall.process(0.5 * (left[i] + right[i]), wl, wr);
        mixed[2 * i] = static_cast<float>(dcL.process(left[i] + wet * wl));
        mixed[2 * i + 1] = static_cast<float>(dcR.process(right[i] + wet * wr));
    }

    // What the file keeps: for a loop the intro and the second pass, for the
    // rest the written length with its tail, ending at zero.
    const size_t keptFrom = introFrames + loopFrames;  // start of the second pass
    auto cut = [&](const std::vector<float>& all) {
        std::vector<float> kept(2 * keepFrames, 0.0f);
        if (score.isLooped()) {
            std::copy(all.begin() + 2 * keptFrom, all.begin() + 2 * (keptFrom + loopFrames),
                      kept.begin() + 2 * introFrames);
            // The intro's last moment blends into the end of the first pass,
            // which is what sounds just before the second pass begins.
            const size_t blend = std::min<size_t>(introFrames, 2048);
            // The last blend frames move along a smooth curve from this intro to the sound one
            // loop later. At the final intro frame w is 1, so it equals the frame just before
            // keptFrom and the join has no step.
            for (size_t i = 0; i < 2 * introFrames; ++i) {
                const size_t frame = i / 2;
                double w = 0.0;
                if (frame + blend >= introFrames) {
                    w = static_cast<double>(frame + blend - introFrames + 1) /
                        static_cast<double>(blend);
                    w = w * w * (3.0 - 2.0 * w);
                }
                kept[i] = static_cast<float>((1.0 - w) * all[i] + w * all[i + 2 * loopFrames]);
            }
            return kept;
        }
        std::copy(all.begin(), all.begin() + 2 * keepFrames, kept.begin());
        const size_t fade =
            std::min<size_t>(keepFrames, effect ? 660 : static_cast<size_t>(0.6 * kSr));
        // i counts back from the end, so the last frame is multiplied by 0.
        for (size_t i = 0; i < fade; ++i) {
            double w = static_cast<double>(i) / static_cast<double>(fade);
            w = w * w * (3.0 - 2.0 * w);
            kept[2 * (keepFrames - 1 - i)] *= static_cast<float>(w);
            kept[2 * (keepFrames - 1 - i) + 1] *= static_cast<float>(w);
        }
        return kept;
    };
    std::vector<float> out;
    if (effect) {
        const double peak = peakOf(mixed.data(), mixed.size());
        // A peakDb of -1.5 is about 0.841, slightly over kCeiling, so the minimum decides there.
        const double target = std::min(kCeiling, std::pow(10.0, score.peakDb / 20.0));
        const double gain = peak > 0 ? target / peak : 1.0;
        out = mixed;
        for (float& s : out)
            s = static_cast<float>(s * gain);
        result.limiterReduction = limit(out, kCeiling);
        result.samples = cut(out);
    } else {
        // The limiter takes a little of the loudness back; correct for it.
        auto keptLoudness = [&](const std::vector<float>& all) {
            const std::vector<float> kept = cut(all);
            return measureLoudness(kept.data(), kept.size() / 2);
        };
        double gain = std::pow(10.0, (kMusicLoudness - keptLoudness(mixed)) / 20.0);
        // Every try starts again from mixed, so limiting never piles up. An error of 0.5 dB raises
        // the gain by about 6%; after the fourth try the result stands, even if the error is still
        // 0.1 or more.
        for (int pass = 0; pass < 4; ++pass) {
            out = mixed;
            for (float& s : out)
                s = static_cast<float>(s * gain);
            result.limiterReduction = limit(out, kCeiling);
            result.samples = cut(out);
            const double error =
                kMusicLoudness - measureLoudness(result.samples.data(), result.frames());
            if (std::abs(error) < 0.1) break;
            gain *= std::pow(10.0, error / 20.0);
        }
    }
    if (score.isLooped()) {
        result.loopStart = introFrames;
        result.loopLength = loopFrames;
    }
    result.loudness = measureLoudness(result.samples.data(), result.frames());
    result.peak = peakOf(result.samples.data(), result.samples.size());
    return result;
}

}  // namespace Zandrel::Vantora::SoundTool
