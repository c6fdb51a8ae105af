#include "platform/control.h"

#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

// ---- Control ----------------------------------------------------------------

void Control::setName(const QString& name)
{
    name_ = name;
    widget().setObjectName(name);
}

void Control::setMouseCursor(Cursor cursor)
{
    switch (cursor) {
    case Cursor::Arrow: widget().setCursor(Qt::ArrowCursor); break;
    case Cursor::PointingHand: widget().setCursor(Qt::PointingHandCursor); break;
    case Cursor::Copy: widget().setCursor(Qt::DragCopyCursor); break;
    }
}

Cursor Control::mouseCursor() const
{
    switch (widget().cursor().shape()) {
    case Qt::PointingHandCursor: return Cursor::PointingHand;
    case Qt::DragCopyCursor: return Cursor::Copy;
    default: return Cursor::Arrow;
    }
}

void Control::onMouseDown(MouseDownHandler handler)
{
    mouseDown_ = std::move(handler);
    bound_[int(Event::MouseDown)] = bool(mouseDown_);
}

void Control::onMouseMove(MouseMoveHandler handler)
{
    mouseMove_ = std::move(handler);
    bound_[int(Event::MouseMove)] = bool(mouseMove_);
    // Moves without a pressed button reach a widget only while it tracks the mouse.
    widget().setMouseTracking(bool(mouseMove_));
}

void Control::onMouseEnter(PlainHandler handler)
{
    mouseEnter_ = std::move(handler);
    bound_[int(Event::MouseEnter)] = bool(mouseEnter_);
}

void Control::onMouseExit(PlainHandler handler)
{
    mouseExit_ = std::move(handler);
    bound_[int(Event::MouseExit)] = bool(mouseExit_);
}

void Control::onMouseUp(MouseMoveHandler handler)
{
    mouseUp_ = std::move(handler);
    bound_[int(Event::MouseUp)] = bool(mouseUp_);
}

bool Control::handles(Event event) const { return bound_[int(event)]; }

bool Control::dispatchMouseDown(int x, int y)
{
    if (!mouseDown_)
        return false;
    mouseDown_(*this, x, y);
    return true;
}

bool Control::dispatchMouseMove(int x, int y)
{
    if (!mouseMove_)
        return false;
    mouseMove_(*this, x, y);
    return true;
}

bool Control::dispatchMouseUp(int x, int y)
{
    if (!mouseUp_)
        return false;
    mouseUp_(*this, x, y);
    return true;
}

void Control::dispatchEnter()
{
    if (mouseEnter_)
        mouseEnter_(*this);
}

void Control::dispatchExit()
{
    if (mouseExit_)
        mouseExit_(*this);
}

// ---- ControlWidget ------------------------------------------------------------

template <class QtBase>
void ControlWidget<QtBase>::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // A handled press ends here whatever the handler answers: the answer only
    // says whether the control wants the rest of the click, and none does.
    if (dispatchMouseDown(p.x(), p.y())) {
        event->accept();
        return;
    }
    QtBase::mousePressEvent(event);
    // A press on a control ends there, handled or not: it never reaches the
    // control behind, as a click on the logo's progress wheel must not open
    // the logo's link.
    event->accept();
}

template <class QtBase>
void ControlWidget<QtBase>::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (dispatchMouseMove(p.x(), p.y()))
        event->accept();
    else
        QtBase::mouseMoveEvent(event);
}

template <class QtBase>
void ControlWidget<QtBase>::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (dispatchMouseUp(p.x(), p.y()))
        event->accept();
    else
        QtBase::mouseReleaseEvent(event);
}

template <class QtBase>
void ControlWidget<QtBase>::enterEvent(QEnterEvent* event)
{
    QtBase::enterEvent(event);
    dispatchEnter();
}

template <class QtBase>
void ControlWidget<QtBase>::leaveEvent(QEvent* event)
{
    QtBase::leaveEvent(event);
    dispatchExit();
}

template class ControlWidget<QWidget>;
template class ControlWidget<QLabel>;
template class ControlWidget<QPushButton>;
template class ControlWidget<QLineEdit>;

// ---- fonts and alignment --------------------------------------------------------

void applyFont(QWidget& widget, const FontSpec& wanted)
{
    QFont font = widget.font();
    if (!wanted.family.isEmpty()) {
        // Font names like "STIXVariants Bold" name a face; fontconfig knows the
        // family without the style. A bold serif stands in where neither exists.
        QStringList families{wanted.family};
        if (wanted.family.endsWith(QLatin1String(" Bold")))
            families << wanted.family.chopped(5);
        families << QStringLiteral("DejaVu Serif");
        font.setFamilies(families);
        font.setStyleHint(QFont::Serif);
    }
    // The layouts count in points of 1/72 inch on a 72-dpi grid, where a
    // point is a pixel; sizing fonts in pixels keeps text inside the boxes
    // the layouts give, whatever the screen's dpi.
    if (wanted.size > 0)
        font.setPixelSize(wanted.size);
    font.setBold(wanted.bold);
    font.setItalic(false);
    font.setUnderline(false);
    widget.setFont(font);
}

Qt::Alignment toQtAlignment(Align align)
{
    switch (align) {
    case Align::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Left:
    case Align::Default: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
