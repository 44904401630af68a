/*
 * Checks the page reader and the layout builder without the game's font. The reader tests write
 * small sources into a temporary folder and compare blocks or error texts. The layout tests build
 * pages by hand, measure them with a made-up font whose sizes can be worked out on paper, and
 * parse the resulting text as JSON to look at its node tree.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cmath>
#include <string>
#include <vector>

#include "GuideLayout.h"
#include "GuidePages.h"
#include "support/TempDir.h"

namespace Zandrel::Guide {
namespace {

using TestSupport::TempDir;

// A font of square glyphs: each character is `size` wide, a line `size`
// high, lines wrap at the width.
std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    // Counts the bytes that are not UTF-8 continuation bytes, so the nine bytes of "見出し" count as
    // three characters.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
TextMetrics squareFont() {
    TextMetrics m;
    m.width = [](const std::string& s, float size) {
        return static_cast<float>(characters(s)) * size;
    };
    // At size 28 and width 1000, 1200 characters are 33600 wide, which gives 34 lines and a height
    // of 952. Empty text still takes one line, and a width of 0 means no wrapping.
    m.height = [](const std::string& s, float size, float width) {
        const float w = static_cast<float>(characters(s)) * size;
        const float lines = width > 0.f ? std::max(1.f, std::ceil(w / width)) : 1.f;
        return lines * size;
    };
    return m;
}

TEST(GuidePages, FaultsNameTheFileAndLine) {
    TempDir dir;
    struct Case {
        const char* source;
        const char* error;
    };
    // The missing title is found only at the end of the file, so its message has no line number.
    // In the UTF-8 case, 0xE3 announces two more bytes but the line ends after one.
    const Case cases[] = {
        {"= 見出し\n", "p.txt: no @title"},
        {"@title A\n@title B\n", "p.txt:2: a second @title"},
        {"@title A\n| a | b |\n| c |\n", "p.txt:3: this row has 1 cells, the table's header 2"},
        {"@title A\n! video x.png\n", "p.txt:2: unknown directive \"! video x.png\""},
        {"@title A\n| a | b\n", "p.txt:2: a table row must start and end with |"},
        {"@title A\nbad \xE3\x81\n", "p.txt:2: not UTF-8"},
        {"@title A\n=\n", "p.txt:2: an empty heading or bullet"},
    };
    for (const Case& c : cases) {
        Page page;
        std::string error;
        EXPECT_FALSE(readPage(dir.write("p.txt", std::string(c.source)), "p.txt", page, error))
            << c.source;
        EXPECT_EQ(error, c.error);
    }
}

TEST(GuidePages, ASourceReadsIntoItsBlocksAndTablesEndAtABlankLine) {
    TempDir dir;
    // Written before a.txt, so the order of the titles below shows that the pages are sorted by
    // name. c.md must be passed over for its extension.
    dir.write("b.txt", std::string("@title 二\n本文\n"));
    // The second table has three columns and the first has two, so the read would fail with a
    // cell-count error if the blank line did not end the first table.
    dir.write("a.txt", std::string("# note\n@title 一\n= 見出し\n- 箇条\n| h1 | h2 |\n| x | y |\n\n"
                                   "| p | q | r |\n! picture Image/x.png\n! mail\n段落\n"));
    dir.write("c.md", std::string("not a page"));
    std::vector<Page> pages;
    std::string error;
    ASSERT_TRUE(readPages(dir.path(), pages, error)) << error;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].title, "一");
    EXPECT_EQ(pages[1].title, "二");
    using K = Block::Kind;
    std::vector<K> kinds;
    for (const Block& b : pages[0].blocks)
        kinds.push_back(b.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Heading, K::Bullet, K::Table, K::Table, K::Picture, K::Mail,
                                     K::Paragraph}));
    EXPECT_EQ(pages[0].blocks[2].rows,
              (std::vector<std::vector<std::string>>{{"h1", "h2"}, {"x", "y"}}));
    EXPECT_EQ(pages[0].blocks[4].path, "Image/x.png");
    // The count includes the comment, the title and the blank line, none of which makes a block.
    EXPECT_EQ(pages[0].blocks[4].line, 9);
}

// Accepts comments and trailing commas, which strict JSON refuses. A failure does not throw, so
// callers must test HasParseError().
rapidjson::Document parse(const std::string& text) {
    rapidjson::Document d;
    d.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.c_str());
    return d;
}

// Returns the first child of that name, or null when there is none. The pointer leads into the
// document, which must outlive it.
const rapidjson::Value* child(const rapidjson::Value& node, const char* name) {
    if (!node.HasMember("children")) return nullptr;
    for (const auto& c : node["children"].GetArray()) {
        if (c.HasMember("name") && std::string(c["name"].GetString()) == name) return &c;
    }
    return nullptr;
}

// The inner height of page i's scroll view.
double innerHeight(const rapidjson::Value& root, int i) {
    // Walks Panel, Dialog, Panel, Panel, PageN, ScrollView by name. A missing step carries null
    // through to the end and gives -1, which fails the callers' checks instead of crashing.
    // Renaming or nesting these nodes differently in the layout means changing this path.
    const rapidjson::Value* n = child(root, "Panel");
    for (const char* step : {"Dialog", "Panel", "Panel"})
        n = n ? child(*n, step) : nullptr;
    n = n ? child(*n, ("Page" + std::to_string(i)).c_str()) : nullptr;
    n = n ? child(*n, "ScrollView") : nullptr;
    return n ? (*n)["inner"][1].GetDouble() : -1.0;
}

TEST(GuideLayout, ContentGrowsWithItsTextAndTheSceneEmbedsTheSameTree) {
    Page shortPage{"a.txt", "短い", {}};
    // Blocks are filled by position: kind, text, rows, path, line. Reordering the fields of Block
    // breaks these lines.
    shortPage.blocks.push_back({Block::Kind::Paragraph, "一行", {}, "", 2});
    shortPage.blocks.push_back({Block::Kind::Mail, "", {}, "", 3});
    Page longPage{"b.txt", "長い", {}};
    const std::string paragraph(3 * 400, 'x');  // 1200 characters of 28: about 30 lines
    for (int i = 0; i < 3; ++i)
        longPage.blocks.push_back({Block::Kind::Paragraph, paragraph, {}, "", 2 + i});
    GuideOptions options{"", "Vantora", "9.9"};
    GuideFiles files;
    std::string error;
    ASSERT_TRUE(buildGuide({shortPage, longPage}, options, squareFont(), files, error)) << error;
    const rapidjson::Document dialog = parse(files.dialog);
    const rapidjson::Document scene = parse(files.scene);
    ASSERT_FALSE(dialog.HasParseError());
    ASSERT_FALSE(scene.HasParseError());
    const rapidjson::Value& root = dialog["root"];
    const double view = innerHeight(root, 0);
    EXPECT_GT(view, 0.0);
    // Three paragraphs of 28-unit lines, each wrapped to a column a little
    // narrower than the page (1250 wide, less its margins and the bar).
    auto tall = [](double column) { return 3 * std::ceil(1200.0 * 28 / column) * 28; };
    EXPECT_GE(innerHeight(root, 1), tall(1200.0));
    EXPECT_LT(innerHeight(root, 1), tall(1100.0) + 200);

    // The scene's "Dialog" is the pop-up's tree under another name.
    const rapidjson::Value* embedded = child(scene["root"], "Dialog");
    ASSERT_NE(embedded, nullptr);
    rapidjson::Document copy;
    // The parsed scene is const, so the node is copied before its name is removed. RapidJSON
    // compares objects without regard to member order, so the trees must match in content, not in
    // the order of their keys.
    copy.CopyFrom(*embedded, copy.GetAllocator());
    copy.RemoveMember("name");
    EXPECT_TRUE(copy == root);
    EXPECT_NE(files.dialog.find("バージョン 9.9"), std::string::npos);
}

TEST(GuideLayout, AMissingPictureIsNamed) {
    TempDir dir;
    Page page{"p.txt", "絵", {}};
    // The expected message is put together from the page's file name and this block's line, 4, so
    // the layout can point back to the source though it reads none.
    page.blocks.push_back({Block::Kind::Picture, "", {}, "Image/none.png", 4});
    GuideOptions options{dir.path(), "Vantora", "1"};
    GuideFiles files;
    std::string error;
    EXPECT_FALSE(buildGuide({page}, options, squareFont(), files, error));
    EXPECT_EQ(error, "p.txt:4: picture Image/none.png cannot be read");
}

}  // namespace
}  // namespace Zandrel::Guide
