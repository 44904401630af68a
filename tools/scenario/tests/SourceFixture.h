/*
 * Supplies test data for the scenario compiler: a valid set of table texts, extra person rows, and
 * a land mask that gives one answer for the whole map. A test can take the map from smallSources,
 * change or append to a text and pass it to parseSources, which finds each table's text by file
 * name. Rows refer to each other by key, so a key renamed in one text must be renamed in the
 * others that use it.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Compiler.h"

namespace Zandrel::Vantora::ScenarioTool::Testing {

// A small, valid scenario as source texts, keyed by table file name: two
// nations on Honshu (one of them also on Kyushu), three castles, two roads.
inline std::map<std::string, std::string> smallSources() {
    // Some rows are split inside a word or number. Adjacent literals join without a gap, so "138."
    // and "383" read as 138.383; a tab added at the break would shift all later cells of that row.
    return {
        {SourceFiles::header,
         "# header\n"
         "field\tvalue\n"
         "scenarioID\t1\n"
         "title\t試験\n"
         "beginYear\t1560\n"
         "beginMonth\t3\n"
         "endYear\t1600\n"
         "endMonth\t1\n"
         "description\t説明\n"},
        {SourceFiles::provinces,
         "key\tname\tisland\tsea\tmine\tsoldier\n"
         "owari\t尾張\thonshu\t60\t5\t35\n"
         "suruga\t駿河\thonshu\t60\t40\t55\n"
         "chikuzen\t筑前\tkyushu\t80\t20\t60\n"},
        {SourceFiles::nations,
         "id\tkey\tname\thead\tfame\tmoney\tpoint\n"
         "58\toda\t織田\t1\t40\t3000\t150\n"
         "2\timagawa\t今川\t2\t75\t7000\t260\n"},
        {SourceFiles::castles,
         "key\tname\tprovince\towner\tlat\tlon\tdurability\tmaxdurability\toption\ttown\tfarms\tfoo"
         "d"
         "\tmaxfood\tapproval\tgraphic\ttype\n"
         "kiyosu\t清洲城\towari\toda\t35.216\t136.842\t400\t500\t0\t60\t60\t300\t600\t70\t0\t0\n"
         "sunpu\t駿府館\tsuruga\timagawa\t34.980\t138."
         "383\t700\t900\t0\t80\t80\t500\t950\t70\t3\t0\n"
         "tachibana\t立花山城\tchikuzen\toda\t33.670\t130."
         "470\t300\t500\t2\t50\t50\t300\t550\t60\t2\t2\n"},
        {SourceFiles::roads,
         "from\tto\tcost\tkind\n"
         "kiyosu\tsunpu\t4\tland\n"
         "kiyosu\ttachibana\t8\tsea\n"},
        {SourceFiles::relations,
         "nation\tnation2\tvalue\tstate\n"
         "oda\timagawa\t20\tnone\n"},
        {SourceFiles::factions, "key\thead\n"},
        {SourceFiles::persons,
         "id\tfamily\tgiven\tborn\tdeath\tnation\tcastle\tparent\tfaction\tpost\tpower\tdiplomacy"
         "\tintellect\tgovernment\tpopularity\tsoldiers\tspirit\tequip\tlevel\tloyalty\tpay\ttype\n"
         "1\t織田\t信長\t1534\t1582\toda\tkiyosu\t-\t-\t-"
         "\t85\t80\t92\t90\t88\t2500\t5000\t4\t5\t100"
         "\t10\t0\n"
         "2\t今川\t義元\t1519\t1561\timagawa\tsunpu\t-\t-\t-\t70\t80\t82\t85\t75\t2500\t5000\t0\t4"
         "\t100\t10\t0\n"},
    };
}

// One person row of the fixture's shape.
inline std::string personRow(int id, const std::string& nation, const std::string& castle,
                             int born = 1530, int death = 1590, const std::string& parent = "-") {
    // The 22 cells follow the column order of the persons header above, so a column added there
    // needs a cell here. IDs 1 and 2 are taken by the fixture's own persons. The row ends in a
    // newline and can be appended to the persons text as it is.
    return std::to_string(id) + "\t某\t某" + std::to_string(id) + "\t" + std::to_string(born) +
           "\t" + std::to_string(death) + "\t" + nation + "\t" + castle + "\t" + parent +
           "\t-\t-\t50\t50\t50\t50\t50\t500\t3000\t0\t1\t80\t8\t0\n";
}

// Goes on after a failure, so `errors` gains one message per failing table. Earlier contents of
// `errors` are kept, and texts under a name that no entry has are ignored.
inline bool parseSources(const std::map<std::string, std::string>& texts, SourceTables& tables,
                         std::vector<std::string>& errors) {
    bool ok = true;
    for (const SourceEntry& entry : sourceEntries(tables)) {
        std::string error;
        const auto it = texts.find(entry.file);
        // The missing text is tested first, because `it` must not be dereferenced at end().
        // `error` is then still empty, which selects the "missing" message below.
        if (it == texts.end() || !entry.table->parse(entry.file, it->second, error)) {
            errors.push_back(error.empty() ? std::string(entry.file) + ": missing" : error);
            ok = false;
        }
    }
    return ok;
}

// Land everywhere, or nowhere.
class UniformLand : public LandMask {
public:
    explicit UniformLand(bool everywhere) : land(everywhere) {}
    // Ignores the position, so a test's result does not hang on the fixture's coordinates.
    bool isLand(double, double) const override { return land; }

private:
    bool land;
};

}  // namespace Zandrel::Vantora::ScenarioTool::Testing
