#pragma once
// A run-time error of the program: raised by the platform (a file that cannot be read,
// a number that overflows) and caught either by the code that guards the operation or
// by the error boundary around every event handler, which shows it and returns to the menu.

#include <QString>
#include <stdexcept>

namespace plat {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number), description_(description) {}

    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

// The error numbers the program uses, with the texts shown for them.
namespace err {
constexpr int Overflow = 6;
// The runtime's "Out of memory": what reading a file far larger than it can be would end in.
constexpr int FileTooLarge = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int InputPastEnd = 62;
constexpr int BadRecordNumber = 63;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidData = 380;
constexpr int PrinterError = 482;
}  // namespace err

}  // namespace plat
