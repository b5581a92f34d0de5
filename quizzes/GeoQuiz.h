#pragma once
// The geography quizzes without their windows: reading a states or countries file, the map's
// lookup of what a press answers, picking the four choices, judging a typed answer, and what a
// wrong try leads to. US Geography uses all of it; World Geography reads its own file through
// the same check and uses the same lookup, choices and judging.
//
// Every draw comes from the shared generator, in a fixed order: a series starts with the
// n - 1 draws of shuffling its n places; Pick_Places makes n - 1 draws and one more when the
// place asked about is not among the first four; Pick_Capitals makes 3; a clue game's
// question makes one draw for the place, those of Pick_Places, then 10 for the clue order.

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

// How a content file of the geography quizzes is laid out: Records records, each read as
// groups of values (so many values to a line), every value a text. The centre's two fields
// are turned into whole map units when read; the required fields may not be empty.
struct GeoFileLayout {
    int Records = 0;
    QVector<int> Reads;           // values per read, e.g. 6, 4, 3, 2
    QVector<int> Required;        // fields (1-based) that may not be empty
    QVector<QString> Required_Names;  // how the message names each required field
    int X_Field = 0;              // the centre's X; its Y is the field after it
    // The map in map units: every centre lies on it, from (0, 0) to (Map_Width, Map_Height),
    // but those of the Off_Map records, whose insets beside the map are pressed instead.
    int Map_Width = 0;
    int Map_Height = 0;
    QVector<int> Off_Map;
    // A field whose text is a whole number from 1 to Number_Highest that a clue shows (the
    // order of admission, the region), read as a centre is; 0: none.
    int Number_Field = 0;
    int Number_Highest = 0;
    QString Number_Name;
};

// The US map in map units (twips), and the two states shown in insets beside it.
constexpr int UsMapWidth = 6615;
constexpr int UsMapHeight = 4335;
constexpr int UsAlaska = 2;
constexpr int UsHawaii = 11;

struct GeoFile {
    // Data(i, j): field j of record i; row 0 and field 0 are not used.
    QVector<QVector<QString>> Data;
    // Map_X(i), Map_Y(i): the centre of record i in map units (element 0 not used).
    QVector<int> Map_X;
    QVector<int> Map_Y;
    int Count = 0;

    const QString& field(int i, int j) const { return Data.at(i).at(j); }
};

// Reads the file. A missing file, one far larger than its records can be, a record cut
// short, a text holding a control character, an empty required field, a centre that is no
// number or lies off the map (an Off_Map record's centre: outside the 16-bit range) or a
// number field outside its range raises a plat::RuntimeError whose description names the file
// and the record. Values after the last record are not read.
GeoFile loadGeoFile(const QString& path, const GeoFileLayout& layout);

// Map units to a pixel of a lookup picture.
constexpr int LookupUnits = 15;

// What a press on land of a place not in the quiz answers (a value of the lookup picture).
constexpr int GeoOtherLand = 255;

// What a press on each point of a map answers: a picture of the map at one pixel to 15 map
// units whose grey value is the record number of the place whose outline covers the pixel or,
// in the sea, whose coast lies nearest and no more than 4 pixels away; GeoOtherLand on the land
// of a place not in the quiz and the sea just off its coast; 0 in the open sea.
struct GeoLookup {
    QImage Places;  // grey, 8 bits a pixel

    // What a press at the point (map units) answers: a record, GeoOtherLand, or 0 for the open
    // sea and anywhere off the map.
    int Place_At(double x, double y) const;
};

// Reads a map's lookup picture, as every picture is read (plat::LoadPicture: a regular file
// within the picture size limit, whole). A picture that is missing, no regular file, too large,
// cut short or undecodable (with LoadPicture's message), one whose size is not the map's (in
// pixels of 15 map units), or a pixel naming a record above records (other than GeoOtherLand)
// raises a plat::RuntimeError whose description names the file.
GeoLookup loadGeoLookup(const QString& path, double mapWidth, double mapHeight, int records);

// The layout of usgeo.dat: 50 records of 15 values (6, 4, 3, 2); abbreviation, name and
// capital required; the centre in fields 14 and 15, on the US map but for Alaska and Hawaii.
const GeoFileLayout& UsGeoLayout();

// A centre from its text: the number the text starts with, rounded half to even. Returns false
// when the text starts with no number or the result does not fit a 16-bit Integer.
bool Map_Centre(const QString& text, int* value);

// The lines of a table held with the quizzes (a resource), without its comment lines (#).
QStringList Geo_Table_Lines(const QString& name);

// The other names in current use of some places and capitals (othernames.tsv beside the
// quizzes, with the source of each): the name as the content files write it, then its others.
const QHash<QString, QStringList>& Geo_Other_Names();

// The countries of the world that World Geography does not ask about (othercountries.txt
// beside the quizzes): each the country's name, then its capital or capitals.
const QVector<QStringList>& Geo_Other_Countries();

// The names of a content file a typed name is told apart from: every place's name, capital
// and wrong capitals (the three fields after the capital), and the other names of those that
// have them.
QStringList Geo_Answers(const GeoFile& data, int nameField, int capitalField);

// Every real place both geography quizzes know, so that a slip of the keys never turns one
// into another ("Male" is not Mali, "Albania" not Albany): the names of both content files in
// the folder (usgeo.dat and wgeo.dat, as Geo_Answers gives them) and every country of
// Geo_Other_Countries with its capitals and other names. A content file that cannot be read
// adds nothing; its own window refuses it as it opens.
QStringList Geo_Place_Names(const QString& folder);

// A typed answer is right when it names the expected place or capital, by the name the file
// writes or by its other name, misspelt or not, and not another of answers (TypedAnswer.h).
bool Typed_Right(const QString& text, const QString& expected, const QStringList& answers);

// Clue item 5 of a state: "1st State", "22nd State", "50th State" for an admission order of
// 1 to 50; a null text for anything else (the label keeps what it shows).
QString State_Ordinal(const QString& order);

// The modes, numbered as the mode buttons.
constexpr int GeoReview = 1;
constexpr int GeoCapitals = 2;
constexpr int GeoName = 3;
constexpr int GeoFind = 4;
constexpr int GeoFlags = 5;

// The clue items of a state: 1 map, 2 flag, 3 abbreviation, 4 nickname, 5 ordinal,
// 6 admission date, 7 capital, 8 region, 9 to 11 the facts. A country has 8 (WGeoQuiz.h).
constexpr int GeoClues = 11;

// Wrong tries stop being counted here; nothing shown depends on higher counts.
constexpr int GeoMostTries = 1000;

// What the window does after a wrong try.
enum class GeoStep {
    Nothing,      // the question stays as it is
    Show_Map,     // highlight the place on the map (clue item 1)
    Show_Clue,    // show clue item Clue_Order(Clue_Count)
    Show_Region,  // show the region under the map
    Reveal        // show the answer
};

struct GeoQuiz {
    int Count = 50;                    // places in the file
    int Clues = GeoClues;              // clue items of a place
    int State_Num = 1;                 // the place asked about or shown
    int Correct_Choice = 1;            // 1 to 4
    QVector<int> Choice_Num;           // 1 to 4: the places on offer (1 to Count shuffled)
    QVector<int> Capital_Order;        // 1 to 4: field Capital_Order(k) + 2 is choice k
    QVector<int> Clue_Order;           // 1 to Clues
    QVector<int> Question_Order;       // 1 to Count
    int Question_Count = 0;
    int Clue_Count = 1;
    // Typed tries reveal at the fourth count and at every one after it (a child who chose
    // wrong three times and then types); otherwise only the count of four reveals.
    bool Reveal_From_Fourth = false;

    explicit GeoQuiz(int count = 50, int clues = GeoClues);

    // State_Num = 1 plus the whole part of (Count times a draw).
    void Draw_State();
    // A new series: Question_Count = 0 and a fresh order of all places.
    void Start_Series();
    // The next place of the series; false once every place has been asked.
    bool Next_In_Series();
    // Four different places on offer, State_Num among them at Correct_Choice.
    void Pick_Places();
    // The capital and the three wrong capitals in a random order.
    void Pick_Capitals();
    // A clue game's question: a random place, its choices and a fresh clue order.
    void New_Clue_Question();

    // A wrong try: Clue_Count goes up (to GeoMostTries at most), then the mode's rule.
    GeoStep Wrong_Try(int mode, int way, bool typed);
    // A press of Clue: Clue_Count goes up; true once it has passed the last clue item.
    bool Clue_Pressed();
};
