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
};

void TestFocus::keyboardComesBackAfterEveryDialog_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focused");
    QTest::newRow("message box") << "message" << "first";
    QTest::newRow("message box, then the handler focuses the other box") << "message, focus second" << "second";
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

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
