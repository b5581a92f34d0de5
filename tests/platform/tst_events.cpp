// What the windows rely on from the platform: held input during waits, key handling,
// option buttons, focus order, change events, timers and the two drawing layers.

#include "Clock.h"
#include "Controls.h"
#include "Form.h"
#include "Harness.h"
#include "Timer.h"

#include <QTest>

namespace {

// A window whose every handler appends a line to log, so each test reads the order in which events
// reached it from that list alone; the tests compare exact strings, so changing any wording here
// breaks them.
class frmProbe : public plat::Form {
public:
    QStringList log;
    plat::CommandButton* cmdWait;
    plat::CommandButton* cmdOther;
    plat::CommandButton* cmdNew;
    plat::TextBox* txtAnswer;
    std::map<int, plat::OptionButton*> optType;
    plat::PictureBox* picTrack;
    plat::Timer* Timer1;

    frmProbe() {
        setClientSize(6000, 4000);
        // The click blocks on the platform clock for 2000; "wait ends" is logged only once the
        // block returns, so anything logged between the two lines ran inside the wait.
        cmdWait = button(120, QStringLiteral("&Wait"));
        cmdWait->Click = [this] {
            log << QStringLiteral("wait starts");
            plat::Clock::block(2000);
            log << QStringLiteral("wait ends");
        };
        cmdOther = button(720, QStringLiteral("&Other"));
        cmdOther->Click = [this] { log << QStringLiteral("other click"); };
        cmdNew = button(1320, QStringLiteral("&New Game"));
        cmdNew->Click = [this] { log << QStringLiteral("new click"); };

        txtAnswer = new plat::TextBox(this);
        txtAnswer->Move(2000, 120, 1500, 400);
        // Logs the key as its number, not its character: '7' logs "key 55" and Return logs "key
        // 13". It leaves the key unchanged.
        txtAnswer->KeyPress = [this](int& key) { log << QStringLiteral("key %1").arg(key); };
        txtAnswer->LostFocus = [this] { log << QStringLiteral("answer lost focus"); };
        // Logs the text after the change, so emptying the box logs "change " with a trailing
        // space, which the change test expects.
        txtAnswer->Change = [this] { log << QStringLiteral("change ") + txtAnswer->Text(); };

        // All three buttons belong to this one window, and the option test expects choosing one to
        // clear the others.
        for (int i = 0; i < 3; ++i) {
            auto* option = new plat::OptionButton(this);
            option->Move(2000, 720 + 360 * i, 1500, 300);
            option->setCaption(QStringLiteral("Option %1").arg(i));
            option->Click = [this, i] { log << QStringLiteral("option %1").arg(i); };
            optType[i] = option;
        }

        picTrack = new plat::PictureBox(this);
        picTrack->Move(120, 2000, 3000, 1500);
        // This back colour is the cyan the drawing test expects wherever a box has been wiped
        // away.
        picTrack->setBackColor(QColor(192, 255, 255));

        // No interval is set and the timer is not enabled here; each test that needs ticks sets
        // both.
        Timer1 = new plat::Timer(this);
        Timer1->Tick = [this] { log << QStringLiteral("tick"); };
    }

    // Every button sits at the same left edge, and only the top varies. The "&" in a caption marks
    // its accelerator: "&New Game" answers Alt+N in the focus test.
    plat::CommandButton* button(int top, const QString& caption) {
        auto* b = new plat::CommandButton(this);
        b->Move(120, top, 1500, 495);
        b->setCaption(caption);
        return b;
    }

    // Only the key preview test sets this, so other tests keep their keys unchanged. With it set,
    // 'x' becomes 0 and is discarded, and 'a' becomes 'B'. Typing "xa1" therefore leaves "B1", and
    // the box's own handler sees only 66 and 49.
    bool preview = false;
    void Form_KeyPress(int& keyAscii) override {
        if (!preview) return;
        if (keyAscii == 'x') keyAscii = 0;
        if (keyAscii == 'a') keyAscii = 'B';
    }
};

// Shows the window and lets pending events run before returning, so the test acts on a visible
// window. After Unload, the next call gets a new window, as the last test checks.
frmProbe& openProbe() {
    auto& probe = plat::Forms::get<frmProbe>();
    probe.Show();
    Harness::settle();
    return probe;
}

}  // namespace

class TestEvents : public QObject {
    Q_OBJECT

private slots:
    void waitHoldsClicksKeysAndTicksAndReleasesThemInOrder();
    void keyPreviewSeesKeysFirstAndDiscardsThem();
    void enterPressesTheDefaultButtonNotTheTextBox();
    void optionSetFromCodeRaisesItsClickOnce();
    void lostFocusRunsBeforeTheAcceleratorsClick();
    void changeFiresOnlyOnARealChange();
    void timerRestartsWhenEnabledAndTicksOnTheVirtualClock();
    void persistentDrawingSurvivesAndTheOtherLayerDoesNot();
    void unloadedWindowIsCreatedAfresh();
};

void TestEvents::waitHoldsClicksKeysAndTicksAndReleasesThemInOrder() {
    Harness h;
    frmProbe& probe = openProbe();
    probe.Timer1->setInterval(500);
    probe.Timer1->setEnabled(true);
    probe.txtAnswer->SetFocus();
    probe.txtAnswer->KeyPress = [&probe](int& key) {
        probe.log << QStringLiteral("key %1").arg(key);
        // Return makes the key handler call the wait button's Click directly, so the wait starts
        // from inside a key event.
        if (key == 13) probe.cmdWait->Click();
    };
    // The observer runs during the wait, so the key and the two clicks are queued while the click
    // handler is still blocked.
    plat::Clock::setWaitObserver([&](std::uint32_t) {
        Harness::queueKey(probe.txtAnswer, Qt::Key_7, QStringLiteral("7"));
        Harness::queueClick(probe.cmdOther);
        Harness::queueClick(probe.cmdNew);
    });
    Harness::pressKey(probe.txtAnswer->focusProxy(), Qt::Key_Return);
    // Cleared so that later waits queue nothing.
    plat::Clock::setWaitObserver({});
    // Clicking the other buttons takes the focus from the text box at a point that is not fixed,
    // so the entry is dropped before the order is compared.
    probe.log.removeAll(QStringLiteral("answer lost focus"));

    // Nothing ran inside the wait; afterwards the held input came in its order (the key to the
    // text box that still had the focus), and the timer, due four times meanwhile, ticked once.
    QCOMPARE(probe.log.mid(0, 3), QStringList({"key 13", "wait starts", "wait ends"}));
    QStringList input = probe.log.mid(3);
    QCOMPARE(input.count(QStringLiteral("tick")), 1);
    input.removeAll(QStringLiteral("tick"));
    QCOMPARE(input, QStringList({"key 55", "change 7", "other click", "new click"}));
    QCOMPARE(probe.txtAnswer->Text(), QStringLiteral("7"));
}

void TestEvents::keyPreviewSeesKeysFirstAndDiscardsThem() {
    Harness h;
    frmProbe& probe = openProbe();
    probe.KeyPreview = true;
    probe.preview = true;
    probe.txtAnswer->SetFocus();
    Harness::typeText(probe.txtAnswer->focusProxy(), QStringLiteral("xa1"));
    QCOMPARE(probe.txtAnswer->Text(), QStringLiteral("B1"));
    // The control's own handler saw only what the window let through, as changed.
    QCOMPARE(probe.log.filter(QStringLiteral("key ")), QStringList({"key 66", "key 49"}));
}

// Without a default button, Return reaches the text box and logs "key 13". Once cmdNew is the
// default, Return clicks it instead, and the text box logs no second key.
void TestEvents::enterPressesTheDefaultButtonNotTheTextBox() {
    Harness h;
    frmProbe& probe = openProbe();
    probe.txtAnswer->SetFocus();
    Harness::pressKey(probe.txtAnswer->focusProxy(), Qt::Key_Return);
    QCOMPARE(probe.log.filter(QStringLiteral("key ")), QStringList({"key 13"}));
    probe.setDefaultButton(probe.cmdNew);
    Harness::pressKey(probe.txtAnswer->focusProxy(), Qt::Key_Return);
    QCOMPARE(probe.log.filter(QStringLiteral("key ")), QStringList({"key 13"}));
    QCOMPARE(probe.log.count(QStringLiteral("new click")), 1);
}

// Setting an option that is already set raises no second Click. Setting one silently still clears
// the others but raises nothing. A real click on option 0 logs it and clears option 2.
void TestEvents::optionSetFromCodeRaisesItsClickOnce() {
    Harness h;
    frmProbe& probe = openProbe();
    probe.optType[1]->setValue(true);
    probe.optType[1]->setValue(true);
    QCOMPARE(probe.log, QStringList({"option 1"}));
    probe.optType[2]->setValueSilently(true);
    QCOMPARE(probe.log, QStringList({"option 1"}));
    QVERIFY(!probe.optType[1]->Value());
    Harness::click(probe.optType[0]);
    QCOMPARE(probe.log, QStringList({"option 1", "option 0"}));
    QVERIFY(probe.optType[0]->Value() && !probe.optType[2]->Value());
}

// Alt+N is the "&New Game" accelerator. The text box must log losing the focus before the button's
// Click runs.
void TestEvents::lostFocusRunsBeforeTheAcceleratorsClick() {
    Harness h;
    frmProbe& probe = openProbe();
    probe.txtAnswer->SetFocus();
    Harness::pressKey(probe.txtAnswer->focusProxy(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(probe.log, QStringList({"answer lost focus", "new click"}));
}

// Setting the same text twice logs once, so "12", "12", empty, empty gives exactly two entries.
void TestEvents::changeFiresOnlyOnARealChange() {
    Harness h;
    frmProbe& probe = openProbe();
    probe.txtAnswer->setText(QStringLiteral("12"));
    probe.txtAnswer->setText(QStringLiteral("12"));
    probe.txtAnswer->setText(QString());
    probe.txtAnswer->setText(QString());
    QCOMPARE(probe.log, QStringList({"change 12", "change "}));
}

// Enabling again at 900 restarts the count. At 1800 only 900 have passed since then, so there is
// no tick; at 1900 a full 1000 has passed and it ticks once. At 500, the next 1600 holds three
// more ticks, four in all. Once disabled, it never ticks.
void TestEvents::timerRestartsWhenEnabledAndTicksOnTheVirtualClock() {
    Harness h;
    frmProbe& probe = openProbe();
    probe.Timer1->setInterval(1000);
    probe.Timer1->setEnabled(true);
    Harness::advance(900);
    probe.Timer1->setEnabled(true);  // restarts the interval
    Harness::advance(900);
    QCOMPARE(probe.log.count(QStringLiteral("tick")), 0);
    Harness::advance(100);
    QCOMPARE(probe.log.count(QStringLiteral("tick")), 1);
    probe.Timer1->setInterval(500);
    Harness::advance(1600);
    QCOMPARE(probe.log.count(QStringLiteral("tick")), 4);
    probe.Timer1->setEnabled(false);
    Harness::advance(5000);
    QCOMPARE(probe.log.count(QStringLiteral("tick")), 4);
}

// With AutoRedraw on, the black box goes to the layer that persists; with it off, the red box goes
// to the layer an exposure wipes. The sampled points lie inside each box.
void TestEvents::persistentDrawingSurvivesAndTheOtherLayerDoesNot() {
    Harness h;
    frmProbe& probe = openProbe();
    plat::SurfaceCanvas& track = probe.picTrack->canvas();
    const QColor cyan(192, 255, 255);
    probe.picTrack->setAutoRedraw(true);
    track.Line(150, 150, 600, 600, Qt::black, plat::LineKind::FilledBox);
    probe.picTrack->setAutoRedraw(false);
    track.Line(900, 150, 1350, 600, Qt::red, plat::LineKind::FilledBox);
    QImage shown = probe.picTrack->grab().toImage();
    const QPoint origin = probe.picTrack->clientOrigin();
    QCOMPARE(shown.pixelColor(origin + QPoint(25, 25)), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(origin + QPoint(75, 25)), QColor(Qt::red));

    track.clearTransient();  // what an exposure does
    shown = probe.picTrack->grab().toImage();
    QCOMPARE(shown.pixelColor(origin + QPoint(25, 25)), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(origin + QPoint(75, 25)), cyan);

    probe.picTrack->setAutoRedraw(true);
    // Cls with AutoRedraw on clears the layer that persists back to the back colour.
    track.Cls();
    shown = probe.picTrack->grab().toImage();
    QCOMPARE(shown.pixelColor(origin + QPoint(25, 25)), cyan);
}

// The "old" entry proves the second window is a new one: a reused window would still hold it in
// log.
void TestEvents::unloadedWindowIsCreatedAfresh() {
    Harness h;
    frmProbe* first = &openProbe();
    first->log << QStringLiteral("old");
    first->Unload();
    QVERIFY(!plat::Forms::isLoaded<frmProbe>());
    Harness::settle();
    frmProbe& second = openProbe();
    QVERIFY(second.log.isEmpty());
}

QTEST_MAIN(TestEvents)
#include "tst_events.moc"
