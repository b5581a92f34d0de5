#include "frmWGeo.h"

#include "GeoWindow.h"
#include "Picture.h"
#include "Routines.h"
#include "Settings.h"
#include "WGeoQuiz.h"

#include <QStringBuilder>

namespace {

const QColor FormColour = plat::RGB(255, 255, 192);  // light yellow
const QColor Rose = plat::RGB(255, 128, 128);
const QColor TextBlue = plat::QBColor(1);

constexpr int Name = 1;
constexpr int Capital = 2;
constexpr int Region = 6;
constexpr int FirstFact = 7;
constexpr int Products = 10;

constexpr double MapWidth = WorldMapWidth;
constexpr double MapHeight = WorldMapHeight;
constexpr double FlagWidth = 1575;
constexpr double FlagHeight = 1095;
constexpr double GameFlagWidth = 3495;
constexpr double GameFlagHeight = 2295;

}  // namespace

frmWGeo::frmWGeo()
    : GeoWindow(World_Quiz(), QStringLiteral("World Geography"),
                {QString(), QStringLiteral("Review Countries"), QStringLiteral("Country Capitals"),
                 QStringLiteral("Name the Country"), QStringLiteral("Find the Country"),
                 QStringLiteral("Country Flags")},
                GeoWays{World_Answer_Type, World_Capital_Way, World_Find_Way, World_Flag_Way}, Name, Capital) {
    setClientSize(9480, 6885);
    setBackColor(FormColour);
    HelpContextID = 14;

    Build_Map();
    Build_Choices(3120, 720, Rose, FormColour);
    Build_Labels();
    Build_Answers(0, 4920, 2175, QRectF(0, 6000, 2295, 390), 6480, 375, TextBlue);
    Build_Options(QRectF(2520, 6000, 1935, 855), QRectF(4680, 6000, 1815, 855), QStringLiteral("Name Country"),
                  QStringLiteral("Find Country"), 240, 240);
    Build_Help_Exit(6720, 6000, FormColour);
    Build_Flag_Game({840, 840, 5160, 5160}, {240, 2640, 240, 2640}, GameFlagWidth, GameFlagHeight);
}

void frmWGeo::Build_Map() {
    picMap = plat::newControl<plat::PictureBox>(this, 0, 0, MapWidth, MapHeight);
    picMap->setBorderStyle(0);
    picMap->setBackColor(plat::QBColor(1));
    picMap->setVisible(false);
    picMap->MouseDown = [this](int b, int s, double x, double y) { picMap_MouseDown(b, s, x, y); };

    // The flag on its white panel, bottom left.
    Shape3 = plat::newControl<plat::Shape>(picMap, 120, 3360, 1815, 1335);
    Shape3->setFillStyle(plat::FillSolid);
    Shape3->setFillColor(plat::QBColor(15));
    Shape3->setBorderColor(plat::QBColor(0));
    Shape3->setVisible(false);
    imgFlag = Geo_Flag(picMap, 240, 3480, FlagWidth, FlagHeight);

    // The marker: a red X over the country and a white pointer from the name label.
    Line2 = new plat::LineControl(picMap);
    Line2->setBorderColor(plat::QBColor(15));
    Line2->setBorderWidth(2);
    Line2->setPoints(PointerStart.x(), PointerStart.y(), PointerStart.x(), PointerStart.y());
    for (int i = 0; i < 2; ++i) {
        Line1[i] = new plat::LineControl(picMap);
        Line1[i]->setBorderColor(plat::QBColor(12));
        Line1[i]->setBorderWidth(3);
    }
    Hide_Marker();

    lblName = plat::newControl<plat::Label>(picMap, geoLine(plat::QBColor(14), plat::QBColor(0), 15.75), 3120, 4320,
                                            3375, 375);
    Shape1 = plat::newControl<plat::Shape>(picMap, 3120, 4320, 3375, 375);
    Shape1->setBorderColor(plat::QBColor(0));
    Shape1->setBorderWidth(2);
    Shape1->setVisible(false);

    Build_Arrows(120, 4920, 1935, QStringLiteral("Click on country or use arrows."), 1080, FormColour, TextBlue);
}

void frmWGeo::Build_Labels() {
    plat::Label** items[] = {&lblCapital, &lblRegion, &lblProducts};
    for (int i = 0; i < 3; ++i) {
        *items[i] =
            plat::newControl<plat::Label>(this, geoLine(FormColour, TextBlue, 14.25), 2160, 4800 + 360 * i, 3255, 375);
        lblFact[i] = plat::newControl<plat::Label>(this, geoLine(FormColour, plat::QBColor(0), 14.25), 5400,
                                                   4800 + 360 * i, 4095, 375);
        lblFact[i]->setAlignment(plat::AlignLeft);
    }
}

// ---------------------------------------------------------------- load

void frmWGeo::Form_Load() {
    Load_Window();
    if (Load_Geo_File(*this, QStringLiteral("wgeo.dat"), WorldGeoLayout(), Title, Country_Data,
                      QStringLiteral("wplaces.png"), QSizeF(MapWidth, MapHeight), Map_Places))
        Check_Pictures({});
}

// ---------------------------------------------------------------- the map, the marker and the clue items

// The world map is drawn the first time a mode shows it: the window opens at the mode buttons,
// where it is hidden, and drawing it is most of what opening the window would otherwise cost.
void frmWGeo::Show_Map() {
    if (!Map_Drawn) {
        picMap->setPicture(plat::LoadResourcePicture(QStringLiteral("world.svg"),
                                                     QSize(plat::toPixels(MapWidth), plat::toPixels(MapHeight))));
        Map_Drawn = true;
    }
    GeoWindow::Show_Map();
}

void frmWGeo::Hide_Marker() {
    Line1[0]->setVisible(false);
    Line1[1]->setVisible(false);
    Line2->setVisible(false);
}

void frmWGeo::Show_Clue(int item) {
    switch (item) {
        case 1: {
            const WorldMarker marker =
                World_Marker(Country_Data.Map_X.at(Quiz.State_Num), Country_Data.Map_Y.at(Quiz.State_Num));
            Line2->setPoints(marker.Pointer.x1(), marker.Pointer.y1(), marker.Pointer.x2(), marker.Pointer.y2());
            Line1[0]->setPoints(marker.Cross0.x1(), marker.Cross0.y1(), marker.Cross0.x2(), marker.Cross0.y2());
            Line1[1]->setPoints(marker.Cross1.x1(), marker.Cross1.y1(), marker.Cross1.x2(), marker.Cross1.y2());
            Line1[0]->setVisible(true);
            Line1[1]->setVisible(true);
            Line2->setVisible(true);
            break;
        }
        case 2:
            imgFlag->setPicture(Geo_Picture(Flag_File(Quiz.State_Num), FlagWidth * 2, FlagHeight * 2));
            break;
        case 3: lblCapital->setCaption(QStringLiteral("Capital-") % Field(Capital)); break;
        case 4: lblRegion->setCaption(World_Region(Field(Region))); break;
        case 5:
        case 6:
        case 7: lblFact[item - 5]->setCaption(Field(FirstFact + item - 5)); break;
        case 8: lblProducts->setCaption(Field(Products)); break;
        default: break;
    }
}

void frmWGeo::Show_Country() {
    lblName->setCaption(Field(Name));
    for (int item = 1; item <= WorldClues; ++item) Show_Clue(item);
}

// ---------------------------------------------------------------- what this window does in the modes

void frmWGeo::Mode_Starting() {
    Hide_Marker();
    fraChoice->setLeft(lblFact[0]->Left() + (lblFact[0]->Width() - fraChoice->Width()) * 0.5);
    lblCapital->setFontSize(14);
}

void frmWGeo::Lay_Out_Mode() {
    const double underMap = picMap->Left() + (picMap->Width() - lblCapital->Width()) * 0.5;
    if (Mode == GeoReview || Mode == GeoName) {
        lblProducts->setVisible(true);
        Shape3->setVisible(true);
    } else {
        fraChoice->setLeft(Choice_Left);
    }
    switch (Mode) {
        case GeoCapitals:
            lblCapital->Move(underMap, picMap->Top() + picMap->Height() + 100);
            lblCapital->setVisible(true);
            Shape3->setVisible(false);
            imgFlag->setVisible(false);
            break;
        case GeoFind:
            // lblCapital carries the region hint, under the name label.
            lblCapital->Move(lblName->Left() + (lblName->Width() - lblCapital->Width()) * 0.5,
                             picMap->Top() + picMap->Height() + 100);
            lblCapital->setVisible(false);
            Shape3->setVisible(false);
            imgFlag->setVisible(false);
            break;
        case GeoFlags:
            lblCapital->setFontSize(16);
            lblCapital->Move(underMap, picMap->Top() + picMap->Height() + 200);
            lblCapital->setVisible(true);
            break;
        default: break;
    }
}

void frmWGeo::Hide_Own_Controls() {
    lblProducts->setVisible(false);
    Shape3->setVisible(false);
}

void frmWGeo::Clear_Own_Clues() { lblProducts->setCaption(QString()); }

void frmWGeo::Hide_Find_Hint() {
    Hide_Marker();
    lblCapital->setVisible(false);
}

void frmWGeo::Before_Next() {
    // The next question of Name Capital moves the marker itself.
    if (!(Mode == GeoCapitals && World_Capital_Way == 0)) Hide_Marker();
    if (Mode == GeoFind) lblCapital->setVisible(false);
}

void frmWGeo::Show_Region() {
    lblCapital->setCaption(World_Region(Field(Region)));
    lblCapital->setVisible(true);
}

// The middle of the map's place.
double frmWGeo::Big_Flag_Left() const {
    return picMap->Left() + (picMap->Width() - imgFlagGame.at(0)->Width()) * 0.5;
}

QString frmWGeo::Flag_File(int record) const { return World_Flag_File(record); }
