#include "eng/demo/DemoScene.h"

#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/nodes/DrawNode.h"
#include "eng/nodes/Label.h"
#include "eng/nodes/Sprite.h"
#include "eng/scene/Layer.h"

namespace eng {

DemoScene* DemoScene::create() {
    return createAutoreleased<DemoScene>();
}

bool DemoScene::init() {
    if (!Scene::init()) return false;
    // The background has its own layer: a colour layer's colour would tint
    // everything inside it.
    ColorLayer* background = ColorLayer::create({22, 30, 46, 255});
    Layer* layer = Layer::create();
    if (!background || !layer) return false;
    addChild(background);
    addChild(layer);

    if (Label* title = Label::create("ヴァントラ 戦国", 120)) {
        title->setPosition(960, 900);
        layer->addChild(title);
    }
    if (Label* text = Label::create("天下統一を目指し、城を攻め、国を治めよ。（エンジンの描画デモ："
                                    "画像・文字・線・フェード）",
                                    44, {760, 0}, HAlign::Left, VAlign::Top)) {
        text->setAnchorPoint({0.f, 1.f});
        text->setPosition(1000, 700);
        text->setTextColor({255, 230, 150, 255});
        layer->addChild(text);
    }

    // The image, and a copy of it that keeps fading out and in.
    if (Sprite* emblem = Sprite::create(kImage)) {
        emblem->setPosition(330, 520);
        layer->addChild(emblem);
    }
    if (Sprite* fading = Sprite::create(kImage)) {
        fading->setPosition(700, 520);
        fading->setColor({160, 200, 255});
        fading->runAction(RepeatForever::create(
            Sequence::create({FadeTo::create(1.f, 40), FadeTo::create(1.f, 255)})));
        layer->addChild(fading);
    }

    // Thick lines: a road-like band and a brighter frame under the text.
    if (DrawNode* lines = DrawNode::create()) {
        const Vec2 road[] = {{120, 180}, {520, 260}, {900, 200}, {1300, 300}, {1800, 220}};
        for (std::size_t i = 0; i + 1 < std::size(road); ++i)
            lines->drawSegment(road[i], road[i + 1], 5.f, {220, 180, 60, 255});
        lines->drawSegment({1000, 760}, {1780, 760}, 5.f, {200, 60, 60, 255});
        lines->drawSegment({120, 120}, {1800, 120}, 5.f, {66, 66, 66, 136});
        layer->addChild(lines, 8);
    }
    return true;
}

}  // namespace eng
