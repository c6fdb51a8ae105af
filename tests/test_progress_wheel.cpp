// The progress wheel on the logo turns every 90 ms for as long as its window
// is open: a turn redraws the wheel's own pixels and nothing else, and the
// window shows what a full repaint would show, also once what lies behind
// the wheel has changed.

#include "platform/pictures.h"
#include "fake_services.h"
#include "main_window/principal.h"
#include "program_test.h"
#include "window_checks.h"
#include "windows/about.h"

#include <QPointer>
#include <QScreen>

#include <vector>

namespace {
// Every paint the application hands out, seen before any control's own
// filter can hold it back.
class PaintLog : public QObject {
public:
    struct Paint {
        QPointer<QWidget> widget;
        QRegion region;
    };

    PaintLog() { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }

    std::vector<Paint> paints;
    int paintsOf(const QWidget& widget) const
    {
        int n = 0;
        for (const Paint& p : paints)
            n += p.widget == &widget;
        return n;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (auto* widget = qobject_cast<QWidget*>(watched))
                paints.push_back({widget, static_cast<QPaintEvent*>(event)->region()});
        return false;
    }
};

enum class Change { None, NoBackdrop, OtherLogo, Neither };
} // namespace
Q_DECLARE_METATYPE(Change)

class TestProgressWheel : public QObject {
    Q_OBJECT
    FakeServices desktop;

    // The window of that class on the screen, with no text cursor blinking
    // in it: the wheel is all that moves.
    Window& shown(const QString& cls)
    {
        Window& win = cls == QLatin1String("About") ? static_cast<Window&>(Instance<About>())
                                                    : static_cast<Window&>(Instance<Principal>());
        win.show();
        if (!QTest::qWaitForWindowExposed(&win))
            qFatal("the %s window did not show", qPrintable(cls));
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        return win;
    }
    static ProgressWheel& wheelOf(Window& win) { return win.control<ProgressWheel>(QStringLiteral("ProgressWheel1")); }

    // What the window shows: its pixels as they stand, with no paint asked for.
    static QImage onScreen(Window& win)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        return win.screen()->grabWindow(win.winId()).toImage();
    }

private slots:
    void cleanup()
    {
        for (const char* cls : {"About", "Principal"})
            if (Window* win = openWindow(QString::fromLatin1(cls)))
                win->closeWindow();
        deleteClosedWindows();
    }

    void aTurnRedrawsTheWheelAlone_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "Principal";
        QTest::newRow("about box") << "About";
    }
    // Behind the wheel lie the window's backdrop and the logo, two pictures
    // with texts in them; a turn draws neither, and asks no control for any
    // pixel outside the wheel's 16 x 16.
    void aTurnRedrawsTheWheelAlone()
    {
        QFETCH(QString, window);
        Window& win = shown(window);
        ProgressWheel& wheel = wheelOf(win);
        PaintLog log;
        // Drawn once more after the window first showed: from then on, the
        // pixels behind it are known.
        QTRY_VERIFY(log.paintsOf(wheel) >= 2);
        log.paints.clear();
        const int rendered = pictureRenderCount();
        QTRY_VERIFY(log.paintsOf(wheel) >= 3);
        QCOMPARE(pictureRenderCount(), rendered);

        const QRegion wheelRect(rectIn(win, wheel));
        for (const PaintLog::Paint& paint : log.paints) {
            QVERIFY(paint.widget);
            const QRegion inWindow = paint.region.translated(paint.widget->mapTo(&win, QPoint(0, 0)));
            QVERIFY2((inWindow - wheelRect).isEmpty(),
                     qPrintable(paint.widget->objectName() + " was asked for more than the wheel's rect"));
        }
    }

    void theWindowShowsWhatAFullRepaintShows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Change>("change");
        QTest::newRow("main window") << "Principal" << Change::None;
        QTest::newRow("main window, backdrop taken away") << "Principal" << Change::NoBackdrop;
        QTest::newRow("main window, another logo") << "Principal" << Change::OtherLogo;
        QTest::newRow("main window, both taken away") << "Principal" << Change::Neither;
        QTest::newRow("about box") << "About" << Change::None;
    }
    // Turns before and after the change; then the pixels the window shows,
    // the wheel's among them, are those that drawing it all anew gives. Each
    // change reaches under the wheel: the logo is clear there (the wheel sits
    // in a notch of it), so the backdrop shows through, and the check picture,
    // stretched over the logo's box, lays its blue square there.
    void theWindowShowsWhatAFullRepaintShows()
    {
        QFETCH(QString, window);
        QFETCH(Change, change);
        Window& win = shown(window);
        ProgressWheel& wheel = wheelOf(win);
        auto& logo = win.control<ImageView>(QStringLiteral("Logo"));
        PaintLog log;
        QTRY_VERIFY(log.paintsOf(wheel) >= 2);

        if (change == Change::NoBackdrop || change == Change::Neither)
            win.setBackdrop(nullptr);
        if (change == Change::OtherLogo)
            logo.setImage(Pictures::CheckON());
        if (change == Change::Neither)
            logo.setImage(nullptr);
        log.paints.clear();
        QTRY_VERIFY(log.paintsOf(wheel) >= 3);

        const QImage turned = onScreen(win);
        win.repaint();
        const QImage full = onScreen(win);
        QVERIFY(!turned.isNull());
        QCOMPARE(turned, full);

        // With neither picture, the window's own background shows at the
        // wheel's top left corner, which no spoke reaches: the spokes end
        // 7.2 + 0.8 px from the wheel's centre, the corner pixel is 7.5 px
        // across and down from it, so over 10 px away.
        if (change == Change::Neither) {
            const qreal ratio = turned.devicePixelRatio();
            const QPoint corner = rectIn(win, wheel).topLeft() * ratio;
            QCOMPARE(turned.pixelColor(corner), win.palette().color(QPalette::Window));
        }
    }
};

BRIVANE_TEST_MAIN(TestProgressWheel)
#include "test_progress_wheel.moc"
