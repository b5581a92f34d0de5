#include "GeoWindow.h"

#include "Picture.h"
#include "Rnd.h"
#include "Routines.h"
#include "RuntimeError.h"
#include "frmMenu.h"

#include <QStringBuilder>

plat::Look geoLine(const QColor& back, const QColor& fore, double points) {
    return {.fore = fore,
            .back = back,
            .font = QStringLiteral("Arial"),
            .points = points,
            .alignment = plat::AlignCenter,
            .singleLine = true,
            .hidden = true};
}

plat::Image* Geo_Flag(QWidget* parent, double left, double top, double width, double height) {
    auto* flag = plat::newControl<plat::Image>(parent, left, top, width, height);
    flag->KeepShape = true;
    flag->Outline = plat::RGB(64, 64, 64);
    flag->setVisible(false);
    return flag;
}

plat::Frame* Geo_Option_Frame(QWidget* parent, double left, double top, double width, double height,
                              const QString& caption, std::map<int, plat::OptionButton*>& options,
                              const QString& first, const QString& second, double firstTop, double step,
                              const std::function<void(int)>& handler) {
    const plat::Look yellowOnRed{.fore = plat::QBColor(14), .back = plat::QBColor(12)};
    plat::Look hidden = yellowOnRed;
    hidden.hidden = true;
    auto* frame = plat::newControl<plat::Frame>(parent, hidden, left, top, width, height, caption);
    const QString captions[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        auto* option = plat::newControl<plat::OptionButton>(frame, yellowOnRed, 120, firstTop + step * i, width - 240,
                                                            315, captions[i]);
        option->Click = [handler, i] { handler(i); };
        options[i] = option;
    }
    return frame;
}

QImage Geo_Picture(const QString& name, double widthTwips, double heightTwips) {
    try {
        return plat::LoadPicture(Full_Path(name), QSize(plat::toPixels(widthTwips), plat::toPixels(heightTwips)));
    } catch (const plat::RuntimeError&) {
        return QImage();
    }
}

namespace {

void Refuse_Geo_Content(plat::Form& window, const plat::RuntimeError& error, const QString& title) {
    Refuse_Content(window, QStringLiteral("File missing/incomplete - Reinstall program\r\r") % error.description(), title);
}

}  // namespace

bool Load_Geo_File(plat::Form& window, const QString& fileName, const GeoFileLayout& layout, const QString& title,
                   GeoFile& data, const QString& lookupName, QSizeF mapSize, GeoLookup& lookup) {
    try {
        data = loadGeoFile(Full_Path(fileName), layout);
        lookup = loadGeoLookup(Full_Path(lookupName), mapSize.width(), mapSize.height(), layout.Records);
        return true;
    } catch (const plat::RuntimeError& error) {
        Refuse_Geo_Content(window, error, title);
        return false;
    }
}

// ---------------------------------------------------------------- the window both quizzes are

GeoWindow::GeoWindow(const GeoQuiz& quiz, const QString& title, const QStringList& modeCaptions, GeoWays ways,
                     int nameField, int capitalField)
    : Quiz(quiz),
      Title(title),
      Mode_Captions(modeCaptions),
      Ways(ways),
      Name_Field(nameField),
      Capital_Field(capitalField) {
    setCaption(Title);
}

bool GeoWindow::Check_Pictures(const QStringList& maps) {
    QStringList paths;
    for (const QString& map : maps) paths << Full_Path(map);
    for (int i = 1; i <= Places().Count; ++i) paths << Full_Path(Flag_File(i));
    try {
        plat::CheckPictures(paths);
        return true;
    } catch (const plat::RuntimeError& error) {
        Refuse_Geo_Content(*this, error, Title);
        return false;
    }
}

void GeoWindow::Build_Choices(double left, double top, const QColor& panel, const QColor& back) {
    Shape2 = plat::newControl<plat::Shape>(this, left - 240, top - 240, 3855, 4935);
    Shape2->setFillStyle(plat::FillSolid);
    Shape2->setFillColor(panel);
    Shape2->setBorderColor(panel);
    fraChoices = plat::newControl<plat::Frame>(this, left, top, 3375, 4455, QStringLiteral("Choices"));
    fraChoices->setFont(QStringLiteral("Times New Roman"), 24);
    fraChoices->setBackColor(back);
    const int rows[] = {GeoReview, GeoName, GeoFind, GeoCapitals, GeoFlags};
    for (int row = 0; row < 5; ++row) {
        const int index = rows[row];
        auto* button = plat::newControl<plat::Button3D>(fraChoices, 240, 720 + 720 * row, 2895, 615,
                                                        Mode_Captions.at(index));
        button->setFont(QStringLiteral("Arial"), 12, true);
        button->Click = [this, index] { cmdChoice_Click(index); };
        cmdChoice[index] = button;
    }
}

void GeoWindow::Build_Help_Exit(double left, double top, const QColor& back) {
    fraChoice = plat::newControl<plat::Frame>(this, left, top, 2535, 855);
    fraChoice->setBackColor(back);
    cmdHelp = plat::newControl<plat::Button3D>(fraChoice, 120, 240, 1095, 495, QStringLiteral("&Help"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    cmdExit = plat::newControl<plat::Button3D>(fraChoice, 1320, 240, 1095, 495, QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };
}

void GeoWindow::Build_Arrows(double left, double top, double width, const QString& hint, double nextLeft,
                             const QColor& back, const QColor& text) {
    fraNext = plat::newControl<plat::Frame>(this, left, top, width, 1575);
    fraNext->setBackColor(back);
    fraNext->setVisible(false);
    Label1 = plat::newControl<plat::Label>(fraNext, 120, 240, width - 240, 615);
    Label1->setBackColor(back);
    Label1->setForeColor(text);
    Label1->setFont(QStringLiteral("Arial"), 9.75, true);
    Label1->setAlignment(plat::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setCaption(hint);
    const QSize arrow(plat::toPixels(375), plat::toPixels(375));
    cmdPrevious = plat::newPictureButton(fraNext, plat::Look{}, 240, 960, 615, 495, QStringLiteral("arrowleft.svg"), arrow);
    cmdPrevious->Click = [this] { cmdPrevious_Click(); };
    cmdNext = plat::newPictureButton(fraNext, plat::Look{}, nextLeft, 960, 615, 495, QStringLiteral("arrowright.svg"), arrow);
    cmdNext->Click = [this] { cmdNext_Click(); };
}

void GeoWindow::Build_Flag_Game(const double (&lefts)[4], const double (&tops)[4], double width, double height) {
    Game_Flag_Width = width;
    Game_Flag_Height = height;
    for (int k = 0; k < 4; ++k) {
        auto* flag = Geo_Flag(this, lefts[k], tops[k], width, height);
        flag->Click = [this, k] { imgFlagGame_Click(k); };
        imgFlagGame[k] = flag;
    }
}

void GeoWindow::Build_Answers(double left, double top, double width, const QRectF& box, double buttonTop,
                              double buttonHeight, const QColor& text) {
    for (int i = 1; i <= 4; ++i) {
        plat::Label* answer = plat::newControl<plat::Label>(this, geoLine(plat::QBColor(15), text, 11.25), left,
                                                            top + 360 * (i - 1), width, 375);
        answer->Click = [this, i] { lblanswer_Click(i); };
        lblanswer[i] = answer;
    }
    txtAnswer = plat::newControl<plat::TextBox>(this, box.left(), box.top(), box.width(), box.height());
    txtAnswer->setFont(QStringLiteral("Arial"), 12);
    txtAnswer->setVisible(false);
    txtAnswer->KeyPress = [this](int& keyAscii) { txtAnswer_KeyPress(keyAscii); };
    cmdClue = plat::newControl<plat::CommandButton>(this, left, buttonTop, 975, buttonHeight, QStringLiteral("&Clue"));
    cmdClue->setVisible(false);
    cmdClue->Click = [this] { cmdClue_Click(); };
    cmdSee = plat::newControl<plat::CommandButton>(this, 1200, buttonTop, 975, buttonHeight, QStringLiteral("&Answer"));
    cmdSee->setVisible(false);
    cmdSee->Click = [this] { cmdSee_Click(); };
}

void GeoWindow::Build_Options(const QRectF& type, const QRectF& which, const QString& second,
                              const QString& findFirst, double firstTop, double step) {
    fraType = Geo_Option_Frame(this, type.left(), type.top(), type.width(), type.height(), QStringLiteral("Answer Type"),
                               optType, QStringLiteral("Multiple Choice"), QStringLiteral("Type-In"), firstTop, step,
                               [this](int i) { optType_Click(i); });
    const QString choose = QStringLiteral("Choose");
    auto direction = [&](std::map<int, plat::OptionButton*>& options, const QString& first,
                         const std::function<void(int)>& handler) {
        return Geo_Option_Frame(this, which.left(), which.top(), which.width(), which.height(), choose, options, first,
                                second, firstTop, step, handler);
    };
    fraWhich = direction(optWhich1, QStringLiteral("Name Capital"), [this](int i) { optWhich1_Click(i); });
    fraWhich2 = direction(optWhich2, findFirst, [this](int i) { optWhich2_Click(i); });
    fraWhich3 = direction(optWhich3, QStringLiteral("Pick Flag"), [this](int i) { optWhich3_Click(i); });
}

void GeoWindow::Load_Window() {
    plat::Randomize();
    CentreOnScreen();
    Capital_Left = lblCapital->Left();
    Capital_Top = lblCapital->Top();
    See_Left = cmdSee->Left();
    Flag_Left = imgFlagGame[0]->Left();
    Flag_Top = imgFlagGame[0]->Top();
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    Uhoh_Wav = Full_Path(QStringLiteral("uhoh.wav"));
    Ding_Wav = Full_Path(QStringLiteral("ding.wav"));
    Playing = 0;
    Choice_Left = fraChoice->Left();
    Choice_Top = fraChoice->Top();
    fraChoice->setLeft((ScaleWidth() - fraChoice->Width()) / 2);
    Map_Active = 0;
}

// ---------------------------------------------------------------- modes

void GeoWindow::Hide_Mode_Controls() {
    for (plat::Control* c : std::initializer_list<plat::Control*>{fraNext, Shape1, lblName, lblCapital, lblRegion,
                                                                   imgFlag, picMap, fraType, fraWhich, fraWhich2,
                                                                   fraWhich3, cmdClue, cmdSee, txtAnswer})
        c->setVisible(false);
    Hide_Own_Controls();
    for (auto& [i, fact] : lblFact) fact->setVisible(false);
    for (auto& [i, answer] : lblanswer) answer->setVisible(false);
    for (auto& [i, flag] : imgFlagGame) flag->setVisible(false);
}

void GeoWindow::Enable_Answer_Type(bool enabled) {
    for (auto& [i, option] : optType) option->setEnabled(enabled);
}

void GeoWindow::cmdChoice_Click(int index) {
    Mode = index;
    Mode_Starting();
    fraChoices->setVisible(false);
    Shape2->setVisible(false);
    cmdExit->setCaption(QStringLiteral("&Stop"));
    Playing = 1;
    setCaption(Title % QLatin1Char('-') % Mode_Captions.at(Mode));
    Refresh();

    Lay_Out_Mode();
    if (Mode == GeoReview || Mode == GeoName) {
        // Every clue item in its place.
        for (plat::Control* c : std::initializer_list<plat::Control*>{Shape1, lblName, lblCapital, lblRegion, imgFlag})
            c->setVisible(true);
        for (auto& [i, fact] : lblFact) fact->setVisible(true);
        lblCapital->Move(Capital_Left, Capital_Top);
    }
    if (Mode != GeoReview) {
        Answer_Shown = 0;
        cmdSee->setCaption(QStringLiteral("&Answer"));
        cmdSee->setLeft(Mode == GeoName ? See_Left
                                        : lblanswer[1]->Left() + (lblanswer[1]->Width() - cmdSee->Width()) * 0.5);
        cmdSee->setVisible(true);
        fraType->setVisible(true);
    }
    if (Mode == GeoCapitals || Mode == GeoFind) {
        Shape1->setVisible(true);
        lblName->setVisible(true);
    }
    const int typed = Ways.Answer_Type;
    switch (Mode) {
        case GeoReview:
            fraNext->setVisible(true);
            Quiz.Draw_State();
            Show_Place();
            Map_Active = 1;
            break;
        case GeoCapitals:
            Enable_Answer_Type(true);
            fraWhich->setVisible(true);
            Quiz.Start_Series();
            optType[typed]->setValueSilently(true);
            optWhich1[Ways.Capital_Way]->setValueSilently(true);
            optType_Click(typed);
            New_Question();
            break;
        case GeoName:
            cmdClue->setVisible(true);
            Enable_Answer_Type(true);
            optType[typed]->setValueSilently(true);
            optType_Click(typed);
            New_Question();
            break;
        case GeoFind:
            Enable_Answer_Type(Ways.Find_Way == 1);
            fraWhich2->setVisible(true);
            Quiz.Start_Series();
            optType[typed]->setValueSilently(true);
            if (Ways.Find_Way == 1) optType_Click(typed);
            optWhich2[Ways.Find_Way]->setValueSilently(true);
            optWhich2_Click(Ways.Find_Way);
            break;
        case GeoFlags:
            Enable_Answer_Type(Ways.Flag_Way == 1);
            fraWhich3->setVisible(true);
            Quiz.Start_Series();
            optType[typed]->setValueSilently(true);
            if (Ways.Flag_Way == 1) optType_Click(typed);
            optWhich3[Ways.Flag_Way]->setValueSilently(true);
            optWhich3_Click(Ways.Flag_Way);
            return;  // the map stays hidden
        default: break;
    }
    Show_Map();
}

void GeoWindow::cmdExit_Click() {
    if (Playing != 0) {
        Playing = 0;
        Map_Active = 0;
        setCaption(Title);
        Refresh();
        Hide_Mode_Controls();
        cmdExit->setCaption(QStringLiteral("E&xit"));
        fraChoice->Move((ScaleWidth() - fraChoice->Width()) / 2, Choice_Top);
        fraChoices->setVisible(true);
        Shape2->setVisible(true);
        return;
    }
    Unload();
    plat::Forms::get<frmMenu>().Show();
}

void GeoWindow::closeBoxPressed() {
    if (Playing != 0) cmdExit_Click();
    cmdExit_Click();
}

void GeoWindow::cmdHelp_Click() { Show_Help(HelpContextID); }

void GeoWindow::cmdNext_Click() {
    Leave_Place(true);
    Quiz.State_Num = Quiz.State_Num >= Places().Count ? 1 : Quiz.State_Num + 1;
    Show_Place();
}

void GeoWindow::cmdPrevious_Click() {
    Leave_Place(false);
    Quiz.State_Num = Quiz.State_Num <= 1 ? Places().Count : Quiz.State_Num - 1;
    Show_Place();
}

void GeoWindow::optType_Click(int index) {
    Ways.Answer_Type = index;
    if (index != 0 && index != 1) return;
    const bool typed = index == 1;
    if (typed) txtAnswer->setText(QString());
    txtAnswer->setVisible(typed);
    for (auto& [i, answer] : lblanswer) answer->setVisible(!typed);
    if (typed) txtAnswer->SetFocus();
}

void GeoWindow::optWhich1_Click(int index) {
    if (Quiz.Question_Count == 0) return;
    if (index != Ways.Capital_Way) {
        Ways.Capital_Way = index;
        Answer_Shown = 1;  // moves on as Next does
    } else {
        Answer_Shown = 0;  // shows the answer
    }
    cmdSee_Click();
}

void GeoWindow::optWhich2_Click(int index) {
    Hide_Find_Hint();
    Ways.Find_Way = index;
    Answer_Shown = 0;
    cmdSee->setCaption(QStringLiteral("&Answer"));
    if (index == 0) {
        Map_Active = 1;
        Enable_Answer_Type(false);
        txtAnswer->setVisible(false);
        for (auto& [i, answer] : lblanswer) answer->setVisible(false);
    } else if (index == 1) {
        Map_Active = 0;
        Enable_Answer_Type(true);
        optType_Click(Ways.Answer_Type);
    }
    New_Question();
}

void GeoWindow::optWhich3_Click(int index) {
    Ways.Flag_Way = index;
    Answer_Shown = 0;
    cmdSee->setCaption(QStringLiteral("&Answer"));
    if (index == 0) {
        Enable_Answer_Type(false);
        txtAnswer->setVisible(false);
        imgFlagGame[0]->Move(Flag_Left, Flag_Top);
        for (int k = 1; k <= 4; ++k) {
            lblanswer[k]->setVisible(false);
            imgFlagGame[k - 1]->setVisible(true);
        }
    } else if (index == 1) {
        // One big flag where the map would be.
        imgFlagGame[0]->Move(Big_Flag_Left(), picMap->Top() + picMap->Height() * 0.3);
        imgFlagGame[0]->setVisible(true);
        for (int k = 1; k <= 3; ++k) imgFlagGame[k]->setVisible(false);
        Enable_Answer_Type(true);
        optType_Click(Ways.Answer_Type);
    }
    New_Question();
}

// ---------------------------------------------------------------- questions

void GeoWindow::Show_Names_On_Offer() {
    Quiz.Pick_Places();
    for (int k = 1; k <= 4; ++k) lblanswer[k]->setCaption(Places().field(Quiz.Choice_Num[k], Name_Field));
}

void GeoWindow::New_Question() {
    if (Mode == GeoCapitals || Mode == GeoFind || Mode == GeoFlags) {
        if (!Quiz.Next_In_Series()) {
            cmdExit_Click();
            return;
        }
    }
    bool focusBox = Ways.Answer_Type == 1;
    switch (Mode) {
        case GeoCapitals:
            Clear_Map();
            if (Ways.Capital_Way == 0) {
                lblName->setCaption(Field(Name_Field));
                lblCapital->setCaption(QString());
                Quiz.Pick_Capitals();
                // The capital and the three wrong ones stand in the four fields from the capital on.
                for (int k = 1; k <= 4; ++k)
                    lblanswer[k]->setCaption(Field(Capital_Field - 1 + Quiz.Capital_Order[k]));
                Show_Clue(1);
            } else {
                lblName->setCaption(QString());
                lblCapital->setCaption(QStringLiteral("Capital-") % Field(Capital_Field));
                Show_Names_On_Offer();
            }
            Quiz.Clue_Count = 1;
            break;
        case GeoName:
            Quiz.New_Clue_Question();
            Clear_Map();
            imgFlag->setPicture(QImage());
            for (plat::Label* l : {lblName, lblCapital, lblRegion}) l->setCaption(QString());
            Clear_Own_Clues();
            for (auto& [i, fact] : lblFact) fact->setCaption(QString());
            for (int k = 1; k <= 4; ++k) lblanswer[k]->setCaption(Places().field(Quiz.Choice_Num[k], Name_Field));
            Show_Clue(Quiz.Clue_Order[1]);
            Quiz.Clue_Count = 1;
            break;
        case GeoFind:
            Clear_Map();
            Quiz.Clue_Count = 1;
            if (Ways.Find_Way == 0) {
                lblName->setCaption(Field(Name_Field));
                Map_Active = 1;
                focusBox = false;
            } else {
                lblName->setCaption(QString());
                Show_Names_On_Offer();
                Show_Clue(1);
            }
            break;
        case GeoFlags:
            Show_Names_On_Offer();
            Quiz.Clue_Count = 1;
            if (Ways.Flag_Way == 0) {
                for (int k = 1; k <= 4; ++k) {
                    imgFlagGame[k - 1]->setPicture(
                        Geo_Picture(Flag_File(Quiz.Choice_Num[k]), Game_Flag_Width * 2, Game_Flag_Height * 2));
                }
                lblCapital->setCaption(Field(Name_Field));
                focusBox = false;
            } else {
                lblCapital->setCaption(QString());
                imgFlagGame[0]->setPicture(
                    Geo_Picture(Flag_File(Quiz.State_Num), Game_Flag_Width * 2, Game_Flag_Height * 2));
            }
            break;
        default: return;
    }
    if (focusBox) {
        txtAnswer->setText(QString());
        txtAnswer->SetFocus();
    }
}

void GeoWindow::lblanswer_Click(int index) {
    if (Answer_Shown != 0) return;
    Play_Sound(Ding_Wav, SoundWait);
    if (index == Quiz.Correct_Choice) {
        Play_Sound(Tada_Wav, SoundBackground);
        cmdSee_Click();
        return;
    }
    Play_Sound(Uhoh_Wav, SoundWait);
    After_Wrong_Try(false);
}

void GeoWindow::imgFlagGame_Click(int index) {
    if (Ways.Flag_Way != 1) lblanswer_Click(index + 1);
}

void GeoWindow::txtAnswer_KeyPress(int& keyAscii) {
    if (keyAscii == 13 && Answer_Shown == 0) Judge_Typed();
}

void GeoWindow::picMap_MouseDown(int, int, double x, double y) {
    if (Map_Active == 0) return;
    const int place = Map_Places.Place_At(x, y);
    if (place == 0 || (place == GeoOtherLand && Mode != GeoFind)) return;
    Map_Pressed(place);
}

void GeoWindow::Map_Pressed(int place) {
    if (Mode == GeoReview) {
        Quiz.State_Num = place;
        Show_Place();
    } else if (Mode == GeoFind) {
        txtAnswer->setText(place == GeoOtherLand ? QString() : Places().field(place, Name_Field));
        Answer_Shown = 0;
        Judge_Typed();
    }
}

const QStringList& GeoWindow::Typed_Answers() const {
    if (Known_Names.isEmpty())
        Known_Names = Geo_Answers(Places(), Name_Field, Capital_Field) << Geo_Place_Names(AppFolder);
    return Known_Names;
}

void GeoWindow::Judge_Typed() {
    const QString& expected =
        Mode == GeoCapitals && Ways.Capital_Way == 0 ? Field(Capital_Field) : Field(Name_Field);
    Play_Sound(Ding_Wav, SoundWait);
    if (Typed_Right(txtAnswer->Text(), expected, Typed_Answers())) {
        Play_Sound(Tada_Wav, SoundBackground);
        cmdSee_Click();
        Map_Active = 0;
        return;
    }
    Play_Sound(Uhoh_Wav, SoundWait);
    txtAnswer->setText(QString());
    After_Wrong_Try(Typed_Try());
}

void GeoWindow::After_Wrong_Try(bool typed) {
    const int way = Mode == GeoCapitals ? Ways.Capital_Way : Mode == GeoFind ? Ways.Find_Way : Ways.Flag_Way;
    switch (Quiz.Wrong_Try(Mode, way, typed)) {
        case GeoStep::Show_Map: Show_Clue(1); break;
        case GeoStep::Show_Clue: Show_Clue(Quiz.Clue_Order[Quiz.Clue_Count]); break;
        case GeoStep::Show_Region: Show_Region(); break;
        case GeoStep::Reveal: cmdSee_Click(); break;
        case GeoStep::Nothing: break;
    }
}

void GeoWindow::cmdClue_Click() {
    const bool last = Quiz.Clue_Pressed();
    Play_Sound(Ding_Wav, SoundWait);
    if (last) {
        lblName->setCaption(Field(Name_Field));
        if (Ways.Answer_Type == 1) txtAnswer->setText(Field(Name_Field));
        Answer_Shown = 1;
        cmdClue->setVisible(false);
        cmdSee->setCaption(QStringLiteral("&Next"));
        cmdSee->SetFocus();
        return;
    }
    Show_Clue(Quiz.Clue_Order[Quiz.Clue_Count]);
    if (Ways.Answer_Type == 1) txtAnswer->SetFocus();
}

void GeoWindow::cmdSee_Click() {
    if (Answer_Shown == 1) {
        Before_Next();
        Answer_Shown = 0;
        cmdSee->setCaption(QStringLiteral("&Answer"));
        if (Mode == GeoName) cmdClue->setVisible(true);
        New_Question();
        return;
    }
    if (Answer_Shown == 0) Show_Answer();
}

void GeoWindow::Show_Answer() {
    // The answer goes into the typed-answer box too (some windows only when it is shown).
    const bool fillBox = Answer_Fills_Hidden_Box || Ways.Answer_Type == 1;
    auto answer = [&](int field) {
        if (fillBox) txtAnswer->setText(Field(field));
    };
    switch (Mode) {
        case GeoCapitals:
            if (Ways.Capital_Way == 0) {
                lblCapital->setCaption(QStringLiteral("Capital-") % Field(Capital_Field));
                answer(Capital_Field);
            } else {
                lblName->setCaption(Field(Name_Field));
                answer(Name_Field);
                Show_Clue(1);
            }
            break;
        case GeoName:
            for (int k = Quiz.Clue_Count; k <= Quiz.Clues; ++k) Show_Clue(Quiz.Clue_Order[k]);
            lblName->setCaption(Field(Name_Field));
            answer(Name_Field);
            cmdClue->setVisible(false);
            break;
        case GeoFind:
            if (Ways.Find_Way == 0) {
                Show_Clue(1);
                Map_Active = 0;  // the answer is on the map: no more presses are judged
            } else {
                lblName->setCaption(Field(Name_Field));
                answer(Name_Field);
                Show_Clue(1);
            }
            break;
        case GeoFlags:
            if (Ways.Flag_Way == 0) {
                for (int k = 1; k <= 4; ++k) {
                    if (k != Quiz.Correct_Choice) imgFlagGame[k - 1]->setPicture(QImage());
                }
            } else {
                lblCapital->setCaption(Field(Name_Field));
                answer(Name_Field);
            }
            break;
        default: break;
    }
    Answer_Shown = 1;
    cmdSee->setCaption(QStringLiteral("&Next"));
    cmdSee->SetFocus();
}
