#pragma once
// The program's named pictures. Each loader opens its picture on first use and
// keeps it for the rest of the run; a picture that failed to open is tried
// again on the next call.
//
// The loaders are inline, so a program holds only the loaders it uses: the
// web-page helper needs one picture of the nineteen.

#include "platform/picture.h"

namespace Pictures {
// Opens the picture of that name from the program's resources, which it
// registers first.
PicturePtr openNamed(const char* name);

class NamedPicture {
public:
    explicit NamedPicture(const char* name) : name_(name) {}
    PicturePtr get()
    {
        if (!held_)
            held_ = openNamed(name_);
        return held_;
    }

private:
    const char* name_;
    PicturePtr held_;
};
} // namespace Pictures

#define BRIVANE_PICTURE(NAME)                          \
    namespace Pictures {                               \
    inline PicturePtr NAME()                           \
    {                                                  \
        static NamedPicture loader(#NAME);             \
        return loader.get();                           \
    }                                                  \
    }

BRIVANE_PICTURE(Principal_60)
BRIVANE_PICTURE(mouse)
BRIVANE_PICTURE(FondoTAB01)
BRIVANE_PICTURE(FondoTABComp)
BRIVANE_PICTURE(BTN_NORMAL_MOVE)
BRIVANE_PICTURE(BTN_NORMAL_SOFT)
BRIVANE_PICTURE(BTN_NORMAL_PRESS)
BRIVANE_PICTURE(BTNDottedPRESS)
BRIVANE_PICTURE(BTNDottedSOFT)
BRIVANE_PICTURE(BTNDottedMOVE)
BRIVANE_PICTURE(BTNTRIPLETMOVE)
BRIVANE_PICTURE(BTNTRIPLETPRESS)
BRIVANE_PICTURE(BTNTRIPLETSOFT)
BRIVANE_PICTURE(FONDO)
BRIVANE_PICTURE(FondoReverb1)
BRIVANE_PICTURE(CheckON)
BRIVANE_PICTURE(CheckOFF)
BRIVANE_PICTURE(Frecuencias)
BRIVANE_PICTURE(Harmonics_)

#undef BRIVANE_PICTURE
