#pragma once

#include "eng/scene/Node.h"
#include "rules/Difficulty.h"

namespace Zandrel::Vantora {

class DatabasePipe;
namespace Scenario {
class Scenario;
}
namespace Stream {
class SaveData;
}

// The player's side of a game (node "PlayerAttribute"): the world it plays
// in, the selected castle, the difficulty chosen for a new game and the owned
// save header.
//
// Two difficulties: getDifficulty() is the one chosen for a new game, read by
// the commands and not saved (a loaded game has 2); the header's difficulty
// is saved and read by the economy rules.
class PlayerAttribute : public eng::Node {
public:
    static PlayerAttribute* create(DatabasePipe* pipe);

    PlayerAttribute();

    virtual bool init(DatabasePipe* pipe);
    virtual Stream::SaveData* getSaveDataHeader() const { return header; }
    virtual int getSelectCastle() const { return selectCastle; }
    virtual void setSelectCastle(int castleID) { selectCastle = castleID; }
    virtual Difficulty::DifficultyState getDifficulty() const { return difficulty; }
    virtual void setDifficulty(Difficulty::DifficultyState state) { difficulty = state; }

    DatabasePipe* getPipe() const { return pipe; }

    // Stores the player's nation and refreshes the slot summary from it. 0
    // (or a nation the world does not hold) clears the name and the castle
    // count and keeps the cached money and fame.
    void setSelectNation(int nationID);
    int getSelectNation() const;
    void setYear(int year);
    int getYear() const;
    void setMonth(int month);
    int getMonth() const;
    void setLimitYearAndMonth(int year, int month);
    void setGameOption(Scenario::Scenario* scenario, unsigned char humanFilter,
                       unsigned char humanVirtualCreate);
    void setVirtualHumanCreate(bool create);
    bool isVirtualHumanCreate() const;
    void setDifficultyState(Difficulty::DifficultyState state);
    Difficulty::DifficultyState getDifficultyState() const;
    void setGunryakuOption(int difficultyValue, const std::string& value);

protected:
    ~PlayerAttribute() override;

private:
    using eng::Node::init;

    DatabasePipe* pipe = nullptr;  // not owned
    Stream::SaveData* header = nullptr;
    int selectCastle = 0;
    Difficulty::DifficultyState difficulty = 2;
};

}  // namespace Zandrel::Vantora
