/*
 * Builds the About window from the kAboutRows table and wires its controls to handlers by name.
 * The constructor fills handlers_, which _CreateControls0 hands to buildControl for each row.
 * Layout fixes the window's size and title bar, and Event_Opening writes the version and centres
 * the window on the screen. Close and Donate close it, the logo and site label open the author
 * site, and the text labels show credits.
 */
#include "windows/about.h"

#include "app/globals.h"
#include "desktop/services.h"
#include "page_protocol/addresses.h"
#include "page_protocol/pages.h"
#include "platform/pictures.h"
#include "windows/credits.h"
#include "windows/opening.h"

namespace {
// Creation order: the invisible rectangle first, so that every control it
// overlaps (the logo, the copyright line, the link) lies above it.
const ControlRow kAboutRows[] = {
    // Border and fill fully transparent: the rectangle is never seen and only
    // carries its pointer handlers.
    {.order = 2, .name = "Rectangle1", .kind = Kind::Rectangle, .left = 41, .top = 75, .width = 197, .height = 20,
     .enabled = false, .transparent = true, .borderColour = 0xFF000000, .fillColour = 0xFFF6F6F6, .tabStop = false,
     .events = OnMouseMove | OnMouseExit},
    {.order = 3, .name = "Button1", .kind = Kind::PushButton, .left = 198, .top = 109, .width = 80, .height = 20,
     .text = "Close", .events = OnPressed | OnMouseMove | OnMouseExit},
    {.order = 4, .name = "Logo", .kind = Kind::ImageView, .left = 20, .top = 20, .width = 75, .height = 75,
     .picture = &Pictures::Principal_60, .tabStop = false, .events = OnMouseDown | OnMouseMove},
    {.order = 5, .name = "ProgressWheel1", .kind = Kind::ProgressWheel, .parent = "Logo", .left = 72, .top = 72,
     .width = 16, .height = 16, .tabStop = false},
    {.order = 6, .name = "Label1", .kind = Kind::Label, .left = 107, .top = 19, .width = 148, .height = 25,
     .text = "Orvellan Audio", .fontSize = 18, .bold = true, .textColour = 0x000000, .tabStop = false,
     .events = OnMouseDown},
    {.order = 7, .name = "Label25", .kind = Kind::Label, .left = 107, .top = 40, .width = 100, .height = 20,
     .text = "Brivane", .fontSize = 18, .textColour = 0x000000, .tabStop = false, .events = OnMouseDown},
    {.order = 8, .name = "Label26", .kind = Kind::Label, .left = 107, .top = 72, .width = 49, .height = 20,
     .text = "\u00A9 2026", .fontSize = 12, .textColour = 0x000000, .tabStop = false, .events = OnMouseDown},
    {.order = 9, .name = "Version_About", .kind = Kind::Label, .left = 178, .top = 43, .width = 60, .height = 20,
     .text = "-----", .fontSize = 12, .align = Align::Left, .textColour = 0x000000, .tabStop = false,
     .events = OnMouseDown},
    {.order = 10, .name = "Separator1", .kind = Kind::Separator, .left = 107, .top = 86, .width = 305, .height = 20,
     .tabStop = false},
    {.order = 11, .name = "Label24", .kind = Kind::Label, .left = 161, .top = 72, .width = 143, .height = 20,
     .text = "orvellan.example", .bold = true, .textColour = 0x0433FF, .tabStop = false,
     .events = OnMouseDown | OnMouseMove | OnMouseEnter | OnMouseExit},
    {.order = 12, .name = "Btn_Donate1", .kind = Kind::PushButton, .left = 326, .top = 75, .width = 80,
     .height = 20, .text = "Donate", .buttonStyle = PushButton::Style::Accent, .events = OnPressed | OnMouseMove},
};

// Restores the default pointer; used on leaving the rectangle, the Close button and the site
// label, and on entering the label.
void arrow(Control& c) { c.setMouseCursor(Cursor::Arrow); }
} // namespace

// Each name below is a row's name plus the suffix of an event listed in that row's events flags,
// and every row with events gets a handler for each event it lists.
About::About()
{
    HandlerTable& h = handlers_;
    h.mouseMove(QStringLiteral("Rectangle1_MouseMove"), pointingHand);
    h.mouseExit(QStringLiteral("Rectangle1_MouseExit"), arrow);
    h.pressed(QStringLiteral("Button1_Pressed"), [](PushButton&) { Instance<About>().closeWindow(); });
    h.mouseMove(QStringLiteral("Button1_MouseMove"), pointingHand);
    h.mouseExit(QStringLiteral("Button1_MouseExit"), arrow);
    // The logo and the site label, Label24, share openAuthorSite.
    h.mouseDown(QStringLiteral("Logo_MouseDown"), openAuthorSite);
    h.mouseMove(QStringLiteral("Logo_MouseMove"), pointingHand);
    h.mouseDown(QStringLiteral("Label1_MouseDown"), showShortCredit);
    h.mouseDown(QStringLiteral("Label25_MouseDown"), showCopyrightCredit);
    h.mouseDown(QStringLiteral("Label26_MouseDown"), showCopyrightCredit);
    h.mouseDown(QStringLiteral("Version_About_MouseDown"), showCopyrightCredit);
    h.mouseDown(QStringLiteral("Label24_MouseDown"), openAuthorSite);
    h.mouseMove(QStringLiteral("Label24_MouseMove"), pointingHand);
    // Entering sets the arrow, so the pointing hand appears only once the pointer moves over the
    // label.
    h.mouseEnter(QStringLiteral("Label24_MouseEnter"), arrow);
    h.mouseExit(QStringLiteral("Label24_MouseExit"), arrow);
    h.pressed(QStringLiteral("Btn_Donate1_Pressed"), [](PushButton&) {
        // The box is gone before the donation window is built.
        Instance<About>().closeWindow();
        showWebPageOverMainWindow(WebPage::Donate);
    });
    h.mouseMove(QStringLiteral("Btn_Donate1_MouseMove"), pointingHand);
}

void About::Layout()
{
    // Kept, not painted: the platform's window background shows.
    setBackgroundColour(QColor(0xFF, 0xFF, 0xFF));
    setWindowTitle(QStringLiteral("About Brivane"));
    // A fixed-size window with a title and no title-bar buttons; "Close" and
    // "Donate" are the only ways out of it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);
    setUserClosable(false);
}

void About::CreateControls() { _CreateControls0(); }

void About::_CreateControls0()
{
    // Each row is built with the same handler table the constructor filled.
    for (const ControlRow& row : kAboutRows)
        buildControl(*this, row, handlers_);
}

// Runs on each opening, so the version label follows the current VariablesGlobales::Version rather
// than its "-----" placeholder text.
void About::Event_Opening()
{
    Version_About().setText(VariablesGlobales::Version);
    // The opener then places the box over the main window.
    move(centredOnScreen(services().availableScreenSize(), size()));
}
