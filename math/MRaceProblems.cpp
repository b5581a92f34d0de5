#include "MRaceProblems.h"

#include "Format.h"
#include "Rnd.h"

#include <cmath>

namespace mrace {
namespace {

// A whole number from 1 to top, by one draw.
int drawUpTo(double top) { return static_cast<int>(std::floor(static_cast<double>(plat::Rnd()) * top)) + 1; }

// Each number with its leading blank: " 12 + 7 =".
QString problemText(int a, const char* sign, int b) {
    return plat::Str(a) + QLatin1Char(' ') + QLatin1String(sign) + plat::Str(b) + QStringLiteral(" =");
}

}  // namespace

Problem makeProblem(int type, int biggest) {
    Problem problem;
    switch (type) {
    case Addition: {
        problem.answer = drawUpTo(biggest);
        const int a = drawUpTo(problem.answer);
        problem.text = problemText(a, "+", problem.answer - a);
        break;
    }
    case Subtraction: {
        const int a = drawUpTo(biggest);
        const int b = drawUpTo(a);
        problem.answer = a - b;
        problem.text = problemText(a, "-", b);
        break;
    }
    default: {
        const int product = drawUpTo(biggest);
        const int a = drawUpTo(std::sqrt(static_cast<double>(product)));
        const int b = product / a;
        if (type == Division) {
            problem.answer = a;
            problem.text = problemText(a * b, "/", b);
        } else {
            problem.answer = a * b;
            problem.text = problemText(a, "x", b);
        }
        break;
    }
    }
    return problem;
}

int turnType(int playerType) { return playerType == AnyType ? drawUpTo(4) : playerType; }

int pointsFor(int gasLeft) { return gasLeft / 10; }

int carTargetLeft(int startX, int finishX, int progress) {
    const int target =
        plat::RoundHalfEven(startX - static_cast<double>(startX - finishX) * progress / RaceLength + 1);
    return target < finishX ? finishX : target;
}

QVector<int> carSteps(int oldLeft, int newLeft) {
    const int step = plat::RoundHalfEven((newLeft - oldLeft) / 10.0);
    // A car already where it should be stands still.
    if (step == 0) return {};
    QVector<int> lefts;
    for (int x = oldLeft; step < 0 ? x >= newLeft : x <= newLeft; x += step) lefts.append(x);
    return lefts;
}

}  // namespace mrace
