/*
 * Checks how the file layer resolves names through search paths, tells files from folders, reads
 * whole files, forms the writable and user data paths and replaces a file durably. The fixture
 * builds a small tree in a temporary directory and points the shared Files object at it, then puts
 * the former paths back. Tests therefore see the same tree at the start but may change the paths
 * freely.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"
#include "support/TempDir.h"

namespace {

using Zandrel::TestSupport::TempDir;

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// Lays out two search roots: both.txt is in both with different content, only-second.txt just in
// the second. Files is a single shared object, so the paths saved in SetUp must be restored or
// they would leak into later tests.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(tmp.path().empty());
        saved = files.searchPaths();
        savedWritable = files.writablePath();
        // tmp.path() already ends in a slash, which is why names are appended to it directly
        // throughout.
        files.createDirectories(tmp.path() + "first");
        files.createDirectories(tmp.path() + "second/Data");
        writeFile(tmp.path() + "second/Data/only-second.txt", "second");
        writeFile(tmp.path() + "first/both.txt", "first");
        writeFile(tmp.path() + "second/both.txt", "second");
        // The order decides: a name found in both roots resolves to the first.
        files.setSearchPaths({tmp.path() + "first", tmp.path() + "second"});
    }
    void TearDown() override {
        files.setSearchPaths(saved);
        files.setWritablePath(savedWritable);
    }
    TempDir tmp;
    eng::Files& files = eng::Files::instance();
    std::vector<std::string> saved;
    std::string savedWritable;
};

TEST_F(FilesTest, FullPathResolvesThroughSearchPaths) {
    struct Case {
        std::string name;
        std::string expected;
    };
    const std::string root = tmp.path();
    // Absolute names come back unchanged, even if nothing is there. Relative names take the first
    // root that has them, with folders counting as well as files, and a name found nowhere
    // resolves under the first root.
    const Case cases[] = {
        {"/no/such/absolute/file.png", "/no/such/absolute/file.png"},
        {root + "second/both.txt", root + "second/both.txt"},
        {"both.txt", root + "first/both.txt"},
        {"Data/only-second.txt", root + "second/Data/only-second.txt"},
        {"Data", root + "second/Data"},
        {"missing/thing.txt", root + "first/missing/thing.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files.fullPath(c.name), c.expected) << c.name;

    // With no roots there is nothing to put in front, so a relative name stays as given.
    files.setSearchPaths({});
    EXPECT_EQ(files.fullPath("both.txt"), "both.txt");
}

TEST_F(FilesTest, ExistsAndDirExistsUseSearchPathsAndKinds) {
    EXPECT_TRUE(files.exists("Data/only-second.txt"));
    EXPECT_FALSE(files.exists("Data"));  // a folder is not a file
    EXPECT_TRUE(files.dirExists("Data"));
    EXPECT_FALSE(files.dirExists("both.txt"));
    EXPECT_FALSE(files.exists("nothing.txt"));
    EXPECT_FALSE(files.exists(""));
}

TEST_F(FilesTest, CreateDirectoriesMakesParents) {
    const std::string nested = tmp.path() + "a/b/c/d";
    EXPECT_FALSE(files.dirExists(nested));
    EXPECT_TRUE(files.createDirectories(nested));
    EXPECT_TRUE(files.dirExists(nested));
    EXPECT_TRUE(files.createDirectories(nested));  // already there is fine

    writeFile(tmp.path() + "plain", "x");
    EXPECT_FALSE(files.createDirectories(tmp.path() + "plain/sub"));  // under a file: fails
}

TEST_F(FilesTest, ReadsWholeFilesAndMissingOnesAsEmpty) {
    // The length is passed because the text contains a zero byte; without it the string would stop
    // after "a".
    const std::string binary("a\0b\xff\n", 5);
    writeFile(tmp.path() + "first/blob.bin", binary);
    EXPECT_EQ(files.readText("both.txt"), "first");
    const auto bytes = files.readBytes("blob.bin");
    ASSERT_EQ(bytes.size(), 5u);
    EXPECT_EQ(bytes[1], 0u);
    EXPECT_EQ(bytes[3], 0xffu);

    eng::DiagnosticCapture diagnostics;
    EXPECT_EQ(files.readText("no-such.txt"), "");
    EXPECT_TRUE(files.readBytes("no-such.bin").empty());
    EXPECT_TRUE(files.readBytes("Data").empty());  // a folder reads as nothing
    EXPECT_EQ(files.readText("no-such.txt"), "");  // reported once
    // Four reads fail but three names are involved: no-such.txt, no-such.bin and Data. The
    // repeated no-such.txt adds no line. The report gives the resolved path, which for a missing
    // name lies under the first root.
    EXPECT_EQ(diagnostics.count("eng: cannot read file \""), 3) << diagnostics.text();
    EXPECT_TRUE(
        diagnostics.contains("eng: cannot read file \"" + tmp.path() + "first/no-such.txt\""))
        << diagnostics.text();
}

TEST_F(FilesTest, WritablePathIsAbsoluteWithTrailingSlash) {
    // With and without the trailing slash, and relative: all three must come out absolute and
    // ending in one.
    const std::string inputs[] = {tmp.path() + "save", tmp.path() + "save/", "relative/dir"};
    for (const std::string& in : inputs) {
        files.setWritablePath(in);
        const std::string w = files.writablePath();
        ASSERT_FALSE(w.empty());
        EXPECT_EQ(w.front(), '/') << in;
        EXPECT_EQ(w.back(), '/') << in;
    }
    files.setWritablePath(tmp.path() + "save");
    EXPECT_EQ(files.writablePath(), tmp.path() + "save/");
}

TEST(FilesUserData, FollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, since the setenv calls below may invalidate the pointer that getenv
    // returned.
    const std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/some/where", 1);
    EXPECT_EQ(eng::Files::userDataPath("app"), "/some/where/app/");
    ::setenv("XDG_DATA_HOME", "not-absolute", 1);  // ignored, as XDG says
    // Where the fallback lies depends on the machine, so the checks cover its form and not the
    // exact path.
    const std::string fallback = eng::Files::userDataPath("app");
    EXPECT_EQ(fallback.front(), '/');
    EXPECT_NE(fallback.find("/app/"), std::string::npos);
    // A variable that was not set has to be removed again: setting it to an empty string would
    // leave a different environment.
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace

namespace {

// Reads through a plain stream, so the result does not depend on the Files code under test. A file
// that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(FilesTest, DurableReplaceSwapsInTheFlushedFileOrKeepsTheOldOne) {
    const std::string target = tmp.path() + "slot.dat";
    writeFile(target, "old");

    // Beside the target and therefore on the same file system, which a rename needs.
    const std::string temporary = target + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("new", out);
    // Flushed while the stream is still open and before the replace, so the new content is on disk
    // by the time the target name leads to it.
    EXPECT_TRUE(eng::Files::flushToDisk(out));
    std::fclose(out);
    EXPECT_TRUE(eng::Files::replaceFile(temporary, target));
    EXPECT_EQ(readFile(target), "new");
    // The temporary file was moved, not copied, so its name is gone.
    EXPECT_FALSE(files.exists(temporary));

    // Nothing to rename: the target stays as it was.
    EXPECT_FALSE(eng::Files::replaceFile(tmp.path() + "missing.tmp", target));
    EXPECT_EQ(readFile(target), "new");
    EXPECT_FALSE(eng::Files::flushToDisk(nullptr));
}

}  // namespace
