#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Score.h"

namespace Zandrel::Vantora::SoundTool {

// What one note asks of an instrument.
struct NoteSound {
    std::vector<double> hz;  // one per chord note; empty for drums and clappers
    double seconds = 0.25;   // the written length; plucked and struck sounds ring on past it
    double velocity = 0.8;   // 0..1
    int stroke = 0;          // drums: 0 hit, 1 accent, 2 rim
    Articulation articulation;
    double pressRatio = 1.0;  // '^': the frequency ratio of the pressed or bent-up pitch
};

// The mono sound of one note at 44.1 kHz, starting at the first sample with
// the attack. Its length includes the ring or release after the written
// length and ends at zero. The same note and seed give the same samples.
std::vector<float> synthesizeNote(const std::string& instrument, const NoteSound& note,
                                  uint64_t seed);

}  // namespace Zandrel::Vantora::SoundTool
