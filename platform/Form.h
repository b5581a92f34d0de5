#pragma once
// A window of the program, as its design describes it: an inner area in twips, a caption,
// a background colour, a help context number, and the event procedures Form_Load,
// Form_Unload, Form_Activate, Form_Paint, Form_KeyPress and Form_KeyDown.
//
// Windows are created and loaded on first use through Forms::get<T>() (Form_Load runs then);
// Unload() runs Form_Unload, hides the window, forgets it and destroys it once the running
// handler has returned, so the next use creates it afresh.

#include "Canvas.h"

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
    void setBackColor(const QColor& color);
    QColor BackColor() const { return canvas_->backColor(); }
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

    // --- drawing on the window itself ---
    SurfaceCanvas& canvas() { return *canvas_; }
    bool AutoRedraw() const { return canvas_->AutoRedraw; }
    void setAutoRedraw(bool on) { canvas_->AutoRedraw = on; }

    // --- keys, for the input filter ---
    bool handleKeyPress(QWidget* target, int& keyAscii);
    bool handleKeyDown(int& keyCode, int shift);

    virtual void Form_Load() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Activate() {}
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

    std::unique_ptr<SurfaceCanvas> canvas_;
    CommandButton* defaultButton_ = nullptr;  // a child of this window
    CommandButton* cancelButton_ = nullptr;
    bool loaded_ = false;
    bool unloading_ = false;
    bool painting_ = false;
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
    // Forgets a window (Unload calls this).
    static void remove(Form* form);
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
