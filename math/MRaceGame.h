#pragma once
// Math Race's rounds and turns without the window: whose turn it is, each player's progress
// and who has finished when a round ends; a turn's problem, the clock draining the gas
// gauge, the typed answer and the points it earns.
//
// The window starts the Race at New Game, makes a Turn for each player's problem
// (MRaceProblems draws it), passes the Turn each tick of its clock and each answer typed with
// Enter, scores a right answer and then passes the turn on with nextPlayer.

#include "MRaceProblems.h"

#include <QString>
#include <array>

namespace mrace {

// The clock's first tick comes a second after See Problem and drains nothing; from then on
// the gauge loses 10 each (4 - clock speed) x 500 ms: 1500 slow, 1000 medium, 500 fast.
constexpr int FirstTickMs = 1000;
int drainInterval(int clockSpeed);

// The keys the answer box takes: the digits, Backspace and Enter; every other is dropped.
bool answerKey(int keyAscii);

// The rounds: players 1 to Players in turn, then a new round from player 1, until a round
// ends with someone at the race length.
class Race {
public:
    // A new game of this many players (1 to 4): no progress, player 1 up.
    void start(int players);
    // Adds the points of a right answer to the current player.
    void score(int points) { Progress[Cur_Player] += points; }
    // After a turn: true when the next player of the same round is up; otherwise the round
    // is over, player 1 is up for the next one and Finished says who has covered the race
    // length (every one of them finishes: there is no tie-break).
    bool nextPlayer();
    bool anyFinished() const;

    int Players = 0;
    int Cur_Player = 1;
    // Progress[p] and Finished[p] for players 1 to 4 (index 0 unused).
    std::array<int, 5> Progress{};
    std::array<int, 5> Finished{};
};

// One player's turn at a problem: the gauge full, the clock not yet started.
class Turn {
public:
    Turn() = default;
    explicit Turn(const Problem& problem) : Text(problem.text), Answer(problem.answer) {}

    enum class Tick {
        Started,  // the first tick: the drain starts (Turn_State 1), nothing drained
        Drained,  // the gauge is 10 lower
        Empty,    // the gauge has run empty: the time is up
    };
    Tick tick();
    // Whether the typed text, read as a number (an empty box counts as 0), is the answer.
    bool isRight(const QString& typed) const;
    // A right answer earns a tenth of the gas left.
    int points() const { return pointsFor(Gas); }

    QString Text;
    int Answer = 0;
    int Turn_State = 0;  // 0 until the clock's first tick, then 1
    int Gas = 100;       // the gauge, 100 to 0 in tens
};

}  // namespace mrace
