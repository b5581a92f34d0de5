#include "HMathProblems.h"

#include "Format.h"
#include "Rnd.h"

#include <cmath>

namespace hmath {
namespace {

// A whole number from 0 to top - 1, by one draw.
int drawBelow(int top) { return static_cast<int>(std::floor(static_cast<double>(plat::Rnd()) * top)); }

QString digits(int value) { return plat::Format(value, QStringLiteral("#0")); }

}  // namespace

TutorProblem makeTutorProblem(int size) {
    TutorProblem p;
    p.shapeType = drawBelow(4) + 1;
    p.colorIndex = drawBelow(4) + 1;
    if (size == Small) {
        p.cols = drawBelow(7);
        p.rows = drawBelow(6) + 1;
    } else {
        p.cols = drawBelow(13);
        p.rows = drawBelow(12) + 1;
    }
    return p;
}

int tutorFirst(const TutorProblem& p, int type) { return type == Division ? p.cols * p.rows : p.cols; }

int tutorSecond(const TutorProblem& p) { return p.rows; }

int tutorAnswer(const TutorProblem& p, int type) { return type == Division ? p.cols : p.cols * p.rows; }

QString operatorOf(int type) { return type == Division ? QStringLiteral("/") : QStringLiteral("x"); }

int answerDigits(int answer) {
    int count = 1;
    if (answer > 9) count = 2;
    if (answer > 99) count = 3;
    return count;
}

QRectF boxIn(int x, int y, int w, int h) {
    const int mx = plat::RoundHalfEven(0.05 * w);
    const int my = plat::RoundHalfEven(0.05 * h);
    return QRectF(QPointF(x + mx, y + my), QPointF(x + w - mx, y + h - my));
}

QPointF circleCentre(int x, int y, int w, int h) { return {x + 0.5 * w, y + 0.5 * h}; }

double circleRadius(int w) { return 0.45 * w; }

QVector<QPointF> polygonIn(int shapeType, int x, int y, int w, int h) {
    const int mx = plat::RoundHalfEven(0.05 * w);
    const int my = plat::RoundHalfEven(0.05 * h);
    auto at = [](double value) { return static_cast<double>(plat::RoundHalfEven(value)); };
    if (shapeType == Triangle) {
        return {{at(x + mx), at(y + h - my)}, {at(x + 0.5 * w), at(y + my)}, {at(x + w - mx), at(y + h - my)}};
    }
    return {{at(x + mx), at(y + 0.5 * h)},     {at(x + 0.25 * w), at(y + my)},     {at(x + 0.75 * w), at(y + my)},
            {at(x + w - mx), at(y + 0.5 * h)}, {at(x + 0.75 * w), at(y + h - my)}, {at(x + 0.25 * w), at(y + h - my)}};
}

QStringList reviewFacts(int type, int factor) {
    QStringList facts;
    for (int k = 0; k <= 12; ++k) {
        if (type == Division) {
            facts << plat::Format(factor * k, QStringLiteral("##0")) + QLatin1Char('/') + digits(factor) +
                         QLatin1Char('=') + digits(k);
        } else {
            facts << digits(k) + QLatin1Char('x') + digits(factor) + QLatin1Char('=') +
                         plat::Format(k * factor, QStringLiteral("##0"));
        }
    }
    return facts;
}

PracticeProblem makePracticeProblem(int type, int factor) {
    const int n = drawBelow(13);
    int f = factor;
    if (f == RandomFactor) f = type == Division ? drawBelow(12) + 1 : drawBelow(13);
    PracticeProblem p;
    if (type == Division) {
        p.text = plat::Format(f * n, QStringLiteral("##0")) + QStringLiteral(" / ") + digits(f) + QStringLiteral(" =");
        p.answer = n;
    } else {
        p.text = digits(n) + QStringLiteral(" x ") + digits(f) + QStringLiteral(" =");
        p.answer = f * n;
    }
    return p;
}

bool answerMatches(const QString& typed, int answer) {
    qsizetype end = 0;
    while (end < typed.size() && typed.at(end) >= QLatin1Char('0') && typed.at(end) <= QLatin1Char('9')) ++end;
    qsizetype start = 0;
    while (start < end && typed.at(start) == QLatin1Char('0')) ++start;
    // Leading zeros dropped, no answer has more than three digits.
    if (end - start > 3) return false;
    int value = 0;
    for (qsizetype i = start; i < end; ++i) value = value * 10 + (typed.at(i).unicode() - '0');
    return value == answer;
}

int practiceScore(long long points, long long count) {
    if (count <= 0) return 0;
    const double score = std::floor(static_cast<double>(points) / static_cast<double>(count) * 10 + 0.5);
    if (score < 0) return 0;
    if (score > 100) return 100;
    return static_cast<int>(score);
}

int worksheetFactor(int factor) { return factor == RandomFactor ? 12 : factor; }

QString worksheetTitle(int type) {
    return type == Division ? QStringLiteral("Division (/) Problems") : QStringLiteral("Multiplication (x) Problems");
}

QString worksheetSubtitle(int type, int factor) {
    return worksheetTitle(type) + QStringLiteral(", Highest Factor =") + plat::Str(worksheetFactor(factor));
}

QVector<WorksheetProblem> makeWorksheet(int type, int factor) {
    const int highest = worksheetFactor(factor);
    QVector<WorksheetProblem> problems;
    for (int i = 0; i < 100; ++i) {
        if (type == Division) {
            const int q = drawBelow(13);
            const int d = drawBelow(highest) + 1;
            problems.append({q * d, d});
        } else {
            const int a = drawBelow(13);
            const int b = drawBelow(highest + 1);
            problems.append({a, b});
        }
    }
    return problems;
}

}  // namespace hmath
