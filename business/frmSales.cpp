#include "frmSales.h"

#include "Picture.h"
#include "frmPizza.h"

namespace {

const QString LabelFont = QStringLiteral("Arial");

// The report's texts are in Arial bold on the window's colour; amounts of dollars stand
// right-aligned in their column.
plat::Look boldText(double points, int alignment = plat::AlignLeft) {
    return {.font = LabelFont, .points = points, .bold = true, .alignment = alignment, .transparent = true};
}

const QString NoDollars = QStringLiteral("$0");

// The Sales column stands as far in from the window's left edge as the Costs amounts stand
// from its right edge; its labels end where the amounts begin.
constexpr double Margin = 120;
constexpr double CountsEnd = 2175;

// The width of a blank in the report's letters. Each count begins with the blank before its
// number; a total's caption stands that much further in, so it lines up under the counts.
double blankWidth(plat::Canvas& canvas) {
    canvas.FontName = LabelFont;
    canvas.FontSize = 9;
    canvas.FontBold = true;
    return canvas.TextWidth(QStringLiteral(" "));
}

plat::LineControl* rule(QWidget* parent, double x1, double x2, double y) {
    auto* line = plat::newControl<plat::LineControl>(parent, 0, 0, 0, 0);
    line->setPoints(x1, y, x2, y);
    line->setBorderWidth(2);
    return line;
}

}  // namespace

frmSales::frmSales() {
    setCaption(QStringLiteral("Sales Results"));
    setClientSize(6255, 4605);
    setBackColor(plat::RGB(255, 255, 192));
    HelpContextID = 16;

    imgLeft = plat::newStretchedPicture(this, 240, 120, 975, 975, QStringLiteral("pizzaslice.svg"));
    imgRight = plat::newStretchedPicture(this, 5040, 120, 975, 975, QStringLiteral("pizzacoins.svg"));
    Label1 = plat::newControl<plat::Label>(this, boldText(22, plat::AlignCenter), 1440, 0, 3255, 615,
                                           QStringLiteral("Pizza Place"));
    Label1->setForeColor(plat::RGB(192, 0, 0));
    Label5 = plat::newControl<plat::Label>(this, boldText(10), 1680, 720, 1335, 375, QStringLiteral("Start - 6:00"));
    lblEnd = plat::newControl<plat::Label>(this, boldText(10), 3000, 720, 1455, 255, QStringLiteral("End - 11:00"));
    Label2 = plat::newControl<plat::Label>(this, boldText(12, plat::AlignCenter), 720, 1560, 1695, 375,
                                           QStringLiteral("Sales"));
    Label3 = plat::newControl<plat::Label>(this, boldText(12, plat::AlignCenter), 3840, 1560, 1695, 375,
                                           QStringLiteral("Costs"));

    const double blank = blankWidth(canvas());
    lblOnTime = plat::newControl<plat::Label>(this, boldText(9), Margin, 2040, CountsEnd - Margin, 255,
                                              QStringLiteral(" 0 On-Time Deliveries"));
    lblOnTimeSales =
        plat::newControl<plat::Label>(this, boldText(9, plat::AlignRight), 2160, 2040, 855, 255, NoDollars);
    lblLate = plat::newControl<plat::Label>(this, boldText(9), Margin, 2280, CountsEnd - Margin, 255,
                                            QStringLiteral(" 0 Late Deliveries"));
    lblLateSales = plat::newControl<plat::Label>(this, boldText(9, plat::AlignRight), 2160, 2280, 855, 255, NoDollars);
    Label8 = plat::newControl<plat::Label>(this, boldText(9), Margin + blank, 2760, CountsEnd - Margin - blank, 255,
                                           QStringLiteral("Total Sales"));
    lblSales = plat::newControl<plat::Label>(this, boldText(9, plat::AlignRight), 2160, 2760, 855, 255, NoDollars);
    lblBaked =
        plat::newControl<plat::Label>(this, boldText(9), 3120, 2040, 2175, 255, QStringLiteral(" 0 Pizzas Baked"));
    lblBakedSales = plat::newControl<plat::Label>(this, boldText(9, plat::AlignRight), 5280, 2040, 855, 255, NoDollars);
    lblMiles =
        plat::newControl<plat::Label>(this, boldText(9), 3120, 2280, 2175, 255, QStringLiteral(" 0 Miles Driven"));
    lblMileage = plat::newControl<plat::Label>(this, boldText(9, plat::AlignRight), 5280, 2280, 855, 255, NoDollars);
    Label14 = plat::newControl<plat::Label>(this, boldText(9), 3120 + blank, 2760, 2175 - blank, 255,
                                            QStringLiteral("Total Costs"));
    lblCosts = plat::newControl<plat::Label>(this, boldText(9, plat::AlignRight), 5280, 2760, 855, 255, NoDollars);

    Shape1 = plat::newControl<plat::Shape>(this, 1800, 3180, 2640, 840);
    Shape1->setBorderColor(plat::RGB(192, 0, 0));
    Shape1->setBorderWidth(2);
    Label4 = plat::newControl<plat::Label>(this, boldText(10), 1920, 3240, 1335, 375, QStringLiteral("Total Profit"));
    lblProfit = plat::newControl<plat::Label>(this, boldText(10, plat::AlignRight), 3360, 3240, 975, 375, NoDollars);
    lblHP = plat::newControl<plat::Label>(this, boldText(10), 1920, 3600, 1335, 375, QStringLiteral("Hourly Profit"));
    lblHP->setVisible(false);
    lblHour = plat::newControl<plat::Label>(this, boldText(10, plat::AlignRight), 3360, 3600, 975, 375, NoDollars);
    lblHour->setVisible(false);

    Line1 = rule(this, 240, 6015, 1980);
    Line2 = rule(this, 2160, 3015, 2640);
    Line3 = rule(this, 5280, 6135, 2640);

    cmdReturn = plat::newControl<plat::CommandButton>(this, 1800, 4080, 2655, 375, QStringLiteral("Return to Pizza Place"));
    cmdReturn->setFont(LabelFont, 9, true);
    cmdReturn->Click = [this] { cmdReturn_Click(); };
}

void frmSales::Form_Load() { CentreOnScreen(); }

void frmSales::Fill(const PizzaEvening::Sales& sales) {
    lblEnd->setCaption(sales.End);
    lblOnTime->setCaption(sales.On_Time);
    lblLate->setCaption(sales.Late);
    lblOnTimeSales->setCaption(sales.On_Time_Sales);
    lblLateSales->setCaption(sales.Late_Sales);
    lblSales->setCaption(sales.Total_Sales);
    lblBaked->setCaption(sales.Baked);
    lblMiles->setCaption(sales.Miles);
    lblBakedSales->setCaption(sales.Baked_Cost);
    lblMileage->setCaption(sales.Mileage_Cost);
    lblCosts->setCaption(sales.Total_Costs);
    lblProfit->setCaption(sales.Profit);
    if (sales.Hourly_Shown) {
        lblHP->setVisible(true);
        lblHour->setCaption(sales.Hourly_Profit);
        lblHour->setVisible(true);
    }
}

void frmSales::cmdReturn_Click() {
    Unload();
    plat::Forms::get<frmPizza>().Show();
}
