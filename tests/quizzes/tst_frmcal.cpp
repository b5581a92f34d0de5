// The Calendar window as a child uses it: the choices, Calendar Display with its month and
// year controls, the drawing that stays when the window is covered, the printed month read
// back from the PDF, Help, Stop, Exit and the close box, and the way back to the menu when
// calendar.dat cannot be read.

#include "CalTestSupport.h"
#include "Canvas.h"
#include "Printer.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

void Register_Quizzes_Windows();

namespace {

using caltest::CalendarChoice;
using caltest::LongWednesday;
using caltest::openCalendar;
using caltest::writeLongWords;
constexpr int DisplayChoice = 4;

// Calendar Display on the month of the given day.
frmCal& openDisplay(Harness& h, QDate today) {
    frmCal& w = openCalendar(h, today);
    Harness::click(w.cmdMenu[DisplayChoice]);
    return w;
}

// A click in the scroll bar's track beside the thumb: one large step.
void pageRight(plat::HScrollBar* bar) {
    Harness::clickAt(bar, QPoint(bar->width() - bar->height() - 3, bar->height() / 2));
}

// A click on the upper or lower half of the month spin button.
void spinUp(frmCal& w) { Harness::clickAt(w.spnMonth, QPoint(w.spnMonth->width() / 2, w.spnMonth->height() / 4)); }
void spinDown(frmCal& w) { Harness::clickAt(w.spnMonth, QPoint(w.spnMonth->width() / 2, w.spnMonth->height() * 3 / 4)); }

QImage drawing(frmCal& w) { return w.picCalendar->canvas().snapshot(); }

bool dark(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() < 128; }

// Where a row or column of the picture crosses drawn lines, in pixels.
QList<int> darkColumns(const QImage& image, int y) {
    QList<int> found;
    for (int x = 0; x < image.width(); ++x)
        if (dark(image, x, y)) found << x;
    return found;
}
QList<int> darkRows(const QImage& image, int x) {
    QList<int> found;
    for (int y = 0; y < image.height(); ++y)
        if (dark(image, x, y)) found << y;
    return found;
}

// Where a printed word stands: its box on the printout's scale, the landscape letter page less
// quarter-inch margins taken as 1100 by 850.
QRectF onPrintScale(const Harness::PrintedWord& word) {
    const double margin = 18;  // a quarter inch in points
    const auto scaled = [&](const QPointF& at) {
        return QPointF((at.x() - margin) * 1100 / (word.page.width() - 2 * margin),
                       (at.y() - margin) * 850 / (word.page.height() - 2 * margin));
    };
    return QRectF(scaled(word.box.topLeft()), scaled(word.box.bottomRight()));
}

// For people to look at: the window and its printed page saved as pictures, side by side.
void savePrintedPage(const Harness& h, frmCal& w, const QString& name) {
    const QString shots = QFileInfo(Harness::screenshot(&w, name)).absolutePath();
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-singlefile"), h.pdfPath(),
                                                   shots + QLatin1Char('/') + name + QStringLiteral("-page")});
}

// What each text of the month says in full, in the order the drawing places them: the title,
// the weekday names, the days.
QStringList wholeTexts(const frmCal& w) {
    QStringList texts{w.Data.Cal_Name[w.Show_Month] + QLatin1Char(' ') + QString::number(w.Show_Year)};
    for (int i = 0; i < 7; ++i) texts << w.Data.Cal_Word[i];
    for (int day = 1; day <= w.Shown.Month_Days; ++day) texts << QString::number(day);
    return texts;
}

// A text shown whole, or cut short with an ellipsis in the smallest letters.
bool wholeOrCut(const QString& shown, double points, const QString& whole) {
    if (shown == whole) return true;
    const QString ellipsis = QStringLiteral("\u2026");
    return shown.endsWith(ellipsis) && shown.size() > 1 && whole.startsWith(shown.chopped(1)) &&
           points == LeastPoints;
}

// The month's texts in the picture box, measured as the window draws them.
QVector<MonthText> monthTexts(frmCal& w) {
    plat::SurfaceCanvas& pic = w.picCalendar->canvas();
    const double points = pic.FontSize;
    const QVector<MonthText> texts = Month_Texts(pic, w.Data, w.Shown, w.Show_Month, w.Show_Year, w.Month_Grid());
    pic.FontSize = points;
    return texts;
}

// The lines of a printed page (rendered without smoothing) that a row or column of its pixels
// crosses, as the page-scale places they stand at.
QList<double> linesAcross(const QImage& page, int y, double toScale) {
    QList<double> found;
    for (int x = 0; x < page.width(); ++x) {
        if (!dark(page, x, y)) continue;
        const int first = x;
        while (x + 1 < page.width() && dark(page, x + 1, y)) ++x;
        found << (first + x) / 2.0 * toScale;
    }
    return found;
}
QList<double> linesDown(const QImage& page, int x, int fromY, int toY, double toScale) {
    QList<double> found;
    for (int y = fromY; y <= toY; ++y) {
        if (!dark(page, x, y)) continue;
        const int first = y;
        while (y + 1 <= toY && dark(page, x, y + 1)) ++y;
        found << (first + y) / 2.0 * toScale;
    }
    return found;
}

// Each line found stands within a pixel and a half of its place, and there is no other.
bool sameLines(const QList<double>& found, const QList<double>& expected, double pixel) {
    if (found.size() != expected.size()) return false;
    for (qsizetype i = 0; i < found.size(); ++i)
        if (qAbs(found[i] - expected[i]) > 1.5 * pixel) return false;
    return true;
}

QString listed(const QList<double>& values) {
    QStringList texts;
    for (double v : values) texts << QString::number(v, 'f', 1);
    return texts.join(QLatin1Char(' '));
}

}  // namespace

class TestFrmCal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Quizzes_Windows(); }
    void opensAtTheChoicesOnTodaysMonth();
    void yearsOutsideTheCalendarStartIn1997_data();
    void yearsOutsideTheCalendarStartIn1997();
    void displayShowsTheMonthAndStopReturnsToTheChoices();
    void pictureHeightFollowsTheWeekRows_data();
    void pictureHeightFollowsTheWeekRows();
    void gridLinesStandOnTheCellEdgesAndStayWhenCovered();
    void gridIsClosedInsideTheVisibleArea_data();
    void gridIsClosedInsideTheVisibleArea();
    void spinButtonStepsAcrossYearEnds_data();
    void spinButtonStepsAcrossYearEnds();
    void monthReachedBySpinOrChoiceDrawsTheSame();
    void largeYearStepKeepsTheMonth();
    void scrollBarStaysWithinTheYears();
    void helpButtonsOpenTheCalendarTopic();
    void exitReturnsToTheMenuAndTheNextVisitStartsFromToday();
    void closeBoxStopsAndReturnsToTheMenu();
    void brokenCalendarFileReturnsToTheMenu_data();
    void brokenCalendarFileReturnsToTheMenu();
    void printsTheMonthAsALandscapeWallCalendar();
    void eachPrintedDayIsCentredInItsCell();
    void cancelPrintsNothing();
    void printerFailingPartWayLeavesNoDocumentAndPortrait();
    void missingPrinterIsToldOnceAndTheWindowGoesOn();
    void displayedMonthsLandWhole();
    void everyTextOfTheMonthStandsInItsPlace_data();
    void everyTextOfTheMonthStandsInItsPlace();
    void everyPrintedTextStandsInItsCell_data();
    void everyPrintedTextStandsInItsCell();
    void printedGridHasEveryLine_data();
    void printedGridHasEveryLine();
};

void TestFrmCal::opensAtTheChoicesOnTodaysMonth() {
    Harness h;
    QVERIFY(plat::Forms::isRegistered(QStringLiteral("frmCal")));
    frmCal& w = openCalendar(h);
    QVERIFY(w.Visible());
    QVERIFY(!plat::Forms::get<frmMenu>().Visible());
    QCOMPARE(w.Caption(), QStringLiteral("Calendar"));
    QCOMPARE(w.HelpContextID, 9);
    QCOMPARE(w.BackColor(), QColor(0, 255, 255));
    QCOMPARE(w.fraMenu->Caption(), QStringLiteral("Calendar Choices"));
    QVERIFY(w.fraMenu->Visible() && w.shpMenu->Visible() && w.fraHelp->Visible());
    const QStringList captions{"Calendar Parts", "Calendar Parts Quiz", "Calendar Reading", "Calendar Reading Quiz",
                               "Calendar Display"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(w.cmdMenu[i]->Caption(), captions[i]);
        QVERIFY(w.cmdMenu[i]->isEnabled());
    }
    QCOMPARE(w.cmdHelp[0]->Caption(), QStringLiteral("&Help"));
    QCOMPARE(w.cmdExit->Caption(), QStringLiteral("E&xit"));
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.picCalendar, w.fraParts, w.shpParts, w.fraDraw, w.shpDraw,
                                                           w.lblQuestion[0], w.lblQuestion[1], w.txtAnswer, w.cmdOK,
                                                           w.lblNext[0], w.lblNext[1], w.cmdNext[0], w.cmdNext[1]})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->metaObject()->className()));

    QCOMPARE(w.Show_Month, 12);
    QCOMPARE(w.Show_Year, 2026);
    QCOMPARE(w.lblMonth->Caption(), QStringLiteral("December"));
    QCOMPARE(w.lblYear->Caption(), QStringLiteral("2026"));
    QCOMPARE(w.hsbYear->Value(), 2026);
    QCOMPARE(w.Cell_Width, 979);
    QCOMPARE(w.Cell_Height, 602);
    // Setting the scroll bar during the load drew nothing.
    QCOMPARE(w.Shown.Month_Days, 0);
    QCOMPARE(w.picCalendar->Height(), 4815.0);
    const QImage picture = drawing(w);
    QCOMPARE(darkRows(picture, picture.width() / 2), QList<int>{});
}

void TestFrmCal::yearsOutsideTheCalendarStartIn1997_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("month");
    QTest::newRow("2200") << QDate(2200, 3, 1) << "March";
    QTest::newRow("1500") << QDate(1500, 7, 4) << "July";
}

void TestFrmCal::yearsOutsideTheCalendarStartIn1997() {
    QFETCH(QDate, today);
    QFETCH(QString, month);
    Harness h;
    frmCal& w = openCalendar(h, today);
    QCOMPARE(w.Show_Month, today.month());
    QCOMPARE(w.Show_Year, 1997);
    QCOMPARE(w.lblMonth->Caption(), month);
    QCOMPARE(w.lblYear->Caption(), QStringLiteral("1997"));
    QCOMPARE(w.hsbYear->Value(), 1997);
}

void TestFrmCal::displayShowsTheMonthAndStopReturnsToTheChoices() {
    Harness h;
    frmCal& w = openDisplay(h, QDate(2026, 12, 14));
    QVERIFY(w.fraMenu->isHidden() && w.shpMenu->isHidden() && w.fraHelp->isHidden());
    QVERIFY(w.picCalendar->Visible() && w.fraDraw->Visible() && w.shpDraw->Visible());
    QCOMPARE(w.fraDraw->Caption(), QStringLiteral("Display"));
    QVERIFY(w.cmdPrint->Visible());
    QCOMPARE(w.cmdPrint->Caption(), QStringLiteral("&Print"));
    QVERIFY(w.cmdStart->isHidden());
    QVERIFY(w.hsbYear->isEnabled());
    QVERIFY(w.fraParts->isHidden() && w.lblQuestion[0]->isHidden() && w.cmdNext[1]->isHidden());
    QCOMPARE(w.Mode, DisplayChoice);
    // December 2026 starts on a Tuesday and needs five week rows.
    QCOMPARE(w.Shown.First_Day, 3);
    QCOMPARE(w.Shown.Month_Days, 31);
    QCOMPARE(w.Shown.Week_Rows, 5);
    QCOMPARE(w.Shown.Day_Grid[4][4], 31);

    Harness::click(w.cmdStop[1]);
    QVERIFY(w.fraMenu->Visible() && w.shpMenu->Visible() && w.fraHelp->Visible());
    QVERIFY(w.picCalendar->isHidden() && w.fraDraw->isHidden() && w.shpDraw->isHidden());
    QVERIFY(w.hsbYear->isEnabled());
    QCOMPARE(w.picCalendar->BackColor(), QColor(255, 255, 255));
    // Print keeps its place inside the hidden frame; the month stays chosen.
    QVERIFY(!w.cmdPrint->isHidden());
    QCOMPARE(w.Show_Month, 12);
    QVERIFY(w.Visible());
}

void TestFrmCal::pictureHeightFollowsTheWeekRows_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("height");
    QTest::newRow("February 2015") << QDate(2015, 2, 1) << 4 << 3612.0;
    QTest::newRow("September 1997") << QDate(1997, 9, 1) << 5 << 4214.0;
    QTest::newRow("August 2015") << QDate(2015, 8, 1) << 6 << 4816.0;
}

void TestFrmCal::pictureHeightFollowsTheWeekRows() {
    QFETCH(QDate, today);
    QFETCH(int, rows);
    QFETCH(double, height);
    Harness h;
    frmCal& w = openDisplay(h, today);
    QCOMPARE(w.Shown.Week_Rows, rows);
    QCOMPARE(w.picCalendar->Height(), height);
}

void TestFrmCal::gridLinesStandOnTheCellEdgesAndStayWhenCovered() {
    Harness h;
    frmCal& w = openDisplay(h, QDate(2015, 8, 1));
    const QImage picture = drawing(w);
    // Across the top of the weekday row, above the names: the six lines between the columns,
    // and the line closing the Saturday column on the last pixel the box shows.
    const int weekdayRow = plat::toPixels(602 + 45);
    QList<int> columns;
    for (int i = 1; i <= 6; ++i) columns << plat::toPixels(979 * i);
    QCOMPARE(darkColumns(picture, weekdayRow), columns + QList<int>{picture.width() - 1});
    // Down the left of the first column, beside the title and the Sunday numbers: the lines
    // under the title row, the weekday row and the six week rows, the last on the box's last
    // pixel row.
    QList<int> rows;
    for (int i = 1; i <= 7; ++i) rows << plat::toPixels(602 * i);
    QCOMPARE(darkRows(picture, plat::toPixels(45)), rows + QList<int>{picture.height() - 1});
    // Nothing above the weekday row but the title.
    QCOMPARE(darkColumns(picture, plat::toPixels(45)), QList<int>{});

    // Covering and uncovering the window leaves the month as it was.
    w.picCalendar->canvas().clearTransient();
    w.picCalendar->repaint();
    QCOMPARE(drawing(w), picture);
    QVERIFY(dark(w.picCalendar->grab().toImage(), w.picCalendar->clientOrigin().x() + columns[0],
                 w.picCalendar->clientOrigin().y() + weekdayRow));
}

void TestFrmCal::gridIsClosedInsideTheVisibleArea_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("rows");
    QTest::newRow("February 2015, 4 rows") << QDate(2015, 2, 1) << 4;
    QTest::newRow("September 1997, 5 rows") << QDate(1997, 9, 1) << 5;
    QTest::newRow("August 2015, 6 rows") << QDate(2015, 8, 1) << 6;
}

// As the child sees the box, border and all: below the last week row and right of the Saturday
// column a line closes the grid, inside the box's client area and running the grid's length.
void TestFrmCal::gridIsClosedInsideTheVisibleArea() {
    QFETCH(QDate, today);
    QFETCH(int, rows);
    Harness h;
    frmCal& w = openDisplay(h, today);
    QCOMPARE(w.Shown.Week_Rows, rows);
    const QImage seen = w.picCalendar->grab().toImage();
    const QRect client = w.picCalendar->clientArea();
    const QPoint origin = client.topLeft();
    const int lastInnerRow = origin.y() + plat::toPixels(602 * (rows + 1));
    const int lastInnerColumn = origin.x() + plat::toPixels(979 * 6);

    // The lowest line down the Sunday column by its left edge, and the rightmost across the
    // weekday row above the names.
    const int bottomLine = darkRows(seen, origin.x() + 3).last();
    const int rightLine = darkColumns(seen, origin.y() + plat::toPixels(602 + 45)).last();
    QVERIFY2(bottomLine > lastInnerRow + 20 && bottomLine <= client.bottom(),
             qPrintable(QStringLiteral("bottom line at %1, client bottom %2").arg(bottomLine).arg(client.bottom())));
    QVERIFY2(rightLine > lastInnerColumn + 30 && rightLine <= client.right(),
             qPrintable(QStringLiteral("right line at %1, client right %2").arg(rightLine).arg(client.right())));
    // Closed: each line runs the whole side of the grid, from the weekday row's top edge.
    for (int x = client.left(); x <= rightLine; ++x) QVERIFY2(dark(seen, x, bottomLine), qPrintable(QString::number(x)));
    for (int y = origin.y() + plat::toPixels(602); y <= bottomLine; ++y)
        QVERIFY2(dark(seen, rightLine, y), qPrintable(QString::number(y)));
}

void TestFrmCal::spinButtonStepsAcrossYearEnds_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("year");
    QTest::newRow("December 1997 up") << QDate(1997, 12, 5) << true << "January" << 1998;
    QTest::newRow("January 1998 down") << QDate(1998, 1, 5) << false << "December" << 1997;
    QTest::newRow("December 2199 up stays in 2199") << QDate(2199, 12, 5) << true << "January" << 2199;
    QTest::newRow("January 1583 down stays in 1583") << QDate(1583, 1, 5) << false << "December" << 1583;
    QTest::newRow("within the year") << QDate(2026, 12, 14) << false << "November" << 2026;
}

void TestFrmCal::spinButtonStepsAcrossYearEnds() {
    QFETCH(QDate, today);
    QFETCH(bool, up);
    QFETCH(QString, month);
    QFETCH(int, year);
    Harness h;
    frmCal& w = openDisplay(h, today);
    QVERIFY(w.spnMonth->Visible() && w.spnMonth->isEnabled());
    if (up) {
        spinUp(w);
    } else {
        spinDown(w);
    }
    QCOMPARE(w.lblMonth->Caption(), month);
    QCOMPARE(w.Show_Year, year);
    QCOMPARE(w.lblYear->Caption(), QString::number(year));
    QCOMPARE(w.hsbYear->Value(), year);
    const CalMonth expected = Make_Month(w.Show_Month, year, NormalMonthLengths[w.Show_Month - 1]);
    QCOMPARE(w.Shown.First_Day, expected.First_Day);
    QCOMPARE(w.Shown.Month_Days, expected.Month_Days);
}

void TestFrmCal::monthReachedBySpinOrChoiceDrawsTheSame() {
    Harness h;
    frmCal& w = openDisplay(h, QDate(2026, 12, 14));
    spinUp(w);
    QCOMPARE(w.Show_Year, 2027);
    const QImage spun = drawing(w);
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdExit);
    Harness::settle();
    frmCal& chosen = openDisplay(h, QDate(2027, 1, 20));
    QCOMPARE(drawing(chosen), spun);
}

void TestFrmCal::largeYearStepKeepsTheMonth() {
    Harness h;
    frmCal& w = openDisplay(h, QDate(1997, 2, 10));
    pageRight(w.hsbYear);
    QCOMPARE(w.hsbYear->Value(), 2007);
    QCOMPARE(w.Show_Year, 2007);
    QCOMPARE(w.Show_Month, 2);
    QCOMPARE(w.lblYear->Caption(), QStringLiteral("2007"));
    QCOMPARE(w.lblMonth->Caption(), QStringLiteral("February"));
    const QImage stepped = drawing(w);
    QCOMPARE(w.Shown.First_Day, 5);

    // The same month chosen from the choices draws the same.
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdExit);
    frmCal& again = openDisplay(h, QDate(2007, 2, 20));
    QCOMPARE(drawing(again), stepped);
}

void TestFrmCal::scrollBarStaysWithinTheYears() {
    Harness h;
    frmCal& w = openDisplay(h, QDate(2195, 5, 1));
    // Six clicks on the right arrow.
    plat::HScrollBar* bar = w.hsbYear;
    for (int i = 0; i < 6; ++i) Harness::clickAt(bar, QPoint(bar->width() - bar->height() / 2, bar->height() / 2));
    QCOMPARE(w.Show_Year, 2199);
    QCOMPARE(w.lblYear->Caption(), QStringLiteral("2199"));
    Harness::pressKey(bar, Qt::Key_Home);
    QCOMPARE(w.Show_Year, 1583);
    QCOMPARE(w.Shown.First_Day, 1);  // 1 May 1583 was a Sunday
}

void TestFrmCal::helpButtonsOpenTheCalendarTopic() {
    Harness h;
    frmCal& w = openCalendar(h);
    Harness::click(w.cmdHelp[0]);
    Harness::click(w.cmdMenu[DisplayChoice]);
    Harness::click(w.cmdHelp[2]);
    QCOMPARE(h.helpCalls.size(), 2);
    for (const plat::Help::Call& call : h.helpCalls) QCOMPARE(call.contextId, 9);
    QVERIFY(w.fraDraw->Visible());
}

void TestFrmCal::exitReturnsToTheMenuAndTheNextVisitStartsFromToday() {
    Harness h;
    frmCal& w = openDisplay(h, QDate(2026, 12, 14));
    pageRight(w.hsbYear);
    QCOMPARE(w.Show_Year, 2036);
    Harness::click(w.cmdStop[1]);
    Harness::click(w.cmdExit);
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmCal>());
    frmMenu& menu = plat::Forms::get<frmMenu>();
    QVERIFY(menu.Visible());

    Harness::click(menu.cmdChoice[CalendarChoice]);
    frmCal& again = plat::Forms::get<frmCal>();
    QCOMPARE(again.Show_Year, 2026);
    QCOMPARE(again.hsbYear->Value(), 2026);
    QVERIFY(again.fraMenu->Visible());
}

void TestFrmCal::closeBoxStopsAndReturnsToTheMenu() {
    Harness h;
    frmCal& w = openDisplay(h, QDate(2026, 12, 14));
    w.close();
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmCal>());
    QVERIFY(plat::Forms::get<frmMenu>().Visible());
    QVERIFY(h.errors.isEmpty());
}

void TestFrmCal::brokenCalendarFileReturnsToTheMenu_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << QByteArray() << "calendar.dat";
    QTest::newRow("short") << QByteArray("\"days\",\"January\",31\r\n") << "calendar.dat: incomplete";
    QTest::newRow("a count in words") << QByteArray("\"days\",\"January\",thirty-one\r\n")
                                      << "calendar.dat: the count of record 1 is not a whole number";
}

void TestFrmCal::brokenCalendarFileReturnsToTheMenu() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    Harness h;
    QFile::remove(h.file(QStringLiteral("calendar.dat")));
    if (!bytes.isEmpty()) h.writeFile(QStringLiteral("calendar.dat"), bytes);
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[CalendarChoice]);

    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].text.startsWith(QStringLiteral("Calendar cannot read its calendar file.")));
    QVERIFY2(h.messages[0].text.contains(problem), qPrintable(h.messages[0].text));
    QCOMPARE(h.messages[0].title, QStringLiteral("Calendar"));
    QCOMPARE(h.messages[0].flags, plat::mb::Critical);
    QVERIFY(h.errors.isEmpty());
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmCal>());
    QVERIFY(menu->Visible());
}

void TestFrmCal::printsTheMonthAsALandscapeWallCalendar() {
    Harness h;
    frmCal& w = openDisplay(h, QDate(2024, 2, 14));
    Harness::click(w.cmdPrint);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, QStringLiteral("Make sure printer is on-line and ready."));
    QCOMPARE(h.messages[0].title, QStringLiteral("Print Calendar"));
    QCOMPARE(h.messages[0].flags, 65);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    QCOMPARE(plat::ThePrinter().orientation(), plat::Printer::Portrait);

    const QString text = h.printedText();
    // The credit line at the top: the activity's title first, then the maker.
    QCOMPARE(text.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed(), QStringLiteral("Calendar - Lumbrel Learning"));
    QVERIFY(text.contains(QStringLiteral("February 2024")));
    const QString weekdays = text.simplified();
    QVERIFY2(weekdays.contains(QStringLiteral("Sunday Monday Tuesday Wednesday Thursday Friday Saturday")),
             qPrintable(weekdays));
    QStringList numbers;
    for (const QString& word : weekdays.split(QLatin1Char(' ')))
        if (word.toInt() > 0 && word.size() <= 2) numbers << word;
    QStringList days;
    for (int d = 1; d <= 29; ++d) days << QString::number(d);
    QCOMPARE(numbers, days);

    // The page is a letter page in landscape.
    QCOMPARE(h.printedWords().first().page, QSizeF(792, 612));
    QVERIFY(w.Visible());
    savePrintedPage(h, w, QStringLiteral("calendar-display-2024-02"));
}

void TestFrmCal::eachPrintedDayIsCentredInItsCell() {
    Harness h;
    // August 2015: from a Saturday, six week rows.
    frmCal& w = openDisplay(h, QDate(2015, 8, 3));
    Harness::click(w.cmdPrint);
    int col = 7;
    int row = 3;
    int found = 0;
    for (const Harness::PrintedWord& word : h.printedWords()) {
        if (word.text.toInt() < 1 || word.text.size() > 2) continue;
        ++found;
        QCOMPARE(word.text.toInt(), found);
        const QPointF at = onPrintScale(word).center();
        const double x = 125 * col + 62.5;
        const double y = 80 * row + 60;
        QVERIFY2(qAbs(at.x() - x) < 3 && qAbs(at.y() - y) < 6,
                 qPrintable(QStringLiteral("%1 at %2, %3; cell centre %4, %5").arg(word.text).arg(at.x()).arg(at.y()).arg(x).arg(y)));
        if (++col > 7) {
            col = 1;
            ++row;
        }
    }
    QCOMPARE(found, 31);
    QCOMPARE(row, 8);  // 30 and 31 stand in the sixth week row
}

// A printer that fails part way through the landscape calendar: the error is shown once, the
// half-made document is thrown away and the printer is back in portrait; the next calendar
// prints whole.
void TestFrmCal::printerFailingPartWayLeavesNoDocumentAndPortrait() {
    Harness h;
    frmCal& w = openDisplay(h, QDate(2024, 2, 14));
    plat::Printer::failAtDrawing(20);
    Harness::click(w.cmdPrint);
    QCOMPARE(h.errors.size(), 1);
    QVERIFY2(h.errors[0].contains(QStringLiteral("Printer error")), qPrintable(h.errors[0]));
    QVERIFY(!plat::ThePrinter().documentOpen());
    QCOMPARE(plat::ThePrinter().orientation(), plat::Printer::Portrait);
    QVERIFY(!QFile::exists(h.pdfPath()));

    frmCal& again = openDisplay(h, QDate(2024, 2, 14));
    Harness::click(again.cmdPrint);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    QCOMPARE(h.printedText().count(QStringLiteral("February 2024")), 1);
}

void TestFrmCal::cancelPrintsNothing() {
    Harness h;
    frmCal& w = openDisplay(h, QDate(2024, 2, 14));
    h.answerNextMessage(plat::mb::Cancel);
    Harness::click(w.cmdPrint);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(plat::Printer::pagesPrinted(), 0);
    QVERIFY(!QFile::exists(h.pdfPath()));
    QCOMPARE(plat::ThePrinter().orientation(), plat::Printer::Portrait);
    QVERIFY(w.fraDraw->Visible());
}

void TestFrmCal::missingPrinterIsToldOnceAndTheWindowGoesOn() {
    Harness h;
    frmCal& w = openDisplay(h, QDate(2024, 2, 14));
    plat::Printer::simulateMissingPrinter();
    Harness::click(w.cmdPrint);
    QCOMPARE(h.messages.size(), 2);
    QCOMPARE(h.messages[1].text, QStringLiteral("No printer is available. Please install a printer and try again."));
    QCOMPARE(plat::Printer::pagesPrinted(), 0);
    QCOMPARE(plat::ThePrinter().orientation(), plat::Printer::Portrait);
    QVERIFY(h.errors.isEmpty());
    QVERIFY(w.Visible() && w.fraDraw->Visible());

    plat::Printer::setPdfOutput(h.pdfPath());
    Harness::click(w.cmdPrint);
    QCOMPARE(h.messages.size(), 3);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
}

// Months of four, five and six rows (each also saved for people to look at): the drawing is
// the same to the pixel as when each line and number is merged over the whole picture.
void TestFrmCal::displayedMonthsLandWhole() {
    Harness h;
    frmCal* w = &openCalendar(h);
    Harness::screenshot(w, QStringLiteral("calendar-choices"));
    for (const QDate& day : {QDate(2015, 2, 1), QDate(1997, 9, 1), QDate(2015, 8, 1)}) {
        Harness::click(w->cmdExit);
        Harness::settle();
        w = &openDisplay(h, day);
        QCOMPARE(w->Show_Month, day.month());
        const QImage byReach = w->picCalendar->canvas().snapshot();
        plat::SurfaceCanvas::setMergeWholeArea(true);
        w->Draw_Calendar(w->Show_Month, w->Show_Year);
        plat::SurfaceCanvas::setMergeWholeArea(false);
        QCOMPARE(w->picCalendar->canvas().snapshot(), byReach);
        Harness::screenshot(w, QStringLiteral("calendar-display-%1").arg(day.toString(QStringLiteral("yyyy-MM"))));
        Harness::click(w->cmdStop[1]);
        QVERIFY(w->fraMenu->Visible());
    }
}

// The widest months: the longest name in a six-row month, a four-row month, the last year, and
// a calendar file whose words are too long for their places.
void addWidestMonths() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("longWords");
    QTest::newRow("September 2018: the longest name, six rows") << QDate(2018, 9, 1) << false;
    QTest::newRow("February 2015: four rows") << QDate(2015, 2, 1) << false;
    QTest::newRow("December 2199: the last year") << QDate(2199, 12, 1) << false;
    QTest::newRow("a calendar file with long words") << QDate(2018, 9, 1) << true;
}

void TestFrmCal::everyTextOfTheMonthStandsInItsPlace_data() { addWidestMonths(); }

// Every text of the drawn month stands two pixels or more inside its place (the title row or
// its cell, as much of it as the box shows), in readable letters, whole or cut short in the
// smallest letters, clear of every other text; and the child sees ink only on the grid's lines
// and inside those boxes.
void TestFrmCal::everyTextOfTheMonthStandsInItsPlace() {
    QFETCH(QDate, today);
    QFETCH(bool, longWords);
    Harness h;
    if (longWords) writeLongWords(h);
    frmCal& w = openDisplay(h, today);
    const QVector<MonthText> texts = monthTexts(w);
    const QStringList whole = wholeTexts(w);
    QCOMPARE(texts.size(), whole.size());
    const QRectF box(0, 0, w.picCalendar->ScaleWidth(), w.picCalendar->ScaleHeight());
    const double pixel = plat::TwipsPerPixel;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const MonthText& text = texts[i];
        const QByteArray what = QStringLiteral("%1 in %2pt at %3,%4 %5x%6 in %7,%8 %9x%10")
                                    .arg(text.Text)
                                    .arg(text.Points)
                                    .arg(text.Box.x())
                                    .arg(text.Box.y())
                                    .arg(text.Box.width())
                                    .arg(text.Box.height())
                                    .arg(text.Place.x())
                                    .arg(text.Place.y())
                                    .arg(text.Place.width())
                                    .arg(text.Place.height())
                                    .toUtf8();
        QVERIFY2(box.contains(text.Place), what);
        QVERIFY2(text.Place.adjusted(2 * pixel, 2 * pixel, -2 * pixel, -2 * pixel).contains(text.Box), what);
        QVERIFY2(text.Points >= LeastPoints, what);
        QVERIFY2(wholeOrCut(text.Text, text.Points, whole[i]), what);
        if (!longWords) QVERIFY2(text.Text == whole[i], what);
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(!text.Box.intersects(texts[j].Box), what + " and " + texts[j].Text.toUtf8());
    }
    if (longWords) {
        QVERIFY2(texts[0].Text == whole[0] && texts[0].Points < 16, qPrintable(texts[0].Text));
        QVERIFY2(texts[4].Text != whole[4], qPrintable(texts[4].Text));
    }

    // The pixels: the grid's lines stand where the cells meet and where the box shows its
    // last column and row; every other dark pixel belongs to a text's box.
    const QImage picture = drawing(w);
    const MonthGrid grid = w.Month_Grid();
    QList<int> across{plat::toPixels(grid.Right)};
    for (int i = 1; i <= 6; ++i) across << plat::toPixels(w.Cell_Width * i);
    QList<int> down{plat::toPixels(grid.Bottom)};
    for (int i = 1; i <= w.Shown.Week_Rows + 1; ++i) down << plat::toPixels(w.Cell_Height * i);
    const auto onLine = [&](int x, int y) {
        for (int line : down)
            if (qAbs(y - line) <= 1) return true;
        if (y < plat::toPixels(w.Cell_Height) - 1) return false;
        for (int line : across)
            if (qAbs(x - line) <= 1) return true;
        return false;
    };
    QList<QRect> boxes;
    for (const MonthText& text : texts) {
        const QRectF pixels(text.Box.topLeft() / pixel, text.Box.size() / pixel);
        boxes << pixels.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    QList<int> inked(texts.size(), 0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixelColor(x, y).lightness() > 200 || onLine(x, y)) continue;
            qsizetype in = 0;
            while (in < boxes.size() && !boxes[in].contains(x, y)) ++in;
            QVERIFY2(in < boxes.size(), qPrintable(QStringLiteral("ink at %1,%2 outside every text").arg(x).arg(y)));
            ++inked[in];
        }
    }
    for (qsizetype i = 0; i < texts.size(); ++i) QVERIFY2(inked[i] > 0, qPrintable(texts[i].Text));
}

void TestFrmCal::everyPrintedTextStandsInItsCell_data() { addWidestMonths(); }

// On paper: the credit line above the grid, and every word of the month two units or more
// inside its cell or the title row, clear of every other word; every text is printed, whole
// or cut short.
void TestFrmCal::everyPrintedTextStandsInItsCell() {
    QFETCH(QDate, today);
    QFETCH(bool, longWords);
    Harness h;
    if (longWords) writeLongWords(h);
    frmCal& w = openDisplay(h, today);
    Harness::click(w.cmdPrint);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    const QList<Harness::PrintedWord> words = h.printedWords();
    const int rows = w.Shown.Week_Rows;
    QList<QRectF> boxes;
    for (const Harness::PrintedWord& word : words) {
        const QRectF box = onPrintScale(word);
        const QByteArray what = QStringLiteral("%1 at %2,%3 to %4,%5")
                                    .arg(word.text)
                                    .arg(box.left())
                                    .arg(box.top())
                                    .arg(box.right())
                                    .arg(box.bottom())
                                    .toUtf8();
        for (const QRectF& other : boxes) QVERIFY2(!box.intersects(other), what);
        boxes << box;
        if (box.bottom() < 100) {
            QVERIFY2(box.left() >= 0 && box.top() >= 0 && box.bottom() <= 98, what);
            continue;
        }
        const int row = static_cast<int>((box.center().y() - 100) / 80);
        const int col = static_cast<int>((box.center().x() - 125) / 125);
        QVERIFY2(row >= 0 && row <= rows + 1 && col >= 0 && col <= 6, what);
        const QRectF place = row == 0 ? QRectF(125, 100, 875, 80) : QRectF(125 + 125 * col, 100 + 80 * row, 125, 80);
        QVERIFY2(place.adjusted(2, 2, -2, -2).contains(box), what);
    }
    // Every text is there, read from the page in the order of the drawing.
    QStringList read;
    for (const Harness::PrintedWord& word : words) read << word.text;
    const QString page = read.join(QLatin1Char(' '));
    for (const QString& text : wholeTexts(w)) {
        QString cut = text;
        while (!cut.isEmpty() && !page.contains(cut)) cut.chop(1);
        QVERIFY2(cut == text || (longWords && text == LongWednesday && page.contains(cut + QStringLiteral("\u2026"))),
                 qPrintable(text + QStringLiteral(" reads ") + cut));
    }
    if (longWords) savePrintedPage(h, w, QStringLiteral("calendar-display-long-words"));
}

void TestFrmCal::printedGridHasEveryLine_data() { gridIsClosedInsideTheVisibleArea_data(); }

// The printed page as a picture: across the top of each row the lines between the columns
// (only the box's sides in the title row), and down each column, beside its texts, the lines
// between the rows, each whole and in its place, and no others.
void TestFrmCal::printedGridHasEveryLine() {
    QFETCH(QDate, today);
    QFETCH(int, rows);
    Harness h;
    frmCal& w = openDisplay(h, today);
    QCOMPARE(w.Shown.Week_Rows, rows);
    Harness::click(w.cmdPrint);
    const QString picture = QFileInfo(h.pdfPath()).absolutePath() + QStringLiteral("/grid");
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"),
                                QStringLiteral("100"), QStringLiteral("-aa"), QStringLiteral("no"),
                                QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-singlefile"),
                                h.pdfPath(), picture}),
             0);
    const QImage page(picture + QStringLiteral(".png"));
    QCOMPARE(page.size(), QSize(1100, 850));
    // The page scale's 1100 by 850 units stand between quarter-inch margins (25 pixels).
    const double margin = 25;
    const double unitsPerPixelX = 1100 / (page.width() - 2 * margin);
    const double unitsPerPixelY = 850 / (page.height() - 2 * margin);
    const auto toX = [&](double units) { return qRound(units / unitsPerPixelX + margin); };
    const auto toY = [&](double units) { return qRound(units / unitsPerPixelY + margin); };
    const auto shift = [](QList<double> values, double by) {
        for (double& v : values) v -= by;
        return values;
    };
    const double bottom = 100 + 80 * (rows + 2);

    for (int row = 0; row <= rows + 1; ++row) {
        QList<double> expected{125, 1000};
        if (row > 0) {
            expected.clear();
            for (int i = 0; i <= 7; ++i) expected << 125 + 125 * i;
        }
        const QList<double> found =
            shift(linesAcross(page, toY(100 + 80 * row + 8), unitsPerPixelX), margin * unitsPerPixelX);
        QVERIFY2(sameLines(found, expected, unitsPerPixelX),
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(listed(found))));
    }
    for (int col = 0; col <= 6; ++col) {
        const int x = toX(125 + 125 * col + 8);
        // Above the title's letters, then from below them to the foot of the page.
        QList<double> found = linesDown(page, x, toY(90), toY(106), unitsPerPixelY);
        found << linesDown(page, x, toY(174), page.height() - 1, unitsPerPixelY);
        found = shift(found, margin * unitsPerPixelY);
        QList<double> expected;
        for (int i = 0; i <= rows + 2; ++i) expected << 100 + 80 * i;
        QCOMPARE(expected.last(), bottom);
        QVERIFY2(sameLines(found, expected, unitsPerPixelY),
                 qPrintable(QStringLiteral("column %1: %2").arg(col).arg(listed(found))));
    }
}

QTEST_MAIN(TestFrmCal)
#include "tst_frmcal.moc"
