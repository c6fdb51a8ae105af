#include "main_window/principal.h"

#include "app/brivane.h"
#include "app/globals.h"
#include "desktop/services.h"
#include "platform/pictures.h"
#include "result_labels/copyable.h"
#include "reverb/predelay_modes.h"
#include "tempo/tempo.h"
#include "windows/windows.h"


Principal::Principal()
{
    // The handlers of every subsystem are known before the controls are
    // built, so that building binds them by name.
    defineTempoHandlers(*this, handlers_);
    defineCopyableHandlers(handlers_);
    definePreDelayHandlers(*this, handlers_);
    defineWindowHandlers(*this, handlers_);
}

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
    setVisibleByLayout(true);
}

void Principal::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();

    // The page panel's top strip lies over the bottom of the note-family
    // selectors and shows nothing there: leave that strip to the selectors.
    const int overlap = BTNNORMAL().mapTo(this, QPoint(0, BTNNORMAL().height())).y()
                        - PanelNotas().mapTo(this, QPoint(0, 0)).y();
    PanelNotas().setMask(QRegion(0, overlap, PanelNotas().width(), PanelNotas().height() - overlap));
}

void Principal::createControlRange(int firstOrder, int lastOrder)
{
    for (std::size_t i = 0; i < kPrincipalRowCount; ++i) {
        const ControlRow& row = kPrincipalRows[i];
        if (row.order >= firstOrder && row.order <= lastOrder)
            buildControl(*this, row, handlers_);
    }
}

void Principal::_CreateControls0() { createControlRange(2, 31); }
void Principal::_CreateControls1() { createControlRange(32, 61); }
void Principal::_CreateControls2() { createControlRange(62, 91); }
void Principal::_CreateControls3() { createControlRange(92, 121); }
void Principal::_CreateControls4() { createControlRange(122, 135); }

void Principal::Event_Opening()
{
    const QPoint centre = centredOnScreen(services().availableScreenSize(), size());
    move(centre.x(), y());
    move(x(), centre.y());

    VariablesGlobales::Version = QStringLiteral("1.4.1");
    Version_TXT().setText(VariablesGlobales::Version);

    AAFondoTABNORMALES().setTransparent(true);
    PanelNotas().setTransparent(true);

    SUB1().setVisible(true);
    SUB2().setVisible(false);
    SUB3().setVisible(false);

    Reverb1().setVisible(true);

    Frequencies1().setInitialState();
    Harmonics1().setInitialState(*this);
}
