#pragma once
// Math Race without its window: the problems a player gets, the points a right answer is
// worth, and where a car stands on the track.
//
// Every draw comes from the shared generator, in the order the functions state, so a seeded
// round always gives the same problems.

#include <QString>
#include <QVector>

namespace mrace {

// Problem types as the options dialog numbers them.
constexpr int Addition = 1;
constexpr int Subtraction = 2;
constexpr int Multiplication = 3;
constexpr int Division = 4;
constexpr int AnyType = 5;

// The progress a car needs to finish the race.
constexpr int RaceLength = 75;

struct Problem {
    QString text;  // as the child reads it, e.g. " 12 + 7 ="
    int answer = 0;
};

// A problem of type 1 to 4 whose numbers stay within biggest (5 to 500), each r a fresh
// draw in [0, 1), two draws in all:
//   addition:       sum = 1 + floor(r * biggest), a = 1 + floor(r * sum), b = sum - a (may be 0)
//   subtraction:    a = 1 + floor(r * biggest), b = 1 + floor(r * a); the answer a - b is 0 to a - 1
//   multiplication: p = 1 + floor(r * biggest), a = 1 + floor(r * sqrt p), b = floor(p / a)
//   division:       as multiplication, shown as the product divided by b; the answer is a
Problem makeProblem(int type, int biggest);

// The type of a player's next problem: types 1 to 4 as they are; "Any Type" draws one.
int turnType(int playerType);

// A right answer is worth a tenth of the gas left (gas 0 to 100 in tens): 10 before the
// first drain, 1 at the last moment.
int pointsFor(int gasLeft);

// The Left a car should reach for its progress: each point takes it a 75th of the way from
// the start line towards the finish line (one twip right of that place, rounded half to
// even), and it never goes beyond the finish line.
int carTargetLeft(int startX, int finishX, int progress);

// The Lefts a car passes through, in about ten equal steps from oldLeft towards newLeft,
// stopping at the last step that does not pass newLeft.
QVector<int> carSteps(int oldLeft, int newLeft);

}  // namespace mrace
