/*
 * Keeps each web page's window name and address in one table, so the name lookup and the address
 * lookup cannot disagree; each lookup scans the three rows in order.
 */
#include "page_protocol/pages.h"


namespace {
struct PageEntry {
    WebPage page;
    const char* name;
    Address address;
};

constexpr PageEntry kPages[] = {
    {WebPage::Youtube, "Youtube", Address::VideoChannel},
    {WebPage::Donate, "Donate", Address::DonationPage},
    {WebPage::MiWeb, "MiWeb", Address::AuthorSiteSecure},
};

const PageEntry& entry(WebPage page)
{
    for (const PageEntry& e : kPages)
        if (e.page == page)
            return e;
    // A value missing from the table falls back to the first row, Youtube.
    return kPages[0];
}

} // namespace

const char* webPageName(WebPage page) { return entry(page).name; }

bool webPageNamed(const QString& name, WebPage& page)
{
    for (const PageEntry& e : kPages) {
        if (name == QLatin1String(e.name)) {
            // On no match the caller's page is left untouched.
            page = e.page;
            return true;
        }
    }
    return false;
}

Address webPageAddress(WebPage page) { return entry(page).address; }
