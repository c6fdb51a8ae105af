#pragma once
// The three windows that each show one fixed web page in an embedded viewer:
// the maker's video list (Youtube), the donation page (Donate) and the maker's
// site (MiWeb). One window template; the three differ only in their data.
// They live in the web-page helper, the only program that loads the engine.

#include "page_protocol/pages.h"
#include "platform/control_table.h"
#include "platform/window.h"
#include "web_page/web_viewer.h"

#include <cstddef>

struct WebPageData {
    const char* title;
    WebPage page;                 // its address is loaded, reloaded and handed to the browser
    const ControlRow* rows;       // every control but the viewer, in creation order
    std::size_t rowCount;
    bool viewerFirst;             // the viewer is created before the rows, else after them
    const char* browserButton;    // "View in Browser"
    const char* reloadButton;     // "Reload"; null: the window has none
    bool centreOnScreen;          // the opening step centres the window on the screen first
};

class WebPageWindow : public Window {
public:
    static constexpr int kWidth = 660;
    static constexpr int kHeight = 800;

    WebViewer& Video1() { return control<WebViewer>(QStringLiteral("Video1")); }
    PushButton& Button2() { return control<PushButton>(QStringLiteral("Button2")); }
    Separator& Separator1() { return control<Separator>(QStringLiteral("Separator1")); }

    // The window's own page.
    QString pageAddress() const { return address(webPageAddress(data_.page)); }
    // The address that goes to the browser once the window has closed: the
    // page's, when "View in Browser" closes it; empty otherwise. Known
    // already while the window is closing.
    QString handedToBrowser() const { return handedToBrowser_; }

protected:
    explicit WebPageWindow(const WebPageData& data);
    void Layout() override;
    void CreateControls() override;
    void Event_Opening() override;

private:
    void buildViewer();

    const WebPageData& data_;
    HandlerTable handlers_;
    QString handedToBrowser_;
};

class Youtube final : public WebPageWindow {
public:
    static constexpr const char* kClassName = "Youtube";
    Youtube();
    PushButton& Button4() { return control<PushButton>(QStringLiteral("Button4")); }
};

class Donate final : public WebPageWindow {
public:
    static constexpr const char* kClassName = "Donate";
    Donate();
    PushButton& Button3() { return control<PushButton>(QStringLiteral("Button3")); }
    Canvas& Canvas1() { return control<Canvas>(QStringLiteral("Canvas1")); }
    PushButton& Reload1() { return control<PushButton>(QStringLiteral("Reload1")); }
};

class MiWeb final : public WebPageWindow {
public:
    static constexpr const char* kClassName = "MiWeb";
    MiWeb();
    PushButton& Button5() { return control<PushButton>(QStringLiteral("Button5")); }
    PushButton& Reload() { return control<PushButton>(QStringLiteral("Reload")); }
};

// Takes the page's single window (building it, and running its opening step,
// when none is open) and places it centred over the window at `over`.
WebPageWindow& openWebPage(WebPage page, const Rect& over);
