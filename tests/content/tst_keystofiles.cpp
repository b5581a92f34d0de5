// A file the program writes is one it reads back the same. What any keys can put into the
// boxes whose text is saved (the players' names in the settings file, the words of a word
// list, the titles, labels, values and scale of a graph) is written and read back equal: every
// printable key of a US keyboard, shifted and not, and letters of the Windows code page, then
// a seeded sweep of keys with every modifier, editing keys, letters beyond the code page, and
// text pasted by every route (Ctrl+V, Shift+Insert, the box's menu, an input method, a drop),
// through the real boxes of the real windows. And every box with a key filter takes exactly
// the characters its file or its use can hold.

#include "ChildBoxes.h"
#include "Controls.h"
#include "Files.h"
#include "GraphFile.h"
#include "GraphModel.h"
#include "RuntimeError.h"
#include "Harness.h"
#include "SRaceList.h"
#include "Settings.h"
#include "frmGraphs.h"
#include "frmMRace.h"
#include "frmSRace.h"
#include "optMRace.h"
#include "optSRace.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

using boxes::inner;

// A key as a keyboard sends it: its key, the character it types and Shift where it is held.
struct PrintableKey {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

// Every character a US keyboard types, unshifted and shifted, then letters of the Windows
// code page a child's keyboard may type, and two beyond it.
const std::vector<PrintableKey>& everyPrintableKey() {
    static const std::vector<PrintableKey> keys = [] {
        std::vector<PrintableKey> all;
        for (char c : QByteArray("`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./ "))
            all.push_back({QTest::asciiToKey(c), QString(QLatin1Char(c)), Qt::NoModifier});
        for (char c : QByteArray("~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?"))
            all.push_back({QTest::asciiToKey(c), QString(QLatin1Char(c)), Qt::ShiftModifier});
        for (const char* letter : {"é", "ñ", "ü", "ß", "Æ", "ø", "€", "Œ", "š", "Ÿ", "ƒ", "λ", "Ł"})
            all.push_back({Qt::Key_unknown, QString::fromUtf8(letter), Qt::NoModifier});
        return all;
    }();
    return keys;
}

void typeKey(QWidget* widget, const PrintableKey& key) {
    QTest::sendKeyEvent(QTest::Click, widget, key.key, key.text, key.modifiers);
    Harness::settle();
}

// Each character of the texts once, in the order of their codes.
QString charactersOf(const QString& text) {
    QString sorted = text;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

// Pieces of pasted text: letters, digits, what a quoted field cannot hold, control
// characters, letters the code page has and has not.
const QStringList& pastePieces() {
    static const QStringList pieces{
        QStringLiteral("a"),  QStringLiteral("Zq"), QStringLiteral("7"),     QStringLiteral("-"),    QStringLiteral("'"),
        QStringLiteral("\""), QStringLiteral(","),  QStringLiteral(" "),     QStringLiteral("\t"),   QStringLiteral("\r\n"),
        QStringLiteral("\n"), QStringLiteral("\r"), QString(QChar(0)),       QStringLiteral("\x1b"), QStringLiteral("\x07"),
        QStringLiteral("."),  QStringLiteral("1.5"), QString::fromUtf8("é"), QString::fromUtf8("€"), QString::fromUtf8("λ"),
        QString::fromUtf8("Ł"), QString::fromUtf8("😀"), QStringLiteral("\u200d"), QStringLiteral("\u0085"),
    };
    return pieces;
}

QString randomText(QRandomGenerator& random) {
    // Now and then a text longer than any box holds.
    if (random.bounded(40) == 0) return QString(plat::LongestBoxText + 100, QLatin1Char('x'));
    QString text;
    const int pieces = 1 + random.bounded(8);
    for (int i = 0; i < pieces; ++i) text += pastePieces()[random.bounded(static_cast<int>(pastePieces().size()))];
    return text;
}

struct TypedKey {
    Qt::Key key;
    QString text;
};

TypedKey randomCharacterKey(QRandomGenerator& random, bool shift) {
    const int kind = random.bounded(4);
    if (kind == 0) {
        const int letter = random.bounded(26);
        return {Qt::Key(Qt::Key_A + letter), QString(QChar((shift ? 'A' : 'a') + letter))};
    }
    if (kind == 1) {
        const int digit = random.bounded(10);
        return {Qt::Key(Qt::Key_0 + digit), QString(QChar('0' + digit))};
    }
    static const std::vector<TypedKey> marks{{Qt::Key_Space, " "},      {Qt::Key_Comma, ","},     {Qt::Key_Period, "."},
                                             {Qt::Key_Minus, "-"},      {Qt::Key_Apostrophe, "'"}, {Qt::Key_QuoteDbl, "\""},
                                             {Qt::Key_Semicolon, ";"}, {Qt::Key_Slash, "/"},     {Qt::Key_Backslash, "\\"}};
    if (kind == 2) return marks[random.bounded(static_cast<int>(marks.size()))];
    static const QStringList beyond{QString::fromUtf8("é"), QString::fromUtf8("€"), QString::fromUtf8("λ"),
                                    QString::fromUtf8("ß"), QString::fromUtf8("😀"), QStringLiteral("ab")};
    return {Qt::Key_unknown, beyond[random.bounded(static_cast<int>(beyond.size()))]};
}

void paste(QRandomGenerator& random, plat::TextBox* box) {
    const QString text = randomText(random);
    QApplication::clipboard()->setText(text);
    switch (random.bounded(5)) {
    case 0:
        QTest::sendKeyEvent(QTest::Click, inner(box), Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier);
        break;
    case 1:
        QTest::sendKeyEvent(QTest::Click, inner(box), Qt::Key_Insert, QString(), Qt::ShiftModifier);
        break;
    case 2:
        Harness::pasteFromContextMenu(boxes::page(box));
        break;
    case 3: {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(inner(box), &composed);
        break;
    }
    default:
        Harness::dropText(boxes::page(box), text);
        break;
    }
}

void editingKey(QRandomGenerator& random, plat::TextBox* box) {
    static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},     {Qt::Key_Home, Qt::NoModifier},   {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},    {Qt::Key_C, Qt::ControlModifier},
    };
    const auto& [key, modifiers] = keys[random.bounded(static_cast<int>(keys.size()))];
    QTest::sendKeyEvent(QTest::Click, inner(box), key, QString(), modifiers);
}

// Sends the box `steps` inputs drawn from the generator, each while the box has the keyboard,
// as keys arrive where the keyboard is.
void typeAtRandom(QRandomGenerator& random, plat::TextBox* box, int steps);

// What a child types into the boxes of one test: either every printable key, in order, the
// next keys into each box, round again after the last; or inputs drawn from a generator.
class Typist {
public:
    Typist(quint32 seed, bool everyKey) : random_(seed), everyKey_(everyKey) {}
    void type(plat::TextBox* box, int steps) {
        if (!everyKey_) {
            typeAtRandom(random_, box, steps);
            return;
        }
        const auto& keys = everyPrintableKey();
        for (int step = 0; step < steps; ++step) {
            if (QApplication::focusWidget() != inner(box)) {
                box->SetFocus();
                Harness::settle();
            }
            typeKey(inner(box), keys[next_++ % keys.size()]);
        }
    }
    // Whether every printable key has been typed.
    bool typedEveryKey() const { return !everyKey_ || next_ >= everyPrintableKey().size(); }
    QRandomGenerator& random() { return random_; }

private:
    QRandomGenerator random_;
    bool everyKey_;
    size_t next_ = 0;
};

void typeAtRandom(QRandomGenerator& random, plat::TextBox* box, int steps) {
    static const std::vector<Qt::KeyboardModifiers> modifiers{
        Qt::NoModifier,           Qt::NoModifier,  Qt::ShiftModifier, Qt::AltModifier, Qt::AltModifier | Qt::ShiftModifier,
        Qt::ControlModifier | Qt::AltModifier, Qt::MetaModifier, Qt::KeypadModifier};
    for (int step = 0; step < steps; ++step) {
        // A key may have moved the keyboard on (Enter in a word box): the child comes back.
        if (QApplication::focusWidget() != inner(box)) {
            box->SetFocus();
            Harness::settle();
        }
        QCOMPARE(QApplication::focusWidget(), inner(box));
        const int kind = random.bounded(10);
        if (kind < 6) {
            const Qt::KeyboardModifiers held = modifiers[random.bounded(static_cast<int>(modifiers.size()))];
            const TypedKey typed = randomCharacterKey(random, held & Qt::ShiftModifier);
            QTest::sendKeyEvent(QTest::Click, inner(box), typed.key, typed.text, held);
        } else if (kind < 8) {
            editingKey(random, box);
        } else {
            paste(random, box);
        }
        Harness::settle();
    }
}

QStringList shownWords(optSRace& options) {
    QStringList words;
    for (int i = 1; i <= 20; ++i) {
        if (!options.txtWord[i]->Text().isEmpty()) words << options.txtWord[i]->Text();
    }
    return words;
}

}  // namespace

class TestKeysToFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { boxes::registerEveryWindow(); }
    void filtersTakeTheCharactersTheirUseCanHold_data();
    void filtersTakeTheCharactersTheirUseCanHold();
    void seeds_data();
    void settingsKeepTheNamesTheBoxesShow_data() { seeds_data(); }
    void settingsKeepTheNamesTheBoxesShow();
    void wordListKeepsTheWordsTheBoxesShow_data() { seeds_data(); }
    void wordListKeepsTheWordsTheBoxesShow();
    void graphKeepsWhatItsBoxesShow_data() { seeds_data(); }
    void graphKeepsWhatItsBoxesShow();
};

// Every printable key, typed into an empty box, puts in what the box's filter takes: the
// letters, apostrophe and hyphen of a word a list file or Balloon Man's tiles hold, the digits
// of a case number or an answer, the digits, point, minus and exponent (E or e; its sign comes
// only after it) of a number; a box whose text is
// written to a file takes every letter its code page has and a double quote as the apostrophe
// a quoted field can hold. A refused key beeps where the box's filter beeps.
void TestKeysToFiles::filtersTakeTheCharactersTheirUseCanHold_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("takes");  // each character once, in the order of their codes
    QTest::addColumn<bool>("beeps");
    const QString word = QStringLiteral("'-ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString digits = QStringLiteral("0123456789");
    const QString number = QStringLiteral("-.") + digits + QStringLiteral("Ee");
    QString inFile;
    for (const PrintableKey& key : everyPrintableKey()) inFile += key.text;
    inFile = charactersOf(inFile.remove(QLatin1Char('"')).remove(QString::fromUtf8("λ")).remove(QString::fromUtf8("Ł")));
    QTest::newRow("Space Race word") << "Space Race Options word, first column" << word << true;
    QTest::newRow("Balloon Man word") << "Balloon Man word entry" << word << true;
    QTest::newRow("Vidi Zavez! case number") << "Vidi Zavez! case number" << digits << true;
    QTest::newRow("Math Race answer") << "Math Race answer" << digits << false;
    QTest::newRow("Higher Math answer") << "Higher Math answer" << digits << true;
    QTest::newRow("graph scale") << "graph scale maximum" << number << false;
    QTest::newRow("graph value") << "graph value" << number << false;
    QTest::newRow("Space Race name") << "Space Race Options name" << inFile << true;
    QTest::newRow("Math Race name") << "Math Race Options name" << inFile << true;
    QTest::newRow("graph title") << "graph title" << inFile << true;
    QTest::newRow("graph label") << "graph label" << inFile << true;
}

void TestKeysToFiles::filtersTakeTheCharactersTheirUseCanHold() {
    QFETCH(QString, box);
    QFETCH(QString, takes);
    QFETCH(bool, beeps);
    Harness h;
    Default_Settings();
    QString taken;
    int refused = 0;
    int beeped = 0;
    QVERIFY(boxes::withBox(h, box, [&](plat::TextBox* target) {
        for (const PrintableKey& key : everyPrintableKey()) {
            target->setText(QString());
            target->SetFocus();
            Harness::settle();
            const int before = h.beeps();
            typeKey(inner(target), key);
            taken += target->Text();
            refused += target->Text().isEmpty() ? 1 : 0;
            beeped += h.beeps() - before;
        }
        target->setText(QString());
    }));
    QCOMPARE(charactersOf(taken), takes);
    QCOMPARE(beeped, beeps ? refused : 0);
}

void TestKeysToFiles::seeds_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("everyKey");
    QTest::addRow("every printable key") << 0u << true;
    for (quint32 seed : {11u, 29u, 4242u}) QTest::addRow("seed %u", seed) << seed << false;
}

void TestKeysToFiles::settingsKeepTheNamesTheBoxesShow() {
    QFETCH(quint32, seed);
    QFETCH(bool, everyKey);
    Typist typist(seed, everyKey);
    Harness h;
    Default_Settings();
    std::array<QString, 5> mathNames;
    std::array<QString, 5> spaceNames;
    plat::Forms::get<frmMRace>();
    Harness::settle();
    h.onNextModal([&](plat::Form& form) {
        auto& options = static_cast<optMRace&>(form);
        Harness::click(options.optPlayers[3]);  // four players: four name boxes
        for (int i = 0; i < 4; ++i) {
            typist.type(options.txtName[i], 40);
            mathNames[i + 1] = options.txtName[i]->Text();
        }
        Harness::click(options.cmdOK);
    });
    Harness::click(plat::Forms::get<frmMRace>().cmdOptions);
    plat::Forms::get<frmSRace>();
    Harness::settle();
    h.onNextModal([&](plat::Form& form) {
        auto& options = static_cast<optSRace&>(form);
        Harness::click(options.optPlayers[3]);
        for (int i = 0; i < 4; ++i) {
            typist.type(options.txtName[i], 40);
            spaceNames[i + 1] = options.txtName[i]->Text();
        }
        h.answerNextMessage(plat::mb::Yes);  // leave with no words in the list
        Harness::click(options.cmdOK);
    });
    Harness::click(plat::Forms::get<frmSRace>().cmdOptions);

    const QString file = h.file(Settings_File_Name());
    Write_Settings(file);
    Default_Settings();
    try {
        Read_Settings(file);
    } catch (const plat::RuntimeError& error) {
        QFAIL(qPrintable(error.description()));
    }
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(MRace_Name[i], mathNames[i]);
        QCOMPARE(SRace_Name[i], spaceNames[i]);
    }
    QVERIFY(typist.typedEveryKey());
}

void TestKeysToFiles::wordListKeepsTheWordsTheBoxesShow() {
    QFETCH(quint32, seed);
    QFETCH(bool, everyKey);
    Typist typist(seed, everyKey);
    Harness h;
    Default_Settings();
    // The list lives on in the shared settings: each sweep starts from an empty one.
    SRace_List = QStringLiteral("NONE");
    SRace_Count = 0;
    for (int i = 1; i <= 20; ++i) SRace_Word[i].clear();
    plat::Forms::get<frmSRace>();
    Harness::settle();
    QStringList saved;
    h.onNextModal([&](plat::Form& form) {
        auto& options = static_cast<optSRace&>(form);
        for (int i = 1; i <= 20; ++i) typist.type(options.txtWord[i], 12);
        // A box holding only blanks would be no word: the child types one.
        if (shownWords(options).isEmpty()) Harness::typeText(inner(options.txtWord[1]), QStringLiteral("CAT"));
        h.answerNextFileDialog(h.file(QStringLiteral("KEYS.srl")));
        Harness::click(options.cmdSave);
        saved = shownWords(options);
        h.answerNextMessage(plat::mb::Yes);
        Harness::click(options.cmdOK);
    });
    Harness::click(plat::Forms::get<frmSRace>().cmdOptions);
    QVERIFY2(h.messages.size() <= 1, qPrintable(h.messages.value(0).text));
    const srace::ListRead read = srace::readList(h.file(QStringLiteral("KEYS.srl")));
    QVERIFY2(read.taken && read.problem.isEmpty(), qPrintable(read.problem));
    QCOMPARE(read.words, saved);
    QVERIFY(typist.typedEveryKey());
}

void TestKeysToFiles::graphKeepsWhatItsBoxesShow() {
    QFETCH(quint32, seed);
    QFETCH(bool, everyKey);
    Typist typist(seed, everyKey);
    Harness h;
    Default_Settings();
    Graph_Type = static_cast<int>(typist.random().bounded(2));  // a line graph or a bar chart: all three titles
    auto& g = plat::Forms::get<frmGraphs>();
    g.Show();
    Harness::settle();
    Harness::click(g.cmdMenu[1]);

    Harness::click(g.cmdFormat[1]);
    for (plat::TextBox* box : {g.txtTitle, g.txtXTitle, g.txtYTitle}) typist.type(box, 30);
    Harness::click(g.cmdFormatOK[1]);
    Harness::click(g.cmdFormat[3]);
    for (int row = 0; row < graphs::MaxPoints; ++row) {
        typist.type(g.txtXLabel[row], 10);
        typist.type(g.txtYValue[row], 10);
    }
    Harness::click(g.cmdFormatOK[5]);
    // A value no graph holds is typed again until the window takes the rows.
    for (int tries = 0; g.fraData->Visible() && tries < 20; ++tries) {
        for (int row = 0; row < graphs::MaxPoints; ++row) {
            if (graphs::boxNumber(g.txtYValue[row]->Text())) continue;
            g.txtYValue[row]->setText(QString());
            typist.type(g.txtYValue[row], 10);
        }
        Harness::click(g.cmdFormatOK[5]);
    }
    QVERIFY(!g.fraData->Visible());
    // The scale as the child types it until the window takes it.
    Harness::click(g.cmdFormat[2]);
    for (int tries = 0; g.fraScale->Visible() && tries < 20; ++tries) {
        for (plat::TextBox* box : {g.txtYMin, g.txtYmax, g.txtYDiv}) typist.type(box, 6);
        Harness::click(g.cmdFormatOK[3]);
    }
    if (g.fraScale->Visible()) {
        g.txtYMin->setText(QStringLiteral("0"));
        g.txtYmax->setText(QStringLiteral("10"));
        Harness::click(g.cmdFormatOK[3]);
    }
    const graphs::Graph shown = g.Current_Graph();

    Harness::click(g.cmdSaveGraph);
    g.cboFiles->setText(QStringLiteral("KEYS"));
    Harness::click(g.cmdOK);
    graphs::Graph read;
    try {
        read = graphs::readGraphFile(h.file(QStringLiteral("KEYS.qgs")));
    } catch (const plat::RuntimeError& error) {
        QFAIL(qPrintable(error.description()));
    }
    QCOMPARE(read.title, g.txtTitle->Text());
    QCOMPARE(read.xTitle, g.txtXTitle->Text());
    QCOMPARE(read.yTitle, g.txtYTitle->Text());
    QCOMPARE(read.points.size(), shown.points.size());
    for (qsizetype i = 0; i < read.points.size(); ++i) {
        QCOMPARE(read.points[i].label, shown.points[i].label);
        QCOMPARE(read.points[i].value, shown.points[i].value);
        QCOMPARE(read.points[i].colorIndex, shown.points[i].colorIndex);
    }
    // The scale as the drawing reads it: Singles, and whole divisions.
    QCOMPARE(graphs::singleValue(read.minText), graphs::singleValue(g.txtYMin->Text()));
    QCOMPARE(graphs::singleValue(read.maxText), graphs::singleValue(g.txtYmax->Text()));
    QCOMPARE(read.divText, g.txtYDiv->Text());
    QVERIFY(typist.typedEveryKey());
}

QTEST_MAIN(TestKeysToFiles)
#include "tst_keystofiles.moc"
