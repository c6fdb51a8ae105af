#pragma once
// The push button, in the platform's standard look or the accent one.

#include "platform/control.h"

#include <QPushButton>

#include <functional>

class PushButton : public ControlWidget<QPushButton> {
public:
    enum class Style { Standard, Accent };
    explicit PushButton(QWidget* parent = nullptr);
    void onPressed(std::function<void(PushButton&)> handler);
    void setStyle(Style style);
    Style style() const { return style_; }

private:
    std::function<void(PushButton&)> pressed_;
    Style style_ = Style::Standard;
};
