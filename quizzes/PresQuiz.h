#pragma once
// The questions of US Presidents, without the window: the president asked about, the row of
// three shown in Who Is Missing?, the four names offered, the order of the clues in Name the
// President, and what a try or a press of Clue leads to. Every draw comes from the shared
// generator, in a fixed order: 1 for the president, 1 for his place in the row, 4 for the
// order of the names, and in Name the President 9 more for the order of the clues.

#include "PresData.h"

#include <QString>
#include <QVector>

#include <array>

// The modes, numbered as the mode buttons.
constexpr int ModeReview = 1;
constexpr int ModeWho = 2;
constexpr int ModeName = 3;

// What the window does after a wrong try or a press of Clue.
enum class PresStep {
    Nothing,     // the question stays as it is
    Show_Clue,   // show item Clue_Order(Clue_Count)
    Show_Hint,   // show the missing president's picture
    Reveal       // reveal the answer
};

struct PresQuiz {
    int Pres_Num = 1;
    std::array<int, 4> Who_Num{};     // 1 to 3: the row; the element at Missing_Pos is Pres_Num
    int Missing_Pos = 1;
    std::array<int, 5> Choice_Num{};  // 1 to 4: the offered names
    int Correct_Choice = 1;
    QVector<int> Clue_Order = QVector<int>(PresItems + 1);  // 1 to 10
    int Clue_Count = 1;
    int Answer_Shown = 0;

    // Pres_Num = 1 plus the whole part of (Count times a uniform draw).
    void Draw_President(const PresData& data);
    // Draws the president and fills the row and the names; in Name the President (any mode
    // but Who Is Missing?) also the order of the clues, led by one that tells him apart.
    // Clue_Count = 1.
    void New_Question(const PresData& data, int mode);
    // Fills Who_Num, Missing_Pos, Choice_Num and Correct_Choice for Pres_Num (5 draws).
    void Pick_Presidents(const PresData& data);
    // The first clue shown must be true of the asked man alone among the four names offered,
    // or the child could not choose: when it is also true of another name (the same party or
    // birthplace), the first later clue that is true of none of them changes places with it.
    // The picture, ordinal and term always are. Draws nothing.
    void Lead_With_A_Telling_Clue(const PresData& data);

    // A typed name is right when it names the president's last name, misspelt or not, and
    // not another president's (TypedAnswer.h).
    bool Typed_Right(const PresData& data, const QString& text) const;
    // A wrong try: Clue_Count goes up, then the next clue, the hint, the reveal or nothing.
    PresStep Wrong_Try(int mode, bool typed);
    // A press of Clue: Clue_Count goes up, then the next clue or, after the tenth, the reveal.
    PresStep Clue_Pressed();
};
