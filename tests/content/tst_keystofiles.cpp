// A file the program writes is one it reads back the same. What any keys can put into the
// boxes whose text is saved (the players' names in the settings file, the words of a word
// list, the titles, labels, values and scale of a graph) is written and read back equal: a
// seeded sweep of keys with every modifier, editing keys, letters beyond the code page, and
// text pasted by every route (Ctrl+V, Shift+Insert, the box's menu, an input method, a drop),
// through the real boxes of the real windows.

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
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

void Register_Math_Windows();
void Register_Words_Windows();

namespace {

QWidget* inner(plat::TextBox* box) { return box->widget()->focusProxy(); }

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

void pasteFromMenu(plat::TextBox* box) {
    QWidget* target = box->multiLine() ? static_cast<QPlainTextEdit*>(inner(box))->viewport() : inner(box);
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QLatin1String("&Paste")) && action->isEnabled()) action->trigger();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->rect().center(), target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &event);
    Harness::settle();
    // The window system gives the window back its keyboard when a menu closes; the offscreen
    // platform of the tests does not.
    box->window()->activateWindow();
}

void drop(plat::TextBox* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    QWidget* target = inner(box);
    const QPoint at = target->rect().center();
    QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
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
        pasteFromMenu(box);
        break;
    case 3: {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QApplication::sendEvent(inner(box), &composed);
        break;
    }
    default:
        drop(box, text);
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
    void initTestCase() {
        Register_Math_Windows();
        Register_Words_Windows();
    }
    void seeds_data();
    void settingsKeepTheNamesTheBoxesShow_data() { seeds_data(); }
    void settingsKeepTheNamesTheBoxesShow();
    void wordListKeepsTheWordsTheBoxesShow_data() { seeds_data(); }
    void wordListKeepsTheWordsTheBoxesShow();
    void graphKeepsWhatItsBoxesShow_data() { seeds_data(); }
    void graphKeepsWhatItsBoxesShow();
};

void TestKeysToFiles::seeds_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {11u, 29u, 4242u}) QTest::addRow("seed %u", seed) << seed;
}

void TestKeysToFiles::settingsKeepTheNamesTheBoxesShow() {
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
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
            typeAtRandom(random, options.txtName[i], 40);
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
            typeAtRandom(random, options.txtName[i], 40);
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
}

void TestKeysToFiles::wordListKeepsTheWordsTheBoxesShow() {
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Harness h;
    Default_Settings();
    plat::Forms::get<frmSRace>();
    Harness::settle();
    QStringList saved;
    h.onNextModal([&](plat::Form& form) {
        auto& options = static_cast<optSRace&>(form);
        for (int i = 1; i <= 20; ++i) typeAtRandom(random, options.txtWord[i], 12);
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
}

void TestKeysToFiles::graphKeepsWhatItsBoxesShow() {
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Harness h;
    Default_Settings();
    Graph_Type = static_cast<int>(random.bounded(2));  // a line graph or a bar chart: all three titles
    auto& g = plat::Forms::get<frmGraphs>();
    g.Show();
    Harness::settle();
    Harness::click(g.cmdMenu[1]);

    Harness::click(g.cmdFormat[1]);
    for (plat::TextBox* box : {g.txtTitle, g.txtXTitle, g.txtYTitle}) typeAtRandom(random, box, 30);
    Harness::click(g.cmdFormatOK[1]);
    Harness::click(g.cmdFormat[3]);
    for (int row = 0; row < graphs::MaxPoints; ++row) {
        typeAtRandom(random, g.txtXLabel[row], 10);
        typeAtRandom(random, g.txtYValue[row], 10);
    }
    Harness::click(g.cmdFormatOK[5]);
    // The scale as the child types it until the window takes it.
    Harness::click(g.cmdFormat[2]);
    for (int tries = 0; g.fraScale->Visible() && tries < 20; ++tries) {
        for (plat::TextBox* box : {g.txtYMin, g.txtYmax, g.txtYDiv}) typeAtRandom(random, box, 6);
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
}

QTEST_MAIN(TestKeysToFiles)
#include "tst_keystofiles.moc"
