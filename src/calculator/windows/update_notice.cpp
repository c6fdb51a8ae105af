#include "windows/update_notice.h"

#include "desktop/services.h"
#include "result_labels/copyable.h"

namespace {
const ControlRow kUpdateRows[] = {
    {.order = 2, .name = "Button1", .kind = Kind::PushButton, .left = 500, .top = 360, .width = 80, .height = 20,
     .text = "Close", .events = OnPressed},
    {.order = 3, .name = "VersionActual", .kind = Kind::Label, .left = 265, .top = 27, .width = 39, .height = 20,
     .text = "1", .fontSize = 15, .bold = true, .visible = false, .textColour = 0x000000},
    {.order = 4, .name = "TXTNewVersion", .kind = Kind::Label, .left = 89, .top = 154, .width = 399,
     .height = 194, .text = "Untitled", .bold = true, .textColour = 0xFF6D00, .events = OnMouseDown},
    {.order = 5, .name = "BTN_DescargaUPDATE", .kind = Kind::PushButton, .left = 303, .top = 59, .width = 80,
     .height = 20, .text = "Descarga", .bold = true, .visible = false},
};
} // namespace

UPDATE::UPDATE()
{
    handlers_.pressed(QStringLiteral("Button1_Pressed"), [](PushButton&) { Instance<UPDATE>().closeWindow(); });
    // The copy of a result label, without its tooltip, colour or cursor.
    handlers_.mouseDown(QStringLiteral("TXTNewVersion_MouseDown"), [](Control& c, int, int) {
        copyShownNumber(dynamic_cast<Label&>(c));
        return false;
    });
}

void UPDATE::Layout()
{
    // Kept, not painted: the platform's window background shows.
    setBackgroundColour(QColor(0xFF, 0xFF, 0xFF));
    setWindowTitle(QStringLiteral("Update Brivane"));
    // A fixed-size dialog with a title and no title-bar buttons; only
    // "Close" closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);
    setUserClosable(false);
    // Nothing moves the notice later: it opens in the middle of the first screen.
    move(centredOnScreen(services().availableScreenSize(), size()));
}

void UPDATE::CreateControls() { _CreateControls0(); }

void UPDATE::_CreateControls0()
{
    for (const ControlRow& row : kUpdateRows)
        buildControl(*this, row, handlers_);
}
