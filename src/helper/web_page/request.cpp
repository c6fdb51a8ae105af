/*
 * Reads the helper's command line into a HelperRequest: from argv[3] on, options come in option
 * and value pairs, and each number must be written whole, with std::from_chars consuming all of
 * its text. The caller's rect, id or request is written only once its whole text has parsed, so a
 * failure leaves it as it was.
 */
#include "web_page/request.h"

#include "page_protocol/helper_channel.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {
// A whole number written as digits, with a minus sign at most: no spaces,
// no plus sign, nothing after it.
template <class Number>
bool wholeNumber(std::string_view text, Number& value)
{
    if (text.empty() || text.front() == '+')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow gives an error and trailing characters leave end short, so "12x" and a value past
    // the type's range both fail.
    return error == std::errc() && end == text.data() + text.size();
}
} // namespace

bool parseWindowRect(const char* text, Rect& rect)
{
    constexpr long long kFar = 1'000'000;
    std::string_view rest(text);
    long long values[4];
    for (int i = 0; i < 4; ++i) {
        // The first three fields end at a comma; the last takes all that is left, so "1,2,3,4,5"
        // fails because "4,5" is not a whole number.
        const std::size_t comma = i < 3 ? rest.find(',') : rest.size();
        if (comma == std::string_view::npos || !wholeNumber(rest.substr(0, comma), values[i]))
            return false;
        if (values[i] < -kFar || values[i] > kFar)
            return false;
        rest.remove_prefix(i < 3 ? comma + 1 : comma);
    }
    rect = Rect{values[0], values[1], values[2], values[3]};
    return true;
}

bool parseWindowId(const char* text, quint32& id)
{
    // An unsigned number takes no minus sign.
    quint32 value = 0;
    // Zero is refused because HelperRequest uses it for no window.
    if (!wholeNumber(text, value) || value == 0)
        return false;
    id = value;
    return true;
}

bool parseHelperRequest(int argc, const char* const* argv, HelperRequest& request)
{
    // argv[1] and argv[2] are the channel pair, so a valid count is 3 plus an even number; 3 alone
    // passes here but fails below for want of a page.
    if (argc < 3 || argc % 2 == 0)
        return false;
    HelperRequest read;
    bool havePage = false, haveOver = false;
    for (int i = 3; i + 1 < argc; i += 2) {
        const char* option = argv[i];
        const char* value = argv[i + 1];
        bool understood = false;
        // A repeated option is read again, and its last value wins.
        if (std::strcmp(option, helper_channel::kPage) == 0)
            understood = havePage = webPageNamed(QString::fromUtf8(value), read.page);
        else if (std::strcmp(option, helper_channel::kOver) == 0)
            understood = haveOver = parseWindowRect(value, read.over);
        else if (std::strcmp(option, helper_channel::kTransientFor) == 0)
            understood = parseWindowId(value, read.transientFor);
        // An unknown option, or a value that does not parse, rejects the whole request.
        if (!understood)
            return false;
    }
    if (!havePage || !haveOver)
        return false;
    request = read;
    return true;
}
