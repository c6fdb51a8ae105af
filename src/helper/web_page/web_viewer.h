#pragma once
// The embedded HTML viewer of the web-page windows, the one control that
// holds the web engine, which only the web-page helper loads. The engine's
// view is made when the viewer first loads a page.

#include "platform/controls.h"

#include <QUrl>

#include <memory>

class QWebEngineProfile;
class QWebEngineView;

class WebViewer : public ControlWidget<QWidget> {
public:
    explicit WebViewer(QWidget* parent = nullptr);
    ~WebViewer() override;
    WebViewer(const WebViewer&) = delete;
    WebViewer& operator=(const WebViewer&) = delete;

    // Starts loading the page; nothing waits for it. The engine's own
    // keyboard and context-menu handling answers cut, copy, paste, delete
    // and select all inside the page.
    void load(const QString& url);
    // The address last handed to load().
    QUrl requestedUrl() const { return requested_; }
    // The engine's view; null until the first load.
    QWebEngineView* engineView() const { return view_; }

    // Where the web engine cannot run, as in a sanitizer build, it is turned
    // off: a viewer then only remembers what it was asked to load.
    static void setEngineEnabled(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void startEngine();

    // The view, and the page in it, must be gone before their profile: the
    // destructor deletes the view before this member ends.
    std::unique_ptr<QWebEngineProfile> profile_;
    QWebEngineView* view_ = nullptr;
    QUrl requested_;
};
