/*
 * Takes the place of the screens, so that commands can run without a display. Output such as
 * messages, status and achievements is appended to calls as plain records. Whatever would wait for
 * the player is queued in requests together with its callbacks, and battles are queued in battles.
 * The driving code then calls a submit, answer, cancel or end method, which takes the oldest entry
 * and runs its callback. A fixedAnswer or a battleRunner bypasses the queue, and the command may
 * then continue inside its own call.
 */
#include "command/HeadlessCommandServices.h"

#include <utility>

#include "command/Tyouhei.h"
#include "rules/GameEnd.h"
#include "world/Castle.h"

namespace Zandrel::Vantora::Command {

using Kind = HeadlessCommandServices::ScreenCall::Kind;

// Both pointers are kept for the end-of-game tests, so what they point to must still exist when
// isGameOver() or isGameClear() is asked.
HeadlessCommandServices::HeadlessCommandServices(DatabasePipe* worldPipe,
                                                 PlayerAttribute* playerAttribute)
    : pipe(worldPipe), attribute(playerAttribute) {}

// The common path of the recording methods. The meaning of numbers depends on kind, so a reader
// must know the order its writer used.
void HeadlessCommandServices::record(ScreenCall::Kind kind, std::string text, eng::Color4B colour,
                                     std::vector<int> numbers) {
    ScreenCall call;
    call.kind = kind;
    call.text = std::move(text);
    call.colour = colour;
    call.numbers = std::move(numbers);
    calls.push_back(std::move(call));
}

void HeadlessCommandServices::showMessage(const std::string& text, eng::Color4B colour) {
    record(Kind::Message, text, colour);
}

void HeadlessCommandServices::showStatus(int rank, const std::string& nationName, int money,
                                         int point, int fame) {
    // The nation's name is stored as the text, and the numbers keep the order rank, money, point,
    // fame.
    record(Kind::Status, nationName, {}, {rank, money, point, fame});
}

void HeadlessCommandServices::updateRelationMap() {
    record(Kind::RelationMap);
}

void HeadlessCommandServices::updateRouninnMap() {
    record(Kind::RouninnMap);
}

void HeadlessCommandServices::showValue(int castleID, bool up, int value) {
    // The order is castle ID, direction (1 for up, 0 for down), value: a rise of 10 at castle 3 is
    // stored as 3, 1, 10.
    record(Kind::Value, {}, {}, {castleID, up ? 1 : 0, value});
}

void HeadlessCommandServices::updateCastleInfo(Castle::Castle* castle) {
    // A null castle is recorded as ID 0.
    record(Kind::CastleInfo, {}, {}, {castle ? castle->getCastleID() : 0});
}

void HeadlessCommandServices::awardAchievement(int type) {
    record(Kind::Achievement, {}, {}, {type});
}

void HeadlessCommandServices::addDebugLine(const std::string& text) {
    record(Kind::DebugLine, text);
}

// This is evaluated by the real rules, not recorded, so a command takes the same branch as with
// screens; executeGameOver() then merely leaves a record.
bool HeadlessCommandServices::isGameOver() {
    return GameEnd::isGameOver(attribute, pipe);
}

bool HeadlessCommandServices::isGameClear() {
    return GameEnd::isGameClear(attribute, pipe);
}

void HeadlessCommandServices::executeGameOver() {
    record(Kind::GameOver);
}

void HeadlessCommandServices::executeGameClear() {
    record(Kind::GameClear);
}

// Returns at once with nothing chosen; the command goes on when submitOfficers() or cancel()
// reaches this request. The list is copied, so the caller's vector may go, but the officers
// themselves are still referred to by pointer.
void HeadlessCommandServices::pickOfficers(const std::vector<Human::Human*>& officers,
                                           RowType rowType, Choice choice, int baseMoney,
                                           int basePoint, OfficersCallback onSubmit,
                                           Callback onCancel) {
    Request request;
    request.kind = Request::Kind::Officers;
    request.officers = officers;
    request.rowType = rowType;
    request.choice = choice;
    request.baseMoney = baseMoney;
    request.basePoint = basePoint;
    request.onOfficers = std::move(onSubmit);
    request.onCancel = std::move(onCancel);
    requests.push_back(std::move(request));
}

void HeadlessCommandServices::pickNation(Choice choice, NationsCallback onSubmit,
                                         Callback onCancel) {
    Request request;
    request.kind = Request::Kind::Nation;
    request.choice = choice;
    request.onNations = std::move(onSubmit);
    request.onCancel = std::move(onCancel);
    requests.push_back(std::move(request));
}

void HeadlessCommandServices::pickConscription(const std::vector<Human::Human*>& officers,
                                               int shownValue, ConscriptionCallback onSubmit,
                                               Callback onCancel) {
    Request request;
    request.kind = Request::Kind::Conscription;
    request.officers = officers;
    request.shownValue = shownValue;
    request.onConscription = std::move(onSubmit);
    request.onCancel = std::move(onCancel);
    requests.push_back(std::move(request));
}

// Has two ways out, onCastles for a choice and onClosed for closing without one. It sets no
// onCancel, which is why cancel() refuses this kind.
void HeadlessCommandServices::selectCastles(const std::vector<int>& castleIDs,
                                            CastlesCallback onEnd, CastlesCallback onClosed) {
    Request request;
    request.kind = Request::Kind::Castles;
    request.castleIDs = castleIDs;
    request.onCastles = std::move(onEnd);
    request.onClosed = std::move(onClosed);
    requests.push_back(std::move(request));
}

// With a fixedAnswer the callback runs before ask() returns, so a caller must have its state ready
// beforehand, as Shinkou does by setting Phase::Wait first.
void HeadlessCommandServices::ask(const std::string& text, AskType type, AnswerCallback onAnswer) {
    if (fixedAnswer) {
        // A box of TYPE_OK is answered STATE_OK even when the fixed answer is a different one.
        const Answer given = type == AskType::TYPE_OK ? Answer::STATE_OK : *fixedAnswer;
        if (onAnswer) onAnswer(given);
        return;
    }
    Request request;
    request.kind = Request::Kind::Question;
    request.text = text;
    request.askType = type;
    request.onAnswer = std::move(onAnswer);
    requests.push_back(std::move(request));
}

void HeadlessCommandServices::startBattle(int castleID, int attackerNationID,
                                          const std::vector<Human::Human*>& attackers,
                                          int defenderNationID,
                                          const std::vector<Human::Human*>& defenders, bool hidden,
                                          Callback onEnd) {
    BattleRequest battle;
    battle.castleID = castleID;
    battle.attackerNationID = attackerNationID;
    battle.attackers = attackers;
    battle.defenderNationID = defenderNationID;
    battle.defenders = defenders;
    battle.hidden = hidden;
    battle.onEnd = std::move(onEnd);
    // A runner takes over the battle, including the duty to call onEnd. Such a battle is not
    // queued, so endBattle() will not find it.
    if (battleRunner) {
        battleRunner(battle);
        return;
    }
    battles.push_back(std::move(battle));
}

// Returns copies in the order the messages were shown; calls keeps its records.
std::vector<HeadlessCommandServices::ScreenCall> HeadlessCommandServices::messages() const {
    std::vector<ScreenCall> out;
    for (const ScreenCall& call : calls) {
        if (call.kind == Kind::Message) out.push_back(call);
    }
    return out;
}

int HeadlessCommandServices::countCalls(ScreenCall::Kind kind) const {
    int count = 0;
    for (const ScreenCall& call : calls) {
        if (call.kind == kind) ++count;
    }
    return count;
}

// Only the oldest request can be taken. If its kind differs, the queue and out stay untouched and
// the caller returns false, which reveals a command waiting for something else.
bool HeadlessCommandServices::takeFront(Request::Kind kind, Request* out) {
    if (requests.empty() || requests.front().kind != kind) return false;
    *out = std::move(requests.front());
    // Removed before the caller runs the callback, which may queue the next request: choosing a
    // castle in the war council leads on to the officer picker.
    requests.pop_front();
    return true;
}

// True means that the request was taken, even if it carried no callback. An empty list is passed
// on like any other.
bool HeadlessCommandServices::submitOfficers(const std::vector<Human::Human*>& chosen) {
    Request request;
    if (!takeFront(Request::Kind::Officers, &request)) return false;
    if (request.onOfficers) request.onOfficers(chosen);
    return true;
}

bool HeadlessCommandServices::submitNation(Nation::Nation* nation) {
    Request request;
    if (!takeFront(Request::Kind::Nation, &request)) return false;
    std::vector<Nation::Nation*> chosen;
    // A null nation submits an empty choice, which differs from cancel(): onNations runs, not
    // onCancel.
    if (nation != nullptr) chosen.push_back(nation);
    if (request.onNations) request.onNations(chosen);
    return true;
}

bool HeadlessCommandServices::submitConscription(const std::vector<Human::Tyouhei>& records) {
    Request request;
    if (!takeFront(Request::Kind::Conscription, &request)) return false;
    if (request.onConscription) request.onConscription(records);
    return true;
}

bool HeadlessCommandServices::submitCastles(const std::vector<int>& chosen) {
    Request request;
    if (!takeFront(Request::Kind::Castles, &request)) return false;
    if (request.onCastles) request.onCastles(chosen);
    return true;
}

// Closes the selection with an empty list through onClosed; onCastles is not run.
bool HeadlessCommandServices::closeCastles() {
    Request request;
    if (!takeFront(Request::Kind::Castles, &request)) return false;
    if (request.onClosed) request.onClosed({});
    return true;
}

bool HeadlessCommandServices::cancel() {
    if (requests.empty()) return false;
    const Request::Kind kind = requests.front().kind;
    // These two kinds carry no cancel callback. Taking them would leave the command waiting for
    // good, so they stay at the front for their own methods.
    if (kind == Request::Kind::Castles || kind == Request::Kind::Question) return false;
    Request request;
    // The result needs no test, as kind was read from this same front entry.
    takeFront(kind, &request);
    if (request.onCancel) request.onCancel();
    return true;
}

bool HeadlessCommandServices::answer(Answer answerGiven) {
    Request request;
    if (!takeFront(Request::Kind::Question, &request)) return false;
    if (request.onAnswer) request.onAnswer(answerGiven);
    return true;
}

// Ends the oldest queued battle. It is moved out and removed first, so onEnd stays alive while it
// runs and may start another battle without disturbing the queue.
bool HeadlessCommandServices::endBattle() {
    if (battles.empty()) return false;
    BattleRequest battle = std::move(battles.front());
    battles.pop_front();
    if (battle.onEnd) battle.onEnd();
    return true;
}

}  // namespace Zandrel::Vantora::Command
