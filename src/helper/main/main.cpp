// The web-page helper: shows one of the calculator's three web-page windows,
// exactly over the calculator's main window, until the user closes it. The
// calculator starts it for each window it opens, handing it the channel they
// talk on; started any other way, it refuses.

#include "page_protocol/pages.h"
#include "platform/desktop.h"
#include "web_page/channel.h"
#include "web_page/page_session.h"
#include "web_page/request.h"
#include "web_page/web_page_window.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {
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
// then ends the whole process. The program never turns the sandbox off; the
// environment it is started in may.
bool engineRefusesToRun()
{
    if (::geteuid() != 0)
        return false;
    return !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
           && !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
}

// The address that "View in Browser" hands over goes to the calculator
// with the word that the window is closing: the calculator asks the browser,
// once it has made sure that the address is the page's own.
class HelperDesktop final : public QtBasicDesktop {
public:
    void openUrl(const QString&) override {}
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
    HelperRequest request;
    if (!parseHelperRequest(argc, argv, request)) {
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
        channel.say(QString::fromLatin1(helper_channel::kRefusedAsRoot));
        return 3;
    }
    HelperDesktop helperDesktop;
    installBasicDesktop(&helperDesktop);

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
    PageSession session(window, channel);
    // The window refuses a user's close, and quit() asks every window to
    // close first: the helper's own ends use exit().
    QObject::connect(&session, &PageSession::over, &app, [] { QCoreApplication::exit(0); });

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
    installBasicDesktop(nullptr);
    return status;
}
