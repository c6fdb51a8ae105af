/*
 * Draws a held picture: Canvas stretches its backdrop over its whole rect, while ImageView fits
 * its image inside; setting either picture schedules a repaint, and a null picture paints nothing.
 */
#include "platform/canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent) : ControlWidget<QWidget>(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(PicturePtr picture)
{
    backdrop_ = std::move(picture);
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (!backdrop_)
        return;
    QPainter painter(this);
    backdrop_->paint(painter, rect());
}

ImageView::ImageView(QWidget* parent) : ControlWidget<QWidget>(parent) {}

void ImageView::setImage(PicturePtr picture)
{
    image_ = std::move(picture);
    update();
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (!image_)
        return;
    // Scaled to fit, keeping its proportions, centred.
    QSize fitted = image_->size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), fitted);
    target.moveCenter(rect().center());
    QPainter painter(this);
    image_->paint(painter, target);
}
