#pragma once
// The program's named pictures. Each loader opens its picture on first use and
// keeps it for the rest of the run; a picture that failed to open is tried
// again on the next call.

#include "platform/picture.h"

namespace Pictures {
PicturePtr Principal_60();
PicturePtr mouse();
PicturePtr FondoTAB01();
PicturePtr FondoTABComp();
PicturePtr BTN_NORMAL_MOVE();
PicturePtr BTN_NORMAL_SOFT();
PicturePtr BTN_NORMAL_PRESS();
PicturePtr BTNDottedPRESS();
PicturePtr BTNDottedSOFT();
PicturePtr BTNDottedMOVE();
PicturePtr BTNTRIPLETMOVE();
PicturePtr BTNTRIPLETPRESS();
PicturePtr BTNTRIPLETSOFT();
PicturePtr FONDO();
PicturePtr FondoReverb1();
PicturePtr CheckON();
PicturePtr CheckOFF();
PicturePtr Frecuencias();
PicturePtr Harmonics_();
} // namespace Pictures
