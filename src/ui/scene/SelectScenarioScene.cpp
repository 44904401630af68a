/*
 * Shows the scenarios as banners and carries the chosen one to the nation selection. init reads
 * each header into a flag and wires the touches; touching a banner makes it the selected flag and
 * fills in the texts. OK then shows the loading panel and, after a delay, changes the scene. Only
 * the file name travels on, because the next screen loads the scenario into a pipe of its own.
 */
#include "ui/scene/SelectScenarioScene.h"

#include "eng/action/CallFunc.h"
#include "eng/action/Composite.h"
#include "eng/action/IntervalActions.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "stream/ScenarioLoader.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/QuitConfirmation.h"
#include "ui/framework/SceneFactory.h"
#include "ui/scene/MenuScene.h"
#include "ui/scene/SelectNationScene.h"
#include "world/DatabasePipe.h"

namespace Zandrel::Vantora::Scene {

namespace {

void setText(eng::Node* root, const char* name, const std::string& value) {
    if (auto* text = requireLayoutNode<eng::Text>(root, name, SelectScenarioScene::kLayout))
        text->setString(value);
}

}  // namespace

eng::Scene* SelectScenarioScene::createScene() {
    return Scene::createScene(kLayout, "BaseUI", "Scene",
                              [](eng::Node* root) -> SceneBase* { return create(root); });
}

SelectScenarioScene* SelectScenarioScene::create(eng::Node* layoutRoot) {
    return eng::createAutoreleased<SelectScenarioScene>(layoutRoot);
}

bool SelectScenarioScene::init(eng::Node* layoutRoot) {
    if (!SceneBase::init(layoutRoot) || !layoutRoot) return false;
    // Needed here for its scenario loader, which reads the headers below; no player's state is
    // made on this screen.
    pipe = DatabasePipe::create();
    if (!pipe) return false;
    addChild(pipe);

    eng::Node* background = requireLayoutNode<eng::Node>(layoutRoot, "Background", kLayout);
    eng::Node* buttons = requireLayoutNode<eng::Node>(layoutRoot, "ButtonPanel", kLayout);
    buttonOK = requireLayoutNode<eng::Button>(buttons, "ButtonOK", kLayout);
    changeMenuTitle(MENU_SCENARIO);

    // Numbering starts at 1 and ties file to banner: n = 2 reads "Data/scenario2.vtx" and uses the
    // node "Scenario2".
    for (int n = 1; n <= kScenarioCount; ++n) {
        const std::string path = Util::Utility::format("Data/scenario%d.vtx", n);
        // SelectScenarioFlag::create takes this object over even when it returns null, so it must
        // not be deleted here.
        auto* scenario = new Scenario::Scenario();
        // A header that cannot be read stays empty: the banner shows zeros
        // and empty texts, and the nation selection reports the file.
        pipe->getScenarioLoader()->load(path, scenario, pipe, true);
        eng::Node* node = requireLayoutNode<eng::Node>(
            background, Util::Utility::format("Scenario%d", n), kLayout);
        SelectScenarioFlag* flag = SelectScenarioFlag::create(
            node, path, scenario,
            [this](SelectScenarioFlag* touched) { onScenarioFlagTouched(touched); });
        if (flag) scenarioFlags.emplace_back(flag);
    }

    addQuitConfirmation(this);
    touch(
        buttonOK,
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) onOKButton();
        },
        SE_DECIDE);
    touch(
        requireLayoutNode<eng::Widget>(buttons, "ButtonBack", kLayout),
        [](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended)
                Util::Utility::changeScene(MenuScene::createScene(), true);
        },
        SE_CANCEL);
    return true;
}

void SelectScenarioScene::onScenarioFlagTouched(SelectScenarioFlag* flag) {
    if (!flag) return;
    // All banners are furled before the touched one is raised, so no more than one is up,
    // whichever was chosen before.
    for (const auto& each : scenarioFlags)
        each->setOnOffState(false);
    flag->setOnOffState(true);
    selectedFlag = flag;
    if (buttonOK) buttonOK->setEnabled(true);

    const Scenario::Scenario* header = flag->getScenario();
    if (!header) return;
    eng::Node* root = getScene();
    setText(root, "ScenarioName", header->getTitle());
    // The translated text is itself the format string, so each language must take the year first
    // and the month second. Year 1560 and month 6 are passed as 1560, 6.
    setText(
        root, "ScenarioBegin",
        Util::Utility::format(Lib::LangUtil::getString("SelectScenarioBegin"),
                              header->getBeginYear(), static_cast<int>(header->getBeginMonth())));
    setText(root, "ScenarioEnd",
            Util::Utility::format(Lib::LangUtil::getString("SelectScenarioEnd"),
                                  header->getEndYear(), static_cast<int>(header->getEndMonth())));
    setText(root, "ScenarioDescription", header->getDescription());
}

void SelectScenarioScene::onOKButton() {
    // The loading panel covers the screen; the handler acts once.
    if (!selectedFlag || loading) return;
    // Not reset afterwards: the scene is about to be left, and further touches during the delay
    // must not queue a second change.
    loading = true;
    if (eng::Node* panel = requireLayoutNode<eng::Node>(getScene(), "NowLoadingDialog", kLayout))
        panel->setVisible(true);
    // Copied, since the closure runs after this function has returned.
    const std::string file = selectedFlag->getFileName();
    // The nation selection reads the whole scenario while it is being created, which blocks
    // drawing. The delay comes first so that the panel can appear on the screen before that work
    // begins.
    runAction(eng::Sequence::create({
        eng::Delay::create(kLoadingSeconds),
        eng::CallFunc::create(
            [file] { Util::Utility::changeScene(SelectNationScene::createScene(file), true); }),
    }));
}

}  // namespace Zandrel::Vantora::Scene
