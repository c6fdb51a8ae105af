/*
 * Keeps the program's addresses in one table indexed by Address; setAddressForTesting overwrites
 * an entry in place, and at() throws for a value outside the five entries.
 */
#include "page_protocol/addresses.h"

#include <array>
#include <cstddef>

namespace {
std::array<QString, 5>& table()
{
    static std::array<QString, 5> urls = {
        QStringLiteral("http://orvellan.example/"),
        QStringLiteral("https://orvellan.example/"),
        QStringLiteral("https://orvellan.example/donate"),
        QStringLiteral("https://www.youtube.com/@OrvellanAudio/videos"),
        QStringLiteral("https://example.com/"),
    };
    return urls;
}
} // namespace

QString address(Address which) { return table().at(std::size_t(which)); }

void setAddressForTesting(Address which, const QString& url) { table().at(std::size_t(which)) = url; }
