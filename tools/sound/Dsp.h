/*
 * Supplies the numeric building blocks of the synthesis: a seeded random stream, two kinds of
 * filter and a pitch conversion. The generator and the filters carry state from call to call, so
 * samples must go through them in time order, and each independent signal needs its own filter
 * object. All frequencies are in hertz and are turned into coefficients for the one fixed sample
 * rate.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Zandrel::Vantora::SoundTool {

constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A small deterministic noise source (SplitMix64).
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [-1, 1).
    double bipolar() {
        // The shift keeps 53 bits, which a double holds exactly. Scaling maps 0 to -1, and the
        // largest value lands just under 1.
        return static_cast<double>(next() >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

private:
    uint64_t state;
};

// A second-order filter (the cookbook formulas), direct form I.
class Biquad {
public:
    static Biquad lowpass(double freq, double q) { return make(freq, q, 0); }
    static Biquad highpass(double freq, double q) { return make(freq, q, 1); }
    // Unit gain at the centre.
    static Biquad bandpass(double freq, double q) { return make(freq, q, 2); }
    Biquad() = default;
    Biquad(double b0_, double b1_, double b2_, double a1_, double a2_)
        : b0(b0_), b1(b1_), b2(b2_), a1(a1_), a2(a2_) {}

    double process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    static Biquad make(double freq, double q, int type) {
        // The cap of 19845 Hz keeps w below pi, so that sin(w) and with it alpha stay positive.
        freq = std::min(freq, 0.45 * kSampleRate);
        const double w = kTwoPi * freq / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        double nb0 = 0, nb1 = 0, nb2 = 0;
        if (type == 0) {
            nb0 = nb2 = (1.0 - c) / 2.0;
            nb1 = 1.0 - c;
        } else if (type == 1) {
            nb0 = nb2 = (1.0 + c) / 2.0;
            nb1 = -(1.0 + c);
        } else {
            nb0 = alpha;
            nb1 = 0;
            nb2 = -alpha;
        }
        return Biquad(nb0 / a0, nb1 / a0, nb2 / a0, -2.0 * c / a0, (1.0 - alpha) / a0);
    }

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A one-pole low-pass; coefficient from a corner frequency.
class OnePole {
public:
    explicit OnePole(double freq = 1000.0) { setFrequency(freq); }
    // A corner of 1000 Hz gives k of about 0.133, the share of the remaining distance covered per
    // sample. The output y is kept, so the corner can change mid-signal.
    void setFrequency(double freq) { k = 1.0 - std::exp(-kTwoPi * freq / kSampleRate); }
    double process(double x) { return y += k * (x - y); }

private:
    double k = 0;
    double y = 0;
};

// Note 69 gives 440 Hz, and 81, twelve semitones up, gives 880.
inline double midiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

}  // namespace Zandrel::Vantora::SoundTool
