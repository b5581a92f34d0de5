#pragma once
// What the two geography windows share: the GeoWindow they both are (the mode buttons, Help and
// Exit, the arrows of the review, the four choices, the typed answer, Clue and Answer, the
// answer type and the three directions, and every handler that runs them alike), and the pieces
// they build with: their clue and answer labels, the red option frames, pictures from the
// program folder that may be missing, and reading the content file with the message that sends
// the child back to the menu when it is broken. Each window keeps its places, its map and its
// clue items.

#include "Controls.h"
#include "Form.h"
#include "GeoQuiz.h"

#include <QImage>

#include <QStringList>

#include <functional>
#include <map>

// The look of a centred label without word wrap, hidden until its mode shows it.
plat::Look geoLine(const QColor& back, const QColor& fore, double points);

// A hidden flag: the flag at its own proportions, centred in the control, with a thin dark
// line around its shape so that a white flag stands out from the window's light colours.
plat::Image* Geo_Flag(QWidget* parent, double left, double top, double width, double height);

// A hidden frame of two option buttons, the first at firstTop and the second step below it;
// a click on option i runs handler(i).
plat::Frame* Geo_Option_Frame(QWidget* parent, double left, double top, double width, double height,
                              const QString& caption, std::map<int, plat::OptionButton*>& options,
                              const QString& first, const QString& second, double firstTop, double step,
                              const std::function<void(int)>& handler);

// A picture from the program folder at the size of its control; a missing or unreadable
// one shows nothing.
QImage Geo_Picture(const QString& name, double widthTwips, double heightTwips);

// Reads the content file into data and the map's lookup picture (lookupName, for a map of
// mapSize map units) into lookup. A broken file says "File missing/incomplete - Reinstall
// program" with what is wrong, unloads the window and shows the menu again; false then.
bool Load_Geo_File(plat::Form& window, const QString& fileName, const GeoFileLayout& layout, const QString& title,
                   GeoFile& data, const QString& lookupName, QSizeF mapSize, GeoLookup& lookup);

// The saved choices of one geography window: its answer type and its three directions.
struct GeoWays {
    int& Answer_Type;
    int& Capital_Way;
    int& Find_Way;
    int& Flag_Way;
};

// A geography window: five modes started from the mode buttons, numbered as GeoReview to
// GeoFlags. Review shows a place with its clue items and the arrows; the three series ask
// every place once in the direction chosen; the clue game brings out the clue items one by
// one. Answers are one of four choices, a typed name, a flag or a press on the map.
class GeoWindow : public plat::Form {
public:
    plat::Shape* Shape2;                      // the coloured panel behind the mode buttons
    plat::Frame* fraChoices;
    std::map<int, plat::Button3D*> cmdChoice;  // 1 to 5, numbered as the modes
    plat::Frame* fraChoice;
    plat::Button3D* cmdHelp;
    plat::Button3D* cmdExit;
    plat::PictureBox* picMap;
    plat::Shape* Shape1;                      // the border of the name label
    plat::Label* lblName;
    plat::Image* imgFlag;
    plat::Frame* fraNext;
    plat::Button3D* cmdPrevious;
    plat::Button3D* cmdNext;
    plat::Label* Label1;
    plat::Label* lblCapital;
    plat::Label* lblRegion;
    std::map<int, plat::Label*> lblFact;      // 0 to 2
    std::map<int, plat::Image*> imgFlagGame;  // 0 to 3
    std::map<int, plat::Label*> lblanswer;    // 1 to 4
    plat::TextBox* txtAnswer;
    plat::CommandButton* cmdClue;
    plat::CommandButton* cmdSee;
    plat::Frame* fraType;
    std::map<int, plat::OptionButton*> optType;    // 0 Multiple Choice, 1 Type-In
    plat::Frame* fraWhich;
    std::map<int, plat::OptionButton*> optWhich1;  // Capitals: 0 Name Capital, 1 name the place
    plat::Frame* fraWhich2;
    std::map<int, plat::OptionButton*> optWhich2;  // Find: 0 find the place, 1 name the place
    plat::Frame* fraWhich3;
    std::map<int, plat::OptionButton*> optWhich3;  // Flags: 0 Pick Flag, 1 name the place

    GeoQuiz Quiz;  // the place shown or asked (State_Num), the choices, the series and the clues
    GeoLookup Map_Places;  // which place each point of the map lies in, read when the window loads
    int Mode = 0;
    int Playing = 0;
    int Answer_Shown = 0;
    int Map_Active = 0;
    QString Tada_Wav;
    QString Uhoh_Wav;
    QString Ding_Wav;
    double Choice_Left = 0;
    double Choice_Top = 0;
    double See_Left = 0;
    double Capital_Left = 0;
    double Capital_Top = 0;
    double Flag_Left = 0;
    double Flag_Top = 0;

    void cmdChoice_Click(int index);
    void cmdExit_Click();
    void cmdHelp_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void optType_Click(int index);
    void optWhich1_Click(int index);
    void optWhich2_Click(int index);
    void optWhich3_Click(int index);
    void lblanswer_Click(int index);
    void imgFlagGame_Click(int index);
    void txtAnswer_KeyPress(int& keyAscii);
    // A press on the map (map units), in Review and Find: what the map's lookup says is there
    // (see Map_Pressed). The open sea answers nothing, and land of a place not in the quiz
    // nothing in Review.
    void picMap_MouseDown(int button, int shift, double x, double y);
    void cmdClue_Click();
    void cmdSee_Click();
    void New_Question();

    // Clue item 1 to Quiz.Clues of place Quiz.State_Num (item 1 shows it on the map); any
    // other item shows nothing.
    virtual void Show_Clue(int item) = 0;
    // The places of the content file, read when the window loads.
    virtual const GeoFile& Places() const = 0;

protected:
    // title is the window's caption at rest; modeCaptions the five mode buttons' captions,
    // numbered as the modes (element 0 not used); nameField and capitalField the fields of a
    // place's name and capital, the three wrong capitals following the capital.
    GeoWindow(const GeoQuiz& quiz, const QString& title, const QStringList& modeCaptions, GeoWays ways,
              int nameField, int capitalField);

    const QString Title;
    const QStringList Mode_Captions;
    const GeoWays Ways;
    const int Name_Field;
    const int Capital_Field;
    // The size of the four flags of the flag game, their pictures drawn at twice that.
    double Game_Flag_Width = 0;
    double Game_Flag_Height = 0;
    // Whether showing the answer also writes it into the typed-answer box when that is hidden.
    bool Answer_Fills_Hidden_Box = false;

    const QString& Field(int j) const { return Places().field(Quiz.State_Num, j); }

    // The mode buttons in their frame (Review, Name, Find, Capitals, Flags from the top) on a
    // panel of the given colour 240 twips around the frame, each running cmdChoice_Click.
    void Build_Choices(double left, double top, const QColor& panel, const QColor& back);
    // Help and Exit in their frame.
    void Build_Help_Exit(double left, double top, const QColor& back);
    // The review's frame: the hint above the two arrows.
    void Build_Arrows(double left, double top, double width, const QString& hint, double nextLeft,
                      const QColor& back, const QColor& text);
    // The four flags of the flag game, at the given places, each answering its choice.
    void Build_Flag_Game(const double (&lefts)[4], const double (&tops)[4], double width, double height);
    // The four choices one under the other, the typed-answer box, Clue and Answer.
    void Build_Answers(double left, double top, double width, const QRectF& box, double buttonTop,
                       double buttonHeight, const QColor& text);
    // The answer type and the three directions; second is the caption of the second
    // direction ("Name State"), findFirst that of Find's first ("Find State").
    void Build_Options(const QRectF& type, const QRectF& which, const QString& second, const QString& findFirst,
                       double firstTop, double step);

    // What both windows do as they load; the content file is the window's to read afterwards.
    void Load_Window();
    // Once the content file is read: the pictures questions and answers show, every place's
    // flag and the maps given, must be there whole. One that is missing or damaged is refused
    // as a broken content file is, by its file's name; false then.
    bool Check_Pictures(const QStringList& maps);

    // The close box stops a running mode, then leaves as Exit does.
    void closeBoxPressed() override;

    // Shows the place's name and every clue item (the review and its arrows).
    virtual void Show_Place() = 0;
    // A mode starts: what the window does before its caption changes.
    virtual void Mode_Starting() {}
    // A mode starts: the window's own labels, their places and the Help and Exit frame.
    virtual void Lay_Out_Mode() = 0;
    // A mode other than Flags has started: the map (and whatever goes with it) is shown.
    virtual void Show_Map() { picMap->setVisible(true); }
    // Stop: the window's own controls of the modes are hidden.
    virtual void Hide_Own_Controls() = 0;
    // The arrows of the review move off the place shown (forward for Next).
    virtual void Leave_Place(bool forward) { (void)forward; }
    // A new question of Capitals or Find, and Name's: the map shows no place.
    virtual void Clear_Map() {}
    // A new question of Name: the window's own clue items are emptied.
    virtual void Clear_Own_Clues() = 0;
    // Find's direction changes: its hint under the map goes.
    virtual void Hide_Find_Hint() = 0;
    // Next after a shown answer: what goes before the next question.
    virtual void Before_Next() = 0;
    // Find's hint after a wrong try: the place's region.
    virtual void Show_Region() = 0;
    // Where the one big flag of Flags' second direction stands.
    virtual double Big_Flag_Left() const = 0;
    // The flag picture of a place.
    virtual QString Flag_File(int record) const = 0;
    // Every name a typed name is told apart from: the names, capitals and wrong capitals of
    // the places, and every other place the geography quizzes know (Geo_Place_Names), read the
    // first time a typed name is judged.
    const QStringList& Typed_Answers() const;
    // Whether a typed answer judged wrong counts as a typed try.
    virtual bool Typed_Try() const { return true; }
    // A place pressed (or GeoOtherLand): Review shows the place; Find judges it as a typed
    // name, so that land of a place not in the quiz is a wrong try.
    virtual void Map_Pressed(int place);

    void Judge_Typed();

private:
    void Hide_Mode_Controls();
    void After_Wrong_Try(bool typed);
    void Show_Answer();
    void Show_Names_On_Offer();
    void Enable_Answer_Type(bool enabled);

    mutable QStringList Known_Names;  // Typed_Answers, once read
};
