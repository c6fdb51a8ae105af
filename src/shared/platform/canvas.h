#pragma once
// The two controls that draw a picture: a canvas filled by its backdrop, and
// an image view that fits its image inside its box.

#include "platform/control.h"
#include "platform/picture.h"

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
