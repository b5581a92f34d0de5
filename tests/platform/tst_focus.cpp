// Where the keyboard is after a dialog: the window that opened a message box, a file dialog or
// a modal window is active again, and the control that had the focus (or the one a handler
// gave it meanwhile) has it, so the next key the child types lands there.

#include "Controls.h"
#include "FileDialog.h"
#include "Form.h"
#include "Harness.h"
#include "MsgBox.h"

#include <QApplication>
#include <QTest>

namespace {

QWidget* innerOf(plat::TextBox* box) { return box->widget()->focusProxy(); }

// A modal window with a box of its own; what it does while it is open is up to the test.
class frmAsk : public plat::Form {
public:
    plat::TextBox* txtReply;

    frmAsk() {
        setClientSize(3000, 1500);
        txtReply = plat::newControl<plat::TextBox>(this, 120, 120, 2000, 315);
    }
};

// Two boxes; typing "!" in the first one opens the dialog the test names.
class frmDesk : public plat::Form {
public:
    plat::TextBox* txtFirst;
    plat::TextBox* txtSecond;
    std::function<void()> openDialog;

    frmDesk() {
        setClientSize(4000, 2000);
        txtFirst = plat::newControl<plat::TextBox>(this, 120, 120, 2000, 315);
        txtSecond = plat::newControl<plat::TextBox>(this, 120, 600, 2000, 315);
        txtFirst->KeyPress = [this](int& keyAscii) {
            if (keyAscii != '!') return;
            keyAscii = 0;
            openDialog();
        };
    }
};

// Controls in tab order, several sharing an access key: H (Hit, Help) and S (Stay, the box
// that the label "&Size:" names, Stop; a disabled Save and a hidden Show as well).
class frmKeys : public plat::Form {
public:
    QStringList presses;
    std::map<QString, QWidget*> byName;

    frmKeys() {
        setClientSize(6000, 4000);
        addBox(QStringLiteral("other"), 120);
        addButton(QStringLiteral("&Hit"), 600);
        addButton(QStringLiteral("&Stay"), 1080);
        auto* label = plat::newControl<plat::Label>(this, 1500, 1560, 900, 255, QStringLiteral("&Size:"));
        label->setAccessKeyTarget(addBox(QStringLiteral("size"), 1560));
        addButton(QStringLiteral("&Stop"), 2040);
        addButton(QStringLiteral("&Help"), 2520);
        addButton(QStringLiteral("&Save"), 3000)->setEnabled(false);
        addButton(QStringLiteral("S&how"), 3480)->setVisible(false);
    }

private:
    plat::TextBox* addBox(const QString& name, int top) {
        auto* box = plat::newControl<plat::TextBox>(this, 2500, top, 1500, 315);
        byName[name] = innerOf(box);
        return box;
    }

    plat::CommandButton* addButton(const QString& caption, int top) {
        auto* button = plat::newControl<plat::CommandButton>(this, 120, top, 1200, 400, caption);
        button->Click = [this, caption] { presses << caption; };
        byName[QString(caption).remove(QLatin1Char('&')).toLower()] = button;
        return button;
    }
};

frmDesk& openDesk() {
    auto& desk = plat::Forms::get<frmDesk>();
    desk.Show();
    Harness::settle();
    desk.txtFirst->SetFocus();
    Harness::settle();
    return desk;
}

}  // namespace

class TestFocus : public QObject {
    Q_OBJECT

private slots:
    void keyboardComesBackAfterEveryDialog_data();
    void keyboardComesBackAfterEveryDialog();
    void sharedAccessKeyMovesToTheNextSharerInTabOrder_data();
    void sharedAccessKeyMovesToTheNextSharerInTabOrder();
};

void TestFocus::keyboardComesBackAfterEveryDialog_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focused");
    QTest::newRow("message box") << "message" << "first";
    QTest::newRow("message box, then the handler focuses the other box") << "message, focus second" << "second";
    QTest::newRow("two message boxes one after the other") << "message twice" << "first";
    QTest::newRow("open dialog") << "open" << "first";
    QTest::newRow("save dialog asking to replace a file") << "save over" << "first";
    QTest::newRow("modal window") << "modal" << "first";
    QTest::newRow("modal window that focuses the other box of its owner") << "modal, focus second" << "second";
    QTest::newRow("message box from a modal window") << "modal, message" << "first";
}

void TestFocus::keyboardComesBackAfterEveryDialog() {
    QFETCH(QString, dialog);
    QFETCH(QString, focused);
    Harness h;
    auto& desk = openDesk();
    plat::FileDialog files(&desk);
    files.Flags = plat::fd::OverwritePrompt;
    desk.openDialog = [&] {
        if (dialog.startsWith(QLatin1String("message"))) {
            plat::MsgBox(QStringLiteral("Try again."));
            if (dialog == QLatin1String("message twice")) plat::MsgBox(QStringLiteral("Really."));
        } else if (dialog == QLatin1String("open")) {
            files.ShowOpen();
        } else if (dialog == QLatin1String("save over")) {
            files.ShowSave();
        } else {
            plat::Forms::get<frmAsk>().ShowModal();
        }
        if (dialog == QLatin1String("message, focus second")) desk.txtSecond->SetFocus();
    };
    h.writeFile(QStringLiteral("chart.qgs"), "old");
    h.answerNextFileDialog(h.file(QStringLiteral("chart.qgs")));
    h.answerNextMessage(plat::mb::Yes);
    h.onNextModal([&](plat::Form& form) {
        auto& ask = static_cast<frmAsk&>(form);
        Harness::settle();
        QCOMPARE(QApplication::focusWidget(), innerOf(ask.txtReply));
        if (dialog == QLatin1String("modal, focus second")) desk.txtSecond->SetFocus();
        if (dialog == QLatin1String("modal, message")) {
            plat::MsgBox(QStringLiteral("Are you sure?"));
            Harness::settle();
            QCOMPARE(QApplication::activeWindow(), &ask);
            QCOMPARE(QApplication::focusWidget(), innerOf(ask.txtReply));
        }
        ask.Unload();
    });

    Harness::typeText(innerOf(desk.txtFirst), QStringLiteral("!"));
    QCOMPARE(QApplication::activeWindow(), &desk);
    plat::TextBox* expected = focused == QLatin1String("first") ? desk.txtFirst : desk.txtSecond;
    QCOMPARE(QApplication::focusWidget(), innerOf(expected));
    // The next key the child types lands in that box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    QCOMPARE(expected->Text(), QStringLiteral("a"));
}

void TestFocus::sharedAccessKeyMovesToTheNextSharerInTabOrder_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("next");
    QTest::newRow("Hit, Alt+H: Help") << "hit" << int(Qt::Key_H) << "help";
    QTest::newRow("Help, Alt+H: round to Hit") << "help" << int(Qt::Key_H) << "hit";
    QTest::newRow("Stay, Alt+S: the box its label names") << "stay" << int(Qt::Key_S) << "size";
    QTest::newRow("that box, Alt+S: Stop") << "size" << int(Qt::Key_S) << "stop";
    QTest::newRow("Stop, Alt+S: round to Stay, past a disabled and a hidden one")
        << "stop" << int(Qt::Key_S) << "stay";
    QTest::newRow("a box without the key, Alt+S: the next with it") << "other" << int(Qt::Key_S) << "stay";
}

void TestFocus::sharedAccessKeyMovesToTheNextSharerInTabOrder() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, next);
    Harness h;
    auto& keys = plat::Forms::get<frmKeys>();
    keys.Show();
    Harness::settle();
    keys.byName.at(focused)->setFocus();
    Harness::settle();
    QCOMPARE(QApplication::focusWidget(), keys.byName.at(focused));
    Harness::pressKey(keys.byName.at(focused), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), keys.byName.at(next));
    QCOMPARE(keys.presses, QStringList());
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
