#include "Harness.h"

#include "App.h"
#include "Clock.h"
#include "Label.h"
#include "Paths.h"
#include "Printer.h"
#include "Rnd.h"
#include "Routines.h"
#include "Settings.h"
#include "frmMenu.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <filesystem>

namespace {

// A plain copy of a file: QFile::copy makes sure each copy is on the disk before it returns,
// which for the few hundred files of a program folder made every test wait on the disk.
void copyFile(const QString& source, const QString& target) {
    std::error_code error;
    std::filesystem::copy_file(source.toStdString(), target.toStdString(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) qFatal("Cannot copy %s to %s: %s", qPrintable(source), qPrintable(target), error.message().c_str());
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        if (relative == QLatin1String("CMakeLists.txt")) continue;
        const QString target = to + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(target).absolutePath());
        copyFile(source, target);
    }
}

// A scripted message box or file dialog takes the keyboard while it is open, as a real one
// does, so a test sees where the keyboard goes when it closes.
std::unique_ptr<QWidget> dialogStandIn;

void holdKeyboardLikeADialog() {
    if (!dialogStandIn) {
        dialogStandIn = std::make_unique<QWidget>(nullptr, Qt::Dialog);
        dialogStandIn->setWindowTitle(QStringLiteral("Scripted dialog"));
        auto* button = new QPushButton(QStringLiteral("OK"), dialogStandIn.get());
        button->setFocus();
    }
    dialogStandIn->show();
    dialogStandIn->activateWindow();
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
    dialogStandIn->hide();
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

Harness::Harness() : dir_(std::make_unique<QTemporaryDir>()) {
    static const bool prepared = [] {
        plat::App::prepare(*qApp);
        return true;
    }();
    (void)prepared;
    copyFolder(QStringLiteral(LUMBREL_SOURCE_CONTENT), dir_->path());
    for (const QString& built : {QStringLiteral("lumbrel.hlp"), QStringLiteral("pictures.sha1")})
        copyFile(QStringLiteral(LUMBREL_BUILT_PROGRAM "/") + built, file(built));
    plat::setProgramFolder(dir_->path());
    AppFolder = dir_->path() + QLatin1Char('/');
    plat::Help::setHelpFile(AppFolder + QStringLiteral("lumbrel.hlp"));

    plat::Clock::setVirtual(true);
    plat::Clock::setVirtualTick(1000000);
    plat::Clock::setVirtualTimeOfDay(QTime(10, 0));
    plat::SetRndState(12345);
    plat::App::resetEnded();
    Default_Settings();  // no test sees the choices an earlier test made

    plat::setMsgBoxHandler([this](const plat::MsgBoxCall& call) {
        messages.append(call);
        holdKeyboardLikeADialog();
        if (answers_.empty()) return plat::defaultAnswer(call.flags);
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
    plat::FileDialog::forgetChosenFolders();
    plat::FileDialog::setHandler([this](const plat::FileDialogCall& call) -> std::optional<QString> {
        fileDialogs.append(call);
        holdKeyboardLikeADialog();
        if (fileAnswers_.empty()) return std::nullopt;
        const QString answer = fileAnswers_.front();
        fileAnswers_.pop_front();
        if (answer.isNull()) return std::nullopt;
        return answer;
    });
    plat::Forms::setModalHandler([this](plat::Form& form) {
        if (modalHandlers_.empty()) {
            QFAIL(qPrintable(QStringLiteral("A window was shown modally with no test handler: ") + form.Caption()));
            return;
        }
        auto handler = std::move(modalHandlers_.front());
        modalHandlers_.pop_front();
        handler(form);
    });
    plat::Sound::setAudioEnabled(false);
    plat::Sound::setRecorder([this](const plat::SoundEvent& event) { sounds.append(event); });
    plat::Help::setRecorder([this](const plat::Help::Call& call) { helpCalls.append(call); });
    plat::App::setErrorObserver([this](const QString& text) { errors.append(text); });
    plat::Printer::setPdfOutput(file(QStringLiteral("printed.pdf")));
}

Harness::~Harness() {
    realDialogWatch_.reset();
    dialogStandIn.reset();
    plat::Sound::stop();
    plat::Forms::unloadAllQuietly();
    plat::App::setHomeWindow(nullptr);
    if (QWidget* help = plat::Help::window()) delete help;
    settle();
    plat::setMsgBoxHandler({});
    plat::Forms::setModalHandler({});
    plat::FileDialog::setHandler({});
    plat::Sound::setRecorder({});
    plat::Help::setRecorder({});
    plat::App::setErrorObserver({});
    plat::Clock::setWaitObserver({});
    plat::Printer::simulateMissingPrinter();
    plat::setProgramFolder(QString());
}

QString Harness::folder() const { return dir_->path(); }

QString Harness::file(const QString& name) const { return dir_->path() + QLatin1Char('/') + name; }

void Harness::writeFile(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write test file");
    f.write(bytes);
}

QByteArray Harness::readFile(const QString& name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

frmMenu* Harness::startProgram() {
    auto& menu = plat::Forms::get<frmMenu>();
    if (plat::App::ended()) return nullptr;
    plat::App::setHomeWindow(&menu);
    menu.Show();
    settle();
    return &menu;
}

void Harness::answerNextMessage(int answer) { answers_.push_back(answer); }

void Harness::answerNextFileDialog(const QString& path) { fileAnswers_.push_back(path); }

void Harness::cancelNextFileDialog() { fileAnswers_.push_back(QString()); }

void Harness::typeIntoRealFileDialogs(const QStringList& typed) {
    plat::FileDialog::setHandler({});
    typedNames_.insert(typedNames_.end(), typed.begin(), typed.end());
    if (realDialogWatch_) return;
    // The dialog runs its own event loop: the child's keys come from a watch that looks for it.
    realDialogWatch_ = std::make_unique<QTimer>();
    realDialogWatch_->setInterval(5);
    QObject::connect(realDialogWatch_.get(), &QTimer::timeout, [this] { actOnRealFileDialog(); });
    realDialogWatch_->start();
}

void Harness::actOnRealFileDialog() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        qtMessageBoxes.append(box->text());
        box->reject();
        return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog || typingIntoRealDialog_) return;
    auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!nameBox || !nameBox->isVisible()) return;
    // The child types once the dialog has the keyboard (Enter presses its default button only
    // then), and gives it the keyboard where it has not (after a message box of Qt's own). A
    // dialog that Enter leaves open (it went into a folder, or said something of its own) takes
    // the next text.
    if (!dialog->isActiveWindow()) {
        dialog->activateWindow();
        return;
    }
    realFileDialogNames.append(nameBox->text());
    QString typed;
    if (!typedNames_.empty()) {
        typed = typedNames_.front();
        typedNames_.pop_front();
    }
    // The keys go in from the event loop, not from this watch, so that the watch answers a
    // message box the keys make Qt open.
    typingIntoRealDialog_ = true;
    QTimer::singleShot(0, nameBox, [this, nameBox, typed] {
        nameBox->setFocus();
        if (typed.isNull()) {
            QTest::keyClick(nameBox, Qt::Key_Escape);
        } else {
            nameBox->selectAll();
            QTest::keyClicks(nameBox, typed);
            QTest::keyClick(nameBox, Qt::Key_Return);
        }
        typingIntoRealDialog_ = false;
    });
}

void Harness::onNextModal(std::function<void(plat::Form&)> handler) { modalHandlers_.push_back(std::move(handler)); }

QStringList Harness::soundFiles() const {
    QStringList names;
    for (const plat::SoundEvent& event : sounds) {
        if (event.kind == plat::SoundEvent::Play) names.append(QFileInfo(event.file).fileName());
    }
    return names;
}

int Harness::beeps() const {
    int count = 0;
    for (const plat::SoundEvent& event : sounds) count += event.kind == plat::SoundEvent::Beep ? 1 : 0;
    return count;
}

QString Harness::pdfPath() const { return file(QStringLiteral("printed.pdf")); }

QString Harness::printedText() const {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath(), QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

namespace {

// A word as pdftotext writes it into its HTML, with the characters HTML escapes put back.
QString unescaped(QString word) {
    word.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    word.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    word.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    word.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    word.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    return word.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

}  // namespace

QList<Harness::PrintedWord> Harness::printedWords() const {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath(), QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PrintedWord> words;
    QSizeF page;
    for (const QRegularExpressionMatch& m : tag.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            page = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        const QPointF topLeft(m.captured(3).toDouble(), m.captured(4).toDouble());
        const QPointF bottomRight(m.captured(5).toDouble(), m.captured(6).toDouble());
        words.append({unescaped(m.captured(7)), QRectF(topLeft, bottomRight), page});
    }
    return words;
}

void Harness::advance(std::uint32_t ms) { plat::Clock::advance(ms); }

void Harness::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void Harness::click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    settle();
}

void Harness::clickAt(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

void Harness::clickOver(QWidget* widget, QPoint at) {
    QWidget* target = widget->childAt(at);
    if (!target) return clickAt(widget, at);
    clickAt(target, target->mapFrom(widget, at));
}

void Harness::typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            // A letter beyond ASCII (a child's "ë" or "Ł") arrives as the text of a key.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
        settle();
    }
}

void Harness::pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The X window system sends Delete with its character, 127, which QTest leaves out.
    if (key == Qt::Key_Delete)
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(QChar(127)), modifiers);
    else
        QTest::keyClick(widget, key, modifiers);
    settle();
}

bool Harness::dropText(QWidget* widget, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QDropEvent letGo(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    letGo.setAccepted(false);
    QApplication::sendEvent(widget, &letGo);
    settle();
    return letGo.isAccepted();
}

bool Harness::pasteFromContextMenu(QWidget* widget) {
    bool chosen = false;
    QTimer::singleShot(0, [&chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) {
            if (!action->text().startsWith(QLatin1String("&Paste")) || !action->isEnabled()) continue;
            action->trigger();
            chosen = true;
        }
        menu->close();
    });
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    settle();
    // The window system gives the window back its keyboard when a menu closes; the offscreen
    // platform of the tests does not.
    widget->window()->activateWindow();
    settle();
    return chosen;
}

void Harness::queueClick(QWidget* widget) {
    QWindow* window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), QPointF(widget->rect().center()));
    const QPointF global = widget->mapToGlobal(QPointF(widget->rect().center()));
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void Harness::queueKey(QWidget* widget, Qt::Key key, const QString& text) {
    QWindow* window = widget->window()->windowHandle();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyPress, key,
                                                                                        Qt::NoModifier, text);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, QEvent::KeyRelease,
                                                                                        key, Qt::NoModifier, text);
}

namespace {

// Where a label's text stands: inside its border and margin.
QRect innerArea(const plat::Label* label) {
    return label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
}

bool reachesPastItsWindow(const plat::Label* label) {
    const QWidget* window = label->window();
    return !window->rect().contains(QRect(label->mapTo(window, QPoint(0, 0)), label->size()));
}

}  // namespace

QStringList Harness::linesNotShownWhole(const plat::Label* label) {
    QStringList faults;
    const QRect inner = innerArea(label);
    const QStringList caption = label->Caption().replace(QStringLiteral("\r\n"), QStringLiteral("\r")).split(QLatin1Char('\r'));
    const QList<plat::Label::ShownLine> shown = label->shownLines();
    if (shown.size() != caption.size()) faults << QStringLiteral("%1 lines shown of %2").arg(shown.size()).arg(caption.size());
    for (qsizetype i = 0; i < std::min(shown.size(), caption.size()); ++i) {
        const plat::Label::ShownLine& line = shown[i];
        const int width = QFontMetrics(line.font).horizontalAdvance(line.text);
        const QString at = QStringLiteral("line \"%1\" at %2 pt: ").arg(caption[i]).arg(line.font.pointSizeF());
        if (line.text != caption[i]) faults << at + QStringLiteral("shown as \"%1\"").arg(line.text);
        if (width > inner.width()) faults << at + QStringLiteral("%1 px wide in %2").arg(width).arg(inner.width());
        if (!inner.contains(line.box)) faults << at + QStringLiteral("past the inner area");
    }
    if (reachesPastItsWindow(label)) faults << QStringLiteral("the label reaches past its window");
    return faults;
}

namespace {

// Whether a caption's lines stand whole, one under the other, in a label's inner area in these
// letters.
bool standsWhole(const QString& caption, const QFont& letters, QSize area) {
    const QFontMetrics metrics(letters);
    const QStringList lines = caption.split(QLatin1Char('\r'));
    if (metrics.height() + (lines.size() - 1) * metrics.lineSpacing() > area.height()) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) { return metrics.horizontalAdvance(line) <= area.width(); });
}

}  // namespace

QStringList Harness::namesNotReadable(const plat::Label* label, const QStringList& names, bool numbered, double leastPoints,
                                      const QStringList& wholeLayouts) {
    static const QChar Ellipsis(0x2026);
    static const QRegularExpression entryGap(QStringLiteral("\\s{2,}"));
    QStringList faults;
    const QRect inner = innerArea(label);
    QFont least = label->font();
    least.setPointSizeF(leastPoints);
    const bool couldStandWhole = std::any_of(wholeLayouts.begin(), wholeLayouts.end(),
                                             [&](const QString& layout) { return standsWhole(layout, least, inner.size()); });
    const QList<plat::Label::ShownLine> lines = label->shownLines();
    for (int k = 0; k < names.size(); ++k) {
        const QString number = numbered ? QString::number(k + 1) + QLatin1Char('-') : QString();
        const QString whole = number + names[k];
        const QString who = QStringLiteral("name %1 (%2 letters)").arg(k + 1).arg(names[k].size());
        bool found = false;
        for (const plat::Label::ShownLine& line : lines) {
            const QStringList entries = line.text.trimmed().split(entryGap, Qt::SkipEmptyParts);
            for (const QString& entry : entries) {
                const QString kept = entry.endsWith(Ellipsis) ? entry.chopped(1) : entry;
                const bool isWhole = entry == whole.trimmed();
                const bool isCut = entry.endsWith(Ellipsis) && kept.size() > number.size() && whole.startsWith(kept);
                if (!isWhole && !isCut) continue;
                found = true;
                const QString at = QStringLiteral("%1 at %2 pt").arg(who).arg(line.font.pointSizeF());
                if (line.font.pointSizeF() < leastPoints) faults << at + QStringLiteral(": smaller than %1 pt").arg(leastPoints);
                if (!isCut) continue;
                if (couldStandWhole)
                    faults << at + QStringLiteral(": cut short, though every name stands whole at %1 pt").arg(leastPoints);
                if (QFontMetrics(least).horizontalAdvance(whole) <= inner.width() / static_cast<int>(entries.size()))
                    faults << at + QStringLiteral(": cut short, though narrower than an equal share of its line");
            }
        }
        if (!found) faults << who + QStringLiteral(": not shown");
    }
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QStringLiteral("line \"%1\"").arg(lines[i].text.left(40));
        if (lines[i].font.pointSizeF() < leastPoints) faults << line + QStringLiteral(" at %1 pt").arg(lines[i].font.pointSizeF());
        if (!inner.contains(lines[i].box)) faults << line + QStringLiteral(" past the label's inner area");
        for (int j = i + 1; j < lines.size(); ++j)
            if (lines[i].box.intersects(lines[j].box)) faults << line + QStringLiteral(" on the next");
    }
    if (reachesPastItsWindow(label)) faults << QStringLiteral("the label reaches past its window");
    return faults;
}

int Harness::redPixelsShown(QWidget* widget) {
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
        }
    return red;
}

QString Harness::screenshot(QWidget* widget, const QString& name) {
    QDir().mkpath(QStringLiteral(LUMBREL_SCREENSHOTS));
    const QString path = QStringLiteral(LUMBREL_SCREENSHOTS "/") + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}
