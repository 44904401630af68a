#pragma once

#include <string>

#include "battle/Turn.h"

namespace Zandrel::Vantora::Battle {

// The computer's side of a battle. It places up to eight officers by fixed
// cell orders, then in each of its turns lets every officer act once in
// cell order: against the castle once the defender is worn down, else the
// strongest blow in reach, a trick on a duller enemy, or an assault. In a
// shown battle one action follows another every 65 frames; in an unseen one
// without pauses or pop-ups.
class ComTurn : public Turn {
public:
    static constexpr int kActionWaitFrames = 65;
    static constexpr int kPlaceOrderAttack[8] = {8, 2, 14, 1, 13, 0, 6, 12};
    static constexpr int kPlaceOrderDefense[8] = {9, 3, 15, 4, 16, 5, 11, 17};

    static ComTurn* create();
    bool init() override;

    void phaseInitPut() override;
    void phasePut() override {}
    void phaseInit() override;
    void phaseWait() override;
    void phaseEnd() override;

    void nextUnit();
    // The message of the action taken, empty when nobody was in reach.
    std::string executeTarget();
    std::string executeAttackCastle();

    int getCurrentUnitIndex() const { return currentUnitIndex; }
    int getFrameCounter() const { return frameCounter; }

private:
    void showEffect(UnitAttribute* cell, int value) const;

    int currentUnitIndex = 0;
    int frameCounter = 0;
    int actionWaitFrames = 0;
};

}  // namespace Zandrel::Vantora::Battle
