/*
 * Wraps the push button so that a click calls the one handler set by onPressed, and switches
 * between the standard look and an accent style sheet.
 */
#include "platform/push_button.h"

PushButton::PushButton(QWidget* parent) : ControlWidget<QPushButton>(parent)
{
    // Focus never makes this button the default one.
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (pressed_)
            pressed_(*this);
    });
}

void PushButton::onPressed(std::function<void(PushButton&)> handler)
{
    pressed_ = std::move(handler);
    // bound_ records whether a handler is now set; an empty handler clears it.
    bound_[int(Event::Pressed)] = bool(pressed_);
}

void PushButton::setStyle(Style style)
{
    style_ = style;
    if (style == Style::Accent) {
        setStyleSheet(QStringLiteral(
            "QPushButton { background: #1D82AF; color: white; border: 1px solid #16698E;"
            " border-radius: 9px; }"
            "QPushButton:hover { background: #2493C4; }"
            "QPushButton:pressed { background: #16698E; }"));
    } else if (!styleSheet().isEmpty()) {
        // Clearing a style sheet that was never set still costs a restyle.
        setStyleSheet(QString());
    }
}
