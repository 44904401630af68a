/*
 * Checks widgets directly, without running an application: values are set or touches injected, and
 * the getters are read back. Widgets that are not put in a tree are held by a RefPtr for the
 * length of their test. Only the slider needs a stage, because its touches are dispatched through
 * a root node.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <limits>
#include <string>

#include "eng/input/TouchDispatcher.h"
#include "eng/render/Texture.h"
#include "eng/render/TextureCache.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Slider.h"
#include "eng/ui/Text.h"
#include "support/Stage.h"

namespace {

TEST(Widgets, LoadingBarKeepsItsPercentWithinRange) {
    struct Case {
        float set;
        float expected;
    };
    const Case cases[] = {
        {50.f, 50.f},
        {150.f, 100.f},
        {-5.f, 0.f},
        {std::numeric_limits<float>::quiet_NaN(), 0.f},
        {std::numeric_limits<float>::infinity(), 0.f},  // a rate over a zero maximum
        {-std::numeric_limits<float>::infinity(), 0.f},
        {33.3f, 33.3f},
    };
    for (const Case& c : cases) {
        eng::RefPtr<eng::LoadingBar> bar = eng::LoadingBar::create("", 70.f);
        bar->setPercent(c.set);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.expected) << c.set;
    }
}

TEST(Widgets, SliderListenerRunsOnDragsOnly) {
    enginetest::Stage stage;
    eng::Slider* slider = eng::Slider::create();
    // With the anchor at the corner and no position set, touch x equals the distance along the 200
    // wide slider: 50 gives 25 percent and 100 gives 50.
    slider->setAnchorPoint({0, 0});
    slider->setContentSize({200, 20});
    stage.root()->addChild(slider);
    std::vector<int> heard;
    slider->addEventListener([&](eng::Ref* sender, eng::Slider::Event) {
        heard.push_back(static_cast<eng::Slider*>(sender)->getPercent());
    });
    slider->setPercent(53);
    slider->setPercent(140);
    EXPECT_EQ(slider->getPercent(), 100);
    slider->setPercent(-1);
    EXPECT_EQ(slider->getPercent(), 0);
    // Setting the percent from code is silent even when the value changes or is clamped.
    EXPECT_TRUE(heard.empty());

    auto& d = eng::TouchDispatcher::instance();
    d.inject(0, eng::TouchPhase::Began, {50, 10}, stage.root());
    d.inject(0, eng::TouchPhase::Moved, {100, 10}, stage.root());
    d.inject(0, eng::TouchPhase::Moved, {100.4f, 10}, stage.root());  // same percent: silent
    d.inject(0, eng::TouchPhase::Moved, {500, 10}, stage.root());     // past the end
    d.inject(0, eng::TouchPhase::Ended, {500, 10}, stage.root());
    // The press itself already moves the slider and reports 25. 100.4 is 50.2 percent, still 50 in
    // whole numbers, so it is not reported again. The drag goes on beyond the slider's edge and is
    // held at 100, and the release there changes nothing.
    EXPECT_EQ(heard, (std::vector<int>{25, 50, 100}));
}

TEST(Widgets, TextAndButtonTitleKeepTheirStrings) {
    // Braces are ordinary characters to the widget: a template with unfilled places must come back
    // unchanged.
    eng::RefPtr<eng::Text> text = eng::Text::create("第{0}軍 {1}", 30.f);
    EXPECT_EQ(text->getString(), "第{0}軍 {1}");
    EXPECT_GT(text->getContentSize().width, 0.f);  // sized by the text
    const float oneLine = text->getContentSize().width;
    text->setString("第{0}軍 {1}第{0}軍 {1}");
    EXPECT_GT(text->getContentSize().width, oneLine);
    text->setTextAreaSize({120, 80});
    text->setString("とても長い文章がここに入ります");
    EXPECT_EQ(text->getContentSize(), eng::Size(120, 80));  // the area stays
    EXPECT_EQ(text->getString(), "とても長い文章がここに入ります");
    // A box without a height grows with the wrapped lines.
    text->setTextAreaSize({120, 0});
    // Height of the shorter text wrapped to a width of 120, taken as the base for the longer one.
    // Only the height may grow, as the width stays fixed.
    const float twoLines = text->getContentSize().height;
    text->setString("とても長い文章がここに入りますとても長い文章がここに入ります");
    EXPECT_FLOAT_EQ(text->getContentSize().width, 120.f);
    EXPECT_GT(text->getContentSize().height, twoLines);

    eng::RefPtr<eng::Button> button = eng::Button::create();
    button->setContentSize({260, 96});
    EXPECT_EQ(button->getTitleText(), "");
    button->setTitleText("標準");
    button->setTitleText("マップ表示");
    EXPECT_EQ(button->getTitleText(), "マップ表示");
    ASSERT_NE(button->getTitleRenderer(), nullptr);
    // The title sits in the middle of the button, at half of 260 by 96.
    EXPECT_EQ(button->getTitleRenderer()->getPosition(), eng::Vec2(130, 48));
    EXPECT_EQ(button->getChildrenCount(), 1u);  // one title, however often it is set
    EXPECT_TRUE(button->isTouchEnabled());
}

TEST(Widgets, ImageViewRectAndImageDecideTheSize) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 600, 60, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    eng::Texture* strip = eng::Texture::createFromSurface(s);
    ASSERT_NE(strip, nullptr);
    const std::string key = "/engine-test/number-strip.png";
    // Registering the texture under the key lets the view load it without a file of that name.
    eng::TextureCache::instance().add(key, strip);

    eng::RefPtr<eng::ImageView> image = eng::ImageView::create(key);
    EXPECT_EQ(image->getContentSize(), eng::Size(600, 60));
    // The strip holds cells 60 wide, so digit n starts at n * 60 and digit 3 at 180. The view
    // takes the size of the rect, not of the whole strip.
    image->setTextureRect({180, 0, 60, 60});  // the digit 3
    EXPECT_EQ(image->getContentSize(), eng::Size(60, 60));
    EXPECT_EQ(image->getTextureRect(), eng::Rect(180, 0, 60, 60));
    image->loadTexture(key);  // a new image resets rect and size
    EXPECT_EQ(image->getContentSize(), eng::Size(600, 60));
    EXPECT_EQ(image->getTextureRect(), eng::Rect(0, 0, 600, 60));
    image->setSampling(eng::Sampling::Nearest);
    EXPECT_EQ(image->getSampling(), eng::Sampling::Nearest);
    // The cache is shared by the whole process, so the entry is taken out again to keep it from
    // later tests.
    eng::TextureCache::instance().remove(key);
}

}  // namespace
