/*
 * Gives the turns their shared frame step and their access to the game and the screen. A phase
 * number decides what a frame does, and a turn hands over by reaching PHASE_NEXT, which calls back
 * into the cycle. The game state is not kept here: each helper asks the cycle's layer for it again
 * and quietly does nothing more when the state, the nation or its head cannot be found.
 */
#include "turn/NationTurn.h"

#include "eng/core/Math.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/NationUtil.h"
#include "turn/NationTurnCycle.h"
#include "turn/TurnScreen.h"
#include "ui/framework/SceneBase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::Turn {

// The link to the cycle is not made here; until setNationTurnCycle is called, the lookups below
// return null.
bool NationTurn::init(int id) {
    nationID = id;
    phase = PHASE_ANALYSIS;
    return true;
}

void NationTurn::initTurn(int /*nationID*/) {}

// The phase is read once per call, so a phaseWait() that sets PHASE_NEXT hands over on the
// following frame. next() does not change the phase: a turn that is started again has to set it in
// its own initTurn, or it would hand over again at once.
void NationTurn::updateTurn() {
    switch (phase) {
        case PHASE_WAIT:
            phaseWait();
            break;
        case PHASE_NEXT:
            next();
            break;
        default:
            break;
    }
}

void NationTurn::next() {
    if (nationTurnCycle) nationTurnCycle->next();
}

void NationTurn::toMainCastle() {
    DatabasePipe* pipe = getPipe();
    if (!pipe) return;
    Nation::Nation* nation = pipe->getNationDatabase()->getNationByID(nationID);
    if (!nation) return;
    Human::Human* head = pipe->getHumanDatabase()->getHumanByID(nation->getHeadID());
    // The castle is wherever the head is at this moment, so the map follows him when he has moved.
    if (!head) return;
    // The player's selected castle stays as it is.
    TurnScreen::toCastleOnMap(head->getCastleID());
}

void NationTurn::showNationRate(int value) {
    DatabasePipe* pipe = getPipe();
    if (!pipe) return;
    Nation::Nation* nation = pipe->getNationDatabase()->getNationByID(nationID);
    if (!nation) return;
    // The text template has to take the name first and the number second, in the order passed
    // here.
    TurnScreen::reserveMessage(Util::Utility::format(Lib::LangUtil::getString("NationTurnTemplate"),
                                                     nation->getName(), value),
                               eng::Color4B{255, 255, 255, 255});
}

PlayerAttribute* NationTurn::getPlayerAttribute() const {
    if (!nationTurnCycle || !nationTurnCycle->getSceneLayer()) return nullptr;
    return nationTurnCycle->getSceneLayer()->getPlayerAttribute();
}

DatabasePipe* NationTurn::getPipe() const {
    if (!nationTurnCycle || !nationTurnCycle->getSceneLayer()) return nullptr;
    return nationTurnCycle->getSceneLayer()->getPipe();
}

// The date comes before the check, so an update turn without a nation can pass null and still
// refresh it.
void NationTurn::updateStatus(int year, int month, Nation::Nation* nation) {
    TurnScreen::showDate(year, month);
    DatabasePipe* pipe = getPipe();
    if (!nation || !pipe) return;
    TurnScreen::showStatus(Nation::NationUtil::getNationRank(pipe, nation->getNationID()),
                           nation->getName(), nation->getMoney(), nation->getPoint(),
                           nation->getFame());
}

void NationTurn::updateRelationMap() {
    TurnScreen::updateRelationMap();
}

void NationTurn::updateRouninnMap() {
    TurnScreen::updateRouninnMap();
}

void NationTurn::addDebugMessage(const std::string& text) {
    TurnScreen::addDebugMessage(text, 0);
}

void NationTurn::addDebugMessage(const std::vector<std::string>& texts) {
    TurnScreen::addDebugMessages(texts);
}

void NationTurn::outputLog() {
    DatabasePipe* pipe = getPipe();
    PlayerAttribute* attribute = getPlayerAttribute();
    if (!pipe || !attribute) return;
    Nation::Nation* nation = pipe->getNationDatabase()->getNationByID(nationID);
    if (!nation) return;
    // Fractions are dropped before the sum, so the SCORE figure always equals the four lines
    // printed below it: a human score of 3.7 counts as 3 in both places.
    const int government = static_cast<int>(governmentScore.total);
    const int military = static_cast<int>(militaryScore.total);
    const int diplomacy = static_cast<int>(diplomacyScore.total);
    const int human = static_cast<int>(humanResourceScore);
    using Util::Utility;
    // Passed as one list because a single text goes to the top: seven separate calls would show
    // the lines in reverse.
    addDebugMessage(std::vector<std::string>{
        "=======================================",
        Utility::format("%s [TRN:%d] [SCORE:%d]", nation->getName(),
                        attribute->getSaveDataHeader()->getTurnCount(),
                        government + military + diplomacy + human),
        Utility::format("MONEY:%d FAME:%d POINT:%d", nation->getMoney(), nation->getFame(),
                        nation->getPoint()),
        Utility::format("GOVERNMENT SCORE : %d", government),
        Utility::format(" MILITARY  SCORE : %d", military),
        Utility::format("DIPLOMACY  SCORE : %d", diplomacy),
        Utility::format("  HUMAN    SCORE : %d", human),
    });
}

}  // namespace Zandrel::Vantora::Turn
