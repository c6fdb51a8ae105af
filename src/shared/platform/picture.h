#pragma once
// A picture from the application's resources, shared by every control that
// shows it. Pictures are vector drawings so they stay crisp at any scale.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;
class QRect;
class QSvgRenderer;

class Picture {
public:
    // `drawing` is an SVG document of that size.
    Picture(QByteArray drawing, const QSize& size);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    QSize size() const { return size_; }
    // Draws the picture stretched over the rectangle.
    void paint(QPainter& painter, const QRect& target) const;

private:
    // Most pictures wait on hidden tabs or for a hover: a drawing is read
    // in full only when it is first drawn.
    QByteArray drawing_;
    QSize size_;
    mutable std::unique_ptr<QSvgRenderer> renderer_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// Opens the picture of that name from the application's resources (or from
// the folder set below); null when it is missing or cannot be read.
PicturePtr openPicture(const QString& name);

// Reads the pictures from a folder instead, where some may be missing or
// broken; an empty folder means the compiled-in resources.
void setPictureFolder(const QString& folder);
// How often a picture of that name was opened so far in this process.
int pictureOpenCount(const QString& name);
// How often any picture was drawn so far in this process: the weight of a
// repaint, since drawing one renders its whole document and lays out its texts.
int pictureRenderCount();
