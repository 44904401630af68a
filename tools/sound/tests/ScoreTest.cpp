// The score format: a damaged score is refused with the file and line of each
// problem; a good one gives the notes, pitches and loop it says.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Score.h"

using namespace Zandrel::Vantora::SoundTool;

namespace {

const std::string kHeader =
    "title  Test\n"
    "kind   music\n"
    "tempo  120\n"
    "metre  4/4\n"
    "mode   in\n"
    "key    D4\n"
    "part koto koto pan -0.5 level 0.8\n"
    "part drum shimedaiko\n";  // header ends on line 8

struct Damage {
    const char* name;
    std::string text;
    std::string expected;  // the start of the first message
};

TEST(ScoreTest, DamagedScoresNameFileLineAndProblem) {
    const std::vector<Damage> cases = {
        {"bar too long", kHeader + "koto | 1 2 3 4 5 |\n",
         "t.score:9: bar 1 of part 'koto' holds 5 beats"},
        {"bar too short in second line", kHeader + "koto | 1 2 3 4 |\nkoto | 1:2 |\n",
         "t.score:10: bar 2 of part 'koto'"},
        {"degree out of range", kHeader + "koto | 1 2 6 4 |\n", "t.score:9: '6' is not a degree"},
        {"drum given a pitch", kHeader + "drum | x x 3 x |\n", "t.score:9: '3': shimedaiko"},
        {"unknown instrument", kHeader + "part bell cowbell\n",
         "t.score:9: unknown instrument 'cowbell'"},
        {"unknown heading", kHeader + "swing 60\n", "t.score:9: 'swing' is neither"},
        {"bad length", kHeader + "koto | 1:x 2 3 4 |\n", "t.score:9: '1:x': the length"},
        {"tie with nothing before", kHeader + "koto | _ 1 2 3 |\n", "t.score:9: '_' holds"},
        {"repeat with nothing before", kHeader + "koto | % |\n", "t.score:9: '%' with no bar"},
        {"bad mode", "mode chromatic\n", "t.score:1: mode 'chromatic'"},
        {"bad key", "key H4\n", "t.score:1: key 'H4'"},
        {"loop past the end", kHeader + "loop 1 3\nkoto | 1 2 3 4 |\ndrum | x:4 |\n",
         "t.score: the loop ends in bar 3"},
        {"parts of unequal length", kHeader + "koto | 1:4 | 2:4 |\ndrum | x:4 |\n",
         "t.score:8: part 'drum' holds 1 bars, the longest part 2"},
        {"missing tempo", "title T\nkind music\nmetre 4/4\nmode yo\nkey D4\n",
         "t.score: no 'tempo' line"},
    };
    for (const Damage& c : cases) {
        Score score;
        std::vector<std::string> errors;
        EXPECT_FALSE(parseScore("t.score", c.text, score, errors)) << c.name;
        // Stops the test here, since errors[0] is read next.
        ASSERT_FALSE(errors.empty()) << c.name;
        // Compares just the beginning, so the rest of a message can be reworded without touching
        // the cases.
        EXPECT_EQ(errors[0].substr(0, c.expected.size()), c.expected)
            << c.name << ": " << errors[0];
    }
}

TEST(ScoreTest, NotesCarryDegreesOctavesLengthsAndRepeats) {
    Score score;
    std::vector<std::string> errors;
    const std::string text = kHeader +
                             "loop 2 2\n"
                             "koto | 1:2 2':1 3, | 5^ -:2 1+3:1 |\n"
                             "drum | x:1 X o - | % |\n";
    // The streamed errors[0] is evaluated only when the assertion fails, so an empty list on
    // success does no harm.
    ASSERT_TRUE(parseScore("t.score", text, score, errors)) << errors[0];
    EXPECT_EQ(score.getBars(), 2);
    ASSERT_EQ(score.parts.size(), 2u);
    const Part& koto = score.parts[0];
    EXPECT_DOUBLE_EQ(koto.pan, -0.5);
    // Three notes in the first bar and two in the second: the rest '-:2' takes up time but adds no
    // note, and the chord '1+3' counts as one.
    ASSERT_EQ(koto.notes.size(), 5u);
    // in on D: 0 1 5 7 8
    EXPECT_EQ(koto.notes[0].semitones, std::vector<int>{0});
    EXPECT_DOUBLE_EQ(koto.notes[0].beats, 2.0);
    // Degree 2 is 1 semitone above the key and the ' raises it an octave: 1 + 12 = 13.
    EXPECT_EQ(koto.notes[1].semitones, std::vector<int>{13});
    EXPECT_DOUBLE_EQ(koto.notes[2].beats, 1.0);  // the length carries on
    // Degree 3 is 5 semitones up and the comma lowers it an octave: 5 - 12 = -7.
    EXPECT_EQ(koto.notes[2].semitones, std::vector<int>{-7});
    EXPECT_TRUE(koto.notes[3].articulation.press);
    EXPECT_EQ(koto.notes[3].pressSemitones, 4);  // from degree 5 (8) to the octave (12)
    // Bar 2 starts at beat 4; 5^ takes the 1 beat carried over from the bar before and the rest
    // takes 2, so the chord falls on 4 + 1 + 2 = 7.
    EXPECT_DOUBLE_EQ(koto.notes[4].startBeat, 7.0);
    EXPECT_EQ(koto.notes[4].semitones, (std::vector<int>{0, 5}));
    const Part& drum = score.parts[1];
    ASSERT_EQ(drum.notes.size(), 6u);  // three strokes, repeated
    // The first stroke of the repeated bar: the copy of beat 0 is moved on by one bar of four
    // beats.
    EXPECT_DOUBLE_EQ(drum.notes[3].startBeat, 4.0);
    EXPECT_EQ(drum.notes[4].stroke, 1);
    EXPECT_EQ(drum.notes[5].stroke, 2);
    EXPECT_EQ(score.loopFirstBar, 2);
    EXPECT_EQ(score.loopLastBar, 2);
}

TEST(ScoreTest, EveryCommittedScoreParses) {
    // The scores the game's sounds come from stay readable by the tool.
    int count = 0;
    // Takes every entry whatever its extension, unlike main, so anything put in this folder has to
    // parse as a score.
    for (const auto& entry : std::filesystem::directory_iterator(VANTORA_SOUND_SCORES)) {
        Score score;
        std::vector<std::string> errors;
        EXPECT_TRUE(loadScore(entry.path().string(), score, errors))
            << entry.path() << ": " << (errors.empty() ? "" : errors[0]);
        ++count;
    }
    // Keeps the test from passing on a folder that is empty or nearly so.
    EXPECT_GE(count, 2);
}

}  // namespace
