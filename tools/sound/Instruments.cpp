/*
 * Turns a single note into mono samples. synthesizeNote seeds one random stream, finds the
 * instrument by name and runs its function, which either fills in a model for a shared engine
 * (plucked string, blown pipe, drum skin, wooden click) or adds up its own partials. Pitched
 * voices are computed one after another and summed, and filters for the body or shell then run
 * over the whole chord. Everything draws from the same random stream in order, so adding, dropping
 * or moving a draw changes the sound that follows it for a given seed.
 */
#include "Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Dsp.h"

namespace Zandrel::Vantora::SoundTool {

namespace {

constexpr double kSr = kSampleRate;

// Rounds to the nearest sample and returns at least 1, so a buffer sized with it is never empty.
// 0.25 s gives 11025.
int samplesFor(double seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * kSr)));
}

// The clamp lets callers pass times from before a ramp begins or after it ends: the result then
// rests at 0 or 1. In between, 0.25 gives 0.156 and 0.5 gives 0.5.
double smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// A fade to silence over the last samples, so that every note ends at zero.
void fadeEnd(std::vector<float>& out, double seconds) {
    // A buffer shorter than the fade is faded over its whole length. The loop below counts back
    // from the end, so i = 0 multiplies the last sample by exactly zero.
    const int n = std::min<int>(static_cast<int>(out.size()), samplesFor(seconds));
    for (int i = 0; i < n; ++i) {
        const double w = static_cast<double>(i) / n;
        out[out.size() - 1 - i] *= static_cast<float>(w * w);
    }
}

// One cycle of a waveform from its harmonic amplitudes, read with linear
// interpolation; harmonics above the highest frequency are left out.
class Wavetable {
public:
    // The table gets one cell more than this, a copy of the first, so that at() can read the
    // right-hand neighbour of cell 4095 without wrapping.
    static constexpr int kSize = 4096;
    Wavetable(const std::vector<double>& harmonics, double hz, double highest = 15000.0) {
        table.assign(kSize + 1, 0.0f);
        for (size_t k = 0; k < harmonics.size(); ++k) {
            // Frequencies only rise with k, so the first one too high ends the loop. At 2000 Hz
            // with the default limit, harmonics 1 to 7 stay and the eighth, at 16000 Hz, is
            // dropped. The test uses the pitch given here, so a later bend does not change which
            // harmonics sound.
            if (hz * static_cast<double>(k + 1) > highest) break;
            for (int i = 0; i < kSize; ++i) {
                table[i] += static_cast<float>(
                    harmonics[k] * std::sin(kTwoPi * static_cast<double>((k + 1) * i) / kSize));
            }
        }
        table[kSize] = table[0];
    }
    // phase in cycles, [0, 1)
    double at(double phase) const {
        // A phase of 0.25 reads cell 1024. A phase of 1 would need a cell beyond the guard copy,
        // which is why callers subtract the floor after every step.
        const double pos = phase * kSize;
        const int i = static_cast<int>(pos);
        const double f = pos - i;
        return table[i] + f * (table[i + 1] - table[i]);
    }

private:
    std::vector<float> table;
};

// The notes of a chord, each made by one(hz), added up.
template <typename Voice>
std::vector<float> sumChord(const NoteSound& note, Voice one) {
    // The result grows to the longest voice, and shorter ones count as silence at their end.
    // Voices are added at full level, so chords are louder than single notes. No pitches give an
    // empty result.
    std::vector<float> out;
    for (double hz : note.hz) {
        const std::vector<float> voice = one(hz);
        if (voice.size() > out.size()) out.resize(voice.size(), 0.0f);
        for (size_t i = 0; i < voice.size(); ++i)
            out[i] += voice[i];
    }
    return out;
}

// ---- plucked strings ------------------------------------------------------

struct StringModel {
    double t60 = 3.0;          // seconds to fall 60 dB at 220 Hz
    double loopBlend = 0.3;    // weight of the older sample in the loop filter (darkening)
    double brightness = 7000;  // corner of the excitation noise at full velocity
    // A fraction of the period, measured from one end of the string. It must lie strictly between
    // 0 and 1, because both it and its complement are used as divisors.
    double pluckPosition = 0.12;
    double ring = 2.0;   // seconds of ringing after the written length
    double buzz = 0.0;   // sawari: the level below which the string touches the bridge
    double noise = 0.5;  // share of noise in the excitation, against the plucked shape
};

// Karplus-Strong with a fractional, time-varying delay so that the pitch can
// be pressed up while the string rings.
std::vector<float> pluckString(double hz, const NoteSound& note, const StringModel& model,
                               Random& random) {
    // Even a note of no written length gets 0.05 s before its ring.
    const double seconds = std::max(note.seconds, 0.05) + model.ring;
    std::vector<float> out(static_cast<size_t>(samplesFor(seconds)), 0.0f);
    const double period = kSr / hz;
    // The line is a ring buffer, and the delay read from it must stay shorter than it. The spare
    // cells leave room for the neighbour used in interpolation. At 220 Hz the period is 200.45
    // samples and the line has 208 cells.
    const int size = static_cast<int>(period) + 8;
    std::vector<double> line(static_cast<size_t>(size), 0.0);

    // The excitation: the string's triangular shape when it is drawn aside at
    // the plucking point, roughened with low-passed noise combed at that
    // point. The shape keeps the attack's peaks moderate; the noise makes it
    // bright.
    OnePole colour(model.brightness * (0.35 + 0.65 * note.velocity));
    // One period of noise, the part of the line that the first pass around the loop will read.
    std::vector<double> burst(static_cast<size_t>(period) + 1);
    for (double& b : burst)
        b = colour.process(random.bipolar());
    // Subtracting a copy delayed by this many samples weakens the harmonics that have a node at
    // the plucking point. At 220 Hz and position 0.11 the delay is 22 samples. It is at least 1,
    // since a delay of zero would cancel the noise completely.
    const int comb = std::max(1, static_cast<int>(period * model.pluckPosition));
    std::vector<double> noise(burst.size());
    // The tiny starting value keeps the division by the peak defined even if all the noise were
    // zero.
    double noisePeak = 1e-9;
    for (size_t i = 0; i < burst.size(); ++i) {
        noise[i] = burst[i] - (i >= static_cast<size_t>(comb) ? burst[i - comb] : 0.0);
        noisePeak = std::max(noisePeak, std::abs(noise[i]));
    }
    double mean = 0.0;
    for (size_t i = 0; i < burst.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(burst.size());
        // A triangle that climbs from 0 to 1 at the plucking point and falls back towards 0 at the
        // end of the period.
        const double shape = x < model.pluckPosition ? x / model.pluckPosition
                                                     : (1.0 - x) / (1.0 - model.pluckPosition);
        const double v = (1.0 - model.noise) * shape + model.noise * noise[i] / noisePeak;
        line[i % size] = v;
        mean += v;
    }
    // The loop lets a constant level through with only the slow decay of the note, so the average
    // is taken out before it can ring on. The peak is measured afterwards, so that the scaling
    // below brings the largest excursion to exactly the velocity.
    mean /= static_cast<double>(burst.size());
    double peak = 1e-9;
    for (double& v : line) {
        v -= mean;
        peak = std::max(peak, std::abs(v));
    }
    for (double& v : line)
        v *= note.velocity / peak;

    // Higher strings die away sooner. With a t60 of 6.5 s at 220 Hz, a note at 880 Hz gets about
    // 4.0 s.
    const double decayT60 = model.t60 * std::pow(220.0 / hz, 0.35);
    // The press begins at 45% of the written length but no later than 0.3 s, so it also falls
    // inside short notes.
    const double pressStart = std::min(0.45 * note.seconds, 0.3);
    const double pressTime = 0.12;
    double previous = 0.0;
    double dcIn = 0.0, dcOut = 0.0;
    Biquad click = Biquad::highpass(3000.0, 0.7);
    // Writing starts right behind the burst, so the first read, about one period back, lands at
    // the burst's beginning.
    const int writeStart = static_cast<int>(burst.size());
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSr;
        double ratio = 1.0;
        if (note.articulation.press) {
            ratio = 1.0 + (note.pressRatio - 1.0) * smoothstep((t - pressStart) / pressTime);
        }
        // The loop filter averages two neighbouring samples and so adds a delay of about loopBlend
        // samples at low frequencies. Taking that off here keeps the string in tune.
        const double delay = kSr / (hz * ratio) - model.loopBlend;
        // The loss for one trip around the loop, chosen so that the trips made in decayT60 seconds
        // add up to 60 dB. At 220 Hz with a delay of 200.25 samples and 6.5 s it is about 0.995.
        const double gain = std::pow(10.0, -3.0 * delay / (kSr * decayT60));
        const int write = static_cast<int>((writeStart + n) % size);
        double readPos = static_cast<double>(writeStart + n) - delay;
        // Floor together with the doubled modulo below gives a valid cell even for a negative
        // position, where a plain cast and a single modulo would not.
        const int i0 = static_cast<int>(std::floor(readPos));
        const double frac = readPos - i0;
        const double a = line[static_cast<size_t>(((i0 % size) + size) % size)];
        const double b = line[static_cast<size_t>((((i0 + 1) % size) + size) % size)];
        const double sample = a + frac * (b - a);
        double v = gain * ((1.0 - model.loopBlend) * sample + model.loopBlend * previous);
        // Only the negative side is touched, and what lies beyond the threshold is halved. With
        // buzz 0.3 and velocity 1, a value of -0.5 becomes -0.4. As this happens inside the loop,
        // it acts again on each pass.
        if (model.buzz > 0.0 && v < -model.buzz * note.velocity) {
            const double th = -model.buzz * note.velocity;
            v = th + (v - th) * 0.5;
        }
        // Keeps the sample as it was read, not the filtered v, so the loop filter remains a plain
        // two-point average.
        previous = sample;
        line[static_cast<size_t>(write)] = v;
        // The sawari's one-sided contact leaves an offset; block it.
        const double y = sample - dcIn + 0.995 * dcOut;
        dcIn = sample;
        dcOut = y;
        // The click is added to the output alone. It never enters the line, so it does not ring
        // with the string.
        double s = y;
        if (t < 0.006)
            s += 0.15 * note.velocity * click.process(random.bipolar()) * (1.0 - t / 0.006);
        out[n] = static_cast<float>(s);
    }
    // The plectrum takes a moment to let the string go: without it the
    // read-out of the drawn shape would start with a step.
    const int onset = std::min<int>(static_cast<int>(out.size()), 32);
    // A raised cosine from 0 towards 1 over 32 samples, about 0.7 ms.
    for (int i = 0; i < onset; ++i) {
        out[static_cast<size_t>(i)] *=
            static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / onset));
    }
    fadeEnd(out, std::min(0.25, model.ring * 0.5));
    return out;
}

std::vector<float> koto(const NoteSound& note, Random& random) {
    StringModel model;
    model.t60 = 6.5;
    model.loopBlend = 0.2;
    model.brightness = 8000;
    model.pluckPosition = 0.11;
    model.ring = 2.2;
    std::vector<float> out =
        sumChord(note, [&](double hz) { return pluckString(hz, note, model, random); });
    // The hollow body lifts the low mids a little.
    Biquad body = Biquad::bandpass(210.0, 1.2);
    // The band is added to the dry sound, so the level rises to 1.35 times at 210 Hz and stays
    // nearly unchanged far from it.
    for (float& s : out)
        s = static_cast<float>(s + 0.35 * body.process(s));
    return out;
}

std::vector<float> shamisen(const NoteSound& note, Random& random) {
    StringModel model;
    model.t60 = 1.4;
    model.loopBlend = 0.18;
    model.brightness = 5000;
    model.pluckPosition = 0.07;
    model.ring = 0.9;
    model.buzz = 0.3;
    model.noise = 0.4;
    std::vector<float> out =
        sumChord(note, [&](double hz) { return pluckString(hz, note, model, random); });
    // The plectrum strikes the skin as well as the string.
    Biquad snap = Biquad::bandpass(2800.0, 1.0);
    // The strike is added once, after the strings are summed, so a chord gets one blow and not one
    // per note. It covers the first 45 ms: a 165 Hz thump with a 20 ms time constant and a shorter
    // burst of noise.
    for (size_t n = 0; n < out.size() && n < 2000; ++n) {
        const double t = static_cast<double>(n) / kSr;
        const double skin = std::sin(kTwoPi * 165.0 * t) * std::exp(-t / 0.02);
        const double slap = snap.process(random.bipolar()) * std::exp(-t / 0.005);
        out[n] += static_cast<float>(note.velocity * (0.2 * skin + 0.2 * slap));
    }
    // Runs after the strike is mixed in, so it thins the thump as well as the strings.
    Biquad thin = Biquad::highpass(120.0, 0.7);
    for (float& s : out)
        s = static_cast<float>(thin.process(s));
    return out;
}

// ---- winds ----------------------------------------------------------------

struct WindModel {
    // Amplitudes from the fundamental upwards. The list starts empty, and with an empty list only
    // breath noise would sound.
    std::vector<double> harmonics;
    double attack = 0.08;
    double release = 0.12;
    double pitchedBreath = 0.1;  // noise around the pitch
    double air = 0.04;           // broad noise
    double chiff = 0.2;          // noise at the attack
    double vibratoRate = 5.0;
    double vibratoDepth = 0.012;  // as a frequency ratio
    double vibratoDelay = 0.45;   // seconds before the vibrato sets in (or less on short notes)
    double flutter = 0.04;
    double scoopSemitones = -1.0;  // '<' starts this far off
    double fallSemitones = -2.5;   // '>'
};

std::vector<float> blow(double hz, const NoteSound& note, const WindModel& model, Random& random) {
    // The note is held until the attack is complete, however short it is written. With an attack
    // of 0.09 s and a release of 0.14 s, a note of 0.05 s is held for 0.11 s and lasts 0.25 s in
    // all.
    const double held = std::max(note.seconds, model.attack + 0.02);
    std::vector<float> out(static_cast<size_t>(samplesFor(held + model.release)), 0.0f);
    Wavetable wave(model.harmonics, hz);
    Biquad breath = Biquad::bandpass(hz, 6.0);
    Biquad breath2 = Biquad::bandpass(hz * 2.0, 6.0);
    Biquad air = Biquad::highpass(2500.0, 0.7);
    OnePole flutterNoise(5.0);
    // A marked vibrato sets in almost at once. Otherwise it waits for the model's delay or 55% of
    // the note, whichever is less: 0.33 s for a note of 0.6 s with a delay of 0.5 s. Unmarked
    // notes of half a second or less stay straight.
    const double vibDelay =
        note.articulation.vibrato ? 0.08 : std::min(model.vibratoDelay, 0.55 * held);
    const bool vibrate = note.articulation.vibrato || held > 0.5;
    // Random starting phases keep the voices of a chord from swelling and peaking in step.
    const double vibPhase0 = random.unit();
    double phase = random.unit();
    // The fall takes the last quarter second, or half of a short note, and reaches its lowest
    // pitch exactly when the release begins.
    const double fallTime = std::min(0.25, 0.5 * held);
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSr;
        double semis = 0.0;
        // Starts at the full offset and has slid to the written pitch after 0.18 s.
        if (note.articulation.scoop) semis += model.scoopSemitones * (1.0 - smoothstep(t / 0.18));
        if (note.articulation.fall)
            semis += model.fallSemitones * smoothstep((t - (held - fallTime)) / fallTime);
        // Semitones become a frequency factor; -2.5 gives about 0.866.
        double ratio = std::pow(2.0, semis / 12.0);
        if (note.articulation.press) {
            const double start = std::min(0.5 * held, 0.35);
            ratio *= 1.0 + (note.pressRatio - 1.0) * smoothstep((t - start) / 0.1);
        }
        double vib = 0.0;
        if (vibrate) {
            const double depth = model.vibratoDepth * smoothstep((t - vibDelay) / 0.4);
            vib = depth * std::sin(kTwoPi * (model.vibratoRate * t + vibPhase0));
        }
        const double f = hz * ratio * (1.0 + vib);
        // The phase is accumulated because f changes from sample to sample; computing it as f
        // times t would make every bend jump. Wrapping keeps it in the range the wavetable needs.
        phase += f / kSr;
        phase -= std::floor(phase);
        double env = smoothstep(t / model.attack);
        // The release multiplies whatever the attack has reached and brings the sound down to
        // practically zero by the end of the buffer, so no extra fade is needed.
        if (t > held) env *= 1.0 - smoothstep((t - held) / model.release);
        if (note.articulation.fall)
            env *= 1.0 - 0.7 * smoothstep((t - (held - fallTime)) / fallTime);
        // Noise smoothed at 5 Hz is very weak, hence the factor of 8. The result is a slow,
        // irregular change in the level of the tone.
        const double wobble = 1.0 + model.flutter * 8.0 * flutterNoise.process(random.bipolar());
        // One draw feeds all three noise filters, so pitched breath and air belong to the same
        // gust.
        const double noise = random.bipolar();
        // Adds to the steady air and fades with a 40 ms time constant. With air 0.05 and chiff
        // 0.25, the total goes from 0.30 to about 0.06 after 0.12 s.
        const double chiff = model.chiff * std::exp(-t / 0.04);
        const double tone = wave.at(phase);
        const double breathy =
            model.pitchedBreath * 6.0 * (breath.process(noise) + 0.5 * breath2.process(noise));
        const double airy = (model.air + chiff) * air.process(noise);
        out[n] = static_cast<float>(note.velocity * env * (wobble * tone + breathy + airy));
    }
    return out;
}

std::vector<float> windChord(const NoteSound& note, const WindModel& model, Random& random) {
    return sumChord(note, [&](double hz) { return blow(hz, note, model, random); });
}

std::vector<float> shakuhachi(const NoteSound& note, Random& random) {
    WindModel model;
    model.harmonics = {1.0, 0.42, 0.22, 0.12, 0.06, 0.03};
    model.attack = 0.09;
    model.release = 0.14;
    model.pitchedBreath = 0.13;
    model.air = 0.05;
    model.chiff = 0.25;
    model.vibratoRate = 4.6;
    model.vibratoDepth = 0.014;
    model.vibratoDelay = 0.5;
    return windChord(note, model, random);
}

std::vector<float> shinobue(const NoteSound& note, Random& random) {
    WindModel model;
    model.harmonics = {1.0, 0.28, 0.14, 0.07, 0.04};
    model.attack = 0.03;
    model.release = 0.08;
    model.pitchedBreath = 0.06;
    model.air = 0.03;
    model.chiff = 0.15;
    model.vibratoRate = 6.0;
    model.vibratoDepth = 0.007;
    model.vibratoDelay = 0.35;
    model.scoopSemitones = -0.7;
    return windChord(note, model, random);
}

std::vector<float> horagai(const NoteSound& note, Random& random) {
    WindModel model;
    model.harmonics.clear();
    // A buzzing lip tone shaped by the shell: strong low partials with a
    // hump near 500 and 1100 Hz.
    for (int k = 1; k <= 24; ++k)
        model.harmonics.push_back(1.0 / k);
    model.attack = 0.15;
    model.release = 0.25;
    model.pitchedBreath = 0.04;
    model.air = 0.02;
    model.chiff = 0.05;
    model.vibratoRate = 3.0;
    model.vibratoDepth = 0.01;
    model.vibratoDelay = 0.3;
    model.flutter = 0.08;
    model.scoopSemitones = -3.0;
    model.fallSemitones = -4.0;
    // The note is const, so a copy is marked. Every note slides up from three semitones below,
    // whether or not the score asks for it.
    NoteSound scooped = note;
    scooped.articulation.scoop = true;
    auto raw = windChord(scooped, model, random);
    // These run over the summed chord. The dry buzz is kept at 0.35 so that the two bands stand
    // out, and the low-pass comes last to soften them all.
    Biquad f1 = Biquad::bandpass(520.0, 2.0);
    Biquad f2 = Biquad::bandpass(1150.0, 3.0);
    Biquad dark = Biquad::lowpass(3000.0, 0.7);
    for (float& s : raw) {
        const double x = s;
        s = static_cast<float>(dark.process(0.35 * x + 1.2 * f1.process(x) + 0.8 * f2.process(x)));
    }
    return raw;
}

// A free-reed cluster: every reed a little off the others, so the chord beats
// slowly; a long swell in and out.
std::vector<float> sho(const NoteSound& note, Random& random) {
    // The swell grows with the note up to 0.6 s: a note of 0.25 s gets 0.125 s, one of 2 s the
    // full 0.6 s.
    const double attack = std::min(0.6, 0.3 * note.seconds + 0.05);
    const double release = 0.7;
    const double held = std::max(note.seconds, attack);
    std::vector<float> out(static_cast<size_t>(samplesFor(held + release)), 0.0f);
    std::vector<double> harmonics;
    // Even harmonics are held at 0.55 of the odd ones, and all fall off a little faster than 1/k.
    for (int k = 1; k <= 14; ++k)
        harmonics.push_back((k % 2 ? 1.0 : 0.55) / std::pow(k, 1.1));
    for (double hz : note.hz) {
        for (int reed = 0; reed < 2; ++reed) {
            // Up to 4 cents either way, about 1 Hz at 440 Hz, so the two reeds of a note beat at
            // roughly 2 Hz at most.
            const double detune = std::pow(2.0, (random.bipolar() * 4.0) / 1200.0);
            const double f = hz * detune;
            Wavetable wave(harmonics, f, 9000.0);
            double phase = random.unit();
            for (size_t n = 0; n < out.size(); ++n) {
                const double t = static_cast<double>(n) / kSr;
                double env = smoothstep(t / attack);
                if (t > held) env *= 1.0 - smoothstep((t - held) / release);
                phase += f / kSr;
                phase -= std::floor(phase);
                out[n] += static_cast<float>(0.5 * note.velocity * env * wave.at(phase));
            }
        }
    }
    // The division below uses the root of the note count, because detuned reeds with random phases
    // add in power rather than in amplitude: four notes are halved, not quartered.
    Biquad soft = Biquad::lowpass(4000.0, 0.6);
    for (float& s : out)
        s = static_cast<float>(soft.process(s) / std::sqrt(note.hz.size()));
    return out;
}

// ---- struck -----------------------------------------------------------------

struct Membrane {
    double hz = 60.0;
    double drop = 0.5;  // the pitch starts this much higher and falls
    double dropTime = 0.04;
    // The upper partials use a half and a third of this.
    double decay = 0.35;  // time constant of the fundamental
    std::array<double, 3> ratios{1.0, 1.52, 2.0};
    std::array<double, 3> amps{1.0, 0.35, 0.15};
    double noise = 0.5;
    double noiseCorner = 800.0;
    double noiseDecay = 0.03;
    double seconds = 2.0;
    // Chooses which side of noiseCorner the noise comes from: above it when true, below it when
    // false.
    bool highNoise = false;
};

// Adds three sine partials that share one pitch bend to a burst of filtered noise. It takes no
// pitch or length from the note; both come from the model.
std::vector<float> strike(const Membrane& m, double velocity, Random& random) {
    std::vector<float> out(static_cast<size_t>(samplesFor(m.seconds)), 0.0f);
    Biquad low = Biquad::lowpass(m.noiseCorner, 0.7);
    Biquad high = Biquad::highpass(m.noiseCorner, 0.7);
    std::array<double, 3> phase{0, 0, 0};
    for (size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / kSr;
        // At 62 Hz with a drop of 0.45 the pitch starts near 90 Hz and is down to about 72 Hz
        // after one dropTime of 0.04 s.
        const double bend = 1.0 + m.drop * std::exp(-t / m.dropTime);
        double s = 0.0;
        for (size_t k = 0; k < 3; ++k) {
            // Accumulated, like the phase in blow, because the bend changes the frequency all the
            // time. All partials start together near zero, so the attack has no step.
            phase[k] += m.hz * m.ratios[k] * bend / kSr;
            s += m.amps[k] * std::sin(kTwoPi * phase[k]) * std::exp(-t * (1.0 + k) / m.decay);
        }
        const double raw = random.bipolar();
        const double nz =
            (m.highNoise ? high.process(raw) : low.process(raw)) * std::exp(-t / m.noiseDecay);
        out[n] = static_cast<float>(velocity * (s + m.noise * nz));
    }
    fadeEnd(out, 0.05);
    return out;
}

// A wooden click: an impulse through a few resonances.
std::vector<float> woodClick(const std::vector<std::array<double, 3>>& modes, double seconds,
                             double velocity, Random& random) {
    std::vector<float> out(static_cast<size_t>(samplesFor(seconds)), 0.0f);
    for (const auto& mode : modes) {
        // Each mode is {frequency, level, Q}. The shift of up to 1% makes strokes differ slightly
        // with the seed: 1700 Hz falls between 1683 and 1717.
        const double hz = mode[0] * (1.0 + 0.01 * random.bipolar());
        Biquad res = Biquad::bandpass(hz, mode[2]);
        for (size_t n = 0; n < out.size(); ++n) {
            const double t = static_cast<double>(n) / kSr;
            // Every mode gets its own burst of noise, fading out over 40 samples, just under 1 ms.
            // After that the filter is fed zeros and rings by itself.
            const double excite = n < 40 ? random.bipolar() * (1.0 - n / 40.0) : 0.0;
            // a resonator rings by its Q; the extra decay fixes its length
            out[n] += static_cast<float>(velocity * mode[1] * 6.0 * res.process(excite) *
                                         std::exp(-t / 0.04));
        }
    }
    fadeEnd(out, 0.01);
    return out;
}

std::vector<float> odaiko(const NoteSound& note, Random& random) {
    // The rim is wood rather than skin, so it leaves the membrane model altogether. The accent
    // keeps the pitch of the plain hit but rings longer and has more noise.
    if (note.stroke == 2) {
        return woodClick({{{1700, 1.0, 12}, {3100, 0.6, 14}}}, 0.12, note.velocity, random);
    }
    Membrane m;
    m.hz = 62.0;
    m.drop = 0.45;
    m.ratios = {1.0, 1.5, 2.28};
    m.amps = {1.0, 0.5, 0.3};
    m.noiseCorner = 1400.0;
    m.decay = note.stroke == 1 ? 0.5 : 0.38;
    m.noise = note.stroke == 1 ? 0.7 : 0.5;
    return strike(m, note.velocity, random);
}

std::vector<float> shimedaiko(const NoteSound& note, Random& random) {
    if (note.stroke == 2) {
        return woodClick({{{2300, 1.0, 14}, {4100, 0.5, 16}}}, 0.08, note.velocity, random);
    }
    Membrane m;
    m.hz = 330.0;
    m.drop = 0.22;
    m.dropTime = 0.015;
    m.decay = note.stroke == 1 ? 0.11 : 0.08;
    m.ratios = {1.0, 1.59, 2.14};
    m.amps = {1.0, 0.45, 0.25};
    m.noise = 0.45;
    m.noiseCorner = 1500.0;
    m.noiseDecay = 0.012;
    // More than five time constants of even the accented stroke, so little is left for the closing
    // fade to cut.
    m.seconds = 0.6;
    m.highNoise = true;
    return strike(m, note.velocity, random);
}

// The "pon" of the shoulder drum: a round tone whose pitch glides as the
// player squeezes the cords; the accent is the sharper "ta", the rim the
// light "chi".
std::vector<float> kotsuzumi(const NoteSound& note, Random& random) {
    Membrane m;
    m.hz = note.stroke == 1 ? 330.0 : (note.stroke == 2 ? 280.0 : 210.0);
    // The plain stroke glides audibly, from about 248 Hz down to 210; the others bend less than
    // half as much and are much shorter.
    m.drop = note.stroke == 0 ? 0.18 : 0.08;
    m.dropTime = 0.07;
    m.decay = note.stroke == 0 ? 0.16 : 0.05;
    m.ratios = {1.0, 1.48, 2.3};
    m.amps = {1.0, 0.25, 0.08};
    m.noise = note.stroke == 1 ? 0.6 : 0.2;
    m.noiseCorner = 1200.0;
    m.noiseDecay = 0.006;
    m.seconds = 0.9;
    return strike(m, note.stroke == 2 ? 0.5 * note.velocity : note.velocity, random);
}

std::vector<float> hyoshigi(const NoteSound& note, Random& random) {
    return woodClick({{{1250, 1.4, 10}, {2650, 0.6, 12}, {3900, 0.25, 14}}}, 0.15, note.velocity,
                     random);
}

std::vector<float> kane(const NoteSound& note, Random& random) {
    constexpr std::array<double, 5> kRatios{1.0, 2.32, 4.25, 6.63, 9.38};
    constexpr std::array<double, 5> kAmps{1.0, 0.6, 0.4, 0.25, 0.15};
    constexpr std::array<double, 5> kDecay{2.1, 1.25, 0.75, 0.45, 0.25};
    // The slowest partial has fallen to about 4% after 7 s, and the one-second fade at the end
    // removes the rest.
    const double seconds = std::max(note.seconds, 7.0);
    std::vector<float> out(static_cast<size_t>(samplesFor(seconds)), 0.0f);
    Biquad tick = Biquad::highpass(3000.0, 0.7);
    for (double hz : note.hz) {
        for (size_t k = 0; k < kRatios.size(); ++k) {
            // Each partial is a pair 1.4 Hz apart, which gives the bell a slow beat at the same
            // rate across its whole spectrum.
            for (int pair = 0; pair < 2; ++pair) {
                const double f = hz * kRatios[k] + (pair ? 0.7 : -0.7);
                // This skips before the draw below, so the pitch also decides how many random
                // numbers a bell uses.
                if (f > 16000.0) continue;
                const double p0 = random.unit();
                for (size_t n = 0; n < out.size(); ++n) {
                    const double t = static_cast<double>(n) / kSr;
                    out[n] += static_cast<float>(0.5 * note.velocity * kAmps[k] *
                                                 std::sin(kTwoPi * (f * t + p0)) *
                                                 std::exp(-t / kDecay[k]));
                }
            }
        }
    }
    // One tick for the whole chord, 34 ms long at most, added after the partials.
    for (size_t n = 0; n < out.size() && n < 1500; ++n) {
        const double t = static_cast<double>(n) / kSr;
        out[n] += static_cast<float>(0.4 * note.velocity * tick.process(random.bipolar()) *
                                     std::exp(-t / 0.004));
    }
    // the strike point lets the first millisecond rise rather than jump
    for (size_t n = 0; n < 44 && n < out.size(); ++n)
        out[n] *= static_cast<float>(n / 44.0);
    fadeEnd(out, 1.0);
    return out;
}

}  // namespace

std::vector<float> synthesizeNote(const std::string& instrument, const NoteSound& note,
                                  uint64_t seed) {
    Random random(seed);
    // Each voice with the gain that makes level 1 of every instrument sit
    // alike in a mix: the winds sustain at full strength, the plucked and
    // clapped sounds are mostly attack.
    const struct {
        const char* name;
        std::vector<float> (*voice)(const NoteSound&, Random&);
        // Applied after synthesis. Nothing is limited here, so samples can go beyond -1 to 1, and
        // whoever mixes them must leave room.
        float gain;
    } kVoices[] = {
        {"koto", koto, 1.0f},
        {"shamisen", shamisen, 2.0f},
        {"shakuhachi", shakuhachi, 0.5f},
        {"shinobue", shinobue, 0.5f},
        {"sho", sho, 1.0f},
        {"horagai", horagai, 1.0f},
        {"kane", kane, 1.0f},
        {"odaiko", odaiko, 1.0f},
        {"shimedaiko", shimedaiko, 1.0f},
        {"kotsuzumi", kotsuzumi, 1.0f},
        {"hyoshigi", hyoshigi, 2.0f},
    };
    // Names must match exactly, including case.
    for (const auto& v : kVoices) {
        if (instrument != v.name) continue;
        std::vector<float> out = v.voice(note, random);
        for (float& sample : out)
            sample *= v.gain;
        return out;
    }
    // An unknown name gives no samples. So does a plucked or blown instrument without pitches, so
    // an empty result alone does not tell the two apart.
    return {};
}

}  // namespace Zandrel::Vantora::SoundTool
