#pragma once
// Checks that several window tests share.

#include "platform/window.h"

#include <QtTest>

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
    QCOMPARE(window_registry::findOpen(qPrintable(win.objectName())), &win);
}
