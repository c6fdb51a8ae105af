/*
 * Builds the three single-page web windows from the constant tables below. Each subclass
 * constructor hands one WebPageData to WebPageWindow, whose constructor fills the handler table,
 * keyed by control name plus event suffix. CreateControls builds the viewer and the table's rows
 * in the order the data asks for, passing the handler table to each row, and then sets the tab
 * order. Event_Opening may centre the window and then starts loading its page. openWebPage fetches
 * the page's single window and moves it over a given rectangle.
 */
#include "web_page/web_page_window.h"

#include "platform/desktop.h"
#include "platform/pictures.h"

#include <iterator>
#include <vector>

namespace {
// Every push-button row asks for these three events, and the constructor gives each of those
// buttons a mouse-move, a mouse-exit and a pressed handler.
constexpr unsigned kButtonEvents = OnPressed | OnMouseMove | OnMouseExit;

// The bottom strip, right to left: "Close", "View in Browser", "Reload".
const ControlRow kYoutubeRows[] = {
    {.name = "Button2", .kind = Kind::PushButton, .left = 560, .top = 760, .width = 80, .height = 20,
     .text = "Close", .events = kButtonEvents},
    {.name = "Separator1", .kind = Kind::Separator, .left = 0, .top = 736, .width = 660, .height = 20,
     .tabStop = false},
    {.name = "Button4", .kind = Kind::PushButton, .left = 429, .top = 760, .width = 119, .height = 20,
     .text = "View in Browser", .events = kButtonEvents},
};

// The button names here must match browserButton and reloadButton in kDonate, because handlers are
// found by name plus event suffix, as in "Button3_Pressed".
const ControlRow kDonateRows[] = {
    {.name = "Button2", .kind = Kind::PushButton, .left = 560, .top = 760, .width = 80, .height = 20,
     .text = "Close", .events = kButtonEvents},
    {.name = "Separator1", .kind = Kind::Separator, .left = 0, .top = 736, .width = 660, .height = 20,
     .tabStop = false},
    {.name = "Button3", .kind = Kind::PushButton, .left = 429, .top = 760, .width = 119, .height = 20,
     .text = "View in Browser", .events = kButtonEvents},
    {.name = "Canvas1", .kind = Kind::Canvas, .left = 138, .top = 749, .width = 34, .height = 28,
     .visible = false, .transparent = true, .picture = &Pictures::mouse, .tabStop = false},
    {.name = "Reload1", .kind = Kind::PushButton, .left = 356, .top = 760, .width = 61, .height = 20,
     .text = "Reload", .tooltip = "Reload Website", .events = kButtonEvents},
};

// The names Button5 and Reload must match kMiWeb, just as the Donate names match kDonate.
const ControlRow kMiWebRows[] = {
    {.name = "Button2", .kind = Kind::PushButton, .left = 560, .top = 760, .width = 80, .height = 20,
     .text = "Close", .tooltip = "Close window", .events = kButtonEvents},
    {.name = "Separator1", .kind = Kind::Separator, .left = 0, .top = 736, .width = 660, .height = 20,
     .tabStop = false},
    {.name = "Button5", .kind = Kind::PushButton, .left = 429, .top = 760, .width = 119, .height = 20,
     .text = "View in Browser", .tooltip = "Open in browser", .events = kButtonEvents},
    {.name = "Reload", .kind = Kind::PushButton, .left = 356, .top = 760, .width = 61, .height = 20,
     .text = "Reload", .tooltip = "Reload Website", .events = kButtonEvents},
};

// The fields follow WebPageData order: title, page, rows, row count, viewerFirst, browser button,
// reload button, centreOnScreen. Youtube has no reload name, so its window gets no Reload handler
// and no reload tab stop.
const WebPageData kYoutube = {"Youtube Tutorials", WebPage::Youtube, kYoutubeRows,
                              std::size(kYoutubeRows), true, "Button4", nullptr, false};
const WebPageData kDonate = {"Donate", WebPage::Donate, kDonateRows,
                             std::size(kDonateRows), true, "Button3", "Reload1", true};
// MiWeb builds its viewer after the rows and, like Donate, is centred on the screen when it opens.
const WebPageData kMiWeb = {"Web Site", WebPage::MiWeb, kMiWebRows,
                            std::size(kMiWebRows), false, "Button5", "Reload", true};
} // namespace

Youtube::Youtube() : WebPageWindow(kYoutube) {}
Donate::Donate() : WebPageWindow(kDonate) {}
MiWeb::MiWeb() : WebPageWindow(kMiWeb) {}

// data_ is a reference, so the WebPageData must outlive the window; the three tables above are
// namespace-scope constants.
WebPageWindow::WebPageWindow(const WebPageData& data) : data_(data)
{
    // Button2 is "Close" in every table. For Donate the list becomes Button2, Button3 and Reload1;
    // for Youtube it is only Button2 and Button4.
    std::vector<QString> buttons{QStringLiteral("Button2"), QString::fromLatin1(data.browserButton)};
    if (data.reloadButton)
        buttons.push_back(QString::fromLatin1(data.reloadButton));
    for (const QString& button : buttons) {
        // Each key is the button name plus a suffix, for example "Button4_MouseMove". The hand
        // cursor shows while the pointer moves over a button, and the arrow comes back when the
        // pointer leaves.
        handlers_.mouseMove(button + QStringLiteral("_MouseMove"),
                            [](Control& c, int, int) { c.setMouseCursor(Cursor::PointingHand); });
        handlers_.mouseExit(button + QStringLiteral("_MouseExit"),
                            [](Control& c) { c.setMouseCursor(Cursor::Arrow); });
    }

    // This window is its class's open instance, so it closes itself.
    handlers_.pressed(QStringLiteral("Button2_Pressed"), [this](PushButton&) { closeWindow(); });
    // Closed first: if no browser opens, the page is shown nowhere.
    handlers_.pressed(QString::fromLatin1(data.browserButton) + QStringLiteral("_Pressed"), [this](PushButton&) {
        handedToBrowser_ = pageAddress();
        closeWindow();
        basicDesktop().openUrl(handedToBrowser_);
    });
    // Back to the window's own page, whatever page the user went on to.
    if (data.reloadButton)
        handlers_.pressed(QString::fromLatin1(data.reloadButton) + QStringLiteral("_Pressed"),
                          [this](PushButton&) { Video1().load(pageAddress()); });
}

void WebPageWindow::Layout()
{
    // The title is read as UTF-8, while button names go through fromLatin1.
    setWindowTitle(QString::fromUtf8(data_.title));
    // A fixed-size window with a title and no title-bar buttons; only its
    // own buttons close it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The window is 660 by 800 pixels, the same size as the main window.
    setFixedSize(kWidth, kHeight);
    setUserClosable(false);
}

void WebPageWindow::CreateControls()
{
    // Youtube and Donate create Video1 before their rows; MiWeb creates it after them.
    if (data_.viewerFirst)
        buildViewer();
    for (std::size_t i = 0; i < data_.rowCount; ++i)
        buildControl(*this, data_.rows[i], handlers_);
    if (!data_.viewerFirst)
        buildViewer();

    // Tab order: the page, then "Close", "View in Browser" and "Reload".
    QWidget* reload = data_.reloadButton ? &control<PushButton>(QString::fromLatin1(data_.reloadButton)) : nullptr;
    // control<PushButton> looks buttons up by the names in the data, so these lookups only work
    // after the row loop above has built them.
    QWidget* browser = &control<PushButton>(QString::fromLatin1(data_.browserButton));
    setTabOrder(&Video1(), &Button2());
    setTabOrder(&Button2(), browser);
    if (reload)
        setTabOrder(browser, reload);
    // The keyboard starts in the page: a key typed as the window appears
    // goes there, and presses no button.
    Video1().setFocus();
}

void WebPageWindow::buildViewer()
{
    // The viewer spans the full width and the top 737 pixels, leaving the button row at 760 clear.
    auto* viewer = new WebViewer;
    addControl(QStringLiteral("Video1"), *viewer);
    place(*viewer, nullptr, 0, QRect(0, 0, kWidth, 737));
    viewer->show();
}

void WebPageWindow::Event_Opening()
{
    // Youtube keeps whatever position it already has. The page starts loading only here, not when
    // the viewer is built.
    if (data_.centreOnScreen)
        move(centredOnScreen(basicDesktop().availableScreenSize(), size()));
    Video1().load(pageAddress());
}

WebPageWindow& openWebPage(WebPage page, const Rect& over)
{
    WebPageWindow* window = nullptr;
    switch (page) {
    case WebPage::Youtube: window = &Instance<Youtube>(); break;
    case WebPage::Donate: window = &Instance<Donate>(); break;
    case WebPage::MiWeb: window = &Instance<MiWeb>(); break;
    }
    // Whatever place its opening step chose, the window's size is known now.
    window->move(centredOver(over, window->size()));
    return *window;
}
