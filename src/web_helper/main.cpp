// The web-page helper: shows one of the calculator's three web-page windows,
// exactly over the calculator's main window, until the user closes it. The
// calculator starts it for each window it opens, handing it the channel they
// talk on; started any other way, it refuses.

#include "platform/helper_channel.h"
#include "platform/services.h"
#include "web_helper/web_page_window.h"
#include "windows/web_pages.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
struct Request {
    WebPage page = WebPage::Youtube;
    Rect over;                  // the main window
    unsigned long long transientFor = 0;  // its X window id; 0: none
};

bool parseOver(const char* text, Rect& over)
{
    long long l = 0, t = 0, w = 0, h = 0;
    char end = 0;
    if (std::sscanf(text, "%lld,%lld,%lld,%lld%c", &l, &t, &w, &h, &end) != 4)
        return false;
    // Far beyond any screen: the placement's arithmetic would leave int.
    constexpr long long kFar = 1'000'000;
    for (long long v : {l, t, w, h})
        if (v < -kFar || v > kFar)
            return false;
    over = Rect{l, t, w, h};
    return true;
}

// The arguments after the channel's.
bool parse(int argc, char** argv, Request& request)
{
    bool havePage = false, haveOver = false;
    for (int i = 3; i + 1 < argc; i += 2) {
        const char* value = argv[i + 1];
        if (std::strcmp(argv[i], web_helper::kPage) == 0)
            havePage = webPageNamed(QString::fromUtf8(value), request.page);
        else if (std::strcmp(argv[i], web_helper::kOver) == 0)
            haveOver = parseOver(value, request.over);
        else if (std::strcmp(argv[i], helper_channel::kTransientFor) == 0)
            request.transientFor = std::strtoull(value, nullptr, 10);
        else
            return false;
    }
    return havePage && haveOver && argc % 2 == 1;
}

// Every GL driver that may load keeps its shader cache on disk unless told
// not to, and finds its folder through the password file, not HOME; the
// engine's own GPU process keeps one too. The program writes no files.
void keepShaderCachesOffDisk()
{
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    qputenv("__GL_SHADER_DISK_CACHE", "0");
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu-shader-disk-cache"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-gpu-shader-disk-cache").trimmed());
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
}

// Chromium will not start as the administrator with its sandbox on, and it
// then ends the whole process; only the test scripts ever turn it off.
bool engineRefusesToRun()
{
    if (::geteuid() != 0)
        return false;
    return !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
           && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
}

// Tells the calculator once the window is on the screen, which is when it
// stops waiting for it to show.
class ShownReporter : public QObject {
public:
    ShownReporter(QWidget& window, HelperChannel& channel) : channel_(channel)
    {
        window.winId();
        window_ = window.windowHandle();
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && window_->isExposed()) {
            window_->removeEventFilter(this);
            channel_.say(QString::fromLatin1(helper_channel::kShown));
        }
        return false;
    }

private:
    HelperChannel& channel_;
    QWindow* window_ = nullptr;
};

// The calculator hands the page to the browser, once it has made sure that
// the address is the page's own.
class HelperServices : public QtDesktopServices {
public:
    explicit HelperServices(HelperChannel& channel) : channel_(channel) {}
    void openUrl(const QString& url) override
    {
        channel_.say(QString::fromLatin1(web_helper::kBrowser) + QLatin1Char(' ') + url);
    }

private:
    HelperChannel& channel_;
};
} // namespace

int main(int argc, char** argv)
{
    // Before anything else: without the calculator's channel there is
    // nobody to show the window for.
    const int channelFd = HelperChannel::inherited(argc, argv);
    if (channelFd < 0) {
        std::fprintf(stderr, "brivane-web: this is a part of Brivane PRO and opens only from it: start brivane.\n");
        return 2;
    }
    Request request;
    if (!parse(argc, argv, request)) {
        std::fprintf(stderr, "brivane-web: the calculator's request was not understood.\n");
        return 2;
    }

    // Both before any GL library loads, which the application object does.
    keepShaderCachesOffDisk();
    // The engine needs the shared contexts before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    HelperChannel channel(channelFd);
    if (engineRefusesToRun()) {
        channel.say(QString::fromLatin1(web_helper::kRefusedAsRoot));
        return 3;
    }
    HelperServices desktop(channel);
    installServices(&desktop);

    WebPageWindow& window = openWebPage(request.page, request.over);
    if (request.transientFor != 0) {
        // X keeps only dialogs in front of the window they belong to.
        window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        window.winId();
        // Owned by the helper's window from here on.
        if (QWindow* mainWindow = QWindow::fromWinId(WId(request.transientFor))) {
            QObject::connect(&window, &QObject::destroyed, mainWindow, &QObject::deleteLater);
            window.windowHandle()->setTransientParent(mainWindow);
        }
    }
    window.setWindowModality(Qt::ApplicationModal);
    // The window refuses a user's close, and quit() asks every window to
    // close first: the helper's own ends use exit().
    QObject::connect(&window, &Window::closed, &app, [] { QCoreApplication::exit(0); });
    QObject::connect(&channel, &HelperChannel::raiseRequested, &window, [&window, &channel] {
        window.raise();
        window.activateWindow();
        channel.say(QString::fromLatin1(helper_channel::kRaised));
    });
    // Queued, so that an end heard before the event loop runs still ends it.
    QObject::connect(&channel, &HelperChannel::callerGone, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    ShownReporter shown(window, channel);

    QPointer<WebPageWindow> open = &window;
    int status = 0;
    // The calculator may have gone while the window was being built.
    if (!channel.callerIsGone()) {
        window.show();
        window.raise();
        window.activateWindow();
        status = app.exec();
    }
    // The viewer, and its page, go before the application does.
    if (open)
        open->closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    installServices(nullptr);
    return status;
}
