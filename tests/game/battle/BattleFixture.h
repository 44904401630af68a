#pragma once

// The battle tests' world and screen: a small world built in code (three
// nations, castles joined by roads, officers with chosen soldiers, spirit,
// equipment, posts and intellect), a game layer over the real
// "Scene/MainScene.lyb" with its "BattleDialog" node, and the battle screen
// on it, in a running headless scene. Draws are logged from the start.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "battle/BattleDialog.h"
#include "battle/UnitAttribute.h"
#include "core/rules/RulesWorld.h"
#include "eng/app/App.h"
#include "eng/audio/Audio.h"
#include "eng/platform/Files.h"
#include "eng/render/TextureCache.h"
#include "eng/scene/Scene.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "rules/HumanUtil.h"
#include "support/TempDir.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora::BattleTest {

// A game layer holding a world that the test built.
class TestLayer : public Scene::SceneBase {
public:
    static TestLayer* create(eng::Node* root, DatabasePipe* world, PlayerAttribute* attribute) {
        return eng::createAutoreleased<TestLayer>(root, world, attribute);
    }
    using Scene::SceneBase::init;
    bool init(eng::Node* root, DatabasePipe* world, PlayerAttribute* attribute) {
        if (!Scene::SceneBase::init(root)) return false;
        setWorld(world, attribute);
        return true;
    }
    // Another world for the next battle (the nodes stay the caller's).
    void setWorld(DatabasePipe* world, PlayerAttribute* attribute) {
        pipe = world;
        playerAttribute = attribute;
    }
};

// Starts an invasion the way the invasion command does: the chosen officers
// get the castle as their target, the attackers are the nation's officers
// with that target, the defenders the owner's officers at the castle.
inline void startInvasion(Battle::BattleDialog* dialog, DatabasePipe* pipe, int nationID,
                          int castleID, const std::vector<Human::Human*>& chosen, bool hidden,
                          std::function<void()> onEnd) {
    for (Human::Human* human : chosen)
        human->setToCastleID(castleID);
    std::vector<Human::Human*> attackers;
    Human::HumanUtil::createShinkouHuman(pipe, &attackers, nationID, castleID);
    Castle::Castle* castle = pipe->getCastleDatabase()->getCastleByID(castleID);
    const int owner = castle ? castle->getNationID() : 0;
    std::vector<Human::Human*> defenders;
    Human::HumanUtil::createListByNationIDAndCastleID(pipe, &defenders, owner, castleID, false);
    dialog->setAttacker(nationID, attackers);
    dialog->setDefender(owner, defenders);
    dialog->initBattle(castleID, hidden, std::move(onEnd));
}

class BattleFixture : public ::testing::Test {
protected:
    // Castles: 1 the attacker's (nation 1), 2 the target (nation 2), 3 a
    // neighbour of nation 2, 4 a neighbour of nation 3. Roads 1-2, 2-3, 2-4.
    static constexpr int kAttacker = 1;
    static constexpr int kDefender = 2;
    static constexpr int kOther = 3;
    static constexpr int kHome = 1;
    static constexpr int kTarget = 2;
    static constexpr int kRefuge = 3;
    static constexpr int kForeign = 4;

    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        savedPaths = eng::Files::instance().searchPaths();
        savedWritable = eng::Files::instance().writablePath();
        ASSERT_TRUE(setUpEngine(folder.path()));
        ASSERT_TRUE(Lib::LangUtil::openStringLanguageFile(Resource::kLanguageFile));
        eng::App& app = eng::App::instance();
        app.initHeadless();

        world.addNation(kAttacker, 101, "Aoki");
        world.addNation(kDefender, 201, "Kuroda");
        world.addNation(kOther, 301, "Shiba");
        castle(kHome, kAttacker);
        castle(kTarget, kDefender);
        castle(kRefuge, kDefender);
        castle(kForeign, kOther);
        world.addRoad(kHome, kTarget);
        world.addRoad(kTarget, kRefuge);
        world.addRoad(kTarget, kForeign);
        head(101, kAttacker, kHome);
        head(201, kDefender, kRefuge);
        head(301, kOther, kForeign);
        world.setPlayer(-1);

        eng::Node* root = Util::WidgetUtility::loadUI("Scene/MainScene.lyb");
        ASSERT_NE(root, nullptr);
        eng::Scene* scene = eng::Scene::create();
        layer = TestLayer::create(root, world.pipe.get(), world.attribute.get());
        ASSERT_NE(layer, nullptr);
        layer->addChild(root);
        scene->addChild(layer);
        dialog = Battle::BattleDialog::create(layer);
        ASSERT_NE(dialog, nullptr);
        layer->addChild(dialog);
        app.runScene(scene);
        app.stepFrame();
        eng::Audio::instance().clearLog();
    }

    void TearDown() override {
        eng::App::instance().shutdown();
        eng::Files::instance().setSearchPaths(savedPaths);
        eng::Files::instance().setWritablePath(savedWritable);
    }

    Castle::Castle* castle(int id, int nationID) {
        Castle::Castle* c = world.addCastle(id, nationID);
        c->setDurability(500);
        c->setMaxDurability(500);
        c->setFood(500);
        c->setMaxFood(500);
        return c;
    }
    Castle::Castle* castleOf(int id) const { return world.castles()->getCastleByID(id); }

    Human::Human* head(int id, int nationID, int castleID) {
        Human::Human* h = officer(id, nationID, castleID, 1000, 100);
        return h;
    }

    // An officer with the given soldiers and spirit, equipment 0, power and
    // intellect 50 unless changed.
    Human::Human* officer(int id, int nationID, int castleID, int soldiers, int spirit,
                          int equipment = 0, int intellect = 50, int power = 50) {
        Human::Human* h = world.addHuman(id, nationID, castleID);
        h->setMilitaryPower(soldiers);
        h->setFightingSpirit(spirit);
        h->setEquipment(static_cast<Human::Equip>(equipment));
        h->setEquipmentLevel(1);
        h->setIntellect(static_cast<unsigned char>(intellect));
        h->setPower(static_cast<unsigned char>(power));
        return h;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            eng::App::instance().stepFrame();
    }

    // Starts the battle with the given lists directly.
    void start(int attackerNation, const std::vector<Human::Human*>& attackers, int castleID,
               bool hidden) {
        Castle::Castle* c = castleOf(castleID);
        std::vector<Human::Human*> defenders;
        Human::HumanUtil::createListByNationIDAndCastleID(world.pipe.get(), &defenders,
                                                          c->getNationID(), castleID, false);
        dialog->setAttacker(attackerNation, attackers);
        dialog->setDefender(c->getNationID(), defenders);
        dialog->initBattle(castleID, hidden, [this]() { ++endCalls; });
    }

    // A battle set up but not stepped: both sides computer sides (unless the
    // player's nation is set), the field empty; tests then put officers in.
    void setUpField(bool hidden = false, std::vector<Human::Human*> attackers = {},
                    std::vector<Human::Human*> defenders = {}) {
        dialog->setAttacker(kAttacker, attackers);
        dialog->setDefender(kDefender, defenders);
        dialog->initBattle(kTarget, hidden, [this]() { ++endCalls; });
    }
    Battle::UnitAttribute* cell(int index) const {
        return dialog->getFields()[static_cast<std::size_t>(index)];
    }
    // Puts the officer into the cell as the placement does.
    Battle::UnitAttribute* place(int index, Human::Human* human) {
        cell(index)->setInfo(human);
        return cell(index);
    }
    // Which cells hold an officer, as the officers' IDs (0 for none).
    std::vector<int> occupancy() const {
        std::vector<int> ids;
        for (Battle::UnitAttribute* c : dialog->getFields()) {
            ids.push_back(c->getHuman() ? c->getHuman()->getHumanID() : 0);
        }
        return ids;
    }

    RulesTest::RulesWorld world;
    TestLayer* layer = nullptr;
    Battle::BattleDialog* dialog = nullptr;
    int endCalls = 0;
    TestSupport::TempDir folder;
    std::vector<std::string> savedPaths;
    std::string savedWritable;
};

}  // namespace Zandrel::Vantora::BattleTest
