#include "platform/text_field.h"

#include <QValidator>

namespace {
// Refuses an edit that would make the text longer than the limit, but lets the
// user shorten a longer text that the program put there.
class UserLengthValidator : public QValidator {
public:
    UserLengthValidator(QLineEdit& field, const int& limit, const bool& programWriting)
        : QValidator(&field), limit_(limit), programWriting_(programWriting)
    {
        // The field already holds the edited text while it asks, so the text
        // before the edit is remembered here.
        QObject::connect(&field, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }
    State validate(QString& input, int&) const override
    {
        if (!programWriting_ && input.size() > limit_ && input.size() >= before_.size())
            return Invalid;
        return Acceptable;
    }

private:
    const int& limit_;
    const bool& programWriting_;
    QString before_;
};
} // namespace

TextField::TextField(QWidget* parent) : ControlWidget<QLineEdit>(parent)
{
    // setMaxLength would also cut texts the program writes itself.
    setValidator(new UserLengthValidator(*this, userMaxLength_, programWriting_));
}

void TextField::setText(const QString& text)
{
    programWriting_ = true;
    QLineEdit::setText(text);
    programWriting_ = false;
}

void TextField::setUserMaxLength(int characters) { userMaxLength_ = characters; }

void TextField::setTextColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, colour);
    setPalette(p);
}

QColor TextField::textColour() const { return palette().color(QPalette::Text); }

void TextField::setBackgroundColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}
