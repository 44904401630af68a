#pragma once

// A game layer over a small hand-made world, running as the current layer
// without the main screen: the turn cycle and the events find their world
// there, and every screen refresh is skipped.

#include <string>
#include <utility>
#include <vector>

#include "core/rules/RulesWorld.h"
#include "eng/core/Ref.h"
#include "eng/scene/Scene.h"
#include "game/support/GameDriver.h"
#include "game/support/SmallWorld.h"
#include "game/support/TestEvent.h"
#include "lib/Utility.h"
#include "turn/NationTurn.h"
#include "turn/NationTurnCycle.h"
#include "turn/PlayerTurn.h"
#include "turn/UpdateMonthTurn.h"
#include "turn/UpdateYearTurn.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora::TurnTest {

// The turn cycle of a game layer; null before its entry has finished.
inline Turn::NationTurnCycle* turnCycleOf(const Scene::SceneBase* layer) {
    return layer ? dynamic_cast<Turn::NationTurnCycle*>(layer->getChildByName("TurnCycle"))
                 : nullptr;
}

// "P<id>" for the player's turn, "C<id>" for a computer nation's, "M" and
// "Y" for the updates, "-" before the first turn (or without a cycle).
inline std::string describeTurn(const Turn::NationTurnCycle* cycle) {
    Turn::NationTurn* turn = cycle ? cycle->getCurrentTurn() : nullptr;
    if (!turn) return "-";
    if (turn == cycle->getMonthTurn()) return "M";
    if (turn == cycle->getYearTurn()) return "Y";
    const std::string id = std::to_string(turn->getNationID());
    return turn == cycle->getPlayerTurn() ? "P" + id : "C" + id;
}

class WorldLayer : public Scene::SceneBase {
public:
    using SceneBase::init;
    bool init(DatabasePipe* world, PlayerAttribute* player) {
        if (!SceneBase::init()) return false;
        addChild(world);
        addChild(player);
        pipe = world;
        playerAttribute = player;
        return true;
    }
};

// A hand-made world over the packaged language file.
class LanguageWorld : private GameTest::PackagedLanguage, public RulesTest::RulesWorld {};

// The world, a headless driver and the layer running over them (after
// run()).
class LayerWorld : public LanguageWorld {
public:
    // Nations 1..count, each headed by the person of its ID in its castle
    // 10 x ID.
    void addNations(int count) {
        for (int id = 1; id <= count; ++id) {
            addNation(id, id, "Nation" + std::to_string(id));
            addCastle(10 * id, id, id);
            addHuman(id, id, 10 * id);
        }
    }

    // Launches the driver with the layer as the running scene's child 1.
    bool run() {
        if (!driver.launch(app)) return false;
        driver.frames(1);
        return layer != nullptr && Scene::SceneBase::getCurrentLayer() == layer;
    }

    GameTest::GameDriver driver;
    WorldLayer* layer = nullptr;  // not owned: the running scene's child

private:
    GameTest::SceneApp app{[this] {
        eng::Scene* scene = eng::Scene::create();
        layer = eng::createAutoreleased<WorldLayer>(pipe.get(), attribute.get());
        scene->addChild(layer);
        return scene;
    }};
};

// The cycle over the layer's world, with no events unless a test says so.
class CycleWorld : public TurnTest::LayerWorld {
public:
    // Nations 1..count in list order, the player's given, in May.
    bool start(int count, int player) {
        addNations(count);
        setPlayer(player);
        attribute->setYear(RulesTest::kYear);
        attribute->setMonth(5);
        if (!run()) return false;
        cycle = Turn::NationTurnCycle::create(layer);
        if (!cycle) return false;
        layer->addChild(cycle.get());
        return true;
    }

    // The nations by place in this month's order.
    void setOrder(const std::vector<int>& nationIDs) {
        for (std::size_t place = 0; place < nationIDs.size(); ++place)
            nations()->getNationByID(nationIDs[place])->setTurnIndex(static_cast<int>(place));
    }

    // The next month's order is the list order: four event draws that give
    // nothing, then one draw per nation that swaps each with itself.
    void scriptNextMonthInListOrder() {
        std::vector<long> draws = {0, 0, 0, 0};
        for (int i = 0; i < nations()->getCount(); ++i)
            draws.push_back(i);
        Util::Utility::scriptRandom(draws);
    }

    std::string current() const { return describeTurn(cycle.get()); }

    // Plays on, ending the player's turn whenever it comes, until `entries`
    // turns are logged; a change of month is logged as "M".
    std::vector<std::string> play(std::size_t entries, int maxSteps = 200) {
        std::vector<std::string> log;
        int month = attribute->getMonth();
        std::string last;
        auto note = [&] {
            if (attribute->getMonth() != month) {
                month = attribute->getMonth();
                log.push_back("M");
                last.clear();
            }
            const std::string now = current();
            if (now != last) log.push_back(now);
            last = now;
        };
        note();
        for (int step = 0; step < maxSteps && log.size() < entries; ++step) {
            if (cycle->isPlayerTurn()) {
                cycle->endPlayerTurn();
            } else {
                driver.frames(1);
            }
            note();
        }
        return log;
    }

    GameTest::ScopedEventCreator noEvents{[](int) -> Event::Event* { return nullptr; }};
    eng::RefPtr<Turn::NationTurnCycle> cycle;
};

}  // namespace Zandrel::Vantora::TurnTest
