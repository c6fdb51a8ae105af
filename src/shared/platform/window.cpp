/*
 * Registers each named control of a window or panel and places it in the right container, shifting
 * it from window coordinates into that container's own. construct() builds inside a LabelFitBatch,
 * so labels fit their text once, before the window shows. Closing, whether started by the user or
 * by closeWindow(), emits closing and closed once and then deletes the window later. A registry
 * maps class names to open windows.
 */
#include "platform/window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <cstdio>
#include <cstdlib>

// ---- ControlHost ------------------------------------------------------------------

void ControlHost::addControl(const QString& name, Control& control)
{
    // A name may be added only once; adding it a second time stops the process.
    if (byName_.contains(name)) {
        std::fprintf(stderr, "brivane: control %s added twice\n", qPrintable(name));
        std::abort();
    }
    control.setName(name);
    byName_.insert(name, &control);
    order_.push_back(&control);
}

Control* ControlHost::findControl(const QString& name) const { return byName_.value(name, nullptr); }

void ControlHost::missingControl(const QString& name)
{
    std::fprintf(stderr, "brivane: no control named %s of the kind asked for\n", qPrintable(name));
    std::abort();
}

QWidget& ControlHost::containerFor(Control* parent, int page)
{
    if (!parent)
        return hostWidget();
    // The page number is counted as that container counts: from 1 for a tab panel, from 0 for a
    // page panel.
    if (auto* paged = dynamic_cast<PagedContainer*>(parent))
        return paged->pageWidget(page);
    return parent->widget();
}

void ControlHost::place(Control& control, Control* parent, int page, const QRect& rect)
{
    QWidget* container = &containerFor(parent, page);
    QWidget& w = control.widget();
    if (w.parentWidget() != container)
        w.setParent(container);
    // Example: a container at (20, 30) in the host and a rect at (50, 60) put the control at (30,
    // 30) inside its container.
    const QPoint origin = container == &hostWidget() ? QPoint(0, 0) : container->mapTo(&hostWidget(), QPoint(0, 0));
    w.setGeometry(QRect(rect.topLeft() - origin, rect.size()));
}

// ---- EmbeddedPanel ----------------------------------------------------------------

EmbeddedPanel::EmbeddedPanel(QWidget* parent) : ControlWidget<QWidget>(parent) {}

void EmbeddedPanel::construct()
{
    LabelFitBatch batch;
    Layout();
    CreateControls();
}

void applyPanelLayout(EmbeddedPanel& panel, const QRect& rect, bool visible)
{
    panel.setGeometry(rect);
    panel.setTransparent(true);
    // A panel is laid out before it is embedded: showing it while it has no
    // parent would open it as a window of its own. The embedding decides.
    if (!visible || panel.parentWidget())
        panel.setVisible(visible);
}

// ---- MenuBar and Window -----------------------------------------------------------

MenuBar::MenuBar(QWidget* parent) : QWidget(parent) {}

Window::Window() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Window::construct()
{
    {
        // The batch closes at the brace, so labels fit after Event_Opening and before show().
        LabelFitBatch batch;
        Layout();
        CreateControls();
        Event_Opening();
    }
    if (visibleByLayout_)
        show();
}

void Window::setBackdrop(PicturePtr picture)
{
    backdrop_ = std::move(picture);
    update();
}

void Window::setMenuBarWidget(MenuBar* bar)
{
    menuBar_ = bar;
    if (!bar)
        return;
    // An empty menu bar takes no room: every position counts from the top of
    // the content area.
    bar->setParent(this);
    bar->setGeometry(0, 0, width(), 0);
    bar->setFixedHeight(0);
}

void Window::paintEvent(QPaintEvent*)
{
    if (!backdrop_)
        return;
    QPainter painter(this);
    backdrop_->paint(painter, rect());
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // Return reaches the window from any control that does not use it itself,
    // the text fields among them, and presses the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_
        && defaultButton_->isEnabled() && !defaultButton_->isHidden()) {
        defaultButton_->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent* event)
{
    // A window the user may not close refuses the close until closeWindow() has run; after that,
    // close events are accepted without signalling again.
    if (!closed_ && !userClosable_) {
        event->ignore();
        return;
    }
    event->accept();
    if (!closed_) {
        closed_ = true;
        emit closing();
        emit closed();
        deleteLater();
    }
}

void Window::closeWindow()
{
    if (closed_)
        return;
    // closed_ is set before any signal, so a handler of closing or closed that calls here again
    // returns at once.
    closed_ = true;
    emit closing();
    hide();
    emit closed();
    deleteLater();
}

QPoint centredOnScreen(const QSize& available, const QSize& own)
{
    // Halves truncate toward zero: a leftover width of 699 gives 349, and a window 5 px wider than
    // the screen gives -2, not -3.
    auto half = [](int room) { return int(std::trunc(double(room) * 0.5)); };
    return {half(available.width() - own.width()), half(available.height() - own.height())};
}

QPoint centredOver(const Rect& over, const QSize& own)
{
    const double left = double(over.Width) * 0.5 + double(over.Left) - double(own.width()) * 0.5;
    const double top = double(over.Height) * 0.5 + double(over.Top) - double(own.height()) * 0.5;
    // Example: Left 100, Width 300 and an own width of 101 give 150 + 100 - 50.5 = 199.5,
    // truncated to 199.
    return {int(std::trunc(left)), int(std::trunc(top))};
}

// ---- window registry ----------------------------------------------------------------

namespace {
QHash<QByteArray, QPointer<Window>>& openWindows()
{
    static QHash<QByteArray, QPointer<Window>> windows;
    return windows;
}
} // namespace

Window* window_registry::findOpen(const char* className)
{
    // The QPointer reads null once the window is deleted, and a window that reports isClosed while
    // awaiting deletion is treated as not open.
    Window* w = openWindows().value(className);
    return w && !w->isClosed() ? w : nullptr;
}

void window_registry::setOpen(const char* className, Window* window) { openWindows()[className] = window; }
