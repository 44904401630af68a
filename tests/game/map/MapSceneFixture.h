#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PlayMonths.h"
#include "app/DeveloperStart.h"
#include "eng/ui/ScrollView.h"
#include "game/support/GameDriver.h"
#include "ui/main/CastleIcon.h"
#include "ui/main/JapanMap.h"
#include "ui/scene/MainScene.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"

namespace Zandrel::GameTest {

// The real main screen of a new game of scenario 1 with nation 58 as the
// player, entered and running.
class MapScene : public ::testing::Test {
protected:
    static constexpr int kPlayer = 58;

    void SetUp() override {
        prepareSettings(d.settings());
        ASSERT_TRUE(d.launch(app)) << error;
        d.frames(1);
        if (readsTutorial()) {
            ASSERT_TRUE(Vantora::Shot::readTutorial(d, error)) << error;
        }
        scene = Vantora::Scene::MainScene::getCurrent();
        ASSERT_NE(scene, nullptr);
        map = scene->getJapanMap();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->getScrollView(), nullptr);
    }
    virtual void prepareSettings(eng::Settings&) {}
    // A first game opens under the tutorial; the fixture reads it through
    // unless the test is about it.
    virtual bool readsTutorial() const { return true; }

    Vantora::Castle::CastleDatabase* castles() const {
        return scene->getPipe()->getCastleDatabase();
    }
    Vantora::Castle::Castle* castleNamed(const std::string& name) const {
        for (int i = 0; i < castles()->getCount(); ++i) {
            Vantora::Castle::Castle* c = castles()->getCastle(static_cast<unsigned>(i));
            if (c->getCastleName() == name) return c;
        }
        ADD_FAILURE() << "no castle " << name;
        return nullptr;
    }
    // Centres the castle on the screen and taps its icon.
    bool tapCastle(int castleID) {
        map->toCastle(castleID, true);
        d.frames(1);
        Vantora::CastleIcon* icon = map->getIcon(castleID);
        return icon && d.tap(icon);
    }
    // Where a map point (map pixels, y down) is on the screen.
    eng::Vec2 onScreen(eng::Vec2 mapPoint) const {
        eng::Node* content = map->getScrollView()->getInnerContainer();
        return content->convertToWorldSpace({mapPoint.x, 3600.f - mapPoint.y});
    }

    // With VANTORA_MAP_SHOTS set, writes the screen there under the name.
    void shot(const std::string& name) {
        if (const char* dir = std::getenv("VANTORA_MAP_SHOTS"))
            d.screenshot(std::string(dir) + "/" + name);
    }

    std::string error;
    GameDriver d;
    SceneApp app{[this] { return Vantora::createNewGameScene(kPlayer, error); }};
    Vantora::Scene::MainScene* scene = nullptr;
    Vantora::JapanMap* map = nullptr;
};

}  // namespace Zandrel::GameTest
