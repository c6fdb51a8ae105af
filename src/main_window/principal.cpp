#include "main_window/principal.h"

#include "app/brivane.h"
#include "app/pictures.h"

Principal::Principal() = default;

void Principal::Layout()
{
    setBackgroundColour(QColor(0xFF, 0xFF, 0xFF));
    setBackdrop(Pictures::FONDO());
    setMenuBarWidget(&OFFmenu::Instance());

    setWindowTitle(QStringLiteral("Brivane"));
    // A fixed-size window with a title and no title-bar buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);
    // The program offers "Quit" as its only way out.
    setUserClosable(false);
    setVisible(true);
}

void Principal::CreateControls() {}

void Principal::Event_Opening() {}
