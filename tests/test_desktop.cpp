// The real desktop services where their placement matters: the tooltip
// stands exactly where it is asked, and moves when asked again.

#include "platform/controls.h"
#include "desktop/services.h"

#include <QtTest>

#include <QApplication>
#include <QLabel>

namespace {
QLabel* shownTooltip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible())
            if (auto* label = qobject_cast<QLabel*>(w))
                return label;
    return nullptr;
}
} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void theTooltipStandsAtThePointAndFollows()
    {
        QtDesktopServices desktop;
        desktop.showTooltip(QPoint(100, 120), QStringLiteral("Click to copy!"));
        QLabel* tip = shownTooltip();
        QVERIFY(tip);
        QCOMPARE(tip->text(), QStringLiteral("Click to copy!"));
        QCOMPARE(tip->pos(), QPoint(100, 120));

        // The same text again, elsewhere: it moves there.
        desktop.showTooltip(QPoint(150, 170), QStringLiteral("Click to copy!"));
        QCOMPARE(shownTooltip(), tip);
        QCOMPARE(tip->pos(), QPoint(150, 170));

        desktop.showTooltip(QPoint(40, 60), QStringLiteral("Go...!!"));
        QCOMPARE(tip->text(), QStringLiteral("Go...!!"));
        QCOMPARE(tip->pos(), QPoint(40, 60));

        // Leaving one label for the next hides it and shows it again at once.
        desktop.hideTooltip();
        QVERIFY(!shownTooltip());
        desktop.showTooltip(QPoint(40, 80), QStringLiteral("Go...!!"));
        QCOMPARE(shownTooltip(), tip);
        QCOMPARE(tip->pos(), QPoint(40, 80));

        desktop.hideTooltip();
        QVERIFY(!shownTooltip());
        desktop.hideTooltip();  // nothing shown: nothing happens
        QVERIFY(!shownTooltip());
    }

    // A click that lands on the tooltip reaches the control under it.
    void aClickOnTheTooltipGoesThrough()
    {
        QWidget window;
        window.setGeometry(0, 0, 400, 300);
        Label label(&window);
        label.setGeometry(50, 50, 100, 20);
        int presses = 0;
        label.onMouseDown([&](Control&, int, int) {
            ++presses;
            return false;
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QtDesktopServices desktop;
        const QPoint over = label.mapToGlobal(QPoint(10, 2));
        desktop.showTooltip(over, QStringLiteral("Click to copy!"));
        QLabel* tip = shownTooltip();
        QVERIFY(tip);
        QTest::mouseClick(tip, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(presses, 1);
        QVERIFY(!shownTooltip());
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
