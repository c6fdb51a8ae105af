/*
 * Opens SVG pictures by name and paints them into a rectangle. openPicture reads from the folder
 * set by setPictureFolder, or from the built-in resources while that folder is empty, and counts
 * requests per name; a Picture keeps its last rendering as a pixmap between paints.
 */
#include "platform/picture.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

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
} // namespace

Picture::Picture(std::unique_ptr<QSvgRenderer> renderer) : renderer_(std::move(renderer)) {}
Picture::~Picture() = default;

QSize Picture::size() const { return renderer_->defaultSize(); }

void Picture::paint(QPainter& painter, const QRect& target) const
{
    // Rendering an SVG on every paint is slow for the large backdrops, so the
    // last rendering is kept for as long as the size and scale stay the same.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // A 100 by 50 target at ratio 1.5 gives a 150 by 75 pixmap; an empty result, such as a
    // zero-width target, paints nothing.
    const QSize pixels = (QSizeF(target.size()) * dpr).toSize();
    if (pixels.isEmpty())
        return;
    if (cache_.size() != pixels || !qFuzzyCompare(cache_.devicePixelRatio(), dpr)) {
        QPixmap pixmap(pixels);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        renderer_->render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
        p.end();
        // Set after rendering, so the pixmap draws at the target's logical size.
        pixmap.setDevicePixelRatio(dpr);
        cache_ = pixmap;
    }
    painter.drawPixmap(target.topLeft(), cache_);
}

PicturePtr openPicture(const QString& name)
{
    // Counted before any check, so a name whose file is missing or unreadable still counts.
    ++openCounts()[name];
    const QString folder = pictureFolder();
    const QString path = folder.isEmpty() ? QStringLiteral(":/pictures/%1.svg").arg(name)
                                          : QStringLiteral("%1/%2.svg").arg(folder, name);
    if (!QFile::exists(path))
        return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(path);
    if (!renderer->isValid() || renderer->defaultSize().isEmpty())
        return nullptr;
    return std::make_shared<const Picture>(std::move(renderer));
}

void setPictureFolder(const QString& folder) { pictureFolder() = folder; }

int pictureOpenCount(const QString& name) { return openCounts().value(name); }
