// The note frequency panel inside the real main window, on its own tab,
// driven with mouse moves and clicks on its checks and its readout.

#include "program_test.h"
#include "app/globals.h"
#include "platform/pictures.h"
#include "fake_services.h"
#include "main_window/principal.h"
#include "numbers/numbertext.h"

#include <QtTest>

#include <memory>

namespace {
const QStringList kNotes = {"Check_NOTA_A", "Check_NOTA_AS", "Check_NOTA_B", "Check_NOTA_C",
                            "Check_NOTA_CS", "Check_NOTA_D", "Check_NOTA_DS", "Check_NOTA_E",
                            "Check_NOTA_F", "Check_NOTA_FS", "Check_NOTA_G", "Check_NOTA_GS"};
const QStringList kOctaves = {"Check_Octave_0", "Check_Octave_1", "Check_Octave_2",
                              "Check_Octave_3", "Check_Octave_4", "Check_Octave_5",
                              "Check_Octave_6", "Check_Octave_7", "Check_Octave_8"};
const QStringList kSystems = {"Radio_Sistema_1", "Radio_Sistema_2"};

// Short names used by the tables below.
QString noteCheck(const QString& note)
{
    QString n = note;
    return QStringLiteral("Check_NOTA_") + n.replace(QLatin1Char('#'), QLatin1Char('S'));
}
QString octaveCheck(int k) { return QStringLiteral("Check_Octave_%1").arg(k); }
QString systemCheck(int s) { return QStringLiteral("Radio_Sistema_%1").arg(s); }

const QPoint kPanelInWindow(31, 451);
const QColor kOrange(0xFF, 0x92, 0x00);
const QColor kGreen(0x00, 0x99, 0x00);

QString text(Currency c) { return numberToText(c); }
} // namespace

class TestFrequencies : public QObject {
    Q_OBJECT
    FakeServices desktop;
    Principal* w = nullptr;
    Frequencies* f = nullptr;

    Canvas& check(const QString& name) const { return f->control<Canvas>(name); }
    void click(const QString& name) { QTest::mouseClick(&check(name), Qt::LeftButton, {}, QPoint(8, 8)); }
    QString readout() const { return f->FRECUENCIA_NOTA().text(); }
    void leave() { QTest::mouseMove(w, QPoint(640, 120)); }

    // The members of a group that show CheckON; a member showing neither
    // picture is listed with a "?".
    QString chosen(const QStringList& group) const
    {
        QStringList on;
        for (const QString& name : group) {
            const PicturePtr shown = check(name).backdrop();
            if (shown == Pictures::CheckON())
                on << name;
            else if (shown != Pictures::CheckOFF())
                on << name + QLatin1Char('?');
        }
        return on.join(QLatin1Char(','));
    }
    QString choice() const { return chosen(kNotes) + QLatin1Char('|') + chosen(kOctaves) + QLatin1Char('|') + chosen(kSystems); }

    void choose(const QString& note, int octave, int system)
    {
        click(noteCheck(note));
        click(octaveCheck(octave));
        click(systemCheck(system));
    }

    // Note A, octave 0, numbering system 1, as the opening step leaves them.
    void expectOpeningState()
    {
        using namespace VariablesGlobales;
        QCOMPARE(choice(), QStringLiteral("Check_NOTA_A|Check_Octave_0|Radio_Sistema_1"));
        QCOMPARE(readout(), QStringLiteral("55"));
        QCOMPARE(Radio_Sistema, std::int64_t{1});
        QCOMPARE(text(NOTA), QStringLiteral("55"));
        QCOMPARE(text(NOTA2), QStringLiteral("27.5"));
        QCOMPARE(text(OCTAVA), QStringLiteral("1"));
        QCOMPARE(text(FRECUENCIA), QStringLiteral("55"));
    }

private slots:
    void initTestCase()
    {
        w = &Instance<Principal>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        f = &w->Frequencies1();

        // The "Frequencies" tab, clicked as a user does.
        const QPoint tab = w->COMPTAB().mapTo(w, TabPanel::tabCentre(3));
        QWidget* bar = w->childAt(tab);
        QVERIFY(bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->mapFrom(w, tab));
        QCOMPARE(w->COMPTAB().currentPage(), 3);
        QVERIFY(f->isVisible());
    }

    // Must run first: the state the opening step leaves.
    void stateAfterStartUp()
    {
        expectOpeningState();
        QCOMPARE(f->FRECUENCIA_NOTA().textColour(), kOrange);
    }

    // Before any opening step: nothing chosen, the design text, no global touched.
    void aNewPanelChoosesNothing()
    {
        const Currency nota = VariablesGlobales::NOTA;
        const Currency frequency = VariablesGlobales::FRECUENCIA;
        std::unique_ptr<EmbeddedPanel> fresh(constructPanel<Frequencies>());
        auto& panel = dynamic_cast<Frequencies&>(*fresh);
        QCOMPARE(panel.size(), QSize(598, 309));
        QCOMPARE(panel.controlsInOrder().size(), size_t(25));
        for (const QStringList* group : {&kNotes, &kOctaves, &kSystems})
            for (const QString& name : *group)
                QCOMPARE(panel.control<Canvas>(name).backdrop(), Pictures::CheckOFF());
        QCOMPARE(panel.Frecuencias_EQ().backdrop(), Pictures::Frecuencias());
        QCOMPARE(panel.FRECUENCIA_NOTA().text(), QStringLiteral("FREQ"));
        QCOMPARE(panel.FRECUENCIA_NOTA().textColour(), kOrange);
        QCOMPARE(VariablesGlobales::NOTA, nota);
        QCOMPARE(VariablesGlobales::FRECUENCIA, frequency);

        // Its design text holds no number: a click copies 0.
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::mouseClick(&panel.FRECUENCIA_NOTA(), Qt::LeftButton, {}, QPoint(100, 10));
        QCOMPARE(desktop.clipboard, QStringLiteral("0"));
        QCOMPARE(panel.FRECUENCIA_NOTA().text(), QStringLiteral("FREQ"));
    }

    // Window coordinates are the panel's plus 31,451; each control is the
    // one the pointer finds at its middle.
    void eachControlStandsAtItsPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("inPanel");
        QTest::newRow("background") << "Frecuencias_EQ" << QRect(0, 0, 607, 308);
        const std::pair<const char*, QPoint> checks[] = {
            {"Check_NOTA_A", {82, 100}},     {"Check_NOTA_AS", {172, 122}},   {"Check_NOTA_B", {82, 129}},
            {"Check_NOTA_C", {82, 158}},     {"Check_NOTA_CS", {172, 151}},   {"Check_NOTA_D", {82, 184}},
            {"Check_NOTA_DS", {172, 180}},   {"Check_NOTA_E", {82, 211}},     {"Check_NOTA_F", {82, 236}},
            {"Check_NOTA_FS", {172, 209}},   {"Check_NOTA_G", {82, 262}},     {"Check_NOTA_GS", {172, 235}},
            {"Check_Octave_0", {351, 110}},  {"Check_Octave_1", {351, 137}},  {"Check_Octave_2", {351, 163}},
            {"Check_Octave_3", {351, 190}},  {"Check_Octave_4", {471, 100}},  {"Check_Octave_5", {471, 128}},
            {"Check_Octave_6", {471, 155}},  {"Check_Octave_7", {471, 183}},  {"Check_Octave_8", {471, 210}},
            {"Radio_Sistema_1", {269, 252}}, {"Radio_Sistema_2", {269, 271}},
        };
        for (const auto& [name, at] : checks)
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(at, QSize(16, 17));
        QTest::newRow("readout") << "FRECUENCIA_NOTA" << QRect(412, 257, 117, 20);
    }
    void eachControlStandsAtItsPlace()
    {
        QFETCH(QString, name);
        QFETCH(QRect, inPanel);
        QWidget& c = f->control<Control>(name).widget();
        QCOMPARE(QRect(c.mapTo(f, QPoint(0, 0)), c.size()), inPanel);
        const QPoint middle = inPanel.center() + kPanelInWindow;
        QWidget* hit = w->childAt(middle);
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), name);
        if (name != QLatin1String("Frecuencias_EQ"))
            QCOMPARE(c.parentWidget(), &f->Frecuencias_EQ());
    }

    void theReadoutLooksAsDesigned()
    {
        Label& r = f->FRECUENCIA_NOTA();
        QCOMPARE(r.font().pixelSize(), 20);
        QVERIFY(r.font().bold());
        QVERIFY(!r.font().italic());
        QVERIFY(!r.font().underline());
        QCOMPARE(r.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(r.toolTip(), QStringLiteral("Click to copy!"));
        QVERIFY(!r.wordWrap());
        QCOMPARE(r.textInteractionFlags(), Qt::NoTextInteraction);
        // The widest value, B in octave 8, fits the box.
        r.setText(QStringLiteral("15804.27"));
        QVERIFY(r.sizeHint().width() <= r.width());
        r.setText(QStringLiteral("55"));
    }

    // A press ticks its own check and unticks the rest of its group only;
    // the pointer over a check shows the pointing hand.
    void aClickChoosesWithinItsGroupOnly_data()
    {
        QTest::addColumn<QString>("name");
        for (const QStringList* group : {&kNotes, &kOctaves, &kSystems})
            for (const QString& name : *group)
                QTest::newRow(qPrintable(name)) << name;
    }
    void aClickChoosesWithinItsGroupOnly()
    {
        QFETCH(QString, name);
        // Start away from the start-up choice, so every check changes something.
        choose(QStringLiteral("F"), 6, 2);
        const QString before = choice();
        QCOMPARE(before, QStringLiteral("Check_NOTA_F|Check_Octave_6|Radio_Sistema_2"));

        Canvas& c = check(name);
        c.setMouseCursor(Cursor::Arrow);
        QTest::mouseMove(&c, QPoint(5, 5));
        QCOMPARE(c.mouseCursor(), Cursor::PointingHand);
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, 5));

        QStringList expected = before.split(QLatin1Char('|'));
        const int group = kNotes.contains(name) ? 0 : kOctaves.contains(name) ? 1 : 2;
        expected[group] = name;
        QCOMPARE(choice(), expected.join(QLatin1Char('|')));
        leave();
    }

    // Where and with which button the press lands plays no part.
    void anyPressOnACheckChooses()
    {
        choose(QStringLiteral("A"), 0, 1);
        QTest::mouseClick(&check(QStringLiteral("Check_NOTA_E")), Qt::RightButton, {}, QPoint(0, 0));
        QCOMPARE(chosen(kNotes), QStringLiteral("Check_NOTA_E"));
        QCOMPARE(readout(), QStringLiteral("41.21"));
        QTest::mouseClick(&check(QStringLiteral("Check_Octave_2")), Qt::MiddleButton, {}, QPoint(15, 16));
        QCOMPARE(chosen(kOctaves), QStringLiteral("Check_Octave_2"));
        QCOMPARE(readout(), QStringLiteral("164.82"));  // 41.2034 x 4 = 164.8136
    }

    // The note table to four decimals, and its half kept by the one quotient
    // rule of the program (nearest, halves away from zero).
    void aNoteStoresItsFrequencyAndHalf_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("nota2");
        QTest::newRow("A") << "A" << "55" << "27.5";
        QTest::newRow("A#") << "A#" << "58.2705" << "29.1353";
        QTest::newRow("B") << "B" << "61.7354" << "30.8677";
        QTest::newRow("C") << "C" << "32.7032" << "16.3516";
        QTest::newRow("C#") << "C#" << "34.6478" << "17.3239";
        QTest::newRow("D") << "D" << "36.7081" << "18.3541";
        QTest::newRow("D#") << "D#" << "38.8909" << "19.4455";
        QTest::newRow("E") << "E" << "41.2034" << "20.6017";
        QTest::newRow("F") << "F" << "43.6535" << "21.8268";
        QTest::newRow("F#") << "F#" << "46.2493" << "23.1247";
        QTest::newRow("G") << "G" << "48.9994" << "24.4997";
        QTest::newRow("G#") << "G#" << "51.9131" << "25.9566";
    }
    void aNoteStoresItsFrequencyAndHalf()
    {
        QFETCH(QString, note);
        QFETCH(QString, nota);
        QFETCH(QString, nota2);
        choose(QStringLiteral("G"), 5, 2);
        click(noteCheck(note));
        QCOMPARE(text(VariablesGlobales::NOTA), nota);
        QCOMPARE(text(VariablesGlobales::NOTA2), nota2);
        // The other two choices stay as they were.
        QCOMPARE(text(VariablesGlobales::OCTAVA), QStringLiteral("32"));
        QCOMPARE(VariablesGlobales::Radio_Sistema, std::int64_t{2});
    }

    void anOctaveStoresItsMultiplier()
    {
        choose(QStringLiteral("C#"), 0, 1);
        const Currency nota = VariablesGlobales::NOTA;
        const QStringList multipliers = {"1", "2", "4", "8", "16", "32", "64", "128", "256"};
        // Downwards, so that each click changes the value.
        for (int k = 8; k >= 0; --k) {
            click(octaveCheck(k));
            QCOMPARE(text(VariablesGlobales::OCTAVA), multipliers[k]);
        }
        QCOMPARE(VariablesGlobales::NOTA, nota);
        QCOMPARE(VariablesGlobales::Radio_Sistema, std::int64_t{1});
    }

    // Every shown value is the exact product rounded up to the next hundredth.
    // Each row is reached three ways, so that the value is formed once by a
    // note click, once by a system click and once by an octave click.
    void theFrequencyShown_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("octave");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("shown");
        QSet<QString> tags;
        auto row = [&](const char* note, int octave, int system, const char* shown) {
            const QString tag = QStringLiteral("%1 octave %2 system %3").arg(QLatin1String(note)).arg(octave).arg(system);
            if (tags.contains(tag))
                return;
            tags.insert(tag);
            QTest::newRow(qPrintable(tag)) << QString::fromLatin1(note) << octave << system << QString::fromLatin1(shown);
        };

        // Octave 0, both systems: 32.7032 -> 32.71, 48.9994 -> 49, 24.4997 -> 24.5, ...
        const char* octave0[][3] = {
            {"A", "55", "27.5"},      {"A#", "58.28", "29.14"}, {"B", "61.74", "30.87"},
            {"C", "32.71", "16.36"},  {"C#", "34.65", "17.33"}, {"D", "36.71", "18.36"},
            {"D#", "38.9", "19.45"},  {"E", "41.21", "20.61"},  {"F", "43.66", "21.83"},
            {"F#", "46.25", "23.13"}, {"G", "49", "24.5"},      {"G#", "51.92", "25.96"},
        };
        for (const auto& r : octave0) {
            row(r[0], 0, 1, r[1]);
            row(r[0], 0, 2, r[2]);
        }

        // A and C through every octave.
        const char* a1[] = {"55", "110", "220", "440", "880", "1760", "3520", "7040", "14080"};
        const char* a2[] = {"27.5", "55", "110", "220", "440", "880", "1760", "3520", "7040"};
        const char* c1[] = {"32.71", "65.41", "130.82", "261.63", "523.26", "1046.51", "2093.01", "4186.01", "8372.02"};
        const char* c2[] = {"16.36", "32.71", "65.41", "130.82", "261.63", "523.26", "1046.51", "2093.01", "4186.01"};
        for (int k = 0; k <= 8; ++k) {
            row("A", k, 1, a1[k]);
            row("A", k, 2, a2[k]);
            row("C", k, 1, c1[k]);
            row("C", k, 2, c2[k]);
        }

        // One pitch, two numberings: octave 3 of system 1 is octave 4 of system 2.
        // F# 46.2493 x 8 = 369.9944 -> 370; G 48.9994 x 8 = 391.9952 -> 392.
        const char* fourth[][2] = {
            {"C", "261.63"}, {"C#", "277.19"}, {"D", "293.67"}, {"D#", "311.13"}, {"E", "329.63"}, {"F", "349.23"},
            {"F#", "370"},   {"G", "392"},     {"G#", "415.31"}, {"A", "440"},    {"A#", "466.17"}, {"B", "493.89"},
        };
        for (const auto& r : fourth) {
            row(r[0], 3, 1, r[1]);
            row(r[0], 4, 2, r[1]);
        }

        // The extremes: B 61.7354 x 256 = 15804.2624, 30.8677 x 256 = 7902.1312.
        row("B", 8, 1, "15804.27");
        row("B", 8, 2, "7902.14");
        // 58.2705 x 256 = 14917.248: the table value must be exact to the last digit.
        row("A#", 8, 1, "14917.25");
        row("A#", 7, 1, "7458.63");
        row("D", 7, 1, "4698.64");
        row("D", 8, 1, "9397.28");
        row("F#", 5, 1, "1479.98");

        // System 2 at high octaves, where the halving of an odd last digit
        // shows: the half is kept at its upper neighbour (29.13525 -> 29.1353).
        const char* halved[][5] = {
            {"A#", "932.33", "1864.66", "3729.32", "7458.64"},
            {"D", "587.34", "1174.67", "2349.33", "4698.65"},
            {"D#", "622.26", "1244.52", "2489.03", "4978.05"},
            {"F", "698.46", "1396.92", "2793.84", "5587.67"},
            {"F#", "740", "1479.99", "2959.97", "5919.93"},
            {"G#", "830.62", "1661.23", "3322.45", "6644.89"},
        };
        for (const auto& r : halved)
            for (int k = 5; k <= 8; ++k)
                row(r[0], k, 2, r[k - 4]);
    }
    void theFrequencyShown()
    {
        QFETCH(QString, note);
        QFETCH(int, octave);
        QFETCH(int, system);
        QFETCH(QString, shown);
        const QString otherNote = note == QLatin1String("G") ? QStringLiteral("E") : QStringLiteral("G");

        // Last click on the note.
        click(systemCheck(system));
        click(octaveCheck(octave));
        click(noteCheck(otherNote));
        click(noteCheck(note));
        QCOMPARE(readout(), shown);
        QCOMPARE(text(VariablesGlobales::FRECUENCIA), shown);

        // Last click on the numbering system.
        click(systemCheck(3 - system));
        QVERIFY(readout() != shown);
        click(systemCheck(system));
        QCOMPARE(readout(), shown);
        QCOMPARE(text(VariablesGlobales::FRECUENCIA), shown);

        // Last click on the octave.
        click(octaveCheck((octave + 1) % 9));
        QVERIFY(readout() != shown);
        click(octaveCheck(octave));
        QCOMPARE(readout(), shown);
        QCOMPARE(text(VariablesGlobales::FRECUENCIA), shown);

        QCOMPARE(choice(), noteCheck(note) + QLatin1Char('|') + octaveCheck(octave) + QLatin1Char('|') + systemCheck(system));
    }

    // A system click keeps the note and the octave; the next clicks compute in it.
    void switchingTheNumbering()
    {
        using namespace VariablesGlobales;
        choose(QStringLiteral("A"), 0, 1);
        QCOMPARE(readout(), QStringLiteral("55"));

        click(QStringLiteral("Radio_Sistema_2"));
        QCOMPARE(readout(), QStringLiteral("27.5"));
        QCOMPARE(Radio_Sistema, std::int64_t{2});
        QCOMPARE(choice(), QStringLiteral("Check_NOTA_A|Check_Octave_0|Radio_Sistema_2"));
        QCOMPARE(text(NOTA), QStringLiteral("55"));
        QCOMPARE(text(OCTAVA), QStringLiteral("1"));

        click(QStringLiteral("Radio_Sistema_1"));
        QCOMPARE(readout(), QStringLiteral("55"));
        QCOMPARE(Radio_Sistema, std::int64_t{1});
        QCOMPARE(choice(), QStringLiteral("Check_NOTA_A|Check_Octave_0|Radio_Sistema_1"));

        click(QStringLiteral("Radio_Sistema_2"));
        click(QStringLiteral("Check_Octave_4"));
        QCOMPARE(readout(), QStringLiteral("440"));
        click(QStringLiteral("Check_NOTA_C"));
        QCOMPARE(readout(), QStringLiteral("261.63"));
        click(QStringLiteral("Radio_Sistema_1"));
        QCOMPARE(readout(), QStringLiteral("523.26"));
    }

    // A press on the check already chosen does its whole work again.
    void aSecondPressRepeatsTheWork_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("note") << "Check_NOTA_DS";
        QTest::newRow("octave") << "Check_Octave_7";
        QTest::newRow("system") << "Radio_Sistema_2";
    }
    void aSecondPressRepeatsTheWork()
    {
        QFETCH(QString, name);
        choose(QStringLiteral("D#"), 7, 2);
        const QString pictures = choice();
        QCOMPARE(readout(), QStringLiteral("2489.03"));

        f->FRECUENCIA_NOTA().setText(QStringLiteral("stale"));
        VariablesGlobales::FRECUENCIA = Currency();
        click(name);
        QCOMPARE(choice(), pictures);
        QCOMPARE(readout(), QStringLiteral("2489.03"));
        QCOMPARE(text(VariablesGlobales::FRECUENCIA), QStringLiteral("2489.03"));
        QCOMPARE(text(VariablesGlobales::NOTA2), QStringLiteral("19.4455"));
        QCOMPARE(text(VariablesGlobales::OCTAVA), QStringLiteral("128"));
    }

    // A numbering the panel never stores computes nothing: the choice is
    // still recorded, the shown value stays.
    void anUnknownNumberingShowsNoNewValue()
    {
        using namespace VariablesGlobales;
        choose(QStringLiteral("A"), 3, 1);
        QCOMPARE(readout(), QStringLiteral("440"));
        for (std::int64_t unknown : {std::int64_t{0}, std::int64_t{3}, std::int64_t{-1}}) {
            Radio_Sistema = unknown;
            click(QStringLiteral("Check_Octave_5"));
            click(QStringLiteral("Check_NOTA_B"));
            QCOMPARE(readout(), QStringLiteral("440"));
            QCOMPARE(text(FRECUENCIA), QStringLiteral("440"));
            QCOMPARE(text(OCTAVA), QStringLiteral("32"));
            QCOMPARE(text(NOTA), QStringLiteral("61.7354"));
            QCOMPARE(chosen(kOctaves), QStringLiteral("Check_Octave_5"));
            QCOMPARE(chosen(kNotes), QStringLiteral("Check_NOTA_B"));
            click(QStringLiteral("Check_NOTA_A"));
            click(QStringLiteral("Check_Octave_3"));
        }
        // 61.7354 x 32 = 1975.5328
        click(QStringLiteral("Check_NOTA_B"));
        click(QStringLiteral("Check_Octave_5"));
        click(QStringLiteral("Radio_Sistema_1"));
        QCOMPARE(readout(), QStringLiteral("1975.54"));
    }

    // Green with the pointing hand under the pointer, orange again when it
    // leaves; the tooltip is the label's own, so no code shows one.
    void theReadoutUnderThePointer()
    {
        Label& r = f->FRECUENCIA_NOTA();
        leave();
        desktop.calls.clear();
        QCOMPARE(r.textColour(), kOrange);

        QEnterEvent enter(QPointF(60, 10), QPointF(60, 10), r.mapToGlobal(QPointF(60, 10)));
        QCoreApplication::sendEvent(&r, &enter);
        QCOMPARE(r.textColour(), kOrange);
        QCOMPARE(r.mouseCursor(), Cursor::Arrow);

        QTest::mouseMove(&r, QPoint(60, 10));
        QCOMPARE(r.textColour(), kGreen);
        QCOMPARE(r.mouseCursor(), Cursor::PointingHand);
        r.setTextColour(kOrange);
        QTest::mouseMove(&r, QPoint(61, 11));
        QCOMPARE(r.textColour(), kGreen);  // on every move

        leave();
        QCOMPARE(r.textColour(), kOrange);
        QCOMPARE(r.mouseCursor(), Cursor::Arrow);
        QVERIFY(!desktop.tooltipShown);
        QVERIFY(desktop.calls.filter(QStringLiteral("tooltip"), Qt::CaseInsensitive).isEmpty());
    }

    // A click puts the shown number on the clipboard and changes nothing shown.
    void aClickCopiesTheShownNumber_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("octave");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("copied");
        QTest::newRow("highest") << "B" << 8 << 1 << "15804.27";
        QTest::newRow("lowest") << "C" << 0 << 2 << "16.36";
        QTest::newRow("whole") << "A" << 4 << 1 << "880";
        QTest::newRow("one decimal") << "D#" << 0 << 1 << "38.9";
    }
    void aClickCopiesTheShownNumber()
    {
        QFETCH(QString, note);
        QFETCH(int, octave);
        QFETCH(int, system);
        QFETCH(QString, copied);
        choose(note, octave, system);
        Label& r = f->FRECUENCIA_NOTA();
        QTest::mouseMove(&r, QPoint(90, 10));
        desktop.clipboard = QStringLiteral("untouched");
        QTest::mouseClick(&r, Qt::LeftButton, {}, QPoint(90, 10));
        QCOMPARE(desktop.clipboard, copied);
        QCOMPARE(r.text(), copied);
        QCOMPARE(r.textColour(), kGreen);
        QCOMPARE(r.mouseCursor(), Cursor::PointingHand);  // no copy cursor
        leave();
    }

    // The opening step's choice, whatever the panel showed before and
    // whichever numbering was selected, without a handler's help.
    void theOpeningStateOverAnyChoice()
    {
        using namespace VariablesGlobales;
        choose(QStringLiteral("F#"), 5, 2);
        QCOMPARE(readout(), QStringLiteral("740"));
        for (const QString& name : kNotes + kOctaves + kSystems)
            check(name).setBackdrop(Pictures::CheckON());

        f->setInitialState();
        expectOpeningState();

        Radio_Sistema = 7;
        f->setInitialState();
        QCOMPARE(readout(), QStringLiteral("55"));
        QCOMPARE(Radio_Sistema, std::int64_t{1});
    }
};

BRIVANE_TEST_MAIN(TestFrequencies)

#include "test_frequencies.moc"
