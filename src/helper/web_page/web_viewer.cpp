#include "web_page/web_viewer.h"

#include <QResizeEvent>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {
// A page that opens only web pages. Any other address a link or a script
// asks for (mail, a local file, a made-up scheme) the engine would hand to
// some program of the desktop; here it does nothing.
class ContainedPage : public QWebEnginePage {
public:
    explicit ContainedPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
    {
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        const QString scheme = url.scheme();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return true;
        // What a page builds inside itself, in its frames.
        return !isMainFrame
               && (scheme == QLatin1String("about") || scheme == QLatin1String("data")
                   || scheme == QLatin1String("blob"));
    }
};

bool& engineEnabled()
{
    static bool enabled = true;
    return enabled;
}
} // namespace

void WebViewer::setEngineEnabled(bool on) { engineEnabled() = on; }

WebViewer::WebViewer(QWidget* parent) : ControlWidget<QWidget>(parent)
{
    // The keyboard can rest here, and then goes on to the page.
    setFocusPolicy(Qt::StrongFocus);
}

WebViewer::~WebViewer()
{
    delete view_;
    view_ = nullptr;
}

void WebViewer::load(const QString& url)
{
    requested_ = QUrl(url);
    if (!engineEnabled())
        return;
    if (!view_)
        startEngine();
    view_->load(requested_);
}

void WebViewer::startEngine()
{
    // A profile without a storage name is off the record: cookies, cache and
    // history stay in memory and end with this viewer.
    profile_ = std::make_unique<QWebEngineProfile>();
    // The program writes no files, and no page may make it write one.
    QObject::connect(profile_.get(), &QWebEngineProfile::downloadRequested, profile_.get(),
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    view_ = new QWebEngineView(this);
    view_->setPage(new ContainedPage(profile_.get(), view_));
    view_->setGeometry(rect());
    view_->show();
    setFocusProxy(view_);
}

void WebViewer::resizeEvent(QResizeEvent* event)
{
    ControlWidget<QWidget>::resizeEvent(event);
    if (view_)
        view_->setGeometry(rect());
}
