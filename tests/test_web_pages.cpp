// The three web-page windows as their helper program builds them, driven with
// real mouse and key events: layout, placement, "Reload", "View in Browser",
// cursors and the ways they close; and what the helper says of its window to
// the calculator, whose end of the channel this test holds. The viewers run
// without the web engine here (test_webview shows real pages), and the
// desktop is the recording fake.

#include "platform/pictures.h"
#include "fake_services.h"
#include "program_test.h"
#include "window_checks.h"
#include "web_page/page_session.h"
#include "web_page/web_page_window.h"

#include <QtTest>

#include <QPointer>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The main window, 660 x 800 at 100, 50.
const Rect kMain{100, 50, 660, 800};
// Each window is expected to open with its top-left corner exactly here, on the main window's own
// corner, and at its size of 660 x 800.
const QPoint kMainAt(100, 50);

// The fake desktop, which also lets a test look at the windows at the moment
// the browser is asked to open an address.
class Desktop : public FakeServices {
public:
    // Runs before the address is recorded, so a test sees the windows as they are at the moment
    // the browser is asked. init() clears it, so no hook from one test can run in the next.
    std::function<void(const QString&)> whileOpeningUrl;
    void openUrl(const QString& url) override
    {
        if (whileOpeningUrl)
            whileOpeningUrl(url);
        // The address is still recorded after the hook has run, so openedUrls lists every request
        // as before.
        FakeServices::openUrl(url);
    }
};

// The calculator's end of a helper's channel, held by the test; the
// helper's end is a HelperChannel, as in the helper.
class CallerEnd {
public:
    CallerEnd()
    {
        int ends[2];
        // A stream socket, as the helper's channel must be; SOCK_CLOEXEC keeps both ends out of
        // any program this process starts.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            qFatal("no socket pair");
        ours_ = ends[0];
        ::fcntl(ours_, F_SETFL, ::fcntl(ours_, F_GETFL) | O_NONBLOCK);
        // The helper's end belongs to the HelperChannel, which is destroyed after the destructor
        // body has closed our end.
        helper_ = std::make_unique<HelperChannel>(ends[1]);
    }
    // hangUp() sets ours_ to -1, so a test may hang up early and the destructor then closes
    // nothing twice.
    ~CallerEnd() { hangUp(); }
    // A copy would close the same descriptor a second time.
    CallerEnd(const CallerEnd&) = delete;
    CallerEnd& operator=(const CallerEnd&) = delete;

    HelperChannel& helperEnd() { return *helper_; }
    // Every line the helper has said so far.
    QList<QByteArray> heard()
    {
        // said_ keeps everything read in every call, so each call returns all lines from the
        // start, not just new ones. Example: "shown\nclos" splits into "shown" and "clos";
        // dropping the last piece leaves only "shown" until the rest of the line and its '\n'
        // arrive. With nothing heard, the single empty piece is dropped and the list is empty.
        char buffer[4096];
        ssize_t got = 0;
        // Stops at end of stream (0) or when nothing is waiting (-1). After hangUp() nothing is
        // read, and only what was already heard is returned.
        while (ours_ >= 0 && (got = ::read(ours_, buffer, sizeof buffer)) > 0)
            said_.append(buffer, got);
        QList<QByteArray> lines = said_.split('\n');
        lines.removeLast();  // what follows the last line end
        return lines;
    }
    void say(const QByteArray& line) { sayOn(ours_, line); }
    void hangUp()
    {
        // Closing our end is how a test makes the helper find its caller gone.
        if (ours_ >= 0)
            ::close(ours_);
        ours_ = -1;
    }

private:
    int ours_ = -1;
    std::unique_ptr<HelperChannel> helper_;
    QByteArray said_;
};

// Calls `action` when `watched` gets an event of that type.
class OnEvent : public QObject {
public:
    OnEvent(QObject& watched, QEvent::Type type, std::function<void()> action)
        : type_(type), action_(std::move(action))
    {
        // The filter only watches: the OnEvent object is not the window's child, so it must live
        // as long as the test needs the action.
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            action_();
        // Returning false passes every event on, so the window behaves just as it would without
        // the filter.
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

WebPage pageOf(const QString& cls)
{
    // This starting value matters only when the name is found; an unknown name stops the whole run
    // through qFatal, not just one test.
    WebPage page = WebPage::Youtube;
    if (!webPageNamed(cls, page))
        qFatal("no web page %s", qPrintable(cls));
    return page;
}

} // namespace

class TestWebPages : public QObject {
    Q_OBJECT
    Desktop desktop;

    // The click lands at the button's centre, inside it, as a user's would.
    void press(QWidget& button) { QTest::mouseClick(&button, Qt::LeftButton, {}, centreOf(button)); }
    // What the helper does: the window over the main window, shown.
    WebPageWindow& open(const QString& cls)
    {
        // Tests that need a PageSession call openWebPage themselves and attach the session before
        // show(), so that it can report the window's first appearance.
        WebPageWindow& win = openWebPage(pageOf(cls), kMain);
        win.show();
        return win;
    }
    bool onScreen(QWidget& window)
    {
        // Focus and key tests need the window active; the wait returns false on timeout, and the
        // callers' QVERIFY then fails.
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

private slots:
    void init()
    {
        // Every test starts with no opened addresses, the 1440 x 875 screen and no hook.
        desktop.openedUrls.clear();
        desktop.screen = QSize(1440, 875);
        desktop.whileOpeningUrl = nullptr;
    }

    void cleanup()
    {
        // Any window a test left open is closed by its class name and then deleted, so each test
        // begins without an existing instance of any of the three.
        for (const char* cls : {"Youtube", "Donate", "MiWeb"})
            if (Window* win = openWindow(QString::fromLatin1(cls)))
                win->closeWindow();
        deleteClosedWindows();
    }

    void eachWindowOpensOverTheMainWindowWithItsPage_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        QTest::newRow("Youtube") << "Youtube" << "Youtube Tutorials" << "https://www.youtube.com/@OrvellanAudio/videos";
        QTest::newRow("MiWeb") << "MiWeb" << "Web Site" << "https://orvellan.example/";
        QTest::newRow("Donate") << "Donate" << "Donate" << "https://orvellan.example/donate";
    }
    void eachWindowOpensOverTheMainWindowWithItsPage()
    {
        QFETCH(QString, cls);
        QFETCH(QString, title);
        QFETCH(QString, page);
        WebPageWindow& win = open(cls);
        // openWindow finds this very object: one instance per class.
        QCOMPARE(openWindow(cls), &win);
        QCOMPARE(win.windowTitle(), title);
        QCOMPARE(win.size(), QSize(660, 800));
        QCOMPARE(win.pos(), kMainAt);
        QCOMPARE(win.Video1().requestedUrl(), QUrl(page));

        // Its own "Close" closes it, and with it goes its single instance.
        press(win.Button2());
        QVERIFY(win.isClosed());
        QVERIFY(!win.isVisible());
        QVERIFY(!openWindow(cls));
        // Close opens no browser.
        QVERIFY(desktop.openedUrls.isEmpty());
    }

    void openingStepsCentreOnTheScreen_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("at");
        // Centred on the 1440 x 775 screen: x = (1440 - 660) / 2 = 390, and y = (775 - 800) / 2 =
        // -12 under integer division, above the top edge because the window is taller than the
        // screen.
        QTest::newRow("Donate 1440 x 775") << "Donate" << QSize(1440, 775) << QPoint(390, -12);
        QTest::newRow("MiWeb 1440 x 775") << "MiWeb" << QSize(1440, 775) << QPoint(390, -12);
    }
    void openingStepsCentreOnTheScreen()
    {
        QFETCH(QString, cls);
        QFETCH(QSize, screen);
        QFETCH(QPoint, at);
        desktop.screen = screen;
        // Only the instance is taken here, without openWebPage, so the position checked is the one
        // its opening step sets from desktop.screen.
        WebPageWindow* win = cls == QLatin1String("Donate") ? static_cast<WebPageWindow*>(&Instance<Donate>())
                                                            : &Instance<MiWeb>();
        QCOMPARE(win->pos(), at);
    }

    void youtubeOpeningStepLeavesThePlaceAlone()
    {
        // A new plain QWidget's position is what Youtube must still have, because its opening step
        // does not move it even on this short screen.
        const QPoint fresh = QWidget().pos();
        desktop.screen = QSize(1440, 775);
        QCOMPARE(Instance<Youtube>().pos(), fresh);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QStringList>("creationOrder");
        QTest::addColumn<QString>("closeTip");
        QTest::addColumn<QString>("browserTip");
        // Names as controlsInOrder() returns them. The name right after Separator1 is each
        // window's browser button, which layout() looks up.
        QTest::newRow("Youtube") << "Youtube" << QStringList({"Video1", "Button2", "Separator1", "Button4"}) << ""
                                 << "";
        QTest::newRow("Donate") << "Donate"
                                << QStringList({"Video1", "Button2", "Separator1", "Button3", "Canvas1", "Reload1"})
                                << "" << "";
        QTest::newRow("MiWeb") << "MiWeb" << QStringList({"Button2", "Separator1", "Button5", "Reload", "Video1"})
                               << "Close window" << "Open in browser";
    }
    void layout()
    {
        QFETCH(QString, cls);
        QFETCH(QStringList, creationOrder);
        QFETCH(QString, closeTip);
        QFETCH(QString, browserTip);
        WebPageWindow& win = open(cls);
        QStringList names;
        for (Control* c : win.controlsInOrder())
            names << c->name();
        QCOMPARE(names, creationOrder);

        // rectIn gives positions in the window's coordinates. The buttons run right to left with
        // 12-pixel gaps: Close at 560..640, the browser button at 429..548, Reload at 356..417.
        QCOMPARE(rectIn(win, win.Video1()), QRect(0, 0, 660, 737));
        QCOMPARE(rectIn(win, win.Separator1()), QRect(0, 736, 660, 20));
        QCOMPARE(rectIn(win, win.Button2()), QRect(560, 760, 80, 20));
        QCOMPARE(win.Button2().text(), QStringLiteral("Close"));
        QCOMPARE(win.Button2().toolTip(), closeTip);
        auto& browser = win.control<PushButton>(creationOrder.at(creationOrder.indexOf("Separator1") + 1));
        QCOMPARE(rectIn(win, browser), QRect(429, 760, 119, 20));
        QCOMPARE(browser.text(), QStringLiteral("View in Browser"));
        QCOMPARE(browser.toolTip(), browserTip);
        // Donate's reload button is Reload1 and MiWeb's is Reload. Youtube has neither, which is
        // checked under both names.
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
        WebPageWindow* win = &open(cls);
        // The guard turns null if the press deletes the window, so the hook can check it without
        // touching a destroyed object.
        QPointer<Window> guard = win;
        // The user went on to another page inside the viewer.
        win->Video1().load(QStringLiteral("http://elsewhere.example/next"));
        bool closedWhenAsked = false;
        desktop.whileOpeningUrl = [&](const QString&) {
            // The window counts as gone if it was deleted, or closed and hidden, when openUrl was
            // called.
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
        WebPageWindow& win = open(cls);
        win.Video1().load(QStringLiteral("http://elsewhere.example/next"));
        press(win.control<PushButton>(button));
        // Reload restores the window's own page; the window stays open and no browser is asked.
        QCOMPARE(win.Video1().requestedUrl(), QUrl(page));
        QVERIFY(!win.isClosed());
        QVERIFY(desktop.openedUrls.isEmpty());
    }

    void buttonCursors_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("button");
        const std::pair<const char*, const char*> rows[] = {
            {"Youtube", "Button2"}, {"Youtube", "Button4"}, {"Donate", "Button2"}, {"Donate", "Button3"},
            {"Donate", "Reload1"},  {"MiWeb", "Button2"},   {"MiWeb", "Button5"},  {"MiWeb", "Reload"}};
        // One row for each button of each window, named like "Donate Reload1".
        for (const auto& [cls, button] : rows)
            QTest::addRow("%s %s", cls, button) << cls << button;
    }
    void buttonCursors()
    {
        QFETCH(QString, cls);
        QFETCH(QString, button);
        WebPageWindow& win = open(cls);
        QVERIFY(onScreen(win));
        PushButton& b = win.control<PushButton>(button);
        QTest::mouseMove(&b, centreOf(b));
        QCOMPARE(b.mouseCursor(), Cursor::PointingHand);
        // (100, 770) in window coordinates lies below the viewer and separator and left of the
        // leftmost button (356, or 429 for Youtube), so it is over no button at all.
        QTest::mouseMove(&win, QPoint(100, 770));
        QCOMPARE(b.mouseCursor(), Cursor::Arrow);
        QVERIFY(!win.isClosed());
    }

    // Return, Escape and the window manager's close request close none of them.
    void onlyTheirOwnButtonsCloseThem_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::newRow("Youtube") << "Youtube";
        QTest::newRow("Donate") << "Donate";
        QTest::newRow("MiWeb") << "MiWeb";
    }
    void onlyTheirOwnButtonsCloseThem()
    {
        QFETCH(QString, cls);
        WebPageWindow& win = open(cls);
        QVERIFY(onScreen(win));
        verifyOnlyItsButtonCloses(win, win.Button2());
    }

    // The keyboard starts in the page, so a space or Return typed as the
    // window appears presses no button; Tab then goes on to "Close".
    void theKeyboardStartsInThePage()
    {
        QFETCH(QString, cls);
        WebPageWindow& win = open(cls);
        QVERIFY(onScreen(win));
        // If focus started on a button, Space or Return would press it; the checks below confirm
        // nothing closed and no browser opened.
        QCOMPARE(QApplication::focusWidget(), &win.Video1());
        // Typed at the window, as the keyboard does: to whatever has the focus.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(win.windowHandle(), key);
        QVERIFY(!win.isClosed());
        QVERIFY(desktop.openedUrls.isEmpty());
        QTest::keyClick(win.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &win.Button2());
    }
    // The same three windows as the closing test.
    void theKeyboardStartsInThePage_data() { onlyTheirOwnButtonsCloseThem_data(); }

    // The helper tells the calculator when its window is on the screen, and
    // that it is closing, with where it is going, before it has gone.
    void theSessionSaysWhenTheWindowShowsAndBeforeItGoes_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("closing");
        QTest::newRow("Youtube Close") << "Youtube" << "Button2" << QByteArray("closing");
        QTest::newRow("Youtube View in Browser")
            << "Youtube" << "Button4" << QByteArray("closing browser https://www.youtube.com/@OrvellanAudio/videos");
        QTest::newRow("Donate View in Browser")
            << "Donate" << "Button3" << QByteArray("closing browser https://orvellan.example/donate");
        QTest::newRow("MiWeb Close") << "MiWeb" << "Button2" << QByteArray("closing");
    }
    void theSessionSaysWhenTheWindowShowsAndBeforeItGoes()
    {
        QFETCH(QString, cls);
        QFETCH(QString, button);
        QFETCH(QByteArray, closing);
        CallerEnd caller;
        WebPageWindow& win = openWebPage(pageOf(cls), kMain);
        // The session is attached before show(), so that "shown" is said. QTRY_COMPARE keeps
        // running the event loop until the line arrives or the wait times out.
        PageSession session(win, caller.helperEnd());
        QSignalSpy over(&session, &PageSession::over);
        win.show();
        QTRY_COMPARE(caller.heard(), QList<QByteArray>{"shown"});
        QList<QByteArray> heardAsItWent;
        // The lines heard when the window hides prove that "closing" was written before the window
        // went.
        OnEvent onHide(win, QEvent::Hide, [&] { heardAsItWent = caller.heard(); });
        press(win.control<PushButton>(button));
        QCOMPARE(heardAsItWent, QList<QByteArray>({"shown", closing}));
        QCOMPARE(over.count(), 1);
        // Nothing more is said after the hide, and over fires exactly once.
        QCOMPARE(caller.heard(), heardAsItWent);
    }

    // Asked for its window, the helper shows it again, whether the user
    // minimised it or it was hidden, and answers.
    void aRaiseBringsTheWindowBack_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("minimised") << true;
        QTest::newRow("hidden") << false;
    }
    void aRaiseBringsTheWindowBack()
    {
        QFETCH(bool, minimise);
        CallerEnd caller;
        WebPageWindow& win = openWebPage(WebPage::Donate, kMain);
        PageSession session(win, caller.helperEnd());
        win.show();
        QTRY_COMPARE(caller.heard(), QList<QByteArray>{"shown"});
        // Either way the window is out of sight before "raise" is sent.
        if (minimise)
            win.showMinimized();
        else
            win.hide();
        QVERIFY(win.isMinimized() || !win.isVisible());
        caller.say("raise");
        // "raised" follows "shown" only after the window is visible again and no longer minimised.
        QTRY_COMPARE(caller.heard(), QList<QByteArray>({"shown", "raised"}));
        QVERIFY(win.isVisible());
        QVERIFY(!win.isMinimized());
        QVERIFY(!win.isClosed());
    }

    void theSessionIsOverWhenTheCallerGoes()
    {
        CallerEnd caller;
        WebPageWindow& win = openWebPage(WebPage::MiWeb, kMain);
        PageSession session(win, caller.helperEnd());
        QSignalSpy over(&session, &PageSession::over);
        win.show();
        // Hanging up right after show() must end the session by itself; over.wait() runs the event
        // loop until the signal comes or its default timeout passes.
        caller.hangUp();
        QVERIFY(over.wait());
        QCOMPARE(over.count(), 1);
    }
};

int main(int argc, char** argv)
{
    // Runs before the application object is built.
    VariablesGlobales::Initialise();
    Brivane app(argc, argv);
    app.setVersionData(Brivane::programVersion());
    // Set before any test, so every window built by any test gets viewers without the engine.
    // requestedUrl() still reports what each viewer was asked to load.
    WebViewer::setEngineEnabled(false);
    TestWebPages test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_web_pages.moc"
