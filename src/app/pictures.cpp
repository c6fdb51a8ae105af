/*
 * Gives each named picture a loader built on the first call to its accessor, which opens the
 * picture by name and hands back the kept result on later calls. The resources are registered
 * once, on the first get of any loader, before any picture is opened.
 */
#include "app/pictures.h"

// The pictures are compiled into a static library, whose resources register
// only when asked to.
static void registerPictureResources()
{
    // A function-local static is initialised only once, so Q_INIT_RESOURCE runs on the first call
    // alone.
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

namespace {
class NamedPicture {
public:
    explicit NamedPicture(const char* name) : name_(name) {}
    PicturePtr get()
    {
        registerPictureResources();
        if (!held_)
            held_ = openPicture(QString::fromLatin1(name_));
        return held_;
    }

private:
    const char* name_;
    PicturePtr held_;
};
} // namespace

// Each expansion defines one accessor with its own static loader, stringizing NAME so
// BRIVANE_PICTURE(mouse) opens "mouse".
#define BRIVANE_PICTURE(NAME)                      \
    PicturePtr Pictures::NAME()                    \
    {                                              \
        static NamedPicture loader(#NAME);         \
        return loader.get();                       \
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
