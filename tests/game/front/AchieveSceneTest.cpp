/*
 * Launches the achievement list as a scene and checks its row texts, the touch highlight, the
 * message text and both ways of leaving. The first test sets flag 3 before the launch, so the
 * scene starts with one achievement earned, and takes the expected wording from the language
 * arrays. Both tests let two frames pass after the launch before they look at the current layer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/support/GameDriver.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/framework/SceneBase.h"
#include "ui/scene/AchieveScene.h"
#include "ui/scene/MenuScene.h"
#include "world/Achievement.h"

namespace {

using namespace Zandrel::Vantora;
using Zandrel::GameTest::GameDriver;
using Zandrel::GameTest::SceneApp;

std::vector<std::string> list(const char* key) {
    std::vector<std::string> out;
    Zandrel::Lib::LangUtil::getStringArray(&out, key);
    return out;
}

std::string row(int i) {
    return "~/ListView/Kouseki" + std::to_string(i) + "/Text";
}

TEST(AchieveScreen, RowsNameWhatWasEarnedAndATouchedRowIsTheOnlyYellowOne) {
    GameDriver d;
    Achievement::onFlag(3);
    SceneApp app([] { return Scene::AchieveScene::createScene(); });
    ASSERT_TRUE(d.launch(app));
    d.frames(2);
    ASSERT_NE(dynamic_cast<Scene::AchieveScene*>(Scene::SceneBase::getCurrentLayer()), nullptr);
    const auto names = list("KousekiList");
    const auto descriptions = list("KousekiDescription");
    ASSERT_EQ(names.size(), 25u);
    ASSERT_EQ(descriptions.size(), 25u);
    struct Case {
        int number;
        const std::string& label;
    };
    // Entry 0 of the names stands in for anything not yet earned, which is why 24 rows need 25
    // entries. With only flag 3 set, row 3 reads "No.3 " and names[3], while row 4 reads "No.4 "
    // and names[0].
    for (const Case& c : {Case{3, names[3]}, Case{4, names[0]}, Case{18, names[0]},
                          Case{19, names[0]}, Case{24, names[0]}}) {
        EXPECT_EQ(d.text(row(c.number)),
                  Zandrel::Util::Utility::format("No.%d %s", c.number, c.label))
            << c.number;
    }
    EXPECT_EQ(d.itemCount("~/ListView"), 24);

    // Row 1 is touched first so that the colour loop also proves that its highlight goes when row
    // 3 is touched.
    ASSERT_TRUE(d.tap("~/ListView/Kouseki1")) << d.lastError();
    ASSERT_TRUE(d.tap("~/ListView/Kouseki3")) << d.lastError();
    EXPECT_EQ(d.effectCount(Resource::kSoundDecide), 2);
    EXPECT_EQ(d.text("~/Message/Text"), descriptions[3]);
    for (int i = 1; i <= 24; ++i) {
        const eng::Color4B color = d.textColor(row(i));
        const bool yellow = color.r == 255 && color.g == 255 && color.b == 0;
        // Comparing the two booleans checks both directions: row 3 must be yellow and the other 23
        // must not be, whatever their colour is.
        EXPECT_EQ(yellow, i == 3) << i;
    }
    EXPECT_TRUE(Zandrel::GameTest::writeShotIfAsked(d, "front_achievements"));
}

TEST(AchieveScreen, BackIsSilentAndLeadsToTheMenuWhileTheBackKeyAsks) {
    GameDriver d;
    SceneApp app([] { return Scene::AchieveScene::createScene(); });
    ASSERT_TRUE(d.launch(app));
    d.frames(2);
    d.backKey();
    d.frames(1);
    eng::Node* layer = Scene::SceneBase::getCurrentLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getChildByName("MessageEndConfirm"), nullptr);
    ASSERT_TRUE(d.tap("MessageEndConfirm/#0/Panel/Dialog/ButtonNo")) << d.lastError();
    d.frames(1);
    // Taken after the dialog's own button, so that only a sound made by the back button can change
    // the sum.
    const int sounds =
        d.effectCount(Resource::kSoundDecide) + d.effectCount(Resource::kSoundCancel);
    ASSERT_TRUE(d.tap("~/ButtonPanel/ButtonBack")) << d.lastError();
    EXPECT_EQ(d.effectCount(Resource::kSoundDecide) + d.effectCount(Resource::kSoundCancel),
              sounds);
    d.seconds(1.5);
    EXPECT_NE(dynamic_cast<Scene::MenuScene*>(Scene::SceneBase::getCurrentLayer()), nullptr);
}

}  // namespace
