#pragma once

#include <string>
#include <vector>

namespace Zandrel::Vantora::SoundTool {

// The pentatonic modes a score may name. The five degrees of each, in
// semitones above the key note, are in modeSemitones().
enum class Mode { In, Yo, Ritsu, Minyo };

enum class Kind { Music, Effect };

// Articulations written after a note (see README.md).
struct Articulation {
    bool press = false;    // '^': pressed or blown up to the next degree during the note
    bool scoop = false;    // '<': starts a semitone low and rises into the note (meri to kari)
    bool fall = false;     // '>': falls off at the end
    bool vibrato = false;  // '~': vibrato from early in the note
};

// One sounding event of a part. Times are in beats (the metre's lower number)
// from the start of the piece; pitches in semitones above the key note.
struct Note {
    double startBeat = 0.0;
    double beats = 0.0;
    std::vector<int> semitones;  // one per chord note; empty for unpitched strokes
    int stroke = 0;              // unpitched: 0 hit ('x'), 1 accent ('X'), 2 rim ('o')
    double velocity = 0.8;       // 0..1
    Articulation articulation;
    int pressSemitones = 0;  // '^': the interval to the next degree up
};

struct Part {
    std::string name;
    std::string instrument;
    double pan = 0.0;    // -1 left .. 1 right
    double level = 1.0;  // linear gain
    int octave = 0;      // added to every note
    std::vector<Note> notes;
    int bars = 0;  // how many bars the part's lines hold
    int line = 0;
};

struct Score {
    std::string name;   // file name without ".score"
    std::string title;  // the TITLE comment
    Kind kind = Kind::Music;
    double tempo = 0.0;  // beats per minute
    int beatsPerBar = 0;
    int beatUnit = 0;
    Mode mode = Mode::Yo;
    int keyMidi = 0;       // MIDI number of degree 1 in octave 0
    int loopFirstBar = 0;  // 1-based and inclusive; 0 for a piece played once
    int loopLastBar = 0;
    double tailSeconds = 3.0;  // once-pieces: time after the last bar to ring out
    double cutSeconds = 0.0;   // effects: the whole length
    double peakDb = -1.5;      // effects: the loudest sample, in dBFS
    unsigned seed = 1;
    std::vector<Part> parts;

    bool isLooped() const { return loopFirstBar > 0; }
    int getBars() const;  // the longest part's bars
    double getBarSeconds() const { return beatsPerBar * 60.0 / tempo; }
};

// The five degrees of a mode in semitones above its first.
const int* modeSemitones(Mode mode);

// The instruments the renderer knows, and whether they take pitches.
bool isKnownInstrument(const std::string& name);
bool isPitchedInstrument(const std::string& name);

// Parses a score. On failure returns false and appends one message per
// problem, each "file:line: problem", to errors; the score is then unusable.
bool parseScore(const std::string& fileName, const std::string& text, Score& score,
                std::vector<std::string>& errors);
// Reads and parses a file; the score's name is the file name without its
// folder and ".score".
bool loadScore(const std::string& path, Score& score, std::vector<std::string>& errors);

}  // namespace Zandrel::Vantora::SoundTool
