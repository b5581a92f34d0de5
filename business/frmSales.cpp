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

// Two columns of counts, each with its amounts right-aligned beside it: Sales on the left,
// Costs on the right. The Sales counts are as wide as their longest line, the most deliveries
// and pizzas an evening can bring (" 224 On-Time Deliveries (224 Pizzas)"), the Costs counts
// as the most pizzas baked and miles driven (" 2000 Miles Driven"). The Sales column stands
// as far in from the window's left edge as the Costs amounts stand from its right edge.
constexpr double Margin = 120;
constexpr double LineHeight = 255;
constexpr double AmountWidth = 855;
constexpr double SalesCountsEnd = 3375;
constexpr double SalesAmountLeft = SalesCountsEnd - 15;
constexpr double Gutter = 345;
constexpr double CostsLeft = SalesAmountLeft + AmountWidth + Gutter;
constexpr double CostsCountsWidth = 1815;
constexpr double CostsAmountLeft = CostsLeft + CostsCountsWidth - 15;
constexpr double ReportWidth = CostsAmountLeft + AmountWidth + Margin;
constexpr double Middle = ReportWidth / 2;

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

// A count of the report's columns, and an amount beside it.
plat::Label* count(QWidget* parent, double left, double width, double top, const QString& caption) {
    return plat::newControl<plat::Label>(parent, boldText(9), left, top, width, LineHeight, caption);
}

plat::Label* amount(QWidget* parent, double left, double top) {
    return plat::newControl<plat::Label>(parent, boldText(9, plat::AlignRight), left, top, AmountWidth, LineHeight,
                                         NoDollars);
}

}  // namespace

frmSales::frmSales() {
    setCaption(QStringLiteral("Sales Results"));
    setClientSize(ReportWidth, 4605);
    setBackColor(plat::RGB(255, 255, 192));
    HelpContextID = 16;

    imgLeft = plat::newStretchedPicture(this, 240, 120, 975, 975, QStringLiteral("pizzaslice.svg"));
    imgRight = plat::newStretchedPicture(this, ReportWidth - 240 - 975, 120, 975, 975,
                                         QStringLiteral("pizzacoins.svg"));
    Label1 = plat::newControl<plat::Label>(this, boldText(22, plat::AlignCenter), Middle - 1627.5, 0, 3255, 615,
                                           QStringLiteral("Pizza Place"));
    Label1->setForeColor(plat::RGB(192, 0, 0));
    Label5 = plat::newControl<plat::Label>(this, boldText(10), Middle - 1447.5, 720, 1335, 375,
                                           QStringLiteral("Start - 6:00"));
    lblEnd = plat::newControl<plat::Label>(this, boldText(10), Middle - 127.5, 720, 1455, 255,
                                           QStringLiteral("End - 11:00"));
    const double salesMiddle = (Margin + SalesAmountLeft + AmountWidth) / 2;
    const double costsMiddle = (CostsLeft + CostsAmountLeft + AmountWidth) / 2;
    Label2 = plat::newControl<plat::Label>(this, boldText(12, plat::AlignCenter), salesMiddle - 847.5, 1560, 1695, 375,
                                           QStringLiteral("Sales"));
    Label3 = plat::newControl<plat::Label>(this, boldText(12, plat::AlignCenter), costsMiddle - 847.5, 1560, 1695, 375,
                                           QStringLiteral("Costs"));

    const double blank = blankWidth(canvas());
    const double salesCounts = SalesCountsEnd - Margin;
    lblOnTime = count(this, Margin, salesCounts, 2040, QStringLiteral(" 0 On-Time Deliveries (0 Pizzas)"));
    lblOnTimeSales = amount(this, SalesAmountLeft, 2040);
    lblLate = count(this, Margin, salesCounts, 2280, QStringLiteral(" 0 Late Deliveries (0 Pizzas)"));
    lblLateSales = amount(this, SalesAmountLeft, 2280);
    Label8 = count(this, Margin + blank, salesCounts - blank, 2760, QStringLiteral("Total Sales"));
    lblSales = amount(this, SalesAmountLeft, 2760);
    lblBaked = count(this, CostsLeft, CostsCountsWidth, 2040, QStringLiteral(" 0 Pizzas Baked"));
    lblBakedSales = amount(this, CostsAmountLeft, 2040);
    lblMiles = count(this, CostsLeft, CostsCountsWidth, 2280, QStringLiteral(" 0 Miles Driven"));
    lblMileage = amount(this, CostsAmountLeft, 2280);
    Label14 = count(this, CostsLeft + blank, CostsCountsWidth - blank, 2760, QStringLiteral("Total Costs"));
    lblCosts = amount(this, CostsAmountLeft, 2760);

    Shape1 = plat::newControl<plat::Shape>(this, Middle - 1320, 3180, 2640, 840);
    Shape1->setBorderColor(plat::RGB(192, 0, 0));
    Shape1->setBorderWidth(2);
    Label4 = plat::newControl<plat::Label>(this, boldText(10), Middle - 1200, 3240, 1335, 375,
                                           QStringLiteral("Total Profit"));
    lblProfit = plat::newControl<plat::Label>(this, boldText(10, plat::AlignRight), Middle + 240, 3240, 975, 375,
                                              NoDollars);
    lblHP = plat::newControl<plat::Label>(this, boldText(10), Middle - 1200, 3600, 1335, 375,
                                          QStringLiteral("Hourly Profit"));
    lblHP->setVisible(false);
    lblHour = plat::newControl<plat::Label>(this, boldText(10, plat::AlignRight), Middle + 240, 3600, 975, 375,
                                            NoDollars);
    lblHour->setVisible(false);

    Line1 = rule(this, 240, ReportWidth - 240, 1980);
    Line2 = rule(this, SalesAmountLeft, SalesAmountLeft + AmountWidth, 2640);
    Line3 = rule(this, CostsAmountLeft, CostsAmountLeft + AmountWidth, 2640);

    cmdReturn = plat::newControl<plat::CommandButton>(this, Middle - 1327.5, 4080, 2655, 375,
                                                      QStringLiteral("Return to Pizza Place"));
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
