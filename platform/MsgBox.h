#pragma once
// Message boxes with their exact texts, titles, buttons, default button and icon.
// A carriage return in the text starts a new line.

#include <QString>
#include <functional>

namespace plat {

namespace mb {
// Buttons
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
// Icons
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
// Default button
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;
// Answers
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace mb

// Shows the message and returns the answer. The title defaults to the program's title.
int MsgBox(const QString& text, int buttonsAndIcon = mb::OkOnly, const QString& title = QString());

struct MsgBoxCall {
    QString text;   // as passed, carriage returns included
    int flags = 0;
    QString title;  // as shown
};

// For the test harness: answers message boxes instead of showing them.
void setMsgBoxHandler(std::function<int(const MsgBoxCall&)> handler);

// The answer pressing the default button gives for these flags.
int defaultAnswer(int flags);

}  // namespace plat
