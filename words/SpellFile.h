#pragma once
// Balloon Man's graded word file, spell.bil.
//
// The file is 70 records of 315 bytes, no header: 21 fields of 15 bytes, field 0 unused,
// fields 1 to 20 one word each, left-aligned and filled out with blanks. Grade g
// (0 kindergarten, 1 to 6) owns records 10g+1 to 10g+10.

#include "Files.h"

#include <QString>
#include <QStringList>

class SpellFile {
public:
    static constexpr int RecordLength = 315;
    static constexpr int FieldLength = 15;
    static constexpr int Fields = 21;
    static constexpr int Records = 70;

    // Opens the file and checks it: 70 whole records, every word field starting with a
    // letter (not a blank) and holding no control character. Throws a RuntimeError naming the
    // fault otherwise.
    void open(const QString& path);
    void close() { file_.close(); }
    bool isOpen() const { return file_.isOpen(); }

    // One record as its 21 fields of exactly 15 characters (Spell_Record).
    QStringList readRecord(int record);
    // The computer's word for a grade: a record draw, then a field draw.
    QString chooseWord(int grade);

private:
    plat::RecordFile file_;
};

// The word a field holds: its characters up to the first blank, or all 15.
QString Field_Word(const QString& field);
