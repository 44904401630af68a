#pragma once

#include <string>
#include <vector>

#include "eng/core/Ref.h"
#include "ui/framework/MenuSceneBase.h"
#include "ui/plate/SelectNationPlate.h"

namespace eng {
class Button;
class ListView;
class Scene;
}  // namespace eng

namespace Zandrel::Vantora {

class JapanMap;
namespace Castle {
class Castle;
}

namespace Scene {

// The second screen of a new game, where its state is born: the whole
// scenario is loaded into a new world and player's state, both children of
// this layer until the main scene takes them over. The player chooses his
// nation by a row of the list (nations with officers) or a castle on the
// map; a second touch on the arrowed castle opens its details, and OK opens
// the new-game options, whose OK starts the game.
class SelectNationScene : public MenuSceneBase {
public:
    static constexpr const char* kLayout = "Scene/SelectNationScene.lyb";
    // The nation chosen until the player touches something, when the
    // scenario has it.
    static constexpr int kDefaultNation = 58;

    // The engine scene "SelectNationScene" with the layer "BaseUI"; null
    // when the layout cannot be read.
    static eng::Scene* createScene(const std::string& scenarioFile);
    static SelectNationScene* create(eng::Node* layoutRoot, const std::string& scenarioFile);

    using SceneBase::init;
    // A scenario that cannot be read leaves an empty screen under an OK box
    // "MessageLoadFailed" that leads back to the scenario selection.
    virtual bool init(eng::Node* layoutRoot, const std::string& scenarioFile);

    // Null when the scenario could not be read.
    JapanMap* getJapanMap() const { return japanMap; }
    const std::vector<eng::RefPtr<SelectNationPlate>>& getNationPlates() const {
        return nationPlates;
    }
    bool isLoaded() const { return loaded; }
    // The map's first touch chooses the castle's nation; its second touch is
    // none until init sets it to openCastleDetail.
    void setJapanMapTouchCallback();

    // A castle touched on the map: the caption, and the castle's nation as
    // the player's (an ownerless castle keeps the choice).
    void onSelectNationMapTouched(Castle::Castle* castle);
    // A row touched: the row's nation, its castles lit and brought into view.
    void onNationPlateTouched(SelectNationPlate* plate, int nationID);
    void openCastleDetail(Castle::Castle* castle);
    // The options confirmed: the difficulty index as it comes, invented
    // officers for an index other than 0, and the main scene at once.
    void startNewGame(int difficultyIndex, int virtualHumanIndex);

private:
    bool loadWorld(const std::string& scenarioFile);
    void fillNationList(eng::ListView* list);
    void showLoadFailed();
    void onOKButton();

    JapanMap* japanMap = nullptr;     // not owned: a child of the layer
    eng::Button* buttonOK = nullptr;  // not owned: in the layout
    eng::Button* buttonBack = nullptr;
    std::vector<eng::RefPtr<SelectNationPlate>> nationPlates;
    bool loaded = false;
    bool gameStarting = false;
};

}  // namespace Scene
}  // namespace Zandrel::Vantora
