/*
 * Turns the source tables of a scenario into numbered records and checks them on the way.
 * loadSourceTables fills the tables; compileScenario reads them in an order in which keys are
 * known before they are used: provinces and nations, castles, roads and relations, factions, then
 * persons. Rules that need complete tables, such as those on heads and parents, follow, and last
 * placeIcons settles where the castle icons stand. Rows go through a RowReader, which sends
 * problems to one shared Report instead of stopping, so one run can show many mistakes. A compile
 * succeeds only if it added no problem.
 */
#include "Compiler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace Zandrel::Vantora::ScenarioTool {

namespace {

// Collects problems in the form "table:line (key): problem".
class Report {
public:
    // Keeps a reference to the caller's list, which must outlive the report. Problems are appended
    // behind what the list already holds.
    explicit Report(std::vector<std::string>& sink) : errors(sink) {}

    void add(const Table& table, const Row& row, const std::string& key,
             const std::string& problem) {
        std::string where = table.getName() + ":" + std::to_string(row.line);
        if (!key.empty()) where += " (" + key + ")";
        errors.push_back(where + ": " + problem);
    }
    // For problems that belong to no single row, such as a missing column or field.
    void add(const Table& table, const std::string& problem) {
        errors.push_back(table.getName() + ": " + problem);
    }
    // Counts the whole list, including entries from before this report was made, so a caller has
    // to compare two counts to learn what was added.
    std::size_t count() const { return errors.size(); }

private:
    std::vector<std::string>& errors;
};

// An empty cell and "-" both mean that nothing is named.
bool isNone(const std::string& cell) {
    return cell.empty() || cell == "-";
}

// Takes the whole text or nothing: "12a" stops before the end and is refused, and so is a number
// too large for int. The value keeps its old content on failure.
bool parseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (*first == '+') ++first;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

bool parseDouble(const std::string& text, double& value) {
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        // std::stod throws both for text that is no number and for one out of range, such as
        // "1e999"; the catch turns either into a plain false.
        value = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    // Text after the number is refused, and so are "inf" and "nan", which std::stod accepts.
    // Without the finite test a NaN would also pass the range check in decimal, since it compares
    // false with both limits.
    return used == text.size() && std::isfinite(value);
}

// Reads the cells of one row, reporting what is wrong with them.
class RowReader {
public:
    // Holds references only, so the table, the row and the report must live longer than the
    // reader. One reader is made per row and used within the same scope.
    RowReader(const Table& t, const Row& r, Report& rep) : table(t), row(r), report(rep) {}

    // Until this is called, problems carry only the line. Callers that read the key with text set
    // it right afterwards, so a problem with the key cell itself is reported without a key.
    void setKey(const std::string& value) { key = value; }
    const std::string& getKey() const { return key; }

    // An empty required cell is reported, yet the empty string is still returned and the caller
    // goes on with the row.
    std::string text(const std::string& column, bool required = true) {
        std::string value = table.getCell(row, column);
        if (required && value.empty()) problem("column '" + column + "' is empty");
        return value;
    }
    // An integer within [low, high]; an empty cell gives fallback when one is
    // allowed.
    int number(const std::string& column, int low, int high, const int* fallback = nullptr) {
        const std::string cell = table.getCell(row, column);
        if (cell.empty() && fallback != nullptr) return *fallback;
        int value = 0;
        if (!parseInt(cell, value)) {
            problem("column '" + column + "' is not a whole number: '" + cell + "'");
            // The low limit stands in for an unreadable number, so that later checks on this row
            // work with a value in range. The compile fails all the same, because the problem is
            // recorded.
            return low;
        }
        if (value < low || value > high) {
            problem("column '" + column + "' is " + cell + ", outside " + std::to_string(low) +
                    ".." + std::to_string(high));
        }
        // A number outside the range is reported but returned as read, so callers cannot take the
        // result to lie within the limits.
        return value;
    }
    // Works like number, with low standing in for unreadable text, but has no fallback for an
    // empty cell.
    double decimal(const std::string& column, double low, double high) {
        const std::string cell = table.getCell(row, column);
        double value = 0.0;
        if (!parseDouble(cell, value)) {
            problem("column '" + column + "' is not a number: '" + cell + "'");
            return low;
        }
        if (value < low || value > high) {
            problem("column '" + column + "' is " + cell + ", outside its range");
        }
        return value;
    }
    void problem(const std::string& message) { report.add(table, row, key, message); }

private:
    const Table& table;
    const Row& row;
    Report& report;
    std::string key;
};

// Goes through the whole list even after a miss, so that all missing columns of a table are
// reported at once.
bool requireColumns(const Table& table, const std::vector<std::string>& columns, Report& report) {
    bool ok = true;
    for (const std::string& column : columns) {
        if (table.getColumnIndex(column) < 0) {
            report.add(table, "missing column '" + column + "'");
            ok = false;
        }
    }
    return ok;
}

// What the checks need to know of a castle but its record does not hold. The entries stand in the
// same order as data.castles, so castle ID n has its entry at n - 1. The row points into the
// source table and is valid as long as that table is unchanged.
struct CastleExtra {
    std::string key;
    std::string island;
    double lat = 0.0;
    double lon = 0.0;
    const Row* row = nullptr;
};

struct PersonExtra {
    const Row* row = nullptr;
};

// Finds the representative of the group that i belongs to; an element that is its own parent is
// one. On the way each visited element is hung onto its grandparent, which shortens later
// searches: with parents {0, 0, 1, 2} and i = 3, element 3 gets parent 1, then i is 1, then 0, the
// result. The index must lie within the vector.
int findUnion(std::vector<int>& parent, int i) {
    while (parent[static_cast<std::size_t>(i)] != i) {
        parent[static_cast<std::size_t>(i)] =
            parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
        i = parent[static_cast<std::size_t>(i)];
    }
    return i;
}

// The ID that a cell names by its key: 0 for "-" (a problem unless the
// column may be empty) and 0 with a problem for a key that names nothing.
int idOfKey(RowReader& r, const std::string& column, const std::map<std::string, int>& byKey,
            const std::string& kind, bool allowNone) {
    // Read as not required, so that an empty cell gives one message here, with the kind that was
    // expected, instead of two.
    const std::string cell = r.text(column, false);
    if (isNone(cell)) {
        if (!allowNone) r.problem("column '" + column + "' names no " + kind);
        return 0;
    }
    // Callers can take 0 as "none" because the IDs handed out by position start at 1 and nation
    // IDs are checked to be 1 or more.
    const auto it = byKey.find(cell);
    if (it == byKey.end()) {
        r.problem("unknown " + kind + " '" + cell + "'");
        return 0;
    }
    return it->second;
}

}  // namespace

// Rounds down instead of cutting off, so that points left of or above the map do not fall into
// cell 0: with a cell of 4, x = 10 is column 2 and x = -1 is column -1.
bool MaskLand::isLand(double x, double y) const {
    return mask.isWhite(static_cast<int>(std::floor(x / cell)),
                        static_cast<int>(std::floor(y / cell)));
}

// Both distances must be smaller than the icon for a cover. Icons that only touch, exactly one
// width or height apart, do not count, and placeIcons relies on this when it moves a pair apart by
// just the overlap.
bool iconsOverlap(int posx1, int posy1, int posx2, int posy2) {
    return std::abs(posx1 - posx2) < kIconWidth && std::abs(posy1 - posy2) < kIconHeight;
}

// Two points decide, both on the icon's middle column: its centre and the point kIconFoot below
// its top. The rest of the icon may hang over water.
bool iconStandsOnLand(const LandMask& land, int posx, int posy) {
    const double x = posx + kIconWidth / 2;
    return land.isLand(x, posy + kIconHeight / 2) && land.isLand(x, posy + kIconFoot);
}

// Works on its own copy and returns the spots in the order given, so index i stays the same
// castle. It first pulls misplaced icons to a fitting spot nearby, then pushes covering pairs
// apart. Neither step is sure to succeed: a castle may keep a bad spot or a pair may still
// overlap, so the caller has to test the result.
std::vector<IconSpot> placeIcons(std::vector<IconSpot> centre, const LandMask* land, int mapWidth,
                                 int mapHeight) {
    // A spot fits if the whole icon lies on the map and, when a land mask is given, the icon
    // stands on land. Without a mask only the map edge counts. Both steps below use this test, so
    // a spot is changed only to one that fits.
    const auto fits = [&](IconSpot c) {
        const int posx = c.x - kIconWidth / 2;
        const int posy = c.y - kIconHeight / 2;
        if (posx < 0 || posy < 0 || posx + kIconWidth > mapWidth || posy + kIconHeight > mapHeight)
            return false;
        return land == nullptr || iconStandsOnLand(*land, posx, posy);
    };
    // A castle right on the shore: the nearest place where its icon stands.
    for (IconSpot& c : centre) {
        if (fits(c)) continue;
        IconSpot found = c;
        // One more than the squared radius, so that the strict comparison below still accepts a
        // spot exactly kShoreSnap away. With a radius of 10 this is 101: the offset (10, 0), at
        // 100, is allowed and (10, 1), at 101, is not. The square that the loops scan is thereby
        // cut to a circle.
        int best = kShoreSnap * kShoreSnap + 1;
        for (int dy = -kShoreSnap; dy <= kShoreSnap; ++dy) {
            for (int dx = -kShoreSnap; dx <= kShoreSnap; ++dx) {
                const int d2 = dx * dx + dy * dy;
                const IconSpot there{c.x + dx, c.y + dy};
                // The cheap distance test comes first and spares most calls of fits. Being strict,
                // it keeps the first of several equally near spots, the one with the smallest dy
                // and then the smallest dx, so the result is the same on each run.
                if (d2 < best && fits(there)) {
                    best = d2;
                    found = there;
                }
            }
        }
        // If no spot within reach fits, this is the old place.
        c = found;
    }
    // Two icons that cover each other move apart along the axis where they
    // overlap less, by exactly that overlap: half each, or all of it for one
    // of them when the other would leave the land.
    for (int pass = 0; pass < 1000; ++pass) {
        // Parting one pair can push an icon onto a third, so all pairs are looked at again until a
        // pass moves nothing. The limit on passes ends cases in which icons keep pushing each
        // other back and forth.
        bool moved = false;
        for (std::size_t i = 0; i < centre.size(); ++i) {
            for (std::size_t j = i + 1; j < centre.size(); ++j) {
                const int dx = centre[j].x - centre[i].x;
                const int dy = centre[j].y - centre[i].y;
                // For icons 60 by 70 with dx = 50 and dy = 20 the overlaps are 10 and 50. Ten
                // pixels sideways part them, so x is tried first.
                const int overlapX = kIconWidth - std::abs(dx);
                const int overlapY = kIconHeight - std::abs(dy);
                if (overlapX <= 0 || overlapY <= 0) continue;
                const bool xFirst = overlapX <= overlapY;
                // The ways apart, the shorter axis first: half each (an odd
                // pixel goes to each of the two in turn), or all for one.
                std::vector<std::pair<IconSpot, IconSpot>> ways;
                for (int k = 0; k < 2; ++k) {
                    // True for the x axis in the first round if x has the smaller overlap,
                    // otherwise in the second, so the two rounds cover both axes.
                    const bool alongX = (k == 0) == xFirst;
                    const int overlap = alongX ? overlapX : overlapY;
                    // The icon with the smaller coordinate moves further down the axis and the
                    // other one up. A difference of 0 counts as positive, so that two icons on the
                    // very same spot still part.
                    const int sign = (alongX ? dx : dy) < 0 ? -1 : 1;
                    const auto shifted = [alongX](IconSpot c, int by) {
                        return alongX ? IconSpot{c.x + by, c.y} : IconSpot{c.x, c.y + by};
                    };
                    // With an overlap of 7, icon i moves 3 on even passes and 4 on odd ones, and
                    // icon j takes the rest.
                    const int forI = pass % 2 == 0 ? overlap / 2 : overlap - overlap / 2;
                    // The two shifts add up to the overlap in each case, which leaves the centres
                    // exactly one icon width or height apart. The case 0 moves only j, the case
                    // overlap only i.
                    for (const int byI : {forI, 0, overlap}) {
                        ways.emplace_back(shifted(centre[i], -sign * byI),
                                          shifted(centre[j], sign * (overlap - byI)));
                    }
                }
                // Better a way that makes neither cover more of the other
                // icons than before; failing that, any.
                const auto others = [&](IconSpot c) {
                    // Counts the icons outside this pair that an icon centred on c would cover.
                    // Counted before and after a move, it shows whether the move makes the
                    // crowding worse.
                    int n = 0;
                    for (std::size_t k = 0; k < centre.size(); ++k) {
                        if (k != i && k != j && std::abs(c.x - centre[k].x) < kIconWidth &&
                            std::abs(c.y - centre[k].y) < kIconHeight)
                            ++n;
                    }
                    return n;
                };
                const int beforeI = others(centre[i]);
                const int beforeJ = others(centre[j]);
                const auto clear = [&](const std::pair<IconSpot, IconSpot>& way) {
                    return others(way.first) <= beforeI && others(way.second) <= beforeJ;
                };
                const std::pair<IconSpot, IconSpot>* chosen = nullptr;
                // The first round takes only ways that pass clear, the second takes any that fit.
                // In both the order of the list decides, so the shorter axis and the shared move
                // are preferred.
                for (int strict = 1; strict >= 0 && !chosen; --strict) {
                    for (const auto& way : ways) {
                        if (!fits(way.first) || !fits(way.second)) continue;
                        if (strict && !clear(way)) continue;
                        // Points into ways, which is not changed any more, and is used before that
                        // list goes out of scope.
                        chosen = &way;
                        break;
                    }
                }
                // No way keeps both icons on valid ground, so the pair stays as it is. It does not
                // count as moved, or the passes would go on for nothing.
                if (!chosen) continue;
                // Written back at once, so the pairs that follow in this pass already see the new
                // places.
                centre[i] = chosen->first;
                centre[j] = chosen->second;
                moved = true;
            }
        }
        if (!moved) break;
    }
    return centre;
}

// Tries each file even after one has failed, so that all unreadable ones are listed together. The
// errors are the tables' own messages; false means that at least one was added.
bool loadSourceTables(const std::string& folder, SourceTables& tables,
                      std::vector<std::string>& errors) {
    bool ok = true;
    for (const SourceEntry& entry : sourceEntries(tables)) {
        std::string error;
        if (!entry.table->load(entry.file, folder + "/" + entry.file, error)) {
            errors.push_back(error);
            ok = false;
        }
    }
    return ok;
}

bool compileScenario(const SourceTables& tables, const MapProjection& projection,
                     const LandMask* land, ScenarioData& data, CompileInfo& info,
                     std::vector<std::string>& errors) {
    Report report(errors);
    const std::size_t errorsBefore = report.count();
    data = ScenarioData{};
    info = CompileInfo{};

    // The &= does not short-circuit as && would, so the columns of each table are checked even
    // after one has failed.
    bool columnsOk = true;
    columnsOk &= requireColumns(tables.header, {"field", "value"}, report);
    columnsOk &= requireColumns(tables.provinces,
                                {"key", "name", "island", "sea", "mine", "soldier"}, report);
    columnsOk &= requireColumns(tables.nations,
                                {"id", "key", "name", "head", "fame", "money", "point"}, report);
    columnsOk &= requireColumns(
        tables.castles,
        {"key", "name", "province", "owner", "lat", "lon", "durability", "maxdurability", "option",
         "town", "farms", "food", "maxfood", "approval", "graphic", "type"},
        report);
    columnsOk &= requireColumns(tables.roads, {"from", "to", "cost", "kind"}, report);
    columnsOk &= requireColumns(tables.relations, {"nation", "nation2", "value", "state"}, report);
    columnsOk &= requireColumns(tables.factions, {"key", "head"}, report);
    columnsOk &= requireColumns(
        tables.persons, {"id",        "family",     "given",      "born",     "death",  "nation",
                         "castle",    "parent",     "faction",    "post",     "power",  "diplomacy",
                         "intellect", "government", "popularity", "soldiers", "spirit", "equip",
                         "level",     "loyalty",    "pay",        "type"},
        report);
    // The rest reads cells by column name; going on without a column would bury the real cause
    // under messages for each row.
    if (!columnsOk) return false;

    // Header.
    {
        std::map<std::string, const Row*> fields;
        for (const Row& row : tables.header.getRows()) {
            const std::string field = tables.header.getCell(row, "field");
            if (fields.count(field) != 0) {
                report.add(tables.header, row, field, "duplicate field");
            }
            // The later of two equal fields wins here, but the duplicate has already been recorded
            // as a problem.
            fields[field] = &row;
        }
        ScenarioHeader& h = data.header;
        // A missing field leaves the record's own default in place and is reported for the table,
        // as there is no row to point at.
        auto number = [&](const char* field, int low, int high, int& out) {
            const auto it = fields.find(field);
            if (it == fields.end()) {
                report.add(tables.header, std::string("missing field '") + field + "'");
                return;
            }
            RowReader reader(tables.header, *it->second, report);
            reader.setKey(field);
            out = reader.number("value", low, high);
        };
        auto text = [&](const char* field, std::string& out) {
            const auto it = fields.find(field);
            if (it == fields.end()) {
                report.add(tables.header, std::string("missing field '") + field + "'");
                return;
            }
            RowReader reader(tables.header, *it->second, report);
            reader.setKey(field);
            out = reader.text("value");
        };
        number("scenarioID", 1, 99, h.scenarioID);
        text("title", h.title);
        number("beginYear", 1400, 1700, h.beginYear);
        number("beginMonth", 1, 12, h.beginMonth);
        number("endYear", 1400, 1700, h.endYear);
        number("endMonth", 1, 12, h.endMonth);
        text("description", h.description);
        // Both dates become month counts, so years and months compare in one step. March 1560 is
        // 1560 * 12 + 3 = 18723; an end in that same month is refused too, so a scenario spans at
        // least one month step.
        if (h.endYear * 12 + h.endMonth <= h.beginYear * 12 + h.beginMonth) {
            report.add(tables.header, "the scenario ends before it begins");
        }
    }
    const int beginYear = data.header.beginYear;

    // Provinces.
    std::map<std::string, int> provinceByKey;
    // Holds the island of province ID n at n - 1; castles take their island from here.
    std::vector<std::string> provinceIsland;
    for (const Row& row : tables.provinces.getRows()) {
        RowReader r(tables.provinces, row, report);
        const std::string key = r.text("key");
        r.setKey(key);
        ProvinceRecord p;
        // IDs follow the order of the rows and start at 1, so that record n stands at index n - 1
        // and 0 is free for "none". Rows with problems are kept as well, which holds this rule.
        // Inserting a row changes the IDs of all that follow.
        p.countryID = static_cast<int>(data.provinces.size()) + 1;
        p.name = r.text("name");
        p.sea = r.number("sea", 0, 100);
        p.mine = r.number("mine", 0, 100);
        p.qualityOfSoldier = r.number("soldier", 1, 100);
        const std::string island = r.text("island");
        if (provinceByKey.count(key) != 0) r.problem("duplicate province key");
        // After a duplicate the key leads to the later row.
        provinceByKey[key] = p.countryID;
        data.provinces.push_back(p);
        provinceIsland.push_back(island);
    }

    // Nations (heads resolved once the persons are read).
    std::map<std::string, int> nationByKey;
    std::map<int, std::size_t> nationIndexByID;
    // Runs parallel to data.nations, so that checks made after this loop can still name the line
    // of a nation.
    std::vector<const Row*> nationRows;
    for (const Row& row : tables.nations.getRows()) {
        RowReader r(tables.nations, row, report);
        const std::string key = r.text("key");
        r.setKey(key);
        NationRecord n;
        // Unlike the IDs given by position, this one comes from the table, so it need not follow
        // the row order and duplicates have to be looked for.
        n.nationID = r.number("id", 1, 255);
        n.name = r.text("name");
        n.headID = r.number("head", 1, 1 << 30);
        n.fame = r.number("fame", 0, 100);
        n.money = r.number("money", 0, 99999);
        n.point = r.number("point", 0, 999);
        if (nationByKey.count(key) != 0) r.problem("duplicate nation key");
        if (nationIndexByID.count(n.nationID) != 0) {
            r.problem("duplicate nation id " + std::to_string(n.nationID));
        }
        nationByKey[key] = n.nationID;
        nationIndexByID[n.nationID] = data.nations.size();
        data.nations.push_back(n);
        nationRows.push_back(&row);
    }
    if (nationIndexByID.count(kFirstChoiceNationID) == 0) {
        report.add(tables.nations, "no nation with id " + std::to_string(kFirstChoiceNationID) +
                                       ", the nation the selection screen opens on");
    }
    auto nationOf = [&](RowReader& r, const std::string& column, bool allowNone) {
        return idOfKey(r, column, nationByKey, "nation", allowNone);
    };

    // Castles.
    std::map<std::string, int> castleByKey;
    std::vector<CastleExtra> castleExtra;
    for (const Row& row : tables.castles.getRows()) {
        RowReader r(tables.castles, row, report);
        const std::string key = r.text("key");
        r.setKey(key);
        CastleRecord c;
        CastleExtra extra;
        extra.key = key;
        extra.row = &row;
        c.castleID = static_cast<int>(data.castles.size()) + 1;
        c.castleName = r.text("name");
        const std::string province = r.text("province");
        const auto prov = provinceByKey.find(province);
        if (prov == provinceByKey.end()) {
            r.problem("unknown province '" + province + "'");
        } else {
            // An unknown province skips this and leaves the island empty; the castle is still
            // recorded, so roads and persons that name it do not cause further messages.
            c.countryID = prov->second;
            extra.island = provinceIsland[static_cast<std::size_t>(prov->second - 1)];
        }
        // An owner of "-" is allowed and gives 0, a castle that belongs to no nation.
        c.nationID = nationOf(r, "owner", true);
        extra.lat = r.decimal("lat", 24.0, 46.0);
        extra.lon = r.decimal("lon", 122.0, 146.0);
        c.durability = r.number("durability", 1, 999);
        c.maxDurability = r.number("maxdurability", 1, 999);
        c.option = r.number("option", 0, 3);
        c.townValue = r.number("town", 0, 100);
        c.farms = r.number("farms", 0, 100);
        c.food = r.number("food", 0, 999);
        c.maxFood = r.number("maxfood", 1, 999);
        c.approvalRate = r.number("approval", 0, 100);
        c.castleGraphic = r.number("graphic", 0, 4);
        c.type = r.number("type", 0, 2);
        // The ranges above look at one cell at a time; these two rules compare a value with its
        // own maximum.
        if (c.durability > c.maxDurability) r.problem("durability above maxdurability");
        if (c.food > c.maxFood) r.problem("food above maxfood");
        if (castleByKey.count(key) != 0) r.problem("duplicate castle key");
        castleByKey[key] = c.castleID;
        data.castles.push_back(c);
        castleExtra.push_back(extra);
    }
    auto castleOf = [&](RowReader& r, const std::string& column) {
        return idOfKey(r, column, castleByKey, "castle", false);
    };
    // Gives null for 0 and for IDs beyond the list. The pointer leads into data.castles and holds
    // only while that vector does not grow, which is so from here on.
    auto castleAt = [&](int castleID) -> const CastleRecord* {
        if (castleID < 1 || static_cast<std::size_t>(castleID) > data.castles.size())
            return nullptr;
        return &data.castles[static_cast<std::size_t>(castleID - 1)];
    };

    // Every nation holds a castle at the start.
    for (std::size_t i = 0; i < data.nations.size(); ++i) {
        const int id = data.nations[i].nationID;
        const bool holds = std::any_of(data.castles.begin(), data.castles.end(),
                                       [id](const CastleRecord& c) { return c.nationID == id; });
        if (!holds) {
            report.add(tables.nations, *nationRows[i],
                       tables.nations.getCell(*nationRows[i], "key"), "the nation holds no castle");
        }
    }

    // Roads.
    std::set<std::pair<int, int>> roadPairs;
    for (const Row& row : tables.roads.getRows()) {
        RowReader r(tables.roads, row, report);
        // Roads have no key of their own, so both ends together name them in messages.
        r.setKey(tables.roads.getCell(row, "from") + "-" + tables.roads.getCell(row, "to"));
        RoadRecord road;
        road.pathwayID = static_cast<int>(data.roads.size()) + 1;
        road.castleID = castleOf(r, "from");
        road.castleID2 = castleOf(r, "to");
        road.cost = r.number("cost", 1, kMaxRoadCost);
        const std::string kind = r.text("kind");
        if (kind != "land" && kind != "sea") r.problem("kind must be 'land' or 'sea'");
        if (road.castleID != 0 && road.castleID == road.castleID2) {
            r.problem("the road joins a castle to itself");
        }
        // Puts the smaller ID first, so that 7-3 and 3-7 both become (3, 7) and count as one road.
        // std::minmax returns references into road here, so the pair may be used only while road
        // lives.
        const auto pair = std::minmax(road.castleID, road.castleID2);
        if (road.castleID != 0 && road.castleID2 != 0 && !roadPairs.insert(pair).second) {
            r.problem("a second road between the same castles");
        }
        // Castle ID 0 stands for an unknown key and would index before the start of castleExtra,
        // so both IDs are tested first. A sea road within one island is allowed.
        if (kind == "land" && road.castleID != 0 && road.castleID2 != 0 &&
            castleExtra[static_cast<std::size_t>(road.castleID - 1)].island !=
                castleExtra[static_cast<std::size_t>(road.castleID2 - 1)].island) {
            r.problem("a land road between two islands");
        }
        // Roads with problems are added too, which keeps pathwayID equal to the position plus one
        // and info.seaRoads in step with data.roads.
        data.roads.push_back(road);
        info.seaRoads.push_back(kind == "sea");
    }

    // Relations.
    std::set<std::pair<int, int>> relationPairs;
    for (const Row& row : tables.relations.getRows()) {
        RowReader r(tables.relations, row, report);
        r.setKey(tables.relations.getCell(row, "nation") + "-" +
                 tables.relations.getCell(row, "nation2"));
        RelationRecord rel;
        rel.diplomacyID = static_cast<int>(data.relations.size()) + 1;
        rel.nationID = nationOf(r, "nation", false);
        rel.nationID2 = nationOf(r, "nation2", false);
        rel.value = r.number("value", 0, 100);
        const std::string state = r.text("state");
        static const std::map<std::string, int> states = {
            {"none", -1}, {"normal", 0}, {"alliance", 1}, {"vassal", 2}, {"liege", 3}};
        const auto st = states.find(state);
        if (st == states.end()) {
            r.problem("state must be none, normal, alliance, vassal or liege, not '" + state + "'");
        } else {
            // The number tells what nation2 is to nation, which matters for the count of lieges
            // below.
            rel.diplomacyState = st->second;
        }
        if (rel.nationID != 0 && rel.nationID == rel.nationID2) {
            r.problem("a relation of a nation with itself");
        }
        // Ordered like the roads: a row A-B rules out a row B-A, so a relation is written from one
        // side only.
        const auto pair = std::minmax(rel.nationID, rel.nationID2);
        if (rel.nationID != 0 && rel.nationID2 != 0 && !relationPairs.insert(pair).second) {
            r.problem("a second relation between the same nations");
        }
        data.relations.push_back(rel);
    }
    // A nation serves at most one liege.
    {
        std::map<int, int> liegeCount;
        for (const RelationRecord& rel : data.relations) {
            // With "vassal" it is nation2 that serves, with "liege" it is nation. The rows A-B
            // liege and C-A vassal both count for A, which then has two lieges and is reported.
            if (rel.diplomacyState == 2) ++liegeCount[rel.nationID2];
            if (rel.diplomacyState == 3) ++liegeCount[rel.nationID];
        }
        for (const auto& [nation, count] : liegeCount) {
            if (count > 1) {
                report.add(tables.relations, "nation " + std::to_string(nation) +
                                                 " is the vassal of " + std::to_string(count) +
                                                 " nations");
            }
        }
    }

    // Factions (heads checked after the persons).
    std::map<std::string, int> factionByKey;
    std::vector<const Row*> factionRows;
    for (const Row& row : tables.factions.getRows()) {
        RowReader r(tables.factions, row, report);
        const std::string key = r.text("key");
        r.setKey(key);
        FactionRecord f;
        f.factionID = static_cast<int>(data.factions.size()) + 1;
        // Only the number is read here; whether such a person exists can be told after the persons
        // are read, and those in turn need the faction keys.
        f.headHumanID = r.number("head", 1, 1 << 30);
        if (factionByKey.count(key) != 0) r.problem("duplicate faction key");
        factionByKey[key] = f.factionID;
        data.factions.push_back(f);
        factionRows.push_back(&row);
    }

    // Persons.
    std::map<int, std::size_t> personIndexByID;
    std::vector<const Row*> personRows;
    for (const Row& row : tables.persons.getRows()) {
        RowReader r(tables.persons, row, report);
        r.setKey(tables.persons.getCell(row, "id") + " " + tables.persons.getCell(row, "family") +
                 tables.persons.getCell(row, "given"));
        PersonRecord p;
        p.humanID = r.number("id", 1, 1 << 30);
        p.familyName = r.text("family");
        p.firstName = r.text("given");
        p.born = r.number("born", 1400, 1700);
        p.death = r.number("death", 1400, 1750);
        if (p.death <= p.born) r.problem("dies before being born");
        p.masterID = nationOf(r, "nation", true);
        p.castleID = castleOf(r, "castle");
        // Read as text first, because number would report "-" as not a whole number. Without a
        // parent the record keeps its default, which the parent check takes as 0.
        const std::string parent = r.text("parent", false);
        if (!isNone(parent)) p.parentID = r.number("parent", 1, 1 << 30);
        p.factionID = idOfKey(r, "faction", factionByKey, "faction", true);
        const std::string post = r.text("post", false);
        if (isNone(post)) {
            p.post = 0;
        } else if (post == "gunshi") {
            p.post = 1;
        } else if (post == "karou") {
            p.post = 2;
        } else {
            r.problem("post must be '-', 'gunshi' or 'karou', not '" + post + "'");
        }
        if (p.post != 0 && p.masterID == 0) r.problem("a masterless person holds a post");
        p.power = r.number("power", 1, 100);
        p.diplomacy = r.number("diplomacy", 1, 100);
        p.intellect = r.number("intellect", 1, 100);
        p.government = r.number("government", 1, 100);
        p.popularity = r.number("popularity", 1, 100);
        p.militaryPower = r.number("soldiers", 0, 10000);
        p.fightingSpirit = r.number("spirit", 0, 9999);
        p.equipment = r.number("equip", 0, 5);
        p.equipmentLevel = r.number("level", 1, 10);
        p.allegiance = r.number("loyalty", 0, 100);
        p.officialPay = r.number("pay", 0, 9999);
        p.type = r.number("type", 0, 1);
        if (personIndexByID.count(p.humanID) != 0) {
            r.problem("duplicate person id " + std::to_string(p.humanID));
        }
        // A person in service must stand in a castle of the same nation, which is why castles and
        // their owners come first. Masterless persons may stand in any castle.
        if (p.masterID != 0 && p.castleID != 0) {
            const CastleRecord* castle = castleAt(p.castleID);
            if (castle != nullptr && castle->nationID != p.masterID) {
                r.problem("serves nation " + std::to_string(p.masterID) + " but stands in " +
                          castle->castleName + ", which that nation does not hold");
            }
        }
        // Filled for the checks after this loop: parents and heads may stand further down in the
        // table than the rows that name them.
        personIndexByID[p.humanID] = data.persons.size();
        data.persons.push_back(p);
        personRows.push_back(&row);
    }
    auto personByID = [&](int id) -> const PersonRecord* {
        const auto it = personIndexByID.find(id);
        return it == personIndexByID.end() ? nullptr : &data.persons[it->second];
    };
    auto aliveAtStart = [&](const PersonRecord& p) {
        // Whoever is born in the start year counts as alive, whoever dies in it does not: for a
        // start in 1560, a birth in 1560 passes and a death in 1560 fails.
        return p.born <= beginYear && p.death > beginYear;
    };

    // Parents.
    for (std::size_t i = 0; i < data.persons.size(); ++i) {
        const PersonRecord& p = data.persons[i];
        if (p.parentID == 0) continue;
        RowReader r(tables.persons, *personRows[i], report);
        r.setKey(std::to_string(p.humanID) + " " + p.familyName + p.firstName);
        const PersonRecord* parent = personByID(p.parentID);
        if (parent == nullptr) {
            r.problem("unknown parent " + std::to_string(p.parentID));
        } else if (parent->born + 12 > p.born) {
            r.problem("born less than 12 years after the parent");
        }
    }

    // Nation heads.
    std::set<int> heads;
    for (const NationRecord& n : data.nations)
        heads.insert(n.headID);
    // A head's son who is a child at the start joins his father's nation in
    // the year he turns 16, provided he stands in a castle that has an owner.
    for (std::size_t i = 0; i < data.persons.size(); ++i) {
        const PersonRecord& p = data.persons[i];
        // Leaves persons whose parent heads no nation, and heads themselves, who already have a
        // nation.
        if (heads.count(p.parentID) == 0 || heads.count(p.humanID) != 0) continue;
        // For a start in 1560 a son born in 1544 is 16 and skipped, one born in 1545 is 15 and
        // checked. Sons not yet born give a negative age and are checked as well.
        if (beginYear - p.born > 15) continue;
        const CastleRecord* castle = castleAt(p.castleID);
        if (castle != nullptr && castle->nationID == 0) {
            RowReader r(tables.persons, *personRows[i], report);
            r.setKey(std::to_string(p.humanID) + " " + p.familyName + p.firstName);
            r.problem(
                "a head's son who is a child at the start stands in a castle without owner "
                "and would never join his father");
        }
    }
    for (std::size_t i = 0; i < data.nations.size(); ++i) {
        const NationRecord& n = data.nations[i];
        RowReader r(tables.nations, *nationRows[i], report);
        r.setKey(tables.nations.getCell(*nationRows[i], "key"));
        const PersonRecord* head = personByID(n.headID);
        if (head == nullptr) {
            r.problem("unknown head " + std::to_string(n.headID));
            // The tests below look into the head's record, so an unknown head ends the row.
            continue;
        }
        if (head->born > beginYear) r.problem("the head is not yet born at the start");
        if (head->death <= beginYear) r.problem("the head is dead at the start");
        if (head->masterID != n.nationID) r.problem("the head does not serve the nation");
    }
    // Keyed by the person, so a head met for the second time shows that two nations name the same
    // one.
    std::map<int, int> headOfNation;
    for (const NationRecord& n : data.nations) {
        if (headOfNation.count(n.headID) != 0) {
            report.add(tables.nations, "person " + std::to_string(n.headID) + " heads two nations");
        }
        headOfNation[n.headID] = n.nationID;
    }

    // Faction heads and members.
    std::vector<int> factionMembers(data.factions.size(), 0);
    for (const PersonRecord& p : data.persons) {
        if (p.factionID > 0) ++factionMembers[static_cast<std::size_t>(p.factionID - 1)];
    }
    for (std::size_t i = 0; i < data.factions.size(); ++i) {
        const FactionRecord& f = data.factions[i];
        RowReader r(tables.factions, *factionRows[i], report);
        r.setKey(tables.factions.getCell(*factionRows[i], "key"));
        const PersonRecord* head = personByID(f.headHumanID);
        if (head == nullptr) {
            r.problem("unknown head " + std::to_string(f.headHumanID));
            continue;
        }
        if (head->factionID != f.factionID) r.problem("the head does not belong to the faction");
        if (!aliveAtStart(*head)) r.problem("the head is not alive at the start");
        if (factionMembers[i] < 2) r.problem("a faction of fewer than two persons");
    }
    for (std::size_t i = 0; i < data.persons.size(); ++i) {
        const PersonRecord& p = data.persons[i];
        if (p.factionID == 0) continue;
        // A faction may not span nations: the head's nation is the measure for its members. An
        // unknown head was reported above and is passed over here.
        const PersonRecord* head =
            personByID(data.factions[static_cast<std::size_t>(p.factionID - 1)].headHumanID);
        if (head != nullptr && head->masterID != p.masterID) {
            RowReader r(tables.persons, *personRows[i], report);
            r.setKey(std::to_string(p.humanID) + " " + p.familyName + p.firstName);
            r.problem("belongs to a faction of another nation");
        }
    }

    // Officers per castle at the start: enabled persons who serve a nation and
    // are a head or older than 15.
    {
        std::map<std::pair<int, int>, int> officers;
        for (const PersonRecord& p : data.persons) {
            if (p.masterID == 0 || !aliveAtStart(p)) continue;
            // Heads count at any age. For others the limit lies at 16: with a start in 1560, one
            // born in 1545 is left out and one born in 1544 counts.
            if (heads.count(p.humanID) == 0 && beginYear - p.born <= 15) continue;
            // The key is castle and nation together, and a new key starts at 0.
            ++officers[{p.castleID, p.masterID}];
        }
        for (const auto& [where, count] : officers) {
            if (count > kMaxOfficersPerCastle) {
                const CastleRecord* castle = castleAt(where.first);
                report.add(tables.persons,
                           std::to_string(count) + " officers of nation " +
                               std::to_string(where.second) + " in " +
                               (castle != nullptr ? castle->castleName : std::string("?")) +
                               " at the start; at most " + std::to_string(kMaxOfficersPerCastle));
            }
        }
    }

    // Road graph: the castles of each island are joined by roads on that
    // island, and the sea lanes join the whole map.
    {
        const int n = static_cast<int>(data.castles.size());
        // Two separate groupings of the castles, by index and not by ID: all takes in each road,
        // island only those whose ends lie on the same island.
        std::vector<int> island(static_cast<std::size_t>(n));
        std::vector<int> all(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            island[static_cast<std::size_t>(i)] = all[static_cast<std::size_t>(i)] = i;
        for (const RoadRecord& road : data.roads) {
            // An end that was not found has ID 0 and would give index -1; it has been reported
            // with its road.
            if (road.castleID == 0 || road.castleID2 == 0) continue;
            const int a = road.castleID - 1;
            const int b = road.castleID2 - 1;
            // Hangs the representative of one group under that of the other. If both are the same,
            // it is assigned to itself and nothing changes.
            all[static_cast<std::size_t>(findUnion(all, a))] = findUnion(all, b);
            // The islands decide here, not the kind of road, so a sea road between two castles of
            // one island joins them on that island too.
            if (castleExtra[static_cast<std::size_t>(a)].island ==
                castleExtra[static_cast<std::size_t>(b)].island) {
                island[static_cast<std::size_t>(findUnion(island, a))] = findUnion(island, b);
            }
        }
        std::map<std::string, int> islandRoot;
        for (int i = 0; i < n; ++i) {
            const CastleExtra& extra = castleExtra[static_cast<std::size_t>(i)];
            const auto known = islandRoot.find(extra.island);
            if (known == islandRoot.end()) {
                // The first castle of an island in table order is the one the others are measured
                // against. An island with a single castle therefore needs no road of its own.
                islandRoot[extra.island] = i;
                continue;
            }
            if (findUnion(island, i) != findUnion(island, known->second)) {
                RowReader r(tables.castles, *extra.row, report);
                r.setKey(extra.key);
                r.problem("no road on " + extra.island + " joins it to " +
                          castleExtra[static_cast<std::size_t>(known->second)].key);
            }
        }
        // Starts at 1 because castle 0 is the measure; with no castles at all the loop does not
        // run and castleExtra[0] is not touched.
        for (int i = 1; i < n; ++i) {
            if (findUnion(all, i) != findUnion(all, 0)) {
                const CastleExtra& extra = castleExtra[static_cast<std::size_t>(i)];
                RowReader r(tables.castles, *extra.row, report);
                r.setKey(extra.key);
                r.problem("no road or sea lane joins it to " + castleExtra[0].key);
            }
        }
    }

    // Map positions: project, move shore castles onto the land, move apart
    // icons that cover each other, and test the result.
    {
        const int mapWidth = projection.getMapWidth();
        const int mapHeight = projection.getMapHeight();
        std::vector<IconSpot> projected;
        for (const CastleExtra& extra : castleExtra) {
            const MapPoint p = projection.project(extra.lat, extra.lon);
            projected.push_back(
                IconSpot{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
        }
        // Gets and returns the spots in castle order, so index i below is at once the spot, the
        // record and the extra of one castle.
        const std::vector<IconSpot> centre = placeIcons(projected, land, mapWidth, mapHeight);
        for (std::size_t i = 0; i < centre.size(); ++i) {
            CastleRecord& c = data.castles[i];
            // The record holds the icon's top left corner, while placing works with centres.
            c.posx = centre[i].x - kIconWidth / 2;
            c.posy = centre[i].y - kIconHeight / 2;
            // The shift is the sum of both axes, not the straight distance: 3 to the left and 4
            // down count as 7. It covers the pull to the shore and the moving apart.
            info.castleShifts.push_back(std::abs(centre[i].x - projected[i].x) +
                                        std::abs(centre[i].y - projected[i].y));
            // Needed although placeIcons looks for fitting spots, since it leaves a castle in
            // place when none is near enough.
            if (c.posx < 0 || c.posy < 0 || c.posx + kIconWidth > mapWidth ||
                c.posy + kIconHeight > mapHeight) {
                RowReader r(tables.castles, *castleExtra[i].row, report);
                r.setKey(castleExtra[i].key);
                r.problem("its icon at (" + std::to_string(c.posx) + ", " + std::to_string(c.posy) +
                          ") lies outside the map");
            }
            if (land != nullptr && !iconStandsOnLand(*land, c.posx, c.posy)) {
                RowReader r(tables.castles, *castleExtra[i].row, report);
                r.setKey(castleExtra[i].key);
                r.problem("its icon at (" + std::to_string(c.posx) + ", " + std::to_string(c.posy) +
                          ") does not stand on land");
            }
        }
        for (std::size_t i = 0; i < centre.size(); ++i) {
            for (std::size_t j = i + 1; j < centre.size(); ++j) {
                const CastleRecord& a = data.castles[i];
                const CastleRecord& b = data.castles[j];
                // Catches the pairs that could not be parted. Each pair is looked at once and
                // reported at the castle further down in the table.
                if (iconsOverlap(a.posx, a.posy, b.posx, b.posy)) {
                    RowReader r(tables.castles, *castleExtra[j].row, report);
                    r.setKey(castleExtra[j].key);
                    r.problem("its icon covers the icon of " + castleExtra[i].key);
                }
            }
        }
    }

    // Copies keys and islands in the order of data.castles, so a reader of info finds castle ID n
    // at index n - 1.
    for (const CastleExtra& extra : castleExtra) {
        info.castleKeys.push_back(extra.key);
        info.castleIslands.push_back(extra.island);
    }
    // Measured against the count at the start, so that problems the caller had already collected
    // do not make this compile fail.
    return report.count() == errorsBefore;
}

}  // namespace Zandrel::Vantora::ScenarioTool
