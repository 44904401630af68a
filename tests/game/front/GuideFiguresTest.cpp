// The guide book's figures against the rules they describe: the cost of
// every command in the command tables and the equipment table, read from the
// built pop-up layout, so that a changed rule fails here until the page
// says it too.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "command/CommandCatalog.h"
#include "eng/core/Ref.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/layout/NodePath.h"
#include "eng/platform/Files.h"
#include "eng/ui/Button.h"
#include "eng/ui/Panel.h"
#include "eng/ui/Text.h"
#include "game/command/CommandWorld.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"

namespace Zandrel::Vantora::CommandTest {
namespace {

// Every table row of the guide's pages: a panel whose children are all
// texts, as the cells' strings in order.
void collectRows(eng::Node* node, std::vector<std::vector<std::string>>& rows) {
    if (!node) return;
    const auto& children = node->getChildren();
    // A panel is taken as a row only if every direct child is a text. One other child clears the
    // cells, and the size check below then drops the panel.
    if (dynamic_cast<eng::Panel*>(node) && !children.empty()) {
        std::vector<std::string> cells;
        for (eng::Node* child : children) {
            auto* text = dynamic_cast<eng::Text*>(child);
            if (!text) {
                cells.clear();
                break;
            }
            cells.push_back(text->getString());
        }
        // A single text is a caption, not a row: a row needs a name and at least one cell after
        // it. This also means that no stored row is ever empty.
        if (cells.size() >= 2) rows.push_back(cells);
    }
    // Goes down whether or not this panel was a row, so tables inside nested panels are found too.
    for (eng::Node* child : children)
        collectRows(child, rows);
}

// Loads the guide book and the main scene's menu as layouts only, without running the game, and
// turns the guide's pages into tables of strings. The tests then look rows up by the words a
// player reads.
class GuideFigures : public ::testing::Test {
protected:
    void SetUp() override {
        openPackagedLanguage();
        auto& files = eng::Files::instance();
        // The file access is a singleton shared with other tests, so its search paths are
        // remembered before they are replaced. TearDown puts them back, and gtest runs it even
        // when an ASSERT in SetUp fails.
        saved = files.searchPaths();
        files.setSearchPaths({VANTORA_BUILD_ASSETS, VANTORA_SOURCE_ASSETS});
        guide = eng::LayoutLoader::instance().loadUI("Layer/Dialog/ShinanshoDialog.lyb");
        ASSERT_TRUE(guide) << eng::LayoutLoader::instance().lastError();
        menu = eng::LayoutLoader::instance().loadUI("Scene/MainScene.lyb");
        ASSERT_TRUE(menu) << eng::LayoutLoader::instance().lastError();
        // Each page's rows under its entry in the contents.
        for (int i = 0;; ++i) {
            auto* title = dynamic_cast<eng::Text*>(eng::findNodeByPath(
                guide.get(), "Panel/Dialog/Panel/TableOfContents/#" + std::to_string(i) + "/Text"));
            eng::Node* page = eng::findNodeByPath(
                guide.get(), "Panel/Dialog/Panel/Panel/Page" + std::to_string(i));
            // Entries and pages are numbered alike from 0, and the first index that lacks either
            // one ends the loop.
            if (!title || !page) break;
            // The entry's title is the key, so a test names a page by its words and not by its
            // number. Two entries with the same title would share one list of rows.
            collectRows(page, pages[title->getString()]);
        }
        ASSERT_FALSE(pages.empty());
    }
    void TearDown() override { eng::Files::instance().setSearchPaths(saved); }

    // The cells after the first of the row of the page whose first cell is
    // `name`; fails when there is not exactly one such row.
    std::vector<std::string> rowOf(const std::string& page, const std::string& name) {
        std::vector<std::string> found;
        int matches = 0;
        // A page title that is not known yields an empty list here, so it is reported below as
        // zero matches instead of stopping the test.
        for (const auto& row : pages[page]) {
            if (row.front() != name) continue;
            ++matches;
            found.assign(row.begin() + 1, row.end());
        }
        // Reports without stopping: with no match the result is empty, and with several it is the
        // last one. Callers therefore check the size before they read a cell.
        EXPECT_EQ(matches, 1) << page << ": " << name;
        return found;
    }

    std::vector<std::string> saved;
    eng::RefPtr<eng::Node> guide;
    eng::RefPtr<eng::Node> menu;
    std::map<std::string, std::vector<std::vector<std::string>>> pages;
};

bool startsWith(const std::string& s, const std::string& prefix) {
    // Searching backwards from position 0 can only match at the very start, so the rest of the
    // string is not scanned.
    return s.rfind(prefix, 0) == 0;
}

// Ties three sources together for each command: the button's title in the menu, the row with that
// title in the guide, and the costs that the command object itself reports.
TEST_F(GuideFigures, EveryCommandsCostIsTheOneItCharges) {
    CommandWorld world;
    // What a command's cost cell begins with: both fixed costs; the points
    // only (the money, if any, depends on the choice or is not charged); no
    // cost at all; or a cost the page words by the rule (road lengths, the
    // price tiers of the posts), checked elsewhere.
    enum class Cost { Fixed, PointsOnly, None, ByRule };
    struct Case {
        const char* group;
        int button;
        Cost cost;
    };
    // The page of each group is named as the group's button of the menu.
    const std::map<std::string, int> groupButton = {
        {"Government", 1}, {"Diplomacy", 2}, {"Strategy", 3}, {"Human", 4}, {"Millitary", 5}};
    const Case cases[] = {
        {"Government", 1, Cost::Fixed},     {"Government", 2, Cost::Fixed},
        {"Government", 3, Cost::Fixed},     {"Government", 4, Cost::Fixed},
        {"Government", 5, Cost::Fixed},     {"Government", 6, Cost::Fixed},
        {"Millitary", 1, Cost::PointsOnly}, {"Millitary", 2, Cost::Fixed},
        {"Millitary", 3, Cost::PointsOnly}, {"Millitary", 4, Cost::None},
        {"Human", 1, Cost::ByRule},         {"Human", 2, Cost::PointsOnly},
        {"Human", 3, Cost::PointsOnly},     {"Human", 4, Cost::PointsOnly},
        {"Human", 5, Cost::ByRule},         {"Human", 6, Cost::ByRule},
        {"Diplomacy", 1, Cost::Fixed},      {"Diplomacy", 2, Cost::Fixed},
        {"Diplomacy", 3, Cost::Fixed},      {"Diplomacy", 4, Cost::Fixed},
        {"Diplomacy", 5, Cost::Fixed},      {"Diplomacy", 6, Cost::Fixed},
        {"Strategy", 1, Cost::Fixed},       {"Strategy", 2, Cost::Fixed},
        {"Strategy", 3, Cost::Fixed},       {"Strategy", 4, Cost::Fixed},
        {"Strategy", 5, Cost::Fixed},       {"Strategy", 6, Cost::Fixed},
        {"Strategy", 7, Cost::Fixed},
    };
    // A command added to the catalog without a case here fails at this point, before any page is
    // compared.
    ASSERT_EQ(std::size(cases), Command::CommandCatalog::entries().size());
    for (const Case& c : cases) {
        const std::string path =
            std::string("CommandPlate/Panel/") + c.group + "/Button" + std::to_string(c.button);
        SCOPED_TRACE(path);
        auto* button = dynamic_cast<eng::Button*>(eng::findNodeByPath(menu.get(), path));
        ASSERT_NE(button, nullptr);
        // The lookup goes entirely by wording. For {"Strategy", 1} the title of Main/Button3 names
        // the page and the title of Strategy/Button1 names the row, so renaming a button in the
        // menu alone makes rowOf() fail.
        const std::string name = button->getTitleText();
        auto* groupEntry = dynamic_cast<eng::Button*>(eng::findNodeByPath(
            menu.get(),
            "CommandPlate/Panel/Main/Button" + std::to_string(groupButton.at(c.group))));
        ASSERT_NE(groupEntry, nullptr);
        const std::vector<std::string> cells = rowOf(groupEntry->getTitleText(), name);
        // rowOf() has already dropped the name, so cell 0 is the cost and cell 1 the effect.
        ASSERT_GE(cells.size(), 2u) << name;
        const std::string& cell = cells[0];
        EXPECT_FALSE(cells[1].empty()) << name << " has no effect written";

        const Command::CommandCatalog::Entry* entry =
            Command::CommandCatalog::find(c.group, c.button);
        ASSERT_NE(entry, nullptr);
        // The costs are asked of a real command made by the entry's starter, so a change in the
        // command's own rule shows up here.
        eng::RefPtr<Command::Command> command(entry->starter(1, 10, Role::Computer));
        ASSERT_TRUE(command) << entry->className;
        const int money = command->getMoneyCost();
        const int points = command->getPointCost();
        switch (c.cost) {
            case Cost::Fixed: {
                // A command with 50 money and 10 points expects "金50・行動力10"; one that costs no
                // money expects "行動力10" alone. Only the beginning of the cell is compared, so the
                // page may add words after the figures.
                const std::string expected =
                    money > 0 ? Util::Utility::format("金%d・行動力%d", money, points)
                              : Util::Utility::format("行動力%d", points);
                EXPECT_TRUE(startsWith(cell, expected))
                    << name << ": " << cell << " / " << expected;
                // A figure must not run on ("金50" against "金500").
                const std::string rest = cell.substr(std::min(cell.size(), expected.size()));
                EXPECT_TRUE(rest.empty() || !(rest[0] >= '0' && rest[0] <= '9')) << cell;
                break;
            }
            case Cost::PointsOnly: {
                // The money is left out of the comparison on purpose; a cell that begins with the
                // points passes whatever getMoneyCost() returns.
                const std::string expected = Util::Utility::format("行動力%d", points);
                EXPECT_TRUE(startsWith(cell, expected))
                    << name << ": " << cell << " / " << expected;
                const std::string rest = cell.substr(std::min(cell.size(), expected.size()));
                EXPECT_TRUE(rest.empty() || !(rest[0] >= '0' && rest[0] <= '9')) << cell;
                break;
            }
            case Cost::None:
                // Both the rule and the page must say that it is free, so giving the command a
                // cost fails even if the page stays as it is.
                EXPECT_EQ(money, 0);
                EXPECT_EQ(points, 0);
                EXPECT_EQ(cell, "なし");
                break;
            case Cost::ByRule:
                // Checks only that the cell speaks of points at all; no amount is compared for
                // these commands.
                EXPECT_NE(cell.find("行動力"), std::string::npos) << cell;
                break;
        }
    }
}

// Builds for each kind of equipment the set of opponents it beats according to getStrongRate() and
// compares it with the list written in the guide.
TEST_F(GuideFigures, TheEquipmentTableIsTheBattlesOwn) {
    std::vector<std::string> names;
    Lib::LangUtil::getStringArray(&names, "Equipment");
    // The loops use these indices both for the names and as Equip values, so the array must have
    // exactly six entries in that same order.
    ASSERT_EQ(names.size(), 6u);
    for (int a = 0; a < 6; ++a) {
        SCOPED_TRACE(names[static_cast<std::size_t>(a)]);
        std::set<std::string> expected;
        for (int d = 0; d < 6; ++d) {
            const float rate = Human::HumanUtil::getStrongRate(static_cast<Human::Equip>(a),
                                                               static_cast<Human::Equip>(d));
            // Only a real advantage belongs in the table; an even rate of 1.0 or a lower one is
            // left out.
            if (rate > 1.0f) {
                char rateText[16];
                std::snprintf(rateText, sizeof rateText, "%.1f", static_cast<double>(rate));
                // Written just as the page has it, with one decimal: a rate of 1.5 becomes the
                // name followed by " ×1.5".
                expected.insert(names[static_cast<std::size_t>(d)] + " ×" + rateText);
            }
        }
        const std::vector<std::string> cells =
            rowOf("装備と兵科", names[static_cast<std::size_t>(a)]);
        ASSERT_FALSE(cells.empty());
        std::set<std::string> written;
        std::string list = cells[0];
        const std::string comma = "、";
        // Splits the cell at each "、": "A ×1.5、B ×1.2" gives two entries. Because the bound
        // includes the end of the string, a trailing comma gives an empty entry, which then fails
        // the comparison.
        for (std::size_t at = 0; at <= list.size();) {
            const std::size_t next = list.find(comma, at);
            written.insert(
                list.substr(at, next == std::string::npos ? std::string::npos : next - at));
            if (next == std::string::npos) break;
            // The comma takes several bytes in the string, so the next entry starts after its
            // whole length and not one byte further on.
            at = next + comma.size();
        }
        // Sets are compared, so the order in which the page lists the opponents is free, but a
        // missing, extra or differently written one fails.
        EXPECT_EQ(written, expected) << cells[0];
    }
}

}  // namespace
}  // namespace Zandrel::Vantora::CommandTest
