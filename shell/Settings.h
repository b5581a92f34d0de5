#pragma once
// The children's choices in every activity, kept between runs in the settings file
// lumb52.ini in the program folder: read by the menu at start, written when the program is
// left. Each activity reads and changes only its own group, in memory.

#include <QString>
#include <array>

// Balloon Man
extern int Ball_Source;  // 0 "Enter Own Word", 1 "Computer Chooses Word"
extern int Ball_Grade;   // 0 kindergarten, 1 to 6 grade
// Higher Math
extern int HMath_Type;    // 0 multiplication, 1 division
extern int HMath_Size;    // 0 small (0-6), 1 large (0-12)
extern int HMath_Factor;  // -1 random, or 0 to 12
// Space Race
extern int SRace_Players;                  // 1 to 4
extern std::array<QString, 5> SRace_Name;  // 1 to 4 used
extern int SRace_Game;                     // 1 flasher, 2 scrambler
extern int SRace_Speed;                    // 0 to 20
// Math Race (player arrays: 1 to 4 used)
extern int MRace_Players;
extern std::array<QString, 5> MRace_Name;
extern std::array<int, 5> MRace_Type;   // 1 to 5
extern std::array<int, 5> MRace_Max;    // 5 to 500
extern std::array<int, 5> MRace_Clock;  // 1 slow, 2 medium, 3 fast
// US Geography
extern int Geo_Answer_Type, Geo_Capital_Way, Geo_Find_Way, Geo_Flag_Way;
// US Presidents
extern int Pres_Answer_Type;
// Candy Drive
extern int Candy_Level;  // 1 to 4
// Vidi Zavez!
extern int Thief_Level;  // 1 to 5
// Keyboarding
extern std::array<int, 4> Type_Rows;
extern int Type_Shift, Type_Sound;
// World Geography
extern int World_Answer_Type, World_Capital_Way, World_Find_Way, World_Flag_Way;
// Card games
extern int Card_Game;        // 1 War, 2 Concentration, 3 Blackjack
extern int Conc_Match_Type;  // 0 value, 1 suit
// Graphs & Charts
extern int Graph_Type;  // 0 line, 1 bar, 2 pie

// Never saved
extern int SRace_Count;
extern QString SRace_List;
extern std::array<QString, 31> SRace_Word;
extern int SRace_Leaving;
extern int SRace_Saved;
extern QString Ball_Word;

// The settings file's name in the program folder.
QString Settings_File_Name();

// Reads the whole settings file. Values outside the ranges the activities' own controls
// produce (a file changed by hand), and names no name box could hold, fall back to the values
// of a new file; so every value read shows in its control as it is, and a file the program
// wrote is written again as the same bytes. Throws plat::RuntimeError when the file is
// missing, ends before all fields were read, or holds a number field that is no number or
// lies beyond a 16-bit Integer.
void Read_Settings(const QString& path);

// Writes the whole settings file (through a temporary file renamed over the old one).
// Throws plat::RuntimeError when it cannot be written; the old file is then unchanged.
void Write_Settings(const QString& path);

// Sets every saved setting to the value a new settings file holds.
void Default_Settings();

// A player name as it can be stored: double quotes, which the file format cannot hold,
// become single quotes.
QString Storable_Name(const QString& name);
