// Renders the game's music and sound effects from the scores in
// tools/sound/scores/ into OGG Vorbis files.
//
//   vantora-sound OUTDIR [NAME...]
//
// writes OUTDIR/BGM_SE/android/bgm/NAME.ogg for music and
// OUTDIR/BGM_SE/android/se/NAME.ogg for effects; without names, every score.
// Every problem in a score is printed as "file:line: problem" and nothing is
// written for that score.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "OggWriter.h"
#include "Render.h"
#include "Score.h"

using namespace Zandrel::Vantora::SoundTool;
namespace fs = std::filesystem;

// Works in two stages: it settles which scores to render, then takes them one at a time through
// loadScore, renderScore and writeOgg. A wanted name with no score ends the run with 1 before any
// file is written. In the second stage a score that fails to load or to be written is counted and
// skipped, so the others still get their files. The exit code is 2 for a missing OUTDIR, 1 after
// any such failure and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vantora-sound OUTDIR [NAME...]\n");
        return 2;
    }
    const fs::path outDir = argv[1];
    // Empty when only OUTDIR is given, which the filter below takes as every score.
    std::vector<std::string> wanted(argv + 2, argv + argc);
    std::vector<fs::path> scores;
    std::error_code ec;
    // If the folder can't be opened, ec is set and the iterator starts at its end, so the body is
    // skipped and the check after the loop reports it.
    for (const auto& entry : fs::directory_iterator(VANTORA_SOUND_SCORES, ec)) {
        if (entry.path().extension() != ".score") continue;
        const std::string name = entry.path().stem().string();
        if (wanted.empty() || std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
            scores.push_back(entry.path());
        }
    }
    if (ec) {
        std::fprintf(stderr, "vantora-sound: %s: %s\n", VANTORA_SOUND_SCORES, ec.message().c_str());
        return 1;
    }
    // Directory order is unspecified; sorting keeps the order of work and of the printed lines the
    // same from run to run.
    std::sort(scores.begin(), scores.end());
    for (const std::string& name : wanted) {
        // A name given twice passes this check and is still rendered once, since scores holds each
        // file once.
        if (std::none_of(scores.begin(), scores.end(),
                         [&](const fs::path& p) { return p.stem() == name; })) {
            std::fprintf(stderr, "vantora-sound: no score %s.score\n", name.c_str());
            return 1;
        }
    }
    int failures = 0;
    for (const fs::path& path : scores) {
        Score score;
        std::vector<std::string> errors;
        if (!loadScore(path.string(), score, errors)) {
            for (const std::string& e : errors)
                std::fprintf(stderr, "%s\n", e.c_str());
            ++failures;
            continue;
        }
        const Rendering rendering = renderScore(score);
        const fs::path folder =
            outDir / "BGM_SE/android" / (score.kind == Kind::Music ? "bgm" : "se");
        fs::create_directories(folder, ec);
        const fs::path file = folder / (score.name + ".ogg");
        std::string error;
        if (!writeOgg(file.string(), rendering, score.title, error)) {
            std::fprintf(stderr, "vantora-sound: %s\n", error.c_str());
            ++failures;
            continue;
        }
        // The 1e-9 floor keeps log10 away from zero: a silent rendering prints -180 dBFS instead
        // of minus infinity.
        std::printf("%-14s %6.2f s  %6.1f LUFS  peak %5.2f dBFS  limiter %5.2f dB",
                    score.name.c_str(), static_cast<double>(rendering.frames()) / 44100.0,
                    rendering.loudness, 20.0 * std::log10(std::max(rendering.peak, 1e-9)),
                    rendering.limiterReduction);
        // Start and length are counted in frames, one left and one right sample each; a length of
        // 0 means there is no loop to show.
        if (rendering.loopLength > 0) {
            std::printf("  loop %zu+%zu", rendering.loopStart, rendering.loopLength);
        }
        std::printf("  %ju bytes\n", static_cast<uintmax_t>(fs::file_size(file, ec)));
    }
    return failures ? 1 : 0;
}
