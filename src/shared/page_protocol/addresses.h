#pragma once
// The five web addresses of the program, all fixed here.

#include <QString>

enum class Address {
    AuthorSite,         // the maker's site, plain HTTP: what the browser links open
    AuthorSiteSecure,   // the same site over HTTPS: the page of the "My Site" window
    DonationPage,       // HTTPS: the page of the "Donate" window
    VideoChannel,       // HTTPS: the list of the maker's videos on YouTube
    ConnectivityCheck,  // HTTPS: the public page the connectivity check asks for
};

QString address(Address which);

// Points an address elsewhere, such as at a server on this machine; the
// program itself never calls it.
void setAddressForTesting(Address which, const QString& url);
