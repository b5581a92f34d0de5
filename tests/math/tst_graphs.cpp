// Graphs & Charts as children use it: the choices panel, the builder with the graph made at
// activation, the graph types, the Titles, Scale and Data dialogs with their keys and the
// palette, the drawn graph's pixels, the printed page, New, Done, Exit and the close box.

#include "Controls.h"
#include "GraphFile.h"
#include "GraphLessons.h"
#include "GraphModel.h"
#include "Harness.h"
#include "Printer.h"
#include "Rnd.h"
#include "Settings.h"
#include "frmGraphs.h"
#include "frmMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <tuple>

void Register_Math_Windows();

namespace {

constexpr std::uint32_t Seed = 2024;

frmGraphs& openGraphs(int type, std::uint32_t seed = Seed) {
    Default_Settings();
    Graph_Type = type;
    auto& g = plat::Forms::get<frmGraphs>();
    plat::SetRndState(seed);
    g.Show();
    Harness::settle();
    return g;
}

frmGraphs& openBuilder(int type) {
    frmGraphs& g = openGraphs(type);
    Harness::click(g.cmdMenu[1]);
    return g;
}

// The twelve values New draws from this state, worked out from the generator's own rule.
QList<float> valuesFrom(std::uint32_t state) {
    QList<float> values;
    for (int i = 0; i < 12; ++i) {
        state = state * 1664525u + 1013904223u;
        const float r = static_cast<float>(state >> 8) / 16777216.0f;
        values << static_cast<float>(static_cast<int>(r * 10) + 1);
    }
    return values;
}

QList<float> shownValues(const frmGraphs& g) {
    QList<float> values;
    for (int i = 0; i < g.Num_Points; ++i) values << g.Y_Value[i];
    return values;
}

// Puts points into the graph and draws it again, as a type change does.
void setPoints(frmGraphs& g, int type, const QList<float>& values, const QList<int>& colours) {
    g.Num_Points = static_cast<int>(values.size());
    for (int i = 0; i < values.size(); ++i) {
        g.X_Label[i] = QStringLiteral("P%1").arg(i + 1);
        g.Y_Value[i] = values[i];
        g.Color_Index[i] = colours[i];
    }
    Harness::click(g.optType[type == 0 ? 1 : 0]);
    Harness::click(g.optType[type]);
}

// Marks the graph unsaved as a child does: a dialog opened and closed.
void touch(frmGraphs& g) {
    Harness::click(g.cmdFormat[1]);
    Harness::click(g.cmdFormatOK[1]);
}

// Types a name into the file frame and presses OK.
void saveAs(frmGraphs& g, const QString& name) {
    g.cboFiles->setText(name);
    Harness::click(g.cmdOK);
}

QStringList listed(const frmGraphs& g) {
    QStringList names;
    for (int i = 0; i < g.cboFiles->ListCount(); ++i) names << g.cboFiles->List(i);
    return names;
}

bool noFlagSet(const frmGraphs& g) { return !g.Open_Pending && !g.New_Pending && !g.Clear_Pending && !g.Done_Pending; }

// The colour shown at a point of the graph's scale.
QColor colourAt(frmGraphs& g, double x, double y) {
    const QImage shown = g.picGraph->canvas().snapshot();
    return shown.pixelColor(static_cast<int>(x / 1100 * shown.width()), static_cast<int>((850 - y) / 850 * shown.height()));
}

QColor pieColourAt(frmGraphs& g, double angle, double radius = 150) {
    return colourAt(g, 350 + radius * std::cos(angle), 400 + radius * std::sin(angle));
}

// The colour at a point of the lesson table's scale: (0, 0) at the top left to (1100, 850).
QColor tableColourAt(frmGraphs& g, double x, double y) {
    const QImage shown = g.picGraph->canvas().snapshot();
    return shown.pixelColor(static_cast<int>(x / 1100 * shown.width()), static_cast<int>(y / 850 * shown.height()));
}

const QColor White(Qt::white);

// The graph drawn again with every drawing merged over the whole picture at once: the picture
// the child sees is the same to the pixel as when each drawing is merged where it reaches.
void expectSameAsMergedWhole(frmGraphs& g) {
    const QImage byReach = g.picGraph->canvas().snapshot();
    plat::SurfaceCanvas::setMergeWholeArea(true);
    g.picGraph->canvas().Cls();
    g.Draw_Graph(g.picGraph->canvas());
    plat::SurfaceCanvas::setMergeWholeArea(false);
    QCOMPARE(g.picGraph->canvas().snapshot(), byReach);
}

// For people to look at: the window as NAME-printed.png and the printed page as NAME-page.png.
void savePictures(frmGraphs& g, const Harness& h, const QString& name) {
    const QString shots = QFileInfo(Harness::screenshot(&g, name + QStringLiteral("-printed"))).absolutePath();
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-singlefile"), h.pdfPath(),
                                                   shots + QLatin1Char('/') + name + QStringLiteral("-page")});
}

// The printed page in the drawing's scale: 1100 by 850 over the printable area, a quarter
// inch in, in points from the page's top-left corner.
struct PageScale {
    QSizeF page;
    double x(double scaleX) const { return 18 + scaleX * (page.width() - 36) / 1100; }
    double y(double scaleY) const { return 18 + (850 - scaleY) * (page.height() - 36) / 850; }
    // Whether a printed word stands in the row of the points' labels, below the plot and
    // above the horizontal title.
    bool inLabelRow(const QRectF& box) const { return box.center().y() >= y(150) && box.center().y() <= y(100); }
};

// Puts a whole graph into the builder's boxes and points and draws it again.
void showGraph(frmGraphs& g, const graphs::Graph& graph) {
    g.txtTitle->setText(graph.title);
    g.txtXTitle->setText(graph.xTitle);
    g.txtYTitle->setText(graph.yTitle);
    g.txtYMin->setText(graph.minText);
    g.txtYmax->setText(graph.maxText);
    g.txtYDiv->setText(graph.divText);
    g.chkPiePercent->setValue(graph.percent);
    g.Num_Points = static_cast<int>(graph.points.size());
    for (int i = 0; i < g.Num_Points; ++i) {
        g.X_Label[i] = graph.points[i].label;
        g.Y_Value[i] = graph.points[i].value;
        g.Color_Index[i] = graph.points[i].colorIndex;
    }
    if (Graph_Type != graph.type) {
        Harness::click(g.optType[graph.type]);
    } else {
        g.picGraph->canvas().Cls();
        g.Draw_Graph(g.picGraph->canvas());
    }
}

QWidget* input(plat::Control* control) {
    QWidget* w = control->widget();
    return w->focusProxy() ? w->focusProxy() : w;
}

bool hasFocus(plat::Control* control) { return QApplication::focusWidget() == input(control); }

// A box emptied and typed into as a child types.
void typeInto(plat::TextBox* box, const QString& text) {
    box->setText(QString());
    box->SetFocus();
    Harness::typeText(input(box), text);
}

// The dialog of a number box opened, "value" (the first row's) or "maximum", and the box.
plat::TextBox* openNumberBox(frmGraphs& g, const QString& box) {
    const bool value = box == QLatin1String("value");
    Harness::click(g.cmdFormat[value ? 3 : 2]);
    return value ? g.txtYValue[0] : g.txtYmax;
}

// The contrast of two colours by their relative luminance, from 1 (none) to 21.
double contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class TestGraphs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Register_Math_Windows(); }
    void opensOnTheChoicesPanel_data();
    void opensOnTheChoicesPanel();
    void activationDrawsTheGoldenGraph();
    void typeChangesRedrawWithoutMarkingUnsaved();
    void openingADialogMarksTheGraphUnsaved_data();
    void openingADialogMarksTheGraphUnsaved();
    void titlesHideTheAxisTitlesForAPie();
    void scaleRefusesAnEmptyScale();
    void scaleMakesDivisionsWhole_data();
    void scaleMakesDivisionsWhole();
    void boxesKeepOnlyTheirKeys_data();
    void boxesKeepOnlyTheirKeys();
    void numberBoxTakesOnePointAndOneEAcrossEdits_data();
    void numberBoxTakesOnePointAndOneEAcrossEdits();
    void pastedNumbersPassTheFilterWhereTheyGoIn_data();
    void pastedNumbersPassTheFilterWhereTheyGoIn();
    void enterMovesTheFocus_data();
    void enterMovesTheFocus();
    void dataRowsBecomePoints();
    void dataValuesShowAsStored();
    void typedValuesComeBackUnchanged();
    void numberBoxesReadBack_data();
    void numberBoxesReadBack();
    void shownNumbersEditBack_data();
    void shownNumbersEditBack();
    void numbersNoGraphHoldsAreRefused_data();
    void numbersNoGraphHoldsAreRefused();
    void clearKeepsRowsNoGraphHolds();
    void pieOfTheLargestValuesShowsEveryShare();
    void paletteSitsByItsRow();
    void barsAndSlicesShowTheirColours();
    void rangeErrorLeavesOnlyTheFrame();
    void printoutIsOneLandscapePage();
    void printingEndsCleanlyEveryWay_data();
    void printingEndsCleanlyEveryWay();
    void newDoneAndExit();
    void closeBoxLeavesAsTheChildWould_data();
    void closeBoxLeavesAsTheChildWould();
    void helpOpensTopicEight();
    void builderPicturesShowTheGraph();
    void printedScaleStandsClear_data();
    void printedScaleStandsClear();
    void printedTextsStandClear_data();
    void printedTextsStandClear();
    void printedLabelsAllShow_data();
    void printedLabelsAllShow();
    void badNamesAreQuotedShort_data();
    void badNamesAreQuotedShort();
    void frameCaptionsFitAndStandOut();
    void saveAndOpenByName();
    void savingAgainAndOverwriting();
    void failedSaveKeepsTheCaption();
    void refusedNamesWriteNothing_data();
    void refusedNamesWriteNothing();
    void aGraphMadeElsewhereOpensWhateverItsName();
    void brokenFileChangesNothing();
    void pendingCommands_data();
    void pendingCommands();
    void clearSavesTheRowsOrKeepsThem();
    void doubleClickInEachMode();
    void lessonsStepForwardAndBack();
    void lessonsEndAtEitherEnd_data();
    void lessonsEndAtEitherEnd();
    void missingLessonGraphKeepsThePage();
    void lessonPagesShowTheirPictures();
};

void TestGraphs::opensOnTheChoicesPanel_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("line") << 0;
    QTest::newRow("bar") << 1;
    QTest::newRow("pie") << 2;
}

void TestGraphs::opensOnTheChoicesPanel() {
    QFETCH(int, type);
    Harness h;
    frmGraphs& g = openGraphs(type);
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts"));
    QCOMPARE(g.size(), QSize(639, 335));
    QVERIFY(g.fraMenu->Visible());
    QCOMPARE(g.fraMenu->Left(), (9585 - 4995) / 2.0);
    for (plat::Control* hidden : std::initializer_list<plat::Control*>{g.picGraph, g.fraBuild, g.fraFormat, g.fraTitles,
                                                                       g.fraScale, g.fraData, g.fraColors})
        QVERIFY(!hidden->Visible());
    QCOMPARE(g.cmdMenu[0]->Caption(), QStringLiteral("Learn About Graphs && Charts"));
    QCOMPARE(g.cmdMenu[1]->Caption(), QStringLiteral("Build Graphs && Charts"));
    for (int i = 0; i <= 2; ++i) QCOMPARE(g.optType[i]->Value(), i == type);
    QCOMPARE(g.cmdFormat[2]->isEnabled(), type != graphs::PieChart);
    QCOMPARE(Graph_Type, type);
    QCOMPARE(g.Graph_Saved, 1);

    Harness::click(g.cmdMenu[1]);
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - NEW"));
    for (plat::Control* shown : std::initializer_list<plat::Control*>{g.picGraph, g.fraBuild, g.fraFormat})
        QVERIFY(shown->Visible());
    QVERIFY(!g.fraMenu->Visible());
}

void TestGraphs::activationDrawsTheGoldenGraph() {
    Harness h;
    frmGraphs& g = openGraphs(graphs::BarChart, Seed);
    const QList<float> golden{1, 9, 7, 6, 4, 10, 8, 10, 2, 9, 2, 8};
    QCOMPARE(shownValues(g), valuesFrom(Seed));
    QCOMPARE(shownValues(g), golden);
    QCOMPARE(g.Num_Points, 12);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(g.X_Label[i], QString::number(i + 1));
        QCOMPARE(g.Color_Index[i], i);
    }
    QCOMPARE(g.txtTitle->Text(), QStringLiteral("Graph/Chart Title"));
    QCOMPARE(g.txtXTitle->Text(), QStringLiteral("Horizontal Title"));
    QCOMPARE(g.txtYTitle->Text(), QStringLiteral("Vertical Title"));
    QCOMPARE(g.txtYMin->Text(), QStringLiteral("0"));
    QCOMPARE(g.txtYmax->Text(), QStringLiteral("10"));
    QCOMPARE(g.txtYDiv->Text(), QStringLiteral("10"));
    QCOMPARE(g.chkYGrid->Value(), 0);
    QCOMPARE(g.chkPiePercent->Value(), 1);
    QCOMPARE(g.Graph_Name, QStringLiteral("NEW"));
}

void TestGraphs::typeChangesRedrawWithoutMarkingUnsaved() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::LineGraph);
    Harness::click(g.optType[2]);
    QCOMPARE(Graph_Type, 2);
    QVERIFY(!g.cmdFormat[2]->isEnabled());
    QCOMPARE(g.Graph_Saved, 1);
    // The pie's disc is drawn where the line graph had nothing.
    QVERIFY(colourAt(g, 350, 400) != QColor(Qt::white));
    Harness::click(g.optType[1]);
    QVERIFY(g.cmdFormat[2]->isEnabled());
    QCOMPARE(Graph_Type, 1);
}

void TestGraphs::openingADialogMarksTheGraphUnsaved_data() {
    QTest::addColumn<int>("dialog");
    QTest::newRow("Titles") << 1;
    QTest::newRow("Scale") << 2;
    QTest::newRow("Data") << 3;
}

void TestGraphs::openingADialogMarksTheGraphUnsaved() {
    QFETCH(int, dialog);
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    Harness::click(g.cmdFormat[dialog]);
    QCOMPARE(g.Graph_Saved, 0);
    QVERIFY(!g.fraBuild->Visible() && !g.fraFormat->Visible());
    plat::Frame* frames[4] = {nullptr, g.fraTitles, g.fraScale, g.fraData};
    QVERIFY(frames[dialog]->Visible());
    Harness::click(g.cmdFormatOK[2 * dialog - 1]);
    QVERIFY(!frames[dialog]->Visible());
    QVERIFY(g.fraBuild->Visible() && g.fraFormat->Visible());
    QCOMPARE(g.Graph_Saved, 0);
}

void TestGraphs::titlesHideTheAxisTitlesForAPie() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::PieChart);
    Harness::click(g.cmdFormat[1]);
    QVERIFY(hasFocus(g.txtTitle));
    for (plat::Control* c : std::initializer_list<plat::Control*>{g.Label7, g.Label2, g.txtXTitle, g.txtYTitle})
        QVERIFY(!c->Visible());
    QVERIFY(g.txtTitle->Visible() && g.Label1->Visible());
    Harness::click(g.cmdFormatOK[1]);
    Harness::click(g.optType[0]);
    Harness::click(g.cmdFormat[1]);
    for (plat::Control* c : std::initializer_list<plat::Control*>{g.Label7, g.Label2, g.txtXTitle, g.txtYTitle})
        QVERIFY(c->Visible());
}

void TestGraphs::scaleRefusesAnEmptyScale() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::LineGraph);
    Harness::click(g.cmdFormat[2]);
    QVERIFY(hasFocus(g.txtYMin));
    g.txtYMin->setText(QStringLiteral("5"));
    g.txtYmax->setText(QStringLiteral("5"));
    Harness::click(g.cmdFormatOK[3]);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].text, QStringLiteral("Minimum must be smaller than Maximum."));
    QCOMPARE(h.messages[0].title, QStringLiteral("Scale Error"));
    QCOMPARE(h.messages[0].flags, plat::mb::OkOnly | plat::mb::Critical);
    QVERIFY(g.fraScale->Visible());
    // A number beyond a Single is no scale either.
    g.txtYmax->setText(QStringLiteral("9E99"));
    Harness::click(g.cmdFormatOK[3]);
    QCOMPARE(h.messages.size(), 2);
    QVERIFY(g.fraScale->Visible());
    g.txtYMin->setText(QStringLiteral("0"));
    g.txtYmax->setText(QStringLiteral("20"));
    Harness::click(g.cmdFormatOK[3]);
    QCOMPARE(h.messages.size(), 2);
    QVERIFY(!g.fraScale->Visible());
}

void TestGraphs::scaleMakesDivisionsWhole_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("negative") << "-3" << "1";
    QTest::newRow("rounds to zero") << "0.4" << "1";
    QTest::newRow("fraction") << "2.5" << "2";
    QTest::newRow("too many") << "500" << "100";
    QTest::newRow("whole") << "4" << "4";
    QTest::newRow("whole, with a point") << "10." << "10";
    QTest::newRow("whole, with a leading zero") << "010" << "10";
}

void TestGraphs::scaleMakesDivisionsWhole() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Harness h;
    frmGraphs& g = openBuilder(graphs::LineGraph);
    Harness::click(g.cmdFormat[2]);
    g.txtYDiv->setText(typed);
    Harness::click(g.cmdFormatOK[3]);
    QVERIFY(h.messages.isEmpty());
    QCOMPARE(g.txtYDiv->Text(), kept);
}

void TestGraphs::boxesKeepOnlyTheirKeys_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("title") << "txtTitle" << "Rain, 1999!" << "Rain, 1999!";
    QTest::newRow("vertical title") << "txtYTitle" << "Inches (x)" << "Inches (x)";
    QTest::newRow("horizontal title") << "txtXTitle" << "Month 2" << "Month 2";
    QTest::newRow("minimum") << "txtYMin" << "a-1.5.xE2" << "-1.5.E2";
    QTest::newRow("maximum") << "txtYmax" << "1 0-" << "10-";
    QTest::newRow("maximum: an exponent, no point after its E") << "txtYmax" << "2.5E+20.5" << "2.5E+205";
    QTest::newRow("divisions") << "txtYDiv" << "1-2.55" << "1-2.";
    QTest::newRow("label") << "txtXLabel" << "Jan 1" << "Jan 1";
    QTest::newRow("value: one point") << "txtYValue" << "1.2.3-a" << "1.23-";
    QTest::newRow("value: ten characters") << "txtYValue" << "-123456789012" << "-123456789";
    QTest::newRow("value: an exponent") << "txtYValue" << "1E+10" << "1E+10";
    QTest::newRow("value: one E") << "txtYValue" << "1E5e2" << "1E52";
    QTest::newRow("value: a small e, no point after it") << "txtYValue" << "1e-7.5" << "1e-75";
    QTest::newRow("value: a plus sign right after the E only") << "txtYValue" << "+1+E+2" << "1E+2";
    QTest::newRow("divisions: no E") << "txtYDiv" << "1E2" << "12";
}

void TestGraphs::boxesKeepOnlyTheirKeys() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    const std::map<QString, std::pair<int, plat::TextBox*>> boxes{
        {"txtTitle", {1, g.txtTitle}},   {"txtYTitle", {1, g.txtYTitle}}, {"txtXTitle", {1, g.txtXTitle}},
        {"txtYMin", {2, g.txtYMin}},     {"txtYmax", {2, g.txtYmax}},     {"txtYDiv", {2, g.txtYDiv}},
        {"txtXLabel", {3, g.txtXLabel[4]}}, {"txtYValue", {3, g.txtYValue[4]}}};
    const auto [dialog, target] = boxes.at(box);
    Harness::click(g.cmdFormat[dialog]);
    typeInto(target, typed);
    QCOMPARE(target->Text(), kept);
}

// A value box takes one point and a number box one E, wherever the caret stands: the editing
// keys that take the point away (Delete, Backspace, a selection typed over) let the next point
// in, and a second point stays out; an E typed before the E already there stays out as one
// typed after it does, and one typed over the selected E goes in.
void TestGraphs::numberBoxTakesOnePointAndOneEAcrossEdits_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("first");     // typed into the empty box
    QTest::addColumn<QList<int>>("keys");  // then each a key with its modifiers
    QTest::addColumn<QString>("typed");    // after the keys
    QTest::addColumn<QString>("kept");
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("a second point") << "value" << "1.25" << QList<int>{} << "." << "1.25";
    QTest::newRow("Delete the point, a point at the end")
        << "value" << "1.25" << QList<int>{Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete, Qt::Key_End} << "." << "125.";
    QTest::newRow("Backspace the point, a point")
        << "value" << "1.25" << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace} << "." << "1.25";
    QTest::newRow("a point over the selected point")
        << "value" << "1.25" << QList<int>{Qt::Key_Home, Qt::Key_Right, shift | Qt::Key_Right} << "." << "1.25";
    QTest::newRow("select all, a point") << "value" << "1.25" << QList<int>{ctrl | Qt::Key_A} << ".5" << ".5";
    QTest::newRow("an E before the E, at the start") << "value" << "1E5" << QList<int>{Qt::Key_Home} << "E2"
                                                     << "21E5";
    QTest::newRow("an e between the digit and the E")
        << "value" << "1E5" << QList<int>{Qt::Key_Home, Qt::Key_Right} << "e" << "1E5";
    QTest::newRow("an E after the E") << "value" << "1E5" << QList<int>{} << "E" << "1E5";
    QTest::newRow("an e over the selected E")
        << "value" << "1E5" << QList<int>{Qt::Key_Home, Qt::Key_Right, shift | Qt::Key_Right} << "e" << "1e5";
    QTest::newRow("maximum: an E before the E, at the start") << "maximum" << "1E+5" << QList<int>{Qt::Key_Home}
                                                              << "E" << "1E+5";
    QTest::newRow("maximum: an E before the E, after a digit")
        << "maximum" << "15E+5" << QList<int>{Qt::Key_Home, Qt::Key_Right} << "E" << "15E+5";
}

void TestGraphs::numberBoxTakesOnePointAndOneEAcrossEdits() {
    QFETCH(QString, box);
    QFETCH(QString, first);
    QFETCH(QList<int>, keys);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    plat::TextBox* target = openNumberBox(g, box);
    typeInto(target, first);
    QCOMPARE(target->Text(), first);
    for (const int key : keys)
        Harness::pressKey(input(target), static_cast<Qt::Key>(key & ~Qt::KeyboardModifierMask),
                     Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    Harness::typeText(input(target), typed);
    QCOMPARE(target->Text(), kept);
}

// A text pasted or dropped into a number box passes its key filter a character at a time, each
// judged by the text on either side of where it goes in, the characters before it in place:
// "1E+5" pasted keeps its plus sign after the E it follows.
void TestGraphs::pastedNumbersPassTheFilterWhereTheyGoIn_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");  // in the box before, the caret at `caret`
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("1E+5 pasted into the maximum") << "paste" << "maximum" << "" << 0 << "1E+5" << "1E+5";
    QTest::newRow("1E+5 dropped into the maximum") << "drop" << "maximum" << "" << 0 << "1E+5" << "1E+5";
    QTest::newRow("E+ pasted between 1 and 5") << "paste" << "maximum" << "15" << 1 << "E+" << "1E+5";
    QTest::newRow("no point after the pasted E") << "paste" << "maximum" << "" << 0 << "2.5E+20.5" << "2.5E+205";
    QTest::newRow("a value with an E, pasted after a minus sign") << "paste" << "value" << "-" << 1 << "1.5E+2.5"
                                                                    << "-1.5E+25";
    QTest::newRow("a second E pasted after the E") << "paste" << "value" << "1E5" << 3 << "E2" << "1E52";
}

void TestGraphs::pastedNumbersPassTheFilterWhereTheyGoIn() {
    QFETCH(QString, way);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    plat::TextBox* target = openNumberBox(g, box);
    target->setText(text);
    target->SetFocus();
    Harness::settle();
    target->setSelStart(caret);
    if (way == QLatin1String("drop")) {
        QVERIFY(Harness::dropText(input(target), pasted));
    } else {
        QApplication::clipboard()->setText(pasted);
        Harness::pressKey(input(target), Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(target->Text(), kept);
    QCOMPARE(target->SelStart(), caret + kept.size() - text.size());
}

void TestGraphs::enterMovesTheFocus_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("title") << 1 << "txtTitle" << "txtYTitle";
    QTest::newRow("vertical title") << 1 << "txtYTitle" << "txtXTitle";
    QTest::newRow("horizontal title") << 1 << "txtXTitle" << "OK1";
    QTest::newRow("minimum") << 2 << "txtYMin" << "txtYmax";
    QTest::newRow("maximum") << 2 << "txtYmax" << "txtYDiv";
    QTest::newRow("divisions") << 2 << "txtYDiv" << "chkYGrid";
    QTest::newRow("grid") << 2 << "chkYGrid" << "OK3";
    QTest::newRow("label of row 0") << 3 << "txtXLabel0" << "txtYValue0";
    QTest::newRow("value of row 0") << 3 << "txtYValue0" << "txtXLabel1";
    QTest::newRow("label of row 11") << 3 << "txtXLabel11" << "txtYValue11";
    QTest::newRow("value of row 11") << 3 << "txtYValue11" << "OK5";
}

void TestGraphs::enterMovesTheFocus() {
    QFETCH(int, dialog);
    QFETCH(QString, from);
    QFETCH(QString, to);
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    const std::map<QString, plat::Control*> controls{
        {"txtTitle", g.txtTitle},       {"txtYTitle", g.txtYTitle},       {"txtXTitle", g.txtXTitle},
        {"OK1", g.cmdFormatOK[1]},      {"txtYMin", g.txtYMin},           {"txtYmax", g.txtYmax},
        {"txtYDiv", g.txtYDiv},         {"chkYGrid", g.chkYGrid},         {"OK3", g.cmdFormatOK[3]},
        {"txtXLabel0", g.txtXLabel[0]}, {"txtYValue0", g.txtYValue[0]},   {"txtXLabel1", g.txtXLabel[1]},
        {"txtXLabel11", g.txtXLabel[11]}, {"txtYValue11", g.txtYValue[11]}, {"OK5", g.cmdFormatOK[5]}};
    Harness::click(g.cmdFormat[dialog]);
    controls.at(from)->SetFocus();
    Harness::pressKey(input(controls.at(from)), Qt::Key_Return);
    QVERIFY2(hasFocus(controls.at(to)), qPrintable(QApplication::focusWidget()
                                                        ? QApplication::focusWidget()->metaObject()->className()
                                                        : "none"));
    // Enter only moves: the dialog stays open and its box keeps its text.
    plat::Frame* frames[4] = {nullptr, g.fraTitles, g.fraScale, g.fraData};
    QVERIFY(frames[dialog]->Visible());
    QVERIFY(h.messages.isEmpty());
}

void TestGraphs::dataRowsBecomePoints() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    Harness::click(g.cmdFormat[3]);
    QCOMPARE(g.fraData->Caption(), QStringLiteral("Bar Chart"));
    QVERIFY(hasFocus(g.txtXLabel[0]));
    QVERIFY(g.lblColor[11]->Visible() && !g.chkPiePercent->Visible());
    for (int row = 0; row < 12; ++row) {
        g.txtXLabel[row]->setText(QString());
        g.txtYValue[row]->setText(QStringLiteral("%1").arg(row));
    }
    g.txtXLabel[0]->setText(QStringLiteral("A"));
    g.txtXLabel[2]->setText(QStringLiteral("B"));
    g.txtXLabel[5]->setText(QStringLiteral("C"));
    g.txtYValue[5]->setText(QString());
    Harness::click(g.lblColor[2]);
    Harness::click(g.lblColorChoice[9]);
    Harness::click(g.cmdFormatOK[5]);
    QCOMPARE(g.Num_Points, 3);
    QCOMPARE((QStringList{g.X_Label[0], g.X_Label[1], g.X_Label[2]}), (QStringList{"A", "B", "C"}));
    QCOMPARE(shownValues(g), (QList<float>{0, 2, 0}));
    QCOMPARE((QList<int>{g.Color_Index[0], g.Color_Index[1], g.Color_Index[2]}), (QList<int>{0, 9, 5}));
    QVERIFY(!g.fraData->Visible() && g.fraBuild->Visible());

    // A pie shows every colour and the percent box; a line graph only row 0's colour.
    Harness::click(g.optType[2]);
    Harness::click(g.cmdFormat[3]);
    QCOMPARE(g.fraData->Caption(), QStringLiteral("Pie Chart"));
    QVERIFY(g.lblColor[11]->Visible() && g.chkPiePercent->Visible());
    // Rows past the points are empty, in palette colour 0.
    QCOMPARE(g.txtXLabel[3]->Text(), QString());
    QCOMPARE(g.lblColor[3]->BackColor(), graphs::paletteColor(0));
    Harness::click(g.cmdFormatOK[5]);
    Harness::click(g.optType[0]);
    Harness::click(g.cmdFormat[3]);
    QCOMPARE(g.fraData->Caption(), QStringLiteral("Line Graph"));
    QVERIFY(g.lblColor[0]->Visible() && !g.lblColor[1]->Visible() && !g.chkPiePercent->Visible());
}

// A value shows in its box as it is stored: 2.26 stays 2.26 (not 2.3), a whole 5 shows as 5.
void TestGraphs::dataValuesShowAsStored() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    g.Y_Value[0] = 2.26f;
    g.Y_Value[1] = 2.5f;
    g.Y_Value[2] = 5;
    Harness::click(g.cmdFormat[3]);
    QCOMPARE(g.txtYValue[0]->Text(), QStringLiteral("2.26"));
    QCOMPARE(g.txtYValue[1]->Text(), QStringLiteral("2.5"));
    QCOMPARE(g.txtYValue[2]->Text(), QStringLiteral("5"));
    Harness::click(g.cmdFormatOK[5]);
    QCOMPARE(g.Y_Value[0], 2.26f);
    QCOMPARE(g.Y_Value[1], 2.5f);
    QCOMPARE(g.Y_Value[2], 5.0f);
}

// Rain of a few hundredths and a ten-digit value, typed as a child types them, come back as
// they were stored when the Data dialog is opened again and closed, and after a save and an
// open; the scale's ten-digit maximum shows as the Single the graph is drawn with.
void TestGraphs::typedValuesComeBackUnchanged() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    Harness::click(g.cmdFormat[2]);
    typeInto(g.txtYMin, QStringLiteral("0"));
    typeInto(g.txtYmax, QStringLiteral("9999999999"));
    Harness::click(g.cmdFormatOK[3]);
    QCOMPARE(g.txtYmax->Text(), QStringLiteral("1E+10"));
    Harness::click(g.cmdFormat[3]);
    const QStringList typed{".05", ".02", ".04", "9999999999"};
    for (int row = 0; row < typed.size(); ++row) typeInto(g.txtYValue[row], typed[row]);
    Harness::click(g.cmdFormatOK[5]);
    const QList<float> stored{0.05f, 0.02f, 0.04f, 1e10f};
    QCOMPARE(shownValues(g).mid(0, 4), stored);

    Harness::click(g.cmdFormat[3]);
    for (int row = 0; row < typed.size(); ++row) {
        QVERIFY2(g.txtYValue[row]->Text().size() <= g.txtYValue[row]->MaxLength(), qPrintable(g.txtYValue[row]->Text()));
        QCOMPARE(graphs::singleValue(g.txtYValue[row]->Text()), stored[row]);
    }
    Harness::click(g.cmdFormatOK[5]);
    QCOMPARE(shownValues(g).mid(0, 4), stored);
    Harness::click(g.cmdFormat[2]);
    Harness::click(g.cmdFormatOK[3]);
    QCOMPARE(g.txtYmax->Text(), QStringLiteral("1E+10"));
    QVERIFY(h.messages.isEmpty());

    Harness::click(g.cmdSaveGraph);
    saveAs(g, QStringLiteral("RAIN"));
    Harness::click(g.cmdNewGraph);
    Harness::click(g.cmdOpenGraph);
    saveAs(g, QStringLiteral("RAIN"));
    QCOMPARE(shownValues(g).mid(0, 4), stored);
    QCOMPARE(g.txtYmax->Text(), QStringLiteral("1E+10"));
    QCOMPARE(g.txtYValue[0]->Text(), QStringLiteral(".05"));
    QVERIFY(h.messages.isEmpty());
}

// Every box filled from a stored number, with numbers a file can hold at either end of the
// scale and as a value: opened, through the Data and Scale dialogs and saved and opened again,
// each box shows at most its ten characters and reads back to what the graph holds.
void TestGraphs::numberBoxesReadBack_data() {
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("atMinimum");
    const QList<std::tuple<const char*, const char*, float, const char*>> numbers{
        {"hundredths", ".05", 0.05f, ".05"},
        {"ten digits", "9999999999", 1e10f, "1E+10"},
        {"nine digits", "123456789", 123456792.0f, "123456790"},
        {"eight decimals", "1.23456789", 1.2345679f, "1.2345679"},
        {"negative thousandths", "-.00333333", -0.00333333f, "-.00333333"},
        {"a billionth", "1E-09", 1e-9f, ".000000001"},
        {"more digits than a box shows", "1.2345678E-20", 1.2346e-20f, "1.2346E-20"},
    };
    for (const auto& [name, written, stored, shown] : numbers)
        for (const bool atMinimum : {true, false})
            QTest::newRow(qPrintable(QString::fromLatin1(name) + (atMinimum ? QStringLiteral(", minimum")
                                                                             : QStringLiteral(", maximum"))))
                << QByteArray(written) << stored << QString::fromLatin1(shown) << atMinimum;
}

void TestGraphs::numberBoxesReadBack() {
    QFETCH(QByteArray, written);
    QFETCH(float, stored);
    QFETCH(QString, shown);
    QFETCH(bool, atMinimum);
    Harness h;
    const QByteArray scale = atMinimum ? written + ",3E+38" : "-3E+38," + written;
    h.writeFile(QStringLiteral("NUMS.qgs"),
                "1\r\n\"T\"\r\n\"X\"\r\n\"Y\"\r\n0," + scale + ",10\r\n1\r\n\"a\"," + written + ",3\r\n0\r\n");
    frmGraphs& g = openBuilder(graphs::BarChart);
    plat::TextBox* end = atMinimum ? g.txtYMin : g.txtYmax;
    plat::TextBox* other = atMinimum ? g.txtYmax : g.txtYMin;
    const QString otherShown = atMinimum ? QStringLiteral("3E+38") : QStringLiteral("-3E+38");
    const auto expectShown = [&] {
        for (plat::TextBox* box : {end, g.txtYValue[0], other, g.txtYDiv})
            QVERIFY2(box->Text().size() <= box->MaxLength(), qPrintable(box->Text()));
        QCOMPARE(end->Text(), shown);
        QCOMPARE(g.txtYValue[0]->Text(), shown);
        QCOMPARE(other->Text(), otherShown);
        QCOMPARE(g.txtYDiv->Text(), QStringLiteral("10"));
        QCOMPARE(graphs::singleValue(end->Text()), stored);
        QCOMPARE(g.Y_Value[0], stored);
    };
    Harness::click(g.cmdOpenGraph);
    saveAs(g, QStringLiteral("NUMS"));
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.value(0).text));
    expectShown();
    Harness::click(g.cmdFormat[3]);
    QCOMPARE(g.txtYValue[0]->Text(), shown);
    Harness::click(g.cmdFormatOK[5]);
    Harness::click(g.cmdFormat[2]);
    Harness::click(g.cmdFormatOK[3]);
    expectShown();
    Harness::click(g.cmdSaveGraph);
    saveAs(g, QStringLiteral("AGAIN"));
    Harness::click(g.cmdNewGraph);
    Harness::click(g.cmdOpenGraph);
    saveAs(g, QStringLiteral("AGAIN"));
    expectShown();
    QVERIFY(h.messages.isEmpty());
}

// A number as a child reads it in a box: a sign, digits with at most one point, and an
// exponent (E, a sign, digits); none for a text that is no whole number ("1+10", "E+10").
namespace {
std::optional<float> readAsShown(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)([Ee][-+]?[0-9]+)?$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    return graphs::toSingle(text.toDouble());
}
}  // namespace

// Every form a number box shows a stored number in, in each of the twelve data value boxes, at
// either end of the scale and in the divisions box: plain decimals where they fit in the box,
// an exponent only where they do not. Whichever character one Backspace takes out, typing it
// back and pressing OK keeps the same number; and OK pressed after the Backspace alone keeps
// the number the box then shows (where it is one the box can keep: divisions are 1 to 100).
void TestGraphs::shownNumbersEditBack_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("row");  // of a value box
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<float>("stored");
    QTest::addColumn<QString>("shown");
    const QList<std::tuple<const char*, const char*, float, const char*>> forms{
        {"plain", "3.14159", 3.14159f, "3.14159"},
        {"small decimal", "1E-07", 1e-7f, ".0000001"},
        {"negative small decimal", "-1E-07", -1e-7f, "-.0000001"},
        {"exponent, large", "9999999999", 1e10f, "1E+10"},
        {"exponent, small", "1.5E-20", 1.5e-20f, "1.5E-20"},
        {"negative exponent", "-2.5E+20", -2.5e20f, "-2.5E+20"},
    };
    // Each form in two of the value boxes, so that every one of the twelve is edited.
    for (int f = 0; f < static_cast<int>(forms.size()); ++f) {
        const auto& [form, written, stored, shown] = forms[f];
        for (const int row : {f, graphs::MaxPoints - 1 - f})
            QTest::addRow("value %d, %s", row + 1, form) << "value" << row << QByteArray(written) << stored
                                                       << QString::fromLatin1(shown);
    }
    for (const char* box : {"minimum", "maximum"})
        for (const auto& [form, written, stored, shown] : forms)
            QTest::addRow("%s, %s", box, form) << QString::fromLatin1(box) << -1 << QByteArray(written) << stored
                                               << QString::fromLatin1(shown);
    QTest::newRow("divisions, 100") << "divisions" << -1 << QByteArray("100") << 100.0f << "100";
    QTest::newRow("divisions, 25") << "divisions" << -1 << QByteArray("25") << 25.0f << "25";
}

void TestGraphs::shownNumbersEditBack() {
    QFETCH(QString, box);
    QFETCH(int, row);
    QFETCH(QByteArray, written);
    QFETCH(float, stored);
    QFETCH(QString, shown);
    Harness h;
    // The other end of the scale lies far beyond every number a Backspace leaves; the values
    // stand on a scale holding every value.
    const bool value = box == QLatin1String("value");
    const bool minimum = box == QLatin1String("minimum");
    const bool divisions = box == QLatin1String("divisions");
    QByteArray scale = "-3E+38,3E+38,10";
    if (minimum)
        scale = written + ",3E+38,10";
    else if (box == QLatin1String("maximum"))
        scale = "-3E+38," + written + ",10";
    else if (divisions)
        scale = "-3E+38,3E+38," + written;
    QByteArray points = QByteArray::number(value ? graphs::MaxPoints : 0) + "\r\n";
    for (int i = 0; value && i < graphs::MaxPoints; ++i)
        points += "\"P" + QByteArray::number(i) + "\"," + written + ",3\r\n";
    h.writeFile(QStringLiteral("NUMS.qgs"),
                "1\r\n\"T\"\r\n\"X\"\r\n\"Y\"\r\n0," + scale + "\r\n" + points + "0\r\n");
    frmGraphs& g = openBuilder(graphs::BarChart);
    Harness::click(g.cmdOpenGraph);
    saveAs(g, QStringLiteral("NUMS"));
    const int dialog = value ? 3 : 2;
    const int ok = value ? 5 : 3;
    plat::TextBox* target = value ? g.txtYValue[row] : minimum ? g.txtYMin : divisions ? g.txtYDiv : g.txtYmax;
    const auto kept = [&]() -> float {
        const graphs::Graph graph = g.Current_Graph();
        if (value) return g.Y_Value[row];
        if (divisions) return static_cast<float>(graphs::divisionsOf(graph.divText));
        return graphs::singleValue(minimum ? graph.minText : graph.maxText);
    };
    // The dialog opened, and Backspace pressed after the character at `at`.
    const auto backspaceAfter = [&](int at) {
        Harness::click(g.cmdFormat[dialog]);
        target->SetFocus();
        Harness::settle();
        target->setSelStart(at);
        target->setSelLength(0);
        Harness::pressKey(input(target), Qt::Key_Backspace);
        QCOMPARE(target->Text(), shown.left(at - 1) + shown.mid(at));
    };
    Harness::click(g.cmdFormat[dialog]);
    QCOMPARE(target->Text(), shown);
    for (int i = 0; value && i < graphs::MaxPoints; ++i) QCOMPARE(g.txtYValue[i]->Text(), shown);
    Harness::click(g.cmdFormatOK[ok]);
    QCOMPARE(kept(), stored);
    for (int at = 1; at <= shown.size(); ++at) {
        const QString where = QStringLiteral("%1 taken out of %2").arg(shown.at(at - 1)).arg(shown);
        backspaceAfter(at);
        Harness::typeText(input(target), shown.mid(at - 1, 1));
        QVERIFY2(target->Text() == shown, qPrintable(where + QStringLiteral(", typed back: ") + target->Text()));
        Harness::click(g.cmdFormatOK[ok]);
        QVERIFY2(kept() == stored, qPrintable(where + QStringLiteral(", typed back, kept %1").arg(kept(), 0, 'g', 9)));

        backspaceAfter(at);
        const QString left = target->Text();
        Harness::click(g.cmdFormatOK[ok]);
        const std::optional<float> read = readAsShown(left);
        const bool keepable = read && (!divisions || (*read >= 1 && *read <= 100 && *read == std::floor(*read)));
        if (keepable)
            QVERIFY2(kept() == *read,
                     qPrintable(where + QStringLiteral(": %1 kept as %2").arg(left).arg(kept(), 0, 'g', 9)));
        // The number stored again for the next character.
        Harness::click(g.cmdFormat[dialog]);
        target->setText(shown);
        Harness::click(g.cmdFormatOK[ok]);
        QCOMPARE(kept(), stored);
    }
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.value(0).text));
}

// A number no graph holds is refused, never kept as 0. A scale or value box takes numbers up
// to the largest a Single holds, kept as the box shows them: 3.4028E+38, the most its ten
// characters show; 3402823E32, the most they write, kept as the 3.4028E+38 it shows; the
// least, -340282E33, kept as -3.402E+38. The next beyond (3402824E32, which even rounded to a
// Single is infinite) and all further are refused with the dialog's message naming the box or
// the row: the box keeps what was typed, the dialog stays open and nothing is stored or drawn.
// What is taken is drawn, saved and opened again the same.
void TestGraphs::numbersNoGraphHoldsAreRefused_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // the box once the number is taken; none: refused
    const QList<std::tuple<const char*, const char*, const char*>> large{
        {"the largest a box shows", "3.4028E+38", "3.4028E+38"},
        {"the largest ten characters write", "3402823E32", "3.4028E+38"},
        {"the next beyond", "3402824E32", ""},
        {"the next a box shows beyond", "3.4029E+38", ""},
        {"1E+39", "1E+39", ""},
        {"1E+300", "1E+300", ""},
        {"beyond a Double", "1E400", ""},
    };
    const QList<std::tuple<const char*, const char*, const char*>> negative{
        {"the least ten characters write", "-340282E33", "-3.402E+38"},
        {"the next beyond, negative", "-340283E33", ""},
        {"-1E+39", "-1E+39", ""},
        {"beyond a Double, negative", "-1E400", ""},
    };
    for (const char* box : {"value", "maximum", "minimum"}) {
        for (const auto& [name, typed, shown] : large + negative) {
            // A maximum below the minimum, or a minimum above the maximum, is another fault.
            const bool taken = *shown != '\0';
            const bool below = *typed == '-';
            if (taken && ((QLatin1String(box) == QLatin1String("maximum") && below) ||
                          (QLatin1String(box) == QLatin1String("minimum") && !below)))
                continue;
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(box), QLatin1String(name))))
                << QString::fromLatin1(box) << QString::fromLatin1(typed) << QString::fromLatin1(shown);
        }
    }
}

void TestGraphs::numbersNoGraphHoldsAreRefused() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    const bool value = box == QLatin1String("value");
    const bool minimum = box == QLatin1String("minimum");
    // A value stands on a scale from the least to the largest a box holds; an end of the scale
    // is typed against -1 or 10.
    Harness::click(g.cmdFormat[2]);
    typeInto(g.txtYMin, value ? QStringLiteral("-3.402E+38") : QStringLiteral("-1"));
    typeInto(g.txtYmax, value ? QStringLiteral("3.4028E+38") : QStringLiteral("10"));
    Harness::click(g.cmdFormatOK[3]);
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.value(0).text));

    constexpr int Row = 3;
    const int dialog = value ? 3 : 2;
    const int ok = value ? 5 : 3;
    plat::Frame* frame = value ? g.fraData : g.fraScale;
    plat::TextBox* target = value ? g.txtYValue[Row] : minimum ? g.txtYMin : g.txtYmax;
    const QList<float> values = shownValues(g);
    const QImage before = g.picGraph->canvas().snapshot();
    Harness::click(g.cmdFormat[dialog]);
    typeInto(target, typed);
    QCOMPARE(target->Text(), typed);
    Harness::click(g.cmdFormatOK[ok]);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")),
                                                                              QStringLiteral("-"));

    if (shown.isEmpty()) {
        QCOMPARE(h.messages.size(), 1);
        const QString what = value ? QStringLiteral("Value in row %1").arg(Row + 1)
                                   : minimum ? QStringLiteral("Minimum") : QStringLiteral("Maximum");
        QCOMPARE(h.messages[0].text, what + QStringLiteral(" is too large a number for a graph."));
        QCOMPARE(h.messages[0].title, value ? QStringLiteral("Data Range Error") : QStringLiteral("Scale Error"));
        QCOMPARE(h.messages[0].flags, plat::mb::OkOnly | plat::mb::Critical);
        QVERIFY(frame->Visible() && !g.fraBuild->Visible());
        QCOMPARE(target->Text(), typed);
        QCOMPARE(shownValues(g), values);
        QCOMPARE(g.picGraph->canvas().snapshot(), before);
        Harness::screenshot(&g, QStringLiteral("graphs-refused-") + tag);
        return;
    }

    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.value(0).text));
    QVERIFY(!frame->Visible() && g.fraBuild->Visible());
    const float kept = graphs::singleValue(shown);
    const auto expectKept = [&] {
        const graphs::Graph graph = g.Current_Graph();
        QList<float> expected = values;
        if (value) expected[Row] = kept;
        QCOMPARE(shownValues(g), expected);
        if (!value) QCOMPARE(graphs::singleValue(minimum ? graph.minText : graph.maxText), kept);
        QVERIFY(graph.minText.size() <= graphs::NumberLength && graph.maxText.size() <= graphs::NumberLength);
        Harness::click(g.cmdFormat[dialog]);
        QCOMPARE(target->Text(), shown);
        Harness::click(g.cmdFormatOK[ok]);
        QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.value(0).text));
        // Drawn: the value's bar from the plot's foot to its place on the scale, or the end
        // of the scale written beside the axis.
        const graphs::GraphLayout layout = graphs::layoutGraph(g.picGraph->canvas(), graph, 90.0 / 11);
        if (value) {
            const double y = graphs::valueToY(kept, graphs::singleValue(graph.minText), graphs::singleValue(graph.maxText));
            const double x = graphs::pointX(Row, graphs::columnWidth(graphs::MaxPoints), layout.plotLeft);
            const QColor bar = graphs::paletteColor(g.Color_Index[Row]);
            if (y > 185) QCOMPARE(colourAt(g, x, (175 + y) / 2), bar);
            if (y < 665) QCOMPARE(colourAt(g, x, (y + 675) / 2), White);
        } else {
            QCOMPARE(minimum ? layout.scaleLabels.first() : layout.scaleLabels.last(), shown);
        }
    };
    Harness::screenshot(&g, QStringLiteral("graphs-taken-") + tag);
    expectKept();
    Harness::click(g.cmdSaveGraph);
    saveAs(g, QStringLiteral("BIG"));
    Harness::click(g.cmdNewGraph);
    Harness::click(g.cmdOpenGraph);
    saveAs(g, QStringLiteral("BIG"));
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.value(0).text));
    expectKept();
}

// Clear's save keeps what the rows hold: a row whose value no graph holds is refused when the
// child asks for the save, and the Data dialog stays with its rows; nothing is saved or cleared.
void TestGraphs::clearKeepsRowsNoGraphHolds() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    Harness::click(g.cmdFormat[3]);
    typeInto(g.txtYValue[6], QStringLiteral("1E+39"));
    Harness::click(g.cmdClear);
    QCOMPARE(h.messages.size(), 2);
    QCOMPARE(h.messages[0].title, QStringLiteral("Clear Data"));
    QCOMPARE(h.messages[1].text, QStringLiteral("Value in row 7 is too large a number for a graph."));
    QCOMPARE(h.messages[1].title, QStringLiteral("Data Range Error"));
    QVERIFY(g.fraData->Visible() && !g.fraFiles->Visible() && noFlagSet(g));
    QCOMPARE(g.txtYValue[6]->Text(), QStringLiteral("1E+39"));
    QCOMPARE(g.txtXLabel[6]->Text(), QStringLiteral("7"));
    QCOMPARE(g.Num_Points, 12);
    // The row made a number a graph holds, the save goes on as before.
    typeInto(g.txtYValue[6], QStringLiteral("3.4028E+38"));
    Harness::click(g.cmdClear);
    QVERIFY(g.fraFiles->Visible() && g.Clear_Pending);
    saveAs(g, QStringLiteral("ROWS"));
    QVERIFY(g.fraData->Visible());
    QCOMPARE(g.txtXLabel[6]->Text(), QString());
    const graphs::Graph saved = graphs::readGraphFile(h.file(QStringLiteral("ROWS.qgs")));
    QCOMPARE(saved.points.size(), 12);
    QCOMPARE(saved.points[6].value, 3.4028e38f);
}

// Twelve of the largest values a box holds make a pie of twelve equal slices, each showing its
// share (8.3%): their total lies beyond a Single, and is no infinity that makes every share 0.
void TestGraphs::pieOfTheLargestValuesShowsEveryShare() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::PieChart);
    Harness::click(g.cmdFormat[3]);
    for (int row = 0; row < graphs::MaxPoints; ++row) typeInto(g.txtYValue[row], QStringLiteral("3.4028E+38"));
    Harness::click(g.cmdFormatOK[5]);
    const auto expectTwelfths = [&] {
        QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.value(0).text));
        for (int i = 0; i < graphs::MaxPoints; ++i) {
            QCOMPARE(g.Y_Value[i], 3.4028e38f);
            QCOMPARE(pieColourAt(g, (i + 0.5) * 2 * M_PI / graphs::MaxPoints), graphs::paletteColor(g.Color_Index[i]));
        }
        QStringList legend;
        const graphs::GraphLayout layout = graphs::layoutGraph(g.picGraph->canvas(), g.Current_Graph(), 90.0 / 11);
        for (const graphs::PlacedText& text : layout.texts)
            if (text.kind == graphs::TextKind::Legend) legend << text.text;
        QStringList twelfths;
        for (int i = 0; i < graphs::MaxPoints; ++i) twelfths << QStringLiteral("%1 (8.3%)").arg(i + 1);
        QCOMPARE(legend, twelfths);
    };
    expectTwelfths();
    Harness::screenshot(&g, QStringLiteral("graphs-pie-largest"));
    Harness::click(g.cmdSaveGraph);
    saveAs(g, QStringLiteral("HUGE"));
    Harness::click(g.cmdNewGraph);
    Harness::click(g.cmdOpenGraph);
    saveAs(g, QStringLiteral("HUGE"));
    expectTwelfths();
}

void TestGraphs::paletteSitsByItsRow() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::PieChart);
    Harness::click(g.cmdFormat[3]);
    Harness::click(g.lblColor[3]);
    QVERIFY(g.fraColors->Visible());
    QCOMPARE(g.fraColors->Top(), 480 + 300 * 3 + (315 - 1215) / 2.0);
    QVERIFY(!g.fraData->isEnabled());
    // The palette lies in front of the Data dialog.
    const QPoint middle = g.fraColors->geometry().center();
    QWidget* top = g.childAt(middle);
    QVERIFY(top == g.fraColors || g.fraColors->isAncestorOf(top));
    Harness::click(g.cmdColorsCancel);
    QVERIFY(!g.fraColors->Visible() && g.fraData->isEnabled());
    QCOMPARE(g.Color_Index[3], 3);

    Harness::click(g.lblColor[11]);
    QCOMPARE(g.fraColors->Top(), 480 + 300 * 11 - 450.0);
    Harness::click(g.lblColorChoice[6]);
    QCOMPARE(g.Color_Index[11], 6);
    QCOMPARE(g.lblColor[11]->BackColor(), QColor(0, 128, 128));
    QVERIFY(!g.fraColors->Visible() && g.fraData->isEnabled());
}

void TestGraphs::barsAndSlicesShowTheirColours() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    setPoints(g, graphs::BarChart, {2, 5, 8}, {3, 4, 8});
    const int w = graphs::columnWidth(3);
    QCOMPARE(colourAt(g, graphs::pointX(1, w), 300), graphs::paletteColor(4));
    QCOMPARE(colourAt(g, graphs::pointX(1, w), 500), QColor(Qt::white));
    QCOMPARE(colourAt(g, graphs::pointX(2, w), 500), graphs::paletteColor(8));

    // A pie of 3, 0 and 1: three quarters, nothing, one quarter; the zero paints nothing.
    setPoints(g, graphs::PieChart, {3, 0, 1}, {2, 5, 9});
    QCOMPARE(pieColourAt(g, 0.75 * M_PI), graphs::paletteColor(2));
    QCOMPARE(pieColourAt(g, 1.45 * M_PI), graphs::paletteColor(2));
    QCOMPARE(pieColourAt(g, 1.55 * M_PI), graphs::paletteColor(9));
    QCOMPARE(pieColourAt(g, 1.9 * M_PI), graphs::paletteColor(9));
    // One value is the whole disc.
    setPoints(g, graphs::PieChart, {4}, {7});
    for (double angle : {0.1, 1.0, 3.0, 6.2}) QCOMPARE(pieColourAt(g, angle), graphs::paletteColor(7));
}

void TestGraphs::rangeErrorLeavesOnlyTheFrame() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    setPoints(g, graphs::BarChart, {2, 15}, {3, 4});
    QCOMPARE(h.messages.size(), 2);  // the bar chart is drawn twice: leaving it and back
    QCOMPARE(h.messages.last().text, QStringLiteral("Maximum Data Value = 15\rAdjust Maximum on Scale"));
    QCOMPARE(h.messages.last().title, QStringLiteral("Data Range Error"));
    QCOMPARE(h.messages.last().flags, plat::mb::OkOnly | plat::mb::Critical);
    QCOMPARE(g.Data_Max, 15.0f);
    const int w = graphs::columnWidth(2);
    QCOMPARE(colourAt(g, graphs::pointX(0, w), 180), QColor(Qt::white));
    QCOMPARE(colourAt(g, 200, 425), QColor(Qt::black));
    Harness::screenshot(&g, QStringLiteral("graphs-range-error"));
}

void TestGraphs::printoutIsOneLandscapePage() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    g.txtTitle->setText(QStringLiteral("Rainfall"));
    Harness::click(g.cmdPrintGraph);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    QVERIFY(h.messages.isEmpty());
    const QList<Harness::PrintedWord> words = h.printedWords();
    QVERIFY(!words.isEmpty());
    QVERIFY(words[0].page.width() > words[0].page.height());
    const QString text = h.printedText();
    for (const char* expected : {"Rainfall", "Horizontal Title", "12", "Lumbrel Learning - Graphs & Charts"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // The credit stands below everything the graph prints (the horizontal title is lowest),
    // inside the quarter-inch margin and not to the right of the plot frame (x = 1000 of 1100
    // across the 756 printable points).
    const QStringList credit = QStringLiteral("Lumbrel Learning - Graphs & Charts").split(QLatin1Char(' '));
    const QSizeF page = words[0].page;
    double graphBottom = 0;
    QRectF creditBox;
    for (const Harness::PrintedWord& word : words) {
        if (credit.contains(word.text))
            creditBox |= word.box;
        else
            graphBottom = std::max(graphBottom, word.box.bottom());
    }
    QVERIFY2(creditBox.top() > graphBottom, qPrintable(QStringLiteral("%1 %2").arg(creditBox.top()).arg(graphBottom)));
    QVERIFY(creditBox.bottom() < page.height() - 18);
    QVERIFY(creditBox.right() <= 18 + 1000 * 756.0 / 1100 + 1);
    QCOMPARE(plat::ThePrinter().orientation(), plat::Printer::Portrait);
    QVERIFY(!g.Printing);

    savePictures(g, h, QStringLiteral("graphs-bar"));
}

void TestGraphs::printingEndsCleanlyEveryWay_data() {
    QTest::addColumn<bool>("rangeError");
    QTest::addColumn<bool>("printer");
    QTest::newRow("range message while printing") << true << true;
    QTest::newRow("no printer") << false << false;
}

void TestGraphs::printingEndsCleanlyEveryWay() {
    QFETCH(bool, rangeError);
    QFETCH(bool, printer);
    Harness h;
    frmGraphs& g = openBuilder(graphs::LineGraph);
    if (rangeError) {
        g.Y_Value[3] = 50;
        h.messages.clear();
    }
    if (!printer) plat::Printer::simulateMissingPrinter();
    Harness::click(g.cmdPrintGraph);
    QCOMPARE(h.messages.size(), 1);
    if (rangeError) {
        QCOMPARE(h.messages[0].title, QStringLiteral("Data Range Error"));
        QCOMPARE(plat::Printer::pagesPrinted(), 1);
    } else {
        QVERIFY(h.messages[0].text.startsWith(QStringLiteral("No printer is available.")));
    }
    QVERIFY(!g.Printing);
    QCOMPARE(plat::ThePrinter().orientation(), plat::Printer::Portrait);
    QCOMPARE(h.errors, QStringList());
    Harness::click(g.optType[1]);
    QCOMPARE(g.picGraph->canvas().FontSize, 90.0 / 11.0);
}

void TestGraphs::newDoneAndExit() {
    Harness h;
    frmMenu* menu = h.startProgram();
    QVERIFY(menu->cmdChoice[8]->isEnabled());
    Harness::click(menu->cmdChoice[8]);
    frmGraphs& g = plat::Forms::get<frmGraphs>();
    QVERIFY(g.Visible() && !menu->Visible());
    Harness::click(g.cmdMenu[1]);
    plat::SetRndState(77);
    Harness::click(g.cmdNewGraph);
    QCOMPARE(shownValues(g), valuesFrom(77));
    QCOMPARE(g.Graph_Saved, 1);
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - NEW"));
    Harness::click(g.cmdBuildDone);
    QVERIFY(g.fraMenu->Visible() && !g.picGraph->Visible() && !g.fraBuild->Visible() && !g.fraFormat->Visible());
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts"));
    // Build shows the same graph again.
    Harness::click(g.cmdMenu[1]);
    QCOMPARE(shownValues(g), valuesFrom(77));
    Harness::click(g.cmdBuildDone);
    Harness::click(g.cmdExit);
    QVERIFY(!plat::Forms::isLoaded<frmGraphs>());
    QVERIFY(menu->Visible());
}

void TestGraphs::closeBoxLeavesAsTheChildWould_data() {
    QTest::addColumn<int>("where");
    QTest::newRow("choices") << 0;
    QTest::newRow("builder") << 1;
    QTest::newRow("a dialog open") << 2;
}

void TestGraphs::closeBoxLeavesAsTheChildWould() {
    QFETCH(int, where);
    Harness h;
    frmMenu* menu = h.startProgram();
    Harness::click(menu->cmdChoice[8]);
    frmGraphs& g = plat::Forms::get<frmGraphs>();
    if (where >= 1) Harness::click(g.cmdMenu[1]);
    if (where == 2) Harness::click(g.cmdFormat[3]);
    g.close();
    Harness::settle();
    if (where == 2) {
        QVERIFY(plat::Forms::isLoaded<frmGraphs>() && g.fraData->Visible());
        Harness::click(g.cmdFormatOK[5]);
        // Done asks first: No leaves without saving.
        h.answerNextMessage(plat::mb::No);
        g.close();
        Harness::settle();
    }
    QVERIFY(!plat::Forms::isLoaded<frmGraphs>());
    QVERIFY(menu->Visible());
}

void TestGraphs::helpOpensTopicEight() {
    Harness h;
    frmGraphs& g = openGraphs(graphs::LineGraph);
    Harness::click(g.cmdHelp);
    Harness::click(g.cmdMenu[1]);
    Harness::click(g.cmdBuildHelp);
    QCOMPARE(h.helpCalls.size(), 2);
    QCOMPARE(h.helpCalls[0].contextId, 8);
    QCOMPARE(h.helpCalls[1].contextId, 8);
    QCOMPARE(plat::Help::window()->windowTitle(), QStringLiteral("Lumbrel Learning Help - Graphs & Charts"));
}

// The builder's pictures as the child sees them (each also saved for people to look at):
// grid lines across the plot only when asked for, twelve bars in their twelve colours, a pie
// whose legend changes from percentages to values while its slices stay, the palette in its
// colours; and every drawing the same to the pixel as when merged over the whole picture.
void TestGraphs::builderPicturesShowTheGraph() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::LineGraph);
    g.chkYGrid->setValue(1);
    Harness::click(g.optType[1]);
    Harness::click(g.optType[0]);
    // Between the frame and the first point only the grid lines cross the plot.
    for (int k = 1; k <= 9; ++k) QVERIFY2(colourAt(g, 215, 175 + 50 * k) != White, qPrintable(QString::number(k)));
    expectSameAsMergedWhole(g);
    Harness::screenshot(&g, QStringLiteral("graphs-line-grid"));

    g.chkYGrid->setValue(0);
    Harness::click(g.optType[1]);
    const int w = graphs::columnWidth(12);
    for (int i = 0; i < 12; ++i) QCOMPARE(colourAt(g, graphs::pointX(i, w), 200), graphs::paletteColor(i));
    // The gap between the sixth and seventh bars is white from the bottom to the top.
    for (int k = 1; k <= 9; ++k) QCOMPARE(colourAt(g, 598, 175 + 50 * k), White);
    expectSameAsMergedWhole(g);
    Harness::screenshot(&g, QStringLiteral("graphs-bar-twelve"));

    Harness::click(g.optType[2]);
    const QImage percent = g.picGraph->canvas().snapshot();
    expectSameAsMergedWhole(g);
    Harness::screenshot(&g, QStringLiteral("graphs-pie-percent"));
    g.chkPiePercent->setValue(0);
    Harness::click(g.optType[1]);
    Harness::click(g.optType[2]);
    const QImage values = g.picGraph->canvas().snapshot();
    expectSameAsMergedWhole(g);
    Harness::screenshot(&g, QStringLiteral("graphs-pie-values"));
    const int legendLeft = percent.width() * 745 / 1100;
    QCOMPARE(percent.copy(0, 0, legendLeft, percent.height()), values.copy(0, 0, legendLeft, values.height()));
    QVERIFY(percent.copy(legendLeft, 0, percent.width() - legendLeft, percent.height()) !=
            values.copy(legendLeft, 0, values.width() - legendLeft, values.height()));

    Harness::click(g.cmdFormat[3]);
    Harness::click(g.lblColor[4]);
    for (int i = 0; i < 12; ++i) {
        const QImage entry = g.lblColorChoice[i]->grab().toImage();
        QCOMPARE(entry.pixelColor(entry.rect().center()), graphs::paletteColor(i));
    }
    Harness::screenshot(&g, QStringLiteral("graphs-palette"));
    Harness::click(g.lblColorChoice[0]);
    Harness::click(g.cmdFormatOK[5]);
    h.answerNextMessage(plat::mb::No);
    Harness::click(g.cmdBuildDone);
    QVERIFY(g.fraMenu->Visible() && !g.picGraph->Visible());
    Harness::screenshot(&g, QStringLiteral("graphs-choices"));
}

// On paper the scale's labels are the divisions' own values, written far enough apart that no
// two touch, and the vertical title stands clear of the widest.
void TestGraphs::printedScaleStandsClear_data() {
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("divisions");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("seven digits") << "0" << "1000000" << "10"
                                  << QStringList{"0",      "100000", "200000", "300000", "400000", "500000",
                                                 "600000", "700000", "800000", "900000", "1000000"};
    QTest::newRow("a hundred divisions") << "0" << "100" << "100"
                                         << QStringList{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
    QTest::newRow("hundredths") << "0" << ".09" << "9"
                                << QStringList{"0", ".01", ".02", ".03", ".04", ".05", ".06", ".07", ".08", ".09"};
    QTest::newRow("fifteen hundredths") << "0" << ".15" << "3" << QStringList{"0", ".05", ".1", ".15"};
}

void TestGraphs::printedScaleStandsClear() {
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(QString, divisions);
    QFETCH(QStringList, labels);
    Harness h;
    frmGraphs& g = openBuilder(graphs::LineGraph);
    const QString title = QStringLiteral("Visitors");
    Harness::click(g.cmdFormat[1]);
    g.txtYTitle->setText(title);
    Harness::click(g.cmdFormatOK[1]);
    Harness::click(g.cmdFormat[2]);
    g.txtYMin->setText(min);
    g.txtYmax->setText(max);
    g.txtYDiv->setText(divisions);
    Harness::click(g.cmdFormatOK[3]);
    Harness::click(g.cmdFormat[3]);
    h.answerNextMessage(plat::mb::No);
    Harness::click(g.cmdClear);
    Harness::click(g.cmdFormatOK[5]);
    Harness::click(g.cmdPrintGraph);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    QCOMPARE(h.errors, QStringList());
    savePictures(g, h, QStringLiteral("graphs-scale-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));

    // Left of the plot: the labels end at x = 175 of 1100 across 756 points, a quarter inch in.
    const double labelsRight = 18 + 175 * 756.0 / 1100 + 1;
    static const QRegularExpression number(QStringLiteral("^-?[0-9.]+(E[-+][0-9]+)?$"));
    QList<Harness::PrintedWord> printedLabels;
    QRectF titleBox;
    for (const Harness::PrintedWord& word : h.printedWords()) {
        if (word.box.right() > labelsRight) continue;
        if (number.match(word.text).hasMatch())
            printedLabels << word;
        else if (word.text.size() == 1 && title.contains(word.text))
            titleBox |= word.box;
    }
    // From the top of the page down: the maximum first.
    std::sort(printedLabels.begin(), printedLabels.end(),
              [](const Harness::PrintedWord& a, const Harness::PrintedWord& b) { return a.box.top() < b.box.top(); });
    QStringList printed;
    for (const Harness::PrintedWord& word : printedLabels) printed << word.text;
    std::reverse(labels.begin(), labels.end());
    QCOMPARE(printed, labels);
    double labelsLeft = labelsRight;
    for (qsizetype i = 0; i < printedLabels.size(); ++i) {
        labelsLeft = std::min(labelsLeft, printedLabels[i].box.left());
        if (i > 0) QVERIFY2(printedLabels[i].box.top() >= printedLabels[i - 1].box.bottom(), qPrintable(printed[i]));
    }
    QVERIFY(titleBox.isValid());
    QVERIFY2(titleBox.right() < labelsLeft,
             qPrintable(QStringLiteral("title to %1, labels from %2").arg(titleBox.right()).arg(labelsLeft)));
}

// The worst texts a graph can hold, printed: every word on the page inside the printable area
// and clear of every other word (two texts run together would print as one word no text
// has), the pie legend's percentages whole. Each page and window is also saved as a picture
// for people to look at.
void TestGraphs::printedTextsStandClear_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("titles");  // graph, horizontal, vertical
    QTest::addColumn<QStringList>("scale");   // minimum, maximum, divisions
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QString>("longLabel");   // in place of the second pet
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("cut");  // whether a text other than the points' labels has to be cut short
    const QString title =
        QStringLiteral("Pets Kept by the Children of Room 12 at Hillside Primary School, Counted in the Spring of 2024");
    const QString forty = QStringLiteral("Number of Visitors to the Park Each Year");
    const QList<float> hundredths{-.001f, -.002f, -.003f, -.001f, 0, -.002f, -.003f, 0, 0, -.001f, 0, -.01f};
    QTest::newRow("everything at once") << 0 << QStringList{title, title, forty} << QStringList{"-.01", "0", "3"}
                                        << hundredths << title << 0 << false;
    QTest::newRow("exponent labels, twelve long names")
        << 1 << QStringList{"Visitors", "Pets", "Visitors"} << QStringList{"-100000000", "100000000", "3"}
        << QList<float>{1e7f, 2e7f, 3e7f, 4e7f, 5e7f, 6e7f, 7e7f, 8e7f, 9e7f, 1e8f, 2e7f, 3e7f} << "Hamsters and Gerbils"
        << 0 << false;
    QTest::newRow("a long pie legend") << 2 << QStringList{title, "", ""} << QStringList{"0", "10", "10"}
                                       << QList<float>{3, 5, 2, 4, 1, 2, 3, 6, 7, 8, 1, 2} << title << 1 << true;
    QTest::newRow("a pie legend of long values")
        << 2 << QStringList{"Savings", "", ""} << QStringList{"0", "10", "10"}
        << QList<float>{1234567.8f, .00333333f, 2e9f, 5, 6, 7, 8, 9, 10, 11, 12, 13} << title << 0 << true;
}

void TestGraphs::printedTextsStandClear() {
    QFETCH(int, type);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, scale);
    QFETCH(QList<float>, values);
    QFETCH(QString, longLabel);
    QFETCH(int, percent);
    QFETCH(bool, cut);
    QStringList labels{"Golden Retrievers", "", "Budgerigars", "Guinea Pigs", "Bearded Dragons", "Tortoises",
                       "Lop-eared Rabbits", "Canaries", "Goldfish", "Cats and Kittens", "Ferrets", "Chinchillas"};
    labels[1] = longLabel;
    graphs::Graph graph;
    graph.type = type;
    graph.title = titles[0];
    graph.xTitle = titles[1];
    graph.yTitle = titles[2];
    graph.minText = scale[0];
    graph.maxText = scale[1];
    graph.divText = scale[2];
    graph.percent = percent;
    for (int i = 0; i < values.size(); ++i) graph.points.append({labels[i], values[i], i});
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    showGraph(g, graph);
    QVERIFY(h.messages.isEmpty());
    Harness::click(g.cmdPrintGraph);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    savePictures(g, h, QStringLiteral("graphs-worst-") +
                           QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(',')));

    // The words the page may show: those of every text, the vertical title's letters, and a
    // text cut short with an ellipsis; the legend's values or percentages are printed whole.
    QStringList texts{graph.title, graph.xTitle, QStringLiteral("Lumbrel Learning - Graphs & Charts")};
    const float total = graphs::pieTotal(graph.points);
    QStringList legendValues;
    for (const graphs::Point& point : graph.points) {
        texts << point.label;
        if (type == graphs::PieChart) {
            texts << graphs::legendText(point, total, percent == 1);
            legendValues << texts.last().section(QLatin1Char(' '), -1);
        }
    }
    if (type != graphs::PieChart)
        texts << graphs::scaleLabels(graphs::singleValue(scale[0]), graphs::singleValue(scale[1]), graphs::divisionsOf(scale[2]));
    QSet<QString> allowed;
    for (const QString& text : texts)
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) allowed << word;
    for (const QChar ch : graph.yTitle) allowed << QString(ch);
    const auto isAllowed = [&](const QString& word) {
        if (allowed.contains(word) || word == QString(QChar(0x2026))) return true;
        if (!word.endsWith(QChar(0x2026))) return false;
        return std::any_of(allowed.begin(), allowed.end(), [&](const QString& a) { return a.startsWith(word.chopped(1)); });
    };

    const QList<Harness::PrintedWord> words = h.printedWords();
    QVERIFY(!words.isEmpty());
    const QSizeF page = words[0].page;
    const QRectF printable = QRectF(18, 18, page.width() - 36, page.height() - 36).adjusted(-0.5, -0.5, 0.5, 0.5);
    // Twelve long names are cut short to their columns; every other text only where the row
    // says so.
    const PageScale scaled{page};
    QStringList faults;
    QStringList printed;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Harness::PrintedWord& word = words[i];
        printed << word.text;
        if (!isAllowed(word.text)) faults << QStringLiteral("no text has \"%1\"").arg(word.text);
        const bool aLabel = type != graphs::PieChart && scaled.inLabelRow(word.box);
        if (!cut && !aLabel && word.text.contains(QChar(0x2026)))
            faults << QStringLiteral("cut short: \"%1\"").arg(word.text);
        if (!printable.contains(word.box)) faults << QStringLiteral("\"%1\" off the printable area").arg(word.text);
        for (qsizetype j = i + 1; j < words.size(); ++j)
            if (word.box.adjusted(0.3, 0.3, -0.3, -0.3).intersects(words[j].box.adjusted(0.3, 0.3, -0.3, -0.3)))
                faults << QStringLiteral("\"%1\" over \"%2\"").arg(word.text, words[j].text);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    for (const QString& value : legendValues) QVERIFY2(printed.contains(value), qPrintable(value));
}

// Every point's label is printed under its point, whole or as a start of itself with an
// ellipsis, clear of its neighbours: the words of the labels' row on the page, each taken to
// the point it stands nearest, read the labels from left to right. The window and the page
// are saved as pictures for people to look at.
void TestGraphs::printedLabelsAllShow_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("whole");  // labels the page must show whole
    QTest::newRow("months") << 1
                            << QStringList{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"}
                            << QStringList{"May", "June", "July"};
    QTest::newRow("long names") << 0
                                << QStringList{"Golden Retrievers", "Hamsters and Gerbils", "Budgerigars", "Q7",
                                               "Bearded Dragons", "Cats and Kittens", "Lop-eared Rabbits"}
                                << QStringList{"Q7"};
}

void TestGraphs::printedLabelsAllShow() {
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, whole);
    graphs::Graph graph;
    graph.type = type;
    graph.title = QStringLiteral("Our Class");
    for (int i = 0; i < labels.size(); ++i) graph.points.append({labels[i], static_cast<float>(i % 10 + 1), i});
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    showGraph(g, graph);
    Harness::click(g.cmdPrintGraph);
    QCOMPARE(plat::Printer::pagesPrinted(), 1);
    savePictures(g, h,
                 QStringLiteral("graphs-labels-") +
                     QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));

    const QList<Harness::PrintedWord> words = h.printedWords();
    QVERIFY(!words.isEmpty());
    const PageScale scaled{words[0].page};
    const int w = graphs::columnWidth(static_cast<int>(labels.size()));
    const auto pageX = [&](qsizetype i) { return scaled.x(graphs::pointX(static_cast<int>(i), w)); };
    QVector<QStringList> shown(labels.size());
    QVector<QRectF> boxes(labels.size());
    for (const Harness::PrintedWord& word : words) {
        if (!scaled.inLabelRow(word.box)) continue;
        qsizetype nearest = 0;
        for (qsizetype i = 1; i < labels.size(); ++i)
            if (std::abs(word.box.center().x() - pageX(i)) < std::abs(word.box.center().x() - pageX(nearest))) nearest = i;
        shown[nearest] << word.text;
        boxes[nearest] |= word.box;
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QString text = shown[i].join(QLatin1Char(' '));
        const bool cut = text.endsWith(QChar(0x2026)) && text.size() >= 2 && labels[i].startsWith(text.chopped(1));
        QVERIFY2(text == labels[i] || (cut && !whole.contains(labels[i])),
                 qPrintable(QStringLiteral("\"%1\" under \"%2\"").arg(text, labels[i])));
        QVERIFY2(std::abs(boxes[i].center().x() - pageX(i)) < 2, qPrintable(text));
        if (i > 0) QVERIFY2(boxes[i - 1].right() < boxes[i].left(), qPrintable(text));
    }
}

// A name no graph file can have is quoted short, as every message quotes what was typed: the
// same in Save and in Open.
void TestGraphs::badNamesAreQuotedShort_data() {
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("title");
    QTest::newRow("Save") << true << "Error Saving Graph/Chart";
    QTest::newRow("Open") << false << "Error Opening Graph/Chart";
}

void TestGraphs::badNamesAreQuotedShort() {
    QFETCH(bool, saving);
    QFETCH(QString, title);
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    const QString name = QStringLiteral("sub/") + QString(117, QLatin1Char('x'));
    Harness::click(saving ? g.cmdSaveGraph : g.cmdOpenGraph);
    saveAs(g, name);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].title, title);
    QCOMPARE(h.messages[0].text,
             QStringLiteral("Bad file name \"sub/") + QString(35, QLatin1Char('x')) + QChar(0x2026) + QStringLiteral("\"."));
}

// In every state of the window, each frame caption the child sees fits on its frame's top
// edge and stands out from the frame's colour (3 to 1 at least).
void TestGraphs::frameCaptionsFitAndStandOut() {
    Harness h;
    frmGraphs& g = openGraphs(graphs::BarChart);
    QStringList seen;
    QStringList faults;
    auto look = [&] {
        for (plat::Frame* frame : g.findChildren<plat::Frame*>()) {
            if (!frame->isVisibleTo(&g) || frame->Caption().isEmpty()) continue;
            const QString caption = frame->Caption().replace(QStringLiteral("&&"), QStringLiteral("&"));
            seen << caption;
            // The caption starts 6 pixels in, on a clear space 2 pixels wider on each side.
            if (frame->fontMetrics().size(Qt::TextShowMnemonic, frame->Caption()).width() + 12 > frame->width())
                faults << caption + QStringLiteral(": wider than its frame");
            const QColor ink = frame->palette().color(QPalette::Active, QPalette::WindowText);
            if (contrast(ink, frame->BackColor()) < 3)
                faults << caption + QStringLiteral(": %1 on %2").arg(ink.name(), frame->BackColor().name());
        }
    };
    look();
    Harness::click(g.cmdMenu[0]);
    look();
    Harness::click(g.cmdStopLearn);
    // The builder shows the last lesson graph, a line graph.
    Harness::click(g.cmdMenu[1]);
    look();
    Harness::click(g.cmdSaveGraph);
    look();
    Harness::click(g.cmdCancel);
    Harness::click(g.cmdOpenGraph);
    look();
    Harness::click(g.cmdCancel);
    for (int dialog : {1, 2}) {
        Harness::click(g.cmdFormat[dialog]);
        look();
        Harness::click(g.cmdFormatOK[2 * dialog - 1]);
    }
    Harness::click(g.cmdFormat[3]);
    Harness::click(g.lblColor[2]);
    look();
    Harness::click(g.cmdColorsCancel);
    Harness::click(g.cmdFormatOK[5]);
    QCOMPARE(faults, QStringList());
    QCOMPARE(seen, QStringList({"Choices", "Learn About Graphs & Charts", "Build", "Format", "Save Graph/Chart",
                                "Open Graph/Chart", "Titles", "Scale", "Line Graph", "Colors"}));
}

void TestGraphs::saveAndOpenByName() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    const QList<float> saved = shownValues(g);
    Harness::click(g.cmdSaveGraph);
    QVERIFY(g.fraFiles->Visible() && !g.fraBuild->Visible() && !g.fraFormat->Visible());
    QCOMPARE(g.fraFiles->Caption(), QStringLiteral("Save Graph/Chart"));
    QCOMPARE(g.fraFiles->BackColor(), QColor(255, 0, 0));
    QCOMPARE(g.cboFiles->Text(), QStringLiteral("NEW"));
    saveAs(g, QStringLiteral("Rainfall1999"));
    QVERIFY(h.messages.isEmpty());
    QVERIFY(QFile::exists(h.file(QStringLiteral("RAINFALL.qgs"))));
    QCOMPARE(listed(g), QStringList{"RAINFALL"});
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - RAINFALL"));
    QVERIFY(!g.fraFiles->Visible() && g.fraBuild->Visible());
    QCOMPARE(g.Graph_Saved, 1);

    Harness::click(g.cmdNewGraph);
    QVERIFY(shownValues(g) != saved);
    Harness::click(g.optType[0]);
    Harness::click(g.cmdOpenGraph);
    QCOMPARE(g.fraFiles->Caption(), QStringLiteral("Open Graph/Chart"));
    QCOMPARE(g.fraFiles->BackColor(), QColor(128, 128, 128));
    QCOMPARE(g.cboFiles->Text(), QString());
    // No graph is highlighted while the name box is empty: the highlight is always the name
    // that OK will open.
    QCOMPARE(g.cboFiles->ListIndex(), -1);
    QVERIFY(g.cboFiles->listPart()->selectedItems().isEmpty());
    Harness::screenshot(&g, QStringLiteral("graphs-open-frame"));
    g.cboFiles->textPart()->SetFocus();
    Harness::typeText(input(g.cboFiles->textPart()), QStringLiteral("rainfall"));
    QCOMPARE(g.cboFiles->ListIndex(), 0);
    Harness::pressKey(input(g.cboFiles->textPart()), Qt::Key_Return);
    QVERIFY(h.messages.isEmpty());
    QCOMPARE(shownValues(g), saved);
    QCOMPARE(Graph_Type, graphs::BarChart);
    QVERIFY(g.optType[1]->Value());
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - rainfall"));
    QVERIFY(!g.fraFiles->Visible() && g.fraBuild->Visible());
}

void TestGraphs::savingAgainAndOverwriting() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::LineGraph);
    Harness::click(g.cmdSaveGraph);
    saveAs(g, QStringLiteral("Pets"));
    // Saving again under the name just saved asks nothing.
    Harness::click(g.cmdSaveGraph);
    QCOMPARE(g.cboFiles->Text(), QStringLiteral("PETS"));
    QCOMPARE(g.cboFiles->List(g.cboFiles->ListIndex()), QStringLiteral("PETS"));
    Harness::click(g.cmdOK);
    QVERIFY(h.messages.isEmpty());
    // A longer name with the same first eight characters asks; No writes nothing.
    h.writeFile(QStringLiteral("RAINFALL.qgs"), "0\r\n\"Old\"\r\n\"X\"\r\n\"Y\"\r\n0,0,10,10\r\n0\r\n1\r\n");
    Harness::click(g.cmdBuildDone);
    Harness::click(g.cmdMenu[1]);
    Harness::click(g.cmdOpenGraph);
    Harness::click(g.cmdCancel);
    QVERIFY(noFlagSet(g));
    g.Refresh_File_List();
    QCOMPARE(listed(g), (QStringList{"PETS", "RAINFALL"}));
    touch(g);
    h.answerNextMessage(plat::mb::Yes);  // save before Done
    h.answerNextMessage(plat::mb::No);   // do not overwrite
    Harness::click(g.cmdBuildDone);
    QVERIFY(g.Done_Pending);
    saveAs(g, QStringLiteral("Rainfall2000"));
    QCOMPARE(h.messages.size(), 2);
    QCOMPARE(h.messages[1].text, QStringLiteral("Overwrite existing graph/chart?"));
    QCOMPARE(h.messages[1].title, QStringLiteral("Graph/Chart Already Exists"));
    QCOMPARE(h.messages[1].flags, plat::mb::YesNo | plat::mb::Question | plat::mb::DefaultButton2);
    QVERIFY(h.readFile(QStringLiteral("RAINFALL.qgs")).contains("Old"));
    QVERIFY(noFlagSet(g));
    QVERIFY(g.fraBuild->Visible() && !g.fraMenu->Visible());
    QCOMPARE(g.Graph_Saved, 0);
    // Yes overwrites.
    Harness::click(g.cmdSaveGraph);
    h.answerNextMessage(plat::mb::Yes);
    saveAs(g, QStringLiteral("rainfall"));
    QVERIFY(!h.readFile(QStringLiteral("RAINFALL.qgs")).contains("Old"));
    QCOMPARE(g.Graph_Saved, 1);
}

// A save that fails leaves the caption on the graph's last file; the name typed is offered
// again and takes the caption once a save under it succeeds.
void TestGraphs::failedSaveKeepsTheCaption() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    Harness::click(g.cmdSaveGraph);
    saveAs(g, QStringLiteral("Pets"));
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - PETS"));
    QDir(h.folder()).mkdir(QStringLiteral("RAINFALL.qgs"));
    touch(g);
    Harness::click(g.cmdSaveGraph);
    saveAs(g, QStringLiteral("Rainfall"));
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].title, QStringLiteral("Error Saving Graph/Chart"));
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - PETS"));
    QCOMPARE(g.Graph_Saved, 0);
    QCOMPARE(listed(g), QStringList{"PETS"});
    QDir(h.folder()).rmdir(QStringLiteral("RAINFALL.qgs"));
    Harness::click(g.cmdSaveGraph);
    QCOMPARE(g.cboFiles->Text(), QStringLiteral("RAINFALL"));
    Harness::click(g.cmdOK);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - RAINFALL"));
    QCOMPARE(g.Graph_Saved, 1);
    QCOMPARE(listed(g), (QStringList{"PETS", "RAINFALL"}));
}

void TestGraphs::refusedNamesWriteNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("climbs out") << "../OUT";
    QTest::newRow("backslash") << "..\\OUT";
    QTest::newRow("a folder") << "sub/OUT";
    for (const char* name : {"OUT\"", "OUT*", "OUT?", "<OUT>", "OUT|", "C:OUT"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

void TestGraphs::refusedNamesWriteNothing() {
    QFETCH(QString, name);
    Harness h;
    frmGraphs& g = openBuilder(graphs::LineGraph);
    const QStringList before = QDir(h.folder()).entryList(QDir::Files);
    touch(g);
    Harness::click(g.cmdSaveGraph);
    saveAs(g, name);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].title, QStringLiteral("Error Saving Graph/Chart"));
    QCOMPARE(h.messages[0].flags, plat::mb::OkOnly | plat::mb::Information);
    QCOMPARE(QDir(h.folder()).entryList(QDir::Files), before);
    QVERIFY(!QFile::exists(QFileInfo(h.folder()).dir().filePath(QStringLiteral("OUT.qgs"))));
    QCOMPARE(g.Graph_Name, QStringLiteral("NEW"));
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - NEW"));
    QCOMPARE(g.Graph_Saved, 0);
    // Opening such a name is refused too.
    h.answerNextMessage(plat::mb::No);
    Harness::click(g.cmdOpenGraph);
    saveAs(g, name);
    QCOMPARE(h.messages.last().title, QStringLiteral("Error Opening Graph/Chart"));
}

// A graph file saved elsewhere under a name the program would not save under (a colon, a
// star) is there in the folder: Open opens it, and the graph takes its name.
void TestGraphs::aGraphMadeElsewhereOpensWhateverItsName() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::LineGraph);
    QVERIFY(QFile::copy(h.file(QStringLiteral("bar1.qgr")), h.file(QStringLiteral("A:B*.qgs"))));
    Harness::click(g.cmdOpenGraph);
    saveAs(g, QStringLiteral("A:B*"));
    QVERIFY2(h.messages.isEmpty(), qPrintable(h.messages.isEmpty() ? QString() : h.messages[0].text));
    QCOMPARE(Graph_Type, graphs::BarChart);
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - A:B*"));
}

void TestGraphs::brokenFileChangesNothing() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    touch(g);
    const QList<float> before = shownValues(g);
    h.writeFile(QStringLiteral("BAD.qgs"), "2\r\n\"Broken\"\r\n\"X\"\r\n\"Y\"\r\n1,0,5,5\r\n3\r\n\"a\",1,1\r\n");
    h.answerNextMessage(plat::mb::No);
    Harness::click(g.cmdOpenGraph);
    saveAs(g, QStringLiteral("bad"));
    QCOMPARE(h.messages.size(), 2);
    QCOMPARE(h.messages[1].title, QStringLiteral("Error Opening Graph/Chart"));
    QVERIFY(h.messages[1].text.startsWith(QStringLiteral("Input past end of file")));
    QVERIFY(h.messages[1].text.endsWith(QLatin1Char('.')));
    QCOMPARE(shownValues(g), before);
    QCOMPARE(Graph_Type, graphs::BarChart);
    QCOMPARE(g.txtTitle->Text(), QStringLiteral("Graph/Chart Title"));
    QCOMPARE(g.chkYGrid->Value(), 0);
    QCOMPARE(g.Graph_Name, QStringLiteral("NEW"));
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - NEW"));
    QCOMPARE(g.Graph_Saved, 0);
    QVERIFY(g.fraBuild->Visible() && !g.fraFiles->Visible());
}

// Each command's question, each answer, and each way the save ends.
void TestGraphs::pendingCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("save");  // "written", "declined" (overwrite No) or "failed"
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("newGraph");
    QTest::addColumn<bool>("fileWritten");
    const int Yes = plat::mb::Yes, No = plat::mb::No, Cancel = plat::mb::Cancel;
    QTest::newRow("New Yes written") << "New" << Yes << "written" << "build" << true << true;
    QTest::newRow("New Yes declined") << "New" << Yes << "declined" << "save" << false << false;
    QTest::newRow("New Yes failed") << "New" << Yes << "failed" << "save" << false << false;
    QTest::newRow("New No") << "New" << No << "" << "build" << true << false;
    QTest::newRow("New Cancel") << "New" << Cancel << "" << "build" << false << false;
    QTest::newRow("Open Yes written") << "Open" << Yes << "written" << "open" << false << true;
    QTest::newRow("Open Yes failed") << "Open" << Yes << "failed" << "save" << false << false;
    QTest::newRow("Open No") << "Open" << No << "" << "open" << false << false;
    QTest::newRow("Open Cancel") << "Open" << Cancel << "" << "build" << false << false;
    QTest::newRow("Done Yes written") << "Done" << Yes << "written" << "choices" << false << true;
    QTest::newRow("Done Yes declined") << "Done" << Yes << "declined" << "build" << false << false;
    QTest::newRow("Done Yes failed") << "Done" << Yes << "failed" << "choices" << false << false;
    QTest::newRow("Done No") << "Done" << No << "" << "choices" << false << false;
    QTest::newRow("Done Cancel") << "Done" << Cancel << "" << "build" << false << false;
    QTest::newRow("Clear Yes written") << "Clear" << Yes << "written" << "data" << false << true;
    QTest::newRow("Clear Yes failed") << "Clear" << Yes << "failed" << "save" << false << false;
    QTest::newRow("Clear No") << "Clear" << No << "" << "data" << false << false;
    QTest::newRow("Clear Cancel") << "Clear" << Cancel << "" << "data" << false << false;
}

void TestGraphs::pendingCommands() {
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(QString, save);
    QFETCH(QString, panel);
    QFETCH(bool, newGraph);
    QFETCH(bool, fileWritten);
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    const QList<float> before = shownValues(g);
    // A graph already saved under the name, or a folder in the way of the file.
    h.writeFile(QStringLiteral("TAKEN.qgs"), "0\r\n\"Old\"\r\n\"X\"\r\n\"Y\"\r\n0,0,10,10\r\n0\r\n1\r\n");
    QDir(h.folder()).mkdir(QStringLiteral("BLOCKED.qgs"));
    g.Refresh_File_List();
    const QString name = save == QLatin1String("declined") ? QStringLiteral("Taken")
                         : save == QLatin1String("failed") ? QStringLiteral("Blocked")
                                                           : QStringLiteral("Mine");
    if (command == QLatin1String("Clear")) {
        Harness::click(g.cmdFormat[3]);
        g.txtYValue[0]->setText(QStringLiteral("9"));
    } else {
        touch(g);
    }
    h.answerNextMessage(answer);
    // Declined: No to the overwrite question. After a declined or failed save, New, Open and
    // Clear ask again and the default Yes opens the save frame again.
    if (save == QLatin1String("declined")) h.answerNextMessage(plat::mb::No);
    plat::CommandButton* buttons[4] = {g.cmdNewGraph, g.cmdOpenGraph, g.cmdClear, g.cmdBuildDone};
    const QStringList names{"New", "Open", "Clear", "Done"};
    plat::SetRndState(99);
    Harness::click(buttons[names.indexOf(command)]);
    QCOMPARE(h.messages[0].flags, plat::mb::YesNoCancel | plat::mb::Question);
    if (answer == plat::mb::Yes) {
        QVERIFY(g.fraFiles->Visible());
        QCOMPARE(g.fraFiles->Caption(), QStringLiteral("Save Graph/Chart"));
        saveAs(g, name);
    }
    const std::map<QString, plat::Control*> panels{{"build", g.fraBuild}, {"choices", g.fraMenu}, {"data", g.fraData},
                                                   {"open", g.fraFiles},  {"save", g.fraFiles}};
    for (const auto& [key, control] : panels) {
        const bool shown = key == panel || (panel == QLatin1String("open") && key == QLatin1String("save")) ||
                           (panel == QLatin1String("save") && key == QLatin1String("open"));
        QVERIFY2(control->Visible() == shown, qPrintable(key));
    }
    if (panel == QLatin1String("open")) {
        QCOMPARE(g.fraFiles->Caption(), QStringLiteral("Open Graph/Chart"));
        QCOMPARE(g.cboFiles->Text(), QString());
    }
    QCOMPARE(shownValues(g) == valuesFrom(99), newGraph);
    if (!newGraph && command != QLatin1String("Clear")) QCOMPARE(shownValues(g), before);
    QCOMPARE(QFile::exists(h.file(QStringLiteral("MINE.qgs"))), fileWritten);
    QVERIFY(h.readFile(QStringLiteral("TAKEN.qgs")).contains("Old"));
    if (!g.fraFiles->Visible()) QVERIFY(noFlagSet(g));
    if (command == QLatin1String("Clear")) {
        const bool cleared = answer == plat::mb::No || save == QLatin1String("written");
        QCOMPARE(g.txtYValue[0]->Text().isEmpty(), cleared);
        if (save == QLatin1String("written")) {
            // The file holds the rows as they were, the new 9 first.
            QVERIFY(h.readFile(QStringLiteral("MINE.qgs")).contains("\"1\",9,0\r\n"));
            QCOMPARE(g.Graph_Saved, 0);
        }
    }
}

void TestGraphs::clearSavesTheRowsOrKeepsThem() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::BarChart);
    Harness::click(g.cmdFormat[3]);
    g.txtXLabel[1]->setText(QStringLiteral("Two"));
    Harness::click(g.lblColor[1]);
    Harness::click(g.lblColorChoice[7]);
    Harness::click(g.cmdClear);
    QCOMPARE(h.messages[0].text, QStringLiteral("Data in unsaved graph/chart will be lost.  Do you want to save your "
                                                "current graph/chart before you clear the data?"));
    QCOMPARE(h.messages[0].title, QStringLiteral("Clear Data"));
    QVERIFY(g.fraFiles->Visible() && !g.fraData->Visible());
    Harness::click(g.cmdCancel);
    QVERIFY(g.fraData->Visible() && noFlagSet(g));
    QCOMPARE(g.txtXLabel[1]->Text(), QStringLiteral("Two"));
    QCOMPARE(g.Color_Index[1], 7);
    QCOMPARE(g.lblColor[1]->BackColor(), graphs::paletteColor(7));
    // After a clear, new rows are never dropped without the question.
    h.answerNextMessage(plat::mb::No);
    Harness::click(g.cmdClear);
    QCOMPARE(g.txtXLabel[1]->Text(), QString());
    QCOMPARE(g.Color_Index[1], 1);
    QCOMPARE(g.Num_Points, 0);
    QVERIFY(hasFocus(g.txtXLabel[0]));
    Harness::click(g.cmdFormatOK[5]);
    QCOMPARE(g.Num_Points, 0);
    h.answerNextMessage(plat::mb::Cancel);
    Harness::click(g.cmdNewGraph);
    QCOMPARE(h.messages.last().title, QStringLiteral("New Graph/Chart"));
    QCOMPARE(h.messages.last().text, QStringLiteral("Data in unsaved graph/chart will be lost.  Do you want to save "
                                                    "your current graph/chart before you start a new graph/chart?"));
}

void TestGraphs::doubleClickInEachMode() {
    Harness h;
    frmGraphs& g = openBuilder(graphs::LineGraph);
    Harness::click(g.cmdSaveGraph);
    saveAs(g, QStringLiteral("ALPHA"));
    Harness::click(g.optType[2]);
    Harness::click(g.cmdSaveGraph);
    saveAs(g, QStringLiteral("BETA"));
    plat::ListBox& list = *g.cboFiles->listPart();
    // Saving: a double-click only gives the name.
    Harness::click(g.cmdSaveGraph);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(0)).center());
    Harness::settle();
    QVERIFY(g.fraFiles->Visible());
    QCOMPARE(g.File_Mode, 1);
    QCOMPARE(g.cboFiles->Text(), QStringLiteral("ALPHA"));
    Harness::click(g.cmdCancel);
    // Opening: a double-click opens the graph clicked (its first press picks the graph, as
    // the window system gives it; nothing is picked while the name box is empty).
    Harness::click(g.cmdOpenGraph);
    Harness::clickAt(list.viewport(), list.visualItemRect(list.item(0)).center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(0)).center());
    Harness::settle();
    QVERIFY(!g.fraFiles->Visible());
    QCOMPARE(Graph_Type, graphs::LineGraph);
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - ALPHA"));
}

void TestGraphs::lessonsStepForwardAndBack() {
    Harness h;
    frmGraphs& g = openGraphs(graphs::BarChart);
    Harness::click(g.cmdMenu[0]);
    QVERIFY(g.fraLearn->Visible() && g.picGraph->Visible() && !g.fraMenu->Visible());
    QCOMPARE(g.fraLearn->Caption(), QStringLiteral("Learn About Graphs && Charts"));
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts"));
    QCOMPARE(g.Learn_Step, 1);
    QCOMPARE(g.txtLearn->Text(), graphs::lessonText(1));
    QVERIFY(g.txtLearn->Locked());
    QVERIFY(hasFocus(g.txtLearn));
    // The table: the rows of line.qgr, values in their plain form.
    QCOMPARE(g.txtXLabel[0]->Text(), QStringLiteral("1989"));
    QCOMPARE(g.txtYValue[0]->Text(), QStringLiteral("1.3"));
    QCOMPARE(Graph_Type, graphs::LineGraph);
    for (int page = 2; page <= 5; ++page) {
        Harness::click(g.cmdChange[1]);
        QCOMPARE(g.Learn_Step, page);
        QCOMPARE(g.txtLearn->Text(), graphs::lessonText(page));
    }
    QCOMPARE(Graph_Type, graphs::BarChart);
    Harness::click(g.cmdChange[0]);
    QCOMPARE(Graph_Type, graphs::LineGraph);
    QCOMPARE(g.chkYGrid->Value(), 1);
    Harness::click(g.cmdChange[0]);
    QCOMPARE(g.chkYGrid->Value(), 0);
    QCOMPARE(g.Learn_Step, 3);
    // Enter in the text steps forward, as the right arrow does.
    Harness::pressKey(input(g.txtLearn), Qt::Key_Return);
    QCOMPARE(g.Learn_Step, 4);
    QCOMPARE(g.txtLearn->Text(), graphs::lessonText(4));
    for (int page = 5; page <= 8; ++page) Harness::click(g.cmdChange[1]);
    QCOMPARE(Graph_Type, graphs::PieChart);
    QCOMPARE(g.chkPiePercent->Value(), 1);
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts"));
    QVERIFY(h.messages.isEmpty());
    Harness::click(g.cmdStopLearn);
    QVERIFY(g.fraMenu->Visible() && !g.fraLearn->Visible() && !g.picGraph->Visible());
    // Build shows the last lesson graph under the name NEW.
    Harness::click(g.cmdMenu[1]);
    QCOMPARE(g.Caption(), QStringLiteral("Graphs & Charts - NEW"));
    QCOMPARE(g.Num_Points, 12);
    QCOMPARE(g.X_Label[10], QStringLiteral("Nov"));
    QVERIFY(g.optType[2]->Value());
}

void TestGraphs::lessonsEndAtEitherEnd_data() {
    QTest::addColumn<int>("forward");
    QTest::newRow("back from page 1") << 0;
    QTest::newRow("forward from page 10") << 9;
}

void TestGraphs::lessonsEndAtEitherEnd() {
    QFETCH(int, forward);
    Harness h;
    h.startProgram();
    frmGraphs& g = openGraphs(graphs::LineGraph);
    Harness::click(g.cmdMenu[0]);
    for (int i = 0; i < forward; ++i) Harness::click(g.cmdChange[1]);
    QCOMPARE(g.Learn_Step, forward + 1);
    Harness::click(g.cmdChange[forward == 0 ? 0 : 1]);
    QVERIFY(g.fraMenu->Visible() && !g.fraLearn->Visible());
    QVERIFY(!g.Learn_Mode);
    // Learn starts at page 1 again.
    Harness::click(g.cmdMenu[0]);
    QCOMPARE(g.Learn_Step, 1);
    // The close box stops the lessons and leaves.
    g.close();
    Harness::settle();
    QVERIFY(!plat::Forms::isLoaded<frmGraphs>());
}

void TestGraphs::missingLessonGraphKeepsThePage() {
    Harness h;
    QFile::remove(h.file(QStringLiteral("bar2.qgr")));
    frmGraphs& g = openGraphs(graphs::LineGraph);
    Harness::click(g.cmdMenu[0]);
    for (int page = 2; page <= 6; ++page) Harness::click(g.cmdChange[1]);
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(h.messages[0].title, QStringLiteral("Error Opening Graph/Chart"));
    QCOMPARE(g.txtLearn->Text(), graphs::lessonText(6));
    QCOMPARE(Graph_Type, graphs::BarChart);
    QCOMPARE(g.X_Label[0], QStringLiteral("1989"));
}

// The lesson pages' pictures as the child sees them (each also saved for people to look at):
// page 1's table with its eleven rows, page 3 without and page 4 with grid lines, page 6's
// twelve bars each in its colour, page 8's pie with a slice of every colour; and the file
// frame in both modes with the graphs saved.
void TestGraphs::lessonPagesShowTheirPictures() {
    Harness h;
    frmGraphs& g = openGraphs(graphs::LineGraph);
    Harness::click(g.cmdMenu[0]);
    // The table's lines, left of the years, and the white rows between them.
    for (int k = 0; k <= 11; ++k) QVERIFY2(tableColourAt(g, 320, 100 + 60 * k) != White, qPrintable(QString::number(k)));
    for (int k = 0; k <= 10; ++k) QCOMPARE(tableColourAt(g, 320, 130 + 60 * k), White);
    Harness::screenshot(&g, QStringLiteral("graphs-lesson-1"));
    Harness::click(g.cmdChange[1]);
    Harness::click(g.cmdChange[1]);
    // Between the frame and the first point: no grid lines on page 3, grid lines on page 4.
    for (int k = 1; k <= 4; ++k) QCOMPARE(colourAt(g, 215, 175 + 100 * k), White);
    Harness::click(g.cmdChange[1]);
    for (int k = 1; k <= 4; ++k) QVERIFY(colourAt(g, 215, 175 + 100 * k) != White);
    expectSameAsMergedWhole(g);
    Harness::screenshot(&g, QStringLiteral("graphs-lesson-4"));
    Harness::click(g.cmdChange[1]);
    Harness::click(g.cmdChange[1]);
    const int w = graphs::columnWidth(12);
    for (int i = 0; i < 12; ++i) QCOMPARE(colourAt(g, graphs::pointX(i, w), 200), graphs::paletteColor(i));
    expectSameAsMergedWhole(g);
    Harness::screenshot(&g, QStringLiteral("graphs-lesson-6"));
    Harness::click(g.cmdChange[1]);
    Harness::click(g.cmdChange[1]);
    QCOMPARE(g.chkPiePercent->Value(), 1);
    QSet<QRgb> slices;
    for (int step = 0; step < 720; ++step) slices << pieColourAt(g, step * M_PI / 360).rgb();
    for (int i = 0; i < 12; ++i) QVERIFY2(slices.contains(graphs::paletteColor(i).rgb()), qPrintable(QString::number(i)));
    expectSameAsMergedWhole(g);
    Harness::screenshot(&g, QStringLiteral("graphs-lesson-8"));

    Harness::click(g.cmdStopLearn);
    Harness::click(g.cmdMenu[1]);
    for (const char* name : {"RAINFALL", "PETS", "TEMPS"}) {
        Harness::click(g.cmdSaveGraph);
        saveAs(g, QString::fromLatin1(name));
    }
    QCOMPARE(listed(g), (QStringList{"PETS", "RAINFALL", "TEMPS"}));
    Harness::click(g.cmdSaveGraph);
    QVERIFY(g.fraFiles->Visible());
    QCOMPARE(g.fraFiles->BackColor(), QColor(255, 0, 0));
    QCOMPARE(g.cboFiles->Text(), QStringLiteral("TEMPS"));
    Harness::screenshot(&g, QStringLiteral("graphs-file-save"));
    Harness::click(g.cmdCancel);
    Harness::click(g.cmdOpenGraph);
    QCOMPARE(g.fraFiles->BackColor(), QColor(128, 128, 128));
    QCOMPARE(g.cboFiles->Text(), QString());
    Harness::screenshot(&g, QStringLiteral("graphs-file-open"));
}

QTEST_MAIN(TestGraphs)
#include "tst_graphs.moc"
