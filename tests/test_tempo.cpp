// "Calculate", the note-family selectors and the off-window family buttons,
// driven through the real window with mouse clicks and keys.

#include "program_test.h"
#include "app/globals.h"
#include "platform/pictures.h"
#include "fake_services.h"
#include "main_window/principal.h"
#include "numbers/numbertext.h"

#include <QtTest>

namespace {
// Compared whole with what the fake desktop records, so any change in its wording fails the range
// tests.
const QString kRangeMessage = QStringLiteral(
    "Hello, select TEMPO between the values 30 and 300bpm. I will default to 120bpm values.");
// Expected only on the selector path, when the field holds a text the selector treats as no tempo.
const QString kEmptyMessage = QStringLiteral(
    "Hello, the TEMPO field is empty. You need to enter the tempo in BPM and click on Calculate.");

// Longest note first; at 120 bpm each value is half the one before it: 2000, 1000, 500 and so on
// down to 3.91.
const QStringList kNormal = {"Redonda_MS_", "Blanca_MS_", "Negra_MS_", "Corchea_MS_", "SemiCor_MS_",
                             "Fusa_MS_", "SemiFusa_MS_", "Garra_MS_", "Extra1_MS_", "Extra2_MS_"};
// Builds a family's names by putting the suffix right after _MS_, so Negra_MS_ with D gives
// Negra_MS_D; n is a copy, so replace leaves kNormal untouched.
QStringList family(const QString& suffix)
{
    QStringList names;
    for (QString n : kNormal)
        names << n.replace(QLatin1String("_MS_"), QLatin1String("_MS_") + suffix);
    return names;
}
// Four attack, four release, then four hold labels; every expected compressor list below follows
// this order.
const QStringList kCompressor = {"Ataque1", "Ataque2", "Ataque3", "Ataque4", "Release1", "Release2",
                                 "Release3", "Release4", "Hold1", "Hold2", "Hold3", "Hold4"};
const QStringList kPreDelays = {"PreDelayVeryFast", "PreDelayFast1", "PreDelayFast2",
                                "PreDelay_Half", "PreDelay_Slow", "PreDelay_VerySlow"};
const QStringList kDecays = {"Redonda_Reverb_1", "VeryLongReverb_1", "Cuadrada_Reverb_1", "Blanca_Reverb_1",
                             "Negra_Reverb_1", "Corchea_Reverb_1", "Sala_Reverb_1", "Sala_Reverb_2"};
const QStringList kEarly = {"Rarly_DLY_1", "Rarly_DLY_2", "Rarly_DLY_3", "Rarly_DLY_4", "Rarly_DLY_5", "Rarly_DLY_6"};
// The six pre-delay mode canvases; markedCheck scans them in this order.
const QStringList kChecks = {"CheckVeryFast", "CheckVeryFast2", "CheckVeryFast3", "Check_Half", "Check_Slow",
                             "Check_VerySlow"};

// Sets the alpha byte to fully opaque, so a bare 0xRRGGBB value compares equal to the opaque
// colour a control reports.
QColor rgb(QRgb v) { return QColor::fromRgb(v | 0xFF000000u); }
} // namespace

// Qt Test calls init before each slot and before each data row, so recorded messages and the
// message hook never carry over from one run to the next.
class TestTempo : public QObject {
    Q_OBJECT
    FakeServices desktop;
    // Not owned; set once in initTestCase and shared by every slot.
    Principal* w = nullptr;

    // Reads the Label of each name in the given order, so the result can be compared with an
    // expected list.
    QStringList texts(const QStringList& names)
    {
        QStringList out;
        for (const QString& n : names)
            out << w->control<Label>(n).text();
        return out;
    }

    // Types like a user: select all, type, press Return in the field.
    void typeAndReturn(const QString& tempo)
    {
        TextField& f = w->YourTEMPO();
        f.setFocus();
        f.selectAll();
        // Backspace on the full selection empties the field, so the typed text replaces whatever
        // was there.
        QTest::keyClick(&f, Qt::Key_Backspace);
        QTest::keyClicks(&f, tempo);
        // Return, not the Calculate button: the slots using this helper expect Return in the field
        // to run the calculation.
        QTest::keyClick(&f, Qt::Key_Return);
    }

    // Sends no key events, so nothing is calculated until Calculate or a selector is clicked.
    void setTempoText(const QString& text) { w->YourTEMPO().setText(text); }
    void clickCalculate() { QTest::mouseClick(&w->Calcular(), Qt::LeftButton); }
    // Clicks at the fixed point (60, 15) within the canvas rather than at its centre.
    void clickSelector(Canvas& c) { QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(60, 15)); }
    void calculate(const QString& tempo)
    {
        setTempoText(tempo);
        clickCalculate();
    }
    // Joins the names of all marked checks, so the result equals one name only when exactly that
    // check is marked, and is empty when none is.
    QString markedCheck()
    {
        QString on;
        for (const QString& c : kChecks)
            if (w->control<Canvas>(c).backdrop() == Pictures::CheckON())
                on += c;
        return on;
    }

    // Another pre-delay mode marked, as a click on it would leave it.
    void markOtherCheck()
    {
        // Set directly rather than by a click, so only the two backdrops change and nothing else a
        // click might do runs.
        w->Check_Slow().setBackdrop(Pictures::CheckON());
        w->CheckVeryFast().setBackdrop(Pictures::CheckOFF());
    }

private slots:
    // Waits for activation before any slot sends keys, so the focus that typeAndReturn sets lands
    // in a window that can take it.
    void initTestCase()
    {
        w = &Instance<Principal>();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void init()
    {
        desktop.messages.clear();
        desktop.whileMessageShown = nullptr;
    }

    // At 120 bpm a quarter note is 60000 / 120 = 500 ms, so Negra_MS_ shows 500 and Redonda_MS_ 4
    // × 500 = 2000. Dotted is 1.5 times, giving 750. Triplet is two thirds, where 1000 × 2 / 3 =
    // 666.666… shows 666.67 and 333.333… shows 333.34, since values are rounded up at the
    // hundredths.
    void calculateAt120()
    {
        typeAndReturn(QStringLiteral("120"));
        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(w->YourTEMPO().text(), QStringLiteral("120"));
        QCOMPARE(texts(kNormal), QStringList({"2000", "1000", "500", "250", "125", "62.5", "31.25", "15.63", "7.82", "3.91"}));
        QCOMPARE(texts(family("D")), QStringList({"3000", "1500", "750", "375", "187.5", "93.75", "46.88", "23.44", "11.72", "5.86"}));
        QCOMPARE(texts(family("T")), QStringList({"666.67", "333.34", "166.67", "83.34", "41.67", "20.84", "10.42", "5.21", "2.61", "1.31"}));
        QCOMPARE(texts(kCompressor), QStringList({"7.82", "15.63", "31.25", "62.5", "15.63", "31.25", "125", "171.88",
                                                  "3.91", "7.82", "15.63", "31.25"}));
        QCOMPARE(texts({"Release4COPIA", "Release4DVarTXT", "Release4TVarTXT"}), QStringList({"171.88", "257.82", "57.3"}));
        QCOMPARE(texts(kPreDelays), QStringList({"7.82", "15.63", "31.25", "62.5", "125", "250"}));
        // Each decay is a note length less the first pre-delay, 7.82: for example 2000 − 7.82 =
        // 1992.18 and 62.5 − 7.82 = 54.68.
        QCOMPARE(texts(kDecays), QStringList({"1992.18", "7992.18", "3992.18", "992.18", "492.18", "242.18", "54.68", "117.18"}));
        QCOMPARE(texts(kEarly), QStringList({"3.91", "7.82", "15.63", "31.25", "62.5", "125"}));

        // The normal family is selected everywhere the selection is kept.
        QCOMPARE(VariablesGlobales::ReverbFiguras, Currency::fromInt(1));
        QCOMPARE(texts({"MousemoveTXT", "MousemoveDTXT", "MousemoveTTXT"}), QStringList({"1", "0", "0"}));
        QCOMPARE(w->PanelNotas().selectedPage(), 0);
        QVERIFY(!w->SUB1().isHidden() && w->SUB2().isHidden() && w->SUB3().isHidden());
        QCOMPARE(w->BTNNORMAL().backdrop(), Pictures::BTN_NORMAL_PRESS());
        QCOMPARE(w->BTNDOTTED().backdrop(), Pictures::BTNDottedSOFT());
        QCOMPARE(w->BTNTRIPLET().backdrop(), Pictures::BTNTRIPLETSOFT());
        // Calculate leaves the fastest pre-delay mode marked and only its separator shown.
        QCOMPARE(markedCheck(), QStringLiteral("CheckVeryFast"));
        QVERIFY(!w->Separador_Predelay_1().isHidden());
        QVERIFY(w->Separador_Predelay_2().isHidden() && w->Separador_Predelay_3().isHidden());
        for (QWidget* c : std::initializer_list<QWidget*>{&w->BTN_Normal(), &w->BTN_Dotted(), &w->BTN_Tresillos(),
                                                          &w->BTNNORMAL(), &w->BTNDOTTED(), &w->BTNTRIPLET()})
            QVERIFY(c->isEnabled());
        QCOMPARE(w->Corchea_Reverb_1().textColour(), rgb(0x0124B5));
        QCOMPARE(w->Sala_Reverb_2().textColour(), rgb(0x0124B5));
        QCOMPARE(w->Redonda_Reverb_1().textColour(), rgb(0x021EAA));
        QCOMPARE(w->YourTEMPO().textColour(), QColor(Qt::black));
    }

    // The values binary doubles push one step up are part of the output.
    void otherTempos_data()
    {
        QTest::addColumn<QString>("tempo");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("values");
        // At 110 bpm the quarter note is 60000 / 110 = 545.4545…, which shows 545.46, and the
        // longer notes are multiples of that shown value: 1090.92 and 2181.84, not the rounded-up
        // exact 2181.82.
        QTest::newRow("110 normal") << "110" << kNormal
            << QStringList{"2181.84", "1090.92", "545.46", "272.73", "136.365", "68.19", "34.1", "17.05", "8.53", "4.27"};
        QTest::newRow("110 dotted") << "110" << family("D")
            << QStringList{"3272.76", "1636.38", "818.19", "409.1", "204.55", "102.28", "51.14", "25.57", "12.79", "6.4"};
        QTest::newRow("110 triplet") << "110" << family("T")
            << QStringList{"727.29", "363.65", "181.83", "90.92", "45.46", "22.73", "11.37", "5.69", "2.85", "1.43"};
        QTest::newRow("110 sums and decays") << "110"
            << QStringList{"Release4", "Release4DVarTXT", "Release4TVarTXT", "PreDelay_Slow", "Sala_Reverb_2",
                           "Redonda_Reverb_1", "Cuadrada_Reverb_1", "VeryLongReverb_1"}
            << QStringList{"187.515", "281.26", "62.52", "136.365", "127.835", "2173.31", "4355.15", "8718.83"};
        QTest::newRow("55") << "55"
            << QStringList{"Negra_MS_", "Redonda_MS_", "Blanca_MS_", "Redonda_MS_D", "Blanca_MS_D",
                           "Redonda_Reverb_1", "Cuadrada_Reverb_1", "VeryLongReverb_1"}
            << QStringList{"1090.91", "4363.65", "2181.83", "6545.47", "3272.74", "4346.6", "8710.25", "17437.55"};
        QTest::newRow("33") << "33" << QStringList{"Fusa_MS_T"} << QStringList{"75.77"};
        QTest::newRow("36") << "36" << QStringList{"Negra_MS_D", "Redonda_MS_D"} << QStringList{"2500.02", "10000.02"};
        QTest::newRow("300") << "300" << QStringList{"Redonda_MS_", "Extra2_MS_", "Extra1_MS_D", "Extra2_MS_T", "Sala_Reverb_1"}
                             << QStringList{"800", "1.57", "4.7", "0.53", "21.87"};
        QTest::newRow("30") << "30" << QStringList{"Redonda_MS_", "VeryLongReverb_1"} << QStringList{"8000", "31968.75"};
        // A leading blank is accepted and stays in the field; 60000 / 90 = 666.666… shows 666.67.
        QTest::newRow("leading blank") << " 90" << QStringList{"Negra_MS_"} << QStringList{"666.67"};
    }
    void otherTempos()
    {
        QFETCH(QString, tempo);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, values);
        typeAndReturn(tempo);
        // On failure, the recorded messages are printed joined by a vertical bar.
        QVERIFY2(desktop.messages.isEmpty(), qPrintable(desktop.messages.join(QLatin1Char('|'))));
        QCOMPARE(w->YourTEMPO().text(), tempo);
        QCOMPARE(texts(labels), values);
    }

    // Every text outside 30..300 ends in the message and the values of 120.
    void outOfRangeFallsBackTo120_data()
    {
        QTest::addColumn<QString>("tempo");
        // The test expects each of these refused, including 1e2 in exponent form and the range's
        // neighbours 29 and 301; *t is false only for the empty literal, which gets the row name
        // empty.
        for (const char* t : {"", "0", "-5", "abc", "inf", "nan", "1e2", "29", "301", ".5", "999", "+0"})
            QTest::newRow(*t ? t : "empty") << QString::fromLatin1(t);
    }
    void outOfRangeFallsBackTo120()
    {
        QFETCH(QString, tempo);
        // Starting from another tempo shows that the 120 values checked below come from the
        // fallback, not from what was already on screen.
        calculate(QStringLiteral("55"));  // something other than 120 first
        QString shownDuringMessage;
        QColor colourDuringMessage;
        // The fake desktop calls this while the message is up, capturing the field's text and
        // colour at that moment.
        desktop.whileMessageShown = [&](const QString&) {
            shownDuringMessage = w->YourTEMPO().text();
            colourDuringMessage = w->YourTEMPO().textColour();
        };
        typeAndReturn(tempo);
        QCOMPARE(desktop.messages, QStringList{kRangeMessage});
        QCOMPARE(shownDuringMessage, QStringLiteral("ERROR!"));
        QCOMPARE(colourDuringMessage, rgb(0xFF0015));
        // Once the message is gone, the field holds 120 in black and the labels carry the same
        // values as calculateAt120.
        QCOMPARE(w->YourTEMPO().text(), QStringLiteral("120"));
        QCOMPARE(w->YourTEMPO().textColour(), QColor(Qt::black));
        QCOMPARE(texts({"Redonda_MS_", "Extra2_MS_T", "Release4DVarTXT", "VeryLongReverb_1"}),
                 QStringList({"2000", "1.31", "257.82", "7992.18"}));
    }

    // Both ends of the range are inclusive; neither one records a message.
    void rangeEndsAreAccepted()
    {
        for (const QString& t : {QStringLiteral("30"), QStringLiteral("300")}) {
            typeAndReturn(t);
            QVERIFY(desktop.messages.isEmpty());
            QCOMPARE(w->YourTEMPO().text(), t);
        }
    }

    // Every text a user can leave in the field, at the number level: either a
    // tempo in range with finite, positive note lengths, or the fallback.
    void everyThreeCharacterText()
    {
        // Walks all 95³ = 857,375 texts of three printable ASCII characters through textToNumber
        // and Currency without touching the window; tempos outside 30..300 are skipped.
        QString text(3, QLatin1Char(' '));
        int accepted = 0;
        for (int a = 32; a < 127; ++a)
            for (int b = 32; b < 127; ++b)
                for (int c = 32; c < 127; ++c) {
                    text[0] = QLatin1Char(char(a));
                    text[1] = QLatin1Char(char(b));
                    text[2] = QLatin1Char(char(c));
                    const Currency tempo = Currency::fromDouble(textToNumber(text));
                    if (tempo < Currency::fromInt(30) || tempo > Currency::fromInt(300))
                        continue;
                    ++accepted;
                    // 60000 / 30 = 2000 and 60000 / 300 = 200, so every tempo in range must give a
                    // quarter note in 200..2000. The negated test also fails on NaN, which makes
                    // both comparisons false.
                    const double quarter = roundUpHundredths((Currency::fromInt(60000) / tempo).toDouble());
                    if (!(quarter >= 200 && quarter <= 2000))
                        QFAIL(qPrintable(text));
                }
        // Guards against the range check skipping every text, which would let the loop pass
        // without checking anything.
        QVERIFY(accepted > 0);
    }

    // Each family's decays are its own note lengths less its own first pre-delay: dotted 3000 −
    // 11.72 = 2988.28, and triplet 666.67 − 2.61 = 664.06.
    void selectorsAt120_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("values");  // compressor, pre-delays, decays, early reflections
        QTest::newRow("normal") << "BTNNORMAL" << 0 << QStringList{
            "7.82", "15.63", "31.25", "62.5", "15.63", "31.25", "125", "171.88", "3.91", "7.82", "15.63", "31.25",
            "7.82", "15.63", "31.25", "62.5", "125", "250",
            "1992.18", "7992.18", "3992.18", "992.18", "492.18", "242.18", "54.68", "117.18",
            "3.91", "7.82", "15.63", "31.25", "62.5", "125"};
        QTest::newRow("dotted") << "BTNDOTTED" << 1 << QStringList{
            "11.72", "23.44", "46.88", "93.75", "23.44", "46.88", "187.5", "257.82", "11.72", "5.86", "23.44", "46.88",
            "11.72", "23.44", "46.88", "93.75", "187.5", "375",
            "2988.28", "11988.28", "5988.28", "1488.28", "738.28", "363.28", "102.03", "175.78",
            "5.86", "11.72", "23.44", "46.88", "93.75", "187.5"};
        QTest::newRow("triplet") << "BTNTRIPLET" << 2 << QStringList{
            "2.61", "5.21", "10.42", "20.84", "5.21", "10.42", "41.67", "57.3", "2.61", "1.31", "5.21", "10.42",
            "2.61", "5.21", "10.42", "20.84", "41.67", "83.34",
            "664.06", "2664.07", "1330.73", "330.73", "164.06", "80.73", "38.23", "39.06",
            "1.31", "2.61", "5.21", "10.42", "20.84", "41.67"};
    }
    void selectorsAt120()
    {
        QFETCH(QString, selector);
        QFETCH(int, page);
        QFETCH(QStringList, values);
        calculate(QStringLiteral("120"));
        // Disturbs the pre-delay mark, a decay colour and the typed tempo, so the checks below
        // show what a selector click resets and what it keeps.
        markOtherCheck();
        w->Sala_Reverb_1().setTextColour(rgb(0xFF6D00));
        setTempoText(QStringLiteral("90"));  // typed but not calculated: the shown 120 values count
        clickSelector(w->control<Canvas>(selector));
        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(texts(kCompressor + kPreDelays + kDecays + kEarly), values);
        QCOMPARE(w->PanelNotas().selectedPage(), page);
        // The selected family is stored as page + 1: 1 for normal, 2 for dotted and 3 for triplet.
        QCOMPARE(VariablesGlobales::ReverbFiguras, Currency::fromInt(page + 1));
        const QStringList markers{"SUB1", "SUB2", "SUB3"};
        const QStringList flags{"MousemoveTXT", "MousemoveDTXT", "MousemoveTTXT"};
        // Only the selected page's marker is shown, and only its flag label reads 1.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(!w->control<Separator>(markers[i]).isHidden(), i == page);
            QCOMPARE(w->control<Label>(flags[i]).text(), i == page ? QStringLiteral("1") : QStringLiteral("0"));
        }
        // The click puts back the fastest mode and the decay colour changed above.
        QCOMPARE(markedCheck(), QStringLiteral("CheckVeryFast"));
        QCOMPARE(w->Sala_Reverb_1().textColour(), rgb(0x0124B5));
        const PicturePtr pressed[] = {Pictures::BTN_NORMAL_PRESS(), Pictures::BTNDottedPRESS(), Pictures::BTNTRIPLETPRESS()};
        const PicturePtr resting[] = {Pictures::BTN_NORMAL_SOFT(), Pictures::BTNDottedSOFT(), Pictures::BTNTRIPLETSOFT()};
        const QStringList selectors{"BTNNORMAL", "BTNDOTTED", "BTNTRIPLET"};
        // Only the selected canvas shows its pressed picture; the other two show their resting
        // ones.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w->control<Canvas>(selectors[i]).backdrop(), i == page ? pressed[i] : resting[i]);
        QCOMPARE(w->YourTEMPO().text(), QStringLiteral("90"));
    }

    void selectorRefusesAnEmptyTempo_data()
    {
        QTest::addColumn<QString>("tempo");
        // Texts the selector treats as no tempo: empty, zeros and letters.
        for (const char* t : {"", "0", "00", ".0", "abc"})
            QTest::newRow(*t ? t : "empty") << QString::fromLatin1(t);
    }
    void selectorRefusesAnEmptyTempo()
    {
        QFETCH(QString, tempo);
        calculate(QStringLiteral("120"));
        // Dotted first, so a refusal can be told apart from a return to the normal family.
        clickSelector(w->BTNDOTTED());
        // Marked after the dotted click, because that click would otherwise reset the mark to
        // CheckVeryFast.
        markOtherCheck();
        const QStringList all = kCompressor + kPreDelays + kDecays + kEarly;
        const QStringList before = texts(all);
        setTempoText(tempo);
        QString shown;
        QColor colour;
        desktop.whileMessageShown = [&](const QString&) {
            shown = w->YourTEMPO().text();
            colour = w->YourTEMPO().textColour();
        };
        clickSelector(w->BTNTRIPLET());
        // The refusal shows BPM in the field, in colour, while the message is up, then empties it
        // in black. It leaves the labels, page, stored family, mode mark and pictures as they
        // were.
        QCOMPARE(desktop.messages, QStringList{kEmptyMessage});
        QCOMPARE(shown, QStringLiteral("BPM"));
        QCOMPARE(colour, rgb(0xFF0015));
        QVERIFY(w->YourTEMPO().text().isEmpty());
        QCOMPARE(w->YourTEMPO().textColour(), QColor(Qt::black));
        QCOMPARE(texts(all), before);
        QCOMPARE(w->PanelNotas().selectedPage(), 1);
        QCOMPARE(VariablesGlobales::ReverbFiguras, Currency::fromInt(2));
        QCOMPARE(markedCheck(), QStringLiteral("Check_Slow"));
        QCOMPARE(w->BTNTRIPLET().backdrop(), Pictures::BTNTRIPLETSOFT());
        QCOMPARE(w->BTNDOTTED().backdrop(), Pictures::BTNDottedPRESS());
        QCOMPARE(texts({"MousemoveTXT", "MousemoveDTXT", "MousemoveTTXT"}), QStringList({"0", "1", "0"}));
    }

    void selectorAcceptsAnyOtherNumber()
    {
        // Both -5, which Calculate refuses, and .01 let a selector switch the page with no
        // message.
        for (const QString& t : {QStringLiteral("-5"), QStringLiteral(".01")}) {
            calculate(QStringLiteral("120"));
            setTempoText(t);
            clickSelector(w->BTNDOTTED());
            QVERIFY(desktop.messages.isEmpty());
            QCOMPARE(w->PanelNotas().selectedPage(), 1);
        }
    }

    void hoverPicturesFollowTheFlags()
    {
        calculate(QStringLiteral("120"));  // normal selected
        Canvas& normal = w->BTNNORMAL();
        Canvas& dotted = w->BTNDOTTED();
        // Hovering the unselected dotted canvas shows its hover picture and a pointing hand.
        QTest::mouseMove(&dotted, QPoint(30, 10));
        QCOMPARE(dotted.backdrop(), Pictures::BTNDottedMOVE());
        QCOMPARE(dotted.mouseCursor(), Cursor::PointingHand);
        // Leaving restores dotted's resting picture and the arrow, while the selected normal
        // canvas keeps its pressed picture under the mouse.
        QTest::mouseMove(&normal, QPoint(30, 10));  // leaves dotted, enters normal
        QCOMPARE(dotted.backdrop(), Pictures::BTNDottedSOFT());
        QCOMPARE(dotted.mouseCursor(), Cursor::Arrow);
        QCOMPARE(normal.backdrop(), Pictures::BTN_NORMAL_PRESS());
        // Moving off both canvases leaves the selected one pressed.
        QTest::mouseMove(w, QPoint(600, 120));
        QCOMPARE(normal.backdrop(), Pictures::BTN_NORMAL_PRESS());
    }

    void offWindowButtons()
    {
        calculate(QStringLiteral("120"));
        // Unlike the canvases, this button changes only the page, the marker and the compressor
        // values. The pre-delays and decays keep the normal values, the stored family stays 1 and
        // all three flags read 0.
        w->BTN_Dotted().click();
        QCOMPARE(w->PanelNotas().selectedPage(), 1);
        QVERIFY(w->SUB1().isHidden() && !w->SUB2().isHidden() && w->SUB3().isHidden());
        QCOMPARE(texts(kCompressor), QStringList({"11.72", "23.44", "46.88", "93.75", "23.44", "46.88", "187.5",
                                                  "257.82", "11.72", "5.86", "23.44", "46.88"}));
        QCOMPARE(w->PreDelayVeryFast().text(), QStringLiteral("7.82"));
        QCOMPARE(w->Redonda_Reverb_1().text(), QStringLiteral("1992.18"));
        QCOMPARE(VariablesGlobales::ReverbFiguras, Currency::fromInt(1));
        QCOMPARE(w->BTNNORMAL().backdrop(), Pictures::BTN_NORMAL_SOFT());
        QCOMPARE(texts({"MousemoveTXT", "MousemoveDTXT", "MousemoveTTXT"}), QStringList({"0", "0", "0"}));

        // Recalculated to restore the normal selection and its flag before the second button is
        // tried.
        calculate(QStringLiteral("120"));
        w->YourTEMPO().setText(QString());  // no tempo check here
        w->BTN_Tresillos().click();
        // The empty field brings no message, since this button does no tempo check.
        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(w->PanelNotas().selectedPage(), 2);
        QVERIFY(w->SUB1().isHidden() && w->SUB2().isHidden() && !w->SUB3().isHidden());
        QCOMPARE(texts(kCompressor), QStringList({"2.61", "5.21", "10.42", "20.84", "5.21", "10.42", "41.67",
                                                  "57.3", "2.61", "1.31", "5.21", "10.42"}));
        // Normal stays pressed and flagged, as the calculation left it.
        QCOMPARE(w->BTNNORMAL().backdrop(), Pictures::BTN_NORMAL_PRESS());
        QCOMPARE(w->MousemoveTXT().text(), QStringLiteral("1"));
    }

    void theKeyboardReachesTheOffWindowButtons()
    {
        calculate(QStringLiteral("120"));
        // Tab moves the focus along every focusable control, off-window ones too.
        w->YourTEMPO().setFocus();
        // At most 200 presses, so a focus chain that never reaches the button ends the loop
        // instead of hanging.
        for (int i = 0; i < 200 && QApplication::focusWidget() != &w->BTN_Dotted(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&w->BTN_Dotted()));
        // Space on the focused button activates it like a click.
        QTest::keyClick(&w->BTN_Dotted(), Qt::Key_Space);
        QCOMPARE(w->PanelNotas().selectedPage(), 1);
        QVERIFY(w->BTN_Dotted().focusPolicy() & Qt::TabFocus);
        QVERIFY(w->BTN_Tresillos().focusPolicy() & Qt::TabFocus);
        QVERIFY(w->Button6().focusPolicy() & Qt::TabFocus);
    }
};

BRIVANE_TEST_MAIN(TestTempo)

#include "test_tempo.moc"
