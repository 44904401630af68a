/*
 * Maps each button of the command menu to the function that starts its command. The table is a
 * fixed list built on first use, and find() scans it for a group and button pair. A menu handler
 * takes the entry found and calls its starter with the nation, the castle and the role. Adding a
 * command to the menu means adding its row here and including its header.
 */
#include "command/CommandCatalog.h"

#include "command/Diplomacy.h"
#include "command/Domestic.h"
#include "command/Gungi.h"
#include "command/Personnel.h"
#include "command/Plots.h"
#include "command/Tyouhei.h"

namespace Zandrel::Vantora::Command {
namespace {

// Gives the differing create() functions one plain signature, so that their addresses fit the
// Starter pointer of an entry. The result is null when the command cannot be made.
template <class T>
Command* start(int nationID, int castleID, Command::Role role) {
    return T::create(nationID, castleID, role);
}

}  // namespace

const std::vector<CommandCatalog::Entry>& CommandCatalog::entries() {
    // A function-local static is built once and lives to the end of the program, so the entry
    // pointers that find() hands out stay valid.
    static const std::vector<Entry> table = {
        {"Government", 1, "Shirofushin", &start<Shirofushin>},
        {"Government", 2, "HyourouBichiku", &start<HyourouBichiku>},
        {"Government", 3, "MachiToushi", &start<MachiToushi>},
        {"Government", 4, "Nousagyou", &start<Nousagyou>},
        {"Government", 5, "Koueki", &start<Koueki>},
        {"Government", 6, "ShijiJyoushou", &start<ShijiJyoushou>},
        {"Millitary", 1, "Tyouhei", &start<Tyouhei>},
        {"Millitary", 2, "Renpei", &start<Renpei>},
        {"Millitary", 3, "Gungi", &start<Gungi>},
        {"Millitary", 4, "Shinkou", &start<Shinkou>},
        {"Human", 1, "Move", &start<Move>},
        {"Human", 2, "Touyou", &start<Touyou>},
        {"Human", 3, "Kaiko", &start<Kaiko>},
        {"Human", 4, "Houroku", &start<Houroku>},
        {"Human", 5, "Karou", &start<Karou>},
        {"Human", 6, "Gunshi", &start<Gunshi>},
        {"Diplomacy", 1, "Kankeikaizen", &start<Kankeikaizen>},
        {"Diplomacy", 2, "DoumeiTeiketsu", &start<DoumeiTeiketsu>},
        {"Diplomacy", 3, "DoumeiHaki", &start<DoumeiHaki>},
        {"Diplomacy", 4, "ZyuzokuYoukyu", &start<ZyuzokuYoukyu>},
        {"Diplomacy", 5, "ZyuzokuHaki", &start<ZyuzokuHaki>},
        {"Diplomacy", 6, "ShinkaYoukyu", &start<ShinkaYoukyu>},
        {"Strategy", 1, "Naiou", &start<Naiou>},
        {"Strategy", 2, "Gishin", &start<Gishin>},
        {"Strategy", 3, "ShuugekiDokumori", &start<ShuugekiDokumori>},
        {"Strategy", 4, "MuhonKousaku", &start<MuhonKousaku>},
        {"Strategy", 5, "MinshuuSendou", &start<MinshuuSendou>},
        {"Strategy", 6, "Karita", &start<Karita>},
        {"Strategy", 7, "Nemawashi", &start<Nemawashi>},
    };
    return table;
}

const CommandCatalog::Entry* CommandCatalog::find(const std::string& group, int button) {
    for (const Entry& entry : entries()) {
        // The group is compared as text, not by address, because one side is a std::string.
        // ("Strategy", 7) gives Nemawashi, while ("Human", 7) matches no row and gives null.
        if (group == entry.group && button == entry.button) return &entry;
    }
    return nullptr;
}

}  // namespace Zandrel::Vantora::Command
