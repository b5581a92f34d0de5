#pragma once
// The small services every activity window shares: file paths in the program folder,
// sounds, shuffling, timed waits, the Soundex code of a typed word, and the Help call.

#include <QString>
#include <QVector>

namespace plat {
class Form;
class RuntimeError;
}

// The program folder path, ending in a folder separator; set when the menu loads.
extern QString AppFolder;

// AppFolder followed by the file name, with nothing put between them.
QString Full_Path(const QString& fileName);

// Flags for Play_Sound: wait until the sound has ended, or start it in the background.
constexpr int SoundWait = 0;
constexpr int SoundBackground = 1;

// Stops any sound that is playing, then plays the wave file. An empty name does nothing
// (a sound already playing goes on).
void Play_Sound(const QString& file, int flags);

// Fills a(1) to a(n) with 1 to n in a random order (Fisher-Yates from the top down, n - 1
// draws of the shared generator). a must have room for index n; a(0) and elements above n
// are left as they are.
void Shuffle_Numbers(int n, QVector<int>& a);

// Returns when at least the given seconds have passed on the tick count; the child's input
// given meanwhile is handled afterwards, in order.
void Wait_Time(float seconds);

// The Soundex code of a word: first character upper-cased, then the digits of the later
// letters A-Z, no zeros and no repeats; never cut to four characters or filled with zeros.
QString Soundex_Code(const QString& word);

// An activity that cannot use its content files says why in a message with the critical
// icon; then its window unloads and the menu comes back.
void Refuse_Content(plat::Form& window, const QString& message, const QString& title);
// The same for a content file that is missing or broken: "File missing/incomplete - Reinstall
// program", and below it the file's name and what is wrong with it.
void Refuse_Content_File(plat::Form& window, const plat::RuntimeError& error, const QString& title);

// The common Help call of every activity window: the help file at the given context number.
void Show_Help(int helpContextId);
// The help file at its contents page (the menu's Help button).
void Show_Help_Contents();
