// What lands on paper: documents printed to a PDF file and read back with the poppler tools,
// and the printer that is not there.

#include "App.h"
#include "MsgBox.h"
#include "Printer.h"
#include "RuntimeError.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using plat::Printer;
using plat::ThePrinter;

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double MarginPoints = 18.0;  // a quarter inch

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                             QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QString pdfInfo(const QString& pdf, const QString& field) {
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

// The top-left corner, in points from the page's top-left, of the first word "word".
QPointF wordPosition(const QString& pdf, const QString& word) {
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression box(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(word));
    const QRegularExpressionMatch match = box.match(html);
    if (!match.hasMatch()) return {-1, -1};
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

QImage renderPage(const QString& pdf, int page, int dpi, const QString& prefix) {
    const QString number = QString::number(page);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                                     QStringLiteral("-l"), number, QStringLiteral("-singlefile"),
                                     QStringLiteral("-png"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

}  // namespace

class TestPrinter : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString pdf;
    QList<plat::MsgBoxCall> messages;

    void setUpPage() {
        Printer& printer = ThePrinter();
        printer.FontName = QStringLiteral("Courier New");
        printer.FontSize = 12;
        printer.FontBold = false;
        printer.Scale(0, 0, 850, 1100);
    }

private slots:
    void initTestCase() {
        // Never reach a real printer from a test.
        Printer::simulateMissingPrinter();
        plat::setMsgBoxHandler([this](const plat::MsgBoxCall& call) {
            messages << call;
            return plat::mb::Ok;
        });
        QVERIFY(folder.isValid());
    }

    void init() {
        static int document = 0;
        pdf = folder.filePath(QStringLiteral("page%1.pdf").arg(++document));
        messages.clear();
        Printer::setPdfOutput(pdf);
        ThePrinter().setOrientation(Printer::Portrait);
        ThePrinter().ScaleTwips();
    }

    void cleanupTestCase() { Printer::simulateMissingPrinter(); }

    void twoPagesOfText() {
        Printer& printer = ThePrinter();
        setUpPage();
        printer.CurrentX = 100;
        printer.CurrentY = 50;
        printer.Print(QStringLiteral("Alpha page one"));
        printer.Line(50, 110, 800, 1070, plat::LineKind::Box);
        printer.NewPage();
        QCOMPARE(printer.CurrentY, 0.0);
        printer.CurrentX = 100;
        printer.CurrentY = 50;
        printer.Print(QStringLiteral("Bravo page two"));
        printer.EndDoc();

        QCOMPARE(Printer::pagesPrinted(), 2);
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
        const QString first = pageText(pdf, 1);
        const QString second = pageText(pdf, 2);
        QVERIFY2(first.contains(QStringLiteral("Alpha page one")), qPrintable(first));
        QVERIFY(!first.contains(QStringLiteral("Bravo")));
        QVERIFY2(second.contains(QStringLiteral("Bravo page two")), qPrintable(second));
        QVERIFY(!second.contains(QStringLiteral("Alpha")));
    }

    void pageSize_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("scaleWidth");
        QTest::addColumn<double>("scaleHeight");
        QTest::addColumn<QString>("paper");
        // The printable area of a letter page inside quarter-inch margins, in twips.
        QTest::newRow("portrait") << Printer::Portrait << 8.0 * 1440 << 10.5 * 1440 << QStringLiteral("612 x 792 pts (letter)");
        QTest::newRow("landscape") << Printer::Landscape << 10.5 * 1440 << 8.0 * 1440 << QStringLiteral("792 x 612 pts (letter)");
    }

    void pageSize() {
        QFETCH(int, orientation);
        QFETCH(double, scaleWidth);
        QFETCH(double, scaleHeight);
        QFETCH(QString, paper);
        Printer& printer = ThePrinter();
        printer.setOrientation(orientation);
        QCOMPARE(printer.ScaleWidth(), scaleWidth);
        QCOMPARE(printer.ScaleHeight(), scaleHeight);
        printer.Print(QStringLiteral("Sized"));
        printer.EndDoc();
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Page size")), paper);
    }

    void textLandsWhereTheScaleSays_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QRectF>("scale");  // x1, y1, x2 - x1, y2 - y1; null for twips
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QPointF>("pointsFromTopLeft");

        QTest::newRow("twips") << Printer::Portrait << QRectF() << QPointF(1440, 2880)
                               << QPointF(MarginPoints + 72, MarginPoints + 144);
        QTest::newRow("worksheet scale") << Printer::Portrait << QRectF(0, 0, 850, 1100) << QPointF(100, 50)
                                         << QPointF(MarginPoints + 100.0 / 850 * 576, MarginPoints + 50.0 / 1100 * 756);
        QTest::newRow("graph scale, y up, landscape") << Printer::Landscape << QRectF(0, 850, 1100, -850) << QPointF(500, 750)
                                                      << QPointF(MarginPoints + 500.0 / 1100 * 756, MarginPoints + 100.0 / 850 * 576);
    }

    void textLandsWhereTheScaleSays() {
        QFETCH(int, orientation);
        QFETCH(QRectF, scale);
        QFETCH(QPointF, at);
        QFETCH(QPointF, pointsFromTopLeft);
        Printer& printer = ThePrinter();
        printer.setOrientation(orientation);
        printer.FontName = QStringLiteral("Arial");
        printer.FontSize = 16;
        if (!scale.isNull()) printer.Scale(scale.left(), scale.top(), scale.left() + scale.width(), scale.top() + scale.height());
        printer.CurrentX = at.x();
        printer.CurrentY = at.y();
        printer.Print(QStringLiteral("Marker"));
        printer.EndDoc();

        const QPointF found = wordPosition(pdf, QStringLiteral("Marker"));
        QVERIFY2(std::abs(found.x() - pointsFromTopLeft.x()) < 1.5,
                 qPrintable(QStringLiteral("x %1, expected %2").arg(found.x()).arg(pointsFromTopLeft.x())));
        QVERIFY2(std::abs(found.y() - pointsFromTopLeft.y()) < 3,
                 qPrintable(QStringLiteral("y %1, expected %2").arg(found.y()).arg(pointsFromTopLeft.y())));
    }

    void textIsMeasuredInThePrintersFont() {
        Printer& printer = ThePrinter();
        setUpPage();
        // A 12-point fixed-pitch character is a tenth of an inch wide: 850 units span 8 inches.
        QVERIFY2(std::abs(printer.TextWidth(QStringLiteral("H")) - 10.625) < 0.1,
                 qPrintable(QString::number(printer.TextWidth(QStringLiteral("H")))));
        QCOMPARE(printer.TextWidth(QStringLiteral("HHHHHHHHHH")), 10 * printer.TextWidth(QStringLiteral("H")));
        const double lineInches = printer.TextHeight(QStringLiteral("H")) * 10.5 / 1100;
        QVERIFY2(lineInches > 12.0 / PointsPerInch && lineInches < 1.4 * 12 / PointsPerInch, qPrintable(QString::number(lineInches)));
        printer.FontBold = true;
        QVERIFY(printer.TextWidth(QStringLiteral("H")) > 10);
        printer.FontBold = false;
        // Measuring starts no document.
        printer.EndDoc();
        QCOMPARE(Printer::pagesPrinted(), 0);
        QVERIFY(!QFile::exists(pdf));
    }

    void drawingLandsOnThePage() {
        Printer& printer = ThePrinter();
        setUpPage();
        printer.Line(100, 200, 300, 400, plat::LineKind::FilledBox);
        printer.Line(100, 600, 750, 600);
        printer.FillStyle = plat::FillSolid;
        printer.FillColor = QColor(255, 0, 0);
        printer.Circle(500, 300, 100);
        printer.FillStyle = plat::FillTransparent;
        printer.EndDoc();

        // At 72 dpi a point is a pixel: x = 18 + u * 576 / 850, y = 18 + u * 756 / 1100.
        const QImage page = renderPage(pdf, 1, 72, folder.filePath(QStringLiteral("drawing")));
        QCOMPARE(page.size(), QSize(612, 792));
        const auto at = [&](double x, double y) {
            return page.pixelColor(qRound(18 + x * 576 / 850), qRound(18 + y * 756 / 1100)).toRgb();
        };
        QCOMPARE(at(200, 300), QColor(0, 0, 0));
        QCOMPARE(at(320, 300), QColor(255, 255, 255));
        QCOMPARE(at(200, 420), QColor(255, 255, 255));
        QVERIFY(at(400, 600).lightness() < 128);
        QCOMPARE(at(400, 615), QColor(255, 255, 255));
        QCOMPARE(at(500, 300), QColor(255, 0, 0));
    }

    void documentStartsOnlyWhenSomethingIsDrawn() {
        Printer& printer = ThePrinter();
        setUpPage();
        printer.setOrientation(Printer::Landscape);
        printer.EndDoc();
        QCOMPARE(Printer::pagesPrinted(), 0);
        QVERIFY(!QFile::exists(pdf));

        printer.Print(QStringLiteral("Now"));
        printer.EndDoc();
        QCOMPARE(Printer::pagesPrinted(), 1);
        QVERIFY(QFile::exists(pdf));
    }

    void killDocThrowsTheDocumentAway() {
        Printer& printer = ThePrinter();
        setUpPage();
        printer.Print(QStringLiteral("Discarded"));
        printer.NewPage();
        printer.KillDoc();
        QCOMPARE(Printer::pagesPrinted(), 0);
        QVERIFY(!QFile::exists(pdf));

        printer.Print(QStringLiteral("Kept"));
        printer.EndDoc();
        QCOMPARE(Printer::pagesPrinted(), 1);
        QVERIFY(pageText(pdf, 1).contains(QStringLiteral("Kept")));
    }

    // A printout that stops part way (an error, or an EndDoc never reached) leaves no document
    // open: the next printout starts on a fresh first page, in the orientation of before.
    void guardThrowsAwayAHalfMadeDocument_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("error part way") << true;
        QTest::newRow("no EndDoc") << false;
    }

    void guardThrowsAwayAHalfMadeDocument() {
        QFETCH(bool, fails);
        try {
            plat::PrintJob job;
            job.printer().setOrientation(Printer::Landscape);
            job.printer().Print(QStringLiteral("Half"));
            job.printer().NewPage();
            job.printer().Print(QStringLiteral("Made"));
            if (fails) throw plat::RuntimeError(plat::err::Overflow, QStringLiteral("Overflow"));
        } catch (const plat::RuntimeError&) {
        }
        Printer& printer = ThePrinter();
        QVERIFY(!printer.documentOpen());
        QCOMPARE(printer.orientation(), Printer::Portrait);
        QCOMPARE(Printer::pagesPrinted(), 0);
        QVERIFY(!QFile::exists(pdf));

        printer.Print(QStringLiteral("Next"));
        printer.EndDoc();
        QCOMPARE(Printer::pagesPrinted(), 1);
        const QString text = pageText(pdf, 1);
        QVERIFY2(text.contains(QStringLiteral("Next")) && !text.contains(QStringLiteral("Half")), qPrintable(text));
        QVERIFY2(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792")),
                 qPrintable(pdfInfo(pdf, QStringLiteral("Page size"))));
    }

    void guardKeepsAFinishedPrintout() {
        {
            plat::PrintJob job;
            job.printer().setOrientation(Printer::Landscape);
            job.printer().Print(QStringLiteral("Whole"));
            job.printer().EndDoc();
        }
        QCOMPARE(Printer::pagesPrinted(), 1);
        QVERIFY(pageText(pdf, 1).contains(QStringLiteral("Whole")));
        QVERIFY(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("792 x 612")));
        QCOMPARE(ThePrinter().orientation(), Printer::Portrait);
    }

    // An error that escapes a handler in the middle of a printout: the error boundary throws
    // the document away before the next activity prints.
    void errorBoundaryThrowsAwayTheDocument() {
        plat::runHandler([] {
            ThePrinter().Print(QStringLiteral("Broken"));
            throw plat::RuntimeError(plat::err::Overflow, QStringLiteral("Overflow"));
        });
        plat::App::resetEnded();
        QVERIFY(!ThePrinter().documentOpen());
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].text.contains(QStringLiteral("Overflow")));
        QVERIFY(!QFile::exists(pdf));
        ThePrinter().Print(QStringLiteral("Clean"));
        ThePrinter().EndDoc();
        const QString text = pageText(pdf, 1);
        QVERIFY2(text.contains(QStringLiteral("Clean")) && !text.contains(QStringLiteral("Broken")), qPrintable(text));
    }

    void changingTheOutputStartsAfresh() {
        Printer& printer = ThePrinter();
        printer.Print(QStringLiteral("Abandoned"));
        Printer::simulateMissingPrinter();
        QVERIFY(!QFile::exists(pdf));
        printer.Print(QStringLiteral("Refused"));
        QCOMPARE(messages.size(), 1);

        Printer::setPdfOutput(pdf);
        printer.Print(QStringLiteral("Fresh"));
        printer.EndDoc();
        QCOMPARE(Printer::pagesPrinted(), 1);
        const QString text = pageText(pdf, 1);
        QVERIFY2(text.contains(QStringLiteral("Fresh")) && !text.contains(QStringLiteral("Abandoned")), qPrintable(text));
        QCOMPARE(messages.size(), 1);
    }

    void noPrinterTellsTheChildOnceAndPrintsNothing() {
        Printer::simulateMissingPrinter();
        Printer& printer = ThePrinter();
        setUpPage();
        // The page is measured as a letter page even without a printer.
        QVERIFY(std::abs(printer.TextWidth(QStringLiteral("H")) - 10.625) < 0.1);

        for (int document = 1; document <= 2; ++document) {
            printer.CurrentX = 100;
            printer.Print(QStringLiteral("Nothing"));
            printer.Line(0, 0, 100, 100, plat::LineKind::Box);
            printer.NewPage();
            printer.Circle(300, 300, 50);
            printer.Print(QStringLiteral("at all"), false);
            printer.EndDoc();
            QCOMPARE(Printer::pagesPrinted(), 0);
            QCOMPARE(messages.size(), document);  // once for each document
        }
        const plat::MsgBoxCall& told = messages.first();
        QCOMPARE(told.text, QStringLiteral("No printer is available. Please install a printer and try again."));
        QCOMPARE(told.title, QStringLiteral("Lumbrel Learning"));
        QCOMPARE(told.flags, plat::mb::Information);
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
