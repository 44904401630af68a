#pragma once

#include <string>
#include <vector>

#include "eng/core/Math.h"
#include "turn/UpdateYearTurn.h"

namespace eng {
class Node;
}

namespace Zandrel::Vantora {
class DialogBase;
namespace Event {
class Event;
}
namespace Scene {
class SceneBase;
}
}  // namespace Zandrel::Vantora

namespace Zandrel::Vantora::Turn {

// What the turns show on the main screen, in one place.
//
// The refreshes (date, status bar, message bar, debug list) go to the main
// scene while it is the current layer and are skipped otherwise (during a
// fade). The progress window, the windows and the end of the game belong to
// the layer the cycle was made with.
namespace TurnScreen {

void showDate(int year, int month);
void showStatus(int rank, const std::string& nationName, int money, int point, int fame);
void reserveMessage(const std::string& text, eng::Color4B colour);
// One text at list position index (0 is the top).
void addDebugMessage(const std::string& text, int index);
// The texts at the top of the list, in their order.
void addDebugMessages(const std::vector<std::string>& texts);

// The strategic map of the main scene: centring a castle (its arrow's
// castle becomes the one to return to), refreshing the icons' tie and
// masterless marks, and the rising or falling number over a castle.
void toCastleOnMap(int castleID);
void updateRelationMap();
void updateRouninnMap();

// The progress window of the computer turns ("ThinkDialog"); nothing when
// the layer has none.
void showProgress(Scene::SceneBase* layer, int maxCount, float percent);
void hideProgress(Scene::SceneBase* layer);

// The event's window, owning the event; null when it cannot be built.
DialogBase* createEventWindow(Event::Event* event);
// The year log around the layer's "LogDialog" node, filled with the lines;
// null when the layer's layout has no such node.
DialogBase* createYearLog(Scene::SceneBase* layer,
                          const std::vector<UpdateYearTurn::EventLog>& lines);
// Empties a year log's list.
void clearYearLog(eng::Node* dialog);

// The game is over (the end date reached, or the player without castles);
// false on a layer that is not the main scene.
bool isGameOver(Scene::SceneBase* layer);
// The main scene's game-over box.
void executeGameOver(Scene::SceneBase* layer);

}  // namespace TurnScreen
}  // namespace Zandrel::Vantora::Turn
