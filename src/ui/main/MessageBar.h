#pragma once

#include <deque>
#include <string>

#include "eng/core/Math.h"
#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora {

// The one-line ticker over the map ("MessageBar"): the start of each
// nation's turn, command results and errors, each in its colour. Lines are
// shown one after another, never dropped: each fades in over 0.5 s and holds
// 1.5 s; after the last the bar waits 1.5 s and fades out over 0.5 s. A line
// reserved after the last one left the queue shows at once, fading in from
// the opacity the bar has then.
class MessageBar : public ObjectBase {
public:
    static MessageBar* create(Scene::SceneBase* scene);
    using ObjectBase::init;
    // False, with one line on stderr, when the layout lacks
    // "MessageBar/Panel/Text".
    virtual bool init(Scene::SceneBase* scene);

    // The entry point: the line waits behind the lines queued, or shows now.
    void reserveMessage(const std::string& text, eng::Color4B color);
    void setMessage(const std::string& text, eng::Color4B color);
    void updateMessage();
    // The end of each timed step: the next line, or nothing after the last.
    void showNextMessage();

private:
    eng::Node* barNode = nullptr;  // in the scene's layout
    std::deque<std::string> messages;
    std::deque<eng::Color4B> colors;
};

}  // namespace Zandrel::Vantora
