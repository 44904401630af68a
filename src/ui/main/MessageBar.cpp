/*
 * Plays queued lines on the layout's "Panel" through a chain of timed actions. updateMessage shows
 * the front line and starts its step; the step's callback, showNextMessage, removes that line and
 * calls updateMessage again. The line on show stays in the queue until its step ends, so a
 * non-empty queue means that the chain is already running. Texts and colours lie in two queues
 * that must be pushed and popped together.
 */
#include "ui/main/MessageBar.h"

#include "eng/action/CallFunc.h"
#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/ui/Text.h"
#include "lib/ResourceConstants.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora {

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldSeconds = 1.5f;
}  // namespace

MessageBar* MessageBar::create(Scene::SceneBase* scene) {
    return eng::createAutoreleased<MessageBar>(scene);
}

bool MessageBar::init(Scene::SceneBase* sceneLayer) {
    if (!ObjectBase::init() || !sceneLayer) return false;
    setName(Resource::kNodeMessageBar);
    barNode =
        requireLayoutNode<eng::Node>(sceneLayer->getScene(), "MessageBar", "main screen layout");
    layout = barNode;
    return barNode &&
           requireLayoutNode<eng::Text>(barNode, "Panel/Text", "main screen layout, MessageBar");
}

void MessageBar::reserveMessage(const std::string& text, eng::Color4B color) {
    // The running step will reach this line by itself; calling updateMessage here would restart
    // the time of the line on show.
    if (!messages.empty()) {
        messages.push_back(text);
        colors.push_back(color);
        return;
    }
    setMessage(text, color);
}

void MessageBar::setMessage(const std::string& text, eng::Color4B color) {
    messages.push_back(text);
    colors.push_back(color);
    updateMessage();
}

void MessageBar::updateMessage() {
    eng::Node* panel = barNode->getChildByName("Panel");
    auto* text = findLayoutNode<eng::Text>(panel, "Text");
    if (!panel || !text) return;
    // With an empty queue the text is left alone, so that the last line stays readable while the
    // bar waits and fades out.
    if (!messages.empty()) {
        text->setString(messages.front());
        text->setTextColor(colors.front());
    }
    setVisible(true);
    barNode->setVisible(true);
    panel->setCascadeOpacityEnabled(true);
    // Drops the earlier step together with its callback. Otherwise a line reserved during the
    // closing fade would be removed early by the callback of that old step.
    panel->stopAllActions();
    // Each line takes 0.5 + 1.5 = 2 s and the closing step another 2 s, so two queued lines keep
    // the bar busy for 6 s.
    eng::Action* step =
        messages.empty()
            ? static_cast<eng::Action*>(eng::Sequence::create(
                  {eng::Delay::create(kHoldSeconds), eng::FadeOut::create(kFadeSeconds)}))
            : static_cast<eng::Action*>(eng::Sequence::create(
                  {eng::FadeIn::create(kFadeSeconds), eng::Delay::create(kHoldSeconds)}));
    panel->runAction(
        eng::Sequence::create({step, eng::CallFunc::create([this] { showNextMessage(); })}));
}

void MessageBar::showNextMessage() {
    // Reached with an empty queue after the closing fade: no new step is started, which ends the
    // chain.
    if (messages.empty()) return;
    if (eng::Node* panel = barNode->getChildByName("Panel")) panel->setOpacity(255);
    messages.pop_front();
    colors.pop_front();
    updateMessage();
}

}  // namespace Zandrel::Vantora
