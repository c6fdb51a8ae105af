/*
 * Draws two plain controls: a rectangle filled in one colour and outlined in another, and a
 * separator made of a grey line with a white line below it at mid-height, in a lighter grey when
 * disabled.
 */
#include "platform/shapes.h"

#include <QPainter>

Rectangle::Rectangle(QWidget* parent) : ControlWidget<QWidget>(parent) {}

void Rectangle::setBorderColour(const QColor& colour)
{
    border_ = colour;
    update();
}

void Rectangle::setFillColour(const QColor& colour)
{
    fill_ = colour;
    update();
}

void Rectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(QPen(border_, 1));
    painter.setBrush(Qt::NoBrush);
    // The 1 px outline sits on pixel centres, so the rectangle is shrunk by one to keep its right
    // and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Separator::Separator(QWidget* parent) : ControlWidget<QWidget>(parent) {}

void Separator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int y = height() / 2;
    const QColor line = isEnabled() ? QColor(0xB4, 0xB4, 0xB4) : QColor(0xDA, 0xDA, 0xDA);
    painter.setPen(QPen(line, 1));
    painter.drawLine(0, y, width() - 1, y);
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 1));
    painter.drawLine(0, y + 1, width() - 1, y + 1);
}
