#include "Routines.h"

#include "Clock.h"
#include "Form.h"
#include "Help.h"
#include "MsgBox.h"
#include "Rnd.h"
#include "RuntimeError.h"
#include "Sound.h"
#include "frmMenu.h"

#include <cmath>

QString AppFolder;

namespace {

// Soundex digit of each letter A to Z.
constexpr char soundexDigits[27] = "01230120022455012623010202";

int soundexDigit(QChar letter) { return soundexDigits[letter.unicode() - 'A'] - '0'; }

}  // namespace

QString Full_Path(const QString& fileName) { return AppFolder + fileName; }

void Play_Sound(const QString& file, int flags) {
    if (file.isEmpty()) return;
    plat::Sound::stop();
    plat::Sound::play(file, flags == SoundWait);
}

void Shuffle_Numbers(int n, QVector<int>& a) {
    for (int i = 1; i <= n; ++i) a[i] = i;
    for (int j = n; j >= 2; --j) {
        const int k = static_cast<int>(std::floor(j * plat::Rnd())) + 1;
        std::swap(a[k], a[j]);
    }
}

void Refuse_Content(plat::Form& window, const QString& message, const QString& title) {
    plat::MsgBox(message, plat::mb::Critical, title);
    window.Unload();
    plat::Forms::get<frmMenu>().Show();
}

void Refuse_Content_File(plat::Form& window, const plat::RuntimeError& error, const QString& title) {
    Refuse_Content(window, QStringLiteral("File missing/incomplete - Reinstall program\r\r") + error.description(), title);
}

void Wait_Time(float seconds) {
    if (seconds <= 0) return;
    plat::Clock::block(static_cast<std::uint32_t>(std::ceil(seconds * 1000.0f)));
}

QString Soundex_Code(const QString& word) {
    if (word.isEmpty()) return {};
    const QString upper = word.toUpper();
    QString code(upper.at(0));
    int previous = -1;
    for (qsizetype i = 1; i < upper.size(); ++i) {
        const QChar c = upper.at(i);
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) continue;
        const int digit = soundexDigit(c);
        if (digit != 0 && digit != previous) code += QChar('0' + digit);
        previous = digit;
    }
    return code;
}

void Show_Help(int helpContextId) { plat::Help::showTopic(Full_Path(QStringLiteral("lumbrel.hlp")), helpContextId); }

void Show_Help_Contents() { plat::Help::showContents(Full_Path(QStringLiteral("lumbrel.HLP"))); }
