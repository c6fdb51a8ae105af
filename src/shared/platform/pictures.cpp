#include "platform/pictures.h"

// The pictures are compiled into a static library, whose resources register
// only when asked to.
static void registerPictureResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

PicturePtr Pictures::openNamed(const char* name)
{
    registerPictureResources();
    return openPicture(QString::fromLatin1(name));
}
