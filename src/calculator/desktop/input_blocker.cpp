#include "desktop/input_blocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>

InputBlocker::InputBlocker(std::function<void()> onAttention) : onAttention_(std::move(onAttention))
{
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker() { QCoreApplication::instance()->removeEventFilter(this); }

bool InputBlocker::eventFilter(QObject*, QEvent* event)
{
    if (!blocking_)
        return false;
    switch (event->type()) {
    case QEvent::InputMethod:
        // Text being composed is not yet input; text committed is, as a key is.
        if (static_cast<QInputMethodEvent*>(event)->commitString().isEmpty())
            return true;
        [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::TabletPress:
    case QEvent::Close:
        if (onAttention_)
            onAttention_();
        return blocking_;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
    case QEvent::NativeGesture:
    // A drop that is never let in is refused: what another program drags
    // over us changes nothing.
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
