#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "command/CommandServices.h"

namespace Zandrel::Vantora::Command {

// The command services with no scene and no screen, over a given world and
// player (not owned): for the tests and the all-computer headless run.
//
// Every screen call is kept in a journal, in order. Every choice (officers,
// nation, soldiers, castles) and every question is held pending until the
// caller answers it, first asked first answered, unless a fixed answer is set
// for questions. Battles are held until the caller ends them, or handed to
// the battle runner the caller installs.
class HeadlessCommandServices : public CommandServices {
public:
    // One screen call.
    struct ScreenCall {
        enum class Kind {
            Message,      // text, colour
            Status,       // text = nation name; numbers = rank, money, point, fame
            RelationMap,  //
            RouninnMap,   //
            Value,        // numbers = castle ID, 1 up / 0 down, value
            CastleInfo,   // numbers = castle ID (0 for none)
            Achievement,  // numbers = type
            DebugLine,    // text
            GameOver,     //
            GameClear,    //
        };
        Kind kind = Kind::Message;
        std::string text;
        eng::Color4B colour;
        std::vector<int> numbers;
    };

    // One pending choice or question.
    struct Request {
        enum class Kind { Officers, Nation, Conscription, Castles, Question };
        Kind kind = Kind::Officers;
        std::vector<Human::Human*> officers;  // Officers, Conscription
        RowType rowType = RowType::TYPE_A;
        Choice choice = Choice::Single;
        int baseMoney = 0;
        int basePoint = 0;
        int shownValue = 0;          // Conscription
        std::vector<int> castleIDs;  // Castles
        std::string text;            // Question
        AskType askType = AskType::TYPE_OK;
        OfficersCallback onOfficers;
        NationsCallback onNations;
        ConscriptionCallback onConscription;
        CastlesCallback onCastles;
        CastlesCallback onClosed;
        AnswerCallback onAnswer;
        Callback onCancel;
    };

    struct BattleRequest {
        int castleID = 0;
        int attackerNationID = 0;
        std::vector<Human::Human*> attackers;
        int defenderNationID = 0;
        std::vector<Human::Human*> defenders;
        bool hidden = false;
        Callback onEnd;
    };
    // Receives each battle instead of the pending list; it runs onEnd itself.
    using BattleRunner = std::function<void(const BattleRequest&)>;

    HeadlessCommandServices(DatabasePipe* pipe, PlayerAttribute* attribute);

    DatabasePipe* getPipe() override { return pipe; }
    PlayerAttribute* getPlayerAttribute() override { return attribute; }
    void showMessage(const std::string& text, eng::Color4B colour) override;
    void showStatus(int rank, const std::string& nationName, int money, int point,
                    int fame) override;
    void updateRelationMap() override;
    void updateRouninnMap() override;
    void showValue(int castleID, bool up, int value) override;
    void updateCastleInfo(Castle::Castle* castle) override;
    void awardAchievement(int type) override;
    void addDebugLine(const std::string& text) override;
    bool isGameOver() override;
    bool isGameClear() override;
    void executeGameOver() override;
    void executeGameClear() override;
    void pickOfficers(const std::vector<Human::Human*>& officers, RowType rowType, Choice choice,
                      int baseMoney, int basePoint, OfficersCallback onSubmit,
                      Callback onCancel) override;
    void pickNation(Choice choice, NationsCallback onSubmit, Callback onCancel) override;
    void pickConscription(const std::vector<Human::Human*>& officers, int shownValue,
                          ConscriptionCallback onSubmit, Callback onCancel) override;
    void selectCastles(const std::vector<int>& castleIDs, CastlesCallback onEnd,
                       CastlesCallback onClosed) override;
    void ask(const std::string& text, AskType type, AnswerCallback onAnswer) override;
    void startBattle(int castleID, int attackerNationID,
                     const std::vector<Human::Human*>& attackers, int defenderNationID,
                     const std::vector<Human::Human*>& defenders, bool hidden,
                     Callback onEnd) override;

    // --- journal -------------------------------------------------------------
    const std::vector<ScreenCall>& journal() const { return calls; }
    // The message lines only, in order.
    std::vector<ScreenCall> messages() const;
    int countCalls(ScreenCall::Kind kind) const;
    void clearJournal() { calls.clear(); }

    // --- choices and questions ---------------------------------------------
    // The oldest pending request; null when none is pending.
    const Request* pending() const { return requests.empty() ? nullptr : &requests.front(); }
    std::size_t pendingCount() const { return requests.size(); }
    // Each answers the oldest request, which must be of the matching kind;
    // false (nothing run) when it is not. The request leaves the list before
    // its callback runs.
    bool submitOfficers(const std::vector<Human::Human*>& chosen);
    bool submitNation(Nation::Nation* nation);
    bool submitConscription(const std::vector<Human::Tyouhei>& records);
    bool submitCastles(const std::vector<int>& chosen);
    bool closeCastles();
    // Cancels a picker (officers, nation, conscription).
    bool cancel();
    bool answer(Answer answerGiven);
    // From now on questions are answered at once: an OK box with OK, a Yes/No
    // box with this answer. Empty again holds them.
    void setFixedAnswer(std::optional<Answer> fixed) { fixedAnswer = fixed; }

    // --- battles -------------------------------------------------------------
    const std::deque<BattleRequest>& pendingBattles() const { return battles; }
    // Ends the oldest pending battle: it leaves the list, then its onEnd runs.
    bool endBattle();
    void setBattleRunner(BattleRunner runner) { battleRunner = std::move(runner); }

private:
    bool takeFront(Request::Kind kind, Request* out);
    void record(ScreenCall::Kind kind, std::string text = {}, eng::Color4B colour = {},
                std::vector<int> numbers = {});

    DatabasePipe* pipe;          // not owned
    PlayerAttribute* attribute;  // not owned
    std::vector<ScreenCall> calls;
    std::deque<Request> requests;
    std::deque<BattleRequest> battles;
    std::optional<Answer> fixedAnswer;
    BattleRunner battleRunner;
};

}  // namespace Zandrel::Vantora::Command
