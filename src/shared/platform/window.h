#pragma once
// Windows and embedded panels hold their controls by name. Building one runs
// its layout step, then its control creation, then (windows only) its opening
// step. Each window class has at most one open instance: Instance<W>() finds
// it, or builds a fresh one when none is open.

#include "platform/controls.h"

#include <QHash>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <vector>

class ControlHost {
public:
    virtual ~ControlHost() = default;
    virtual QWidget& hostWidget() = 0;

    // Adds the control under its name; names are unique within a host.
    void addControl(const QString& name, Control& control);
    Control* findControl(const QString& name) const;
    // The control of that name and kind. Asking for a control that does not
    // exist is a programming error and stops the program with its name.
    template <class T>
    T& control(const QString& name) const
    {
        T* typed = dynamic_cast<T*>(findControl(name));
        if (!typed)
            missingControl(name);
        return *typed;
    }
    const std::vector<Control*>& controlsInOrder() const { return order_; }

    // The widget that holds the controls placed inside `parent` (null: the
    // host itself) and, for a tab or page panel, on its `page`.
    QWidget& containerFor(Control* parent, int page);
    // Places a control at coordinates of this host (window coordinates for a
    // window), inside `parent` and on its `page`, as containerFor() says.
    void place(Control& control, Control* parent, int page, const QRect& rect);

private:
    [[noreturn]] static void missingControl(const QString& name);
    QHash<QString, Control*> byName_;
    std::vector<Control*> order_;
};

// A panel with its own layout and controls that a window places as one control.
class EmbeddedPanel : public ControlWidget<QWidget>, public ControlHost {
public:
    explicit EmbeddedPanel(QWidget* parent = nullptr);
    QWidget& hostWidget() override { return *this; }
    // Runs Layout, then CreateControls.
    void construct();
    // Kept but never painted: the panels have no background of their own.
    void setBackgroundColour(const QColor& colour) { background_ = colour; }
    QColor backgroundColour() const { return background_; }

protected:
    virtual void Layout() = 0;
    virtual void CreateControls() = 0;

private:
    QColor background_;
};

// Applies a panel class's own layout: position, size and visibility.
void applyPanelLayout(EmbeddedPanel& panel, const QRect& rect, bool visible);

// A new panel of class P, laid out with its own controls: what a table row
// that embeds P builds.
template <class P>
EmbeddedPanel* constructPanel()
{
    auto* panel = new P;
    panel->construct();
    return panel;
}

// The platform's menu bar. No menu bar of this program ever holds a menu,
// so it shows nothing and takes no room. It is not a QMenuBar: building one
// loads every image plugin for an overflow icon that an empty bar never shows.
class MenuBar : public QWidget {
public:
    explicit MenuBar(QWidget* parent = nullptr);
};

class Window : public QWidget, public ControlHost {
    Q_OBJECT
public:
    Window();
    QWidget& hostWidget() override { return *this; }

    // Runs Layout, CreateControls and Event_Opening, in this order.
    void construct();

    void setBackdrop(PicturePtr picture);
    PicturePtr backdrop() const { return backdrop_; }
    // Kept but never painted: the windows have no background colour of their own.
    void setBackgroundColour(const QColor& colour) { background_ = colour; }
    void setMenuBarWidget(MenuBar* bar);
    MenuBar* menuBarWidget() const { return menuBar_; }
    // The push button that the Return key presses.
    void setDefaultButton(PushButton* button) { defaultButton_ = button; }
    PushButton* defaultButton() const { return defaultButton_; }
    // A window visible by its layout is shown once it is built, after its
    // opening step has placed it.
    void setVisibleByLayout(bool on) { visibleByLayout_ = on; }
    // Whether the window manager's close request (Alt+F4) closes the window.
    void setUserClosable(bool on) { userClosable_ = on; }

    // Closes the window; the next Instance<> of its class builds a fresh one.
    void closeWindow();
    bool isClosed() const { return closed_; }

signals:
    // The window is about to go from the screen.
    void closing();
    void closed();

protected:
    virtual void Layout() = 0;
    virtual void CreateControls() = 0;
    virtual void Event_Opening() {}

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PicturePtr backdrop_;
    QColor background_;
    MenuBar* menuBar_ = nullptr;
    PushButton* defaultButton_ = nullptr;
    bool userClosable_ = true;
    bool visibleByLayout_ = false;
    bool closed_ = false;
};

// Where a window of that size stands centred on a screen with that available
// area: half the free room, truncated toward zero, not clamped, and without the
// screen's own offset.
QPoint centredOnScreen(const QSize& available, const QSize& own);

// A window's place and size, kept while another window is being built.
struct Rect {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

// Centred over `over`: its width x 0.5 + its left - own width x 0.5 in
// doubles, truncated toward zero and not kept on the screen; top likewise.
QPoint centredOver(const Rect& over, const QSize& own);

namespace window_registry {
Window* findOpen(const char* className);
void setOpen(const char* className, Window* window);
} // namespace window_registry

// The single instance of a window class. W names itself in kClassName.
template <class W>
W& Instance()
{
    if (auto* open = dynamic_cast<W*>(window_registry::findOpen(W::kClassName)))
        return *open;
    auto* window = new W();
    window->setObjectName(QString::fromLatin1(W::kClassName));
    window_registry::setOpen(W::kClassName, window);
    window->construct();
    return *window;
}
