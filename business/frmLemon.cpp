#include "frmLemon.h"

#include "Format.h"
#include "Picture.h"
#include "Rnd.h"
#include "Routines.h"
#include "Sound.h"
#include "frmMenu.h"

#include <cmath>

namespace {

const QColor FrameBlue = plat::RGB(0, 0, 255);
const QColor TitleYellow = plat::RGB(255, 255, 0);
const QColor CaptionCyan = plat::RGB(0, 255, 255);
const QColor White = plat::RGB(255, 255, 255);
const QColor Black = plat::RGB(0, 0, 0);
const QColor StandRed = plat::RGB(220, 0, 0);

// The frames, the scene and the reports take turns on one area below the balance line.
constexpr double AreaLeft = 120;
constexpr double AreaTop = 660;
constexpr double AreaWidth = 8160;
constexpr double AreaHeight = 4920;

const QString Dollars = QStringLiteral("$##0.00");
const QString SignFont = QStringLiteral("Britannic Bold");
const QString LabelFont = QStringLiteral("Arial");

// The window's texts are in Arial bold: labels in the colours of what they stand on, the values
// of the shopping and pricing steps black in white boxes, the steps' frames blue with yellow
// captions and the reports' frames black.
plat::Look frameText(const QColor& fore, const QColor& back, double points = 10) {
    return {.fore = fore, .back = back, .font = LabelFont, .points = points, .bold = true};
}

plat::Look valueText(double points = 10) {
    return {.fore = Black,
            .back = White,
            .font = LabelFont,
            .points = points,
            .bold = true,
            .alignment = plat::AlignCenter,
            .border = true};
}

const plat::Look BlueFrame{.fore = TitleYellow, .back = FrameBlue, .font = LabelFont, .points = 10, .bold = true};
const plat::Look ReportFrame{
    .fore = TitleYellow, .back = Black, .font = LabelFont, .points = 12, .bold = true, .hidden = true};
const plat::Look ReportButton{.back = plat::QBColor(7), .font = LabelFont, .points = 10, .bold = true};

// A profit or loss: white in dollars when it is none, light red in parentheses when it is a
// loss. The colour is set every time, so last week's red does not stay. Cents are rounded
// first, so a share of less than half a cent of loss shows as break-even.
void showSigned(plat::Label* label, double cents) {
    const bool loss = plat::RoundHalfEven(cents) < 0;
    const QString size = plat::Format(std::abs(cents) / 100, Dollars);
    label->setForeColor(plat::QBColor(loss ? 12 : 15));
    label->setCaption(loss ? QStringLiteral("(") + size + QStringLiteral(")") : size);
}

QString dollars(int cents) { return plat::Format(cents / 100.0, Dollars); }

const char* const rowNames[3] = {"Pounds of Sugar", "Number of Lemons", "Boxes of Cups (50)"};
// What the store holds of a row, "1 pound" or "12 pounds".
QString storeAmount(int row, int amount) {
    static const char* const units[3][2] = {{" pound", " pounds"}, {" lemon", " lemons"}, {" cup", " cups"}};
    return plat::Counted(plat::Format(amount, QStringLiteral("##0")), amount, QString::fromLatin1(units[row][0]),
                         QString::fromLatin1(units[row][1]));
}
const char* const receiptLines[5] = {"Your Store", "Sugar", "Lemons", "Cups", "Total"};
const char* const skySentences[5] = {"", "The sky is clear.", "The sky is cloudy.", "There is a light rain.",
                                     "There is a steady rain."};

// An OK button of a report: an ordinary grey button on the black frame.
plat::CommandButton* reportOK(plat::Frame* frame) {
    return plat::newControl<plat::CommandButton>(frame, ReportButton, 6600, 4200, 1200, 480, QStringLiteral("&OK"));
}

}  // namespace

frmLemon::frmLemon() {
    Q_INIT_RESOURCE(business);
    setCaption(QStringLiteral("Lemonade Stand"));
    setClientSize(8400, 6480);
    setBackColor(plat::RGB(192, 192, 255));
    HelpContextID = 5;

    lblAcct = plat::newControl<plat::Label>(this, 240, 180, 1560, 330, QStringLiteral("Bank Balance"));
    lblAcct->setFont(LabelFont, 11, true);
    lblAcct->setBackStyle(0);
    lblBalance = plat::newControl<plat::Label>(this, valueText(12), 1860, 150, 1440, 360);

    fraChoice = plat::newControl<plat::Frame>(this, AreaLeft, 5700, AreaWidth, 660);
    fraChoice->setBackColor(FrameBlue);
    cmdHelp = plat::newControl<plat::Button3D>(fraChoice, 4920, 120, 1440, 450, QStringLiteral("&Help"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    cmdExit = plat::newControl<plat::Button3D>(fraChoice, 6540, 120, 1440, 450, QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };

    Build_Shopping();
    Build_Pricing();
    Build_Scene();
    Build_Reports();
}

void frmLemon::Build_Shopping() {
    fraShopping = plat::newControl<plat::Frame>(this, BlueFrame, AreaLeft, AreaTop, AreaWidth, AreaHeight,
                                                QStringLiteral("Shopping"));
    auto shoppingLabel = [this](int i, double left, double top, double width, const QString& caption,
                                double points = 10) {
        Label2[i] = plat::newControl<plat::Label>(fraShopping, frameText(TitleYellow, FrameBlue, points), left, top,
                                                  width, 330, caption);
    };
    shoppingLabel(0, 240, 300, 3000, QString(), 16);
    Label2[0]->setHeight(480);
    shoppingLabel(1, 240, 900, 4800, QStringLiteral("Weather forecast for tomorrow:"));
    shoppingLabel(2, 600, 1230, 4600, QString());
    shoppingLabel(3, 600, 1560, 4600, QString());
    shoppingLabel(7, 2400, 2040, 1500, QStringLiteral("Stored"));
    shoppingLabel(10, 3960, 2040, 1000, QStringLiteral("Unit Cost"));
    shoppingLabel(8, 5040, 2040, 700, QStringLiteral("Buy"));
    for (int i : {7, 10, 8}) Label2[i]->setAlignment(plat::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        const double top = 2400 + 520 * i;
        shoppingLabel(4 + i, 240, top, 2100, QString::fromLatin1(rowNames[i]));
        lblStored[i] = plat::newControl<plat::Label>(fraShopping, valueText(), 2400, top, 1500, 330);
        lblUnit[i] = plat::newControl<plat::Label>(fraShopping, valueText(), 3960, top, 1000, 330);
        lblBuy[i] = plat::newControl<plat::Label>(fraShopping, valueText(), 5040, top, 700, 330);
        spnBuy[i] = plat::newControl<plat::SpinButton>(fraShopping, 5760, top - 30, 300, 390);
        spnBuy[i]->SpinUp = [this, i] { spnBuy_SpinUp(i); };
        spnBuy[i]->SpinDown = [this, i] { spnBuy_SpinDown(i); };
    }

    // The receipt: a white paper with the store's name, a line a row and the total.
    Shape3 = plat::newControl<plat::Shape>(fraShopping, 6240, 300, 1740, 3240);
    Shape3->setFillStyle(plat::FillSolid);
    Shape3->setFillColor(White);
    Shape3->setBorderColor(Black);
    Label2[9] = plat::newControl<plat::Label>(fraShopping, frameText(Black, White, 12), 6300, 420, 1620, 360,
                                              QStringLiteral("Receipt"));
    Label2[9]->setAlignment(plat::AlignCenter);
    for (int i = 0; i <= 4; ++i) {
        const double top = i == 0 ? 780 : i == 4 ? 2940 : 1020 + 480 * i;
        Label3[i] = plat::newControl<plat::Label>(fraShopping, frameText(Black, White, 9), 6360, top,
                                                  i == 0 ? 1500 : 780, 300, QString::fromLatin1(receiptLines[i]));
        Label3[i]->setBackStyle(0);
    }
    Label3[0]->setAlignment(plat::AlignCenter);
    for (int i = 0; i <= 3; ++i) {
        lblCost[i] = plat::newControl<plat::Label>(fraShopping, frameText(Black, White, 9), 7080,
                                                   i == 3 ? 2940 : 1500 + 480 * i, 840, 300);
        lblCost[i]->setBackStyle(0);
        lblCost[i]->setAlignment(plat::AlignRight);
    }
    auto* rule = plat::newControl<plat::LineControl>(fraShopping, 0, 0, 0, 0);
    rule->setPoints(6360, 2820, 7920, 2820);

    cmdDone = plat::newControl<plat::CommandButton>(fraShopping, 2400, 4080, 2400, 540, QStringLiteral("&Done Shopping"));
    cmdDone->setFont(LabelFont, 10, true);
    cmdDone->Click = [this] { cmdDone_Click(); };
}

void frmLemon::Build_Pricing() {
    fraPricing = plat::newControl<plat::Frame>(this, BlueFrame, AreaLeft, AreaTop, AreaWidth, AreaHeight,
                                               QStringLiteral("Set Your Price"));
    fraPricing->setVisible(false);
    Label2[11] = plat::newControl<plat::Label>(fraPricing, frameText(TitleYellow, FrameBlue, 16), 240, 300, 5000, 480,
                                               QStringLiteral("It's Saturday!"));
    Label2[12] = plat::newControl<plat::Label>(fraPricing, frameText(TitleYellow, FrameBlue, 11), 600, 1080, 7000, 360);
    Label2[13] = plat::newControl<plat::Label>(fraPricing, frameText(TitleYellow, FrameBlue, 11), 600, 1500, 7000, 360);
    Label2[14] = plat::newControl<plat::Label>(fraPricing, frameText(TitleYellow, FrameBlue, 11), 600, 2340, 3600, 360,
                                               QStringLiteral("How many cents per cup?"));
    lblCup = plat::newControl<plat::Label>(fraPricing, valueText(14), 4260, 2280, 840, 450);
    spnCup = plat::newControl<plat::SpinButton>(fraPricing, 5130, 2280, 300, 450);
    spnCup->SpinUp = [this] { spnCup_SpinUp(); };
    spnCup->SpinDown = [this] { spnCup_SpinDown(); };
    cmdStart = plat::newControl<plat::CommandButton>(fraPricing, 2400, 3480, 2400, 540, QStringLiteral("&Start Selling"));
    cmdStart->setFont(LabelFont, 10, true);
    cmdStart->Click = [this] { cmdStart_Click(); };
}

void frmLemon::Build_Scene() {
    picScreen = plat::newControl<plat::PictureBox>(this, AreaLeft, AreaTop, AreaWidth, AreaHeight);
    picScreen->setVisible(false);

    // Behind the stand: clouds over the sky, then the rain falling to the ground.
    const double cloudPlaces[8][4] = {{120, 120, 1560, 600},  {1320, 480, 1440, 540}, {2520, 60, 1680, 600},
                                      {3900, 420, 1500, 540}, {5100, 60, 1620, 600},  {6360, 420, 1560, 540},
                                      {600, 900, 1200, 420},  {5640, 960, 1320, 420}};
    for (int i = 0; i < 8; ++i) {
        const double* place = cloudPlaces[i];
        auto* cloud = plat::newControl<plat::Shape>(picScreen, place[0], place[1], place[2], place[3]);
        cloud->setShape(plat::Shape::Oval);
        cloud->setFillStyle(plat::FillSolid);
        cloud->setVisible(false);
        shpCloud[i] = cloud;
    }
    for (int i = 0; i < 8; ++i) {
        auto* rain = plat::newControl<plat::LineControl>(picScreen, 0, 0, 0, 0);
        const double x = 720 + 1000 * i;
        rain->setPoints(x, 600, x - 600, 4200);
        rain->setBorderColor(White);
        rain->setBorderWidth(2);
        rain->setVisible(false);
        Line2[i] = rain;
    }
    imgSun = plat::newStretchedPicture(picScreen, 6900, 180, 1020, 1020, QStringLiteral("sun.svg"));

    Shape1 = plat::newControl<plat::Shape>(picScreen, 0, 3720, AreaWidth, 1200);
    Shape1->setFillStyle(plat::FillSolid);
    Shape1->setFillColor(plat::QBColor(2));
    Shape1->setBorderColor(plat::QBColor(2));
    Image2 = plat::newStretchedPicture(picScreen, 240, 1500, 1800, 2700, QStringLiteral("lemontree.svg"));

    // The stand: a sign board on two posts above the counter with the price sign.
    for (int i = 0; i < 2; ++i) {
        auto* post = plat::newControl<plat::LineControl>(picScreen, 0, 0, 0, 0);
        const double x = i == 0 ? 3060 : 5340;
        post->setPoints(x, 1800, x, 2820);
        post->setBorderColor(plat::RGB(110, 70, 30));
        post->setBorderWidth(5);
        Line1[i] = post;
    }
    for (int i = 0; i < 2; ++i) {
        auto* board = plat::newControl<plat::Shape>(picScreen, i == 0 ? 2700 : 2880, i == 0 ? 2760 : 300,
                                                   i == 0 ? 3000 : 2640, i == 0 ? 1560 : 1560);
        board->setFillStyle(plat::FillSolid);
        board->setFillColor(StandRed);
        board->setBorderColor(plat::QBColor(4));
        board->setBorderWidth(2);
        Shape2[i] = board;
    }
    auto signText = [this](double left, double top, double width, double height, double points) {
        auto* text = new plat::TextBox(picScreen, true);
        text->Move(left, top, width, height);
        text->setFont(SignFont, points, true);
        text->setBackColor(StandRed);
        text->setForeColor(TitleYellow);
        text->setBorderStyle(0);
        text->setAlignment(plat::AlignCenter);
        text->setLocked(true);
        text->setTabStop(false);
        return text;
    };
    Text1[0] = signText(2960, 390, 2480, 1380, 17);
    Text1[0]->setText(QStringLiteral("Freshly\r\nSqueezed\r\nLemonade"));
    txtPrice = signText(2800, 3060, 2800, 660, 24);

    const double peopleLeft[4] = {5640, 6240, 6840, 7400};
    for (int i = 0; i < 4; ++i) {
        Image3[i] = plat::newStretchedPicture(picScreen, peopleLeft[i], 2520, 720, 1800,
                                              QStringLiteral("person%1.svg").arg(i + 1));
        Image3[i]->setVisible(false);
    }
    imgSun->setVisible(false);

    lblSales = plat::newControl<plat::Label>(picScreen, valueText(14), 240, 4320, 1560, 450);
    fraClosed = plat::newControl<plat::Frame>(picScreen, 2460, 1920, 3480, 720);
    fraClosed->setBackColor(White);
    fraClosed->setVisible(false);
    Label1 = plat::newControl<plat::Label>(fraClosed, frameText(plat::QBColor(12), White, 12), 120, 200, 3240, 400,
                                           QStringLiteral("Closed Due to Bad Weather"));
    Label1->setAlignment(plat::AlignCenter);
    cmdSalesOK = plat::newControl<plat::CommandButton>(picScreen, 6720, 4380, 1200, 420, QStringLiteral("&OK"));
    cmdSalesOK->setVisible(false);
    cmdSalesOK->Click = [this] { cmdSalesOK_Click(); };
}

void frmLemon::Report_Row(plat::Frame* frame, int captionIndex, const QString& caption, int valueIndex, int row) {
    const double top = 480 + 390 * row;
    Label4[captionIndex] =
        plat::newControl<plat::Label>(frame, frameText(CaptionCyan, Black, 11), 1560, top, 2700, 330, caption);
    lblRpt[valueIndex] =
        plat::newControl<plat::Label>(frame, frameText(White, Black, 11), 4320, top, 1800, 330);
    lblRpt[valueIndex]->setAlignment(plat::AlignRight);
}

void frmLemon::Build_Reports() {
    const QString cupsSold = QStringLiteral("Cups sold:");
    const QString pricePerCup = QStringLiteral("Price per cup:");
    const QString receipts = QStringLiteral("Sales receipts:");
    const QString bill = QStringLiteral("Grocery bill:");
    const QString weekProfit = QStringLiteral("Week's profit:");
    const QString bank = QStringLiteral("Bank balance:");
    const QString owe = QStringLiteral("Owe parents:");
    const QString total = QStringLiteral("Total profit:");
    const QString weekly = QStringLiteral("Weekly profit:");

    fraSales = plat::newControl<plat::Frame>(this, ReportFrame, AreaLeft, AreaTop, AreaWidth, AreaHeight);
    const int salesCaptions[11] = {0, 10, 1, 9, 8, 7, 6, 5, 4, 3, 2};
    const QString salesRows[11] = {cupsSold, pricePerCup, receipts, bill, weekProfit, bank, owe, total,
                                   QStringLiteral("Lemons wasted:"), QStringLiteral("Sugar remaining:"),
                                   QStringLiteral("Cups remaining:")};
    for (int row = 0; row < 11; ++row) Report_Row(fraSales, salesCaptions[row], salesRows[row], row, row);
    cmdSalesNext = reportOK(fraSales);
    cmdSalesNext->Click = [this] { cmdSalesNext_Click(); };

    fraQuit = plat::newControl<plat::Frame>(this, ReportFrame, AreaLeft, AreaTop, AreaWidth, AreaHeight);
    const QString quitRows[4] = {bank, owe, total, weekly};
    for (int row = 0; row < 4; ++row) Report_Row(fraQuit, 17 - row, quitRows[row], 16 + row, row + 2);
    cmdQuitOK = reportOK(fraQuit);
    cmdQuitOK->Click = [this] { cmdQuitOK_Click(); };

    fraFinal = plat::newControl<plat::Frame>(this, ReportFrame, AreaLeft, AreaTop, AreaWidth, AreaHeight,
                                             QStringLiteral("Final Week Sales Report"));
    const int finalCaptions[9] = {11, 24, 25, 23, 22, 21, 20, 19, 18};
    const int finalValues[9] = {11, 12, 13, 14, 15, 20, 21, 22, 23};
    const QString finalRows[9] = {cupsSold, pricePerCup, receipts, bill, weekProfit, bank, owe, total, weekly};
    for (int row = 0; row < 9; ++row) Report_Row(fraFinal, finalCaptions[row], finalRows[row], finalValues[row], row);
    cmdFinalOK = reportOK(fraFinal);
    cmdFinalOK->Click = [this] { cmdFinalOK_Click(); };
}

// ---------------------------------------------------------------- the week

void frmLemon::New_Game() {
    Game.New_Game();
    cmdExit->setCaption(QStringLiteral("E&xit"));
    Show_Friday();
}

void frmLemon::Show_Friday() {
    fraChoice->setVisible(true);
    fraShopping->setVisible(true);
    lblBalance->setCaption(dollars(Game.Balance));
    lblAcct->setVisible(true);
    lblBalance->setVisible(true);
    Label2[0]->setCaption(QStringLiteral("Friday #") + plat::Format(Game.Week + 1, QStringLiteral("#")) +
                          QStringLiteral(":"));
    Label2[2]->setCaption(QStringLiteral("High Temperature: ") + plat::Format(Game.Temperature - 5, QStringLiteral("##0")) +
                          QStringLiteral("-") + plat::Format(Game.Temperature + 5, QStringLiteral("##0")) +
                          QStringLiteral(" Deg F"));
    Label2[3]->setCaption(QStringLiteral("Chance of Rain: ") + plat::Format(Game.Weather, QStringLiteral("##0")) +
                          QStringLiteral(" Percent"));
    for (int i = 0; i < 3; ++i) {
        lblUnit[i]->setCaption(plat::Format(Game.Unit_Cost(i) / 100.0, QStringLiteral("0.#0")));
        Show_Row(i);
    }
    cmdDone->SetFocus();
}

// A row's store, amount bought and cost, and the receipt's total.
void frmLemon::Show_Row(int i) {
    lblStored[i]->setCaption(storeAmount(i, Game.Stored_After(i)));
    lblBuy[i]->setCaption(plat::Format(Game.Bought(i), QStringLiteral("##0")));
    lblCost[i]->setCaption(plat::Format(Game.Row_Cost(i) / 100.0, QStringLiteral("##0.00")));
    lblCost[3]->setCaption(dollars(Game.Grocery_Bill));
    for (plat::Label* label : {lblStored[i], lblBuy[i], lblCost[i], lblCost[3]}) label->Refresh();
}

void frmLemon::spnBuy_SpinUp(int index) {
    switch (Game.Buy_Up(index)) {
    case LemonGame::Step::Changed: Show_Row(index); break;
    case LemonGame::Step::Refused: Play_Sound(Uhoh_Wav, SoundWait); break;
    case LemonGame::Step::Unchanged: break;
    }
}

void frmLemon::spnBuy_SpinDown(int index) {
    if (Game.Buy_Down(index) == LemonGame::Step::Changed) Show_Row(index);
}

void frmLemon::cmdDone_Click() {
    Game.Done_Shopping();
    lblBalance->setCaption(dollars(Game.Balance));
    lblBalance->Refresh();
    fraShopping->setVisible(false);
    fraPricing->setVisible(true);
    Show_Saturday();
}

// The pricing step, or straight on to the scene of a closed day.
void frmLemon::Show_Saturday() {
    Label2[12]->setCaption(QStringLiteral("The temperature is") + plat::Str(Game.Temperature) + QStringLiteral(" Deg F."));
    if (Game.Closed_Day()) {
        cmdStart_Click();
        return;
    }
    Label2[13]->setCaption(QString::fromLatin1(skySentences[Game.Weather]));
    lblCup->setCaption(plat::Format(Game.Price, QStringLiteral("#0")));
    cmdStart->SetFocus();
}

void frmLemon::spnCup_SpinUp() {
    if (!Game.Price_Up()) return;
    lblCup->setCaption(plat::Format(Game.Price, QStringLiteral("#0")));
    lblCup->Refresh();
}

void frmLemon::spnCup_SpinDown() {
    if (!Game.Price_Down()) return;
    lblCup->setCaption(plat::Format(Game.Price, QStringLiteral("#0")));
    lblCup->Refresh();
}

// ---------------------------------------------------------------- the selling scene

void frmLemon::cmdStart_Click() {
    cmdExit->setCaption(QStringLiteral("&Stop"));
    for (QWidget* step : std::initializer_list<QWidget*>{lblAcct, lblBalance, fraPricing, cmdSalesOK, fraChoice})
        step->setVisible(false);
    imgSun->setVisible(false);
    for (int i = 0; i < 8; ++i) {
        Line2[i]->setVisible(false);
        shpCloud[i]->setVisible(false);
    }
    for (int i = 0; i < 4; ++i) Image3[i]->setVisible(false);

    const LemonGame::Sale sale = Game.Start_Selling();
    Compose_Scene();
    picScreen->setVisible(true);
    txtPrice->setText(plat::Counted(plat::Format(Game.Price, QStringLiteral("#0")), Game.Price, QStringLiteral(" Cent"),
                                    QStringLiteral(" Cents")));
    lblSales->setCaption(dollars(0));
    lblSales->Refresh();
    if (sale == LemonGame::Sale::Sell) {
        Sell_Cups();
        Play_Sound(Tada_Wav, SoundWait);
    } else if (sale == LemonGame::Sale::Nothing) {
        Play_Sound(Tada_Wav, SoundWait);
    } else {
        fraClosed->setVisible(true);
    }
    cmdSalesOK->setVisible(true);
    cmdSalesOK->SetFocus();
}

// The sky, the weather and the people for the day's weather code.
void frmLemon::Compose_Scene() {
    const int code = Game.Weather;
    picScreen->setBackColor(plat::QBColor(code <= LemonGame::Cloudy ? 9 : 7));
    imgSun->setVisible(code == LemonGame::Clear);
    const bool clouds = code == LemonGame::Cloudy || code >= LemonGame::Steady_Rain;
    const QColor cloudColour = plat::QBColor(code == LemonGame::Cloudy ? 15 : 8);
    for (int i = 0; i < 8; ++i) {
        shpCloud[i]->setFillColor(cloudColour);
        shpCloud[i]->setBorderColor(cloudColour);
        shpCloud[i]->setVisible(clouds);
        Line2[i]->setVisible(code >= LemonGame::Steady_Rain);
    }
    if (Game.Closed_Day()) return;
    for (int i = 4; i >= code; --i) Image3[Game.People[i] - 1]->setVisible(true);
}

// One cup at a time: a beep, a short pause, and the receipts so far.
void frmLemon::Sell_Cups() {
    for (int cup = 1; cup <= Game.Cups_Sold; ++cup) {
        plat::Sound::beep();
        Wait_Time(0.05f);
        Game.Sell_Cup();
        lblSales->setCaption(dollars(Game.Sales_Cents));
        lblSales->Refresh();
    }
}

void frmLemon::cmdSalesOK_Click() {
    fraClosed->setVisible(false);
    picScreen->setVisible(false);
    LemonGame::Report report;
    if (!Game.Close_Week(report)) {
        cmdExit_Click();
        return;
    }
    Show_Weekly_Report(report);
}

// ---------------------------------------------------------------- the reports

void frmLemon::Show_Weekly_Report(const LemonGame::Report& report) {
    fraSales->setCaption(QStringLiteral("Sales Report for Week") + plat::Str(Game.Week));
    lblRpt[0]->setCaption(plat::Format(report.Cups_Sold, QStringLiteral("##0")));
    lblRpt[1]->setCaption(dollars(report.Price));
    lblRpt[2]->setCaption(dollars(report.Sales));
    lblRpt[3]->setCaption(dollars(report.Grocery_Bill));
    showSigned(lblRpt[4], report.Week_Profit);
    lblRpt[5]->setCaption(dollars(report.Balance));
    lblRpt[6]->setCaption(dollars(report.Owe_Parents));
    showSigned(lblRpt[7], report.Total_Profit);
    lblRpt[8]->setCaption(plat::Format(report.Lemons_Wasted, QStringLiteral("##0")));
    lblRpt[9]->setCaption(storeAmount(LemonGame::Sugar_Row, report.Sugar_Left));
    lblRpt[10]->setCaption(plat::Format(report.Cups_Left, QStringLiteral("##0")));
    fraSales->setVisible(true);
    cmdSalesNext->SetFocus();
}

void frmLemon::cmdSalesNext_Click() {
    fraSales->setVisible(false);
    Game.New_Week();
    Show_Friday();
}

void frmLemon::Hide_Game() {
    for (QWidget* step :
         std::initializer_list<QWidget*>{fraSales, fraShopping, lblAcct, lblBalance, fraPricing, picScreen})
        step->setVisible(false);
    fraChoice->setVisible(true);
    cmdExit->setCaption(QStringLiteral("&Exit"));
}

void frmLemon::cmdExit_Click() {
    if (Game.Playing != 1) {
        Leave();
        return;
    }
    const LemonGame::Report report = Game.End_Game();
    Hide_Game();
    if (Game.Week == LemonGame::Weeks) {
        lblRpt[11]->setCaption(plat::Format(report.Cups_Sold, QStringLiteral("##0")));
        lblRpt[12]->setCaption(dollars(report.Price));
        lblRpt[13]->setCaption(dollars(report.Sales));
        lblRpt[14]->setCaption(dollars(report.Grocery_Bill));
        showSigned(lblRpt[15], report.Week_Profit);
        lblRpt[20]->setCaption(dollars(report.Balance));
        lblRpt[21]->setCaption(dollars(report.Owe_Parents));
        showSigned(lblRpt[22], report.Total_Profit);
        showSigned(lblRpt[23], report.Weekly_Profit);
        fraFinal->setVisible(true);
        cmdFinalOK->SetFocus();
        return;
    }
    const QString weeks = plat::Counted(plat::Str(Game.Week), Game.Week, QStringLiteral(" Week"), QStringLiteral(" Weeks"));
    fraQuit->setCaption(QStringLiteral("Summary After") + weeks);
    lblRpt[16]->setCaption(dollars(report.Balance));
    lblRpt[17]->setCaption(dollars(report.Owe_Parents));
    showSigned(lblRpt[18], report.Total_Profit);
    showSigned(lblRpt[19], report.Weekly_Profit);
    fraQuit->setVisible(true);
    cmdQuitOK->SetFocus();
}

void frmLemon::cmdQuitOK_Click() {
    fraQuit->setVisible(false);
    New_Game();
}

void frmLemon::cmdFinalOK_Click() {
    fraFinal->setVisible(false);
    New_Game();
}

void frmLemon::cmdHelp_Click() { Show_Help(HelpContextID); }

void frmLemon::Leave() {
    Unload();
    plat::Forms::get<frmMenu>().Show();
}

void frmLemon::closeBoxPressed() { Leave(); }

// ---------------------------------------------------------------- start

void frmLemon::Form_Load() {
    plat::Randomize();
    Uhoh_Wav = Full_Path(QStringLiteral("uhoh.wav"));
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    CentreOnScreen();
    Show();
    New_Game();
}
