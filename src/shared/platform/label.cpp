#include "platform/label.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QResource>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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

// Tries the wished size, then smaller ones, in the number face for a number,
// and takes the first that keeps the text in the box and clear of the texts
// of the labels around it. A glyph that reaches past its advance at the
// aligned edge (the "f" of "Half" at a right edge) is pulled in by a margin.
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
