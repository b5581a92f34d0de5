#pragma once
// A window of the program, as its design describes it: an inner area in twips, a caption,
// a background colour, a help context number, and the event procedures Form_Load,
// Form_Unload, Form_Activate, Form_Paint, Form_KeyPress and Form_KeyDown.
//
// Windows are created and loaded on first use through Forms::get<T>() (Form_Load runs then);
// Unload() runs Form_Unload, then hides and forgets the window at once, so the next use
// creates it afresh; the window itself is destroyed only when no handler is running any more
// (never inside a wait, a message box or a modal window that one of its handlers opened).

#include "App.h"
#include "Canvas.h"
#include "Surface.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

class QEventLoop;

namespace plat {

class CommandButton;

// Twips to logical pixels and back (15 twips to a pixel).
constexpr int TwipsPerPixel = 15;
int toPixels(double twips);
double toTwips(int pixels);

// Colours of the standard 16-colour palette, by number (0 black ... 15 white).
QColor QBColor(int number);
QColor RGB(int red, int green, int blue);

class Form : public QWidget {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // --- design properties ---
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QString Caption() const { return windowTitle(); }
    // The small picture in the title bar and the task bar.
    void setIcon(const QImage& picture);
    void setClientSize(double widthTwips, double heightTwips);
    int HelpContextID = 0;
    bool KeyPreview = false;
    // Whether a press on a label or image without handlers goes on to what lies under it (a
    // card table takes presses on its rank labels as presses on the table). Off, such a press
    // reaches nothing.
    bool PressesPassThrough = false;
    void setBackColor(const QColor& color);
    QColor BackColor() const { return surface_->canvas().backColor(); }
    // The button that Enter presses and the one that Escape presses.
    void setDefaultButton(CommandButton* button) { defaultButton_ = button; }
    void setCancelButton(CommandButton* button) { cancelButton_ = button; }
    CommandButton* defaultButton() const { return defaultButton_; }
    CommandButton* cancelButton() const { return cancelButton_; }

    // --- position and size in twips (outer size, as the centring uses it) ---
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Move(double left, double top);
    // Left = (screen width - Width) * 0.5, Top likewise.
    void CentreOnScreen();
    double ScaleWidth() const { return toTwips(width()); }
    double ScaleHeight() const { return toTwips(height()); }

    // --- life ---
    void Show();
    // Shows the window modally; returns when it is hidden or unloaded.
    void ShowModal();
    void Hide();
    bool Visible() const { return isVisible(); }
    void Unload();
    bool loaded() const { return loaded_; }
    void runLoad();
    // Unloaded (or closed by an error): hidden, forgotten, and waiting to be destroyed.
    bool retired() const { return retired_; }

    // --- drawing on the window itself (Surface.h says what is kept) ---
    SurfaceCanvas& canvas() { return surface_->canvas(); }
    bool AutoRedraw() const { return surface_->canvas().AutoRedraw; }
    void setAutoRedraw(bool on) { surface_->canvas().AutoRedraw = on; }
    // Paints the window again at once; what was drawn without AutoRedraw is lost and
    // Form_Paint is raised afterwards to draw it again.
    void Refresh() { surface_->refresh(); }
    // The window itself takes the keyboard focus (its keys reach Form_KeyPress and
    // Form_KeyDown, with KeyPreview, and no control).
    void SetFocus();
    // Puts a control of this window in front of its siblings (Control::ZOrder).
    void bringToFront(QWidget* control) { surface_->bringToFront(control); }

    // --- keys, for the input filter ---
    // The window's Form_KeyPress first (with KeyPreview; unless it has seen the key already),
    // then the KeyPress of the control the key is typed in; true when one of them discarded it.
    bool handleKeyPress(QWidget* target, int& keyAscii, bool previewed = false);
    // With KeyPreview, the window's Form_KeyPress alone; true when it discarded the key.
    bool previewKeyPress(int& keyAscii);
    bool handleKeyDown(int& keyCode, int shift);

    virtual void Form_Load() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Activate() {}
    // Raised after what was drawn without AutoRedraw was lost (Surface.h); never inside a wait.
    virtual void Form_Paint() {}
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_KeyDown(int& keyCode, int shift) { (void)keyCode; (void)shift; }
    // A mouse button pressed on the window itself, or on a control that lets presses through
    // (a shape, or a label or image without handlers); x and y in twips.
    virtual void Form_MouseDown([[maybe_unused]] int button, [[maybe_unused]] int shift, [[maybe_unused]] double x,
                                [[maybe_unused]] double y) {}
    // What the close box does; by default the window unloads.
    virtual void closeBoxPressed() { Unload(); }

signals:
    void hidden();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void finishModal();
    friend class Forms;

    Surface* surface_;
    CommandButton* defaultButton_ = nullptr;  // a child of this window
    CommandButton* cancelButton_ = nullptr;
    bool loaded_ = false;
    bool retired_ = false;
    bool unloading_ = false;
    bool activated_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

// The registry of the program's windows: one instance of each, created on first use.
class Forms {
public:
    template <class T>
    static T& get() {
        if (Form* live = find(typeid(T))) return static_cast<T&>(*live);
        auto* form = new T;
        add(typeid(T), form);
        form->runLoad();
        endHandlerIfErrorCame();
        return *form;
    }
    // Whether a window of this kind is loaded now.
    template <class T>
    static bool isLoaded() {
        return find(typeid(T)) != nullptr;
    }
    template <class T>
    static void unload() {
        if (Form* live = find(typeid(T))) live->Unload();
    }

    // Windows that the menu opens by name (each activity library registers its own).
    using Factory = std::function<Form*()>;
    static void registerWindow(const QString& name, Factory factory);
    static bool isRegistered(const QString& name);
    // Creates (and loads) the named window if needed and shows it, modeless. Returns the
    // window, or nullptr when it could not load (its load failed or unloaded it again).
    static Form* showByName(const QString& name);
    // Whether this window is loaded now (not unloaded since).
    static bool isLive(const Form* form);

    static std::vector<Form*> loadedWindows();
    // Forgets a window.
    static void remove(Form* form);
    // Forgets and hides a window, ends its modal loop, and destroys it once no handler runs
    // (Unload, the error boundary and the program's end call this).
    static void retire(Form* form);
    // Destroys the retired windows when the event loop next runs, if no handler runs then.
    static void deleteRetiredLater();
    // For the harness: forgets and destroys every window.
    static void unloadAllQuietly();

    // For the harness: called instead of running a modal loop when a window is shown
    // modally; the handler acts on the window as the child would (and closes it).
    static void setModalHandler(std::function<void(Form&)> handler);
    static const std::function<void(Form&)>& modalHandler();

private:
    static Form* find(std::type_index type);
    static void add(std::type_index type, Form* form);
};

}  // namespace plat
