#pragma once

#include <string>

#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora::MainUI::CommandSet {

// One group of the command menu around its node of the plate's "Panel". It
// wires its numbered buttons each time it enters the screen (a missing
// button is skipped); the plate it belongs to acts on them.
class CommandSet : public ObjectBase {
public:
    using ObjectBase::init;
    // The group node named `name` in `panel`; "Help" shown, "Help2" hidden.
    virtual bool init(eng::Node* panel, const std::string& name);
    // The widget and its group node together.
    void setVisible(bool visible) override;
    void onEnter() override;
    eng::Widget* getHelpLayout() const;
    eng::Widget* getHelp2Layout() const;
    // How many numbered buttons the group wires.
    virtual int getButtonCount() const = 0;
};

class CommandSetMain : public CommandSet {
public:
    static CommandSetMain* create(eng::Node* panel);
    using CommandSet::init;
    // Also wires the two help buttons to the guide book.
    virtual bool init(eng::Node* panel);
    int getButtonCount() const override { return 6; }
};

class CommandSetNaisei : public CommandSet {
public:
    static CommandSetNaisei* create(eng::Node* panel);
    using CommandSet::init;
    virtual bool init(eng::Node* panel) { return CommandSet::init(panel, "Government"); }
    int getButtonCount() const override { return 7; }
};

class CommandSetGaikou : public CommandSet {
public:
    static CommandSetGaikou* create(eng::Node* panel);
    using CommandSet::init;
    virtual bool init(eng::Node* panel) { return CommandSet::init(panel, "Diplomacy"); }
    int getButtonCount() const override { return 7; }
};

class CommandSetBouryaku : public CommandSet {
public:
    static CommandSetBouryaku* create(eng::Node* panel);
    using CommandSet::init;
    virtual bool init(eng::Node* panel) { return CommandSet::init(panel, "Strategy"); }
    int getButtonCount() const override { return 8; }
};

class CommandSetJinji : public CommandSet {
public:
    static CommandSetJinji* create(eng::Node* panel);
    using CommandSet::init;
    virtual bool init(eng::Node* panel) { return CommandSet::init(panel, "Human"); }
    int getButtonCount() const override { return 7; }
};

class CommandSetGunji : public CommandSet {
public:
    static CommandSetGunji* create(eng::Node* panel);
    using CommandSet::init;
    virtual bool init(eng::Node* panel) { return CommandSet::init(panel, "Millitary"); }
    int getButtonCount() const override { return 5; }
};

class CommandSetInfo : public CommandSet {
public:
    static CommandSetInfo* create(eng::Node* panel);
    using CommandSet::init;
    virtual bool init(eng::Node* panel) { return CommandSet::init(panel, "Info"); }
    int getButtonCount() const override { return 6; }
};

}  // namespace Zandrel::Vantora::MainUI::CommandSet
