#include "platform/picture.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {
QString& pictureFolder()
{
    static QString folder;
    return folder;
}

QHash<QString, int>& openCounts()
{
    static QHash<QString, int> counts;
    return counts;
}

int renderCount = 0;

// A length of the root element, in user units; 0 when absent or unusable.
double length(QStringView text)
{
    if (text.endsWith(QLatin1String("px")))
        text.chop(2);
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value > 0 ? value : 0;
}

// The size an SVG document declares on its root element (its width and
// height, else its view box), as a renderer would report it; empty when the
// text does not begin like an SVG drawing.
QSize declaredSize(const QByteArray& drawing)
{
    QXmlStreamReader xml(drawing);
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
    }
    if (xml.hasError() || xml.name() != QLatin1String("svg"))
        return {};
    const QXmlStreamAttributes attributes = xml.attributes();
    QSizeF size(length(attributes.value(QLatin1String("width"))), length(attributes.value(QLatin1String("height"))));
    const QList<QStringView> box = attributes.value(QLatin1String("viewBox")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (box.size() == 4) {
        if (size.width() <= 0)
            size.setWidth(length(box[2]));
        if (size.height() <= 0)
            size.setHeight(length(box[3]));
    }
    return size.toSize();
}
} // namespace

Picture::Picture(QByteArray drawing, const QSize& size) : drawing_(std::move(drawing)), size_(size) {}
Picture::~Picture() = default;

void Picture::paint(QPainter& painter, const QRect& target) const
{
    if (target.isEmpty())
        return;
    if (!renderer_)
        renderer_ = std::make_unique<QSvgRenderer>(drawing_);
    ++renderCount;
    // Drawn straight into the window: its backing store already keeps the
    // pixels, and a repaint only asks for the small region that changed. A
    // rendering kept aside would double the memory of every backdrop.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&painter, QRectF(target));
    painter.restore();
}

PicturePtr openPicture(const QString& name)
{
    ++openCounts()[name];
    const QString folder = pictureFolder();
    const QString path = folder.isEmpty() ? QStringLiteral(":/pictures/%1.svg").arg(name)
                                          : QStringLiteral("%1/%2.svg").arg(folder, name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray drawing = file.readAll();
    const QSize size = declaredSize(drawing);
    if (size.isEmpty())
        return nullptr;
    return std::make_shared<const Picture>(std::move(drawing), size);
}

void setPictureFolder(const QString& folder) { pictureFolder() = folder; }

int pictureOpenCount(const QString& name) { return openCounts().value(name); }

int pictureRenderCount() { return renderCount; }
