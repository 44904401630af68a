/*
 * Drives the number that rises or falls over a castle in a launched game and checks its picture,
 * colour, path and lifetime. Each test asks the map, or ArrowValue itself, for an effect and then
 * looks for it among the scroll view's children. The driver steps frames by hand, so the
 * animation's state is read at known points. An effect is expected to leave the map by itself once
 * it has run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MapSceneFixture.h"
#include "eng/core/Ref.h"
#include "ui/main/ArrowValue.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::Effect::ArrowValue;

// Gives back the first effect it meets, or null when there is none, so a caller that checks a
// particular effect must have no older one still on the map.
ArrowValue* findEffect(Vantora::JapanMap* map) {
    for (eng::Node* child : map->getScrollView()->getInnerContainer()->getChildren()) {
        if (auto* effect = dynamic_cast<ArrowValue*>(child)) return effect;
    }
    return nullptr;
}

TEST_F(MapScene, RisingAndFallingNumbersFloatAndFadeOverTheCastle) {
    Vantora::Castle::Castle* kiyosu = castleNamed("清洲城");
    struct Case {
        bool up;
        int value;
        const char* image;
        const char* hidden;
        eng::Color4B colour;
        float dy;
    };
    const Case cases[] = {{true, 120, "ImageUp", "ImageDown", {0, 255, 0, 255}, 50.f},
                          {false, 35, "ImageDown", "ImageUp", {255, 0, 0, 255}, -50.f}};
    for (const Case& c : cases) {
        map->showValue(kiyosu->getCastleID(), c.up, c.value);
        ArrowValue* effect = findEffect(map);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getLocalZOrder(), 100000);
        EXPECT_EQ(effect->getPosition(), map->iconCentre(*kiyosu));
        eng::Node* panel = effect->getLayout()->getChildByName("Panel");
        EXPECT_TRUE(panel->getChildByName(c.image)->isVisible());
        EXPECT_FALSE(panel->getChildByName(c.hidden)->isVisible());
        const std::string text = d.text(d.pathOf(panel->getChildByName("Text")));
        EXPECT_EQ(text, std::to_string(c.value));
        EXPECT_EQ(d.textColor(d.pathOf(panel->getChildByName("Text"))), c.colour);
        const eng::Vec2 start = panel->getPosition();
        d.frames(15);
        shot(c.up ? "up.png" : "down.png");
        d.frames(29);
        // 15 + 29 = 44 frames have run here: the panel has almost finished its 50 pixel move and
        // faded nearly out. Three frames later the effect must be gone, which also clears the map
        // for the next case.
        EXPECT_NEAR(panel->getPositionY() - start.y, c.dy, 2.f);
        EXPECT_LT(panel->getDisplayedOpacity(), 20);
        d.frames(3);
        EXPECT_EQ(findEffect(map), nullptr);
    }
}

TEST_F(MapScene, AnEffectCentresOnItsIconAtEveryZoom) {
    Vantora::Castle::Castle* kiyosu = castleNamed("清洲城");
    for (float zoom : {0.8f, 1.0f, 1.2f}) {
        map->setZoomRate(zoom);
        map->toCastle(kiyosu->getCastleID(), true);
        map->showValue(kiyosu->getCastleID(), true, 1);
        ArrowValue* effect = findEffect(map);
        ASSERT_NE(effect, nullptr);
        // {30, 35} is the middle of the 60 by 70 icon. Both centres are compared in world space,
        // so the zoom acts on each alike.
        const eng::Vec2 iconAt =
            map->getIcon(kiyosu->getCastleID())->convertToWorldSpace({30.f, 35.f});
        const eng::Size& size = effect->getContentSize();
        const eng::Vec2 effectAt = effect->convertToWorldSpace({size.width / 2, size.height / 2});
        EXPECT_NEAR(effectAt.x, iconAt.x, 0.5f) << zoom;
        EXPECT_NEAR(effectAt.y, iconAt.y, 0.5f) << zoom;
        // Taken off by hand because no frames run here; otherwise findEffect would return this one
        // at the next zoom.
        effect->removeFromParent();
    }
}

TEST_F(MapScene, AnEffectNobodyPlacesLeavesNothing) {
    // Settled: the entry scroll is over and the arrow pictures are in the
    // texture cache.
    ArrowValue::create(ArrowValue::UP, 1);
    d.frames(60);
    const long before = eng::Ref::liveCount();
    map->showValue(999999, true, 5);
    ArrowValue::create(ArrowValue::DOWN, 5);
    // The unplaced effects still count until the frame ends; the single frame below must release
    // them and bring the count back to the baseline.
    EXPECT_GT(eng::Ref::liveCount(), before);
    EXPECT_EQ(findEffect(map), nullptr);
    d.frames(1);
    EXPECT_EQ(eng::Ref::liveCount(), before);
}

}  // namespace
}  // namespace Zandrel::GameTest
