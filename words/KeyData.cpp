#include "KeyData.h"

#include "Files.h"
#include "MessageText.h"
#include "RuntimeError.h"

#include <QStringList>
#include <cstdlib>

namespace {

// 90 words of at most 12 letters and 760 numbers of at most six characters: 32 bytes each
// leaves room for quotes, blanks and line ends.
constexpr qint64 KeyFileLimit = (90 + 760) * 32;

// Reads the values in order, counting them from 1, so a message can say which one is wrong.
class ValueReader {
public:
    explicit ValueReader(const QString& path) : reader_(path, KeyFileLimit), fileName_(plat::messageFileName(path)) {}

    QString text() {
        next();
        return reader_.readString();
    }

    int number() {
        next();
        try {
            return reader_.readInteger();
        } catch (const plat::RuntimeError& error) {
            if (error.number() == plat::err::FileTooLarge) throw;
            fail(error.number(), QStringLiteral("value %1 is not a whole number (%2).").arg(count_).arg(error.description()));
        }
    }

    [[noreturn]] void fail(int number, const QString& what) const {
        throw plat::RuntimeError(number, fileName_ + QStringLiteral(": ") + what);
    }
    [[noreturn]] void refuse(const QString& what) const { fail(plat::err::InvalidData, what); }

private:
    void next() {
        ++count_;
        if (reader_.eof())
            fail(plat::err::InputPastEnd,
                 QStringLiteral("incomplete: it ends before value %1 of %2.").arg(count_).arg(850));
    }

    plat::SeqReader reader_;
    QString fileName_;
    int count_ = 0;
};

void Build_Shift_Of(KeyTables& t) {
    for (int c = 'a'; c <= 'z'; ++c) t.Shift_Of[c] = c - 32;
    const char* const pairs[] = {"'\"", ",<", "-_", ".>", "/?", "0)", "1!", "2@", "3#", "4$", "5%",
                                 "6^", "7&", "8*", "9(", ";:", "=+", "[{", "]}"};
    for (const char* pair : pairs) t.Shift_Of[static_cast<unsigned char>(pair[0])] = static_cast<unsigned char>(pair[1]);
}

void Build_Row_Key(KeyTables& t) {
    for (int i = 1; i <= 12; ++i) t.Row_Key[1][i] = 51 + i;
    for (int i = 1; i <= 12; ++i) t.Row_Key[2][i] = 63 + i;
    for (int i = 1; i <= 11; ++i) t.Row_Key[3][i] = 75 + i;
    for (int i = 1; i <= 10; ++i) t.Row_Key[4][i] = 88 + i;
}

bool Printable(int code) { return code >= 33 && code <= 126; }

void Check(const KeyTables& t, const ValueReader& file) {
    for (int row = 1; row <= 3; ++row) {
        for (int j = 1; j <= 30; ++j) {
            const QString& word = t.Words[row][j];
            const bool fits = !word.isEmpty() && word.size() <= 12 && word.at(0) >= QLatin1Char('a') &&
                              word.at(0) <= QLatin1Char('z') &&
                              std::all_of(word.cbegin(), word.cend(), [](QChar c) { return Printable(c.unicode()); });
            if (!fits)
                file.refuse(QStringLiteral("word %1 (\"%2\") must be 1 to 12 characters and begin with a small letter.")
                                .arg((row - 1) * 30 + j)
                                .arg(plat::messageField(word)));
        }
    }
    for (int row = 1; row <= 4; ++row) {
        int offered = 0;
        for (int j = 1; j <= 12; ++j) {
            const int k = t.Row_Chars[row][j];
            if (k == 0 || k == 13) continue;
            if (k < 0 || k > 122 || t.Shift_Of[k] == 0)
                file.refuse(QStringLiteral("row %1, place %2 holds %3, which is no key's character.").arg(row).arg(j).arg(k));
            ++offered;
        }
        if (offered == 0) file.refuse(QStringLiteral("row %1 offers no key.").arg(row));
    }
    for (int f = 1; f <= 8; ++f) {
        for (int row = 1; row <= 4; ++row) {
            const auto& fingerKeys = t.Finger_Keys[f][row];
            if (fingerKeys[0] < 1 || fingerKeys[0] > 3)
                file.refuse(QStringLiteral("finger %1, row %2: %3 keys, not 1 to 3.").arg(f).arg(row).arg(fingerKeys[0]));
            for (int k = 1; k <= fingerKeys[0]; ++k) {
                for (int code : {fingerKeys[k], fingerKeys[4 + k]}) {
                    if (!Printable(code) && code != 13 && code != -1)
                        file.refuse(QStringLiteral("finger %1, row %2: key %3 is %4, no key's character.")
                                        .arg(f)
                                        .arg(row)
                                        .arg(k)
                                        .arg(code));
                }
            }
        }
    }
    for (int c = 33; c <= 126; ++c) {
        const int row = std::abs(t.Key_Info[c][1]);
        const int place = std::abs(t.Key_Info[c][2]);
        if (row < 1 || row > 4 || place < 1 || place > KeysInRow[row])
            file.refuse(QStringLiteral("character %1 is placed at row %2, place %3, which is no key.")
                            .arg(c)
                            .arg(t.Key_Info[c][1])
                            .arg(t.Key_Info[c][2]));
    }
    for (int i = 0; i <= 46; ++i) {
        const int hand = t.Key_Map[i][0];
        const int picture = t.Key_Map[i][1];
        if ((hand != 1 && hand != 2) || picture < 0 || picture > 6)
            file.refuse(QStringLiteral("key %1 has hand %2 and finger picture %3.").arg(i + FirstKey).arg(hand).arg(picture));
    }
}

}  // namespace

int KeyTables::Key_Of(int code) const {
    return Row_Key.at(std::abs(Key_Info.at(code)[1])).at(std::abs(Key_Info.at(code)[2]));
}

QString Hand_Name(int hand) { return QStringList{QString(), "left", "right"}.at(hand); }
QString Finger_Name(int finger) { return QStringList{QString(), "little", "ring", "middle", "index"}.at(finger); }
QString Row_Word(int row) { return QStringList{QString(), "home", "top", "bottom", "number"}.at(row); }

int Practice_Row(int keyboardRow) { return std::array<int, 5>{0, 4, 2, 1, 3}.at(keyboardRow); }

KeyTables loadKeyData(const QString& path) {
    ValueReader file(path);
    KeyTables t;
    for (int row = 1; row <= 3; ++row)
        for (int j = 1; j <= 30; ++j) t.Words[row][j] = file.text();
    for (int row = 1; row <= 4; ++row)
        for (int j = 1; j <= 12; ++j) t.Row_Chars[row][j] = file.number();
    for (int i = 0; i < 48; ++i) file.number();
    for (int f = 1; f <= 8; ++f)
        for (int row = 1; row <= 4; ++row)
            for (int k = 0; k <= 8; ++k) t.Finger_Keys[f][row][k] = file.number();
    for (int c = 33; c <= 126; ++c)
        for (int col = 1; col <= 3; ++col) t.Key_Info[c][col] = file.number();
    for (int key = 52; key <= 98; ++key)
        for (int col = 0; col <= 1; ++col) t.Key_Map[key - 52][col] = file.number();

    // The left little finger's second bottom-row key is the left Shift, the right little
    // finger's third home-row key is Enter; neither Shift place of the bottom row nor the
    // home row's twelfth place offers the Character Drill a character.
    t.Finger_Keys[1][3][0] = 2;
    t.Finger_Keys[1][3][2] = -1;
    t.Finger_Keys[1][3][6] = -1;
    t.Finger_Keys[5][1][0] = 3;
    t.Finger_Keys[5][1][3] = 13;
    t.Finger_Keys[5][1][7] = 13;
    t.Row_Chars[1][12] = 0;
    t.Row_Chars[3][1] = 0;

    Build_Row_Key(t);
    Build_Shift_Of(t);
    Check(t, file);
    return t;
}
