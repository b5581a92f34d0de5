#include "Form.h"

#include "App.h"
#include "Controls.h"
#include "FocusReturn.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace plat {

int toPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

double toTwips(int pixels) { return static_cast<double>(pixels) * TwipsPerPixel; }

QColor QBColor(int number) {
    static const QColor palette[16] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},   {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    return palette[number & 15];
}

QColor RGB(int red, int green, int blue) { return QColor(red & 255, green & 255, blue & 255); }

// ---------------------------------------------------------------- Form

Form::Form()
    : QWidget(nullptr), surface_(new Surface(
                            this, [this] { return rect(); },
                            [this] {
                                if (!retired_) runHandler([this] { Form_Paint(); });
                            })) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setBackColor(QColor(192, 192, 192));
}

Form::~Form() { Forms::remove(this); }

void Form::setIcon(const QImage& picture) { setWindowIcon(QIcon(QPixmap::fromImage(picture))); }

void Form::setClientSize(double widthTwips, double heightTwips) {
    setFixedSize(toPixels(widthTwips), toPixels(heightTwips));
    surface_->areaChanged();
}

void Form::setBackColor(const QColor& color) {
    surface_->canvas().setBackColor(color);
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    update();
}

double Form::Left() const { return toTwips(frameGeometry().left()); }
double Form::Top() const { return toTwips(frameGeometry().top()); }
double Form::Width() const { return toTwips(frameGeometry().width()); }
double Form::Height() const { return toTwips(frameGeometry().height()); }

void Form::Move(double left, double top) { move(toPixels(left), toPixels(top)); }

void Form::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    Move((toTwips(area.width()) - Width()) * 0.5 + toTwips(area.left()),
         (toTwips(area.height()) - Height()) * 0.5 + toTwips(area.top()));
}

void Form::runLoad() {
    if (loaded_) return;
    loaded_ = true;
    runHandler([this] { Form_Load(); });
}

void Form::Show() {
    if (retired_) return;
    const bool wasHidden = !isVisible();
    setWindowModality(Qt::NonModal);
    show();
    QWidget::raise();
    activateWindow();
    if (wasHidden) runHandler([this] { Form_Activate(); });
    endHandlerIfErrorCame();
}

void Form::ShowModal() {
    if (retired_) return;
    {
        // The window that was active gets the keyboard back when this one closes.
        const FocusReturn focusReturn;
        setWindowModality(Qt::ApplicationModal);
        show();
        QWidget::raise();
        activateWindow();
        runHandler([this] { Form_Activate(); });
        QPointer<Form> self(this);
        if (const auto& handler = Forms::modalHandler()) {
            handler(*this);
            if (self && self->isVisible()) self->Hide();
        } else if (isVisible()) {
            QEventLoop loop;
            modalLoop_ = &loop;
            loop.exec();
            if (self) self->modalLoop_ = nullptr;
        }
    }
    endHandlerIfErrorCame();
}

void Form::Hide() { hide(); }

void Form::finishModal() {
    if (modalLoop_) modalLoop_->quit();
}

void Form::Unload() {
    if (unloading_ || retired_) return;
    int cancel = 0;
    unloading_ = true;
    runHandler([this, &cancel] { Form_Unload(cancel); });
    unloading_ = false;
    if (cancel == 0) Forms::retire(this);
    endHandlerIfErrorCame();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        setWindowModality(Qt::NonModal);
        finishModal();
        emit hidden();
    }
}

void Form::closeEvent(QCloseEvent* event) {
    // The close box: the window decides (an activity stops, then leaves to the menu).
    event->ignore();
    if (App::ended()) {
        event->accept();
        return;
    }
    if (retired_) return;
    runHandler([this] { closeBoxPressed(); });
}

void Form::mousePressEvent(QMouseEvent* event) {
    raiseMouseEvent([this](int button, int shift, double x, double y) { Form_MouseDown(button, shift, x, y); },
                    event, toTwips(qRound(event->position().x())), toTwips(qRound(event->position().y())));
}

void Form::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    surface_->paintBackground(painter);
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    surface_->areaChanged();
}

void Form::SetFocus() {
    if (retired_) return;
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

bool Form::previewKeyPress(int& keyAscii) {
    if (!KeyPreview) return false;
    runHandler([this, &keyAscii] { Form_KeyPress(keyAscii); });
    return keyAscii == 0;
}

bool Form::handleKeyPress(QWidget* target, int& keyAscii, bool previewed) {
    if (!previewed && previewKeyPress(keyAscii)) return true;
    if (Control* control = controlOf(target); control && control->KeyPress) {
        runHandler([control, &keyAscii] { control->KeyPress(keyAscii); });
        if (keyAscii == 0) return true;
    }
    return false;
}

bool Form::handleKeyDown(int& keyCode, int shift) {
    if (KeyPreview) {
        runHandler([this, &keyCode, shift] { Form_KeyDown(keyCode, shift); });
        if (keyCode == 0) return true;
    }
    if (Control* control = controlOf(focusWidget()); control && control->KeyDown) {
        runHandler([control, &keyCode, shift] { control->KeyDown(keyCode, shift); });
        if (keyCode == 0) return true;
    }
    return false;
}

// ---------------------------------------------------------------- Forms

namespace {

struct Registry {
    std::map<std::type_index, QPointer<Form>> live;
    std::vector<QPointer<Form>> retired;
    bool deletionPosted = false;
    std::map<QString, Forms::Factory> factories;
    std::function<void(Form&)> modalHandler;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Form* Forms::find(std::type_index type) {
    auto& live = registry().live;
    auto it = live.find(type);
    if (it == live.end()) return nullptr;
    if (!it->second) {
        live.erase(it);
        return nullptr;
    }
    return it->second.data();
}

void Forms::add(std::type_index type, Form* form) { registry().live[type] = form; }

void Forms::remove(Form* form) {
    auto& live = registry().live;
    for (auto it = live.begin(); it != live.end();) {
        if (it->second == form || !it->second) {
            it = live.erase(it);
        } else {
            ++it;
        }
    }
}

void Forms::retire(Form* form) {
    if (form->retired_) return;
    form->retired_ = true;
    remove(form);
    form->hide();
    form->finishModal();
    registry().retired.emplace_back(form);
    if (!inHandler()) deleteRetiredLater();
}

// The memory of a closed window (its controls, pictures and drawing layers) goes back to the
// system, so a long morning of play keeps the program's size flat.
static void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Posted rather than done at once: the window system may still be inside an event of the
// window (the click whose handler unloaded it) when the handler returns.
void Forms::deleteRetiredLater() {
    Registry& r = registry();
    if (r.retired.empty() || r.deletionPosted || !QCoreApplication::instance()) return;
    r.deletionPosted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            Registry& r = registry();
            r.deletionPosted = false;
            if (inHandler()) return;  // the outermost handler's end posts it again
            std::vector<QPointer<Form>> retired;
            retired.swap(r.retired);
            for (auto& form : retired) delete form.data();
            releaseFreedMemory();
        },
        Qt::QueuedConnection);
}

std::vector<Form*> Forms::loadedWindows() {
    std::vector<Form*> windows;
    for (auto& [type, form] : registry().live) {
        if (form) windows.push_back(form.data());
    }
    return windows;
}

void Forms::unloadAllQuietly() {
    auto live = registry().live;
    registry().live.clear();
    for (auto& [type, form] : live) delete form.data();
    std::vector<QPointer<Form>> retired;
    retired.swap(registry().retired);
    for (auto& form : retired) delete form.data();
}

void Forms::registerWindow(const QString& name, Factory factory) { registry().factories[name] = std::move(factory); }

bool Forms::isRegistered(const QString& name) { return registry().factories.count(name) != 0; }

Form* Forms::showByName(const QString& name) {
    auto it = registry().factories.find(name);
    if (it == registry().factories.end()) return nullptr;
    Form* form = it->second();
    if (!isLive(form)) return nullptr;
    form->Show();
    return form;
}

bool Forms::isLive(const Form* form) {
    for (auto& [type, live] : registry().live) {
        if (live == form) return true;
    }
    return false;
}

void Forms::setModalHandler(std::function<void(Form&)> handler) { registry().modalHandler = std::move(handler); }

const std::function<void(Form&)>& Forms::modalHandler() { return registry().modalHandler; }

}  // namespace plat
