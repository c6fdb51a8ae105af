#include "platform/controls.h"

#include <QBackingStore>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QResource>
#include <QTabBar>
#include <QValidator>

#include <algorithm>
#include <optional>
#include <cmath>

// ---- Control ----------------------------------------------------------------

void Control::setName(const QString& name)
{
    name_ = name;
    widget().setObjectName(name);
}

void Control::setMouseCursor(Cursor cursor)
{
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

void Control::onMouseUp(MouseMoveHandler handler)
{
    mouseUp_ = std::move(handler);
    bound_[int(Event::MouseUp)] = bool(mouseUp_);
}

bool Control::handles(Event event) const { return bound_[int(event)]; }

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
    const QPoint p = event->position().toPoint();
    // A handled press ends here whatever the handler answers: the answer only
    // says whether the control wants the rest of the click, and none does.
    if (dispatchMouseDown(p.x(), p.y())) {
        event->accept();
        return;
    }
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
    QtBase::enterEvent(event);
    dispatchEnter();
}

template <class QtBase>
void ControlWidget<QtBase>::leaveEvent(QEvent* event)
{
    QtBase::leaveEvent(event);
    dispatchExit();
}

template class ControlWidget<QWidget>;
template class ControlWidget<QLabel>;
template class ControlWidget<QPushButton>;
template class ControlWidget<QLineEdit>;

// ---- fonts and alignment --------------------------------------------------------

void applyFont(QWidget& widget, const FontSpec& wanted)
{
    QFont font = widget.font();
    if (!wanted.family.isEmpty()) {
        // Font names like "STIXVariants Bold" name a face; fontconfig knows the
        // family without the style. A bold serif stands in where neither exists.
        QStringList families{wanted.family};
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
    case Align::Left:
    case Align::Default: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// ---- Label ---------------------------------------------------------------------

// The number face travels in the calculator's resources, which its
// application object registers, so that every machine draws the numbers
// alike: registered after the system's fonts, it takes the place of any copy
// the system has of the same face. It is registered when the first number is
// shown, from the resource's bytes where they lie uncompressed. A program
// without it (the web-page helper shows no numbers) draws in the wished face.
static QString registerNumberFace()
{
    const QString path = QStringLiteral(":/fonts/DejaVuSansCondensed-Bold.ttf");
    const QResource face(path);
    const int id = face.isValid() && face.compressionAlgorithm() == QResource::NoCompression
                       ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                             reinterpret_cast<const char*>(face.data()), qsizetype(face.size())))
                       : QFontDatabase::addApplicationFont(path);
    const QString family = QStringLiteral("DejaVu Sans Condensed");
    return QFontDatabase::applicationFontFamilies(id).contains(family) ? family : QString();
}

namespace {
constexpr int kTextClearance = 2;  // empty pixels between two texts side by side

// The narrow bold face for numbers; empty if it could not be registered.
const QString& numberFaceFamily()
{
    static const QString family = registerNumberFace();
    return family;
}

// Plain decimal text as the program writes numbers: digits, at most one
// point, perhaps a leading minus.
bool isNumber(const QString& text)
{
    int digits = 0, points = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else if (!(c == QLatin1Char('-') && i == 0))
            return false;
    }
    return digits > 0 && points <= 1;
}

// Where drawing `text` into `area` puts ink, as QPainter::drawText places a
// single line. Two measures: a quick one from the font's metrics, whose glyph
// boxes are rounded outwards so that it never falls short of the ink (it may
// exceed it by a pixel or two), and an exact one that draws the text and
// looks, for the cases the quick one cannot settle.
QRect looseInk(const QFont& font, const QString& text, Qt::Alignment align, const QRect& area)
{
    if (text.isEmpty())
        return {};
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(text);
    const QRectF glyphs = metrics.boundingRect(text);
    qreal x = area.left();
    if (align & Qt::AlignRight)
        x += area.width() - advance;
    else if (align & Qt::AlignHCenter)
        x += (area.width() - advance) / 2;
    qreal baseline = area.top() + metrics.ascent();
    if (align & Qt::AlignBottom)
        baseline += area.height() - metrics.height();
    else if (align & Qt::AlignVCenter)
        baseline += (area.height() - metrics.height()) / 2;
    return QRect(QPoint(int(std::floor(x + glyphs.left())), int(std::floor(baseline + glyphs.top()))),
                 QPoint(int(std::ceil(x + glyphs.right())) - 1, int(std::ceil(baseline + glyphs.bottom())) - 1));
}

QRect exactInk(const QFont& font, const QString& text, Qt::Alignment align, const QRect& area)
{
    if (text.isEmpty())
        return {};
    // Room around the area for what overflows it; ink beyond the room is
    // counted at its edge, which is out of the area all the same.
    const int room = 16;
    QImage canvas(area.size() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(room, room), area.size()), int(align) | Qt::TextDontClip, text);
    }
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(area.topLeft() - QPoint(room, room));
}

// A label beside another one: where its text may lie, in their parent's
// coordinates. A fitted label keeps its text inside its box, so the box
// bounds it; when that is not enough, the metrics bound it, and when even
// that is not enough, its drawing does. Each is worked out only when needed.
class Neighbour {
public:
    explicit Neighbour(const QLabel& label) : label_(label) {}
    bool clearOf(const QRect& ink);

private:
    QRect ink(bool exact) const
    {
        const QRect area = label_.contentsRect();
        const QRect local = exact ? exactInk(label_.font(), label_.text(), label_.alignment(), area)
                                  : looseInk(label_.font(), label_.text(), label_.alignment(), area);
        return local.translated(label_.pos());
    }

    const QLabel& label_;
    std::optional<QRect> loose_;
    std::optional<QRect> exact_;
};

bool clearOf(const QRect& ink, const QRect& other)
{
    if (ink.isEmpty() || other.isEmpty() || ink.top() > other.bottom() || other.top() > ink.bottom())
        return true;  // no pixel row in common
    return ink.left() > other.right() + kTextClearance || ink.right() < other.left() - kTextClearance;
}

bool Neighbour::clearOf(const QRect& ink)
{
    if (::clearOf(ink, label_.geometry()))
        return true;
    if (!loose_)
        loose_ = this->ink(false);
    if (::clearOf(ink, *loose_))
        return true;
    if (!exact_)
        exact_ = this->ink(true);
    return ::clearOf(ink, *exact_);
}
} // namespace

Label::Label(QWidget* parent) : ControlWidget<QLabel>(parent)
{
    wished_ = font();
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAlignment(toQtAlignment(Align::Default));
}

void Label::setText(const QString& text)
{
    if (text == this->text())
        return;
    QLabel::setText(text);
    fitText();
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && !fitting_) {
        wished_ = font();
        fitText();
    }
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (size() != fittedSize_)
        fitText();
}

// Tries the wished size, then smaller ones, in the number face for a number,
// and takes the first that keeps the text in the box and clear of the texts
// of the labels around it. A glyph that reaches past its advance at the
// aligned edge (the "f" of "Half" at a right edge) is pulled in by a margin.
namespace {
int openFitBatches = 0;
std::vector<QPointer<Label>>& labelsToFit()
{
    static std::vector<QPointer<Label>> labels;
    return labels;
}
} // namespace

LabelFitBatch::LabelFitBatch() { ++openFitBatches; }

LabelFitBatch::~LabelFitBatch()
{
    if (--openFitBatches > 0)
        return;
    const std::vector<QPointer<Label>> labels = std::move(labelsToFit());
    labelsToFit().clear();
    for (const QPointer<Label>& label : labels)
        if (label)
            label->fitText();
}

void Label::fitText()
{
    if (fitting_)
        return;
    if (openFitBatches > 0) {
        if (!fitPending_)
            labelsToFit().emplace_back(this);
        fitPending_ = true;
        return;
    }
    fitPending_ = false;
    fittedSize_ = size();
    const QString shown = text();
    QFont chosen = wished_;
    QMargins margins;
    if (!shown.isEmpty())
        fitFont(shown, chosen, margins);
    fitting_ = true;
    if (font() != chosen)
        setFont(chosen);
    if (contentsMargins() != margins)
        setContentsMargins(margins);
    fitting_ = false;
}

void Label::fitFont(const QString& shown, QFont& chosen, QMargins& margins) const
{
    QFont face = wished_;
    if (wished_.bold() && isNumber(shown) && !numberFaceFamily().isEmpty())
        face.setFamilies({numberFaceFamily()});

    std::vector<Neighbour> neighbours;
    if (parentWidget()) {
        const QRect near = geometry().adjusted(-kTextClearance, 0, kTextClearance, 0);
        for (QObject* child : parentWidget()->children()) {
            auto* other = dynamic_cast<const Label*>(child);
            if (other && other != this && !other->isHidden() && other->geometry().intersects(near))
                neighbours.emplace_back(*other);
        }
    }
    const Qt::Alignment align = alignment();
    const QRect box = rect();
    auto fits = [&](const QRect& ink) {
        if (!box.contains(ink))
            return false;
        const QRect inParent = ink.translated(pos());
        for (Neighbour& n : neighbours)
            if (!n.clearOf(inParent))
                return false;
        return true;
    };

    const int wishedSize = face.pixelSize() > 0 ? face.pixelSize() : QFontInfo(face).pixelSize();
    const int smallest = std::max(1, wishedSize * 3 / 4);
    for (int size = wishedSize; size >= smallest; --size) {
        chosen = face;
        if (size != wishedSize)
            chosen.setPixelSize(size);
        margins = QMargins();
        if (fits(looseInk(chosen, shown, align, box)))
            return;
        const QRect ink = exactInk(chosen, shown, align, box);
        if ((align & Qt::AlignRight) && ink.right() > box.right())
            margins.setRight(ink.right() - box.right());
        else if (!(align & (Qt::AlignRight | Qt::AlignHCenter)) && ink.left() < box.left())
            margins.setLeft(box.left() - ink.left());
        // A whole-pixel margin moves the drawing by just as much.
        if (fits(ink.translated(margins.left() - margins.right(), 0)))
            return;
    }
}

void Label::setTextColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

QColor Label::textColour() const { return palette().color(QPalette::WindowText); }

void Label::setAlign(Align align)
{
    if (alignment() == toQtAlignment(align))
        return;
    setAlignment(toQtAlignment(align));
    fitText();
}

// ---- Canvas and ImageView ------------------------------------------------------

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

// ---- PushButton ------------------------------------------------------------------

PushButton::PushButton(QWidget* parent) : ControlWidget<QPushButton>(parent)
{
    setAutoDefault(false);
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
    painter.fillRect(rect(), fill_);
    painter.setPen(QPen(border_, 1));
    painter.setBrush(Qt::NoBrush);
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

// ---- TabPanel and PagePanel -------------------------------------------------------

namespace {
class FixedTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int) const override { return {TabPanel::kTabWidth, TabPanel::kTabHeight}; }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

QWidget* newPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setAttribute(Qt::WA_NoSystemBackground);
    return page;
}
} // namespace

TabPanel::TabPanel(QWidget* parent) : ControlWidget<QWidget>(parent), bar_(new FixedTabBar(this))
{
    bar_->setExpanding(false);
    bar_->setDrawBase(true);
    bar_->setUsesScrollButtons(false);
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
        page->setVisible(int(pages_.size()) == bar_->currentIndex());
        pages_.push_back(page);
    }
    bar_->setGeometry(kTabStripLeft, 0, kTabWidth * int(captions.size()), kTabHeight);
    bar_->raise();
}

int TabPanel::tabCount() const { return bar_->count(); }

QWidget& TabPanel::pageWidget(int page) { return *pages_.at(size_t(page - 1)); }

int TabPanel::currentPage() const { return bar_->currentIndex() + 1; }

void TabPanel::setCurrentPage(int page) { bar_->setCurrentIndex(page - 1); }

QPoint TabPanel::tabCentre(int page)
{
    return {kTabStripLeft + kTabWidth * (page - 1) + kTabWidth / 2, kTabHeight / 2};
}

void TabPanel::resizeEvent(QResizeEvent*)
{
    for (QWidget* page : pages_)
        page->setGeometry(rect());
    bar_->raise();
}

PagePanel::PagePanel(QWidget* parent) : ControlWidget<QWidget>(parent) {}

void PagePanel::setPageCount(int count)
{
    while (int(pages_.size()) < count) {
        auto* page = newPage(this);
        page->setGeometry(rect());
        page->setVisible(int(pages_.size()) == selected_);
        pages_.push_back(page);
    }
}

QWidget& PagePanel::pageWidget(int page) { return *pages_.at(size_t(page)); }

void PagePanel::setSelectedPage(int page)
{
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
