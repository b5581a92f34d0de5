#include "Settings.h"

#include "Files.h"

#include <algorithm>

int Ball_Source, Ball_Grade;
int HMath_Type, HMath_Size, HMath_Factor;
int SRace_Players;
std::array<QString, 5> SRace_Name;
int SRace_Game, SRace_Speed;
int MRace_Players;
std::array<QString, 5> MRace_Name;
std::array<int, 5> MRace_Type, MRace_Max, MRace_Clock;
int Geo_Answer_Type, Geo_Capital_Way, Geo_Find_Way, Geo_Flag_Way;
int Pres_Answer_Type;
int Candy_Level;
int Thief_Level;
std::array<int, 4> Type_Rows;
int Type_Shift, Type_Sound;
int World_Answer_Type, World_Capital_Way, World_Find_Way, World_Flag_Way;
int Card_Game, Conc_Match_Type;
int Graph_Type;

int SRace_Count;
QString SRace_List;
std::array<QString, 31> SRace_Word;
int SRace_Leaving;
int SRace_Saved;
QString Ball_Word;

namespace {

QString playerName(int i) { return QStringLiteral("Player %1").arg(i); }

// A value read from the file, kept when it lies in [low, high], else the new-file value.
int inRange(int value, int low, int high, int fallback) { return value >= low && value <= high ? value : fallback; }

// A name read from the file, kept as a name box would hold it, else the new-file name: one
// holding a control character (which no name box takes and a label would show as a box) or
// longer than a name box holds (the box would cut it, and OK would store the cut name).
QString usableName(const QString& name, int player) {
    if (plat::holdsControlCharacter(name) || name.size() > plat::LongestBoxText) return playerName(player);
    return Storable_Name(name);
}

void clampToRanges() {
    Ball_Source = inRange(Ball_Source, 0, 1, 1);
    Ball_Grade = inRange(Ball_Grade, 0, 6, 6);
    HMath_Type = inRange(HMath_Type, 0, 1, 0);
    HMath_Size = inRange(HMath_Size, 0, 1, 1);
    HMath_Factor = inRange(HMath_Factor, -1, 12, 9);
    SRace_Players = inRange(SRace_Players, 1, 4, 2);
    SRace_Game = inRange(SRace_Game, 1, 2, 2);
    SRace_Speed = inRange(SRace_Speed, 0, 20, 10);
    MRace_Players = inRange(MRace_Players, 1, 4, 2);
    for (int i = 1; i <= 4; ++i) {
        MRace_Type[i] = inRange(MRace_Type[i], 1, 5, 1);
        MRace_Max[i] = inRange(MRace_Max[i], 5, 500, 5);
        MRace_Clock[i] = inRange(MRace_Clock[i], 1, 3, 1);
        MRace_Name[i] = usableName(MRace_Name[i], i);
        SRace_Name[i] = usableName(SRace_Name[i], i);
    }
    Geo_Answer_Type = inRange(Geo_Answer_Type, 0, 1, 1);
    Geo_Capital_Way = inRange(Geo_Capital_Way, 0, 1, 0);
    Geo_Find_Way = inRange(Geo_Find_Way, 0, 1, 1);
    Geo_Flag_Way = inRange(Geo_Flag_Way, 0, 1, 0);
    Pres_Answer_Type = inRange(Pres_Answer_Type, 0, 1, 0);
    Candy_Level = inRange(Candy_Level, 1, 4, 3);
    Thief_Level = inRange(Thief_Level, 1, 5, 2);
    const std::array<int, 4> rowDefaults{1, 1, 1, 0};
    for (int i = 0; i < 4; ++i) Type_Rows[i] = inRange(Type_Rows[i], 0, 1, rowDefaults[i]);
    Type_Shift = inRange(Type_Shift, 0, 1, 1);
    Type_Sound = inRange(Type_Sound, 0, 1, 0);
    World_Answer_Type = inRange(World_Answer_Type, 0, 1, 0);
    World_Capital_Way = inRange(World_Capital_Way, 0, 1, 0);
    World_Find_Way = inRange(World_Find_Way, 0, 1, 0);
    World_Flag_Way = inRange(World_Flag_Way, 0, 1, 0);
    Card_Game = inRange(Card_Game, 1, 3, 3);
    Conc_Match_Type = inRange(Conc_Match_Type, 0, 1, 0);
    Graph_Type = inRange(Graph_Type, 0, 2, 0);
}

}  // namespace

QString Settings_File_Name() { return QStringLiteral("lumb52.ini"); }

QString Storable_Name(const QString& name) {
    QString stored = name;
    stored.replace(QLatin1Char('"'), QLatin1Char('\''));
    return stored;
}

void Default_Settings() {
    Ball_Source = 1;
    Ball_Grade = 6;
    HMath_Type = 0;
    HMath_Size = 1;
    HMath_Factor = 9;
    SRace_Players = 2;
    SRace_Game = 2;
    SRace_Speed = 10;
    MRace_Players = 2;
    for (int i = 1; i <= 4; ++i) {
        SRace_Name[i] = playerName(i);
        MRace_Name[i] = playerName(i);
        MRace_Type[i] = 1;
        MRace_Max[i] = 5;
        MRace_Clock[i] = 1;
    }
    Geo_Answer_Type = 1;
    Geo_Capital_Way = 0;
    Geo_Find_Way = 1;
    Geo_Flag_Way = 0;
    Pres_Answer_Type = 0;
    Candy_Level = 3;
    Thief_Level = 2;
    Type_Rows = {1, 1, 1, 0};
    Type_Shift = 1;
    Type_Sound = 0;
    World_Answer_Type = 0;
    World_Capital_Way = 0;
    World_Find_Way = 0;
    World_Flag_Way = 0;
    Card_Game = 3;
    Conc_Match_Type = 0;
    Graph_Type = 0;
}

void Read_Settings(const QString& path) {
    // Eight names, each as long as a name box holds, with its quotes and comma; and eighteen
    // lines of numbers, far shorter than 1 KB each.
    constexpr qint64 SettingsFileLimit = 8 * (plat::LongestBoxText + 3) + 18 * 1024;
    plat::SeqReader in(path, SettingsFileLimit);
    Ball_Source = in.readInteger();
    Ball_Grade = in.readInteger();
    HMath_Type = in.readInteger();
    HMath_Size = in.readInteger();
    HMath_Factor = in.readInteger();
    SRace_Players = in.readInteger();
    for (int i = 1; i <= 4; ++i) SRace_Name[i] = in.readAnyString();
    SRace_Game = in.readInteger();
    SRace_Speed = in.readInteger();
    MRace_Players = in.readInteger();
    for (int i = 1; i <= 4; ++i) {
        MRace_Name[i] = in.readAnyString();
        MRace_Type[i] = in.readInteger();
        MRace_Max[i] = in.readInteger();
        MRace_Clock[i] = in.readInteger();
    }
    Geo_Answer_Type = in.readInteger();
    Geo_Capital_Way = in.readInteger();
    Geo_Find_Way = in.readInteger();
    Geo_Flag_Way = in.readInteger();
    Pres_Answer_Type = in.readInteger();
    Candy_Level = in.readInteger();
    Thief_Level = in.readInteger();
    for (int& row : Type_Rows) row = in.readInteger();
    Type_Shift = in.readInteger();
    Type_Sound = in.readInteger();
    World_Answer_Type = in.readInteger();
    World_Capital_Way = in.readInteger();
    World_Find_Way = in.readInteger();
    World_Flag_Way = in.readInteger();
    Card_Game = in.readInteger();
    Conc_Match_Type = in.readInteger();
    Graph_Type = in.readInteger();
    clampToRanges();
}

void Write_Settings(const QString& path) {
    plat::SeqWriter out(path);
    auto name = [](const QString& n) { return QVariant(Storable_Name(n)); };
    out.writeFields({Ball_Source, Ball_Grade});
    out.writeFields({HMath_Type, HMath_Size, HMath_Factor});
    out.writeFields({SRace_Players});
    out.writeFields({name(SRace_Name[1]), name(SRace_Name[2]), name(SRace_Name[3]), name(SRace_Name[4])});
    out.writeFields({SRace_Game, SRace_Speed});
    out.writeFields({MRace_Players});
    for (int i = 1; i <= 4; ++i) out.writeFields({name(MRace_Name[i]), MRace_Type[i], MRace_Max[i], MRace_Clock[i]});
    out.writeFields({Geo_Answer_Type, Geo_Capital_Way, Geo_Find_Way, Geo_Flag_Way});
    out.writeFields({Pres_Answer_Type});
    out.writeFields({Candy_Level});
    out.writeFields({Thief_Level});
    out.writeFields({Type_Rows[0], Type_Rows[1], Type_Rows[2], Type_Rows[3], Type_Shift, Type_Sound});
    out.writeFields({World_Answer_Type, World_Capital_Way, World_Find_Way, World_Flag_Way});
    out.writeFields({Card_Game, Conc_Match_Type});
    out.writeFields({Graph_Type});
    out.close();
}
