#pragma once
// The base of the control kinds the windows are built from. Each is a Qt
// widget that also carries the program's own vocabulary: a name, mouse events
// bound to handlers (MouseDown answers whether it consumed the press), the
// cursor shown over it, and its backdrop picture, text and colours.

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

enum class Cursor { Arrow, PointingHand, Copy };

// 0 is the platform's default alignment.
enum class Align { Default = 0, Left = 1, Centre = 2, Right = 3 };

enum class Event { MouseDown, MouseMove, MouseEnter, MouseExit, Pressed, MouseUp };
constexpr int kEventKinds = 6;

class Control {
public:
    using MouseDownHandler = std::function<bool(Control&, int x, int y)>;
    using MouseMoveHandler = std::function<void(Control&, int x, int y)>;
    using PlainHandler = std::function<void(Control&)>;

    virtual ~Control() = default;
    virtual QWidget& widget() = 0;
    const QWidget& widget() const { return const_cast<Control*>(this)->widget(); }

    QString name() const { return name_; }
    void setName(const QString& name);

    void setMouseCursor(Cursor cursor);
    Cursor mouseCursor() const;

    bool transparent() const { return transparent_; }
    virtual void setTransparent(bool on) { transparent_ = on; }

    // Binding a handler; the event is then handled by this control.
    void onMouseDown(MouseDownHandler handler);
    void onMouseMove(MouseMoveHandler handler);
    void onMouseEnter(PlainHandler handler);
    void onMouseExit(PlainHandler handler);
    void onMouseUp(MouseMoveHandler handler);
    bool handles(Event event) const;

protected:
    // Called by the widget's own event functions.
    bool dispatchMouseDown(int x, int y);
    bool dispatchMouseMove(int x, int y);
    void dispatchEnter();
    void dispatchExit();
    bool dispatchMouseUp(int x, int y);

    std::array<bool, kEventKinds> bound_{};

private:
    QString name_;
    bool transparent_ = false;
    MouseDownHandler mouseDown_;
    MouseMoveHandler mouseMove_;
    PlainHandler mouseEnter_;
    PlainHandler mouseExit_;
    MouseMoveHandler mouseUp_;
};

// Routes a Qt widget's mouse events to the control's handlers.
template <class QtBase>
class ControlWidget : public QtBase, public Control {
public:
    using QtBase::QtBase;
    QWidget& widget() override { return *this; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

struct FontSpec {
    QString family;     // empty: the system font
    int size = 0;       // in points as the layouts give them; 0: the system default size
    bool bold = false;
};
void applyFont(QWidget& widget, const FontSpec& font);
Qt::Alignment toQtAlignment(Align align);
