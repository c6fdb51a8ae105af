// The six pre-delay modes of the reverb tab, clicked by check and by caption.

#include "program_test.h"
#include "app/globals.h"
#include "platform/pictures.h"
#include "fake_services.h"
#include "main_window/principal.h"

#include <QtTest>

namespace {
// The eight decay labels, in the order decays() reads them and the data rows list their values.
const QStringList kDecays = {"VeryLongReverb_1", "Cuadrada_Reverb_1", "Redonda_Reverb_1", "Blanca_Reverb_1",
                             "Negra_Reverb_1", "Corchea_Reverb_1", "Sala_Reverb_1", "Sala_Reverb_2"};
// Indexed by mode, 0 Very Fast to 5 Very Slow; kCaptions uses the same order, so kChecks[i] and
// kCaptions[i] choose the same mode.
const QStringList kChecks = {"CheckVeryFast", "CheckVeryFast2", "CheckVeryFast3", "Check_Half", "Check_Slow",
                             "Check_VerySlow"};
const QStringList kCaptions = {"PreDelay_VeryFast_Label", "PreDelay_Fast_I", "PreDelay_Fast_II",
                               "PreDelay_Half_Label", "PreDelay_Slow_Label", "PreDelay_VeySlow_Label1"};
// Family selectors by index: 0 normal, 1 dotted, 2 triplet, matching the row names in the data.
const QStringList kSelectors = {"BTNNORMAL", "BTNDOTTED", "BTNTRIPLET"};
// The text a decay label shows when the chosen mode gives it no value.
const QString kNoData = QStringLiteral("NO DATA!");
// Colour of a decay label that shows a value; kOrange marks one that shows kNoData.
const QColor kBlue(0x01, 0x24, 0xB5);
const QColor kOrange(0xFF, 0x6D, 0x00);
// Resting colour a label takes after the pointer has passed over it.
const QColor kRest(0x00, 0x00, 0x99);
} // namespace

class TestReverb : public QObject {
    Q_OBJECT
    FakeServices desktop;
    Principal* w = nullptr;

    // Texts of the eight decay labels in kDecays order, so one comparison checks them all at once.
    QStringList decays()
    {
        QStringList out;
        for (const QString& n : kDecays)
            out << w->control<Label>(n).text();
        return out;
    }
    // Concatenates the names of every check whose backdrop is the CheckON picture, so a comparison
    // with a single name fails if none or more than one is marked.
    QString marked()
    {
        QString on;
        for (const QString& c : kChecks)
            if (w->control<Canvas>(c).backdrop() == Pictures::CheckON())
                on += c;
        return on;
    }
    // Types the tempo and presses Calcular, the same path a user takes.
    void calculate(const QString& tempo)
    {
        w->YourTEMPO().setText(tempo);
        QTest::mouseClick(&w->Calcular(), Qt::LeftButton);
    }
    void chooseFamily(int family)
    {
        // The click lands at (60, 15) inside the selector canvas.
        QTest::mouseClick(&w->control<Canvas>(kSelectors[family]), Qt::LeftButton, {}, QPoint(60, 15));
    }
    void click(const QString& control)
    {
        // Clicks the centre of the control's widget, whatever its size.
        QWidget& c = w->control<Control>(control).widget();
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(c.width() / 2, c.height() / 2));
    }

private slots:
    void initTestCase()
    {
        w = &Instance<Principal>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Page 2 of COMPTAB is shown once for the whole test case; the slots run in declaration
        // order and share the window's state.
        w->COMPTAB().setCurrentPage(2);
    }

    // Before any calculation every note reads "0".
    void modesBeforeAnyCalculation()
    {
        click(QStringLiteral("PreDelay_Fast_I"));
        QCOMPARE(marked(), QStringLiteral("CheckVeryFast2"));
        QCOMPARE(decays(), QStringList({"0", "0", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(w->Corchea_Reverb_1().textColour(), kBlue);
        QCOMPARE(w->PreDelayFast1().text(), QStringLiteral("0"));
        QCOMPARE(w->Rarly_DLY_1().text(), QStringLiteral("0"));

        click(QStringLiteral("Check_Slow"));
        // Slow leaves Sala_Reverb_1 without a value, and that label alone turns orange;
        // Sala_Reverb_2 still shows a value and stays blue.
        QCOMPARE(decays(), QStringList({"0", "0", "0", "0", "0", "0", kNoData, "0"}));
        QCOMPARE(w->Sala_Reverb_1().textColour(), kOrange);
        QCOMPARE(w->Sala_Reverb_2().textColour(), kBlue);

        click(QStringLiteral("PreDelay_VeySlow_Label1"));
        // Very Slow also removes the value of Cuadrada... no: it removes those of the last three
        // labels, Corchea_Reverb_1 and both rooms.
        QCOMPARE(decays(), QStringList({"0", "0", "0", "0", "0", kNoData, kNoData, kNoData}));

        // A family chosen on a typed tempo before "Calculate": its room adds 20.
        w->YourTEMPO().setText(QStringLiteral("90"));
        chooseFamily(1);
        click(QStringLiteral("CheckVeryFast3"));
        // With tempo 90 typed but not calculated, only Sala_Reverb_1 changes, from 0 to 20.
        QCOMPARE(decays(), QStringList({"0", "0", "0", "0", "0", "0", "20", "0"}));
    }

    void modesAt120_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("values");
        const QString N = kNoData;
        // For the normal family the first column is 8000 minus an amount that doubles with each
        // mode: 7.81, 15.63, 31.25, 62.5, 125 and 250 for modes 0 to 5.
        QTest::newRow("Very Fast, normal") << 0 << 0 << QStringList{"7992.18", "3992.18", "1992.18", "992.18", "492.18", "242.18", "54.68", "117.18"};
        QTest::newRow("Very Fast, dotted") << 0 << 1 << QStringList{"11988.28", "5988.28", "2988.28", "1488.28", "738.28", "363.28", "102.03", "175.78"};
        QTest::newRow("Very Fast, triplet") << 0 << 2 << QStringList{"2664.07", "1330.73", "664.06", "330.73", "164.06", "80.73", "38.23", "39.06"};
        QTest::newRow("Fast I, normal") << 1 << 0 << QStringList{"7984.37", "3984.37", "1984.37", "984.37", "484.37", "234.37", "46.87", "109.37"};
        QTest::newRow("Fast I, dotted") << 1 << 1 << QStringList{"11976.56", "5976.56", "2976.56", "1476.56", "726.56", "351.56", "90.31", "164.06"};
        QTest::newRow("Fast I, triplet") << 1 << 2 << QStringList{"2661.47", "1328.13", "661.46", "328.13", "161.46", "78.13", "35.63", "36.46"};
        QTest::newRow("Fast II, normal") << 2 << 0 << QStringList{"7968.75", "3968.75", "1968.75", "968.75", "468.75", "218.75", "31.25", "93.75"};
        QTest::newRow("Fast II, dotted") << 2 << 1 << QStringList{"11953.12", "5953.12", "2953.12", "1453.12", "703.12", "328.12", "66.87", "140.62"};
        QTest::newRow("Fast II, triplet") << 2 << 2 << QStringList{"2656.26", "1322.92", "656.25", "322.92", "156.25", "72.92", "30.42", "31.25"};
        QTest::newRow("Half, normal") << 3 << 0 << QStringList{"7937.5", "3937.5", "1937.5", "937.5", "437.5", "187.5", "62.5", "187.5"};
        // The room from the eighth note, as for the normal family (375 - 93.75, 83.34 - 20.84).
        QTest::newRow("Half, dotted") << 3 << 1 << QStringList{"11906.25", "5906.25", "2906.25", "1406.25", "656.25", "281.25", "93.75", "281.25"};
        QTest::newRow("Half, triplet") << 3 << 2 << QStringList{"2645.84", "1312.5", "645.83", "312.5", "145.83", "62.5", "20.83", "62.5"};
        QTest::newRow("Slow, normal") << 4 << 0 << QStringList{"7875", "3875", "1875", "875", "375", "125", N, "125"};
        QTest::newRow("Slow, dotted") << 4 << 1 << QStringList{"11812.5", "5812.5", "2812.5", "1312.5", "562.5", "187.5", "93.75", "187.5"};
        // Not every value has two decimals: the dotted-eighth room here shows three.
        QTest::newRow("Slow, triplet") << 4 << 2 << QStringList{"2625.01", "1291.67", "625", "291.67", "125", "41.67", "20.835", "41.67"};
        QTest::newRow("Very Slow, normal") << 5 << 0 << QStringList{"7750", "3750", "1750", "750", "250", N, N, N};
        QTest::newRow("Very Slow, dotted") << 5 << 1 << QStringList{"11625", "5625", "2625", "1125", "375", N, N, N};
        QTest::newRow("Very Slow, triplet") << 5 << 2 << QStringList{"2583.34", "1250", "583.33", "250", "83.33", N, N, N};
    }
    void modesAt120()
    {
        QFETCH(int, mode);
        QFETCH(int, family);
        QFETCH(QStringList, values);
        // The check and the caption act alike.
        for (const QString& control : {kChecks[mode], kCaptions[mode]}) {
            calculate(QStringLiteral("120"));
            chooseFamily(family);
            // Saved so the test can show that choosing a mode leaves both pre-delay labels as they
            // were.
            const QStringList preDelays{w->PreDelayVeryFast().text(), w->PreDelay_VerySlow().text()};
            click(control);
            QCOMPARE(marked(), kChecks[mode]);
            QCOMPARE(decays(), values);
            for (const char* name : {"Corchea_Reverb_1", "Sala_Reverb_1", "Sala_Reverb_2"}) {
                Label& l = w->control<Label>(QString::fromLatin1(name));
                // Colour follows the text: orange exactly when the label shows kNoData, blue
                // otherwise.
                QCOMPARE(l.textColour(), l.text() == kNoData ? kOrange : kBlue);
            }
            QCOMPARE(QStringList({w->PreDelayVeryFast().text(), w->PreDelay_VerySlow().text()}), preDelays);
            // A second click writes the same again.
            click(control);
            QCOMPARE(decays(), values);
        }
    }

    void otherTempos_data()
    {
        QTest::addColumn<QString>("tempo");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("110 Half") << "110" << 0 << 3 << kDecays
            << QStringList{"8659.17", "4295.49", "2113.65", "1022.73", "477.27", "204.54", "68.175", "204.54"};
        QTest::newRow("110 Slow") << "110" << 0 << 4 << kDecays
            << QStringList{"8590.995", "4227.315", "2045.475", "954.555", "409.095", "136.365", kNoData, "136.365"};
        QTest::newRow("130 Slow, triplet") << "130" << 2 << 4
            << QStringList{"Corchea_Reverb_1", "Sala_Reverb_2", "Sala_Reverb_1"} << QStringList{"38.46", "38.465", "19.2325"};
        QTest::newRow("55 Very Fast") << "55" << 0 << 0 << QStringList{"VeryLongReverb_1"} << QStringList{"17437.55"};
        QTest::newRow("110 Very Fast") << "110" << 0 << 0 << QStringList{"Sala_Reverb_2"} << QStringList{"127.835"};
    }
    void otherTempos()
    {
        QFETCH(QString, tempo);
        QFETCH(int, family);
        QFETCH(int, mode);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, values);
        calculate(tempo);
        chooseFamily(family);
        click(kChecks[mode]);
        QStringList shown;
        for (const QString& l : labels)
            shown << w->control<Label>(l).text();
        QCOMPARE(shown, values);
    }

    void aFastModeClearsNoData()
    {
        calculate(QStringLiteral("120"));
        // Very Slow at 120 leaves the last three decay labels without a value.
        click(QStringLiteral("Check_VerySlow"));
        // The pointer passes over two decay labels: they rest in the hover colour.
        QTest::mouseMove(&w->Negra_Reverb_1(), QPoint(50, 10));
        QTest::mouseMove(&w->Corchea_Reverb_1(), QPoint(50, 10));
        QTest::mouseMove(w, QPoint(640, 120));
        // After the hover, Corchea_Reverb_1 rests in kRest even though it shows kNoData.
        QCOMPARE(w->Corchea_Reverb_1().textColour(), kRest);
        click(QStringLiteral("PreDelay_VeryFast_Label"));
        QCOMPARE(decays(), QStringList({"7992.18", "3992.18", "1992.18", "992.18", "492.18", "242.18", "54.68", "117.18"}));
        // Very Fast turns the labels that showed kNoData blue again; Negra_Reverb_1 had a value
        // all along and keeps its resting colour.
        QCOMPARE(w->Corchea_Reverb_1().textColour(), kBlue);
        QCOMPARE(w->Sala_Reverb_1().textColour(), kBlue);
        QCOMPARE(w->Negra_Reverb_1().textColour(), kRest);
    }

    void calculateOrASelectorMarksVeryFastAgain()
    {
        calculate(QStringLiteral("120"));
        click(QStringLiteral("Check_Slow"));
        // A new calculation marks Very Fast again: 54.68 is Sala_Reverb_1 in the "Very Fast,
        // normal" row.
        calculate(QStringLiteral("120"));
        QCOMPARE(marked(), QStringLiteral("CheckVeryFast"));
        QCOMPARE(w->Sala_Reverb_1().text(), QStringLiteral("54.68"));
        QCOMPARE(w->Sala_Reverb_1().textColour(), kBlue);

        click(QStringLiteral("Check_VerySlow"));
        chooseFamily(1);
        QCOMPARE(marked(), QStringLiteral("CheckVeryFast"));
        // Choosing a family also goes back to Very Fast: 363.28 is Corchea_Reverb_1 in the "Very
        // Fast, dotted" row.
        QCOMPARE(w->Corchea_Reverb_1().text(), QStringLiteral("363.28"));
        QCOMPARE(w->Corchea_Reverb_1().textColour(), kBlue);
    }

    // The family is the one recorded, not the page shown.
    void theRecordedFamilyCounts()
    {
        calculate(QStringLiteral("120"));
        w->BTN_Dotted().click();
        QCOMPARE(w->PanelNotas().selectedPage(), 1);
        click(QStringLiteral("Check_Half"));
        // The values are those of the "Half, normal" row, even though the dotted page is now the
        // one shown.
        QCOMPARE(decays(), QStringList({"7937.5", "3937.5", "1937.5", "937.5", "437.5", "187.5", "62.5", "187.5"}));
    }

    void anUnknownFamilyWritesNoDecay()
    {
        calculate(QStringLiteral("120"));
        // A family value outside 0 to 2: the mode is still marked, but no decay label changes; the
        // value is set back to 1 afterwards.
        VariablesGlobales::ReverbFiguras = Currency::fromInt(7);
        const QStringList before = decays();
        click(QStringLiteral("Check_VerySlow"));
        QCOMPARE(marked(), QStringLiteral("Check_VerySlow"));
        QCOMPARE(decays(), before);
        VariablesGlobales::ReverbFiguras = Currency::fromInt(1);
    }

    void thePointingHandOverEveryModeControl()
    {
        // Every check and caption, each with its own cursor cleared first, must show the pointing
        // hand once the pointer moves onto it.
        for (const QString& name : kChecks + kCaptions) {
            Control& c = w->control<Control>(name);
            c.widget().unsetCursor();
            QTest::mouseMove(&c.widget(), QPoint(4, 4));
            QCOMPARE(c.mouseCursor(), Cursor::PointingHand);
        }
    }
};

BRIVANE_TEST_MAIN(TestReverb)

#include "test_reverb.moc"
