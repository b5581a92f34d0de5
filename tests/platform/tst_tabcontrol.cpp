// The tab control: pages of controls placed in twips, the selected tab from a click or from
// code with the Click it raises, and the caption font that leaves the pages' controls alone.

#include "Controls.h"
#include "Form.h"
#include "Harness.h"
#include "RuntimeError.h"
#include "TabControl.h"

#include <QTabBar>
#include <QTest>

namespace {

class frmTabs : public plat::Form {
public:
    QList<int> clicks;  // the tab selected before each Click
    plat::TabControl* SSTab1;
    plat::CommandButton* cmdOnSecond;

    frmTabs() {
        setClientSize(6000, 4500);
        SSTab1 = new plat::TabControl(this, 3);
        SSTab1->Move(120, 120, 5700, 4200);
        SSTab1->setTabCaption(0, QStringLiteral(" First"));
        SSTab1->setTabCaption(1, QStringLiteral("Second"));
        SSTab1->setTabCaption(2, QStringLiteral("Third"));
        SSTab1->Click = [this](int previousTab) { clicks << previousTab; };
        cmdOnSecond = new plat::CommandButton(SSTab1->page(1));
        cmdOnSecond->Move(150, 300, 1500, 450);
        cmdOnSecond->setCaption(QStringLiteral("&Go"));
    }
};

frmTabs& openTabs() {
    auto& form = plat::Forms::get<frmTabs>();
    form.Show();
    Harness::settle();
    return form;
}

void clickTab(frmTabs& form, int tab) {
    QTabBar* bar = form.SSTab1->tabBar();
    Harness::clickAt(bar, bar->tabRect(tab).center());
}

}  // namespace

class TestTabControl : public QObject {
    Q_OBJECT

private slots:
    void controlsOnAPageArePlacedInTwipsAndShownWithTheirTab();
    void clickTellsTheTabSelectedBefore();
    void captionFontAndBackColour();
};

void TestTabControl::controlsOnAPageArePlacedInTwipsAndShownWithTheirTab() {
    Harness h;
    frmTabs& form = openTabs();
    QCOMPARE(form.SSTab1->Tabs(), 3);
    QCOMPARE(form.SSTab1->TabCaption(0), QStringLiteral(" First"));
    QCOMPARE(form.SSTab1->Tab(), 0);
    QCOMPARE(form.cmdOnSecond->geometry(), QRect(10, 20, 100, 30));
    // On a tab that is not selected the button keeps its Visible property but is not seen.
    QVERIFY(form.cmdOnSecond->Visible());
    QVERIFY(!form.cmdOnSecond->isVisible());
    clickTab(form, 1);
    QCOMPARE(form.SSTab1->Tab(), 1);
    QVERIFY(form.cmdOnSecond->isVisible());
    QVERIFY(form.SSTab1->page(1)->isAncestorOf(form.cmdOnSecond));
}

void TestTabControl::clickTellsTheTabSelectedBefore() {
    Harness h;
    frmTabs& form = openTabs();
    clickTab(form, 2);
    clickTab(form, 2);
    form.SSTab1->setTab(1);
    form.SSTab1->setTab(1);
    QCOMPARE(form.clicks, (QList<int>{0, 2}));
    QCOMPARE(form.SSTab1->Tab(), 1);
    QVERIFY_THROWS_EXCEPTION(plat::RuntimeError, form.SSTab1->setTab(3));
    QCOMPARE(form.SSTab1->Tab(), 1);
}

void TestTabControl::captionFontAndBackColour() {
    Harness h;
    frmTabs& form = openTabs();
    const QFont before = form.cmdOnSecond->font();
    form.SSTab1->setFont(QStringLiteral("Arial"), 12, true);
    QVERIFY(form.SSTab1->tabBar()->font().bold());
    QCOMPARE(form.SSTab1->tabBar()->font().pointSizeF(), 12.0);
    QCOMPARE(form.cmdOnSecond->font(), before);
    QVERIFY(!form.cmdOnSecond->font().bold());

    form.SSTab1->setBackColor(QColor(255, 248, 220));
    QCOMPARE(form.SSTab1->page(2)->palette().color(QPalette::Window), QColor(255, 248, 220));
    auto* frame = new plat::Frame(form.SSTab1->page(2));
    QCOMPARE(frame->BackColor(), QColor(255, 248, 220));
}

QTEST_MAIN(TestTabControl)
#include "tst_tabcontrol.moc"
