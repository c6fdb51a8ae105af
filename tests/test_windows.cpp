// The header's links and buttons, the about box, the three web-page windows
// and the update notice, driven with real mouse and key events. The desktop
// is the recording fake; the web viewers run without the web engine here
// (test_webview shows real pages).

#include "app/brivane.h"
#include "app/globals.h"
#include "app/pictures.h"
#include "fake_services.h"
#include "main_window/principal.h"
#include "windows/about.h"
#include "windows/opening.h"
#include "windows/update_notice.h"
#include "windows/web_page_window.h"

#include <QtTest>

#include <QPointer>
#include <functional>

namespace {
const QString kAuthorSite = QStringLiteral("http://orvellan.example/");
const QString kShortCredit = QStringLiteral("Orvellan Audio - Brivane v1.0.1");
const QString kHttpError = QStringLiteral("Error: La solicitud HTTP no fue exitosa.");
const QPoint kMainAt(100, 50);
const char* const kSecondary[] = {"About", "Youtube", "Donate", "MiWeb", "UPDATE"};

// The fake desktop, which also lets a test look at the windows at the moment
// the browser is asked to open an address.
class Desktop : public FakeServices {
public:
    std::function<void(const QString&)> whileOpeningUrl;
    void openUrl(const QString& url) override
    {
        if (whileOpeningUrl)
            whileOpeningUrl(url);
        FakeServices::openUrl(url);
    }
};

Window& instanceOf(const QString& cls)
{
    if (cls == QLatin1String("About"))
        return Instance<About>();
    if (cls == QLatin1String("Youtube"))
        return Instance<Youtube>();
    if (cls == QLatin1String("Donate"))
        return Instance<Donate>();
    if (cls == QLatin1String("MiWeb"))
        return Instance<MiWeb>();
    if (cls == QLatin1String("UPDATE"))
        return Instance<UPDATE>();
    qFatal("no window class %s", qPrintable(cls));
}

Window* openWindow(const QString& cls) { return window_registry::findOpen(qPrintable(cls)); }

// Closed windows are deleted later; this lets that happen now.
void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QPoint centreOf(const QWidget& w) { return QPoint(w.width() / 2, w.height() / 2); }
QRect rectIn(QWidget& window, QWidget& w) { return QRect(w.mapTo(&window, QPoint(0, 0)), w.size()); }
} // namespace

class TestWindows : public QObject {
    Q_OBJECT
    Desktop desktop;
    Principal* w = nullptr;

    // A click where a user would click, on whatever control lies there.
    void clickAt(QWidget& window, const QPoint& at)
    {
        QWidget* hit = window.childAt(at);
        QVERIFY2(hit, "nothing there to click");
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&window, at));
    }
    void press(QWidget& button) { QTest::mouseClick(&button, Qt::LeftButton, {}, centreOf(button)); }
    void hover(QWidget& widget) { QTest::mouseMove(&widget, centreOf(widget)); }
    // The pointer reaches the first window under it, which would be the main
    // window: the hover tests look at a secondary window beside it.
    void besideTheMainWindow(QWidget& window) { window.move(w->x() + w->width() + 40, w->y()); }
    // Pointer and keys reach a window once it is on the screen and active.
    bool onScreen(QWidget& window)
    {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // Button6 lies outside the window: only the keyboard reaches it.
    void pressConnectivityButton()
    {
        w->Button6().setFocus();
        QTest::keyClick(&w->Button6(), Qt::Key_Space);
    }

    PushButton& headerButtonFor(const QString& cls)
    {
        if (cls == QLatin1String("About"))
            return w->Button1();
        if (cls == QLatin1String("Youtube"))
            return w->Button2();
        if (cls == QLatin1String("MiWeb"))
            return w->Button3();
        return w->Btn_Donate2();
    }

private slots:
    void initTestCase()
    {
        desktop.screen = QSize(1440, 875);
        w = &Instance<Principal>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->move(kMainAt);
        QTRY_COMPARE(w->pos(), kMainAt);
    }

    void init()
    {
        desktop.calls.clear();
        desktop.messages.clear();
        desktop.openedUrls.clear();
        desktop.modalWindows.clear();
        desktop.httpRequests.clear();
        desktop.httpStatus = 200;
        desktop.screen = QSize(1440, 875);
        desktop.whileModalShown = nullptr;
        desktop.whileOpeningUrl = nullptr;
    }

    void cleanup()
    {
        for (const char* cls : kSecondary)
            if (Window* open = window_registry::findOpen(cls))
                open->closeWindow();
        deleteClosedWindows();
        QTest::mouseMove(w, QPoint(300, 40));
    }

    // ---- the header ------------------------------------------------------------------

    void headerControlsShowThePointingHand_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Calcular", "Button1", "Button2", "Button3", "Salir", "Btn_Donate2", "Logo"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void headerControlsShowThePointingHand()
    {
        QFETCH(QString, name);
        Control& c = *w->findControl(name);
        QCOMPARE(c.mouseCursor(), Cursor::Arrow);
        hover(c.widget());
        QCOMPARE(c.mouseCursor(), Cursor::PointingHand);
        // Leaving sets nothing: the arrow returns because the hand belongs to
        // the control, not to the pointer.
        QTest::mouseMove(w, QPoint(300, 40));
        QCOMPARE(c.mouseCursor(), Cursor::PointingHand);
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(desktop.openedUrls.isEmpty());
        QVERIFY(desktop.modalWindows.isEmpty());
    }

    void logoTooltipFollowsThePointer()
    {
        ImageView& logo = w->Logo();
        desktop.pointer = QPoint(500, 300);
        QTest::mouseMove(&logo, QPoint(30, 30));
        QVERIFY(desktop.tooltipShown);
        QCOMPARE(desktop.tooltipText, QStringLiteral("Go...!!"));
        QCOMPARE(desktop.tooltipPos, QPoint(500, 320));

        desktop.pointer = QPoint(-7, 1013);
        QTest::mouseMove(&logo, QPoint(31, 32));
        QCOMPARE(desktop.tooltipPos, QPoint(-7, 1033));

        QTest::mouseMove(w, QPoint(300, 40));
        QVERIFY(!desktop.tooltipShown);
        QCOMPARE(desktop.calls.last(), QStringLiteral("hide tooltip"));
    }

    void headerClicks_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");  // "copyright": the copyright credit
        QTest::newRow("logo") << QPoint(40, 40) << "Logo" << kAuthorSite << "";
        QTest::newRow("link label") << QPoint(91, 86) << "Label24" << kAuthorSite << "";
        QTest::newRow("maker") << QPoint(172, 15) << "Label1" << "" << kShortCredit;
        QTest::newRow("product") << QPoint(148, 40) << "Label25" << "" << "copyright";
    }
    void headerClicks()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, control);
        QFETCH(QString, url);
        QFETCH(QString, message);
        QCOMPARE(w->childAt(at)->objectName(), control);
        clickAt(*w, at);

        QCOMPARE(desktop.openedUrls, url.isEmpty() ? QStringList() : QStringList{url});
        if (message.isEmpty()) {
            QVERIFY(desktop.messages.isEmpty());
        } else {
            QCOMPARE(desktop.messages.size(), 1);
            if (message == QLatin1String("copyright")) {
                QVERIFY(desktop.messages.first().startsWith(kShortCredit + QLatin1Char('\n')));
                QVERIFY(desktop.messages.first().contains(QRegularExpression(QStringLiteral("Copyright \u00A9 20\\d\\d"))));
            } else {
                QCOMPARE(desktop.messages.first(), message);
            }
        }
        // The labels keep the standard arrow.
        if (control != QLatin1String("Logo"))
            QCOMPARE(w->findControl(control)->mouseCursor(), Cursor::Arrow);
        QVERIFY(desktop.modalWindows.isEmpty());
    }

    // ---- placing the secondary windows ----------------------------------------------

    void centringOverTheMainWindowTruncatesTowardZero_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("own");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("about box") << QRect(100, 50, 660, 800) << QSize(482, 142) << QPoint(189, 379);
        QTest::newRow("web-page window") << QRect(100, 50, 660, 800) << QSize(660, 800) << QPoint(100, 50);
        QTest::newRow("100.5") << QRect(100, 50, 661, 801) << QSize(660, 800) << QPoint(100, 50);
        QTest::newRow("-301.5") << QRect(-301, -51, 660, 800) << QSize(661, 801) << QPoint(-301, -51);
    }
    void centringOverTheMainWindowTruncatesTowardZero()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, own);
        QFETCH(QPoint, expected);
        const Rect r{main.x(), main.y(), main.width(), main.height()};
        QCOMPARE(centredOver(r, own), expected);
    }

    void headerButtonsOpenTheirWindowOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("page");
        QTest::newRow("About") << "About" << "About Brivane" << QSize(482, 142) << QPoint(189, 379) << "";
        QTest::newRow("Youtube") << "Youtube" << "Youtube Tutorials" << QSize(660, 800) << kMainAt
                                 << "https://www.youtube.com/@OrvellanAudio/videos";
        QTest::newRow("My Site") << "MiWeb" << "Web Site" << QSize(660, 800) << kMainAt
                                 << "https://orvellan.example/";
        QTest::newRow("Donate") << "Donate" << "Donate" << QSize(660, 800) << kMainAt
                                << "https://orvellan.example/donate";
    }
    void headerButtonsOpenTheirWindowOverTheMainWindow()
    {
        QFETCH(QString, cls);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QPoint, at);
        QFETCH(QString, page);
        press(headerButtonFor(cls));

        QCOMPARE(desktop.modalWindows, QStringList{cls});
        Window* win = openWindow(cls);
        QVERIFY(win);
        QVERIFY(win->isVisible());
        QCOMPARE(win->windowTitle(), title);
        QCOMPARE(win->size(), size);
        QCOMPARE(win->pos(), at);
        if (!page.isEmpty())
            QCOMPARE(static_cast<WebPageWindow*>(win)->Video1().requestedUrl(), QUrl(page));

        // Its own "Close" closes it, and with it goes its single instance.
        press(win->control<PushButton>(cls == QLatin1String("About") ? "Button1" : "Button2"));
        QVERIFY(win->isClosed());
        QVERIFY(!win->isVisible());
        QVERIFY(!openWindow(cls));
        QVERIFY(desktop.openedUrls.isEmpty());
        QVERIFY(desktop.messages.isEmpty());
    }

    void openingStepsCentreOnTheScreen_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("About 1440 x 875") << "About" << QSize(1440, 875) << QPoint(479, 366);
        QTest::newRow("About wider than the screen") << "About" << QSize(401, 875) << QPoint(-40, 366);
        QTest::newRow("Donate 1440 x 775") << "Donate" << QSize(1440, 775) << QPoint(390, -12);
        QTest::newRow("MiWeb 1440 x 775") << "MiWeb" << QSize(1440, 775) << QPoint(390, -12);
    }
    void openingStepsCentreOnTheScreen()
    {
        QFETCH(QString, cls);
        QFETCH(QSize, screen);
        QFETCH(QPoint, at);
        desktop.screen = screen;
        QCOMPARE(instanceOf(cls).pos(), at);
    }

    void youtubeOpeningStepLeavesThePlaceAlone()
    {
        const QPoint fresh = QWidget().pos();
        desktop.screen = QSize(1440, 775);
        QCOMPARE(Instance<Youtube>().pos(), fresh);
    }

    // ---- the about box ----------------------------------------------------------------

    void aboutBoxIsBuiltAfreshEachTime()
    {
        press(w->Button1());
        QPointer<About> first = &Instance<About>();
        QCOMPARE(first->Version_About().text(), QStringLiteral("1.4.1"));
        first->Version_About().setText(QStringLiteral("-----"));
        first->move(0, 0);
        press(first->Button1());
        deleteClosedWindows();
        QVERIFY(first.isNull());

        press(w->Button1());
        QCOMPARE(desktop.modalWindows, QStringList({"About", "About"}));
        About& second = Instance<About>();
        QCOMPARE(second.Version_About().text(), QStringLiteral("1.4.1"));
        QCOMPARE(second.pos(), QPoint(189, 379));
    }

    void aboutBoxClicks_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");  // "copyright": the copyright credit
        QTest::newRow("logo") << QPoint(40, 40) << "Logo" << kAuthorSite << "";
        QTest::newRow("link label") << QPoint(250, 80) << "Label24" << kAuthorSite << "";
        QTest::newRow("link label over the rectangle") << QPoint(200, 80) << "Label24" << kAuthorSite << "";
        QTest::newRow("maker") << QPoint(120, 25) << "Label1" << "" << kShortCredit;
        QTest::newRow("product") << QPoint(120, 50) << "Label25" << "" << "copyright";
        QTest::newRow("copyright line") << QPoint(120, 80) << "Label26" << "" << "copyright";
        QTest::newRow("version") << QPoint(190, 50) << "Version_About" << "" << "copyright";
    }
    void aboutBoxClicks()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, control);
        QFETCH(QString, url);
        QFETCH(QString, message);
        press(w->Button1());
        About& about = Instance<About>();
        QCOMPARE(about.childAt(at)->objectName(), control);
        clickAt(about, at);

        QCOMPARE(desktop.openedUrls, url.isEmpty() ? QStringList() : QStringList{url});
        if (message.isEmpty()) {
            QVERIFY(desktop.messages.isEmpty());
        } else if (message == QLatin1String("copyright")) {
            QCOMPARE(desktop.messages.size(), 1);
            QVERIFY(desktop.messages.first().startsWith(kShortCredit + QLatin1Char('\n')));
            QVERIFY(desktop.messages.first().contains(QRegularExpression(QStringLiteral("Copyright \u00A9 20\\d\\d"))));
        } else {
            QCOMPARE(desktop.messages, QStringList{message});
        }
        // The box stays open, and no click changes a cursor.
        QVERIFY(!about.isClosed());
        QVERIFY(about.isVisible());
        if (control != QLatin1String("Logo") && control != QLatin1String("Label24"))
            QCOMPARE(about.findControl(control)->mouseCursor(), Cursor::Arrow);
    }

    void aboutBoxCursors_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("arrowAfterLeaving");
        QTest::newRow("Close") << "Button1" << true;
        QTest::newRow("link label") << "Label24" << true;
        QTest::newRow("Donate") << "Btn_Donate1" << false;
        QTest::newRow("logo") << "Logo" << false;
    }
    void aboutBoxCursors()
    {
        QFETCH(QString, control);
        QFETCH(bool, arrowAfterLeaving);
        press(w->Button1());
        About& about = Instance<About>();
        besideTheMainWindow(about);
        QVERIFY(onScreen(about));
        Control& c = *about.findControl(control);
        QTest::mouseMove(&about, QPoint(450, 20));
        hover(c.widget());
        QCOMPARE(c.mouseCursor(), Cursor::PointingHand);
        QTest::mouseMove(&about, QPoint(450, 20));
        QCOMPARE(c.mouseCursor(), arrowAfterLeaving ? Cursor::Arrow : Cursor::PointingHand);
    }

    void aboutBoxLayout()
    {
        press(w->Button1());
        About& a = Instance<About>();
        QVERIFY(onScreen(a));
        QCOMPARE(rectIn(a, a.Button1()), QRect(198, 109, 80, 20));
        QCOMPARE(a.Button1().text(), QStringLiteral("Close"));
        QCOMPARE(rectIn(a, a.Btn_Donate1()), QRect(326, 75, 80, 20));
        QCOMPARE(a.Btn_Donate1().text(), QStringLiteral("Donate"));
        QCOMPARE(rectIn(a, a.Logo()), QRect(20, 20, 75, 75));
        QCOMPARE(a.Logo().image(), Pictures::Principal_60());
        QCOMPARE(rectIn(a, a.ProgressWheel1()), QRect(72, 72, 16, 16));
        QCOMPARE(rectIn(a, a.Version_About()), QRect(178, 43, 60, 20));
        QCOMPARE(a.Label1().text(), QStringLiteral("Orvellan Audio"));
        QCOMPARE(a.Label25().text(), QStringLiteral("Brivane"));
        QCOMPARE(a.Label24().textColour(), QColor(0x04, 0x33, 0xFF));
        QVERIFY(!a.Rectangle1().isEnabled());
        QCOMPARE(a.Rectangle1().fillColour().alpha(), 0);
        QCOMPARE(a.Rectangle1().borderColour().alpha(), 0);
        // Only the two buttons take the keyboard focus.
        a.Button1().setFocus();
        QTest::keyClick(&a.Button1(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&a.Btn_Donate1()));
    }

    void aboutDonateClosesTheBoxThenOpensDonateOverTheMainWindow()
    {
        press(w->Button1());
        QPointer<About> about = &Instance<About>();
        bool aboutGone = false;
        QPoint donateAt;
        desktop.whileModalShown = [&](Window& win) {
            if (win.objectName() != QLatin1String("Donate"))
                return;
            aboutGone = about.isNull() || (about->isClosed() && !about->isVisible());
            donateAt = win.pos();
        };
        press(about->Btn_Donate1());

        QCOMPARE(desktop.modalWindows, QStringList({"About", "Donate"}));
        QVERIFY(aboutGone);
        QVERIFY(!openWindow(QStringLiteral("About")));
        // Its opening step centred it on the screen, at 390, 37; the placement
        // over the main window came after.
        QCOMPARE(donateAt, kMainAt);
        QCOMPARE(Instance<Donate>().Video1().requestedUrl(), QUrl(QStringLiteral("https://orvellan.example/donate")));
    }

    // ---- the web-page windows -------------------------------------------------------

    void webPageWindowLayout_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QStringList>("creationOrder");
        QTest::addColumn<QString>("closeTip");
        QTest::addColumn<QString>("browserTip");
        QTest::newRow("Youtube") << "Youtube" << QStringList({"Video1", "Button2", "Separator1", "Button4"}) << ""
                                 << "";
        QTest::newRow("Donate") << "Donate"
                                << QStringList({"Video1", "Button2", "Separator1", "Button3", "Canvas1", "Reload1"})
                                << "" << "";
        QTest::newRow("MiWeb") << "MiWeb" << QStringList({"Button2", "Separator1", "Button5", "Reload", "Video1"})
                               << "Close window" << "Open in browser";
    }
    void webPageWindowLayout()
    {
        QFETCH(QString, cls);
        QFETCH(QStringList, creationOrder);
        QFETCH(QString, closeTip);
        QFETCH(QString, browserTip);
        press(headerButtonFor(cls));
        auto& win = static_cast<WebPageWindow&>(*openWindow(cls));
        QStringList names;
        for (Control* c : win.controlsInOrder())
            names << c->name();
        QCOMPARE(names, creationOrder);

        QCOMPARE(rectIn(win, win.Video1()), QRect(0, 0, 660, 737));
        QCOMPARE(rectIn(win, win.Separator1()), QRect(0, 736, 660, 20));
        QCOMPARE(rectIn(win, win.Button2()), QRect(560, 760, 80, 20));
        QCOMPARE(win.Button2().text(), QStringLiteral("Close"));
        QCOMPARE(win.Button2().toolTip(), closeTip);
        auto& browser = win.control<PushButton>(creationOrder.at(creationOrder.indexOf("Separator1") + 1));
        QCOMPARE(rectIn(win, browser), QRect(429, 760, 119, 20));
        QCOMPARE(browser.text(), QStringLiteral("View in Browser"));
        QCOMPARE(browser.toolTip(), browserTip);
        const QString reloadName = cls == QLatin1String("Donate") ? "Reload1" : "Reload";
        if (cls == QLatin1String("Youtube")) {
            QVERIFY(!win.findControl(QStringLiteral("Reload")));
            QVERIFY(!win.findControl(QStringLiteral("Reload1")));
        } else {
            auto& reload = win.control<PushButton>(reloadName);
            QCOMPARE(rectIn(win, reload), QRect(356, 760, 61, 20));
            QCOMPARE(reload.text(), QStringLiteral("Reload"));
            QCOMPARE(reload.toolTip(), QStringLiteral("Reload Website"));
        }
        if (cls == QLatin1String("Donate")) {
            Canvas& canvas = static_cast<Donate&>(win).Canvas1();
            QCOMPARE(rectIn(win, canvas), QRect(138, 749, 34, 28));
            QVERIFY(!canvas.isVisible());
            QCOMPARE(canvas.backdrop(), Pictures::mouse());
        }
    }

    void viewInBrowserClosesTheWindowFirst_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("Youtube") << "Youtube" << "Button4" << "https://www.youtube.com/@OrvellanAudio/videos";
        QTest::newRow("Donate") << "Donate" << "Button3" << "https://orvellan.example/donate";
        QTest::newRow("MiWeb") << "MiWeb" << "Button5" << "https://orvellan.example/";
    }
    void viewInBrowserClosesTheWindowFirst()
    {
        QFETCH(QString, cls);
        QFETCH(QString, button);
        QFETCH(QString, page);
        press(headerButtonFor(cls));
        auto* win = static_cast<WebPageWindow*>(openWindow(cls));
        QPointer<Window> guard = win;
        // The user went on to another page inside the viewer.
        win->Video1().load(QStringLiteral("http://elsewhere.example/next"));
        bool closedWhenAsked = false;
        desktop.whileOpeningUrl = [&](const QString&) {
            closedWhenAsked = guard.isNull() || (guard->isClosed() && !guard->isVisible());
        };
        press(win->control<PushButton>(button));
        QCOMPARE(desktop.openedUrls, QStringList{page});
        QVERIFY(closedWhenAsked);
        QVERIFY(!openWindow(cls));
    }

    void reloadGoesBackToTheWindowsOwnPage_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("Donate") << "Donate" << "Reload1" << "https://orvellan.example/donate";
        QTest::newRow("MiWeb") << "MiWeb" << "Reload" << "https://orvellan.example/";
    }
    void reloadGoesBackToTheWindowsOwnPage()
    {
        QFETCH(QString, cls);
        QFETCH(QString, button);
        QFETCH(QString, page);
        press(headerButtonFor(cls));
        auto* win = static_cast<WebPageWindow*>(openWindow(cls));
        win->Video1().load(QStringLiteral("http://elsewhere.example/next"));
        press(win->control<PushButton>(button));
        QCOMPARE(win->Video1().requestedUrl(), QUrl(page));
        QVERIFY(!win->isClosed());
        QVERIFY(desktop.openedUrls.isEmpty());
    }

    void webPageButtonsCursors_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("button");
        const std::pair<const char*, const char*> rows[] = {
            {"Youtube", "Button2"}, {"Youtube", "Button4"}, {"Donate", "Button2"}, {"Donate", "Button3"},
            {"Donate", "Reload1"},  {"MiWeb", "Button2"},   {"MiWeb", "Button5"},  {"MiWeb", "Reload"}};
        for (const auto& [cls, button] : rows)
            QTest::addRow("%s %s", cls, button) << cls << button;
    }
    void webPageButtonsCursors()
    {
        QFETCH(QString, cls);
        QFETCH(QString, button);
        press(headerButtonFor(cls));
        Window& win = *openWindow(cls);
        besideTheMainWindow(win);
        QVERIFY(onScreen(win));
        PushButton& b = win.control<PushButton>(button);
        hover(b);
        QCOMPARE(b.mouseCursor(), Cursor::PointingHand);
        QTest::mouseMove(&win, QPoint(100, 770));
        QCOMPARE(b.mouseCursor(), Cursor::Arrow);
        QVERIFY(!win.isClosed());
    }

    // Return, Escape and the window manager's close request close none of them.
    void onlyTheirOwnButtonsCloseTheSecondaryWindows_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("button");
        QTest::newRow("About") << "About" << "Button1";
        QTest::newRow("Youtube") << "Youtube" << "Button2";
        QTest::newRow("Donate") << "Donate" << "Button2";
        QTest::newRow("MiWeb") << "MiWeb" << "Button2";
        QTest::newRow("UPDATE") << "UPDATE" << "Button1";
    }
    void onlyTheirOwnButtonsCloseTheSecondaryWindows()
    {
        QFETCH(QString, cls);
        QFETCH(QString, button);
        Window& win = instanceOf(cls);
        desktop.showModal(win);
        QVERIFY(onScreen(win));
        QVERIFY(!(win.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                       | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(win.minimumSize(), win.maximumSize());

        PushButton& close = win.control<PushButton>(button);
        close.setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(&close, key);
        QVERIFY(!win.close());
        QVERIFY(!win.isClosed());
        QVERIFY(win.isVisible());
        QCOMPARE(openWindow(cls), &win);
    }

    // ---- the connectivity check and the update notice -----------------------------

    void connectivityCheck_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("200") << 200;
        QTest::newRow("201") << 201;
        QTest::newRow("301 not followed") << 301;
        QTest::newRow("404") << 404;
        QTest::newRow("500") << 500;
        QTest::newRow("no answer") << 0;
    }
    void connectivityCheck()
    {
        QFETCH(int, status);
        desktop.httpStatus = status;
        pressConnectivityButton();
        QCOMPARE(desktop.httpRequests, QStringList{"https://example.com/"});
        QCOMPARE(desktop.httpTimeoutSeconds, 5);
        if (status == 200) {
            QCOMPARE(desktop.modalWindows, QStringList{"UPDATE"});
            QVERIFY(desktop.messages.isEmpty());
        } else {
            QCOMPARE(desktop.messages, QStringList{kHttpError});
            QVERIFY(desktop.modalWindows.isEmpty());
            QVERIFY(!openWindow(QStringLiteral("UPDATE")));
        }
    }

    void updateNotice()
    {
        pressConnectivityButton();
        QPointer<UPDATE> notice = &Instance<UPDATE>();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->windowTitle(), QStringLiteral("Update Brivane"));
        QCOMPARE(notice->size(), QSize(600, 400));
        // Shown where it opened, not over the main window.
        QVERIFY(notice->pos() != QPoint(130, 250));
        Label& label = notice->TXTNewVersion();
        QVERIFY(label.isVisible());
        QCOMPARE(label.text(), QStringLiteral("Untitled"));
        QCOMPARE(label.textColour(), QColor(0xFF, 0x6D, 0x00));
        QVERIFY(label.font().bold());
        QCOMPARE(rectIn(*notice, label), QRect(89, 154, 399, 194));
        QVERIFY(!notice->VersionActual().isVisible());
        QVERIFY(!notice->BTN_DescargaUPDATE().isVisible());
        QCOMPARE(rectIn(*notice, notice->Button1()), QRect(500, 360, 80, 20));
        QCOMPARE(notice->Button1().text(), QStringLiteral("Close"));

        // "Untitled" has no number: a click copies 0, and changes no colour or cursor.
        desktop.clipboard = QStringLiteral("untouched");
        clickAt(*notice, QPoint(200, 250));
        QCOMPARE(desktop.clipboard, QStringLiteral("0"));
        QCOMPARE(label.textColour(), QColor(0xFF, 0x6D, 0x00));
        QCOMPARE(label.mouseCursor(), Cursor::Arrow);

        press(notice->Button1());
        deleteClosedWindows();
        QVERIFY(notice.isNull());
        pressConnectivityButton();
        QCOMPARE(desktop.modalWindows, QStringList({"UPDATE", "UPDATE"}));
        QCOMPARE(Instance<UPDATE>().TXTNewVersion().text(), QStringLiteral("Untitled"));
    }
};

int main(int argc, char** argv)
{
    VariablesGlobales::Initialise();
    Brivane app(argc, argv);
    app.setVersionData(Brivane::programVersion());
    WebViewer::setEngineEnabled(false);
    TestWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_windows.moc"
