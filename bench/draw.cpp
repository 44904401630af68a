// Headless frames of the two kinds of screen that draw the most: the
// strategic map (a zoomed scroll view over four 3200x1800 tiles, the roads
// and the castle icons, seen through a 1920x1080 window) and a list dialog
// (60 rows of a panel and six texts in a list view a few hundred units
// high). Each iteration is one full draw: begin, visit, end (which flushes
// the software renderer). A third program steps frames without drawing:
// actions, updates and timers over a few hundred running nodes. The last
// draws the main screen of scenario 1 as the player sees it.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/DeveloperStart.h"
#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/app/App.h"
#include "eng/core/Ref.h"
#include "eng/nodes/DrawNode.h"
#include "eng/nodes/Sprite.h"
#include "eng/platform/Files.h"
#include "eng/render/Renderer.h"
#include "eng/render/Texture.h"
#include "eng/render/TextureCache.h"
#include "eng/scene/Scene.h"
#include "eng/ui/ListView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Text.h"
#include "eng/ui/Widget.h"
#include "ui/scene/MainScene.h"

namespace {

constexpr float kMapWidth = 6400.f;
constexpr float kMapHeight = 3600.f;
constexpr int kRoads = 260;
constexpr int kCastles = 190;
constexpr int kRows = 60;

// A solid image of the given size, made in memory.
eng::RefPtr<eng::Texture> solidTexture(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    return eng::RefPtr<eng::Texture>(eng::Texture::createFromSurface(s));
}

struct Headless {
    Headless() {
        eng::Files::instance().setSearchPaths(
            {std::string(VANTORA_BUILD_ASSETS) + "/", std::string(VANTORA_SOURCE_ASSETS) + "/"});
        renderer = eng::Renderer::createHeadless();
    }
    ~Headless() {
        root.reset();
        renderer.reset();
        eng::TextureCache::instance().clear();
        eng::AutoreleasePool::instance().drain();
    }
    void frame() {
        renderer->beginFrame();
        root->visit(*renderer, eng::Affine::identity());
        renderer->endFrame();
    }
    std::unique_ptr<eng::Renderer> renderer;
    eng::RefPtr<eng::Node> root;
};

// The map at a zoom, scrolled so that the window shows the middle.
eng::Node* buildMap(float zoom) {
    eng::Node* root = eng::Node::create();
    eng::ScrollView* view = eng::ScrollView::create();
    view->setDirection(eng::ScrollDirection::Both);
    view->setContentSize({1920.f, 1080.f});
    view->getInnerContainer()->setScale(zoom);
    view->setInnerContainerSize({kMapWidth * zoom, kMapHeight * zoom});
    root->addChild(view);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            const std::string file =
                "Image/map/japan_" + std::to_string(col) + "_" + std::to_string(row) + ".png";
            eng::Sprite* tile = eng::Sprite::create(file);
            if (!tile) continue;
            tile->setAnchorPoint({0.f, 0.f});
            tile->setPosition(static_cast<float>(col) * 3200.f,
                              kMapHeight - static_cast<float>(row + 1) * 1800.f);
            view->addChild(tile, 0);
        }
    }
    std::mt19937 place(2024);
    std::uniform_real_distribution<float> x(40.f, kMapWidth - 40.f);
    std::uniform_real_distribution<float> y(40.f, kMapHeight - 40.f);
    std::vector<eng::Vec2> castles;
    for (int i = 0; i < kCastles; ++i)
        castles.push_back({x(place), y(place)});
    eng::DrawNode* roads = eng::DrawNode::create();
    for (int i = 0; i < kRoads; ++i) {
        const eng::Vec2 from = castles[static_cast<std::size_t>(i) % castles.size()];
        const eng::Vec2 to{from.x + static_cast<float>(place() % 400) - 200.f,
                           from.y + static_cast<float>(place() % 400) - 200.f};
        roads->drawSegment(from, to, 5.f, {200, 160, 90, 255});
    }
    view->addChild(roads, 1);
    const auto base = solidTexture(60, 70, 90, 90, 100);
    const auto flag = solidTexture(24, 24, 200, 40, 40);
    const auto mark = solidTexture(16, 16, 240, 220, 60);
    for (int i = 0; i < kCastles; ++i) {
        eng::Widget* icon = eng::Widget::create();
        icon->setContentSize({60.f, 70.f});
        icon->setPosition(castles[static_cast<std::size_t>(i)]);
        eng::Sprite* body = eng::Sprite::createWithTexture(base.get());
        body->setPosition(30.f, 35.f);
        icon->addChild(body);
        eng::Sprite* banner = eng::Sprite::createWithTexture(flag.get());
        banner->setPosition(48.f, 60.f);
        icon->addChild(banner);
        if (i % 3 == 0) {
            eng::Sprite* star = eng::Sprite::createWithTexture(mark.get());
            star->setPosition(10.f, 60.f);
            icon->addChild(star);
        }
        eng::Text* number = eng::Text::create(std::to_string(i + 1), 20.f);
        number->setPosition(30.f, 10.f);
        icon->addChild(number);
        view->addChild(icon, 2);
    }
    view->jumpToPercentBothDirection({50.f, 50.f});
    return root;
}

// A dialog's list: 60 rows of a panel with six texts, in a 900x360 view.
eng::Node* buildList() {
    eng::Node* root = eng::Node::create();
    eng::ListView* list = eng::ListView::create();
    list->setContentSize({900.f, 360.f});
    list->setPosition(510.f, 360.f);
    root->addChild(list);
    static const char* const kColumns[6] = {"城", "武将", "兵", "金", "兵糧", "忠誠"};
    for (int i = 0; i < kRows; ++i) {
        eng::Panel* row = eng::Panel::create();
        row->setContentSize({900.f, 56.f});
        row->setBackGroundColor(i % 2 ? eng::Color4B{40, 40, 60, 255}
                                      : eng::Color4B{60, 60, 80, 255});
        for (int c = 0; c < 6; ++c) {
            eng::Text* cell =
                eng::Text::create(std::string(kColumns[c]) + std::to_string(i * 7 + c), 24.f);
            cell->setAnchorPoint({0.f, 0.5f});
            cell->setPosition(20.f + 145.f * static_cast<float>(c), 28.f);
            row->addChild(cell);
        }
        list->pushBackCustomItem(row);
    }
    list->jumpToPercentVertical(40.f);
    return root;
}

void BM_MapFrame(benchmark::State& state) {
    Headless h;
    if (!h.renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    h.root = buildMap(static_cast<float>(state.range(0)) / 100.f);
    h.frame();
    for (auto _ : state)
        h.frame();
}
BENCHMARK(BM_MapFrame)->Arg(80)->Arg(100)->Arg(130)->Unit(benchmark::kMillisecond);

void BM_ListFrame(benchmark::State& state) {
    Headless h;
    if (!h.renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    h.root = buildList();
    h.frame();
    for (auto _ : state)
        h.frame();
}
BENCHMARK(BM_ListFrame)->Unit(benchmark::kMillisecond);

// The floor under every frame: clearing and flushing an empty one.
void BM_EmptyFrame(benchmark::State& state) {
    Headless h;
    if (!h.renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    h.root = eng::Node::create();
    for (auto _ : state)
        h.frame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// A node that counts its per-frame updates.
class Ticker : public eng::Node {
public:
    static Ticker* create() { return eng::createAutoreleased<Ticker>(); }
    void update(float dt) override { elapsed += dt; }
    float elapsed = 0.f;
};

// One frame without drawing over 300 running nodes: 100 moving back and
// forth, 100 updated every frame and 100 with a timer.
void BM_FrameStep(benchmark::State& state) {
    eng::App& app = eng::App::instance();
    app.initHeadless();
    eng::Scene* scene = eng::Scene::create();
    eng::Node* layer = eng::Node::create();
    scene->addChild(layer);
    int fired = 0;
    for (int i = 0; i < 100; ++i) {
        eng::Node* mover = eng::Node::create();
        layer->addChild(mover);
        mover->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::MoveBy::create(0.5f, {40.f, 10.f}), eng::MoveBy::create(0.5f, {-40.f, -10.f})})));
        Ticker* ticker = Ticker::create();
        layer->addChild(ticker);
        ticker->scheduleUpdate();
        eng::Node* timed = eng::Node::create();
        layer->addChild(timed);
        timed->schedule([&fired](float) { ++fired; }, 0.1f, "tick");
    }
    app.runScene(scene);
    app.stepFrame();
    for (auto _ : state)
        app.stepFrame();
    benchmark::DoNotOptimize(fired);
    app.shutdown();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

// The main screen at the player's first turn of scenario 1 (nation 58): the
// map, the status bar, the caption, the control panel. One iteration is one
// headless draw of the running scene.
void BM_MainScreenFrame(benchmark::State& state) {
    eng::Files::instance().setSearchPaths(
        {std::string(VANTORA_BUILD_ASSETS) + "/", std::string(VANTORA_SOURCE_ASSETS) + "/"});
    eng::App& app = eng::App::instance();
    app.initHeadless();
    std::string error;
    eng::Scene* scene = nullptr;
    if (Zandrel::Vantora::openLanguageFile())
        scene = Zandrel::Vantora::createNewGameScene(58, error);
    if (!scene || !app.renderer()) {
        state.SkipWithError(scene ? "no renderer" : error.c_str());
        app.shutdown();
        return;
    }
    app.runScene(scene);
    // The entry, the turn cycle's start and the first textures.
    for (int i = 0; i < 3; ++i)
        app.stepFrame();
    // A first game's tutorial pages would cover the screen: the figure is the
    // main screen's own.
    if (auto* main = Zandrel::Vantora::Scene::MainScene::getCurrent()) {
        if (eng::Node* tutorial = main->getChildByName("Tutorial")) tutorial->removeFromParent();
    }
    eng::Renderer& renderer = *app.renderer();
    auto draw = [&] {
        renderer.beginFrame();
        app.runningScene()->visit(renderer, eng::Affine::identity());
        renderer.endFrame();
    };
    draw();
    for (auto _ : state)
        draw();
    app.shutdown();
    eng::TextureCache::instance().clear();
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
