#pragma once
// The single-line text field the user types into.

#include "platform/control.h"

#include <QColor>
#include <QLineEdit>
#include <QString>

// Single-line text field. The limit on its length applies to what the user
// types or pastes only: the program may still show longer texts of its own.
class TextField : public ControlWidget<QLineEdit> {
public:
    explicit TextField(QWidget* parent = nullptr);
    // What the program writes is shown whole, whatever its length.
    void setText(const QString& text);
    void setUserMaxLength(int characters);
    void setTextColour(const QColor& colour);
    QColor textColour() const;
    void setBackgroundColour(const QColor& colour);

private:
    int userMaxLength_ = 32767;
    bool programWriting_ = false;
};
