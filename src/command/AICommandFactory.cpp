/*
 * Makes ready-filled commands for a computer nation out of a few templates. atCastle serves orders
 * whose castle the caller names, fromOfficer those given from where the officer is. toNation,
 * againstPerson and againstCastle add a target to fromOfficer's command, while targetThenOfficer
 * sets the target before the officer. Most public functions just choose a command type and a
 * template. The caller must be ready for null and starts the command itself through
 * executeCommand.
 */
#include "command/AICommandFactory.h"

#include "command/Diplomacy.h"
#include "command/Domestic.h"
#include "command/Gungi.h"
#include "command/Personnel.h"
#include "command/Plots.h"
#include "command/Tyouhei.h"
#include "world/Human.h"

namespace Zandrel::Vantora::Command {

namespace {

// Passing this role keeps messages and dialogs off the player's screen, since the base class asks
// whether a command is the player's before it shows them.
constexpr Command::Role kComputer = Command::Role::Computer;

// A domestic order at the given castle, carried out by the officer.
template <class T>
T* atCastle(int nationID, int castleID, Human::Human* officer) {
    // The officer is tested before anything is made. He is not checked against castleID, so the
    // caller must pass an officer who suits the castle.
    if (!officer) return nullptr;
    T* command = T::create(nationID, castleID, kComputer);
    if (command) AICommandFactory::setSingleHuman(command, officer);
    return command;
}

// A command given from the officer's castle, as it is when the command is
// made.
template <class T>
T* fromOfficer(int nationID, Human::Human* officer) {
    // The null test has to come before getCastleID is called on the officer.
    if (!officer) return nullptr;
    // The castle ID is read once here; if the officer moves before the command runs, this value
    // does not follow him.
    T* command = T::create(nationID, officer->getCastleID(), kComputer);
    if (command) AICommandFactory::setSingleHuman(command, officer);
    return command;
}

// The officer first, then the target nation.
template <class T>
T* toNation(int nationID, int targetNationID, Human::Human* envoy) {
    // A null envoy needs no test of its own, because fromOfficer returns null for it and the
    // target is then skipped.
    T* command = fromOfficer<T>(nationID, envoy);
    if (command) command->setTargetNationID(targetNationID);
    return command;
}

// The officer first, then the target person.
template <class T>
T* againstPerson(int nationID, int targetHumanID, Human::Human* agent) {
    // The target is passed as an ID and not looked up, so an unknown person is not noticed here.
    T* command = fromOfficer<T>(nationID, agent);
    if (command) command->setTargetHumanID(targetHumanID);
    return command;
}

// The officer first, then the target castle.
template <class T>
T* againstCastle(int nationID, int targetCastleID, Human::Human* agent) {
    // Two castles are involved: an agent in castle 7 sent against castle 12 gives a command made
    // for castle 7 with target 12.
    T* command = fromOfficer<T>(nationID, agent);
    if (command) command->setTargetCastleID(targetCastleID);
    return command;
}

// The target castle first, then the officer.
template <class T>
T* targetThenOfficer(int nationID, int targetCastleID, Human::Human* officer) {
    // For nation 3, target 12 and an officer in castle 7 the calls are create(3, 7, kComputer),
    // setTargetCastleID(12), then setSingleHuman.
    if (!officer) return nullptr;
    T* command = T::create(nationID, officer->getCastleID(), kComputer);
    if (!command) return nullptr;
    command->setTargetCastleID(targetCastleID);
    AICommandFactory::setSingleHuman(command, officer);
    return command;
}

}  // namespace

Shirofushin* AICommandFactory::createShiroFushin(int nationID, int castleID,
                                                 Human::Human* officer) {
    return atCastle<Shirofushin>(nationID, castleID, officer);
}

HyourouBichiku* AICommandFactory::createHyourouBichiku(int nationID, int castleID,
                                                       Human::Human* officer) {
    return atCastle<HyourouBichiku>(nationID, castleID, officer);
}

MachiToushi* AICommandFactory::createMachiToushi(int nationID, int castleID,
                                                 Human::Human* officer) {
    return atCastle<MachiToushi>(nationID, castleID, officer);
}

Nousagyou* AICommandFactory::createNousagyou(int nationID, int castleID, Human::Human* officer) {
    return atCastle<Nousagyou>(nationID, castleID, officer);
}

Koueki* AICommandFactory::createKoueki(int nationID, int castleID, Human::Human* officer) {
    return atCastle<Koueki>(nationID, castleID, officer);
}

ShijiJyoushou* AICommandFactory::createShijijyoushou(int nationID, int castleID,
                                                     Human::Human* officer) {
    return atCastle<ShijiJyoushou>(nationID, castleID, officer);
}

Kankeikaizen* AICommandFactory::createKankeiKaizen(int nationID, int targetNationID,
                                                   Human::Human* envoy) {
    return toNation<Kankeikaizen>(nationID, targetNationID, envoy);
}

DoumeiTeiketsu* AICommandFactory::createDoumeiTeiketsu(int nationID, int targetNationID,
                                                       Human::Human* envoy) {
    return toNation<DoumeiTeiketsu>(nationID, targetNationID, envoy);
}

DoumeiHaki* AICommandFactory::createDoumeiHaki(int nationID, int targetNationID,
                                               Human::Human* envoy) {
    return toNation<DoumeiHaki>(nationID, targetNationID, envoy);
}

ZyuzokuYoukyu* AICommandFactory::createZyuuzoku(int nationID, int targetNationID,
                                                Human::Human* envoy) {
    return toNation<ZyuzokuYoukyu>(nationID, targetNationID, envoy);
}

ZyuzokuHaki* AICommandFactory::createZyuuzokuHaki(int nationID, int targetNationID,
                                                  Human::Human* envoy) {
    return toNation<ZyuzokuHaki>(nationID, targetNationID, envoy);
}

ShinkaYoukyu* AICommandFactory::createShinka(int nationID, int targetNationID,
                                             Human::Human* envoy) {
    return toNation<ShinkaYoukyu>(nationID, targetNationID, envoy);
}

Naiou* AICommandFactory::createNaiou(int nationID, int targetHumanID, Human::Human* agent) {
    // targetHumanID is the person acted upon and agent the officer who acts; only the agent goes
    // into the selected list.
    return againstPerson<Naiou>(nationID, targetHumanID, agent);
}

Gishin* AICommandFactory::createGishin(int nationID, int targetHumanID, Human::Human* agent) {
    return againstPerson<Gishin>(nationID, targetHumanID, agent);
}

ShuugekiDokumori* AICommandFactory::createShuugekiDokumori(int nationID, int targetHumanID,
                                                           Human::Human* agent) {
    return againstPerson<ShuugekiDokumori>(nationID, targetHumanID, agent);
}

MinshuuSendou* AICommandFactory::createMinshuuSendou(int nationID, int targetCastleID,
                                                     Human::Human* agent) {
    return againstCastle<MinshuuSendou>(nationID, targetCastleID, agent);
}

Karita* AICommandFactory::createKarita(int nationID, int targetCastleID, Human::Human* agent) {
    return againstCastle<Karita>(nationID, targetCastleID, agent);
}

Nemawashi* AICommandFactory::createNemawashi(int nationID, Human::Human* agent) {
    // No target is set: the command gets only its nation, castle, role and officer.
    return fromOfficer<Nemawashi>(nationID, agent);
}

Move* AICommandFactory::createMove(int nationID, int targetCastleID, Human::Human* officer) {
    return targetThenOfficer<Move>(nationID, targetCastleID, officer);
}

Touyou* AICommandFactory::createTouyou(int nationID, int targetHumanID, Human::Human* recruiter) {
    // Same order as targetThenOfficer, written out because the target here is a person, not a
    // castle.
    if (!recruiter) return nullptr;
    Touyou* command = Touyou::create(nationID, recruiter->getCastleID(), kComputer);
    if (!command) return nullptr;
    command->setTargetHumanID(targetHumanID);
    setSingleHuman(command, recruiter);
    return command;
}

Houroku* AICommandFactory::createHouroku(int nationID, Human::Human* officer) {
    return fromOfficer<Houroku>(nationID, officer);
}

Karou* AICommandFactory::createKarou(int nationID, Human::Human* officer) {
    return fromOfficer<Karou>(nationID, officer);
}

Gunshi* AICommandFactory::createGunshi(int nationID, Human::Human* officer) {
    return fromOfficer<Gunshi>(nationID, officer);
}

Tyouhei* AICommandFactory::createTyouhei(int nationID, float /*share*/, Human::Human* leader,
                                         const std::vector<Human::Human*>* /*officers*/) {
    // Only the leader is put into the command's list, even when the caller passes more officers.
    return fromOfficer<Tyouhei>(nationID, leader);
}

Renpei* AICommandFactory::createRenpei(int nationID, Human::Human* officer) {
    return fromOfficer<Renpei>(nationID, officer);
}

Gungi* AICommandFactory::createGungi(int nationID, int targetCastleID, Human::Human* attacker) {
    // The command is made for the attacker's present castle; targetCastleID goes in only as the
    // target.
    return targetThenOfficer<Gungi>(nationID, targetCastleID, attacker);
}

Shinkou* AICommandFactory::createShinkou(int nationID, int targetCastleID,
                                         const std::function<void()>& battleEndCallback) {
    // With no officer passed there is no castle to read, so 0 is given. The selected list is not
    // set here either.
    Shinkou* command = Shinkou::create(nationID, 0, kComputer);
    if (!command) return nullptr;
    command->setTargetCastleID(targetCastleID);
    command->setBattleEndCallback(battleEndCallback);
    return command;
}

void AICommandFactory::setSingleHuman(Command* command, Human::Human* human) {
    // Replaces the whole list with one entry. A null officer would become a list holding one null,
    // which is not the same as an empty list, so the functions above test the officer first.
    if (command) command->setSelectedContainer({human});
}

void AICommandFactory::setMultiHuman(Command* command, const std::vector<Human::Human*>& humans) {
    // An empty list is accepted, and firstOfficer then gives null.
    if (command) command->setSelectedContainer(humans);
}

}  // namespace Zandrel::Vantora::Command
