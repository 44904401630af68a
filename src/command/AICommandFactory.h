#pragma once

#include <functional>
#include <vector>

#include "command/Command.h"

namespace Zandrel::Vantora::Human {
class Human;
}

namespace Zandrel::Vantora::Command {

class Shirofushin;
class HyourouBichiku;
class MachiToushi;
class Nousagyou;
class Koueki;
class ShijiJyoushou;
class Kankeikaizen;
class DoumeiTeiketsu;
class DoumeiHaki;
class ZyuzokuYoukyu;
class ZyuzokuHaki;
class ShinkaYoukyu;
class Naiou;
class Gishin;
class ShuugekiDokumori;
class MinshuuSendou;
class Karita;
class Nemawashi;
class Move;
class Touyou;
class Houroku;
class Karou;
class Gunshi;
class Tyouhei;
class Renpei;
class Gungi;
class Shinkou;

// Builds the commands of a computer nation: each in the computer role, with
// its officer and target already chosen, so that its first phase goes
// straight to carrying it out. Nothing is validated or executed here; the
// command comes back autoreleased in Phase::None. A function gives null when
// its officer is null or the command cannot be made.
//
// The castle of a command is the castle passed for the six domestic orders,
// 0 for the invasion, and otherwise the officer's castle when the command is
// made.
class AICommandFactory {
public:
    AICommandFactory() = delete;

    static Shirofushin* createShiroFushin(int nationID, int castleID, Human::Human* officer);
    static HyourouBichiku* createHyourouBichiku(int nationID, int castleID, Human::Human* officer);
    static MachiToushi* createMachiToushi(int nationID, int castleID, Human::Human* officer);
    static Nousagyou* createNousagyou(int nationID, int castleID, Human::Human* officer);
    static Koueki* createKoueki(int nationID, int castleID, Human::Human* officer);
    static ShijiJyoushou* createShijijyoushou(int nationID, int castleID, Human::Human* officer);

    static Kankeikaizen* createKankeiKaizen(int nationID, int targetNationID, Human::Human* envoy);
    static DoumeiTeiketsu* createDoumeiTeiketsu(int nationID, int targetNationID,
                                                Human::Human* envoy);
    static DoumeiHaki* createDoumeiHaki(int nationID, int targetNationID, Human::Human* envoy);
    static ZyuzokuYoukyu* createZyuuzoku(int nationID, int targetNationID, Human::Human* envoy);
    static ZyuzokuHaki* createZyuuzokuHaki(int nationID, int targetNationID, Human::Human* envoy);
    static ShinkaYoukyu* createShinka(int nationID, int targetNationID, Human::Human* envoy);

    static Naiou* createNaiou(int nationID, int targetHumanID, Human::Human* agent);
    static Gishin* createGishin(int nationID, int targetHumanID, Human::Human* agent);
    static ShuugekiDokumori* createShuugekiDokumori(int nationID, int targetHumanID,
                                                    Human::Human* agent);
    static MinshuuSendou* createMinshuuSendou(int nationID, int targetCastleID,
                                              Human::Human* agent);
    static Karita* createKarita(int nationID, int targetCastleID, Human::Human* agent);
    static Nemawashi* createNemawashi(int nationID, Human::Human* agent);

    static Move* createMove(int nationID, int targetCastleID, Human::Human* officer);
    static Touyou* createTouyou(int nationID, int targetHumanID, Human::Human* recruiter);
    static Houroku* createHouroku(int nationID, Human::Human* officer);
    static Karou* createKarou(int nationID, Human::Human* officer);
    static Gunshi* createGunshi(int nationID, Human::Human* officer);
    // The share and the list are not read: the conscription works out its
    // own amounts.
    static Tyouhei* createTyouhei(int nationID, float share, Human::Human* leader,
                                  const std::vector<Human::Human*>* officers);
    static Renpei* createRenpei(int nationID, Human::Human* officer);
    static Gungi* createGungi(int nationID, int targetCastleID, Human::Human* attacker);
    // No officer: the invasion gathers those ordered against the castle.
    static Shinkou* createShinkou(int nationID, int targetCastleID,
                                  const std::function<void()>& battleEndCallback);

    // The command's acting officers: the one officer, or a copy of the list.
    static void setSingleHuman(Command* command, Human::Human* human);
    static void setMultiHuman(Command* command, const std::vector<Human::Human*>& humans);
};

}  // namespace Zandrel::Vantora::Command
