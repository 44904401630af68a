#pragma once

#include <string>

namespace eng {
class Node;
}
namespace eng::testing {
class Driver;
}

namespace Zandrel::Vantora::Shot {

// At most this many frames from one player's turn to the next: a month of
// scenario 1 takes about 90 without windows.
constexpr int kMonthFrameLimit = 30 * 60 * 10;

// The overlay a first new game shows over the main screen ("Tutorial" of
// the current layer), or null.
eng::Node* tutorialOverlay();

// Reads the tutorial of a first new game to its end, one tap per page as a
// player does, so that the player's first turn is free. True at once when
// no tutorial shows; false, with `error` set, when a tap misses or the
// overlay stays after `maxPages` taps.
bool readTutorial(eng::testing::Driver& driver, std::string& error, int maxPages = 100);

// Steps frames until the player's turn of the running main scene has
// begun, answering what the month puts on screen as a player in a hurry
// would: the tutorial page by page, every message box with its first button (OK, or Yes), every
// event window with a tap on it and the year log with its OK. False, with `error` set, when there
// is no main scene, the game has ended or no player's turn came within `maxFrames`.
bool runToPlayerTurn(eng::testing::Driver& driver, int maxFrames, std::string& error);

// Ends the player's turn through the real "TurnEnd" button (and Yes on its
// question), then runs to the player's next turn as runToPlayerTurn does.
bool playOneMonth(eng::testing::Driver& driver, std::string& error);

}  // namespace Zandrel::Vantora::Shot
