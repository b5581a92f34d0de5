#include "Help.h"

#include "App.h"
#include "Form.h"
#include "Paths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QWindow>

namespace plat {
namespace {

QString helpFilePath;
std::function<void(const Help::Call&)> recorder;

QString helpTitle() { return App::title() + QStringLiteral(" Help"); }

// "Lumbrel Learning Help - Math Race"; the contents page, whose heading is the help's own
// name, says it once.
QString windowTitleFor(const QString& topicTitle) {
    if (topicTitle.isEmpty() || topicTitle == helpTitle()) return helpTitle();
    return helpTitle() + QStringLiteral(" - ") + topicTitle;
}

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
        setWindowTitle(helpTitle());
        // Help opens beside the window the child works in, which keeps the keyboard.
        setAttribute(Qt::WA_ShowWithoutActivating);
        resize(560, 480);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        browser_ = new QTextBrowser(this);
        browser_->setOpenLinks(false);
        layout->addWidget(browser_);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (url.scheme() == QLatin1String("topic")) showKey(url.path());
        });
    }

    void load(const QString& file) {
        file_ = file;
        topics_ = readHelpFile(file);
    }

    void showKey(const QString& key) {
        for (const HelpTopic& topic : topics_) {
            if (topic.key == key) {
                setWindowTitle(windowTitleFor(topic.title));
                browser_->setHtml(topic.html + backLink(key));
                return;
            }
        }
        if (topics_.isEmpty()) {
            setWindowTitle(windowTitleFor(QStringLiteral("Help is missing")));
            browser_->setHtml(QStringLiteral("<h1>Help is missing</h1><p>The help file %1 cannot be read. "
                                             "Please install the program again.</p>")
                                  .arg(file_.toHtmlEscaped()));
        } else {
            setWindowTitle(windowTitleFor(QStringLiteral("Not in this version")));
            browser_->setHtml(QStringLiteral("<h1>Not in this version</h1><p>There is no help for this "
                                             "part yet.</p>") + backLink(key));
        }
    }

    // The window the child works in, which gets the keyboard back when help closes.
    void setWorkWindow(QWidget* window) { workWindow_ = window; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        if (isActiveWindow() && workWindow_ && workWindow_->isVisible()) workWindow_->activateWindow();
        QWidget::closeEvent(event);
    }

private:
    static QString backLink(const QString& key) {
        if (key == QLatin1String("contents")) return {};
        return QStringLiteral("<p><a href=\"topic:contents\">Back to the contents</a></p>");
    }

    QTextBrowser* browser_;
    QPointer<QWidget> workWindow_;
    QString file_;
    QList<HelpTopic> topics_;
};

QPointer<HelpWindow> helpWindow;

// Opened from a modal dialog, help is a dialog of that dialog for the window system: the dialog
// does not block it (the child can scroll and close it meanwhile) and a window manager keeps it
// in front of the dialog. Opened otherwise, it is a window of its own that the home window owns.
void placeHelpWindow(QWidget* modal, QWidget* owner) {
    const Qt::WindowType type = modal ? Qt::Dialog : Qt::Window;
    QWidget* above = modal ? modal->window() : owner;
    QWindow* aboveHandle = above ? above->windowHandle() : nullptr;
    QWindow* handle = helpWindow->windowHandle();
    if (helpWindow->windowType() == type && handle && handle->transientParent() == aboveHandle) return;
    // The window system reads the kind of window and its owner when the window is shown.
    helpWindow->hide();
    helpWindow->setWindowFlags(type);
    helpWindow->winId();
    helpWindow->windowHandle()->setTransientParent(aboveHandle);
}

void show(const QString& file, const QString& key) {
    QWidget* owner = App::homeWindow();
    if (!helpWindow || helpWindow->parentWidget() != owner) {
        delete helpWindow.data();
        helpWindow = new HelpWindow(owner);
    }
    QPointer<QWidget> active = QApplication::activeWindow();
    if (active != helpWindow) helpWindow->setWorkWindow(active);
    helpWindow->load(file);
    helpWindow->showKey(key);
    placeHelpWindow(QApplication::activeModalWidget(), owner);
    helpWindow->show();
    helpWindow->raise();
    // The keyboard stays where it was: digits typed next still go to the race's answer box.
    if (active && active != helpWindow && active->isVisible()) active->activateWindow();
}

}  // namespace

QList<HelpTopic> readHelpFile(const QString& path) {
    QFile file(resolvePath(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression marker(QStringLiteral("<!--\\s*help-context:\\s*(\\S+)\\s*-->"));
    static const QRegularExpression heading(QStringLiteral("<h1>(.*?)</h1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QList<HelpTopic> topics;
    auto matches = marker.globalMatch(text);
    QList<QRegularExpressionMatch> found;
    while (matches.hasNext()) found.append(matches.next());
    for (qsizetype i = 0; i < found.size(); ++i) {
        const qsizetype start = found[i].capturedEnd();
        const qsizetype end = i + 1 < found.size() ? found[i + 1].capturedStart() : text.size();
        HelpTopic topic;
        topic.key = found[i].captured(1);
        topic.html = text.mid(start, end - start).trimmed();
        const auto title = heading.match(topic.html);
        if (title.hasMatch()) topic.title = QTextDocumentFragment::fromHtml(title.captured(1)).toPlainText().trimmed();
        topics.append(topic);
    }
    return topics;
}

void Help::setHelpFile(const QString& path) { helpFilePath = path; }

QString Help::helpFile() { return helpFilePath; }

void Help::showTopic(const QString& file, int contextId) {
    if (recorder) recorder({file, false, contextId});
    show(file, QString::number(contextId));
}

void Help::showContents(const QString& file) {
    if (recorder) recorder({file, true, 0});
    show(file, QStringLiteral("contents"));
}

void Help::setRecorder(std::function<void(const Call&)> r) { recorder = std::move(r); }

QWidget* Help::window() { return helpWindow.data(); }

}  // namespace plat
