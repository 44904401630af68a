/*
 * Passes the turns' display requests on to the widgets of the main screen, looking the target up
 * anew on every call and storing no pointers. Each request first checks that its scene, map or
 * node is there and otherwise does nothing or returns null or false, so the turn logic can call in
 * without knowing which screen is up. Callers that ask for a window must handle null themselves.
 */
#include "turn/TurnScreen.h"

#include "lib/ResourceConstants.h"
#include "ui/dialog/EventDialog.h"
#include "ui/dialog/LogDialog.h"
#include "ui/framework/SceneBase.h"
#include "ui/main/AgePlate.h"
#include "ui/main/InfoBar.h"
#include "ui/main/JapanMap.h"
#include "ui/main/MessageBar.h"
#include "ui/main/ThinkDialog.h"
#include "ui/scene/MainScene.h"

namespace Zandrel::Vantora::Turn::TurnScreen {

namespace {

// The layout node of the main screen that the year log wraps.
constexpr const char* kLogNode = "LogDialog";

// dynamic_cast turns both a missing node and a node of another type into null, so callers need
// only one test.
ThinkDialog* thinkDialog(Scene::SceneBase* layer) {
    if (!layer) return nullptr;
    return dynamic_cast<ThinkDialog*>(layer->getChildByName(Resource::kNodeThinkDialog));
}

}  // namespace

void showDate(int year, int month) {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    if (!main) return;
    if (auto* plate = dynamic_cast<AgePlate*>(main->getChildByName(Resource::kNodeAgePlate)))
        plate->setAge(year, month);
}

void showStatus(int rank, const std::string& nationName, int money, int point, int fame) {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    InfoBar* bar = main ? main->getInfoBar() : nullptr;
    if (!bar) return;
    bar->setStatus(rank, nationName, money, point, fame);
}

void reserveMessage(const std::string& text, eng::Color4B colour) {
    Scene::MainScene* main = Scene::MainScene::getCurrent();
    if (main && main->getMessageBar()) main->getMessageBar()->reserveMessage(text, colour);
}

void addDebugMessage(const std::string& text, int index) {
    if (Scene::MainScene* main = Scene::MainScene::getCurrent()) main->addDebugMessage(text, index);
}

void addDebugMessages(const std::vector<std::string>& texts) {
    if (Scene::MainScene* main = Scene::MainScene::getCurrent()) main->addDebugMessage(texts);
}

void toCastleOnMap(int castleID) {
    JapanMap* map = JapanMap::current();
    if (!map) return;
    // The selection must be set first, because toSelectedCastle takes no ID and goes to the castle
    // selected at that moment.
    map->setSelectCastleID(castleID);
    map->toSelectedCastle(true);
}

void updateRelationMap() {
    if (JapanMap* map = JapanMap::current()) map->updateRelationMap();
}

void updateRouninnMap() {
    if (JapanMap* map = JapanMap::current()) map->updateRouninnMap();
}

// Can be called for every step: it shows the window again and sets the maximum before the
// percentage each time.
void showProgress(Scene::SceneBase* layer, int maxCount, float percent) {
    ThinkDialog* think = thinkDialog(layer);
    if (!think) return;
    think->setVisible(true);
    think->setMaxCount(maxCount);
    think->setPercent(percent);
}

void hideProgress(Scene::SceneBase* layer) {
    if (ThinkDialog* think = thinkDialog(layer)) think->setVisible(false);
}

DialogBase* createEventWindow(Event::Event* event) {
    return EventDialog::create(event);
}

DialogBase* createYearLog(Scene::SceneBase* layer,
                          const std::vector<UpdateYearTurn::EventLog>& lines) {
    // The node is looked up from the layer's scene and not from the layer itself. Each step passes
    // null on, so one test at the end covers a missing layer, scene, node or dialog.
    eng::Node* root = layer ? layer->getScene() : nullptr;
    eng::Node* node = root ? root->getChildByName(kLogNode) : nullptr;
    LogDialog* log = node ? LogDialog::create(node) : nullptr;
    if (!log) return nullptr;
    for (const UpdateYearTurn::EventLog& line : lines)
        log->addMessage(line.text, line.colour);
    return log;
}

// Takes a plain node because close callbacks hand one over; null or another type is ignored.
void clearYearLog(eng::Node* dialog) {
    if (auto* log = dynamic_cast<LogDialog*>(dialog)) log->clear();
}

// A null layer also gives false, as dynamic_cast of null is null.
bool isGameOver(Scene::SceneBase* layer) {
    auto* main = dynamic_cast<Scene::MainScene*>(layer);
    return main && main->isGameOver();
}

void executeGameOver(Scene::SceneBase* layer) {
    if (auto* main = dynamic_cast<Scene::MainScene*>(layer)) main->executeGameOver();
}

}  // namespace Zandrel::Vantora::Turn::TurnScreen
