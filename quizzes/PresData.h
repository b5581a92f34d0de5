#pragma once
// The content of US Presidents: uspres.dat, read once when the window loads, and the texts
// the window shows about a president (his record number r).
//
// One record per presidency, in the order of taking office, so a record's number is also the
// president's ordinal. Each record is eleven quoted texts: first names, last name, birth date
// (MMDDYYYY), town and state of birth, the date his term began (MMDDYYYY), party word, and
// four facts. A man who served twice (non-consecutive terms) has two records with the same
// name text and shares one picture.

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

constexpr int PresFields = 11;
constexpr int PresFacts = 4;
// The ten items about a president, each a clue in Name the President: 1 picture, 2 ordinal,
// 3 birth date, 4 place, 5 term, 6 party, 7 to 10 the facts.
constexpr int PresItems = 10;
// A question needs six records: a row of three and three other names.
constexpr int PresFewestRecords = 6;

using PresRecord = std::array<QString, PresFields + 1>;  // fields 1 to 11; field 0 unused

struct PresData {
    // Pres_Data(r, f): rows 1 to Count, fields 1 to 11; row 0 is empty.
    QVector<PresRecord> Pres_Data;
    int Count = 0;

    const QString& field(int r, int f) const { return Pres_Data.at(r).at(f); }

    // Field 1, a blank, field 2.
    QString Name_Text(int r) const;
    // The picture's file name: "presi" & Format(person number + 1, "000") & ".gif", persons
    // counted in record order, a returning man keeping the number of his first record.
    QString Picture_File(int r) const;
    // Every picture the records name, each once, in the order of the persons.
    QStringList Picture_Files() const;
    // The number of the person of record r (1 for the first record).
    int Person_Number(int r) const;
    // Whether records a and b are the same man (equal name text).
    bool Same_Person(int a, int b) const { return Name_Text(a) == Name_Text(b); }
    // The birth date, "July 4, 1872".
    QString Birth_Text(int r) const;
    // "Town, State".
    QString Place_Text(int r) const;
    // Field 7 & " Party".
    QString Party_Text(int r) const;
    // "March 1933 - April 1945" (the next record's start), or "January 2025 - Now" for the last.
    QString Long_Term(int r) const;
    // The same with three-letter months: "Mar 1933 - Apr 1945".
    QString Short_Term(int r) const;
    // The text of clue item 2 to 10 about record r, as its label shows it (item 1 is the
    // picture, Picture_File); any other item is empty.
    QString Item_Text(int r, int item) const;
    // Whether clue item 1 to 10 of record a is true of record b's man as well: the same
    // picture, the same text (a birthplace, a party), or for a fact the same words among his four.
    bool Clue_Fits(int item, int a, int b) const;

private:
    QString Term_Text(int r, bool shortMonths) const;
};

// Month_Name(1) "January " ... Month_Name(12) "December ", each ending in one blank;
// Month_Name(0) is empty.
const std::array<QString, 13>& Month_Name();

// "1st President", "2nd President", "11th President", "22nd President", "43rd President".
QString Ordinal_Text(int number);

// A date field MMDDYYYY as "September 5, 1900" (the day's leading zero dropped).
QString Full_Date(const QString& digits);

// Whether a field holds a real date written as eight digits MMDDYYYY.
bool Is_Date_Field(const QString& digits);

// Reads uspres.dat: whole records to the end of the file. A missing or unreadable file, a
// part record at the end, fewer than six records, an empty name or a date that is not eight
// digits of a real date raises a plat::RuntimeError whose description names the file and the
// record.
PresData loadPresData(const QString& path);
