#include "platform/progress_wheel.h"

#include <QBackingStore>
#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace {
// What the window shows under `widget` at this point of its painting: the
// pixels the controls behind it have just drawn. Null when the painting goes
// elsewhere than the window (a grab into a picture) or the widget does not
// cover whole pixels of it.
QImage shownUnder(QPainter& painter, const QWidget& widget)
{
    QPaintEngine* engine = painter.paintEngine();
    QBackingStore* store = widget.backingStore();
    if (!engine || !store || engine->paintDevice() != store->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return {};
    const auto& shown = *static_cast<const QImage*>(engine->paintDevice());
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale)
        return {};
    const QRectF exact = toDevice.mapRect(QRectF(widget.rect()));
    const QRect pixels = exact.toAlignedRect();
    if (QRectF(pixels) != exact || !shown.rect().contains(pixels))
        return {};
    return shown.copy(pixels);
}
} // namespace

ProgressWheel::ProgressWheel(QWidget* parent) : ControlWidget<QWidget>(parent)
{
    watchWhatLiesBehind();
    startTimer(90);
}

QRect ProgressWheel::rectInWindow() const { return QRect(mapTo(window(), QPoint(0, 0)), size()); }

// What lies behind the wheel is drawn by its ancestors, each before it; they
// are watched from the parent up to the window, and watched anew when the
// wheel or one of them moves to another parent.
void ProgressWheel::watchWhatLiesBehind()
{
    auto next = [](QWidget* w) { return w->isWindow() ? nullptr : w->parentWidget(); };
    std::size_t same = 0;
    QWidget* w = parentWidget();
    for (; w && same < watched_.size() && watched_[same] == w; w = next(w))
        ++same;
    if (!w && same == watched_.size())
        return;
    for (const QPointer<QWidget>& old : watched_)
        if (old)
            old->removeEventFilter(this);
    watched_.clear();
    for (w = parentWidget(); w; w = next(w)) {
        w->installEventFilter(this);
        watched_.emplace_back(w);
    }
    behind_ = QImage();
}

bool ProgressWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto* behind = qobject_cast<QWidget*>(watched);
    if (!behind || !behind->isAncestorOf(this))
        return false;
    const QRect ours(mapTo(behind, QPoint(0, 0)), size());
    const QRegion& asked = static_cast<QPaintEvent*>(event)->region();
    if (!asked.intersects(ours))
        return false;
    // A turn asks for the wheel's rect and nothing more; what lies behind it
    // is then what the wheel keeps. Any other paint there may show a change
    // behind the wheel: it is drawn in full, and the wheel keeps it anew.
    if (turnDue_ && isVisible() && !behind_.isNull() && behindAt_ == rectInWindow()
        && ours.contains(asked.boundingRect())) {
        behindLeftToUs_ = true;
        return true;
    }
    behind_ = QImage();
    behindLeftToUs_ = false;
    return false;
}

void ProgressWheel::timerEvent(QTimerEvent*)
{
    step_ = (step_ + 1) % 12;
    watchWhatLiesBehind();
    turnDue_ = true;
    update();
}

void ProgressWheel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (behindLeftToUs_ && !behind_.isNull()) {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(0, 0), behind_);
        painter.restore();
    } else if ((QRegion(rect()) - event->region()).isEmpty()) {
        behind_ = shownUnder(painter, *this);
        behindAt_ = rectInWindow();
    }
    behindLeftToUs_ = false;
    turnDue_ = false;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal radius = qMin(width(), height()) / 2.0;
    for (int i = 0; i < 12; ++i) {
        const int age = (step_ - i + 12) % 12;
        QColor c(0x50, 0x50, 0x50);
        c.setAlphaF(1.0 - age / 13.0);
        painter.setPen(QPen(c, qMax(1.5, radius / 5.0), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        painter.rotate(30);
    }
}
