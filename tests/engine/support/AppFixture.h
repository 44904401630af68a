#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "eng/app/App.h"
#include "eng/core/Ref.h"
#include "eng/scene/Scene.h"

namespace enginetest {

// A scene that writes its hooks, with the frame they ran in, to a log.
class LoggingScene : public eng::Scene {
public:
    static LoggingScene* create(std::string tag, std::vector<std::string>* log) {
        LoggingScene* s = eng::createAutoreleased<LoggingScene>();
        if (s) {
            s->tag_ = std::move(tag);
            s->log_ = log;
        }
        return s;
    }
    void onEnter() override {
        eng::Scene::onEnter();
        write("enter");
    }
    void onEnterTransitionDidFinish() override {
        eng::Scene::onEnterTransitionDidFinish();
        write("enterDone");
    }
    void onExitTransitionDidStart() override {
        eng::Scene::onExitTransitionDidStart();
        write("exitStart");
    }
    void onExit() override {
        eng::Scene::onExit();
        write("exit");
    }

private:
    void write(const std::string& hook) {
        if (log_) {
            log_->push_back(std::to_string(eng::App::instance().frameIndex()) + ":" + tag_ + "." +
                            hook);
        }
    }
    std::string tag_;
    std::vector<std::string>* log_ = nullptr;
};

// Each test starts and ends with a clean application and checks that nothing
// it made outlives it.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::App::instance().shutdown();
        live_ = eng::Ref::liveCount();
    }
    void TearDown() override {
        eng::App::instance().shutdown();
        EXPECT_EQ(eng::Ref::liveCount(), live_) << "objects outlived the application";
    }
    eng::App& app() { return eng::App::instance(); }
    // Hooks still run at teardown, so the log lives as long as the fixture.
    std::vector<std::string> log;
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            app().stepFrame();
    }
    void post(eng::InputEvent::Kind kind, int key = 0) {
        eng::InputEvent e;
        e.kind = kind;
        e.key = key;
        app().postInput(e);
    }

private:
    long live_ = 0;
};

}  // namespace enginetest
