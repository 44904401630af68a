#pragma once

#include <functional>
#include <vector>

#include "command/CommandCatalog.h"
#include "eng/core/Ref.h"
#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora::MainUI {

namespace CommandSet {
class CommandSet;
}

// The command menu around the scene layout's "CommandPlate": the main
// group, which opens one of the five command groups or the information
// group, and those six groups, whose buttons start a command for the
// player's selected castle or open a list and whose last button returns to
// the main group. One group shows at a time.
class CommandPlate : public ObjectBase {
public:
    enum Type : int {
        MAIN = 0,
        NAISEI = 1,
        GAIKOU = 2,
        BOURYAKU = 3,
        JINJI = 4,
        GUNJI = 5,
        INFO = 6,
    };
    // Makes the command of a menu entry for the nation and castle; null when
    // none is made. The game's own starts the catalog's starter as the
    // player.
    using Starter = std::function<Command::Command*(const Command::CommandCatalog::Entry&,
                                                    int nationID, int castleID)>;

    static CommandPlate* create(Scene::SceneBase* scene);
    using ObjectBase::init;
    virtual bool init(Scene::SceneBase* sceneLayer);

    // Shows the group of the type and its help button; a value outside the
    // types hides every group and leaves the help buttons as they are.
    void setVisibleByType(int type);
    CommandSet::CommandSet* getCommandSet(int type) const;

    // A menu button was released: switches the group, starts the command or
    // opens the list of the group's button.
    void onButton(const std::string& group, int button);
    // Queues the Info group's list of the button.
    void openInfoList(int button);
    // Starts the entry's command for the player's selected castle. Nothing
    // (false) outside the player's turn, or when the castle is no longer the
    // player's (then the menu hides), or when no command is made.
    bool startCommand(const Command::CommandCatalog::Entry& entry);
    void setStarter(Starter value) { starter = std::move(value); }

private:
    std::vector<eng::RefPtr<ObjectBase>> commandSetList;
    Starter starter;
};

}  // namespace Zandrel::Vantora::MainUI
