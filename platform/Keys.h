#pragma once
// Key codes as the windows' KeyDown handlers receive them, and the character code a key
// press gives their KeyPress handlers.

#include <QString>

class QKeyEvent;
class QKeySequence;
class QWidget;

namespace plat {

namespace key {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int F1 = 112;
}  // namespace key

// The key code of a key event (letters as upper-case codes, digits as '0'..'9').
int keyCodeOf(const QKeyEvent& event);
// The character code a key press gives the KeyPress handlers of the control that has the
// keyboard (8 Backspace, 13 Enter, 27 Escape, the Windows-1252 code of a typed character), or
// -1 when the key types no character there. In a text box Delete is an edit, like the arrows,
// Home, End and the keys with Ctrl: it changes the text without passing KeyPress, so a box that
// filters its characters still deletes. Elsewhere (Keyboarding's drill display, a window's own
// keys) Delete gives 127, which a drill judges as a wrong key. Backspace stays character 8
// everywhere: the boxes' filters let it pass, and a game that reads keys counts it.
int keyAsciiOf(const QKeyEvent& event);

// The characters a key types into a text box: its whole text, when no character of it is a
// control character (Backspace, Enter, Escape and Delete type none), else nothing.
QString typedText(const QKeyEvent& event);

// Where several controls of a window share an access key (the letter after "&" in "&Stop" and
// "&See Problem"), Alt and that letter moves the focus to the next of them after the control
// that has the focus, in tab order, round to the first again; it never presses. Returns false
// when no control of the window can take the focus by that key.
bool focusNextSharingAccessKey(QWidget* window, const QKeySequence& key);

}  // namespace plat
