/*
 * Reads the text form of a score into a Score and collects readable messages for what it rejects.
 * parseScore feeds a Parser line by line; each line is a part declaration, notes for a declared
 * part, or a heading, and finish() then checks what can only be judged on the whole. Notes are
 * stored with absolute start beats, while a PartState per part remembers the position, the length
 * in force and the last written bar between lines. Reading goes on after an error so that one run
 * reports several, but the score is usable only if parseScore returns true. The tables at the top
 * define the scales and the instruments.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace Zandrel::Vantora::SoundTool {

namespace {

// Semitones above the key note for degrees 1 to 5. The row is picked by the numeric value of Mode,
// so rows and enumerators must keep the same order. Each row has to rise and stay below 12, or the
// press interval in parsePitch would not be positive.
constexpr int kModes[4][5] = {
    {0, 1, 5, 7, 8},   // in (miyako-bushi)
    {0, 2, 5, 7, 9},   // yo
    {0, 2, 5, 7, 10},  // ritsu
    {0, 3, 5, 7, 10},  // min'yo
};

// pitched decides how a part's tokens are read: as scale degrees when true, as the strokes x, X
// and o when false.
struct InstrumentInfo {
    const char* name;
    bool pitched;
};

constexpr InstrumentInfo kInstruments[] = {
    {"koto", true},        {"shamisen", true},   {"shakuhachi", true}, {"shinobue", true},
    {"sho", true},         {"kane", true},       {"horagai", true},    {"odaiko", false},
    {"shimedaiko", false}, {"kotsuzumi", false}, {"hyoshigi", false},
};

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// Accepts a plain decimal or one fraction, so "3/4" gives 0.75. The whole text must be consumed:
// "2x" and "1/3/2" fail, as does a zero denominator. The value may already have been changed when
// the result is false, so callers must not rely on it then.
bool parseNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    const auto slash = text.find('/');
    try {
        size_t used = 0;
        if (slash != std::string::npos) {
            const double num = std::stod(text.substr(0, slash), &used);
            // std::stod stops quietly at the first character it cannot use; comparing the count it
            // reports is what catches trailing text.
            if (used != slash) return false;
            const std::string denText = text.substr(slash + 1);
            const double den = std::stod(denText, &used);
            if (used != denText.size() || den == 0.0) return false;
            value = num / den;
            return true;
        }
        value = std::stod(text, &used);
        return used == text.size() && std::isfinite(value);
    } catch (...) {
        // std::stod throws both for text that is no number and for one out of range; either
        // becomes a plain false.
        return false;
    }
}

// Goes through parseNumber, so "4.0" is accepted as 4. Anything with a slash is refused, even
// where the quotient is whole, as in "4/2".
bool parseInt(const std::string& text, int& value) {
    double v = 0;
    if (!parseNumber(text, v) || v != std::floor(v) || text.find('/') != std::string::npos)
        return false;
    value = static_cast<int>(v);
    return true;
}

// "D4", "F#3", "Bb4": the MIDI number of the note.
bool parseKey(const std::string& text, int& midi) {
    static const std::map<char, int> kPitchClass = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                    {'G', 7}, {'A', 9}, {'B', 11}};
    if (text.size() < 2) return false;
    const auto pc = kPitchClass.find(text[0]);
    if (pc == kPitchClass.end()) return false;
    size_t pos = 1;
    int accidental = 0;
    if (text[pos] == '#') {
        accidental = 1;
        ++pos;
    } else if (text[pos] == 'b') {
        accidental = -1;
        ++pos;
    }
    int octave = 0;
    if (pos >= text.size() || !parseInt(text.substr(pos), octave)) return false;
    // Octave 4 starts at 60: D4 is 5 * 12 + 2 = 62, and Bb4 is 5 * 12 + 11 - 1 = 70.
    midi = (octave + 1) * 12 + pc->second + accidental;
    return true;
}

// Holds references to the caller's score and message list, so both must outlive it. Use one Parser
// for one score: call parseLine in file order, then finish() once, and only then ask failed().
class Parser {
public:
    Parser(const std::string& fileName, Score& target, std::vector<std::string>& messages)
        : file(fileName), score(target), errors(messages) {}

    void parseLine(const std::string& raw, int lineNo);
    void finish();
    bool failed() const { return errorCount > 0; }

private:
    // One for each declared part, kept between lines, so a part can be continued on a later line
    // and '%' can repeat a bar from an earlier one.
    struct PartState {
        double beat = 0.0;          // where the next note starts
        double duration = 1.0;      // the sticky duration
        std::vector<Note> lastBar;  // for '%'
        bool haveLastBar = false;
        int lastBarNumber = 0;
    };

    void error(int lineNo, const std::string& message) {
        // Line 0 stands for the score as a whole.
        errors.push_back(file + (lineNo > 0 ? ":" + std::to_string(lineNo) : "") + ": " + message);
        ++errorCount;
    }
    void parseHeader(const std::vector<std::string>& words, const std::string& rest, int lineNo);
    void parsePartDeclaration(const std::vector<std::string>& words, int lineNo);
    void parseNotes(Part& part, const std::string& text, int lineNo);
    bool parseToken(Part& part, PartState& state, const std::string& token, int lineNo,
                    std::vector<Note>& bar, double& barBeats);
    bool parsePitch(const std::string& text, int lineNo, int& semitone, int& pressBy);

    std::string file;
    Score& score;
    std::vector<std::string>& errors;
    std::map<std::string, PartState> states;
    // Counted apart from the list, which belongs to the caller and may already hold messages from
    // elsewhere.
    int errorCount = 0;
    // Each records that a heading was seen, since the fields in Score have values of their own and
    // cannot show whether a line set them.
    bool haveTempo = false, haveMetre = false, haveMode = false, haveKey = false, haveKind = false;
};

void Parser::parseLine(const std::string& raw, int lineNo) {
    std::string text = raw.substr(0, raw.find('#'));
    const auto words = splitWords(text);
    if (words.empty()) return;
    const std::string& first = words[0];
    if (first == "part") {
        parsePartDeclaration(words, lineNo);
        return;
    }
    // Declared parts are looked up before headings, so a part must be declared above its first
    // line of notes, and a part that shares a heading's name takes over that word.
    for (Part& part : score.parts) {
        if (part.name == first) {
            parseNotes(part, text.substr(text.find(first) + first.size()), lineNo);
            return;
        }
    }
    const auto at = text.find(first) + first.size();
    std::string rest = text.substr(at);
    rest.erase(0, rest.find_first_not_of(" \t"));
    // Files are read in binary, so a line may end in '\r'. For an empty rest the search returns
    // npos, and adding 1 wraps to 0, which erases nothing harmful.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    parseHeader(words, rest, lineNo);
}

void Parser::parseHeader(const std::vector<std::string>& words, const std::string& rest,
                         int lineNo) {
    const std::string& key = words[0];
    const size_t args = words.size() - 1;
    auto wantArgs = [&](size_t n) {
        if (args == n) return true;
        error(lineNo, "'" + key + "' takes " + std::to_string(n) + " value" + (n == 1 ? "" : "s"));
        return false;
    };
    if (key == "title") {
        if (rest.empty()) error(lineNo, "'title' needs a text");
        score.title = rest;
    } else if (key == "kind") {
        if (!wantArgs(1)) return;
        // Set before the word is checked, so a wrong kind is reported once and not again as
        // missing by finish().
        haveKind = true;
        if (words[1] == "music") {
            score.kind = Kind::Music;
        } else if (words[1] == "effect") {
            score.kind = Kind::Effect;
        } else {
            error(lineNo, "kind '" + words[1] + "' is neither 'music' nor 'effect'");
        }
    } else if (key == "tempo") {
        if (!wantArgs(1)) return;
        if (!parseNumber(words[1], score.tempo) || score.tempo < 20 || score.tempo > 400) {
            error(lineNo, "tempo '" + words[1] + "' is not a number of beats a minute (20-400)");
        }
        haveTempo = true;
    } else if (key == "metre") {
        if (!wantArgs(1)) return;
        const auto slash = words[1].find('/');
        int upper = 0, lower = 0;
        // The checks run left to right and stop at the first failure, so slash is used as a
        // position only once it is known to exist.
        if (slash == std::string::npos || !parseInt(words[1].substr(0, slash), upper) ||
            !parseInt(words[1].substr(slash + 1), lower) || upper < 1 || upper > 16 ||
            (lower != 2 && lower != 4 && lower != 8 && lower != 16)) {
            error(lineNo, "metre '" + words[1] + "' is not of the form 4/4, 3/4, 6/8");
            return;
        }
        score.beatsPerBar = upper;
        score.beatUnit = lower;
        haveMetre = true;
    } else if (key == "mode") {
        if (!wantArgs(1)) return;
        static const std::map<std::string, Mode> kNames = {
            {"in", Mode::In}, {"yo", Mode::Yo}, {"ritsu", Mode::Ritsu}, {"minyo", Mode::Minyo}};
        const auto found = kNames.find(words[1]);
        if (found == kNames.end()) {
            error(lineNo, "mode '" + words[1] + "' is not one of in, yo, ritsu, minyo");
            return;
        }
        score.mode = found->second;
        haveMode = true;
    } else if (key == "key") {
        if (!wantArgs(1)) return;
        if (!parseKey(words[1], score.keyMidi) || score.keyMidi < 24 || score.keyMidi > 96) {
            error(lineNo, "key '" + words[1] + "' is not a note such as D4, F#3 or Bb4");
            return;
        }
        haveKey = true;
    } else if (key == "loop") {
        if (args == 1 && words[1] == "none") {
            score.loopFirstBar = score.loopLastBar = 0;
            return;
        }
        if (!wantArgs(2)) return;
        if (!parseInt(words[1], score.loopFirstBar) || !parseInt(words[2], score.loopLastBar) ||
            score.loopFirstBar < 1 || score.loopLastBar < score.loopFirstBar) {
            error(lineNo, "loop needs a first and a last bar, 1 <= first <= last, or 'none'");
            // Back to the same state as 'none', so half-read bar numbers do not stay in the score.
            score.loopFirstBar = score.loopLastBar = 0;
        }
    } else if (key == "tail" || key == "cut") {
        if (!wantArgs(1)) return;
        double value = 0;
        if (!parseNumber(words[1], value) || value <= 0 || value > 60) {
            error(lineNo, "'" + key + "' needs a number of seconds (above 0, at most 60)");
            return;
        }
        (key == "tail" ? score.tailSeconds : score.cutSeconds) = value;
    } else if (key == "peak") {
        if (!wantArgs(1)) return;
        if (!parseNumber(words[1], score.peakDb) || score.peakDb < -30 || score.peakDb > -1.5) {
            error(lineNo, "'peak' needs a level in dBFS from -30 to -1.5");
        }
    } else if (key == "seed") {
        if (!wantArgs(1)) return;
        int value = 0;
        if (!parseInt(words[1], value) || value < 0) {
            error(lineNo, "seed '" + words[1] + "' is not a whole number");
            return;
        }
        score.seed = static_cast<unsigned>(value);
    } else {
        error(lineNo, "'" + key + "' is neither a heading nor a declared part");
    }
}

// The part is built in a local variable and stored only when every option has passed. After a
// rejected declaration its note lines match no part and are reported as unknown headings.
void Parser::parsePartDeclaration(const std::vector<std::string>& words, int lineNo) {
    if (words.size() < 3) {
        error(lineNo,
              "a part needs a name and an instrument: part NAME INSTRUMENT [pan P] "
              "[level L] [octave O]");
        return;
    }
    Part part;
    part.name = words[1];
    part.instrument = words[2];
    // Kept so that finish() can point to the declaration when the part's length is wrong.
    part.line = lineNo;
    for (const Part& other : score.parts) {
        if (other.name == part.name) {
            error(lineNo, "part '" + part.name + "' is declared twice");
            return;
        }
    }
    if (!isKnownInstrument(part.instrument)) {
        error(lineNo, "unknown instrument '" + part.instrument + "'");
        return;
    }
    // Options come in pairs of name and value, in any order; if one is repeated, the last value
    // wins.
    for (size_t i = 3; i < words.size(); i += 2) {
        if (i + 1 >= words.size()) {
            error(lineNo, "'" + words[i] + "' needs a value");
            return;
        }
        double value = 0;
        if (!parseNumber(words[i + 1], value)) {
            error(lineNo, "'" + words[i + 1] + "' is not a number");
            return;
        }
        // An unknown option and a value out of range both fall through to the same message at the
        // end of this chain.
        if (words[i] == "pan" && value >= -1 && value <= 1) {
            part.pan = value;
        } else if (words[i] == "level" && value >= 0 && value <= 4) {
            part.level = value;
        } else if (words[i] == "octave" && value >= -3 && value <= 3 &&
                   value == std::floor(value)) {
            part.octave = static_cast<int>(value);
        } else {
            error(lineNo, "'" + words[i] + " " + words[i + 1] +
                              "': pan runs -1 to 1, level 0 to 4, octave -3 to 3");
            return;
        }
    }
    score.parts.push_back(part);
    states[part.name] = PartState();
}

// Splits the line at '|' and handles one bar at a time. A bar's notes reach the part only when its
// beats add up, and the first error ends the line.
void Parser::parseNotes(Part& part, const std::string& text, int lineNo) {
    PartState& state = states[part.name];
    std::vector<std::string> bars;
    std::string current;
    for (char c : text) {
        if (c == '|') {
            bars.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The text after the last '|' counts as a bar too, so a closing '|' is optional.
    bars.push_back(current);
    // Beats are counted in the metre's own unit: a 6/8 bar has to add up to 6.
    const double barLength = score.beatsPerBar;
    if (!haveMetre) {
        error(lineNo, "notes before the metre is given");
        return;
    }
    for (const std::string& barText : bars) {
        const auto tokens = splitWords(barText);
        // Empty stretches are skipped and not counted, so a '|' at the start or end of a line, or
        // a doubled one, adds no silent bar. A silent bar has to be written with rests.
        if (tokens.empty()) continue;
        if (tokens[0][0] == '%') {
            // '%' alone repeats once; "%3" adds three copies, and each counts towards the part's
            // bars.
            int times = 1;
            if (tokens.size() != 1 ||
                (tokens[0].size() > 1 && (!parseInt(tokens[0].substr(1), times) || times < 1))) {
                error(lineNo, "a repeat bar holds only '%' or '%N'");
                return;
            }
            if (!state.haveLastBar) {
                error(lineNo, "'%' with no bar before it to repeat");
                return;
            }
            for (int t = 0; t < times; ++t) {
                // Copies on purpose: the stored notes start relative to their bar, and only the
                // copy is moved to the current beat. The stored bar stays as it is, so a later '%'
                // repeats the same one.
                for (Note note : state.lastBar) {
                    note.startBeat += state.beat;
                    part.notes.push_back(note);
                }
                state.beat += barLength;
                ++part.bars;
            }
            continue;
        }
        std::vector<Note> bar;
        double barBeats = 0.0;
        const double barStart = state.beat;
        for (const std::string& token : tokens) {
            if (!parseToken(part, state, token, lineNo, bar, barBeats)) return;
        }
        // Counted before the length check, so the message names the bar that is wrong, counting
        // from 1.
        ++part.bars;
        // Lengths such as 1/3 are not exact in binary, so three of them need this tolerance to
        // pass as one beat.
        if (std::abs(barBeats - barLength) > 1e-6) {
            std::ostringstream message;
            message << "bar " << part.bars << " of part '" << part.name << "' holds " << barBeats
                    << " beats; the metre asks for " << barLength;
            error(lineNo, message.str());
            return;
        }
        state.lastBar.clear();
        for (Note note : bar) {
            // Stored relative to the bar's start: in 4/4 a note on beat 9 in the third bar is kept
            // as beat 1.
            note.startBeat -= barStart;
            state.lastBar.push_back(note);
        }
        state.haveLastBar = true;
        for (const Note& note : bar)
            part.notes.push_back(note);
    }
}

// Reads a degree followed by octave marks, as in "3'" or "5,,". The part's octave shift is not
// included here; parseToken adds it.
bool Parser::parsePitch(const std::string& text, int lineNo, int& semitone, int& pressBy) {
    if (text.empty() || text[0] < '1' || text[0] > '5') {
        error(lineNo, "'" + text + "' is not a degree 1 to 5");
        return false;
    }
    const int degree = text[0] - '1';
    int octave = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '\'') {
            ++octave;
        } else if (text[i] == ',') {
            --octave;
        } else {
            error(lineNo, "'" + text + "': after a degree only ' (up) and , (down) may follow");
            return false;
        }
    }
    // The mode is applied while the line is read, so the result follows the mode set by then.
    const int* steps = modeSemitones(score.mode);
    // In the mode {0, 1, 5, 7, 8}, "3'" gives 5 + 12 = 17 and "1," gives -12.
    semitone = steps[degree] + 12 * octave;
    // The distance up to the next degree of the mode. Above degree 5 comes degree 1 an octave
    // higher: with {0, 1, 5, 7, 8} that is 12 + 0 - 8 = 4 semitones.
    pressBy = (degree < 4 ? steps[degree + 1] : 12 + steps[0]) - steps[degree];
    return true;
}

// Reads one token: a rest, a hold, a pitch or chord, or a stroke. It moves state.beat and barBeats
// on by the same length. New notes go to bar, not to the part, so the caller can still refuse the
// bar.
bool Parser::parseToken(Part& part, PartState& state, const std::string& token, int lineNo,
                        std::vector<Note>& bar, double& barBeats) {
    Note note;
    // Articulations stand after the pitch, before or after the length.
    auto takeArticulations = [&note](std::string& text) {
        // Marks are taken from the end backwards and may be combined, as in "3~>". With both '!'
        // and '?' in one run, the one further left is read last and sets the velocity.
        while (!text.empty() && std::string("^<>~!?").find(text.back()) != std::string::npos) {
            switch (text.back()) {
                case '^':
                    note.articulation.press = true;
                    break;
                case '<':
                    note.articulation.scoop = true;
                    break;
                case '>':
                    note.articulation.fall = true;
                    break;
                case '~':
                    note.articulation.vibrato = true;
                    break;
                case '!':
                    note.velocity = 1.0;
                    break;
                case '?':
                    note.velocity = 0.5;
                    break;
            }
            text.pop_back();
        }
    };
    std::string body = token;
    // Runs once before the colon is looked for and once after the length is removed, so "3^:2" and
    // "3:2^" mean the same. Without the first call the mark would make the length unreadable.
    takeArticulations(body);
    const auto colon = body.find(':');
    if (colon != std::string::npos) {
        double duration = 0;
        if (!parseNumber(body.substr(colon + 1), duration) || duration <= 0 || duration > 64) {
            error(lineNo, "'" + token + "': the length after ':' is not a number of beats");
            return false;
        }
        // The length stays in force for the part's following tokens, across bars and lines, until
        // another is written. Rests and holds can set it too.
        state.duration = duration;
        body = body.substr(0, colon);
    }
    takeArticulations(body);
    const double duration = state.duration;
    barBeats += duration;
    if (body == "-") {
        state.beat += duration;
        return true;
    }
    if (body == "_") {
        // The held note may lie in the bar before. That bar is already stored in the part, so when
        // this bar has no note yet the part's last note is the one to lengthen.
        Note* previous =
            !bar.empty() ? &bar.back() : (!part.notes.empty() ? &part.notes.back() : nullptr);
        // The note has to end exactly where the hold begins; after a rest there is a gap, and the
        // hold is refused.
        if (!previous || std::abs(previous->startBeat + previous->beats - state.beat) > 1e-6) {
            error(lineNo, "'_' holds a note, but no note sounds just before it");
            return false;
        }
        // No new note is made, so the note is not struck again: with a length of 2, "1:2 _"
        // becomes one note of 4 beats.
        previous->beats += duration;
        state.beat += duration;
        return true;
    }
    const bool pitched = isPitchedInstrument(part.instrument);
    if (pitched) {
        size_t start = 0;
        // Allowing start to equal the size lets an empty pitch reach parsePitch, so "1+" is
        // reported and not taken as a single note.
        while (start <= body.size()) {
            const auto plus = body.find('+', start);
            const std::string pitchText = body.substr(start, plus - start);
            int semitone = 0, pressBy = 0;
            if (!parsePitch(pitchText, lineNo, semitone, pressBy)) return false;
            note.semitones.push_back(semitone + 12 * part.octave);
            // A chord has one press interval, overwritten by each pitch, so the last pitch written
            // decides it.
            note.pressSemitones = pressBy;
            if (plus == std::string::npos) break;
            start = plus + 1;
        }
    } else if (body == "x" || body == "X" || body == "o") {
        note.stroke = body == "x" ? 0 : (body == "X" ? 1 : 2);
        // Comes after the marks were read, so 'X' has full velocity even when '?' was written.
        if (body == "X") note.velocity = 1.0;
    } else {
        error(lineNo, "'" + token + "': " + part.instrument +
                          " takes strokes x, X and o, rests '-' and holds '_'");
        return false;
    }
    note.startBeat = state.beat;
    note.beats = duration;
    state.beat += duration;
    bar.push_back(note);
    return true;
}

// Checks what no single line can show. Call it after the last line, as any heading or part may
// come late.
void Parser::finish() {
    const int lastLine = 0;
    auto missing = [&](bool have, const char* what) {
        if (!have) error(lastLine, std::string("no '") + what + "' line");
    };
    missing(haveKind, "kind");
    missing(haveTempo, "tempo");
    missing(haveMetre, "metre");
    missing(haveMode, "mode");
    missing(haveKey, "key");
    if (score.title.empty()) error(lastLine, "no 'title' line");
    if (score.parts.empty()) error(lastLine, "no parts");
    // The checks below compare bar counts, which mean little once a line was rejected part way;
    // stopping here avoids follow-on messages.
    if (failed()) return;
    const int bars = score.getBars();
    if (bars == 0) error(lastLine, "no notes");
    if (score.kind == Kind::Effect) {
        if (score.cutSeconds <= 0) error(lastLine, "an effect needs a 'cut' length");
        if (score.isLooped()) error(lastLine, "an effect does not loop");
    }
    // Parts of unequal length are a miscounted bar, never a plan.
    for (const Part& part : score.parts) {
        if (part.bars != bars) {
            error(part.line, "part '" + part.name + "' holds " + std::to_string(part.bars) +
                                 " bars, the longest part " + std::to_string(bars));
        }
    }
    // The renderer repeats everything from the loop's first bar on, so bars after the loop would
    // have no place.
    if (score.isLooped() && score.loopLastBar != bars) {
        error(lastLine, "the loop ends in bar " + std::to_string(score.loopLastBar) +
                            " but the parts hold " + std::to_string(bars) +
                            " bars; the loop ends with the last bar");
    }
}

}  // namespace

// Parts sound together, so the length is that of the longest part, not the sum; with no parts it
// is 0.
int Score::getBars() const {
    int bars = 0;
    for (const Part& part : parts)
        bars = std::max(bars, part.bars);
    return bars;
}

// Points into a constant table that lives as long as the program: five entries, nothing to free.
const int* modeSemitones(Mode mode) {
    return kModes[static_cast<int>(mode)];
}

bool isKnownInstrument(const std::string& name) {
    return std::any_of(std::begin(kInstruments), std::end(kInstruments),
                       [&](const InstrumentInfo& info) { return name == info.name; });
}

// An unknown name gives false, the same answer as a drum; isKnownInstrument tells the two apart.
bool isPitchedInstrument(const std::string& name) {
    return std::any_of(
        std::begin(kInstruments), std::end(kInstruments),
        [&](const InstrumentInfo& info) { return name == info.name && info.pitched; });
}

// Messages are added to errors without clearing it, and the score is filled in as lines are read,
// so after false it may be partly filled.
bool parseScore(const std::string& fileName, const std::string& text, Score& score,
                std::vector<std::string>& errors) {
    Parser parser(fileName, score, errors);
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line))
        parser.parseLine(line, ++lineNo);
    parser.finish();
    return !parser.failed();
}

// An unreadable file adds one message and leaves the score untouched.
bool loadScore(const std::string& path, Score& score, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    const auto slash = path.find_last_of('/');
    const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!in) {
        errors.push_back(fileName + ": cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Without the ending, rfind returns npos and the whole file name is kept.
    score.name = fileName.substr(0, fileName.rfind(".score"));
    return parseScore(fileName, text.str(), score, errors);
}

}  // namespace Zandrel::Vantora::SoundTool
