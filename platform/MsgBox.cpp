#include "MsgBox.h"

#include "App.h"
#include "FocusReturn.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace plat {
namespace {

std::function<int(const MsgBoxCall&)>& handler() {
    static std::function<int(const MsgBoxCall&)> h;
    return h;
}

std::vector<int> answersFor(int flags) {
    switch (flags & 7) {
    case mb::OkCancel: return {mb::Ok, mb::Cancel};
    case mb::AbortRetryIgnore: return {mb::Abort, mb::Retry, mb::Ignore};
    case mb::YesNoCancel: return {mb::Yes, mb::No, mb::Cancel};
    case mb::YesNo: return {mb::Yes, mb::No};
    case mb::RetryCancel: return {mb::Retry, mb::Cancel};
    default: return {mb::Ok};
    }
}

QString captionFor(int answer) {
    switch (answer) {
    case mb::Ok: return QStringLiteral("OK");
    case mb::Cancel: return QStringLiteral("Cancel");
    case mb::Abort: return QStringLiteral("&Abort");
    case mb::Retry: return QStringLiteral("&Retry");
    case mb::Ignore: return QStringLiteral("&Ignore");
    case mb::Yes: return QStringLiteral("&Yes");
    default: return QStringLiteral("&No");
    }
}

QMessageBox::Icon iconFor(int flags) {
    switch (flags & 0x70) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString shownText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int showOnScreen(const MsgBoxCall& call) {
    QMessageBox box(iconFor(call.flags), call.title, shownText(call.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // As it is written: a message quotes a file's text, which read as a page could name a
    // picture the box would open, a named pipe or a device too.
    box.setTextFormat(Qt::PlainText);
    const std::vector<int> answers = answersFor(call.flags);
    std::vector<QPushButton*> buttons;
    for (int answer : answers) buttons.push_back(box.addButton(captionFor(answer), QMessageBox::AcceptRole));
    const size_t defaultIndex = std::min<size_t>(static_cast<size_t>((call.flags >> 8) & 3), answers.size() - 1);
    box.setDefaultButton(buttons[defaultIndex]);
    const bool hasCancel = std::find(answers.begin(), answers.end(), mb::Cancel) != answers.end();
    if (hasCancel || answers.size() == 1) {
        box.setEscapeButton(hasCancel ? buttons[static_cast<size_t>(
                                            std::find(answers.begin(), answers.end(), mb::Cancel) - answers.begin())]
                                      : buttons[0]);
    }
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (box.clickedButton() == buttons[i]) return answers[i];
    }
    return hasCancel ? mb::Cancel : answers[defaultIndex];
}

}  // namespace

int defaultAnswer(int flags) {
    const std::vector<int> answers = answersFor(flags);
    const size_t index = std::min<size_t>(static_cast<size_t>((flags >> 8) & 3), answers.size() - 1);
    return answers[index];
}

int MsgBox(const QString& text, int buttonsAndIcon, const QString& title) {
    const MsgBoxCall call{text, buttonsAndIcon, title.isEmpty() ? App::title() : title};
    int answer = 0;
    {
        const FocusReturn focusReturn;
        answer = handler() ? handler()(call) : showOnScreen(call);
    }
    endHandlerIfErrorCame();
    return answer;
}

void setMsgBoxHandler(std::function<int(const MsgBoxCall&)> h) { handler() = std::move(h); }

}  // namespace plat
