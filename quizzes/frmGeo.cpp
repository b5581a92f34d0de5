#include "frmGeo.h"

#include "GeoWindow.h"
#include "Picture.h"
#include "Routines.h"
#include "Settings.h"

#include <QStringBuilder>

namespace {

const QColor FormColour = plat::RGB(255, 255, 192);  // light yellow
const QColor LightBlue = plat::QBColor(9);
const QColor TextBlue = plat::QBColor(1);

constexpr int Abbr = 1;
constexpr int Name = 2;
constexpr int Capital = 3;
constexpr int Region = 7;
constexpr int Admitted = 8;
constexpr int Nickname = 9;
constexpr int Order = 10;
constexpr int FirstFact = 11;
constexpr int Alaska = UsAlaska;
constexpr int Hawaii = UsHawaii;

constexpr double MapWidth = UsMapWidth;
constexpr double MapHeight = UsMapHeight;
constexpr double InsetWidth = 1935;
}  // namespace

frmGeo::frmGeo()
    : GeoWindow(GeoQuiz(50), QStringLiteral("US Geography"),
                {QString(), QStringLiteral("Review States"), QStringLiteral("State Capitals"),
                 QStringLiteral("Name the State"), QStringLiteral("Find the State"), QStringLiteral("State Flags")},
                GeoWays{Geo_Answer_Type, Geo_Capital_Way, Geo_Find_Way, Geo_Flag_Way}, Name, Capital) {
    setClientSize(9060, 6840);
    setBackColor(FormColour);
    HelpContextID = 10;
    Answer_Fills_Hidden_Box = true;

    Build_Choices(2880, 720, LightBlue, FormColour);
    Build_Help_Exit(5880, 5880, FormColour);
    Build_Map();
    Build_Clues();
    Build_Answers(120, 3360, 2055, QRectF(120, 3600, 2055, 390), 5040, 495, TextBlue);
    Build_Options(QRectF(120, 5640, 2055, 1095), QRectF(2280, 5640, 1935, 1095), QStringLiteral("Name State"),
                  QStringLiteral("Find State"), 300, 360);
}

void frmGeo::Build_Map() {
    picMap = plat::newControl<plat::PictureBox>(this, 2280, 120, MapWidth, MapHeight);
    picMap->setBorderStyle(0);
    picMap->setBackColor(LightBlue);
    picMap->setVisible(false);
    picMap->MouseDown = [this](int b, int s, double x, double y) { picMap_MouseDown(b, s, x, y); };
    imgUSA = plat::newControl<plat::Image>(this, 0, 0, MapWidth, MapHeight);
    imgUSA->setVisible(false);

    Shape1 = plat::newControl<plat::Shape>(picMap, 1680, 0, 3375, 495);
    Shape1->setBorderColor(TextBlue);
    Shape1->setBorderWidth(2);
    Shape1->setVisible(false);
    lblName = plat::newControl<plat::Label>(picMap, geoLine(plat::QBColor(15), TextBlue, 15.75), 1680, 0, 3375, 495);
    Shape1->ZOrder();
    imgFlag = Geo_Flag(picMap, 120, 3240, 1455, 975);
    lblAbbr = plat::newControl<plat::Label>(picMap, geoLine(plat::QBColor(15), TextBlue, 15.75), 4080, 3720, 1095, 495);
    lblAbbr->setFontBold(true);

    picAK = plat::newControl<plat::PictureBox>(this, 120, 120, InsetWidth, 1335);
    picHI = plat::newControl<plat::PictureBox>(this, 120, 1560, InsetWidth, 1455);
    for (plat::PictureBox* inset : {picAK, picHI}) {
        inset->setBorderStyle(0);
        inset->setBackColor(LightBlue);
        inset->setVisible(false);
    }
    picAK->MouseDown = [this](int b, int s, double x, double y) { picAK_MouseDown(b, s, x, y); };
    picHI->Click = [this] { picHI_Click(); };

    Build_Arrows(120, 5160, 2055, QStringLiteral("Click on state or use arrows."), 1200, FormColour, TextBlue);
}

void frmGeo::Build_Clues() {
    plat::Label** items[] = {&lblNick, &lblNumber, &lblAdmit, &lblCapital, &lblRegion};
    const double tops[] = {4560, 4920, 5280, 5760, 6120};
    for (int i = 0; i < 5; ++i)
        *items[i] = plat::newControl<plat::Label>(this, geoLine(FormColour, TextBlue, 12), 2280, tops[i], 3135, 375);
    for (int i = 0; i < 3; ++i) {
        lblFact[i] = plat::newControl<plat::Label>(this, geoLine(FormColour, plat::QBColor(0), 12), 5400,
                                                   4560 + 360 * i, 3495, 375);
        lblFact[i]->setAlignment(plat::AlignLeft);
    }
    Build_Flag_Game({840, 840, 5040, 5040}, {120, 2520, 120, 2520}, 3255, 2295);
}

// ---------------------------------------------------------------- load

void frmGeo::Form_Load() {
    Load_Window();
    Nick_Left = lblNick->Left();
    AK_Lit = 0;
    HI_Lit = 0;
    picAK->setPicture(Geo_Picture(QStringLiteral("akblue.bmp"), InsetWidth, picAK->Height()));
    picHI->setPicture(Geo_Picture(QStringLiteral("hiblue.bmp"), InsetWidth, picHI->Height()));
    if (Load_Geo_File(*this, QStringLiteral("usgeo.dat"), UsGeoLayout(), Title, State_Data, QStringLiteral("usplaces.png"),
                      QSizeF(MapWidth, MapHeight), Map_Places))
        Check_Pictures(State_Maps());
}

QStringList frmGeo::State_Maps() const {
    QStringList maps{QStringLiteral("akyellow.bmp"), QStringLiteral("hiyellow.bmp"), QStringLiteral("akblue.bmp"),
                     QStringLiteral("hiblue.bmp")};
    for (int i = 1; i <= State_Data.Count; ++i) {
        if (i != Alaska && i != Hawaii) maps << State_Map(i);
    }
    return maps;
}

// ---------------------------------------------------------------- map, insets and clue items

// The plain map is drawn the first time a mode shows it: the window opens at the mode buttons,
// where it is hidden, and drawing it is much of what opening the window would otherwise cost.
void frmGeo::Plain_Map() {
    if (imgUSA->Picture().isNull())
        imgUSA->setPicture(plat::LoadResourcePicture(QStringLiteral("usa.svg"),
                                                     QSize(plat::toPixels(MapWidth), plat::toPixels(MapHeight))));
    picMap->setPicture(imgUSA->Picture());
}

void frmGeo::Show_Clue(int item) {
    switch (item) {
        case 1:
            if (Quiz.State_Num == Alaska) {
                Plain_Map();
                picAK->setPicture(Geo_Picture(QStringLiteral("akyellow.bmp"), InsetWidth, picAK->Height()));
                AK_Lit = 1;
            } else if (Quiz.State_Num == Hawaii) {
                Plain_Map();
                picHI->setPicture(Geo_Picture(QStringLiteral("hiyellow.bmp"), InsetWidth, picHI->Height()));
                HI_Lit = 1;
            } else {
                picMap->setPicture(Geo_Picture(State_Map(Quiz.State_Num), MapWidth, MapHeight));
            }
            break;
        case 2: imgFlag->setPicture(Geo_Picture(Flag_File(Quiz.State_Num), 1455 * 2, 975 * 2)); break;
        case 3: lblAbbr->setCaption(Field(Abbr)); break;
        case 4: lblNick->setCaption(Field(Nickname)); break;
        case 5: {
            const QString ordinal = State_Ordinal(Field(Order));
            if (!ordinal.isNull()) lblNumber->setCaption(ordinal);
            break;
        }
        case 6: lblAdmit->setCaption(QStringLiteral("Admitted-") % Field(Admitted)); break;
        case 7: lblCapital->setCaption(QStringLiteral("Capital-") % Field(Capital)); break;
        case 8: lblRegion->setCaption(Field(Region) % QStringLiteral(" Region")); break;
        case 9:
        case 10:
        case 11: lblFact[item - 9]->setCaption(Field(FirstFact + item - 9)); break;
        default: break;
    }
}

void frmGeo::Show_State() {
    lblName->setCaption(Field(Name));
    for (int item = 1; item <= GeoClues; ++item) Show_Clue(item);
}

void frmGeo::Reset_Insets() {
    if (AK_Lit != 0) {
        picAK->setPicture(Geo_Picture(QStringLiteral("akblue.bmp"), InsetWidth, picAK->Height()));
        AK_Lit = 0;
    }
    if (HI_Lit != 0) {
        picHI->setPicture(Geo_Picture(QStringLiteral("hiblue.bmp"), InsetWidth, picHI->Height()));
        HI_Lit = 0;
    }
}

void frmGeo::picAK_MouseDown(int, int, double, double) {
    if (Map_Active != 0) Map_Pressed(Alaska);
}

void frmGeo::picHI_Click() {
    if (Map_Active != 0) Map_Pressed(Hawaii);
}

void frmGeo::Map_Pressed(int place) {
    Reset_Insets();
    GeoWindow::Map_Pressed(place);
}

// ---------------------------------------------------------------- what this window does in the modes

void frmGeo::Lay_Out_Mode() {
    const bool review = Mode == GeoReview || Mode == GeoName;
    fraChoice->setLeft(review ? Choice_Left : picMap->Left() + (picMap->Width() - fraChoice->Width()) * 0.5);
    if (review) {
        for (plat::Control* c : std::initializer_list<plat::Control*>{lblAbbr, lblNick, lblNumber, lblAdmit})
            c->setVisible(true);
        lblNick->setLeft(Nick_Left);
    }
    switch (Mode) {
        case GeoCapitals:
            lblCapital->Move(picMap->Left() + (picMap->Width() - lblCapital->Width()) * 0.5,
                             picMap->Top() + picMap->Height() + 100);
            lblCapital->setVisible(true);
            break;
        case GeoFind:
            // lblNick carries the region hint, under the map.
            lblNick->setLeft(picMap->Left() + (picMap->Width() - lblNick->Width()) * 0.5);
            break;
        case GeoFlags:
            lblCapital->Move((Width() - lblCapital->Width()) * 0.5,
                             imgFlagGame[1]->Top() + imgFlagGame[1]->Height() + 150);
            lblCapital->setVisible(true);
            return;  // the insets keep what they show
        default: break;
    }
    Reset_Insets();
}

void frmGeo::Show_Map() {
    picMap->setVisible(true);
    picAK->setVisible(true);
    picHI->setVisible(true);
}

void frmGeo::Hide_Own_Controls() {
    for (plat::Control* c : std::initializer_list<plat::Control*>{lblAbbr, lblNick, lblNumber, lblAdmit, picAK, picHI})
        c->setVisible(false);
}

void frmGeo::Leave_Place(bool forward) {
    if (forward) {
        Reset_Insets();
        return;
    }
    if (Quiz.State_Num == Alaska && AK_Lit != 0) {
        picAK->setPicture(Geo_Picture(QStringLiteral("akblue.bmp"), InsetWidth, picAK->Height()));
        AK_Lit = 0;
    }
    if (Quiz.State_Num == Hawaii && HI_Lit != 0) {
        picHI->setPicture(Geo_Picture(QStringLiteral("hiblue.bmp"), InsetWidth, picHI->Height()));
        HI_Lit = 0;
    }
}

void frmGeo::Clear_Map() {
    Plain_Map();
    Reset_Insets();
}

void frmGeo::Clear_Own_Clues() {
    for (plat::Label* l : {lblAbbr, lblNick, lblNumber, lblAdmit}) l->setCaption(QString());
}

void frmGeo::Hide_Find_Hint() { lblNick->setVisible(false); }

void frmGeo::Before_Next() {
    if (Mode == GeoFind) lblNick->setVisible(false);
}

void frmGeo::Show_Region() {
    lblNick->setCaption(Field(Region) % QStringLiteral(" Region"));
    lblNick->setVisible(true);
}

double frmGeo::Big_Flag_Left() const { return (Width() - imgFlagGame.at(0)->Width()) * 0.5; }

QString frmGeo::Flag_File(int record) const { return State_Data.field(record, Abbr) % QStringLiteral("flag.wmf"); }

QString frmGeo::State_Map(int record) const { return State_Data.field(record, Abbr) % QStringLiteral("map.wmf"); }

// A wrong answer, typed or pressed on the map, counts as a typed try under Type-In only.
bool frmGeo::Typed_Try() const { return Geo_Answer_Type == 1; }
