/*
 * Implements the program's controls on Qt widgets. Control stores one handler per mouse event and
 * keeps a bound_ flag per Event. The ControlWidget template turns Qt press, move, release, enter
 * and leave events into calls to those handlers, and falls back to the Qt base class when no
 * handler is set. The concrete controls each wrap one Qt widget and add the setters the layouts
 * use: labels, buttons, length-limited text fields, drawn shapes, a spinning wheel, and tab and
 * page panels. ControlWidget is instantiated for its four Qt bases here, because its members are
 * defined in this file.
 */
#include "platform/controls.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QValidator>

// ---- Control ----------------------------------------------------------------

void Control::setName(const QString& name)
{
    name_ = name;
    // The Qt object name is kept equal to the control name.
    widget().setObjectName(name);
}

void Control::setMouseCursor(Cursor cursor)
{
    // Each Cursor maps to one Qt shape. mouseCursor reads it back, and any other shape set on the
    // widget reads back as Arrow.
    switch (cursor) {
    case Cursor::Arrow: widget().setCursor(Qt::ArrowCursor); break;
    case Cursor::PointingHand: widget().setCursor(Qt::PointingHandCursor); break;
    case Cursor::Copy: widget().setCursor(Qt::DragCopyCursor); break;
    }
}

Cursor Control::mouseCursor() const
{
    switch (widget().cursor().shape()) {
    case Qt::PointingHandCursor: return Cursor::PointingHand;
    case Qt::DragCopyCursor: return Cursor::Copy;
    default: return Cursor::Arrow;
    }
}

void Control::onMouseDown(MouseDownHandler handler)
{
    mouseDown_ = std::move(handler);
    // bound_ records whether the handler is non-empty, so passing an empty function unbinds the
    // event and handles() then answers false.
    bound_[int(Event::MouseDown)] = bool(mouseDown_);
}

void Control::onMouseMove(MouseMoveHandler handler)
{
    mouseMove_ = std::move(handler);
    bound_[int(Event::MouseMove)] = bool(mouseMove_);
    // Moves without a pressed button reach a widget only while it tracks the mouse.
    widget().setMouseTracking(bool(mouseMove_));
}

void Control::onMouseEnter(PlainHandler handler)
{
    mouseEnter_ = std::move(handler);
    bound_[int(Event::MouseEnter)] = bool(mouseEnter_);
}

void Control::onMouseExit(PlainHandler handler)
{
    mouseExit_ = std::move(handler);
    bound_[int(Event::MouseExit)] = bool(mouseExit_);
}

// Mouse up uses the same (control, x, y) handler type as mouse move.
void Control::onMouseUp(MouseMoveHandler handler)
{
    mouseUp_ = std::move(handler);
    bound_[int(Event::MouseUp)] = bool(mouseUp_);
}

bool Control::handles(Event event) const { return bound_[int(event)]; }

// The dispatch methods report whether a handler ran; the widget events use that to choose between
// accepting the event and passing it to the Qt base class.
bool Control::dispatchMouseDown(int x, int y)
{
    if (!mouseDown_)
        return false;
    mouseDown_(*this, x, y);
    return true;
}

bool Control::dispatchMouseMove(int x, int y)
{
    if (!mouseMove_)
        return false;
    mouseMove_(*this, x, y);
    return true;
}

bool Control::dispatchMouseUp(int x, int y)
{
    if (!mouseUp_)
        return false;
    mouseUp_(*this, x, y);
    return true;
}

void Control::dispatchEnter()
{
    if (mouseEnter_)
        mouseEnter_(*this);
}

void Control::dispatchExit()
{
    if (mouseExit_)
        mouseExit_(*this);
}

// ---- ControlWidget ------------------------------------------------------------

template <class QtBase>
void ControlWidget<QtBase>::mousePressEvent(QMouseEvent* event)
{
    // The position is in the control's own coordinates, rounded to whole pixels.
    const QPoint p = event->position().toPoint();
    // A handled press ends here whatever the handler answers: the answer only
    // says whether the control wants the rest of the click, and none does.
    if (dispatchMouseDown(p.x(), p.y())) {
        event->accept();
        return;
    }
    // An unhandled press still reaches the Qt base class, which is how a QPushButton starts its
    // click; with a MouseDown handler set, the base never sees the press, so no clicked follows.
    QtBase::mousePressEvent(event);
    // A press on a control ends there, handled or not: it never reaches the
    // control behind, as a click on the logo's progress wheel must not open
    // the logo's link.
    event->accept();
}

template <class QtBase>
void ControlWidget<QtBase>::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Moves and releases without a handler go to the base class, which may let them reach the
    // parent; only presses are accepted on both paths.
    if (dispatchMouseMove(p.x(), p.y()))
        event->accept();
    else
        QtBase::mouseMoveEvent(event);
}

template <class QtBase>
void ControlWidget<QtBase>::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (dispatchMouseUp(p.x(), p.y()))
        event->accept();
    else
        QtBase::mouseReleaseEvent(event);
}

template <class QtBase>
void ControlWidget<QtBase>::enterEvent(QEnterEvent* event)
{
    // The base class runs first, then the enter handler if one is set; leave works the same way.
    QtBase::enterEvent(event);
    dispatchEnter();
}

template <class QtBase>
void ControlWidget<QtBase>::leaveEvent(QEvent* event)
{
    QtBase::leaveEvent(event);
    dispatchExit();
}

// These four are the bases for which this file provides ControlWidget's members.
template class ControlWidget<QWidget>;
template class ControlWidget<QLabel>;
template class ControlWidget<QPushButton>;
template class ControlWidget<QLineEdit>;

// ---- fonts and alignment --------------------------------------------------------

void applyFont(QWidget& widget, const FontSpec& wanted)
{
    // Starts from the widget's current font, so an empty family or a size of 0 or less leaves that
    // part as it was.
    QFont font = widget.font();
    if (!wanted.family.isEmpty()) {
        // Font names like "STIXVariants Bold" name a face; fontconfig knows the
        // family without the style. A bold serif stands in where neither exists.
        QStringList families{wanted.family};
        // For example, "STIXVariants Bold" gives the list STIXVariants Bold, STIXVariants, DejaVu
        // Serif; chopped(5) drops the five characters of " Bold".
        if (wanted.family.endsWith(QLatin1String(" Bold")))
            families << wanted.family.chopped(5);
        families << QStringLiteral("DejaVu Serif");
        font.setFamilies(families);
        font.setStyleHint(QFont::Serif);
    }
    // The layouts count in points of 1/72 inch on a 72-dpi grid, where a
    // point is a pixel; sizing fonts in pixels keeps text inside the boxes
    // the layouts give, whatever the screen's dpi.
    if (wanted.size > 0)
        font.setPixelSize(wanted.size);
    // Bold is always taken from the spec, and italic and underline are always cleared, whatever
    // the widget had before.
    font.setBold(wanted.bold);
    font.setItalic(false);
    font.setUnderline(false);
    widget.setFont(font);
}

Qt::Alignment toQtAlignment(Align align)
{
    switch (align) {
    case Align::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    // Left and Default both end in left alignment, and every result is vertically centred.
    case Align::Left:
    case Align::Default: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// ---- Label ---------------------------------------------------------------------

Label::Label(QWidget* parent) : ControlWidget<QLabel>(parent)
{
    // Plain text stops markup-like strings from rendering as rich text. The label does not wrap,
    // and its text cannot be selected.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAlign(Align::Default);
}

void Label::setTextColour(const QColor& colour)
{
    // The change is made on a palette copy and only the WindowText role changes, which is the role
    // a QLabel draws its text with.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

QColor Label::textColour() const { return palette().color(QPalette::WindowText); }

void Label::setAlign(Align align) { setAlignment(toQtAlignment(align)); }

// ---- Canvas and ImageView ------------------------------------------------------

Canvas::Canvas(QWidget* parent) : ControlWidget<QWidget>(parent)
{
    // A canvas is left out of both tab focus and click focus.
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(PicturePtr picture)
{
    backdrop_ = std::move(picture);
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    // With no backdrop nothing is painted, so whatever lies behind stays visible; otherwise the
    // picture is painted into the whole rectangle.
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

// ---- PushButton ------------------------------------------------------------------

PushButton::PushButton(QWidget* parent) : ControlWidget<QPushButton>(parent)
{
    // Turning off autoDefault keeps the button from becoming a default button when it takes focus.
    setAutoDefault(false);
    // Pressed follows Qt's clicked signal, so it fires on release inside the button or from the
    // keyboard, not on the press itself.
    QObject::connect(this, &QPushButton::clicked, this, [this] {
        if (pressed_)
            pressed_(*this);
    });
}

void PushButton::onPressed(std::function<void(PushButton&)> handler)
{
    pressed_ = std::move(handler);
    bound_[int(Event::Pressed)] = bool(pressed_);
}

void PushButton::setStyle(Style style)
{
    style_ = style;
    // Accent sets a blue, rounded style sheet; any other style removes a sheet set earlier.
    if (style == Style::Accent) {
        setStyleSheet(QStringLiteral(
            "QPushButton { background: #1D82AF; color: white; border: 1px solid #16698E;"
            " border-radius: 9px; }"
            "QPushButton:hover { background: #2493C4; }"
            "QPushButton:pressed { background: #16698E; }"));
    } else if (!styleSheet().isEmpty()) {
        // Clearing a style sheet that was never set still costs a restyle.
        setStyleSheet(QString());
    }
}

// ---- TextField -------------------------------------------------------------------

namespace {
// Refuses an edit that would make the text longer than the limit, but lets the
// user shorten a longer text that the program put there.
class UserLengthValidator : public QValidator {
public:
    // limit and programWriting refer to the TextField's own members, so setUserMaxLength and
    // setText take effect without rebuilding the validator. The validator is parented to the
    // field.
    UserLengthValidator(QLineEdit& field, const int& limit, const bool& programWriting)
        : QValidator(&field), limit_(limit), programWriting_(programWriting)
    {
        // The field already holds the edited text while it asks, so the text
        // before the edit is remembered here.
        QObject::connect(&field, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }
    State validate(QString& input, int&) const override
    {
        // An edit is refused only when the user types, the result is over the limit and it is no
        // shorter than before. With limit 5 and an 8-character text from the program, deleting one
        // character to 7 is accepted, while typing a ninth is refused.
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
    // The flag is set only for the duration of the write; while it is set, the validator applies
    // no length limit.
    programWriting_ = true;
    QLineEdit::setText(text);
    programWriting_ = false;
}

// Only the validator reads this limit, and text written through setText is not cut to it.
void TextField::setUserMaxLength(int characters) { userMaxLength_ = characters; }

void TextField::setTextColour(const QColor& colour)
{
    // Text is the role for the typed characters; setBackgroundColour below changes Base, the
    // field's fill.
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

// ---- Rectangle, Separator, ProgressWheel -----------------------------------------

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
    // The fill is drawn first, then a one-pixel border, inset by one so the right and bottom edges
    // fall inside the widget.
    painter.fillRect(rect(), fill_);
    painter.setPen(QPen(border_, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

Separator::Separator(QWidget* parent) : ControlWidget<QWidget>(parent) {}

void Separator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A grey line at mid-height is drawn with a white line just below it, and a disabled separator
    // uses a lighter grey. In the 20-pixel-high separators of the web windows the two lines fall
    // on rows 10 and 11.
    const int y = height() / 2;
    const QColor line = isEnabled() ? QColor(0xB4, 0xB4, 0xB4) : QColor(0xDA, 0xDA, 0xDA);
    painter.setPen(QPen(line, 1));
    painter.drawLine(0, y, width() - 1, y);
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 1));
    painter.drawLine(0, y + 1, width() - 1, y + 1);
}

ProgressWheel::ProgressWheel(QWidget* parent) : ControlWidget<QWidget>(parent)
{
    // The timer runs from construction for the widget's whole life and advances one spoke every 90
    // ms, so a full turn of 12 spokes takes 1080 ms.
    startTimer(90);
}

void ProgressWheel::timerEvent(QTimerEvent*)
{
    step_ = (step_ + 1) % 12;
    update();
}

void ProgressWheel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    const qreal radius = qMin(width(), height()) / 2.0;
    for (int i = 0; i < 12; ++i) {
        // age counts how many steps ago spoke i was newest. The newest spoke is opaque, each older
        // one loses 1/13, so the spoke 11 steps back keeps an alpha of 2/13. Twelve 30-degree
        // turns bring the painter back to where it started.
        const int age = (step_ - i + 12) % 12;
        QColor c(0x50, 0x50, 0x50);
        c.setAlphaF(1.0 - age / 13.0);
        // The pen is a fifth of the radius wide, at least 1.5, and each spoke runs from 45% to 90%
        // of the radius.
        painter.setPen(QPen(c, qMax(1.5, radius / 5.0), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius * 0.9));
        painter.rotate(30);
    }
}

// ---- TabPanel and PagePanel -------------------------------------------------------

namespace {
class FixedTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // Every tab has the same fixed size whatever its caption, and it never hints at a smaller
    // size.
    QSize tabSizeHint(int) const override { return {TabPanel::kTabWidth, TabPanel::kTabHeight}; }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

QWidget* newPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    // The page paints no system background of its own.
    page->setAttribute(Qt::WA_NoSystemBackground);
    return page;
}
} // namespace

TabPanel::TabPanel(QWidget* parent) : ControlWidget<QWidget>(parent), bar_(new FixedTabBar(this))
{
    bar_->setExpanding(false);
    bar_->setDrawBase(true);
    bar_->setUsesScrollButtons(false);
    // A tab change shows the page at the new index and hides all the others; the pages are
    // children of the panel, not of the bar.
    QObject::connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        for (int i = 0; i < int(pages_.size()); ++i)
            pages_[i]->setVisible(i == index);
    });
}

void TabPanel::setTabs(const QStringList& captions)
{
    for (const QString& caption : captions) {
        bar_->addTab(caption);
        auto* page = newPage(this);
        page->setGeometry(rect());
        // Only the page matching the bar's current index starts visible. The first addTab makes
        // tab 0 current, so page 0 shows and every later page is hidden.
        page->setVisible(int(pages_.size()) == bar_->currentIndex());
        pages_.push_back(page);
    }
    // The strip is exactly as wide as its tabs, so three captions give 3 times kTabWidth, starting
    // at kTabStripLeft. Raising it keeps it above the pages created after it.
    bar_->setGeometry(kTabStripLeft, 0, kTabWidth * int(captions.size()), kTabHeight);
    bar_->raise();
}

int TabPanel::tabCount() const { return bar_->count(); }

// Here pages are numbered from 1, so page 1 is pages_[0]; at() throws for a number out of range.
QWidget& TabPanel::pageWidget(int page) { return *pages_.at(size_t(page - 1)); }

int TabPanel::currentPage() const { return bar_->currentIndex() + 1; }

void TabPanel::setCurrentPage(int page) { bar_->setCurrentIndex(page - 1); }

QPoint TabPanel::tabCentre(int page)
{
    // For example, page 2's centre is kTabStripLeft plus one and a half tab widths across, and
    // half a tab height down.
    return {kTabStripLeft + kTabWidth * (page - 1) + kTabWidth / 2, kTabHeight / 2};
}

void TabPanel::resizeEvent(QResizeEvent*)
{
    for (QWidget* page : pages_)
        page->setGeometry(rect());
    // The bar is raised again so the resized pages never cover it.
    bar_->raise();
}

PagePanel::PagePanel(QWidget* parent) : ControlWidget<QWidget>(parent) {}

void PagePanel::setPageCount(int count)
{
    // This only adds pages: a count smaller than the current one removes none.
    while (int(pages_.size()) < count) {
        auto* page = newPage(this);
        page->setGeometry(rect());
        page->setVisible(int(pages_.size()) == selected_);
        pages_.push_back(page);
    }
}

// PagePanel counts pages from 0, unlike TabPanel.
QWidget& PagePanel::pageWidget(int page) { return *pages_.at(size_t(page)); }

void PagePanel::setSelectedPage(int page)
{
    // An out-of-range page number leaves both the selection and the visibility unchanged.
    if (page < 0 || page >= int(pages_.size()))
        return;
    selected_ = page;
    for (int i = 0; i < int(pages_.size()); ++i)
        pages_[i]->setVisible(i == selected_);
}

void PagePanel::resizeEvent(QResizeEvent*)
{
    for (QWidget* page : pages_)
        page->setGeometry(rect());
}
