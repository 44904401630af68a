/*
 * Builds a showcase screen from layout widgets, text, pictures and lines. Creation runs init,
 * which adds a layer to the scene and hangs the content on it; a failed base init or layer ends
 * creation with null, while later pieces that cannot be created are left out. Widgets loaded from
 * the layout are found by name and connected through event listeners, which hold plain pointers to
 * the widgets they change.
 */
#include "eng/demo/DemoScene.h"

#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/nodes/DrawNode.h"
#include "eng/nodes/Label.h"
#include "eng/nodes/Sprite.h"
#include "eng/scene/Layer.h"
#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Slider.h"
#include "eng/ui/Text.h"

#include <string>

namespace eng {

DemoScene* DemoScene::create() {
    return createAutoreleased<DemoScene>();
}

namespace {

// Wires the widgets of the demo layout: the button counts, a row shows its
// name, the slider drives the bar.
void wireWidgets(Node* root) {
    // dynamic_cast gives null for a missing child as well as for one of another type, so either
    // case just leaves that widget unwired.
    auto* counter = dynamic_cast<Text*>(root->getChildByName("Counter"));
    if (auto* button = dynamic_cast<Button*>(root->getChildByName("Button")); button && counter) {
        // The count lives inside the mutable listener and goes up on Ended only, so a cancelled
        // touch is not counted; the first finished one shows 1.
        button->addTouchEventListener([counter, count = 0](Ref*, TouchEventType type) mutable {
            if (type == TouchEventType::Ended) counter->setString(std::to_string(++count) + " 回");
        });
    }
    auto* status = dynamic_cast<Text*>(root->getChildByName("Status"));
    if (auto* list = dynamic_cast<ListView*>(root->getChildByName("List")); list && status) {
        for (Node* item : list->getItems()) {
            auto* row = dynamic_cast<Widget*>(item);
            auto* label = dynamic_cast<Text*>(item->getChildByName("Text"));
            if (!row || !label) continue;
            row->addTouchEventListener([status, label](Ref*, TouchEventType type) {
                if (type == TouchEventType::Ended)
                    status->setString(label->getString() + " を選びました");
            });
        }
    }
    auto* bar = dynamic_cast<LoadingBar*>(root->getChildByName("Bar"));
    // The bar's text is optional: with the slider at 40 the bar goes to 40 and, if the text
    // exists, it shows 40%.
    auto* barText = bar ? dynamic_cast<Text*>(bar->getChildByName("Text")) : nullptr;
    if (auto* slider = dynamic_cast<Slider*>(root->getChildByName("Slider")); slider && bar) {
        slider->addEventListener([bar, barText](Ref* sender, Slider::Event) {
            const int p = static_cast<Slider*>(sender)->getPercent();
            bar->setPercent(static_cast<float>(p));
            if (barText) barText->setString(std::to_string(p) + "%");
        });
    }
}

}  // namespace

bool DemoScene::init() {
    if (!Scene::init()) return false;
    Layer* layer = Layer::create();
    if (!layer) return false;
    addChild(layer);

    // The widgets (and the background) come from a layout file; without it
    // the drawing part still shows.
    if (Node* root = LayoutLoader::instance().loadUI(kLayout)) {
        wireWidgets(root);
        layer->addChild(root);
    } else if (ColorLayer* background = ColorLayer::create({22, 30, 46, 255})) {
        layer->addChild(background, -1);
    }

    if (Label* title = Label::create("ヴァントラ 戦国", 100)) {
        title->setPosition(960, 990);
        layer->addChild(title);
    }
    // The wrap width is 1100, so from x 700 the paragraph's box ends at x 1800. The anchor at the
    // top left keeps the first line in place however many lines follow.
    if (Label* text = Label::create("天下統一を目指し、城を攻め、国を治めよ。（エンジンのデモ："
                                    "画像・文字・線・フェードと各ウィジェット）",
                                    40, {1100, 0}, HAlign::Left, VAlign::Top)) {
        text->setAnchorPoint({0.f, 1.f});
        text->setPosition(700, 900);
        text->setTextColor({255, 230, 150, 255});
        layer->addChild(text);
    }

    // The image, and a copy of it that keeps fading out and in.
    if (Sprite* emblem = Sprite::create(kImage)) {
        emblem->setPosition(200, 830);
        emblem->setScale(0.6f);
        layer->addChild(emblem);
    }
    if (Sprite* fading = Sprite::create(kImage)) {
        fading->setPosition(480, 830);
        fading->setScale(0.6f);
        fading->setColor({160, 200, 255});
        // One round takes two seconds and ends at 255, the level the next one starts from, so the
        // loop has no jump.
        fading->runAction(RepeatForever::create(
            Sequence::create({FadeTo::create(1.f, 40), FadeTo::create(1.f, 255)})));
        layer->addChild(fading);
    }

    // Thick lines: a road-like band along the bottom.
    if (DrawNode* lines = DrawNode::create()) {
        const Vec2 road[] = {{120, 180}, {520, 260}, {900, 200}, {1300, 300}, {1800, 220}};
        // Five points give four segments; testing i + 1 keeps `road[i + 1]` inside the array.
        for (std::size_t i = 0; i + 1 < std::size(road); ++i)
            lines->drawSegment(road[i], road[i + 1], 5.f, {220, 180, 60, 255});
        lines->drawSegment({700, 780}, {1780, 780}, 5.f, {200, 60, 60, 255});
        lines->drawSegment({120, 120}, {1800, 120}, 5.f, {66, 66, 66, 136});
        layer->addChild(lines, 8);
    }
    return true;
}

}  // namespace eng
