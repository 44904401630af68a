/*
 * Awards achievement 5 on the main screen and follows its banner from the first transparent frame
 * until it has left the layer. The banner is found by its type among the scene's children, and the
 * driver's clock moves it through its phases, so the order of the waits matters.
 */
#include <gtest/gtest.h>

#include "eng/layout/NodePath.h"
#include "eng/ui/Text.h"
#include "game/main/MainSceneFixture.h"
#include "lib/LangUtil.h"
#include "ui/plate/AchievementPlate.h"
#include "world/Achievement.h"

namespace {

using namespace Zandrel::Vantora;
using Banner = Zandrel::GameTest::MainSceneTest;

AchievementPlate* findBanner(eng::Node* layer) {
    for (eng::Node* n : layer->getChildren())
        if (auto* plate = dynamic_cast<AchievementPlate*>(n)) return plate;
    return nullptr;
}

TEST_F(Banner, FadesInHoldsFadesOutAndGoesOnceAtTheTopRight) {
    ASSERT_FALSE(Achievement::isFlag(5));
    scene->executeGetAchievement(5);
    EXPECT_TRUE(Achievement::isFlag(5));
    AchievementPlate* plate = findBanner(scene);
    ASSERT_NE(plate, nullptr);
    std::vector<std::string> names;
    Zandrel::Lib::LangUtil::getStringArray(&names, "KousekiList");
    ASSERT_GT(names.size(), 5u);
    EXPECT_EQ(dynamic_cast<eng::Text*>(eng::findNodeByPath(plate->getLayout(), "Panel/Name"))
                  ->getString(),
              names[5]);
    const eng::Size size = plate->getContentSize();
    EXPECT_GT(size.width, 0.f);
    // The position lies half the banner's own size in from the corner at (1920, 1080), so it
    // follows whatever size the layout has.
    EXPECT_FLOAT_EQ(plate->getPosition().x, 1920.f - size.width / 2.f);
    EXPECT_FLOAT_EQ(plate->getPosition().y, 1080.f - size.height / 2.f);

    eng::Node* root = plate->getLayout();
    EXPECT_EQ(root->getOpacity(), 0);
    d.seconds(1.05);
    EXPECT_EQ(root->getOpacity(), 255);
    // The waits add up: opaque at 1.05 s, still opaque at 3.95 s, and gone by 5.15 s and two
    // frames.
    d.seconds(2.9);
    EXPECT_EQ(root->getOpacity(), 255);
    d.seconds(1.2);
    d.frames(2);
    EXPECT_EQ(findBanner(scene), nullptr);

    // A second award shows nothing.
    scene->executeGetAchievement(5);
    EXPECT_EQ(findBanner(scene), nullptr);
}

}  // namespace
