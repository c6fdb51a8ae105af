#pragma once
// The label, which fits its text into its box and clear of the labels beside
// it, and the batch that puts off that fitting while a window is built.

#include "platform/control.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>

// A label shows its whole text inside its box and keeps it 2 px clear of the
// text of any label beside it whose box reaches into its own. Bold numbers,
// the results, are drawn in one narrow face, so that the longest of them fit
// the boxes the layouts give them; a text that still does not fit is drawn a
// size smaller, and a glyph that reaches out past the aligned edge is pulled
// in by a contents margin. font() and contentsRect() are what is drawn with.
class Label : public ControlWidget<QLabel> {
public:
    explicit Label(QWidget* parent = nullptr);
    void setText(const QString& text);
    void setTextColour(const QColor& colour);
    QColor textColour() const;
    void setAlign(Align align);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class LabelFitBatch;
    void fitText();
    void fitFont(const QString& shown, QFont& chosen, QMargins& margins) const;

    QFont wished_;  // as the layout asked for it; font() may be narrower or smaller
    QSize fittedSize_;
    bool fitting_ = false;
    bool fitPending_ = false;
};

// While a batch is open, labels put off fitting their text, and fit it once
// when the last batch closes: a window being built sets a label's font, text
// and alignment one after another, and each would fit it anew.
class LabelFitBatch {
public:
    LabelFitBatch();
    ~LabelFitBatch();
    LabelFitBatch(const LabelFitBatch&) = delete;
    LabelFitBatch& operator=(const LabelFitBatch&) = delete;
};
