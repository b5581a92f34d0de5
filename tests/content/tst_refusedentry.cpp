// What a box refuses changes nothing: in every box a child types into, in every activity, a
// key or a paste of which nothing passes the box's key filter (a letter in a box for digits, a
// blank in a word box, a letter the code page lacks in a box for a file, anything in a box the
// child only reads, a paste in a box for typed keys only), arriving over a selection, leaves
// the text, the caret and the selection as they were, however the paste comes: Ctrl+V,
// Shift+Insert, the box's own menu or a drop, which the box then does not take (the program it
// came from keeps its text). A key the filter takes replaces the selection. The middle
// button's paste has no offscreen path: the tests' platform has no selection clipboard.

#include "ChildBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <vector>

using boxes::inner;

namespace {

struct Key {
    Qt::Key key = Qt::Key_unknown;
    QString text;  // none: no key of this kind
};

// A box's four characters it takes, a key and a paste it refuses, and a key it takes (with
// what that key puts in).
struct Refusing {
    const char* box;
    QString text;
    Key refused;
    QString refusedPaste;
    Key taken;
    QString takenAs;
};

const QString NotInCodePage = QString::fromUtf8("λ");

const std::vector<Refusing>& refusingBoxes() {
    const Key comma{Qt::Key_Comma, QStringLiteral(",")};
    const Key letter{Qt::Key_A, QStringLiteral("a")};
    const Key blank{Qt::Key_Space, QStringLiteral(" ")};
    const Key greek{Qt::Key_unknown, NotInCodePage};
    const Key seven{Qt::Key_7, QStringLiteral("7")};
    const Key small{Qt::Key_Z, QStringLiteral("z")};
    const QString digits = QStringLiteral("1234");
    const QString word = QStringLiteral("ABCD");
    const QString name = QStringLiteral("abcd");
    const QString foreign = QString::fromUtf8("λŁ");
    static const std::vector<Refusing> all{
        {"Math Race answer", digits, letter, "ab", seven, "7"},
        {"Higher Math answer", digits, letter, "ab", seven, "7"},
        {"graph scale minimum", digits, comma, "abc", seven, "7"},
        {"graph scale maximum", digits, comma, "abc", seven, "7"},
        {"graph scale divisions", digits, comma, "abc", seven, "7"},
        {"graph value", digits, comma, "abc", seven, "7"},
        {"Vidi Zavez! case number", digits, letter, "ab", seven, "7"},
        {"Space Race Options word, first column", word, blank, "12", small, "Z"},
        {"Space Race Options word, second column", word, blank, "12", small, "Z"},
        {"Balloon Man word entry", word, blank, "12", small, "Z"},
        {"Math Race Options name", name, greek, foreign, small, "z"},
        {"Space Race Options name", name, greek, foreign, small, "z"},
        {"graph title", name, greek, foreign, small, "z"},
        {"graph vertical title", name, greek, foreign, small, "z"},
        {"graph horizontal title", name, greek, foreign, small, "z"},
        {"graph label", name, greek, foreign, small, "z"},
        {"graph file name", name, greek, foreign, small, "z"},
        // The child reads the lesson: no key or paste changes it.
        {"graph lesson (read only)", name, small, "xy", Key{}, QString()},
        // The drill counts typed keys: every key is taken, every paste refused.
        {"Keyboarding Timed Drill", name, Key{}, "xyz", small, "z"},
    };
    return all;
}

// The boxes whose use takes any character (a quiz's typed answer): nothing is refused there.
const QStringList& boxesTakingAnyCharacter() {
    static const QStringList names{"US Presidents answer", "US Geography answer", "World Geography answer",
                                   "Calendar Parts Quiz answer", "Calendar Reading Quiz answer"};
    return names;
}

enum class Way { Key, CtrlV, ShiftInsert, MenuPaste, Drop, TakenKey };

QString wayName(Way way) {
    switch (way) {
    case Way::Key: return QStringLiteral("refused key");
    case Way::CtrlV: return QStringLiteral("Ctrl+V");
    case Way::ShiftInsert: return QStringLiteral("Shift+Insert");
    case Way::MenuPaste: return QStringLiteral("menu Paste");
    case Way::Drop: return QStringLiteral("drop");
    case Way::TakenKey: return QStringLiteral("key taken");
    }
    return {};
}

// The second and third characters selected, the box having the keyboard.
void selectMiddle(plat::TextBox* box, const QString& text) {
    box->setText(text);
    box->SetFocus();
    Harness::settle();
    box->setSelStart(1);
    box->setSelLength(2);
    QCOMPARE(box->SelText(), text.mid(1, 2));
}

}  // namespace

class TestRefusedEntry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { boxes::registerEveryWindow(); }
    void everyBoxIsListed();
    void refusedEntryChangesNothing_data();
    void refusedEntryChangesNothing();
};

// A box added to an activity is listed here, as refusing some keys or taking any character.
void TestRefusedEntry::everyBoxIsListed() {
    QStringList listed = boxesTakingAnyCharacter();
    for (const Refusing& row : refusingBoxes()) listed << QString::fromLatin1(row.box);
    listed.sort();
    QStringList reached;
    for (const auto& [name, opener] : boxes::openers()) reached << name;
    QCOMPARE(listed, reached);
}

void TestRefusedEntry::refusedEntryChangesNothing_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("way");
    for (int row = 0; row < static_cast<int>(refusingBoxes().size()); ++row) {
        const Refusing& box = refusingBoxes()[row];
        for (Way way : {Way::Key, Way::CtrlV, Way::ShiftInsert, Way::MenuPaste, Way::Drop, Way::TakenKey}) {
            if ((way == Way::Key && box.refused.text.isEmpty()) || (way == Way::TakenKey && box.taken.text.isEmpty()))
                continue;
            QTest::addRow("%s, %s", box.box, qPrintable(wayName(way))) << row << static_cast<int>(way);
        }
    }
}

void TestRefusedEntry::refusedEntryChangesNothing() {
    QFETCH(int, row);
    QFETCH(int, way);
    const Refusing& listed = refusingBoxes()[row];
    Harness h;
    Default_Settings();
    QVERIFY(boxes::withBox(h, QString::fromLatin1(listed.box), [&](plat::TextBox* box) {
        selectMiddle(box, listed.text);
        QApplication::clipboard()->setText(listed.refusedPaste);
        bool dropTaken = false;
        switch (static_cast<Way>(way)) {
        case Way::Key:
            QTest::sendKeyEvent(QTest::Click, inner(box), listed.refused.key, listed.refused.text, Qt::NoModifier);
            break;
        case Way::CtrlV:
            Harness::pressKey(inner(box), Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::ShiftInsert:
            Harness::pressKey(inner(box), Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Way::MenuPaste:
            Harness::pasteFromContextMenu(boxes::page(box));
            break;
        case Way::Drop:
            dropTaken = Harness::dropText(boxes::page(box), listed.refusedPaste);
            break;
        case Way::TakenKey:
            QTest::sendKeyEvent(QTest::Click, inner(box), listed.taken.key, listed.taken.text, Qt::NoModifier);
            break;
        }
        Harness::settle();
        if (static_cast<Way>(way) == Way::TakenKey) {
            QCOMPARE(box->Text(), listed.text.left(1) + listed.takenAs + listed.text.mid(3));
            QCOMPARE(box->SelStart(), 2);
            QCOMPARE(box->SelLength(), 0);
            return;
        }
        QCOMPARE(box->Text(), listed.text);
        QCOMPARE(box->SelStart(), 1);
        QCOMPARE(box->SelLength(), 2);
        QVERIFY(!dropTaken);
    }));
}

QTEST_MAIN(TestRefusedEntry)
#include "tst_refusedentry.moc"
