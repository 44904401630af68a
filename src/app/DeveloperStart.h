#pragma once

#include <string>

#include "eng/core/Ref.h"
#include "world/DatabasePipe.h"
#include "world/PlayerAttribute.h"

namespace eng {
class Scene;
}

namespace Zandrel::Vantora {

// The packaged scenario 1.
inline const std::string kScenario1File = "Data/scenario1.vtx";

// A new game's state before the main scene takes it over.
struct NewGame {
    eng::RefPtr<DatabasePipe> pipe;
    eng::RefPtr<PlayerAttribute> attribute;
};

// Builds a new game of scenario 1 for the nation exactly as the nation
// selection and the new-game options' first choices do: the whole scenario
// loaded, the nation chosen, the scenario's options, its begin date and end
// date, difficulty index 1 and no invented officers. The language file must
// be open. False, with `error` set, when the scenario cannot be read or the
// nation is not in it.
bool prepareNewGame(int nationID, NewGame& game, std::string& error);

// The main scene of that new game, to run as the first scene (no fade);
// null, with `error` set, when the game cannot be prepared or the screen
// built.
eng::Scene* createNewGameScene(int nationID, std::string& error);

// A nation ID as given on the command line: decimal digits only, above 0.
bool parseNationID(const char* text, int& nationID);

// Opens the packaged language file, the first step of the launch. False,
// with one line on stderr, when it cannot be read.
bool openLanguageFile();

}  // namespace Zandrel::Vantora
