#pragma once
// The plain shapes: a bordered, filled rectangle and a separator line.

#include "platform/control.h"

#include <QColor>

class Rectangle : public ControlWidget<QWidget> {
public:
    explicit Rectangle(QWidget* parent = nullptr);
    void setBorderColour(const QColor& colour);
    void setFillColour(const QColor& colour);
    QColor borderColour() const { return border_; }
    QColor fillColour() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_ = Qt::black;
    QColor fill_ = Qt::white;
};

// A horizontal line across the middle of its box.
class Separator : public ControlWidget<QWidget> {
public:
    explicit Separator(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
