/*
 * Connects the numbered buttons of each command group to the plate that acts on them. A group
 * finds its node in the panel during init, and onEnter then attaches a handler to the buttons from
 * Button1 up to the subclass's count. A release goes to CommandPlate::onButton with the node's
 * name and the button's number. The help widgets are siblings of the group nodes, so groups in one
 * panel share them, and the Main group makes both open the guide book.
 */
#include "ui/main/CommandSet.h"

#include "eng/core/Diagnostics.h"
#include "eng/core/Ref.h"
#include "lib/Utility.h"
#include "ui/framework/GuideBook.h"
#include "ui/framework/SceneBase.h"
#include "ui/main/CommandPlate.h"

namespace Zandrel::Vantora::MainUI::CommandSet {

namespace {

// Gives null for a null group, a group without a parent, or a child that is absent or not a
// widget.
eng::Widget* sibling(const eng::Node* group, const char* name) {
    eng::Node* panel = group ? group->getParent() : nullptr;
    return panel ? dynamic_cast<eng::Widget*>(panel->getChildByName(name)) : nullptr;
}

}  // namespace

bool CommandSet::init(eng::Node* panel, const std::string& name) {
    if (!ObjectBase::init()) return false;
    layout = panel ? panel->getChildByName(name) : nullptr;
    // A missing node is reported but does not fail init; setVisible and onEnter then skip the
    // layout.
    if (!layout) eng::report("command menu: CommandPlate/Panel/%s is missing", name.c_str());
    setName(name);
    if (eng::Widget* help = getHelpLayout()) help->setVisible(true);
    if (eng::Widget* help = getHelp2Layout()) help->setVisible(false);
    return true;
}

void CommandSet::setVisible(bool visible) {
    ObjectBase::setVisible(visible);
    // The layout node is a child of the panel, not of this object, so it has to be shown and
    // hidden separately.
    if (layout) layout->setVisible(visible);
}

eng::Widget* CommandSet::getHelpLayout() const {
    return sibling(layout, "Help");
}

eng::Widget* CommandSet::getHelp2Layout() const {
    return sibling(layout, "Help2");
}

void CommandSet::onEnter() {
    ObjectBase::onEnter();
    if (!layout) return;
    const std::string group = layout->getName();
    for (int i = 1; i <= getButtonCount(); ++i) {
        auto* button = dynamic_cast<eng::Widget*>(
            layout->getChildByName(Util::Utility::format("Button%d", i)));
        if (!button) continue;
        touch(
            button,
            [this, group, i](eng::Ref*, eng::TouchEventType kind) {
                if (kind != eng::TouchEventType::Ended) return;
                // The plate is looked up at the release, so a group whose parent is not a
                // CommandPlate ignores it.
                if (auto* plate = dynamic_cast<CommandPlate*>(getParent()))
                    plate->onButton(group, i);
            },
            SE_DECIDE);
    }
}

bool CommandSetMain::init(eng::Node* panel) {
    // Must come first: the help lookups below start from the layout it sets.
    if (!CommandSet::init(panel, "Main")) return false;
    const auto openGuide = [](eng::Ref*, eng::TouchEventType kind) {
        if (kind == eng::TouchEventType::Ended)
            Scene::openGuideBook(Scene::SceneBase::getCurrentLayer());
    };
    touch(getHelpLayout(), openGuide, SE_DECIDE);
    touch(getHelp2Layout(), openGuide, SE_DECIDE);
    return true;
}

CommandSetMain* CommandSetMain::create(eng::Node* panel) {
    return eng::createAutoreleased<CommandSetMain>(panel);
}
CommandSetNaisei* CommandSetNaisei::create(eng::Node* panel) {
    return eng::createAutoreleased<CommandSetNaisei>(panel);
}
CommandSetGaikou* CommandSetGaikou::create(eng::Node* panel) {
    return eng::createAutoreleased<CommandSetGaikou>(panel);
}
CommandSetBouryaku* CommandSetBouryaku::create(eng::Node* panel) {
    return eng::createAutoreleased<CommandSetBouryaku>(panel);
}
CommandSetJinji* CommandSetJinji::create(eng::Node* panel) {
    return eng::createAutoreleased<CommandSetJinji>(panel);
}
CommandSetGunji* CommandSetGunji::create(eng::Node* panel) {
    return eng::createAutoreleased<CommandSetGunji>(panel);
}
CommandSetInfo* CommandSetInfo::create(eng::Node* panel) {
    return eng::createAutoreleased<CommandSetInfo>(panel);
}

}  // namespace Zandrel::Vantora::MainUI::CommandSet
