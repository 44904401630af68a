// vantora-sim's command line: its exit codes and messages, and that game g
// of a run is the game of its seed alone.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SimMain.h"
#include "sim/SimFixture.h"
#include "support/TempDir.h"

namespace Zandrel::Vantora {
namespace {

struct SimRun {
    int code = -1;
    std::string out;
    std::string err;
};

// Reading starts with a rewind because the position is left at the end of what was written.
// Closing the stream also deletes the file, as std::tmpfile promises, so a stream can be drained
// once and not used afterwards.
std::string drain(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    std::fclose(file);
    return text;
}

class SimCommandLine : public SimTest::SimGame {
protected:
    // Runs the tool in this process with temporary files in place of stdout and stderr. The
    // program name goes in before the pointers are collected, because argv borrows the strings'
    // own buffers and a later insert could move them. No null pointer ends argv; its size is what
    // bounds it.
    static SimRun run(std::vector<std::string> args) {
        args.insert(args.begin(), "vantora-sim");
        std::vector<const char*> argv;
        for (const std::string& a : args)
            argv.push_back(a.c_str());
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        SimRun r;
        r.code = Sim::runSim(static_cast<int>(argv.size()), argv.data(), out, err);
        r.out = drain(out);
        r.err = drain(err);
        return r;
    }
};

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SimCommandLine, UsageErrorsNameTheFaultThenShowTheUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* line;
    };
    // The numeric cases sit just outside their ranges: 0 and 1001 around 1 to 1000, 99 below 100,
    // and 4294967296, which is 2^32 and one more than 32 bits hold. An option at the end of the
    // line has no value to quote, so its message stops after the range or the word "path".
    const std::vector<Case> cases = {
        {{"--turbo"}, "vantora-sim: unknown option \"--turbo\"\n"},
        {{"--years", "0"}, "vantora-sim: --years needs a number from 1 to 1000, not \"0\"\n"},
        {{"--years", "1001"}, "vantora-sim: --years needs a number from 1 to 1000, not \"1001\"\n"},
        {{"--seed", "4294967296"},
         "vantora-sim: --seed needs a number from 0 to 4294967295, not \"4294967296\"\n"},
        {{"--seed", "-1"}, "vantora-sim: --seed needs a number from 0 to 4294967295, not \"-1\"\n"},
        {{"--games", "many"},
         "vantora-sim: --games needs a number from 1 to 100000, not \"many\"\n"},
        {{"--stall-frames", "99"},
         "vantora-sim: --stall-frames needs a number from 100 to 10000000, not \"99\"\n"},
        {{"--years"}, "vantora-sim: --years needs a number from 1 to 1000\n"},
        {{"--save-dir"}, "vantora-sim: --save-dir needs a path\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        const SimRun r = run(c.args);
        EXPECT_EQ(r.code, Sim::kExitUsage);
        // With a start position of 0, rfind can match only at the very beginning, so 0 means that
        // stderr opens with this line. The newline in each expected line keeps a longer message
        // from passing.
        EXPECT_EQ(r.err.rfind(c.line, 0), 0u) << r.err;
        EXPECT_NE(r.err.find("usage: vantora-sim"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    // Help that was asked for is a success and goes to stdout, unlike the usage text after an
    // error.
    const SimRun help = run({"--help"});
    EXPECT_EQ(help.code, Sim::kExitDone);
    EXPECT_NE(help.out.find("Exit codes: 0 done; 1 a violation or a stall"), std::string::npos);
    EXPECT_NE(help.out.find("nation of these games is -1"), std::string::npos);
}

TEST_F(SimCommandLine, AScenarioThatIsMissingOrDamagedEndsWithCode3) {
    TestSupport::TempDir dir;
    const std::string missing = dir.file("none.vtx");
    SimRun r = run({"--scenario", missing});
    EXPECT_EQ(r.code, Sim::kExitFiles);
    EXPECT_NE(r.err.find("vantora-sim: the scenario " + missing + " cannot be loaded"),
              std::string::npos)
        << r.err;

    // This file exists and can be opened, so only its 64 equal bytes can make the load fail. The
    // expected text runs on into "(scenario", a detail the check of the missing file does not ask
    // for.
    const std::string damaged = dir.write("damaged.vtx", std::string(64, '\x7f'));
    r = run({"--scenario", damaged});
    EXPECT_EQ(r.code, Sim::kExitFiles);
    EXPECT_NE(r.err.find("vantora-sim: the scenario " + damaged + " cannot be loaded (scenario"),
              std::string::npos)
        << r.err;
}

TEST_F(SimCommandLine, TheSecondGameOfARunIsTheGameOfItsSeedAlone) {
    TestSupport::TempDir dir;
    // Game g plays with the first seed plus g: game 1 of this run has seed 7 + 1 = 8, and two
    // games of 12 months make 24. The save folder is only a path here; the run has to create it.
    const SimRun two =
        run({"--seed", "7", "--games", "2", "--years", "1", "--save-dir", dir.file("two")});
    ASSERT_EQ(two.code, Sim::kExitDone) << two.err;
    EXPECT_NE(two.out.find("game 1, seed 8: 1 years (12 months)"), std::string::npos) << two.out;
    EXPECT_NE(two.out.find("all 2 games: 24 months"), std::string::npos) << two.out;
    const SimRun alone = run({"--seed", "8", "--years", "1", "--save-dir", dir.file("one")});
    ASSERT_EQ(alone.code, Sim::kExitDone) << alone.err;
    const std::string fromRun = readBytes(dir.file("two/seed-8.vtx"));
    // readBytes returns an empty string for a file it cannot open, so without this check two
    // missing saves would compare as equal.
    ASSERT_FALSE(fromRun.empty());
    EXPECT_TRUE(fromRun == readBytes(dir.file("one/seed-8.vtx")));
    // The save of seed 7 must differ, or the equality above would hold even if the seed had no
    // effect.
    EXPECT_FALSE(fromRun == readBytes(dir.file("two/seed-7.vtx")));
}

TEST_F(SimCommandLine, ASaveThatCannotBeWrittenEndsWithCode3) {
    TestSupport::TempDir dir;
    // A file where the save folder should be.
    const std::string blocker = dir.write("blocker", std::string("x"));
    // The path is taken by a regular file, so no folder can be made there, whatever the user's
    // rights.
    const SimRun r = run({"--years", "1", "--save-dir", blocker});
    EXPECT_EQ(r.code, Sim::kExitFiles);
    EXPECT_NE(r.err.find("cannot make the save folder " + blocker), std::string::npos) << r.err;
}

}  // namespace
}  // namespace Zandrel::Vantora
