#pragma once

#include <string>
#include <vector>

#include "ui/framework/SceneBase.h"
#include "world/Achievement.h"

namespace eng {
class ListView;
class Scene;
}  // namespace eng

namespace Zandrel::Vantora {

class InfoBar;
class JapanMap;
class MessageBar;
namespace Battle {
class BattleDialog;
}
namespace Castle {
class Castle;
}

namespace Scene {

// The kind of game the main scene plays; every caller passes 0 and nothing
// depends on it.
using GameType = int;

// The layer of the game screen ("BaseUI" of the scene "MainScene"), on which
// a game is played from its first month to its end. It takes the two
// game-state nodes over, builds the screen, starts the turn cycle once its
// entry has finished, and serves the rest of the game: its widgets, the
// end-of-game tests and boxes, achievements, the music of the nation's rank
// and the debug list.
class MainScene : public SceneBase {
public:
    static constexpr const char* kLayout = "Scene/MainScene.lyb";

    // The engine scene of a game; null, with a line on stderr, when the
    // layout cannot be loaded or the player's nation is not in the world.
    static eng::Scene* createScene(DatabasePipe* pipe, PlayerAttribute* attribute,
                                   GameType gameType, bool loadedGame);
    // The current layer when it is the main scene; null otherwise (also
    // during a fade). Screen refreshes go through it and skip on null.
    static MainScene* getCurrent();

    using SceneBase::init;
    // Composes the screen. False when the player's nation is missing or the
    // layout lacks a node the screen needs.
    virtual bool init(eng::Node* layoutRoot, DatabasePipe* pipe, PlayerAttribute* attribute,
                      GameType gameType, bool loadedGame);
    virtual InfoBar* getInfoBar() const { return infoBar; }

    // Takes the game state over: a pipe or attribute already held is removed
    // first; the new nodes leave their old parent without cleanup (their
    // actions and schedules keep running) and become children of this layer.
    void setInitData(DatabasePipe* pipe, PlayerAttribute* attribute);

    // Null until the map exists.
    JapanMap* getJapanMap() const { return japanMap; }
    MessageBar* getMessageBar() const { return messageBar; }
    // Null until the battle screen exists.
    Battle::BattleDialog* getBattleDialog() const { return battleDialog; }
    bool isLoadedGame() const { return loadedGame; }
    GameType getGameType() const { return gameType; }

    // The end date reached (the year past the end year, or the end year at or
    // past the end month), or the player's nation without a castle.
    bool isGameOver();
    // Every castle is the player's or a vassal's: a nation counts when the
    // record player -> nation is in state 2, or else nation -> player in
    // state 3. A castle without owner prevents the clear.
    bool isGameClear();
    // The OK box of the end of the game. It stays after its OK; at most one
    // of the two boxes is shown and its OK acts once: it ends the game.
    void executeGameOver();
    void executeGameClear();
    // One of the two end-of-game boxes has been shown.
    bool isEndOfGameShown() const { return endOfGameShown; }
    // Sets the stored flag of an achievement not yet earned.
    void executeGetAchievement(Achievement::Type type);
    // Queues the castle's detail window; nothing for a null castle.
    void openCastleDetail(Castle::Castle* castle);
    // Stops the music and loops the piece of the player nation's rank (ranks
    // 3 to 5 share one); another rank leaves the music stopped.
    void playNationBGM();

    // Inserts a row with the text at the index of "DebugView" (0 the top).
    void addDebugMessage(const std::string& text, int index);
    // Line i at index i, in order.
    void addDebugMessage(const std::vector<std::string>& lines);

    // A castle touched on the map: the castle panel, the selected castle and
    // the command menu for the player's own castle, and the caption.
    void onMapCastleTouched(Castle::Castle* castle);
    // The map's first touch runs onMapCastleTouched.
    void setJapanMapTouchCallback();
    // The zoom of the stored "ConfigMap" choice: 0 -> 0.8, 1 -> 1.0,
    // 2 -> 1.2; any other value counts as 1.
    void applyStoredMapZoom();
    // The mini-map button: the overview of Japan over the screen.
    void onMiniMapButton();
    // The end-turn button: asks "TurnEndConfirm" when an officer of the
    // player has a target castle, else ends the turn at once.
    void onTurnEndButton();
    // Writes the automatic save (a failure is told in red in the message
    // bar), then ends the player's turn.
    void finishPlayerTurn();

    // Once the entry has finished: the turn cycle starts, with the player's
    // turn for a loaded game or a new game before the tutorial has been read
    // (that game shows the tutorial, the layer's child "Tutorial", over the
    // screen), else with the first nation of the order.
    void onEnterTransitionDidFinish() override;

private:
    void showEndOfGameBox(const std::string& textKey);

    JapanMap* japanMap = nullptr;                  // not owned
    MessageBar* messageBar = nullptr;              // not owned: a child of the layer
    Battle::BattleDialog* battleDialog = nullptr;  // not owned
    InfoBar* infoBar = nullptr;                    // not owned: a child of the layer
    bool loadedGame = false;
    GameType gameType = 0;
    bool endOfGameShown = false;
    bool endOfGameActed = false;
};

}  // namespace Scene
}  // namespace Zandrel::Vantora
