// The instruments: pitched ones sound at the written pitch (the string's
// delay and the winds' oscillators are tuned with their filters' delays
// counted), the koto's press lands on the next degree, and every note of
// every instrument is finite, audible and ends at silence.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Instruments.h"

using namespace Zandrel::Vantora::SoundTool;

namespace {

// The period by autocorrelation around the expected one, refined between
// samples; measured over 8192 samples from the given start.
double measurePitch(const std::vector<float>& v, size_t start, double expected) {
    const size_t n = 8192;
    const int lo = static_cast<int>(44100 / (expected * 1.12));
    const int hi = static_cast<int>(44100 / (expected * 0.88));
    std::vector<double> r(static_cast<size_t>(hi) + 2, 0.0);
    int best = lo;
    for (int lag = lo - 1; lag <= hi + 1; ++lag) {
        double sum = 0.0;
        for (size_t i = 0; i < n; ++i)
            sum += v[start + i] * v[start + i + static_cast<size_t>(lag)];
        r[static_cast<size_t>(lag)] = sum;
    }
    for (int lag = lo; lag <= hi; ++lag) {
        if (r[static_cast<size_t>(lag)] > r[static_cast<size_t>(best)]) best = lag;
    }
    const double a = r[static_cast<size_t>(best) - 1], b = r[static_cast<size_t>(best)],
                 c = r[static_cast<size_t>(best) + 1];
    return 44100.0 / (best + 0.5 * (a - c) / (a - 2 * b + c));
}

double cents(double f, double reference) {
    return 1200.0 * std::log2(f / reference);
}

TEST(InstrumentTest, PitchedInstrumentsSoundAtTheWrittenPitch) {
    for (const char* instrument :
         {"koto", "shamisen", "shakuhachi", "shinobue", "horagai", "sho"}) {
        for (double hz : {147.0, 294.0, 587.0, 1175.0}) {
            NoteSound note;
            note.hz = {hz};
            note.seconds = 1.0;
            const std::vector<float> v = synthesizeNote(instrument, note, 3);
            ASSERT_GT(v.size(), 8820u + 8192u + 400u) << instrument;
            EXPECT_NEAR(cents(measurePitch(v, 8820, hz), hz), 0.0, 3.0)
                << instrument << " at " << hz << " Hz";
        }
    }
}

TEST(InstrumentTest, KotoPressRaisesTheRingingString) {
    NoteSound note;
    note.hz = {294.0};
    note.seconds = 1.5;
    note.articulation.press = true;
    note.pressRatio = std::pow(2.0, 1.0 / 12.0);  // a semitone, as degree 1 to 2 of "in"
    const std::vector<float> v = synthesizeNote("koto", note, 3);
    EXPECT_NEAR(cents(measurePitch(v, 4410, 294.0), 294.0), 0.0, 5.0);  // before the press
    EXPECT_NEAR(cents(measurePitch(v, 26460, 294.0 * note.pressRatio), 294.0), 100.0, 5.0);
}

TEST(InstrumentTest, EveryNoteIsFiniteAudibleAndEndsInSilence) {
    const struct {
        const char* instrument;
        bool pitched;
    } instruments[] = {{"koto", true},       {"shamisen", true}, {"shakuhachi", true},
                       {"shinobue", true},   {"sho", true},      {"kane", true},
                       {"horagai", true},    {"odaiko", false},  {"shimedaiko", false},
                       {"kotsuzumi", false}, {"hyoshigi", false}};
    for (const auto& entry : instruments) {
        for (int stroke = 0; stroke < (entry.pitched ? 1 : 3); ++stroke) {
            NoteSound note;
            if (entry.pitched) note.hz = {220.0, 330.0};
            note.stroke = stroke;
            note.seconds = 0.5;
            const std::vector<float> v = synthesizeNote(entry.instrument, note, 9);
            ASSERT_FALSE(v.empty()) << entry.instrument;
            float peak = 0.0f;
            bool finite = true;
            for (float s : v) {
                finite = finite && std::isfinite(s);
                peak = std::max(peak, std::abs(s));
            }
            EXPECT_TRUE(finite) << entry.instrument << " stroke " << stroke;
            EXPECT_GT(peak, 0.05f) << entry.instrument << " stroke " << stroke;
            EXPECT_LT(std::abs(v.back()), 1e-3f * peak) << entry.instrument << " stroke " << stroke;
        }
    }
}

}  // namespace
