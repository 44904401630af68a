/*
 * Carries out the yearly update in January: it stores the new year, ages the persons, pays the
 * officials and brings in newcomers, then shows what happened in a log window. The rules in
 * HumanUtil report through callbacks, which format one line each into logs, so the window lists
 * deaths and successions before arrivals. The cycle goes on when the window is closed, or at once
 * if it cannot be built.
 */
#include "turn/UpdateYearTurn.h"

#include "eng/core/Diagnostics.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "turn/NationTurnCycle.h"
#include "turn/TurnScreen.h"
#include "ui/framework/DialogBase.h"
#include "ui/framework/SceneBase.h"
#include "world/Castle.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora::Turn {

namespace {

constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};

}  // namespace

UpdateYearTurn* UpdateYearTurn::create(int nationID) {
    return eng::createAutoreleased<UpdateYearTurn>(nationID);
}

void UpdateYearTurn::initTurn(int /*nationID*/) {
    init(0);
    PlayerAttribute* attribute = getPlayerAttribute();
    DatabasePipe* pipe = getPipe();
    if (!attribute || !pipe) return;

    // The month update has already shown this year without storing it, so the stored one is still
    // the old year: 1560 becomes 1561 here.
    const int year = attribute->getYear() + 1;
    attribute->setYear(year);
    attribute->setMonth(1);
    updateStatus(year, 1, pipe->getNationDatabase()->getNationByID(attribute->getSelectNation()));
    // Drops lines from an earlier run so that the window shows this year only.
    logs.clear();
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        // Every person gets the new year before aging starts, so the aging rules do not meet the
        // old one.
        if (Human::Human* human = humans->getHuman(i)) human->setNowYear(year);
    }
    executeAging();
    // Payment stands between the two steps, so it works on the persons as aging left them and
    // without this year's arrivals.
    Nation::NationUtil::paymentOfficialpay(pipe);
    executeNewComer();

    Scene::SceneBase* layer = nationTurnCycle->getSceneLayer();
    DialogBase* log = TurnScreen::createYearLog(layer, logs);
    if (!log) {
        eng::report("year update: the year log cannot be shown; January goes on without it");
        // Does the same as onYearLogClosed, whose callback would never come without a window.
        if (nationTurnCycle->endGameIfOver()) return;
        nationTurnCycle->next();
        return;
    }
    // The callback is set before the window is added, so it is in place as soon as the window can
    // be closed. It uses this turn, which must outlive the window.
    log->setCancelCallback([this](eng::Node* dialog) { onYearLogClosed(dialog); });
    layer->addDialog(log);
}

void UpdateYearTurn::executeAging() {
    const std::string death = Lib::LangUtil::getString("UpdateLogMessageDeath");
    const std::string nextHead = Lib::LangUtil::getString("UpdateLogMessageNextHead");
    const std::string sickness = Lib::LangUtil::getString("UpdateLogMessageSickness");
    const eng::Color4B colour = EventLog{}.colour;

    auto onDeathLog = [this, death, colour](Nation::Nation* nation, Human::Human* human) {
        if (!nation || !human) return;
        pushMessage(Util::Utility::format(death, nation->getName(), human->getName()), colour);
    };
    // Does more than write a line: the sick person's state is changed here, so dropping this
    // callback would also drop the illness. Without a nation or a person, neither happens.
    auto onSicknessLog = [this, sickness, colour](Nation::Nation* nation, Human::Human* human) {
        if (!nation || !human) return;
        human->setState(Human::HumanStatus::UnhealthyB);
        pushMessage(Util::Utility::format(sickness, nation->getName(), human->getName()), colour);
    };
    auto onNextHeadLog = [this, nextHead, colour](Nation::Nation* nation, Human::Human* /*old*/,
                                                  Human::Human* successor) {
        if (!nation || !successor) return;
        pushMessage(Util::Utility::format(nextHead, nation->getName(), successor->getName()),
                    colour);
    };
    Human::HumanUtil::executeAging(getPlayerAttribute(), getPipe(), onDeathLog, onSicknessLog,
                                   onNextHeadLog);
}

void UpdateYearTurn::executeNewComer() {
    PlayerAttribute* attribute = getPlayerAttribute();
    DatabasePipe* pipe = getPipe();
    if (!attribute || !pipe) return;
    const int player = attribute->getSelectNation();
    const std::string joined = Lib::LangUtil::getString("UpdateLogMessageNewComer");
    const std::string masterless = Lib::LangUtil::getString("UpdateLogMessageNewComer2");
    using Place = Human::HumanUtil::NewComerPlace;

    // Captures by reference, which holds because both rules below are handed it while this
    // method's locals still exist. Newcomers in the player's nation are shown in green, all others
    // in white.
    auto line = [&](Place place, Nation::Nation* nation, Castle::Castle* castle,
                    Human::Human* human) {
        const std::string& templ = place == Place::JoinedNation ? joined : masterless;
        pushMessage(Util::Utility::format(templ, nation->getName(), castle->getCastleName(),
                                          human->getName()),
                    nation->getNationID() == player ? kGreen : kWhite);
    };
    Human::HumanUtil::executeComingOfAge(pipe, line);
    // The coming of age runs every year, while virtual persons are created only when the save's
    // header has this option set to 1.
    if (attribute->getSaveDataHeader()->getHumanVirtualCreate() == 1)
        Human::HumanUtil::createVirtualHumans(pipe, attribute->getYear(), line);
}

void UpdateYearTurn::pushMessage(const std::string& text, const eng::Color4B& colour) {
    logs.push_back({text, colour});
}

void UpdateYearTurn::onYearLogClosed(eng::Node* dialog) {
    TurnScreen::clearYearLog(dialog);
    // The end of the game is tested before next, so no nation gets a turn in a finished game.
    if (!nationTurnCycle || nationTurnCycle->endGameIfOver()) return;
    nationTurnCycle->next();
}

}  // namespace Zandrel::Vantora::Turn
