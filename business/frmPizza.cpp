#include "frmPizza.h"

#include "Format.h"
#include "Picture.h"
#include "Rnd.h"
#include "Routines.h"
#include "frmMenu.h"
#include "frmSales.h"

namespace {

const QString LabelFont = QStringLiteral("Arial");
const QString ListFont = QStringLiteral("Courier New");
const QColor Yellow = plat::QBColor(14);
const QColor Cyan = plat::QBColor(11);

// The map: 20 blocks of 240 twips each way inside a border street of 240.
constexpr int Blocks = PizzaEvening::Blocks;
constexpr double Block = 240;
constexpr double MapEdge = 5040;
// The square of the pizza place's mark and the white square, a little over a block.
constexpr double Square = 255;
constexpr double CarSize = 225;

// The window's texts are in Arial bold: labels at their sizes, numbers large and centred on
// white, frames in the colour of what they hold, and buttons.
plat::Look boldText(double points) { return {.font = LabelFont, .points = points, .bold = true}; }

const plat::Look Display{.back = plat::QBColor(15),
                         .font = LabelFont,
                         .points = 14,
                         .bold = true,
                         .alignment = plat::AlignCenter,
                         .border = true};

plat::Look frameIn(const QColor& back) { return {.back = back, .font = LabelFont, .points = 9, .bold = true}; }

const plat::Look BoldButton{.font = LabelFont, .points = 9, .bold = true};

void showAs(QWidget* control, const PizzaEvening::Shown& state) {
    control->setVisible(state.Visible);
    control->setEnabled(state.Enabled);
}

}  // namespace

frmPizza::frmPizza() {
    Q_INIT_RESOURCE(pizza);
    setCaption(QStringLiteral("Pizza Place"));
    setClientSize(9600, 6885);
    setBackColor(plat::RGB(0, 0, 192));
    HelpContextID = 16;

    Build_Map();
    Build_Panel();

    timClock = new plat::Timer(this);
    timPhone = new plat::Timer(this);
    timBake = new plat::Timer(this);
    timCar = new plat::Timer(this);
    timClock->Tick = [this] { timClock_Timer(); };
    timPhone->Tick = [this] { timPhone_Timer(); };
    timBake->Tick = [this] { timBake_Timer(); };
    timCar->Tick = [this] { timCar_Timer(); };
}

void frmPizza::Build_Map() {
    picPizza = plat::newControl<plat::PictureBox>(this, 480, 120, 5295, 5295);
    picPizza->setBackColor(plat::QBColor(15));
    picPizza->setForeColor(Yellow);
    picPizza->canvas().FontName = LabelFont;
    picPizza->canvas().FontSize = 8;
    picPizza->canvas().FontBold = true;
    picPizza->Paint = [this] { picPizza_Paint(); };
    // The two squares are a little larger than a block; the streets are made after them and
    // so run over them, and neither square ever hides a street or a crossing.
    lblHome = plat::newControl<plat::Label>(picPizza, boldText(8), 2160, 480, Square, Square, QStringLiteral("X"));
    lblHome->setBackColor(plat::QBColor(0));
    lblHome->setForeColor(Cyan);
    lblHome->setAlignment(plat::AlignCenter);
    lblBlank = plat::newControl<plat::Label>(picPizza, 3600, 1920, Square, Square);
    lblBlank->setBackColor(plat::QBColor(15));
    for (int k = 0; k <= Blocks; ++k) {
        Line1[k] = plat::newControl<plat::LineControl>(picPizza, 0, 0, 0, 0);
        Line1[k]->setPoints(Block, MapEdge - Block * k, MapEdge, MapEdge - Block * k);
        Line2[k] = plat::newControl<plat::LineControl>(picPizza, 0, 0, 0, 0);
        Line2[k]->setPoints(Block + Block * k, Block, Block + Block * k, MapEdge);
    }
    imgCarLocation = plat::newControl<plat::Image>(picPizza, 2880, 2400, CarSize, CarSize);
    imgCarLocation->Stretch = true;
    imgCarLocation->setVisible(false);
    // The car drives over the markers.
    plat::Surface::keepAboveDrawing(imgCarLocation);

    imgHoriz = plat::newStretchedPicture(this, 240, 6480, 255, 255, QStringLiteral("pizzacarx.svg"));
    imgHoriz->setVisible(false);
    imgVert = plat::newStretchedPicture(this, 240, 6000, 255, 255, QStringLiteral("pizzacary.svg"));
    imgVert->setVisible(false);
    imgCarLocation->setPicture(imgHoriz->Picture());

    // Block numbers: indexes 19 down to 0 read 1 to 20 under the map, from the left; 39 down
    // to 20 read 1 to 20 left of it, from the bottom.
    for (int n = 1; n <= Blocks; ++n) {
        Label1[Blocks - n] = plat::newControl<plat::Label>(this, boldText(7), 720 + Block * (n - 1), 5520, Square,
                                                           Square, QString::number(n));
        Label1[2 * Blocks - n] = plat::newControl<plat::Label>(this, boldText(7), 120, 4920 - Block * (n - 1), Square,
                                                               Square, QString::number(n));
    }
    for (auto& [index, number] : Label1) {
        number->setBackStyle(0);
        number->setForeColor(Yellow);
        number->setAlignment(plat::AlignCenter);
    }
}

void frmPizza::Build_Panel() {
    Frame1 = plat::newControl<plat::Frame>(this, frameIn(plat::RGB(192, 255, 255)), 7800, 120, 1695, 855,
                                           QStringLiteral("Time"));
    lblClock = plat::newControl<plat::Label>(Frame1, Display, 120, 240, 1455, 495, QStringLiteral("6:00"));
    Frame2 = plat::newControl<plat::Frame>(this, frameIn(plat::RGB(192, 255, 192)), 5880, 120, 1695, 855,
                                           QStringLiteral("Sales"));
    lblSold = plat::newControl<plat::Label>(Frame2, Display, 120, 240, 1455, 495, QStringLiteral("$0"));

    imgPhone = plat::newStretchedPicture(this, 5760, 1440, 855, 1215, QStringLiteral("pizzaphone.svg"));
    Label2 = plat::newControl<plat::Label>(this, 6600, 1080, 2895, 255, QStringLiteral(" Time  Location  Pizzas"));
    Label2->setFont(ListFont, 9, true);
    Label2->setBackStyle(0);
    Label2->setForeColor(Yellow);
    lstPizza = plat::newControl<plat::ListBox>(this, 6600, 1320, 2895, 1500);
    lstPizza->setFont(ListFont, 9);

    Line4 = plat::newControl<plat::LineControl>(this, 0, 0, 0, 0);
    Line4->setPoints(5880, 2880, 9480, 2880);
    Line3 = plat::newControl<plat::LineControl>(this, 0, 0, 0, 0);
    Line3->setPoints(5880, 5040, 9480, 5040);
    for (auto* line : {Line3, Line4}) {
        line->setBorderColor(Cyan);
        line->setBorderWidth(2);
    }
    Shape2 = plat::newControl<plat::Shape>(this, 5820, 3060, 1335, 975);
    Shape2->setFillStyle(plat::FillSolid);
    Shape2->setFillColor(plat::RGB(255, 255, 192));
    Shape2->setBorderColor(Yellow);
    Image2 = plat::newStretchedPicture(this, 5880, 3120, 1215, 855, QStringLiteral("pizza.svg"));

    lblCar = plat::newControl<plat::Label>(this, boldText(9), 7200, 3000, 2295, 1095);
    lblCar->setBackColor(plat::RGB(255, 255, 192));
    lblCar->setBorderStyle(1);
    lblCar->setAlignment(plat::AlignCenter);
    Label4 = plat::newControl<plat::Label>(this, boldText(10), 5640, 4080, 1215, 375, QStringLiteral("Pizzas:"));
    Label4->setBackStyle(0);
    Label4->setAlignment(plat::AlignCenter);
    Label4->setForeColor(Yellow);
    lblCarPizzas = plat::newControl<plat::Label>(this, Display, 5880, 4320, 735, 495, QStringLiteral("0"));
    cmdLoad =
        plat::newControl<plat::CommandButton>(this, BoldButton, 6840, 4320, 1335, 495, QStringLiteral("Load Car"));
    cmdLoad->setVisible(false);
    spnX = plat::newControl<plat::SpinButton>(this, 6720, 4320, 255, 495);
    spnX->setVisible(false);
    lblXY = plat::newControl<plat::Label>(this, Display, 6960, 4320, 1455, 495, QStringLiteral("(20,20)"));
    lblXY->setVisible(false);
    spnY = plat::newControl<plat::SpinButton>(this, 8400, 4320, 255, 495);
    spnY->setVisible(false);
    cmdGo = plat::newControl<plat::CommandButton>(this, BoldButton, 8760, 4200, 735, 375, QStringLiteral("Go"));
    cmdGo->setVisible(false);
    cmdReturn = plat::newControl<plat::CommandButton>(this, BoldButton, 8760, 4560, 735, 375, QStringLiteral("Return"));
    cmdReturn->setVisible(false);

    fraBake = plat::newControl<plat::Frame>(this, frameIn(plat::RGB(255, 192, 128)), 5880, 5280, 1695, 1095,
                                            QStringLiteral("Pizza Oven"));
    fraBake->setEnabled(false);
    lblBake = plat::newControl<plat::Label>(fraBake, Display, 120, 360, 495, 495, QStringLiteral("0"));
    spnBake = plat::newControl<plat::SpinButton>(fraBake, 600, 360, 255, 495);
    cmdBake = plat::newControl<plat::CommandButton>(fraBake, BoldButton, 960, 360, 615, 495, QStringLiteral("Bake"));
    lblOven = plat::newControl<plat::Label>(fraBake, boldText(9), 120, 360, 1455, 615, QStringLiteral("0"));
    lblOven->setBackColor(plat::RGB(255, 224, 192));
    lblOven->setAlignment(plat::AlignCenter);
    lblOven->setVisible(false);
    Frame3 = plat::newControl<plat::Frame>(this, frameIn(plat::RGB(255, 255, 192)), 7680, 5280, 1815, 1095,
                                           QStringLiteral("Pizzas Ready"));
    lblReady = plat::newControl<plat::Label>(Frame3, Display, 600, 360, 615, 495, QStringLiteral("0"));

    fraChoice = plat::newControl<plat::Frame>(this, frameIn(plat::RGB(192, 192, 192)), 840, 5880, 4575, 855);
    cmdNew = plat::newControl<plat::Button3D>(fraChoice, 240, 240, 1215, 495, QStringLiteral("&Start"));
    cmdHelp = plat::newControl<plat::Button3D>(fraChoice, 1680, 240, 1215, 495, QStringLiteral("&Help"));
    cmdExit = plat::newControl<plat::Button3D>(fraChoice, 3120, 240, 1215, 495, QStringLiteral("E&xit"));
    for (auto* b : {cmdNew, cmdHelp, cmdExit}) b->setFont(LabelFont, 9, true);

    cmdNew->Click = [this] { cmdNew_Click(); };
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    cmdExit->Click = [this] { cmdExit_Click(); };
    cmdBake->Click = [this] { cmdBake_Click(); };
    cmdLoad->Click = [this] { cmdLoad_Click(); };
    cmdGo->Click = [this] { cmdGo_Click(); };
    cmdReturn->Click = [this] { cmdReturn_Click(); };
    spnBake->SpinUp = [this] { spnBake_SpinUp(); };
    spnBake->SpinDown = [this] { spnBake_SpinDown(); };
    spnX->SpinUp = [this] { spnX_SpinUp(); };
    spnX->SpinDown = [this] { spnX_SpinDown(); };
    spnY->SpinUp = [this] { spnY_SpinUp(); };
    spnY->SpinDown = [this] { spnY_SpinDown(); };
}

void frmPizza::Form_Load() {
    plat::Randomize();
    timClock->setInterval(PizzaEvening::Minute_Ms);
    timCar->setInterval(PizzaEvening::Car_Ms);
    CentreOnScreen();
    Phone_Wav = Full_Path(QStringLiteral("phone.wav"));
    Carbeep_Wav = Full_Path(QStringLiteral("carbeep.wav"));
    Ding_Wav = Full_Path(QStringLiteral("ding.wav"));
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
}

// ---------------------------------------------------------------- the map

QRectF frmPizza::Block_Rect(int x, int y) const {
    return QRectF(QPointF(Line2.at(x - 1)->X1(), Line1.at(y)->Y1()), QPointF(Line2.at(x)->X1(), Line1.at(y - 1)->Y1()));
}

void frmPizza::Draw_Order(int n, int x, int y) {
    plat::Canvas& map = picPizza->canvas();
    const QRectF block = Block_Rect(x, y);
    map.Line(block.left(), block.top(), block.right(), block.bottom(), BackColor(), plat::LineKind::FilledBox);
    const QString count = plat::Format(n, QStringLiteral("#"));
    map.CurrentX = (block.left() + block.right()) / 2 - map.TextWidth(count) / 2;
    map.CurrentY = (block.top() + block.bottom()) / 2 - map.TextHeight(count) / 2;
    map.Print(count);
}

void frmPizza::Blank_Block(int x, int y) {
    const QRectF block = Block_Rect(x, y);
    lblBlank->Move(block.left(), block.top());
}

void frmPizza::Place_Car(int x, int y) {
    const QRectF block = Block_Rect(x, y);
    imgCarLocation->Move(block.left() + 1, block.top() + 1);
}

void frmPizza::picPizza_Paint() { Draw_Orders(); }

void frmPizza::Draw_Orders() {
    for (const QString& line : Evening.Orders) {
        const int x = PizzaEvening::Line_X(line);
        const int y = PizzaEvening::Line_Y(line);
        Draw_Order(Evening.Order_Grid[x][y], x, y);
    }
}

// ---------------------------------------------------------------- what the evening shows

void frmPizza::Show_Evening() {
    const PizzaEvening& e = Evening;
    cmdNew->setCaption(e.New_Caption);
    cmdExit->setCaption(e.Exit_Caption);
    lblClock->setCaption(e.Clock_Text);
    lblSold->setCaption(e.Sold_Text);
    lblReady->setCaption(QString::number(e.Ready_Pizzas));
    lblCarPizzas->setCaption(QString::number(e.Car_Pizzas));
    lblCar->setCaption(e.Car_Text);
    lblXY->setCaption(e.XY_Text);
    lblXY->setVisible(e.XY_Shown);
    lblOven->setCaption(e.Oven_Text);
    lblOven->setVisible(e.Oven_Shown);
    lblBake->setCaption(e.Bake_Text);

    showAs(cmdGo, e.Go_Button);
    showAs(cmdReturn, e.Return_Button);
    showAs(spnX, e.Spin_XY);
    showAs(spnY, e.Spin_XY);
    showAs(cmdLoad, e.Load_Button);
    showAs(spnBake, e.Bake_Controls);
    showAs(cmdBake, e.Bake_Controls);
    lblBake->setVisible(e.Bake_Controls.Visible);
    fraBake->setEnabled(e.Oven_Frame_Enabled);
    imgPhone->setVisible(e.Phone_Shown);

    lblHome->Move(Block_Rect(e.Place_X, e.Place_Y).left(), Block_Rect(e.Place_X, e.Place_Y).top());
    Blank_Block(e.Blank_X, e.Blank_Y);
    if (e.Car_Horizontal != carHorizontal_) {
        carHorizontal_ = e.Car_Horizontal;
        imgCarLocation->setPicture(carHorizontal_ ? imgHoriz->Picture() : imgVert->Picture());
    }
    Place_Car(e.Car_X, e.Car_Y);
    imgCarLocation->setVisible(e.Car_Shown);
    Show_Orders();
}

// The list follows the evening's orders (lines are only added at the end or taken out, and
// no two are alike), and the map shows their markers afresh when they change: cleared and
// drawn again in one step, so the map never shows fewer markers than the list, not even
// while a sound holds the window.
void frmPizza::Show_Orders() {
    const QStringList& orders = Evening.Orders;
    if (orders == shownOrders_) return;
    for (int i = lstPizza->ListCount() - 1; i >= 0; --i) {
        if (!orders.contains(lstPizza->List(i))) lstPizza->RemoveItem(i);
    }
    for (int i = lstPizza->ListCount(); i < orders.size(); ++i) lstPizza->AddItem(orders[i]);
    lstPizza->Refresh();
    shownOrders_ = orders;
    picPizza->canvas().Cls();
    Draw_Orders();
}

plat::Timer* frmPizza::timerOf(PizzaEvening::Timer timer) const {
    switch (timer) {
    case PizzaEvening::Clock_Timer: return timClock;
    case PizzaEvening::Phone_Timer: return timPhone;
    case PizzaEvening::Bake_Timer: return timBake;
    case PizzaEvening::Car_Timer: break;
    }
    return timCar;
}

void frmPizza::Set_Timer(PizzaEvening::Timer timer, bool on) { timerOf(timer)->setEnabled(on); }

void frmPizza::Set_Interval(PizzaEvening::Timer timer, int ms) { timerOf(timer)->setInterval(ms); }

void frmPizza::Play(PizzaEvening::Sound sound, bool wait) {
    const QString* const files[] = {&Phone_Wav, &Carbeep_Wav, &Ding_Wav, &Tada_Wav};
    // The map's Paint cannot run while the sound holds the window: markers the car or the
    // white square took with them as they moved are drawn again first.
    if (wait) Draw_Orders();
    Play_Sound(*files[sound], wait ? SoundWait : SoundBackground);
}

void frmPizza::Show_Sales() {
    auto& report = plat::Forms::get<frmSales>();
    report.Fill(Evening.Sales_Report());
    report.cmdReturn->SetFocus();
    report.ShowModal();
}

void frmPizza::Focus_Start() { cmdNew->SetFocus(); }

// ---------------------------------------------------------------- help and exit

void frmPizza::cmdHelp_Click() { Show_Help(HelpContextID); }

void frmPizza::cmdExit_Click() {
    if (Evening.Playing == 1) {
        Evening.Stop();
        return;
    }
    Leave();
}

void frmPizza::Leave() {
    Unload();
    plat::Forms::get<frmMenu>().Show();
}

void frmPizza::closeBoxPressed() {
    if (Evening.Playing == 1) Evening.Stop();
    Leave();
}
