#pragma once
// The three fixed web pages, each shown in a window of its own: the maker's
// video list (Youtube), the donation page (Donate) and the maker's site
// (MiWeb).
//
// The web engine never loads into the calculator: linked in, it alone would
// make every start several times slower and heavier, and where it cannot run
// it takes its whole process down. Each window is shown by a helper program
// of its own, started when the window opens and gone when it closes. The
// pages are what the two programs share; neither knows the other's windows.

#include "page_protocol/addresses.h"

#include <QString>

enum class WebPage { Youtube, Donate, MiWeb };

// The class name of the page's window; it also names the page to the helper.
const char* webPageName(WebPage page);
// The page a name stands for; false for any other name.
bool webPageNamed(const QString& name, WebPage& page);
// The page's one address: loaded, reloaded and handed to the browser.
Address webPageAddress(WebPage page);
