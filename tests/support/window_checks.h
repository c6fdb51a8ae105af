#pragma once
// Helpers and checks that several window tests share.

#include "platform/window.h"

#include <QtTest>

// The open window of that class, or null.
inline Window* openWindow(const QString& cls) { return window_registry::findOpen(qPrintable(cls)); }
// Closed windows are deleted later; this lets that happen now.
inline void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
inline QPoint centreOf(const QWidget& w) { return QPoint(w.width() / 2, w.height() / 2); }
// Where `w` lies in `window`'s coordinates.
inline QRect rectIn(QWidget& window, QWidget& w) { return QRect(w.mapTo(&window, QPoint(0, 0)), w.size()); }

// A shown, active secondary window has no title-bar buttons and a fixed size,
// and neither Return, Escape nor the window manager's close request closes
// it: only its own `button` does.
inline void verifyOnlyItsButtonCloses(Window& win, PushButton& button)
{
    QVERIFY(!(win.windowFlags()
              & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(win.minimumSize(), win.maximumSize());

    button.setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(&button, key);
    QVERIFY(!win.close());
    QVERIFY(!win.isClosed());
    QVERIFY(win.isVisible());
    QCOMPARE(openWindow(win.objectName()), &win);
}
