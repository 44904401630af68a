/*
 * Provides a small screen and a small dialog for exercising the UI framework without any game
 * behind them. The screen wires its buttons through the same touch call that real screens use and
 * records every event under the button's name, so a test can compare whole event sequences. The
 * dialog turns releases on its buttons into submit or close and writes a line to a log owned by
 * the test when it is destroyed. That log makes the order of callbacks and destruction visible.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "eng/core/Ref.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "game/support/GameDriver.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/DialogBase.h"
#include "ui/framework/MenuSceneBase.h"
#include "ui/framework/SceneFactory.h"

namespace Zandrel::GameTest {

// The framework tests' screen over "Scene/FrameworkTest.lyb": its four
// buttons wired with the four sound types, each touch event logged.
class FrameworkLayer : public Vantora::Scene::MenuSceneBase {
public:
    static constexpr const char* kLayout = "Scene/FrameworkTest.lyb";

    using SceneBase::init;
    bool init(eng::Node* root) override {
        // The base has to succeed first, since wire looks the buttons up below getScene().
        if (!MenuSceneBase::init(root)) return false;
        wire("Decide", Vantora::SE_DECIDE);
        wire("Cancel", Vantora::SE_CANCEL);
        wire("Silent", Vantora::SE_NONE);
        wire("Odd", static_cast<Vantora::SEType>(3));
        return true;
    }

    // Events per button, in order.
    std::map<std::string, std::vector<eng::TouchEventType>> events;

    static eng::Scene* createScene() {
        return Vantora::Scene::createScene(kLayout, "BaseUI", "Scene", [](eng::Node* root) {
            return eng::createAutoreleased<FrameworkLayer>(root);
        });
    }

private:
    void wire(const std::string& name, Vantora::SEType type) {
        auto* button = dynamic_cast<eng::Widget*>(getScene()->getChildByName(name));
        // The name is captured by copy, because the handler runs long after wire has returned.
        touch(
            button,
            [this, name](eng::Ref*, eng::TouchEventType kind) { events[name].push_back(kind); },
            type);
    }
};

// A queued dialog on "Layer/Dialog/QueueTestDialog.lyb": OK submits, NO
// closes, and it writes its end to a log when it goes.
class QueueTestDialog : public Vantora::DialogBase {
public:
    static QueueTestDialog* create(const std::string& title, std::vector<std::string>* log) {
        return eng::createAutoreleased<QueueTestDialog>(title, log);
    }
    using ObjectBase::init;
    bool init(const std::string& dialogTitle, std::vector<std::string>* endLog) {
        if (!ObjectBase::init()) return false;
        title = dialogTitle;
        log = endLog;
        layout = Util::WidgetUtility::loadUI("Layer/Dialog/QueueTestDialog.lyb");
        if (!layout) return false;
        addChild(layout);
        static_cast<eng::Text*>(getDialog()->getChildByName("Title"))->setString(title);
        touch(
            static_cast<eng::Widget*>(getDialog()->getChildByName("ButtonOK")),
            [this](eng::Ref*, eng::TouchEventType kind) {
                // Only a release inside the button acts. A press that is dragged off ends as
                // Cancelled and leaves the dialog open.
                if (kind == eng::TouchEventType::Ended) submit();
            },
            Vantora::SE_DECIDE);
        touch(
            static_cast<eng::Widget*>(getDialog()->getChildByName("ButtonNO")),
            [this](eng::Ref*, eng::TouchEventType kind) {
                if (kind == eng::TouchEventType::Ended) close();
            },
            Vantora::SE_CANCEL);
        return true;
    }
    ~QueueTestDialog() override {
        // The log may be null for a dialog whose end is of no interest. Otherwise it must outlive
        // the dialog, as this line writes to it during destruction.
        if (log) log->push_back(title + " gone");
    }

    std::string title;

private:
    std::vector<std::string>* log = nullptr;
};

}  // namespace Zandrel::GameTest
