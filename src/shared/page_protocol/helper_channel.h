#pragma once
// The web-page helper shows one window for the calculator, modal over the
// calculator's windows. This is everything the two programs say to each
// other. The calculator starts the helper with a command line, and the two
// then talk one line at a time over a connected socket that the calculator
// creates and hands down as an inherited descriptor: the helper reports on
// it, and hears on it when to bring its window to the front. The helper runs
// only while it holds that channel, so it needs no name or path to know who
// started it; when the calculator goes away, for whatever reason, the
// channel ends, and so does the helper.

#include <QByteArray>
#include <QList>

#include <utility>

namespace helper_channel {
// The helper program, beside the calculator.
constexpr const char* kProgram = "brivane-web";

// The command line: first kChannel and the number of the inherited
// descriptor that carries the channel, then each of these and its value.
constexpr const char* kChannel = "--channel";
// The page's name, as webPageName() gives it.
constexpr const char* kPage = "--page";
// The main window's left,top,width,height.
constexpr const char* kOver = "--over";
// The X window id of the main window, which the helper's window belongs to.
constexpr const char* kTransientFor = "--transient-for";

// Said by the calculator: someone clicked or typed on a window the helper's
// window is modal over.
constexpr const char* kRaise = "raise";

// Said by the helper: its window is on the screen.
constexpr const char* kShown = "shown";
// Said by the helper in answer to kRaise: it is still there.
constexpr const char* kRaised = "raised";
// Said by the helper just before its window goes, because the user closed
// it: from then on nobody waits for it. When "View in Browser" closed it, a
// space, kBrowser, a space and the page's address follow: the calculator
// hands that address to the browser once the window is gone.
constexpr const char* kClosing = "closing";
constexpr const char* kBrowser = "browser";
// Said by the helper: run as the administrator, the web engine refuses to
// start, and would take the helper down with it.
constexpr const char* kRefusedAsRoot = "refused root";

// What one side keeps of the other's words, at the most: a longer line is
// cut, further lines are dropped.
constexpr int kMaxLine = 512;
constexpr int kMaxLines = 8;
} // namespace helper_channel

// Splits what arrives on a channel into lines, holding at most kMaxLine bytes
// of a line that has not ended yet, whatever the other side sends.
class LineSplitter {
public:
    // The lines that `bytes` completes, without their line ends; a line that
    // grew past kMaxLine is cut there.
    QList<QByteArray> add(const char* bytes, qsizetype size);
    // What came after the last line end, which is then forgotten: the
    // other side has gone, and its last line had no end.
    QByteArray takeRest()
    {
        overlong_ = false;
        return std::exchange(pending_, {});
    }

private:
    QByteArray pending_;
    bool overlong_ = false;  // the line being read was cut: skip to its end
};

// Writes the whole line and its line end to the descriptor; false when the
// other side is gone or cannot take it now. Never raises SIGPIPE.
bool sayOn(int descriptor, const QByteArray& line);
