#pragma once
// The three windows that each show one fixed web page: the maker's video list
// (Youtube), the donation page (Donate) and the maker's site (MiWeb).
//
// The web engine never loads into the calculator: linked in, it alone would
// make every start several times slower and heavier, and where it cannot run
// it takes its whole process down. Each window is shown by a helper program
// of its own, started when the window opens and gone when it closes. This
// unit is what the two programs share, and it knows no window.

#include "windows/addresses.h"

#include <QString>

enum class WebPage { Youtube, Donate, MiWeb };

// The class name of the page's window; it also names the page to the helper.
const char* webPageName(WebPage page);
// The page a name stands for; false for any other name.
bool webPageNamed(const QString& name, WebPage& page);
// The page's one address: loaded, reloaded and handed to the browser.
Address webPageAddress(WebPage page);

// How the calculator and its web-page helper speak to each other.
namespace web_helper {
constexpr const char* kProgram = "brivane-web";
constexpr const char* kPage = "--page";
// Followed by the main window's left,top,width,height.
constexpr const char* kOver = "--over";
// Said by the helper in place of helper_channel::kClosing when "View in
// Browser" closes the window, followed by a space and the page's address:
// the calculator hands that address to the browser once the window is gone.
constexpr const char* kBrowser = "browser";
// Said by the helper: run as the administrator, the web engine refuses to
// start, and would take the helper down with it.
constexpr const char* kRefusedAsRoot = "refused root";
} // namespace web_helper
