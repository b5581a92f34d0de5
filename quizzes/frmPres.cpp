#include "frmPres.h"

#include "Picture.h"
#include "Rnd.h"
#include "Routines.h"
#include "RuntimeError.h"
#include "Settings.h"
#include "frmMenu.h"

#include <QStringBuilder>

namespace {

const QString CR = QStringLiteral("\r");
const QString Title = QStringLiteral("US Presidents");
const QColor FormColour = plat::RGB(200, 224, 255);
const QColor NameColour = plat::QBColor(15);
const QColor FrameColour = plat::QBColor(1);

// The labels show one centred line on the window's colour; those of the modes are hidden until
// their mode shows them.
const plat::Look OneLine{.back = FormColour, .alignment = plat::AlignCenter, .singleLine = true};
plat::Look hiddenLine(const QString& font, double points) {
    return {.back = FormColour,
            .font = font,
            .points = points,
            .alignment = plat::AlignCenter,
            .singleLine = true,
            .hidden = true};
}
const plat::Look NameLine{.back = NameColour,
                          .font = QStringLiteral("Arial"),
                          .points = 20.25,
                          .bold = true,
                          .alignment = plat::AlignCenter,
                          .singleLine = true,
                          .hidden = true};

plat::Shape* frameShape(QWidget* parent, double left, double top, double width, double height) {
    auto* s = plat::newControl<plat::Shape>(parent, left, top, width, height);
    s->setBorderColor(FrameColour);
    s->setBorderWidth(2);
    return s;
}

plat::Image* portrait(QWidget* parent, double left, double top, double width, double height) {
    auto* image = plat::newControl<plat::Image>(parent, left, top, width, height);
    image->Stretch = true;
    return image;
}

}  // namespace

frmPres::frmPres() {
    setCaption(Title);
    setClientSize(7680, 6150);
    setBackColor(FormColour);
    HelpContextID = 11;

    Shape2 = plat::newControl<plat::Shape>(this, 1920, 600, 3855, 3615);
    Shape2->setShape(plat::Shape::RoundedRectangle);
    Shape2->setFillStyle(plat::FillSolid);
    Shape2->setFillColor(FrameColour);
    Shape2->setBorderColor(FrameColour);
    fraChoices = plat::newControl<plat::Frame>(this, 2160, 840, 3375, 3135, QStringLiteral("Choices"));
    fraChoices->setFont(QStringLiteral("Times New Roman"), 24);
    fraChoices->setBackColor(FormColour);
    const std::pair<int, const char*> modes[] = {
        {1, "Review Presidents"}, {3, "Name the President"}, {2, "Who Is Missing?"}};
    for (int row = 0; row < 3; ++row) {
        const auto [index, caption] = modes[row];
        auto* button = plat::newControl<plat::Button3D>(fraChoices, 240, 720 + 720 * row, 2895, 615,
                                                        QString::fromLatin1(caption));
        button->setFont(QStringLiteral("Arial"), 12, true);
        button->Click = [this, index = index] { cmdChoice_Click(index); };
        cmdChoice[index] = button;
    }

    fraChoice = plat::newControl<plat::Frame>(this, 4920, 5160, 2535, 855);
    fraChoice->setBackColor(FormColour);
    cmdHelp = plat::newControl<plat::Button3D>(fraChoice, 120, 240, 1095, 495, QStringLiteral("&Help"));
    cmdHelp->Click = [this] { cmdHelp_Click(); };
    cmdExit = plat::newControl<plat::Button3D>(fraChoice, 1320, 240, 1095, 495, QStringLiteral("E&xit"));
    cmdExit->Click = [this] { cmdExit_Click(); };

    Frame1 = plat::newControl<plat::Frame>(this, 960, 5160, 3375, 855, QStringLiteral("Answer Type"));
    Frame1->setBackColor(FormColour);
    Frame1->setVisible(false);
    optType[0] = plat::newControl<plat::OptionButton>(Frame1, 240, 360, 1695, 375, QStringLiteral("Multiple Choice"));
    optType[1] = plat::newControl<plat::OptionButton>(Frame1, 2040, 360, 1215, 375, QStringLiteral("Type-In"));
    for (auto& [index, option] : optType) {
        option->setBackColor(FormColour);
        option->Click = [this, index = index] { optType_Click(index); };
    }

    fraNext = plat::newControl<plat::Frame>(this, 5280, 2880, 1935, 1095);
    fraNext->setBackColor(FormColour);
    fraNext->setVisible(false);
    const QSize arrow(plat::toPixels(375), plat::toPixels(375));
    cmdPrevious = plat::newPictureButton(fraNext, plat::Look{}, 240, 240, 615, 495, QStringLiteral("arrowleft.svg"), arrow);
    cmdPrevious->Click = [this] { cmdPrevious_Click(); };
    cmdNext = plat::newPictureButton(fraNext, plat::Look{}, 1080, 240, 615, 495, QStringLiteral("arrowright.svg"), arrow);
    cmdNext->Click = [this] { cmdNext_Click(); };
    Label1[0] = plat::newControl<plat::Label>(fraNext, OneLine, 120, 720, 855, 255, QStringLiteral("Previous"));
    Label1[1] = plat::newControl<plat::Label>(fraNext, OneLine, 960, 720, 855, 255, QStringLiteral("Next"));

    Build_Items();
    Build_Who_Row();
    Build_Answers();
}

void frmPres::Build_Items() {
    Shape3 = frameShape(this, 120, 120, 4815, 735);
    Shape3->setShape(plat::Shape::RoundedRectangle);
    Shape3->setFillStyle(plat::FillSolid);
    Shape3->setFillColor(NameColour);
    Shape3->setVisible(false);
    lblName = plat::newControl<plat::Label>(this, NameLine, 120, 240, 4815, 495);

    plat::Label** items[] = {&lblNumber, &lblDate, &lblPlace, &lblTerm, &lblParty};
    const double tops[] = {960, 1320, 1680, 2280, 2640};
    for (int i = 0; i < 5; ++i)
        *items[i] =
            plat::newControl<plat::Label>(this, hiddenLine(QStringLiteral("Arial"), 15.75), 120, tops[i], 4815, 375);
    for (int i = 0; i < PresFacts; ++i) {
        lblFact[i] = plat::newControl<plat::Label>(this, hiddenLine(QStringLiteral("Times New Roman"), 15.75), 120,
                                                   3360 + 360 * i, 4815, 375);
        // A fact naming a man of a long name ("His Vice President was George H. W. Bush") is a
        // little wider than its line: it is drawn in a little smaller letters, whole.
        lblFact[i]->setShrinkToFit(true);
    }

    Shape1 = frameShape(this, 5280, 120, 1935, 2535);
    Shape1->setVisible(false);
    imgPres = portrait(this, 5400, 240, 1695, 2295);
    imgPres->setVisible(false);
}

void frmPres::Build_Who_Row() {
    const double lefts[] = {240, 2640, 5040};
    for (int j = 1; j <= 3; ++j) {
        plat::Frame* frame = plat::newControl<plat::Frame>(this, lefts[j - 1], 120, 2415, 2535);
        frame->setBackColor(FormColour);
        frame->setVisible(false);
        fraWho[j] = frame;
        Shape4[j - 1] = frameShape(frame, 600, 435, 1215, 1425);
        lblWho[j] = plat::newControl<plat::Label>(frame, OneLine, 120, 120, 2175, 255);
        imgWho[j] = portrait(frame, 720, 480, 975, 1335);
        lblWNum[j] = plat::newControl<plat::Label>(frame, OneLine, 120, 1920, 2175, 255);
        lblWTerm[j] = plat::newControl<plat::Label>(frame, OneLine, 120, 2160, 2175, 255);
    }
}

void frmPres::Build_Answers() {
    for (int i = 1; i <= 4; ++i) {
        auto* answer = plat::newControl<plat::Label>(this, hiddenLine(QStringLiteral("Arial"), 11.25), 4920,
                                                     2760 + 360 * (i - 1), 2655, 375);
        answer->Click = [this, i] { lblanswer_Click(i); };
        lblanswer[i] = answer;
    }
    txtAnswer = plat::newControl<plat::TextBox>(this, 5160, 2880, 2175, 495);
    txtAnswer->setFont(QStringLiteral("Arial"), 15.75);
    txtAnswer->setVisible(false);
    txtAnswer->KeyPress = [this](int& keyAscii) { txtAnswer_KeyPress(keyAscii); };
    cmdClue = plat::newControl<plat::CommandButton>(this, 5040, 4440, 1095, 495, QStringLiteral("&Clue"));
    cmdClue->setVisible(false);
    cmdClue->Click = [this] { cmdClue_Click(); };
    cmdSee = plat::newControl<plat::CommandButton>(this, 6240, 4440, 1095, 495, QStringLiteral("&Answer"));
    cmdSee->setVisible(false);
    cmdSee->Click = [this] { cmdSee_Click(); };
}

// ---------------------------------------------------------------- load

void frmPres::Form_Load() {
    plat::Randomize();
    CentreOnScreen();
    Tada_Wav = Full_Path(QStringLiteral("tada.wav"));
    Uhoh_Wav = Full_Path(QStringLiteral("uhoh.wav"));
    Ding_Wav = Full_Path(QStringLiteral("ding.wav"));
    Text_Left = txtAnswer->Left();
    Choice_Label_Left = lblanswer[1]->Left();
    See_Left = cmdSee->Left();
    Playing = 0;
    Choice_Left = fraChoice->Left();
    Choice_Top = fraChoice->Top();
    fraChoice->setLeft((ScaleWidth() - fraChoice->Width()) / 2);
    try {
        Content = loadPresData(Full_Path(QStringLiteral("uspres.dat")));
    } catch (const plat::RuntimeError& error) {
        Refuse_Broken_Content(QStringLiteral("US Presidents cannot read its list of presidents."), error);
        return;
    }
    // The portraits are questions' hints and answers: each must be there to be shown.
    try {
        QStringList paths;
        for (const QString& picture : Content.Picture_Files()) paths << Full_Path(picture);
        plat::CheckPictures(paths);
    } catch (const plat::RuntimeError& error) {
        Refuse_Broken_Content(QStringLiteral("US Presidents cannot show its pictures of the presidents."), error);
    }
}

void frmPres::Refuse_Broken_Content(const QString& what, const plat::RuntimeError& error) {
    Refuse_Content(*this, what % CR % CR % error.description() % CR % CR % QStringLiteral("Please reinstall the program."),
                   Title);
}

// ---------------------------------------------------------------- items about a president

QImage frmPres::Picture_Of(int record) const {
    try {
        return plat::LoadPicture(Full_Path(Content.Picture_File(record)));
    } catch (const plat::RuntimeError&) {
        // A lost portrait leaves its box empty; the questions go on without it.
        return QImage();
    }
}

void frmPres::Show_Clue(int item) {
    if (item == 1) {
        imgPres->setPicture(Picture_Of(Quiz.Pres_Num));
    } else if (plat::Label* label = Item_Label(item)) {
        label->setCaption(Content.Item_Text(Quiz.Pres_Num, item));
    }
}

plat::Label* frmPres::Item_Label(int item) const {
    switch (item) {
        case 2: return lblNumber;
        case 3: return lblDate;
        case 4: return lblPlace;
        case 5: return lblTerm;
        case 6: return lblParty;
        case 7:
        case 8:
        case 9:
        case 10: return lblFact.at(item - 7);
        default: return nullptr;
    }
}

void frmPres::Show_President() {
    lblName->setCaption(Content.Name_Text(Quiz.Pres_Num));
    for (int item = 1; item <= PresItems; ++item) Show_Clue(item);
}

// ---------------------------------------------------------------- modes

void frmPres::Show_Mode_Controls(bool on) {
    const bool items = on && Mode != ModeWho;
    for (plat::Control* c : std::initializer_list<plat::Control*>{lblName, lblNumber, lblDate, lblPlace, lblTerm,
                                                                   lblParty, Shape1, Shape3, imgPres})
        c->setVisible(items);
    for (auto& [i, fact] : lblFact) fact->setVisible(items);
    fraNext->setVisible(on && Mode == ModeReview);
    for (auto& [j, frame] : fraWho) frame->setVisible(on && Mode == ModeWho);
    if (on) return;
    Frame1->setVisible(false);
    cmdSee->setVisible(false);
    cmdClue->setVisible(false);
    txtAnswer->setVisible(false);
    for (auto& [i, answer] : lblanswer) answer->setVisible(false);
}

void frmPres::cmdChoice_Click(int index) {
    Mode = index;
    for (auto& [i, button] : cmdChoice) button->setEnabled(false);
    fraChoices->setVisible(false);
    Shape2->setVisible(false);
    fraChoice->setLeft(Choice_Left);
    cmdExit->setCaption(QStringLiteral("&Stop"));
    Playing = 1;

    const QString captions[] = {QString(), QStringLiteral("Review Presidents"), QStringLiteral("Who Is Missing?"),
                                QStringLiteral("Name the President")};
    setCaption(Title % QLatin1Char('-') % captions[Mode]);
    if (Mode == ModeWho) {
        // Centred across the window's outer width.
        txtAnswer->setLeft((Width() - txtAnswer->Width()) / 2);
        for (auto& [i, answer] : lblanswer) answer->setLeft((Width() - lblanswer[1]->Width()) / 2);
        cmdSee->setLeft((Width() - cmdSee->Width()) / 2);
    } else if (Mode == ModeName) {
        txtAnswer->setLeft(Text_Left);
        for (auto& [i, answer] : lblanswer) answer->setLeft(Choice_Label_Left);
        cmdSee->setLeft(See_Left);
    }
    Show_Mode_Controls(true);
    if (Mode == ModeReview) {
        Quiz.Draw_President(Content);
        Show_President();
        return;
    }
    Quiz.Answer_Shown = 0;
    cmdSee->setCaption(QStringLiteral("&Answer"));
    cmdSee->setVisible(true);
    cmdClue->setVisible(Mode == ModeName);
    Frame1->setVisible(true);
    // After a Stop the option may already be selected, when selecting it raises no Click.
    optType[Pres_Answer_Type]->setValueSilently(true);
    optType_Click(Pres_Answer_Type);
    New_Question();
}

void frmPres::cmdNext_Click() {
    Quiz.Pres_Num = Quiz.Pres_Num >= Content.Count ? 1 : Quiz.Pres_Num + 1;
    Show_President();
}

void frmPres::cmdPrevious_Click() {
    Quiz.Pres_Num = Quiz.Pres_Num <= 1 ? Content.Count : Quiz.Pres_Num - 1;
    Show_President();
}

void frmPres::optType_Click(int index) {
    Pres_Answer_Type = index;
    const bool typed = index == 1;
    if (typed) txtAnswer->setText(QString());
    txtAnswer->setVisible(typed);
    for (auto& [i, answer] : lblanswer) answer->setVisible(!typed);
    if (typed) txtAnswer->SetFocus();
}

void frmPres::cmdExit_Click() {
    if (Playing != 0) {
        Playing = 0;
        setCaption(Title);
        Show_Mode_Controls(false);
        cmdExit->setCaption(QStringLiteral("E&xit"));
        fraChoice->Move((ScaleWidth() - fraChoice->Width()) / 2, Choice_Top);
        for (auto& [i, button] : cmdChoice) button->setEnabled(true);
        fraChoices->setVisible(true);
        Shape2->setVisible(true);
        return;
    }
    Unload();
    plat::Forms::get<frmMenu>().Show();
}

void frmPres::closeBoxPressed() {
    if (Playing != 0) cmdExit_Click();
    cmdExit_Click();
}

void frmPres::cmdHelp_Click() { Show_Help(HelpContextID); }

// ---------------------------------------------------------------- questions

void frmPres::New_Question() {
    Quiz.New_Question(Content, Mode);
    for (int i = 1; i <= 4; ++i) lblanswer[i]->setCaption(Content.Name_Text(Quiz.Choice_Num[i]));
    if (Mode != ModeWho) {
        imgPres->setPicture(QImage());
        for (plat::Label* item : {lblName, lblNumber, lblDate, lblPlace, lblTerm, lblParty}) item->setCaption(QString());
        for (auto& [i, fact] : lblFact) fact->setCaption(QString());
        Show_Clue(Quiz.Clue_Order[1]);
    } else {
        for (int j = 1; j <= 3; ++j) {
            const int r = Quiz.Who_Num[j];
            const bool shown = r != Quiz.Pres_Num;
            lblWho[j]->setVisible(shown);
            imgWho[j]->setVisible(shown);
            lblWho[j]->setCaption(Content.Name_Text(r));
            imgWho[j]->setPicture(Picture_Of(r));
            lblWNum[j]->setCaption(Ordinal_Text(r));
            lblWTerm[j]->setCaption(Content.Short_Term(r));
        }
    }
    if (Pres_Answer_Type == 1) {
        txtAnswer->setText(QString());
        txtAnswer->SetFocus();
    }
}

void frmPres::lblanswer_Click(int index) {
    if (Quiz.Answer_Shown == 1) return;
    Play_Sound(Ding_Wav, SoundWait);
    if (index == Quiz.Correct_Choice) {
        Play_Sound(Tada_Wav, SoundWait);
        cmdSee_Click();
        return;
    }
    Play_Sound(Uhoh_Wav, SoundWait);
    After_Wrong_Try(false);
}

void frmPres::txtAnswer_KeyPress(int& keyAscii) {
    if (keyAscii != 13 || Quiz.Answer_Shown == 1) return;
    Play_Sound(Ding_Wav, SoundWait);
    if (Quiz.Typed_Right(Content, txtAnswer->Text())) {
        Play_Sound(Tada_Wav, SoundWait);
        cmdSee_Click();
        return;
    }
    Play_Sound(Uhoh_Wav, SoundWait);
    txtAnswer->setText(QString());
    After_Wrong_Try(true);
}

void frmPres::After_Wrong_Try(bool typed) {
    switch (Quiz.Wrong_Try(Mode, typed)) {
        case PresStep::Show_Clue: Show_Clue(Quiz.Clue_Order[Quiz.Clue_Count]); break;
        case PresStep::Show_Hint: imgWho[Quiz.Missing_Pos]->setVisible(true); break;
        case PresStep::Reveal: cmdSee_Click(); break;
        case PresStep::Nothing: break;
    }
}

void frmPres::cmdClue_Click() {
    const PresStep step = Quiz.Clue_Pressed();
    Play_Sound(Ding_Wav, SoundWait);
    if (step == PresStep::Reveal) {
        lblName->setCaption(Content.Name_Text(Quiz.Pres_Num));
        if (Pres_Answer_Type == 1) txtAnswer->setText(Content.field(Quiz.Pres_Num, 2));
        Quiz.Answer_Shown = 1;
        cmdClue->setVisible(false);
        cmdSee->setCaption(QStringLiteral("&Next"));
        cmdSee->SetFocus();
        return;
    }
    Show_Clue(Quiz.Clue_Order[Quiz.Clue_Count]);
    if (Pres_Answer_Type == 1) txtAnswer->SetFocus();
}

void frmPres::cmdSee_Click() {
    if (Quiz.Answer_Shown == 1) {
        Quiz.Answer_Shown = 0;
        if (Mode != ModeWho) cmdClue->setVisible(true);
        cmdSee->setCaption(QStringLiteral("&Answer"));
        New_Question();
        return;
    }
    Reveal();
}

void frmPres::Reveal() {
    if (Mode != ModeWho) {
        for (int i = Quiz.Clue_Count; i <= PresItems; ++i) Show_Clue(Quiz.Clue_Order[i]);
        lblName->setCaption(Content.Name_Text(Quiz.Pres_Num));
        cmdClue->setVisible(false);
    } else {
        lblWho[Quiz.Missing_Pos]->setVisible(true);
        imgWho[Quiz.Missing_Pos]->setVisible(true);
    }
    if (Pres_Answer_Type == 1) txtAnswer->setText(Content.field(Quiz.Pres_Num, 2));
    Quiz.Answer_Shown = 1;
    cmdSee->setCaption(QStringLiteral("&Next"));
    cmdSee->SetFocus();
}
