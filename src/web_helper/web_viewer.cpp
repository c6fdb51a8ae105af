#include "web_helper/web_viewer.h"

#include <QResizeEvent>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {
bool& engineEnabled()
{
    static bool enabled = true;
    return enabled;
}
} // namespace

void WebViewer::setEngineEnabled(bool on) { engineEnabled() = on; }

WebViewer::WebViewer(QWidget* parent) : ControlWidget<QWidget>(parent) {}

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
    view_ = new QWebEngineView(profile_.get(), this);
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
