// The copy behaviour of the 66 result labels, with real mouse events.

#include "program_test.h"
#include "app/globals.h"
#include "fake_services.h"
#include "main_window/principal.h"

#include <QtTest>

namespace {
// Names of the 66 result labels, spelled as the window names them; initTestCase checks the count,
// and every name becomes one data row of the hover-and-copy test.
const QStringList kMembers = {
    "Ataque1", "Ataque2", "Ataque3", "Ataque4", "Release1", "Release2", "Release3", "Release4",
    "Hold1", "Hold2", "Hold3", "Hold4", "Redonda_Reverb_1", "Corchea_Reverb_1", "Negra_Reverb_1",
    "Blanca_Reverb_1", "PreDelayFast2", "PreDelayVeryFast", "PreDelayFast1", "Cuadrada_Reverb_1",
    "VeryLongReverb_1", "Sala_Reverb_2", "Sala_Reverb_1", "PreDelay_Half", "PreDelay_Slow", "PreDelay_VerySlow",
    "Rarly_DLY_2", "Rarly_DLY_1", "Rarly_DLY_3", "Rarly_DLY_4", "Rarly_DLY_5", "Rarly_DLY_6",
    "Armonico4", "Armonico3", "Armonico2", "Armonico1",
    "Redonda_MS_D", "Blanca_MS_D", "Redonda_MS_", "Blanca_MS_", "Negra_MS_", "Corchea_MS_", "Extra1_MS_",
    "Extra2_MS_", "Fusa_MS_", "Garra_MS_", "SemiCor_MS_", "SemiFusa_MS_", "Negra_MS_D", "SemiCor_MS_D",
    "Fusa_MS_D", "SemiFusa_MS_D", "Garra_MS_D", "Corchea_MS_D", "Extra1_MS_D", "Extra2_MS_D",
    "Redonda_MS_T", "Blanca_MS_T", "Negra_MS_T", "Corchea_MS_T", "SemiCor_MS_T", "Fusa_MS_T",
    "SemiFusa_MS_T", "Garra_MS_T", "Extra1_MS_T", "Extra2_MS_T"};
// The eight labels whose tooltip follows the pointer: on a second move inside the label they place
// it again, while all the others keep it where the first move put it.
const QStringList kTooltipOnMove = {"Negra_MS_", "Corchea_MS_", "SemiCor_MS_", "Fusa_MS_",
                                    "SemiFusa_MS_", "Garra_MS_", "Extra1_MS_", "Extra2_MS_"};
// Text colour while the pointer is over a label; a click leaves it unchanged.
const QColor kGreen(0x00, 0x99, 0x00);
// Text colour a label rests in once the pointer has left it, for every label but Armonico1.
const QColor kRest(0x00, 0x00, 0x99);
// Resting colour that Armonico1 alone takes after the pointer leaves.
const QColor kOrange(0xFF, 0x92, 0x00);
} // namespace

class TestResultLabels : public QObject {
    Q_OBJECT
    FakeServices desktop;
    // Set once in initTestCase and shared by every slot; the window stays open between tests, so
    // each test starts from whatever tab, page and texts the one before it left.
    Principal* w = nullptr;

    // Shows the tab and page that hold the label, as a user would.
    Label& reveal(const QString& name)
    {
        // Tries tabs 1 to 4 of COMPTAB and, in each, pages 0 to 2 of PanelNotas, and stops as soon
        // as the label is visible; if no combination shows it, the label comes back hidden, which
        // is why callers verify isVisible.
        Label& label = w->control<Label>(name);
        for (int tab = 1; tab <= 4 && !label.isVisible(); ++tab) {
            w->COMPTAB().setCurrentPage(tab);
            for (int page = 0; page <= 2 && !label.isVisible(); ++page)
                w->PanelNotas().setSelectedPage(page);
        }
        return label;
    }
    // Moves the pointer to a point of the window that is over none of these labels, which ends any
    // hover.
    void leave() { QTest::mouseMove(w, QPoint(640, 120)); }

private slots:
    void initTestCase()
    {
        w = &Instance<Principal>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Guards the list itself, so that the data rows really cover all 66 labels.
        QCOMPARE(int(kMembers.size()), 66);
    }

    void everyMemberHoversAndCopies_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : kMembers)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyMemberHoversAndCopies()
    {
        QFETCH(QString, name);
        Label& label = reveal(name);
        QVERIFY2(label.isVisible(), "the label could not be shown");
        leave();
        desktop.calls.clear();
        // The fake pointer position sets where the tooltip goes: 20 px below it, so (700, 300)
        // gives (700, 320).
        desktop.pointer = QPoint(700, 300);
        const bool onMove = kTooltipOnMove.contains(name);

        // Half the label's width across and 10 px down lands inside the label whatever its width.
        const QPoint inside(label.width() / 2, 10);
        QTest::mouseMove(&label, inside);
        QVERIFY(desktop.tooltipShown);
        QCOMPARE(desktop.tooltipText, QStringLiteral("Click to copy!"));
        QCOMPARE(desktop.tooltipPos, QPoint(700, 320));
        QCOMPARE(label.textColour(), kGreen);
        QCOMPARE(label.mouseCursor(), Cursor::PointingHand);

        // A second move places the tooltip again only on the eight that follow the pointer.
        desktop.pointer = QPoint(710, 305);
        QTest::mouseMove(&label, inside + QPoint(1, 1));
        // For a follower the new pointer (710, 305) gives (710, 325); for the rest the tooltip
        // stays at (700, 320).
        QCOMPARE(desktop.tooltipPos, onMove ? QPoint(710, 325) : QPoint(700, 320));

        // The text is set just before the click, so the clipboard must receive the text the label
        // holds at that moment.
        label.setText(QStringLiteral("333.34"));
        QTest::mouseClick(&label, Qt::LeftButton, {}, inside + QPoint(1, 1));
        QCOMPARE(desktop.clipboard, QStringLiteral("333.34"));
        QCOMPARE(label.text(), QStringLiteral("333.34"));
        QCOMPARE(label.textColour(), kGreen);

        leave();
        QVERIFY(!desktop.tooltipShown);
        QCOMPARE(label.mouseCursor(), Cursor::Arrow);
        // Leaving resets the colour to kRest, except for Armonico1, which turns orange.
        QCOMPARE(label.textColour(), name == QLatin1String("Armonico1") ? kOrange : kRest);
        label.setText(QStringLiteral("0"));
    }

    void theShownNumberIsCopied_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("copied");
        QTest::newRow("whole") << "2000" << "2000";
        QTest::newRow("three decimals") << "136.365" << "136.365";
        QTest::newRow("just below as a double") << "5.21" << "5.21";
        QTest::newRow("no number") << "NO DATA!" << "0";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("digit grouping never") << "7992.18" << "7992.18";
        // Copying rounds to at most four decimals and drops trailing zeros: 2.00004 becomes 2, and
        // 12.34567 becomes 12.3457.
        QTest::newRow("fifth decimal dropped") << "2.00004" << "2";
        // Text that is not a number, and empty text, copy "0" instead of being copied as shown.
        QTest::newRow("fifth decimal rounds") << "12.34567" << "12.3457";
    }
    void theShownNumberIsCopied()
    {
        QFETCH(QString, shown);
        QFETCH(QString, copied);
        Label& label = reveal(QStringLiteral("Corchea_Reverb_1"));
        label.setText(shown);
        // Left, right and middle clicks all copy; the clipboard is reset before each click, so no
        // button can pass on a value copied by the previous one.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            desktop.clipboard = QStringLiteral("untouched");
            QTest::mouseClick(&label, button, {}, QPoint(50, 10));
            QCOMPARE(desktop.clipboard, copied);
        }
        // Copying never rewrites the label, even when the clipboard gets "0" or a rounded number.
        QCOMPARE(label.text(), shown);
    }

    void copyingUnderAnotherLocale()
    {
        // Under a German default locale the copied text still uses a point, not a comma; the
        // default is set back to C afterwards so later tests parse as before.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Label& label = reveal(QStringLiteral("Ataque3"));
        label.setText(QStringLiteral("62.5"));
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(desktop.clipboard, QStringLiteral("62.5"));
        QLocale::setDefault(QLocale::c());
        label.setText(QStringLiteral("0"));
    }

    void harmonicLabelsShowTheCopyCursor()
    {
        Label& a2 = reveal(QStringLiteral("Armonico2"));
        QTest::mouseMove(&a2, QPoint(20, 10));
        QTest::mousePress(&a2, Qt::LeftButton, {}, QPoint(20, 10));
        // On Armonico2 a press turns the cursor to Copy, and it stays Copy after the release until
        // the pointer moves again.
        QCOMPARE(a2.mouseCursor(), Cursor::Copy);
        QTest::mouseRelease(&a2, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(a2.mouseCursor(), Cursor::Copy);  // until the next move
        QTest::mouseMove(&a2, QPoint(21, 10));
        QCOMPARE(a2.mouseCursor(), Cursor::PointingHand);

        Label& a1 = reveal(QStringLiteral("Armonico1"));
        QTest::mouseMove(&a1, QPoint(20, 10));
        QTest::mousePress(&a1, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(a1.mouseCursor(), Cursor::Copy);
        QTest::mouseRelease(&a1, Qt::LeftButton, {}, QPoint(20, 10));
        // Armonico1, unlike Armonico2, goes straight back to the arrow on release.
        QCOMPARE(a1.mouseCursor(), Cursor::Arrow);

        Label& attack = reveal(QStringLiteral("Ataque2"));
        QTest::mouseMove(&attack, QPoint(20, 10));
        QTest::mouseClick(&attack, Qt::LeftButton, {}, QPoint(20, 10));
        // An ordinary label never shows Copy: after a click it still shows the pointing hand.
        QCOMPARE(attack.mouseCursor(), Cursor::PointingHand);
        leave();
    }

    // Entering shows the tooltip but leaves colour and cursor to the first move.
    void enteringAloneChangesNoColour()
    {
        Label& label = reveal(QStringLiteral("Redonda_MS_D"));
        // An uncommon colour, so that any colour change on entering would show up in the
        // comparison below.
        label.setTextColour(QColor(0x02, 0x1E, 0xAA));
        label.unsetCursor();
        // The enter event is sent by hand with no move event after it, so only what entering
        // itself does can be seen.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), label.mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(&label, &enter);
        QVERIFY(desktop.tooltipShown);
        QCOMPARE(label.textColour(), QColor(0x02, 0x1E, 0xAA));
        QCOMPARE(label.mouseCursor(), Cursor::Arrow);
        leave();
    }

    // A click on a "DL" caption, which stands over the edge of its value,
    // copies nothing; a click on the value copies it.
    void captionsOverValuesTakeNoClicks()
    {
        reveal(QStringLiteral("Rarly_DLY_4")).setText(QStringLiteral("31.25"));
        desktop.clipboard = QStringLiteral("untouched");
        // Window coordinates where the caption overlaps its value; childAt returns the topmost
        // child, so the caption takes the click.
        QWidget* hit = w->childAt(QPoint(559, 690));
        QCOMPARE(hit->objectName(), QStringLiteral("Label_EARLY_4"));
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(w, QPoint(559, 690)));
        QCOMPARE(desktop.clipboard, QStringLiteral("untouched"));
        // 41 px further right the value itself is hit, and its click copies the text set above.
        hit = w->childAt(QPoint(600, 690));
        QCOMPARE(hit->objectName(), QStringLiteral("Rarly_DLY_4"));
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(w, QPoint(600, 690)));
        QCOMPARE(desktop.clipboard, QStringLiteral("31.25"));
    }
};

BRIVANE_TEST_MAIN(TestResultLabels)

#include "test_result_labels.moc"
