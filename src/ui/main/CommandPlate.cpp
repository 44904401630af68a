/*
 * Runs the command menu: it shows one group of buttons at a time and turns a button press into a
 * change of group, a browse list or a command. onButton is where presses come in; it passes list
 * buttons to openInfoList and catalogue entries to startCommand. That method checks the turn and
 * the selected castle before it creates the command, adds it to the scene and executes it. The
 * groups are told apart by name in onButton and by type number, the index in commandSetList,
 * everywhere else.
 */
#include "ui/main/CommandPlate.h"

#include "command/Command.h"
#include "eng/core/Diagnostics.h"
#include "lib/ResourceConstants.h"
#include "turn/NationTurnCycle.h"
#include "ui/dialog/CastleInfoDialog.h"
#include "ui/dialog/CountryInfoDialog.h"
#include "ui/dialog/FactionInfoDialog.h"
#include "ui/dialog/HumanInfoDialog.h"
#include "ui/dialog/NationInfoDialog.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "ui/main/CommandSet.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::MainUI {

namespace {

// The group node of every type, and how many buttons it has (the last of
// every group but the main one goes back to the main group).
struct Group {
    const char* name;
    int buttons;
};
// onButton compares these names with the group it is given, so they must match letter for letter.
// The count doubles as the number of the back button: 7 in "Government", 5 in "Millitary".
constexpr Group kGroups[] = {{"Main", 6},  {"Government", 7}, {"Diplomacy", 7}, {"Strategy", 8},
                             {"Human", 7}, {"Millitary", 5},  {"Info", 6}};
constexpr int kTypeCount = static_cast<int>(std::size(kGroups));

// The starter that init installs. It runs the entry's own starter in the player's role; an entry
// without one gives null, and startCommand then returns false.
Command::Command* startAsPlayer(const Command::CommandCatalog::Entry& entry, int nationID,
                                int castleID) {
    if (!entry.starter) return nullptr;
    return entry.starter(nationID, castleID, Command::Command::Role::Player);
}

}  // namespace

CommandPlate* CommandPlate::create(Scene::SceneBase* scene) {
    return eng::createAutoreleased<CommandPlate>(scene);
}

bool CommandPlate::init(Scene::SceneBase* sceneLayer) {
    if (!ObjectBase::init()) return false;
    scene = sceneLayer;
    starter = &startAsPlayer;
    layout = scene ? requireLayoutNode<eng::Node>(scene->getScene(), Resource::kNodeCommandPlate,
                                                  "command menu")
                   : nullptr;
    eng::Node* panel =
        layout ? requireLayoutNode<eng::Node>(layout, "Panel", "command menu") : nullptr;
    // The position in this array becomes the type number, so the order matters: button 2 of the
    // main group calls setVisibleByType(2), which shows the third set.
    ObjectBase* sets[] = {
        CommandSet::CommandSetMain::create(panel),   CommandSet::CommandSetNaisei::create(panel),
        CommandSet::CommandSetGaikou::create(panel), CommandSet::CommandSetBouryaku::create(panel),
        CommandSet::CommandSetJinji::create(panel),  CommandSet::CommandSetGunji::create(panel),
        CommandSet::CommandSetInfo::create(panel)};
    for (ObjectBase* set : sets) {
        // One missing set fails the whole plate. Skipping it instead would shift the type numbers
        // of the sets after it.
        if (!set) return false;
        commandSetList.emplace_back(set);
        addChild(set);
    }
    return true;
}

CommandSet::CommandSet* CommandPlate::getCommandSet(int type) const {
    // Button numbers arrive here as types, so a number outside the list has to give null and not
    // read past its end.
    if (type < 0 || type >= static_cast<int>(commandSetList.size())) return nullptr;
    return dynamic_cast<CommandSet::CommandSet*>(commandSetList[type].get());
}

void CommandPlate::setVisibleByType(int type) {
    // The sets are hidden before the type is looked up, so an unknown type leaves no group on
    // show.
    for (const auto& set : commandSetList)
        set->setVisible(false);
    CommandSet::CommandSet* shown = getCommandSet(type);
    if (!shown) return;
    shown->setVisible(true);
    // The main group shows the first help layout and the other groups the second, where a set has
    // them.
    if (eng::Widget* help = shown->getHelpLayout()) help->setVisible(type == MAIN);
    if (eng::Widget* help = shown->getHelp2Layout()) help->setVisible(type != MAIN);
}

void CommandPlate::onButton(const std::string& group, int button) {
    // The search ends at the index of the name, 2 for "Diplomacy", or at kTypeCount for an unknown
    // name, whose press is ignored.
    int type = 0;
    while (type < kTypeCount && group != kGroups[type].name)
        ++type;
    if (type == kTypeCount) return;
    // In the main group the button number is itself the type to open, so this branch comes before
    // the back-button test: its button 6 opens type 6 and does not go back.
    if (type == MAIN) {
        setVisibleByType(button);
        return;
    }
    // This comes before the list and command branches so that the last button reaches neither: in
    // "Info" button 6 goes back, while 1 to 5 open lists.
    if (button == kGroups[type].buttons) {
        setVisibleByType(MAIN);
        return;
    }
    if (group == "Info") {
        openInfoList(button);
        return;
    }
    if (const Command::CommandCatalog::Entry* entry = Command::CommandCatalog::find(group, button))
        startCommand(*entry);
}

// The browse lists: nations, officers, provinces, castles, factions.
void CommandPlate::openInfoList(int button) {
    if (!scene || !scene->getPlayerAttribute()) return;
    const int nationID = scene->getPlayerAttribute()->getSelectNation();
    eng::Node* list = nullptr;
    if (button == 1) list = NationInfoDialog::create(nationID);
    if (button == 2) list = HumanInfoDialog::create(nationID);
    if (button == 3) list = CountryInfoDialog::create(nationID);
    if (button == 4) list = CastleInfoDialog::create(nationID);
    if (button == 5) list = FactionInfoDialog::create(nationID);
    // The pointer is still null for a button outside 1 to 5 or a list that could not be made;
    // nothing is queued then.
    if (list) scene->addDialog(list);
}

bool CommandPlate::startCommand(const Command::CommandCatalog::Entry& entry) {
    if (!scene || !scene->getPipe() || !scene->getPlayerAttribute() || !starter) return false;
    // The turn cycle is looked up by node name at each start. Without one, or outside the player's
    // turn, the command is refused before the castle is examined.
    auto* cycle =
        dynamic_cast<Turn::NationTurnCycle*>(scene->getChildByName(Resource::kNodeTurnCycle));
    if (!cycle || !cycle->isPlayerTurn()) return false;
    PlayerAttribute* attribute = scene->getPlayerAttribute();
    const int nationID = attribute->getSelectNation();
    const int castleID = attribute->getSelectCastle();
    // A castle lost during the computer turns is no longer the player's to
    // command.
    Castle::Castle* castle = scene->getPipe()->getCastleDatabase()->getCastleByID(castleID);
    if (!castle || castle->getNationID() != nationID) {
        // The whole menu goes, not just this command, because any command started from here would
        // take the same selected castle.
        if (layout) layout->setVisible(false);
        return false;
    }
    Command::Command* command = starter(entry, nationID, castleID);
    if (!command) return false;
    // The command joins the scene before it runs, so it is already in the node tree when
    // executeCommand begins.
    scene->addChild(command);
    command->executeCommand();
    return true;
}

}  // namespace Zandrel::Vantora::MainUI
