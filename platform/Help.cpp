#include "Help.h"

#include "App.h"
#include "Files.h"
#include "Form.h"
#include "MessageText.h"
#include "Paths.h"
#include "Picture.h"
#include "RuntimeError.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QImage>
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

// A heading's text as a window title shows it: line breaks and other control characters as
// blanks, and no blanks doubled or at the ends.
QString oneLine(QString text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    }
    return text.simplified();
}

// "Lumbrel Learning Help - Math Race"; the contents page, whose heading is the help's own
// name, says it once.
QString windowTitleFor(const QString& topicTitle) {
    if (topicTitle.isEmpty() || topicTitle == helpTitle()) return helpTitle();
    return helpTitle() + QStringLiteral(" - ") + topicTitle;
}

// The picture a help page names, as a file of the folder (the help file's own, the program
// folder): a plain relative name ("keys.png", "pictures/keys.png"), without a scheme or a host,
// that does not climb out with "..", of a file that lies inside the folder and not elsewhere
// through a link. Empty for any other name.
QString pictureInFolder(const QString& folder, const QUrl& name) {
    if (!name.scheme().isEmpty() || !name.authority().isEmpty() || name.hasQuery()) return {};
    const QString path = name.path(QUrl::FullyDecoded).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return {};
    const QString inside = QFileInfo(folder).canonicalFilePath();
    const QString file = QFileInfo(resolvePath(folder + QLatin1Char('/') + path)).canonicalFilePath();
    if (inside.isEmpty() || !file.startsWith(inside + QLatin1Char('/'))) return {};
    return file;
}

// What a page's reader is given for a name the help does not serve: for a picture one clear
// pixel, so nothing shows, and for a style sheet or a page no text. Something must be given for
// every name, since Qt's page reader given nothing opens the name itself: a named pipe it waits
// on for ever, a device it reads without end.
QVariant nothingFor(int type) {
    if (type != QTextDocument::ImageResource) return QString();
    QImage nothing(1, 1, QImage::Format_ARGB32);
    nothing.fill(Qt::transparent);
    return nothing;
}

// The page's browser, which reads what a page names itself: a picture of the folder as every
// picture is read (LoadPicture: a regular file within the picture size limit, whole), and
// nothing else.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

    void setFolder(const QString& folder) { folder_ = folder; }

    QVariant loadResource(int type, const QUrl& name) override {
        const QString file = type == QTextDocument::ImageResource ? pictureInFolder(folder_, name) : QString();
        if (!file.isEmpty()) {
            try {
                return LoadPicture(file);
            } catch (const RuntimeError&) {
            }
        }
        return nothingFor(type);
    }

private:
    QString folder_;
};

// A document that reads nothing its text names, through which a heading's text is taken.
class TextOnly : public QTextDocument {
public:
    QVariant loadResource(int type, const QUrl&) override { return nothingFor(type); }
};

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
        setWindowTitle(helpTitle());
        // Help opens beside the window the child works in, which keeps the keyboard.
        setAttribute(Qt::WA_ShowWithoutActivating);
        resize(560, 480);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        browser_ = new HelpBrowser(this);
        browser_->setOpenLinks(false);
        layout->addWidget(browser_);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (url.scheme() == QLatin1String("topic")) showKey(url.path());
        });
    }

    void load(const QString& file) {
        file_ = file;
        browser_->setFolder(QFileInfo(resolvePath(file)).absolutePath());
        problem_.clear();
        damaged_ = false;
        try {
            topics_ = readHelpFile(file);
        } catch (const RuntimeError& error) {
            topics_.clear();
            problem_ = error.description();
            damaged_ = error.number() == err::InputPastEnd;
        }
    }

    void showKey(const QString& key) {
        if (const HelpTopic* topic = findHelpTopic(topics_, key)) {
            setWindowTitle(windowTitleFor(topic->title));
            browser_->setHtml(topic->html + backLink(key));
            return;
        }
        if (damaged_) {
            setWindowTitle(windowTitleFor(QStringLiteral("Help is damaged")));
            browser_->setHtml(QStringLiteral("<h1>Help is damaged</h1><p>%1 Please install the program again.</p>")
                                  .arg(problem_.toHtmlEscaped()));
        } else if (topics_.isEmpty()) {
            setWindowTitle(windowTitleFor(QStringLiteral("Help is missing")));
            const QString why = problem_.isEmpty() ? QString() : QStringLiteral("<p>%1.</p>").arg(problem_.toHtmlEscaped());
            browser_->setHtml(QStringLiteral("<h1>Help is missing</h1><p>The help file %1 cannot be read. "
                                             "Please install the program again.</p>")
                                  .arg(messageFileName(file_).toHtmlEscaped()) +
                              why);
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

    HelpBrowser* browser_;
    QPointer<QWidget> workWindow_;
    QString file_;
    QString problem_;  // why the file gave no topics
    bool damaged_ = false;  // the file was cut short
    QList<HelpTopic> topics_;
};

QPointer<HelpWindow> helpWindow;

// Help is a dialog of the window it was opened from, for the window system: a window manager
// keeps it in front of that window (a window that opens without the keyboard is otherwise
// placed behind the one that keeps it), and a modal dialog does not block it (the child can
// scroll and close it meanwhile). Opened with no window active, it is a window of its own
// that the home window owns.
void placeHelpWindow(QWidget* modal, QWidget* work, QWidget* owner) {
    QWidget* from = modal ? modal->window() : work;
    const Qt::WindowType type = from ? Qt::Dialog : Qt::Window;
    QWidget* above = from ? from : owner;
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
    if (active != helpWindow) placeHelpWindow(QApplication::activeModalWidget(), active, owner);
    helpWindow->show();
    helpWindow->raise();
    // The keyboard stays where it was: digits typed next still go to the race's answer box.
    if (active && active != helpWindow && active->isVisible()) active->activateWindow();
}

}  // namespace

QList<HelpTopic> readHelpFile(const QString& path) {
    const QString name = messageFileName(path);
    QString text = QString::fromUtf8(readRegularFile(path, HelpFileLimit));
    // Cut short, the file would lose its last topics, and a topic asked for would seem never
    // written.
    static const QRegularExpression end(QStringLiteral("<!--\\s*help-end\\s*-->\\s*$"));
    const QRegularExpressionMatch ending = end.match(text);
    if (!ending.hasMatch())
        throw RuntimeError(err::InputPastEnd, QStringLiteral("The help file %1 is damaged.").arg(name));
    text.truncate(ending.capturedStart());
    static const QRegularExpression marker(
        QStringLiteral("<!--\\s*help-context:\\s*([A-Za-z0-9]{1,%1})\\s*-->").arg(HelpKeyLength));
    static const QRegularExpression heading(QStringLiteral("<h1>(.*?)</h1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const TextOnly textOnly;
    QList<HelpTopic> topics;
    auto matches = marker.globalMatch(text);
    QList<QRegularExpressionMatch> found;
    while (matches.hasNext()) found.append(matches.next());
    for (qsizetype i = 0; i < found.size(); ++i) {
        HelpTopic topic;
        topic.key = found[i].captured(1);
        if (findHelpTopic(topics, topic.key)) continue;
        const qsizetype start = found[i].capturedEnd();
        const qsizetype end = i + 1 < found.size() ? found[i + 1].capturedStart() : text.size();
        topic.html = text.mid(start, end - start).trimmed();
        const auto title = heading.match(topic.html);
        if (title.hasMatch())
            topic.title = oneLine(QTextDocumentFragment::fromHtml(title.captured(1), &textOnly).toPlainText());
        topics.append(topic);
    }
    return topics;
}

const HelpTopic* findHelpTopic(const QList<HelpTopic>& topics, const QString& key) {
    for (const HelpTopic& topic : topics) {
        if (topic.key == key) return &topic;
    }
    return nullptr;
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
