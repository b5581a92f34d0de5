#pragma once
// Higher Math without its window: the tutor's pictured problems, the review facts, the
// practice problems and score, and the worksheet's problems.
//
// Every draw comes from the shared generator, in the order the functions state, so a seeded
// run always gives the same problems.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace hmath {

// Problem types as the type options number them.
constexpr int Multiplication = 0;
constexpr int Division = 1;
// Number sizes of the tutor.
constexpr int Small = 0;
constexpr int Large = 1;
// The factor option "Random".
constexpr int RandomFactor = -1;

// Shapes of the tutor's picture.
constexpr int Box = 1;
constexpr int Circle = 2;
constexpr int Triangle = 3;
constexpr int Hexagon = 4;

// The palette colour numbers of the four shape colours, by colour index 1 to 4.
constexpr int ShapeColors[5] = {0, 12, 11, 10, 14};

// A tutor problem: rows of like shapes, cols to a row.
struct TutorProblem {
    int shapeType = Box;  // 1 to 4
    int colorIndex = 1;   // 1 to 4, into ShapeColors
    int cols = 0;         // 0 to 6 small, 0 to 12 large
    int rows = 0;         // 1 to 6 small, 1 to 12 large
};

// Four draws: the shape floor(r * 4) + 1, the colour floor(r * 4) + 1, then the columns
// floor(r * 7) and rows floor(r * 6) + 1 (small) or floor(r * 13) and floor(r * 12) + 1 (large).
TutorProblem makeTutorProblem(int size);

// What the equation shows: first number, operator, second number, and the answer.
// Multiplication: cols x rows = rows * cols. Division: cols * rows / rows = cols.
int tutorFirst(const TutorProblem& p, int type);
int tutorSecond(const TutorProblem& p);
int tutorAnswer(const TutorProblem& p, int type);
QString operatorOf(int type);

// The number of digits of an answer from 0 to 999.
int answerDigits(int answer);

// One shape in the grid cell whose top left corner is (x, y), cell w by h, margins of 5 %
// (rounded half to even). A box is a rectangle, a circle a centre and radius; a triangle
// (point up) and a hexagon (flat top and bottom) are their whole-number corners.
QRectF boxIn(int x, int y, int w, int h);
QPointF circleCentre(int x, int y, int w, int h);
double circleRadius(int w);
QVector<QPointF> polygonIn(int shapeType, int x, int y, int w, int h);

// The thirteen review facts of a factor (0 to 12), k = 0 to 12, without blanks:
// "3x9=27" for multiplication, "27/9=3" for division.
QStringList reviewFacts(int type, int factor);

// A practice problem: the factor always stands second.
struct PracticeProblem {
    QString text;  // "7 x 9 =", "63 / 9 ="
    int answer = 0;
};

// n = floor(r * 13); then, for "Random" only, the factor floor(r * 13) (multiplication) or
// floor(r * 12) + 1 (division), so a random division never divides by 0.
PracticeProblem makePracticeProblem(int type, int factor);

// Whether a typed answer is right: its leading digits read as a number (none reads 0),
// leading zeros and any length allowed; a number too big for any answer is simply wrong.
bool answerMatches(const QString& typed, int answer);

// The score: floor(points / count * 10 + 0.5), kept within 0 to 100; 0 while count is not
// above 0.
int practiceScore(long long points, long long count);

// The printed worksheet.
struct WorksheetProblem {
    int first = 0;
    int second = 0;
};

// The highest factor: the factor, or 12 for "Random".
int worksheetFactor(int factor);
// "Multiplication (x) Problems" or "Division (/) Problems".
QString worksheetTitle(int type);
// The title, ", Highest Factor =" and the highest factor with its leading blank.
QString worksheetSubtitle(int type, int factor);
// 100 problems, two draws each: multiplication a = floor(r * 13), b = floor(r * (F + 1));
// division q = floor(r * 13), d = floor(r * F) + 1, shown as q * d and d.
QVector<WorksheetProblem> makeWorksheet(int type, int factor);

}  // namespace hmath
