// Waits, timer ticks and the life of windows: no tick inside any wait, held input before the
// owed ticks, and a window that an unload or an error closes is never used after it is gone.

#include "App.h"
#include "Clock.h"
#include "Controls.h"
#include "Form.h"
#include "Harness.h"
#include "RuntimeError.h"
#include "Timer.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QTest>

namespace {

// What the windows did, kept outside them so that it outlives a window closed midway.
QStringList journal;

class frmHome : public plat::Form {
public:
    frmHome() { setClientSize(3000, 2000); }
};

class frmWaiter : public plat::Form {
public:
    plat::CommandButton* cmdGo;
    plat::CommandButton* cmdOther;
    plat::Timer* timSlow;
    plat::Timer* timFast;
    std::function<void()> onGo;
    std::function<void()> onSlowTick;
    std::function<void()> onFastTick;
    QString name = QStringLiteral("waiter");

    frmWaiter() {
        setClientSize(4000, 3000);
        cmdGo = plat::newControl<plat::CommandButton>(this, 120, 120, 1500, 495, QStringLiteral("&Go"));
        cmdGo->Click = [this] { onGo(); };
        cmdOther = plat::newControl<plat::CommandButton>(this, 120, 720, 1500, 495, QStringLiteral("&Other"));
        cmdOther->Click = [] { journal << QStringLiteral("other click"); };
        timSlow = new plat::Timer(this);
        timSlow->Tick = [this] {
            journal << QStringLiteral("slow tick");
            if (onSlowTick) onSlowTick();
        };
        timFast = new plat::Timer(this);
        timFast->Tick = [this] {
            journal << QStringLiteral("fast tick");
            if (onFastTick) onFastTick();
        };
    }
    ~frmWaiter() override { journal << QStringLiteral("waiter destroyed"); }

    void Form_Load() override { journal << QStringLiteral("waiter loaded"); }

    void start(plat::Timer* timer, int interval) {
        timer->setInterval(interval);
        timer->setEnabled(true);
    }
};

class frmDialog : public plat::Form {
public:
    plat::CommandButton* cmdFail;
    frmDialog() {
        setClientSize(3000, 2000);
        cmdFail = plat::newControl<plat::CommandButton>(this, 120, 120, 1500, 495, QStringLiteral("&Fail"));
        cmdFail->Click = [] { throw plat::RuntimeError(plat::err::FileNotFound, QStringLiteral("File not found")); };
    }
};

frmWaiter& openWaiter() {
    journal.clear();
    auto& home = plat::Forms::get<frmHome>();
    plat::App::setHomeWindow(&home);
    home.Show();
    auto& waiter = plat::Forms::get<frmWaiter>();
    waiter.Show();
    Harness::settle();
    journal.clear();
    return waiter;
}

}  // namespace

class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void noTickInsideAnyWaitOfTheHandler();
    void heldInputComesBeforeTheOwedTicksInTheOrderTheyFellDue();
    void aTickThatWaitsHoldsTheOtherTimers();
    void aTickOwedDuringWaitsMayUnloadTheWindowSafely();
    void aWindowUnloadedByItsOwnHandlerLivesUntilTheHandlerEnds();
    void anErrorInsideANestedLoopEndsTheOuterHandler_data();
    void anErrorInsideANestedLoopEndsTheOuterHandler();
    void aRealWaitSleepsUntilItsEnd();
};

void TestWaits::noTickInsideAnyWaitOfTheHandler() {
    Harness h;
    frmWaiter& waiter = openWaiter();
    waiter.start(waiter.timSlow, 300);
    waiter.onGo = [] {
        plat::Clock::block(1000);
        journal << QStringLiteral("first wait ends");
        plat::Clock::block(1000);
        journal << QStringLiteral("second wait ends");
    };
    Harness::click(waiter.cmdGo);
    QCOMPARE(journal, QStringList({"first wait ends", "second wait ends", "slow tick"}));
}

void TestWaits::heldInputComesBeforeTheOwedTicksInTheOrderTheyFellDue() {
    Harness h;
    frmWaiter& waiter = openWaiter();
    waiter.start(waiter.timSlow, 300);
    waiter.start(waiter.timFast, 200);
    plat::Clock::setWaitObserver([&](std::uint32_t) { Harness::queueClick(waiter.cmdOther); });
    waiter.onGo = [] {
        plat::Clock::block(1000);
        journal << QStringLiteral("wait ends");
    };
    Harness::click(waiter.cmdGo);
    plat::Clock::setWaitObserver({});
    // The fast timer fell due first (at 200 ms, the slow one at 300 ms); each ticks once.
    QCOMPARE(journal, QStringList({"wait ends", "other click", "fast tick", "slow tick"}));
}

void TestWaits::aTickThatWaitsHoldsTheOtherTimers() {
    Harness h;
    frmWaiter& waiter = openWaiter();
    waiter.start(waiter.timSlow, 1000);
    waiter.onSlowTick = [&] {
        waiter.timSlow->setEnabled(false);
        waiter.start(waiter.timFast, 100);
        plat::Clock::block(500);  // a sound played to its end
        journal << QStringLiteral("slow tick ends");
    };
    Harness::advance(1000);
    QCOMPARE(journal, QStringList({"slow tick", "slow tick ends", "fast tick"}));
    Harness::advance(100);
    QCOMPARE(journal.count(QStringLiteral("fast tick")), 2);
}

void TestWaits::aTickOwedDuringWaitsMayUnloadTheWindowSafely() {
    Harness h;
    frmWaiter& waiter = openWaiter();
    QPointer<frmWaiter> guard(&waiter);
    waiter.start(waiter.timSlow, 300);
    waiter.onSlowTick = [&waiter] { waiter.Unload(); };
    waiter.onGo = [&waiter] {
        for (int i = 1; i <= 3; ++i) {
            plat::Clock::block(1000);
            journal << waiter.name + QStringLiteral(" wait %1 ends").arg(i);
        }
    };
    Harness::click(waiter.cmdGo);
    QCOMPARE(journal, QStringList({"waiter wait 1 ends", "waiter wait 2 ends", "waiter wait 3 ends", "slow tick",
                                   "waiter destroyed"}));
    QVERIFY(!guard);
    QVERIFY(!plat::Forms::isLoaded<frmWaiter>());
}

void TestWaits::aWindowUnloadedByItsOwnHandlerLivesUntilTheHandlerEnds() {
    Harness h;
    frmWaiter& waiter = openWaiter();
    QPointer<frmWaiter> guard(&waiter);
    waiter.start(waiter.timSlow, 300);
    waiter.onGo = [&waiter] {
        waiter.Unload();
        // Hidden and forgotten at once, still there for the rest of the handler.
        journal << QStringLiteral("visible %1 loaded %2")
                       .arg(int(waiter.isVisible()))
                       .arg(int(plat::Forms::isLoaded<frmWaiter>()));
        plat::Clock::block(1000);
        journal << waiter.name + QStringLiteral(" handler ends");
    };
    Harness::click(waiter.cmdGo);
    Harness::advance(1000);
    // Its timer never ticked again; the window went only after the handler.
    QCOMPARE(journal, QStringList({"visible 0 loaded 0", "waiter handler ends", "waiter destroyed"}));
    QVERIFY(!guard);
}

void TestWaits::anErrorInsideANestedLoopEndsTheOuterHandler_data() {
    QTest::addColumn<QString>("nested");
    QTest::newRow("modal window") << QStringLiteral("modal window");
    QTest::newRow("message box") << QStringLiteral("message box");
    QTest::newRow("wait") << QStringLiteral("wait");
}

void TestWaits::anErrorInsideANestedLoopEndsTheOuterHandler() {
    QFETCH(QString, nested);
    Harness h;
    frmWaiter& waiter = openWaiter();
    QPointer<frmWaiter> guard(&waiter);
    bool first = true;
    auto failingTick = [] { throw plat::RuntimeError(plat::err::InvalidData, QStringLiteral("Invalid property value")); };
    if (nested == QLatin1String("modal window")) {
        h.onNextModal([](plat::Form& dialog) { Harness::click(static_cast<frmDialog&>(dialog).cmdFail); });
        waiter.onGo = [] { plat::Forms::get<frmDialog>().ShowModal(); };
    } else if (nested == QLatin1String("message box")) {
        // While the box is open, a timer of the window falls due and its tick fails.
        waiter.start(waiter.timFast, 100);
        waiter.onFastTick = failingTick;
        plat::setMsgBoxHandler([&first](const plat::MsgBoxCall&) {
            if (first) {
                first = false;
                Harness::advance(100);
            }
            return plat::defaultAnswer(0);
        });
        waiter.onGo = [] { plat::MsgBox(QStringLiteral("Ready?")); };
    } else {
        // A handler reached through a wait (a window's paint event, say) fails.
        waiter.onGo = [failingTick] {
            plat::Clock::setWaitObserver([failingTick](std::uint32_t) { plat::runHandler(failingTick); });
            plat::Clock::block(1000);
        };
    }
    const auto onGo = waiter.onGo;
    waiter.onGo = [onGo, &waiter] {
        onGo();
        journal << waiter.name + QStringLiteral(" goes on");
        plat::Forms::get<frmWaiter>();  // would load the window afresh
    };
    Harness::click(waiter.cmdGo);
    plat::Clock::setWaitObserver({});
    Harness::settle();

    QCOMPARE(h.errors.size(), 1);
    QVERIFY(!guard);
    QVERIFY(!plat::Forms::isLoaded<frmWaiter>());
    QVERIFY(!plat::Forms::isLoaded<frmDialog>());
    journal.removeAll(QStringLiteral("fast tick"));  // the failing tick
    QCOMPARE(journal, QStringList({"waiter destroyed"}));
    QVERIFY(plat::Forms::get<frmHome>().isVisible());
}

// On the real clock a wait sleeps until its end instead of waking many times a second.
void TestWaits::aRealWaitSleepsUntilItsEnd() {
    Harness h;
    plat::Clock::setVirtual(false);
    int wakeUps = 0;
    auto* dispatcher = QAbstractEventDispatcher::instance();
    const auto counting = connect(dispatcher, &QAbstractEventDispatcher::awake, this, [&wakeUps] { ++wakeUps; });
    const std::uint32_t start = plat::Clock::tickCount();
    plat::Clock::block(600);
    const std::uint32_t waited = plat::Clock::tickCount() - start;
    disconnect(counting);
    plat::Clock::setVirtual(true);
    QVERIFY2(waited >= 600 && waited < 900, qPrintable(QString::number(waited)));
    QVERIFY2(wakeUps <= 4, qPrintable(QStringLiteral("%1 wake-ups").arg(wakeUps)));
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
