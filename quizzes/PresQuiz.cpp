#include "PresQuiz.h"

#include "Rnd.h"
#include "Routines.h"
#include "TypedAnswer.h"

#include <cmath>
#include <utility>

namespace {

// 1 plus the whole part of (n times a uniform draw).
int draw(int n) { return 1 + static_cast<int>(std::floor(n * static_cast<double>(plat::Rnd()))); }

}  // namespace

void PresQuiz::Draw_President(const PresData& data) { Pres_Num = draw(data.Count); }

void PresQuiz::New_Question(const PresData& data, int mode) {
    Draw_President(data);
    Pick_Presidents(data);
    Clue_Count = 1;
    if (mode == ModeWho) return;
    Shuffle_Numbers(PresItems, Clue_Order);
    Lead_With_A_Telling_Clue(data);
}

void PresQuiz::Lead_With_A_Telling_Clue(const PresData& data) {
    auto tellsApart = [&](int item) {
        for (int m = 1; m <= 4; ++m) {
            if (m != Correct_Choice && data.Clue_Fits(item, Pres_Num, Choice_Num[m])) return false;
        }
        return true;
    };
    for (int k = 1; k <= PresItems; ++k) {
        if (tellsApart(Clue_Order[k])) {
            std::swap(Clue_Order[1], Clue_Order[k]);
            return;
        }
    }
}

void PresQuiz::Pick_Presidents(const PresData& data) {
    const int last = data.Count;
    Missing_Pos = draw(3);

    // The row: three consecutive records with the asked one at Missing_Pos, moved inside
    // the file at either end.
    for (int j = 1; j <= 3;) {
        Who_Num[j] = Pres_Num + j - Missing_Pos;
        while (Who_Num[j] < 1) {
            --Missing_Pos;
            Who_Num[j] = Pres_Num + j - Missing_Pos;
        }
        if (Who_Num[j] > last) {
            ++Missing_Pos;
            j = 1;
            continue;
        }
        ++j;
    }
    Choice_Num[1] = Who_Num[Missing_Pos];

    // The six records around the row; the three outside it are the other names.
    int start = Missing_Pos == 3 ? Who_Num[1] - 1 : Who_Num[1] - 2;
    while (start < 1) ++start;
    while (start + 5 > last) --start;
    int count = 1;
    int slot = 2;
    for (int k = start; k <= start + 5; ++k) {
        if (k >= Who_Num[1] && k <= Who_Num[3]) continue;
        Choice_Num[slot++] = k;
        if (data.Same_Person(k, Pres_Num)) ++count;
    }

    // A man who served twice is never offered against himself: his other record gives way
    // to the next record past the six, or the one before them.
    if (count >= 2) {
        for (int m = 2; m <= 4; ++m) {
            if (!data.Same_Person(Choice_Num[m], Pres_Num)) continue;
            Choice_Num[m] = (Missing_Pos == 3 || start + 6 > last) ? start - 1 : start + 6;
            break;
        }
    }

    // A plain exchange of each place with any of the four, not a Fisher-Yates shuffle.
    for (int m = 1; m <= 4; ++m) std::swap(Choice_Num[m], Choice_Num[draw(4)]);
    for (int m = 1; m <= 4; ++m) {
        if (Choice_Num[m] == Who_Num[Missing_Pos]) {
            Correct_Choice = m;
            break;
        }
    }
}

bool PresQuiz::Typed_Right(const PresData& data, const QString& text) const {
    QStringList lastNames;
    for (int r = 1; r <= data.Count; ++r) lastNames << data.field(r, 2);
    return Typed_Answer_Right(text, {data.field(Pres_Num, 2)}, lastNames);
}

PresStep PresQuiz::Wrong_Try(int mode, bool typed) {
    ++Clue_Count;
    if (mode != ModeWho) return Clue_Count <= PresItems ? PresStep::Show_Clue : PresStep::Reveal;
    if (Clue_Count == 2) return PresStep::Show_Hint;
    if (typed && Clue_Count >= 4) return PresStep::Reveal;
    return PresStep::Nothing;
}

PresStep PresQuiz::Clue_Pressed() {
    ++Clue_Count;
    return Clue_Count > PresItems ? PresStep::Reveal : PresStep::Show_Clue;
}
