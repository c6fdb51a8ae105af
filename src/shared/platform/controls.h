#pragma once
// The control kinds the windows are built from. Each is a Qt widget that also
// carries the program's own vocabulary: a name, mouse events bound to
// handlers (MouseDown answers whether it consumed the press), the cursor
// shown over it, and its backdrop picture, text and colours.

#include "platform/picture.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QTabBar;

enum class Cursor { Arrow, PointingHand, Copy };

// 0 is the platform's default alignment.
enum class Align { Default = 0, Left = 1, Centre = 2, Right = 3 };

enum class Event { MouseDown, MouseMove, MouseEnter, MouseExit, Pressed, MouseUp };
constexpr int kEventKinds = 6;

class Control {
public:
    using MouseDownHandler = std::function<bool(Control&, int x, int y)>;
    using MouseMoveHandler = std::function<void(Control&, int x, int y)>;
    using PlainHandler = std::function<void(Control&)>;

    virtual ~Control() = default;
    virtual QWidget& widget() = 0;
    const QWidget& widget() const { return const_cast<Control*>(this)->widget(); }

    QString name() const { return name_; }
    void setName(const QString& name);

    void setMouseCursor(Cursor cursor);
    Cursor mouseCursor() const;

    bool transparent() const { return transparent_; }
    virtual void setTransparent(bool on) { transparent_ = on; }

    // Binding a handler; the event is then handled by this control.
    void onMouseDown(MouseDownHandler handler);
    void onMouseMove(MouseMoveHandler handler);
    void onMouseEnter(PlainHandler handler);
    void onMouseExit(PlainHandler handler);
    void onMouseUp(MouseMoveHandler handler);
    bool handles(Event event) const;

protected:
    // Called by the widget's own event functions.
    bool dispatchMouseDown(int x, int y);
    bool dispatchMouseMove(int x, int y);
    void dispatchEnter();
    void dispatchExit();
    bool dispatchMouseUp(int x, int y);

    std::array<bool, kEventKinds> bound_{};

private:
    QString name_;
    bool transparent_ = false;
    MouseDownHandler mouseDown_;
    MouseMoveHandler mouseMove_;
    PlainHandler mouseEnter_;
    PlainHandler mouseExit_;
    MouseMoveHandler mouseUp_;
};

// Routes a Qt widget's mouse events to the control's handlers.
template <class QtBase>
class ControlWidget : public QtBase, public Control {
public:
    using QtBase::QtBase;
    QWidget& widget() override { return *this; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

struct FontSpec {
    QString family;     // empty: the system font
    int size = 0;       // in points as the layouts give them; 0: the system default size
    bool bold = false;
};
void applyFont(QWidget& widget, const FontSpec& font);
Qt::Alignment toQtAlignment(Align align);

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

class Canvas : public ControlWidget<QWidget> {
public:
    explicit Canvas(QWidget* parent = nullptr);
    void setBackdrop(PicturePtr picture);
    PicturePtr backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PicturePtr backdrop_;
};

class ImageView : public ControlWidget<QWidget> {
public:
    explicit ImageView(QWidget* parent = nullptr);
    void setImage(PicturePtr picture);
    PicturePtr image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PicturePtr image_;
};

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

// The platform's turning busy indicator; it turns for as long as it exists.
// A turn costs the wheel alone: it keeps the pixels that the controls behind
// it last drew under it, and while nothing behind has changed they are spared
// drawing that corner again, pictures and texts and all, every 90 ms.
class ProgressWheel : public ControlWidget<QWidget> {
public:
    explicit ProgressWheel(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void watchWhatLiesBehind();
    QRect rectInWindow() const;

    int step_ = 0;
    bool turnDue_ = false;
    // The window's pixels under the wheel, as the controls behind it last
    // drew them; null until they were seen drawn whole, and once anything
    // behind is drawn anew.
    QImage behind_;
    QRect behindAt_;               // where they were taken, in window coordinates
    bool behindLeftToUs_ = false;  // the controls behind skipped this paint
    std::vector<QPointer<QWidget>> watched_;
};

// Controls placed in a paged container keep the window coordinates they are
// given: every page covers the whole container, so a child's position inside
// its page is its window position minus the container's.
class PagedContainer {
public:
    virtual ~PagedContainer() = default;
    virtual QWidget& pageWidget(int page) = 0;
};

// Tab panel with tabs numbered from 1. The tab strip is a row of equal tabs
// at a fixed place on the panel's top edge, so that users and tests find a
// tab at the same spot on every machine.
class TabPanel : public ControlWidget<QWidget>, public PagedContainer {
public:
    static constexpr int kTabStripLeft = 10;  // from the panel's left edge
    static constexpr int kTabWidth = 100;
    static constexpr int kTabHeight = 22;

    explicit TabPanel(QWidget* parent = nullptr);
    void setTabs(const QStringList& captions);
    int tabCount() const;
    QWidget& pageWidget(int page) override;  // 1-based
    int currentPage() const;                 // 1-based
    void setCurrentPage(int page);
    // The middle of a tab, in the panel's own coordinates.
    static QPoint tabCentre(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* bar_;
    std::vector<QWidget*> pages_;
};

// Page panel with pages numbered from 0 and no way for the user to change the
// page: only the program selects it.
class PagePanel : public ControlWidget<QWidget>, public PagedContainer {
public:
    explicit PagePanel(QWidget* parent = nullptr);
    void setPageCount(int count);
    QWidget& pageWidget(int page) override;  // 0-based
    int selectedPage() const { return selected_; }
    void setSelectedPage(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QWidget*> pages_;
    int selected_ = 0;
};
