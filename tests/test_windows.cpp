// The header's links and buttons, the about box, the opening of the three
// web-page windows and the update notice, driven with real mouse and key
// events. The desktop is the recording fake, so no web-page helper starts
// here: test_web_pages shows the helper's windows, and the end-to-end tests
// the real helper.

#include "app/brivane.h"
#include "app/globals.h"
#include "platform/pictures.h"
#include "fake_services.h"
#include "main_window/principal.h"
#include "windows/about.h"
#include "windows/opening.h"
#include "program_test.h"
#include "window_checks.h"
#include "windows/update_notice.h"
#include "page_protocol/pages.h"

#include <QtTest>

#include <QPointer>

namespace {
// The address the logo and the link label open, and the exact text the maker label shows in a
// message.
const QString kAuthorSite = QStringLiteral("http://orvellan.example/");
const QString kShortCredit = QStringLiteral("Orvellan Audio - Brivane v1.0.1");
// The message the connectivity check shows for every status other than 200.
const QString kHttpError = QStringLiteral("Error: La solicitud HTTP no fue exitosa.");
// With the main window's 660 x 800 size, this place gives the "100,50,660,800" that the helper is
// told.
const QPoint kMainAt(100, 50);
// The secondary windows that cleanup() closes after each test.
const char* const kSecondary[] = {"About", "UPDATE"};

// Maps a class name to its single instance; any name other than the two in kSecondary ends the run
// through qFatal, so data rows may use only those two.
Window& instanceOf(const QString& cls)
{
    if (cls == QLatin1String("About"))
        return Instance<About>();
    if (cls == QLatin1String("UPDATE"))
        return Instance<UPDATE>();
    qFatal("no window class %s", qPrintable(cls));
}
} // namespace

class TestWindows : public QObject {
    Q_OBJECT
    FakeServices desktop;
    // Set once in initTestCase to the Principal instance and placed at kMainAt; the expected
    // positions and the helper's "--over" argument are measured from it.
    Principal* w = nullptr;

    // A click where a user would click, on whatever control lies there.
    void clickAt(QWidget& window, const QPoint& at)
    {
        // childAt finds the innermost child widget at the point, and mapFrom turns the window's
        // point into that child's own coordinates; with nothing there, QVERIFY2 fails the test.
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
        // Pointer and key tests need the window active; this returns false if it does not become
        // active within QTest's default wait.
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    // Button6 lies outside the window: only the keyboard reaches it.
    void pressConnectivityButton()
    {
        // Setting focus first makes Space reach the button, and a push button activates on Space.
        w->Button6().setFocus();
        QTest::keyClick(&w->Button6(), Qt::Key_Space);
    }

    // Any other name, "Donate" included, maps to Btn_Donate2.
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
        // The fake screen size is set before the first Instance<Principal>() call; init() gives
        // each test the same size again.
        desktop.screen = QSize(1440, 875);
        w = &Instance<Principal>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // QTRY_COMPARE polls, because the window manager can apply the move after move() returns.
        w->move(kMainAt);
        QTRY_COMPARE(w->pos(), kMainAt);
    }

    void init()
    {
        // Every recording and setting of the fake desktop is reset, so each test sees only its own
        // calls; by default the helper ends closed by the user.
        desktop.calls.clear();
        desktop.messages.clear();
        desktop.openedUrls.clear();
        desktop.modalWindows.clear();
        desktop.httpRequests.clear();
        desktop.httpStatus = 200;
        desktop.screen = QSize(1440, 875);
        desktop.whileModalShown = nullptr;
        desktop.whileHelperRuns = nullptr;
        desktop.helperOutcome = FakeServices::closedByTheUser();
        desktop.helperProgram.clear();
        desktop.helperArguments.clear();
        desktop.helperOver = nullptr;
    }

    void cleanup()
    {
        // Closing before deleteClosedWindows means the next test gets fresh About and UPDATE
        // instances.
        for (const char* cls : kSecondary)
            if (Window* open = window_registry::findOpen(cls))
                open->closeWindow();
        deleteClosedWindows();
        // Point (300, 40) on the main window is where each hover test starts and where the pointer
        // goes to leave a control.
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
        // Before the hover the control has the arrow, so the hand below comes from the hover
        // itself.
        QCOMPARE(c.mouseCursor(), Cursor::Arrow);
        hover(c.widget());
        QCOMPARE(c.mouseCursor(), Cursor::PointingHand);
        // Leaving sets nothing: the arrow returns because the hand belongs to
        // the control, not to the pointer.
        QTest::mouseMove(w, QPoint(300, 40));
        // The cursor stays the hand after leaving; the assertions below show the hover also opens
        // nothing and shows no message.
        QCOMPARE(c.mouseCursor(), Cursor::PointingHand);
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(desktop.openedUrls.isEmpty());
        QVERIFY(desktop.modalWindows.isEmpty());
    }

    void logoTooltipFollowsThePointer()
    {
        ImageView& logo = w->Logo();
        // The tooltip is placed from the fake pointer, not from the mouseMove point: (500, 300)
        // gives (500, 320), 20 pixels below.
        desktop.pointer = QPoint(500, 300);
        QTest::mouseMove(&logo, QPoint(30, 30));
        QVERIFY(desktop.tooltipShown);
        QCOMPARE(desktop.tooltipText, QStringLiteral("Go...!!"));
        QCOMPARE(desktop.tooltipPos, QPoint(500, 320));

        // Negative x and a y beyond the 875-pixel screen pass through unclamped: (-7, 1013) gives
        // (-7, 1033).
        desktop.pointer = QPoint(-7, 1013);
        QTest::mouseMove(&logo, QPoint(31, 32));
        QCOMPARE(desktop.tooltipPos, QPoint(-7, 1033));

        QTest::mouseMove(w, QPoint(300, 40));
        // Leaving the logo hides the tooltip, and hiding it is the last call the fake records.
        QVERIFY(!desktop.tooltipShown);
        QCOMPARE(desktop.calls.last(), QStringLiteral("hide tooltip"));
    }

    void headerClicks_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");  // "copyright": the copyright credit
        // Points are in the main window's coordinates; the test first checks that childAt names
        // the expected control, so a layout change shows up as a wrong name rather than a click on
        // something else.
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

        // An empty url in the row means no address may be opened at all.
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
        // No header click opens a modal window.
        QVERIFY(desktop.modalWindows.isEmpty());
    }

    // ---- placing the secondary windows ----------------------------------------------

    void centringOverTheMainWindowTruncatesTowardZero_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("own");
        QTest::addColumn<QPoint>("expected");
        // (660 - 482) / 2 = 89 and (800 - 142) / 2 = 329, so the box lands at (100 + 89, 50 + 329)
        // = (189, 379).
        QTest::newRow("about box") << QRect(100, 50, 660, 800) << QSize(482, 142) << QPoint(189, 379);
        // Equal sizes give an offset of 0, so the window lands exactly on the main window.
        QTest::newRow("web-page window") << QRect(100, 50, 660, 800) << QSize(660, 800) << QPoint(100, 50);
        // (661 - 660) / 2 = 0.5 truncates to 0 and (801 - 800) / 2 = 0.5 does too, so the place
        // stays (100, 50).
        QTest::newRow("100.5") << QRect(100, 50, 661, 801) << QSize(660, 800) << QPoint(100, 50);
        // (660 - 661) / 2 = -0.5 truncates toward zero to 0, where rounding down would give -1, so
        // the place stays (-301, -51).
        QTest::newRow("-301.5") << QRect(-301, -51, 660, 800) << QSize(661, 801) << QPoint(-301, -51);
    }
    void centringOverTheMainWindowTruncatesTowardZero()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, own);
        QFETCH(QPoint, expected);
        // centredOver takes the program's own Rect, so the QRect is copied field by field.
        const Rect r{main.x(), main.y(), main.width(), main.height()};
        QCOMPARE(centredOver(r, own), expected);
    }

    void aboutOpensOverTheMainWindow()
    {
        press(w->Button1());
        // The fake records each window shown modally by class name; one entry means the button
        // opened exactly one window.
        QCOMPARE(desktop.modalWindows, QStringList{"About"});
        Window* win = openWindow(QStringLiteral("About"));
        QVERIFY(win);
        QVERIFY(win->isVisible());
        QCOMPARE(win->windowTitle(), QStringLiteral("About Brivane"));
        QCOMPARE(win->size(), QSize(482, 142));
        // The same place as the "about box" row of the centring test.
        QCOMPARE(win->pos(), QPoint(189, 379));

        // Its own "Close" closes it, and with it goes its single instance.
        press(win->control<PushButton>("Button1"));
        // After its Close button the window reports closed and hidden, and openWindow finds no
        // About any more.
        QVERIFY(win->isClosed());
        QVERIFY(!win->isVisible());
        QVERIFY(!openWindow(QStringLiteral("About")));
        QVERIFY(desktop.openedUrls.isEmpty());
        QVERIFY(desktop.messages.isEmpty());
    }

    // Each web-page window is the helper program beside the calculator, told
    // its page and the main window's place, and modal over the main window.
    void headerButtonsStartTheirWebPage_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::newRow("Youtube") << "Youtube";
        QTest::newRow("My Site") << "MiWeb";
        QTest::newRow("Donate") << "Donate";
    }
    void headerButtonsStartTheirWebPage()
    {
        QFETCH(QString, cls);
        press(headerButtonFor(cls));
        // The helper program sits in the application's directory, next to this program.
        QCOMPARE(desktop.helperProgram, QCoreApplication::applicationDirPath() + QStringLiteral("/brivane-web"));
        // The page is the class name, and "--over" is the main window at (100, 50) with size 660 x
        // 800.
        QCOMPARE(desktop.helperArguments, QStringList({"--page", cls, "--over", "100,50,660,800"}));
        // The helper is modal over the main window.
        QCOMPARE(desktop.helperOver, static_cast<QWidget*>(w));
        // Starting the helper records no modal window of this program.
        QVERIFY(desktop.modalWindows.isEmpty());
        QVERIFY(desktop.openedUrls.isEmpty());
        QVERIFY(desktop.messages.isEmpty());
    }

    // What the calculator does once the wait for the helper is over: open the
    // page in the browser when asked to (only the page's own address), or say
    // why the page could not be shown.
    void webPageHelperOutcomes_data()
    {
        // The way the helper ended, as HelperOutcome::End.
        QTest::addColumn<int>("end");
        // The helper's exit code; the rows set it only with End::Exited.
        QTest::addColumn<int>("exitCode");
        // Whether the helper showed its window before it ended.
        QTest::addColumn<bool>("shown");
        // The lines the helper wrote back, such as a "browser" request with an address.
        QTest::addColumn<QStringList>("said");
        // The address expected to be opened in the browser, or empty for none.
        QTest::addColumn<QString>("opened");
        // The message expected to be shown, or empty for none.
        QTest::addColumn<QString>("why");
        using End = HelperOutcome::End;
        const auto closed = int(End::Closed);
        const auto exited = int(End::Exited);
        const QString page = QStringLiteral("https://orvellan.example/donate");
        const QString notHere = QStringLiteral("This page cannot be shown here: ");
        const QString neverAnswered = notHere + "the web view stopped answering.";
        const QString stoppedAnswering = QStringLiteral("The web page stopped answering, so its window was closed.");
        QTest::newRow("closed") << closed << 0 << true << QStringList() << "" << "";
        // A browser request is followed only when its address equals the page's own address
        // exactly.
        QTest::newRow("view in browser") << closed << 0 << true << QStringList{"browser " + page} << page << "";
        // Another host and a longer path both open nothing, and neither shows a message.
        QTest::newRow("another address") << closed << 0 << true << QStringList{"browser http://elsewhere.example/"}
                                         << "" << "";
        QTest::newRow("a longer address") << closed << 0 << true << QStringList{"browser " + page + "/x"} << ""
                                          << "";
        // Exit code 3 together with "refused root" gives the administrator message.
        QTest::newRow("as root") << exited << 3 << false << QStringList{"refused root"} << ""
                                 << notHere + "the web view does not run under the administrator (root) account.";
        QTest::newRow("cannot start") << int(End::FailedToStart) << 0 << false << QStringList() << ""
                                      << notHere + "the web view program could not be started.";
        QTest::newRow("crashed") << int(End::Crashed) << 0 << true << QStringList() << ""
                                 << notHere + "the web view stopped unexpectedly.";
        // Exit code 1 gets the same message as a crash.
        QTest::newRow("engine gave up") << exited << 1 << true << QStringList() << ""
                                        << notHere + "the web view stopped unexpectedly.";
        // Exit code 127 gets the missing-library message.
        QTest::newRow("missing library") << exited << 127 << false << QStringList() << ""
                                         << notHere + "a library that the web view needs is missing.";
        // With exit code 0, "shown" alone decides the outcome: unshown gives a message, while
        // shown (the next row) stays silent.
        QTest::newRow("ended without showing") << exited << 0 << false << QStringList() << ""
                                               << notHere + "the web view ended without showing it.";
        QTest::newRow("ended once shown") << exited << 0 << true << QStringList() << "" << "";
        QTest::newRow("never showed") << int(End::NeverShown) << 0 << false << QStringList() << "" << neverAnswered;
        QTest::newRow("stopped answering") << int(End::StoppedAnswering) << 0 << true << QStringList() << ""
                                           << stoppedAnswering;
        // For a helper that left its channel, "shown" picks between the message for a window never
        // shown and the message for one that stopped answering.
        QTest::newRow("left its channel unshown") << int(End::LeftChannel) << 0 << false << QStringList() << ""
                                                  << neverAnswered;
        QTest::newRow("left its channel once shown") << int(End::LeftChannel) << 0 << true << QStringList() << ""
                                                     << stoppedAnswering;
        // A helper that said too much has its browser line ignored and gets the misbehaviour
        // message instead.
        QTest::newRow("said too much") << int(End::SaidTooMuch) << 0 << false << QStringList{"browser " + page}
                                       << "" << notHere + "the web view misbehaved.";
        // When this program quits while the helper runs, nothing is opened and nothing is said.
        QTest::newRow("this program quits") << int(End::Abandoned) << 0 << true << QStringList() << "" << "";
    }
    void webPageHelperOutcomes()
    {
        QFETCH(int, end);
        QFETCH(int, exitCode);
        QFETCH(bool, shown);
        QFETCH(QStringList, said);
        QFETCH(QString, opened);
        QFETCH(QString, why);
        // The outcome is set before the press, so the fake returns it when the helper is started.
        desktop.helperOutcome.end = HelperOutcome::End(end);
        desktop.helperOutcome.exitCode = exitCode;
        desktop.helperOutcome.shown = shown;
        desktop.helperOutcome.said = said;
        press(w->Btn_Donate2());
        // The whole lists are compared, so a second opened address or a second message fails the
        // row.
        QCOMPARE(desktop.openedUrls, opened.isEmpty() ? QStringList() : QStringList{opened});
        QCOMPARE(desktop.messages, why.isEmpty() ? QStringList() : QStringList{why});
        // The wait was over first.
        QCOMPARE(desktop.calls.first(), QStringLiteral("helper: --page Donate --over 100,50,660,800"));
    }

    void openingStepsCentreOnTheScreen_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("at");
        // (1440 - 482) / 2 = 479 and (875 - 142) / 2 = 366.5, which truncates to 366.
        QTest::newRow("About 1440 x 875") << "About" << QSize(1440, 875) << QPoint(479, 366);
        // (401 - 482) / 2 = -40.5 truncates toward zero to -40, so a box wider than the screen
        // starts off its left edge.
        QTest::newRow("About wider than the screen") << "About" << QSize(401, 875) << QPoint(-40, 366);
    }
    void openingStepsCentreOnTheScreen()
    {
        QFETCH(QString, cls);
        QFETCH(QSize, screen);
        QFETCH(QPoint, at);
        desktop.screen = screen;
        // The position is read straight from the instance, without showing it over the main
        // window.
        QCOMPARE(instanceOf(cls).pos(), at);
    }

    // ---- the about box ----------------------------------------------------------------

    void aboutBoxIsBuiltAfreshEachTime()
    {
        press(w->Button1());
        QPointer<About> first = &Instance<About>();
        QCOMPARE(first->Version_About().text(), QStringLiteral("1.4.1"));
        // The version text is changed and the box moved, to show below that neither change carries
        // over to the next box.
        first->Version_About().setText(QStringLiteral("-----"));
        first->move(0, 0);
        press(first->Button1());
        // Deleting the closed windows destroys the first box, and the guarded pointer turns null.
        deleteClosedWindows();
        QVERIFY(first.isNull());

        press(w->Button1());
        // Both openings are recorded, each as a modal About.
        QCOMPARE(desktop.modalWindows, QStringList({"About", "About"}));
        About& second = Instance<About>();
        QCOMPARE(second.Version_About().text(), QStringLiteral("1.4.1"));
        // The second box is placed over the main window again, not at (0, 0).
        QCOMPARE(second.pos(), QPoint(189, 379));
    }

    void aboutBoxClicks_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("message");  // "copyright": the copyright credit
        QTest::newRow("logo") << QPoint(40, 40) << "Logo" << kAuthorSite << "";
        // Points are in the box's coordinates; the row checks that the label is the control found
        // and clicked there.
        QTest::newRow("link label") << QPoint(250, 80) << "Label24" << kAuthorSite << "";
        // Rectangle1 lies at this point too, yet childAt must name the label.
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
        // The logo and the link label are left out of the arrow check.
        if (control != QLatin1String("Logo") && control != QLatin1String("Label24"))
            QCOMPARE(about.findControl(control)->mouseCursor(), Cursor::Arrow);
    }

    void aboutBoxCursors_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("arrowAfterLeaving");
        QTest::newRow("Close") << "Button1" << true;
        QTest::newRow("link label") << "Label24" << true;
        // The Donate button and the logo keep the hand after the pointer leaves; the Close button
        // and the link label return to the arrow.
        QTest::newRow("Donate") << "Btn_Donate1" << false;
        QTest::newRow("logo") << "Logo" << false;
    }
    void aboutBoxCursors()
    {
        QFETCH(QString, control);
        QFETCH(bool, arrowAfterLeaving);
        press(w->Button1());
        About& about = Instance<About>();
        // Put beside the main window, the box is where the pointer reaches it; onScreen then makes
        // it active, so pointer events arrive.
        besideTheMainWindow(about);
        QVERIFY(onScreen(about));
        Control& c = *about.findControl(control);
        // Point (450, 20) lies right of every control rectangle that aboutBoxLayout checks, so the
        // hover starts and ends away from the control.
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
        // rectIn gives the widget's rectangle in the window's coordinates.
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
        // Rectangle1 is disabled, and with fully transparent fill and border it cannot be seen.
        QVERIFY(!a.Rectangle1().isEnabled());
        QCOMPARE(a.Rectangle1().fillColour().alpha(), 0);
        QCOMPARE(a.Rectangle1().borderColour().alpha(), 0);
        // Only the two buttons take the keyboard focus.
        a.Button1().setFocus();
        // From Close, Tab passes over the labels, the logo and the wheel straight to Donate.
        QTest::keyClick(&a.Button1(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&a.Btn_Donate1()));
    }

    void aboutDonateClosesTheBoxThenOpensDonateOverTheMainWindow()
    {
        press(w->Button1());
        QPointer<About> about = &Instance<About>();
        bool aboutGone = false;
        // The fake calls this hook while the helper runs, so it records whether the About box was
        // already closed or deleted before the helper started.
        desktop.whileHelperRuns = [&] { aboutGone = about.isNull() || (about->isClosed() && !about->isVisible()); };
        press(about->Btn_Donate1());

        // Only the first About is recorded, so Donate does not open the box again.
        QCOMPARE(desktop.modalWindows, QStringList({"About"}));
        QVERIFY(aboutGone);
        QVERIFY(!openWindow(QStringLiteral("About")));
        // These are the same arguments the header's Donate button gives.
        QCOMPARE(desktop.helperArguments, QStringList({"--page", "Donate", "--over", "100,50,660,800"}));
    }

    // Return, Escape and the window manager's close request close none of them.
    void onlyTheirOwnButtonsCloseTheSecondaryWindows_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("button");
        QTest::newRow("About") << "About" << "Button1";
        QTest::newRow("UPDATE") << "UPDATE" << "Button1";
    }
    void onlyTheirOwnButtonsCloseTheSecondaryWindows()
    {
        QFETCH(QString, cls);
        QFETCH(QString, button);
        Window& win = instanceOf(cls);
        // Shown through the fake, as the program shows these windows.
        desktop.showModal(win);
        QVERIFY(onScreen(win));
        verifyOnlyItsButtonCloses(win, win.control<PushButton>(button));
    }

    // ---- the connectivity check and the update notice -----------------------------

    void connectivityCheck_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("200") << 200;
        QTest::newRow("201") << 201;
        // The redirect is not followed, so 301 counts as a failure like 201, 404 and 500.
        QTest::newRow("301 not followed") << 301;
        QTest::newRow("404") << 404;
        QTest::newRow("500") << 500;
        // Status 0 stands for a request that got no answer.
        QTest::newRow("no answer") << 0;
    }
    void connectivityCheck()
    {
        QFETCH(int, status);
        desktop.httpStatus = status;
        pressConnectivityButton();
        // One request to this address, with a 5-second timeout, whatever the status.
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
        // Guarded, so the check after Close can see that the notice was deleted.
        QPointer<UPDATE> notice = &Instance<UPDATE>();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->windowTitle(), QStringLiteral("Update Brivane"));
        // The 600 x 400 size is what the centring arithmetic below uses.
        QCOMPARE(notice->size(), QSize(600, 400));
        // Where its layout put it, centred on the 1440 x 875 screen that init()
        // gives: trunc((1440 - 600) x 0.5) = 420, trunc((875 - 400) x 0.5) = 237.
        // Showing it does not move it over the main window (that would be 130, 250).
        QCOMPARE(notice->pos(), QPoint(420, 237));
        Label& label = notice->TXTNewVersion();
        QVERIFY(label.isVisible());
        QCOMPARE(label.text(), QStringLiteral("Untitled"));
        QCOMPARE(label.textColour(), QColor(0xFF, 0x6D, 0x00));
        QVERIFY(label.font().bold());
        QCOMPARE(rectIn(*notice, label), QRect(89, 154, 399, 194));
        // The current-version field and the download button are both hidden.
        QVERIFY(!notice->VersionActual().isVisible());
        QVERIFY(!notice->BTN_DescargaUPDATE().isVisible());
        QCOMPARE(rectIn(*notice, notice->Button1()), QRect(500, 360, 80, 20));
        QCOMPARE(notice->Button1().text(), QStringLiteral("Close"));

        // "Untitled" has no number: a click copies 0, and changes no colour or cursor.
        desktop.clipboard = QStringLiteral("untouched");
        // Point (200, 250) lies inside the label, which spans x 89 to 488 and y 154 to 348.
        clickAt(*notice, QPoint(200, 250));
        QCOMPARE(desktop.clipboard, QStringLiteral("0"));
        QCOMPARE(label.textColour(), QColor(0xFF, 0x6D, 0x00));
        QCOMPARE(label.mouseCursor(), Cursor::Arrow);

        press(notice->Button1());
        deleteClosedWindows();
        // Closing and deleting the closed windows destroys the notice.
        QVERIFY(notice.isNull());
        pressConnectivityButton();
        QCOMPARE(desktop.modalWindows, QStringList({"UPDATE", "UPDATE"}));
        // The reopened notice is a new instance, and its label again reads "Untitled".
        QCOMPARE(Instance<UPDATE>().TXTNewVersion().text(), QStringLiteral("Untitled"));
    }
};

BRIVANE_TEST_MAIN(TestWindows)

#include "test_windows.moc"
