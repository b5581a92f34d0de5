// The editing keys in every box a child types into, in every activity, each box reached as the
// child reaches it: Delete, Backspace, Home, End, the arrows, a selection made with Shift and
// Ctrl+A change the text or the selection as in any text box, never beep, and are no
// characters for the box's key filter, which drops what it does not take. And a box that takes
// a limited number of characters shows the widest text its filter lets in whole.

#include "ChildBoxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <vector>

using boxes::inner;

namespace {

// One editing key in a box holding four characters t0 t1 t2 t3, the cursor after t1: what the
// box then holds (by the places of the four) and the selection.
struct EditingKey {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* kept;  // the places of the characters left, "" for an empty box
    int selStart;
    int selLength;
};

const std::vector<EditingKey>& editingKeys() {
    static const std::vector<EditingKey> keys{
        {"Delete", {{Qt::Key_Delete, Qt::NoModifier}}, "013", 2, 0},
        {"Backspace", {{Qt::Key_Backspace, Qt::NoModifier}}, "023", 1, 0},
        {"Home", {{Qt::Key_Home, Qt::NoModifier}}, "0123", 0, 0},
        {"End", {{Qt::Key_End, Qt::NoModifier}}, "0123", 4, 0},
        {"Left", {{Qt::Key_Left, Qt::NoModifier}}, "0123", 1, 0},
        {"Right", {{Qt::Key_Right, Qt::NoModifier}}, "0123", 3, 0},
        {"Shift+Left", {{Qt::Key_Left, Qt::ShiftModifier}}, "0123", 1, 1},
        {"Ctrl+A", {{Qt::Key_A, Qt::ControlModifier}}, "0123", 0, 4},
        {"Shift+Left, Delete", {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Delete, Qt::NoModifier}}, "023", 1, 0},
        {"Ctrl+A, Delete", {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Delete, Qt::NoModifier}}, "", 0, 0},
    };
    return keys;
}

QString kept(const QString& text, const char* places) {
    QString left;
    for (const char* p = places; *p; ++p) left += text.at(*p - '0');
    return left;
}

void checkEditingKeys(Harness& h, plat::TextBox* box, const QString& text) {
    const int beepsBefore = h.beeps();
    for (const EditingKey& step : editingKeys()) {
        box->setText(text);
        box->setSelStart(2);
        box->setSelLength(0);
        box->SetFocus();
        Harness::settle();
        QCOMPARE(QApplication::focusWidget(), inner(box));
        for (const auto& [key, modifiers] : step.keys) Harness::pressKey(inner(box), key, modifiers);
        // A box the child only reads keeps its text; where the keys move its cursor is Qt's.
        const bool locked = box->Locked();
        const QString expected = locked ? text : kept(text, step.kept);
        const QString where = QStringLiteral("after %1: ").arg(QLatin1String(step.name));
        QVERIFY2(box->Text() == expected, qPrintable(where + box->Text() + QStringLiteral(" for ") + expected));
        QVERIFY2(locked || box->SelStart() == step.selStart,
                 qPrintable(where + QStringLiteral("the selection starts at %1").arg(box->SelStart())));
        QVERIFY2(locked || box->SelLength() == step.selLength,
                 qPrintable(where + QStringLiteral("the selection is %1 long").arg(box->SelLength())));
        QVERIFY2(h.beeps() == beepsBefore, qPrintable(where + QStringLiteral("a beep")));
    }
}

// Whether the whole text of a box of one line shows: with the cursor after the last letter,
// the first still stands at the box's left edge.
bool showsWhole(plat::TextBox* box) {
    auto* edit = static_cast<QLineEdit*>(inner(box));
    edit->end(false);
    return edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 4, edit->height() / 2)) == 0;
}

}  // namespace

class TestEditingKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { boxes::registerEveryWindow(); }
    void editingKeysEditEveryBox_data();
    void editingKeysEditEveryBox();
    void widestTextABoxTakesShowsWhole_data();
    void widestTextABoxTakesShowsWhole();
};

void TestEditingKeys::editingKeysEditEveryBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");  // four characters the box's filter takes
    for (const auto& [name, opener] : boxes::openers()) {
        const bool digits = name.contains(QLatin1String("Math")) || name.contains(QLatin1String("scale")) ||
                            name.contains(QLatin1String("value")) || name.contains(QLatin1String("case number"));
        const bool capitals = name.contains(QLatin1String("word"));
        QTest::newRow(qPrintable(name)) << name << (digits ? "1234" : capitals ? "ABCD" : "abcd");
    }
}

void TestEditingKeys::editingKeysEditEveryBox() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    Harness h;
    Default_Settings();
    QVERIFY(boxes::withBox(h, box, [&](plat::TextBox* target) { checkEditingKeys(h, target, text); }));
}

// The widest text each filter lets in, as long as the box takes, typed.
void TestEditingKeys::widestTextABoxTakesShowsWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Math Race answer") << "Math Race answer" << "8888";
    QTest::newRow("graph scale minimum") << "graph scale minimum" << "-888888888";
    QTest::newRow("graph scale divisions") << "graph scale divisions" << "-888";
    QTest::newRow("graph value") << "graph value" << "-888888888";
    QTest::newRow("Balloon Man word entry") << "Balloon Man word entry" << "WWWWWWWWWWWWWWW";
    QTest::newRow("Space Race Options word") << "Space Race Options word, second column" << "MMMMMMMMMMMMMMM";
    QTest::newRow("Vidi Zavez! case number") << "Vidi Zavez! case number" << "2888888";
}

void TestEditingKeys::widestTextABoxTakesShowsWhole() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    Harness h;
    Default_Settings();
    QVERIFY(boxes::withBox(h, box, [&](plat::TextBox* target) {
        target->setText(QString());
        target->SetFocus();
        Harness::settle();
        Harness::typeText(inner(target), typed + typed.left(1));
        QCOMPARE(target->Text(), typed);
        QVERIFY(showsWhole(target));
        Harness::screenshot(target->window(), QStringLiteral("widest-text ") + box);
    }));
}

QTEST_MAIN(TestEditingKeys)
#include "tst_editingkeys.moc"
