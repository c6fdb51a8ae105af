// The harmonics panel on the main window's fourth tab, driven with real mouse
// events at window coordinates: whatever lies on top there gets the click.

#include "program_test.h"
#include "app/globals.h"
#include "platform/pictures.h"
#include "fake_services.h"
#include "main_window/principal.h"
#include "numbers/numbertext.h"

#include <QtTest>

#include <memory>

namespace G = VariablesGlobales;

namespace {
// Twelve note checks, ordered from A through G#. A row's note tag such as "AS" completes a name
// from this list, while an octave index k picks kOctaveChecks[k] and a system number s picks
// kSystemRadios[s - 1].
const QStringList kNoteChecks = {"Check_NOTA_A_Armo",  "Check_NOTA_AS_Armo", "Check_NOTA_B_Armo",
                                 "Check_NOTA_C_Armo",  "Check_NOTA_CS_Armo", "Check_NOTA_D_Armo",
                                 "Check_NOTA_DS_Armo", "Check_NOTA_E_Armo",  "Check_NOTA_F_Armo",
                                 "Check_NOTA_FS_Armo", "Check_NOTA_G_Armo",  "Check_NOTA_GS_Armo"};
const QStringList kOctaveChecks = {"Check_Octave_0_Armo", "Check_Octave_1_Armo", "Check_Octave_2_Armo",
                                   "Check_Octave_3_Armo", "Check_Octave_4_Armo", "Check_Octave_5_Armo"};
const QStringList kSystemRadios = {"Radio_Sistema_1_Armo", "Radio_Sistema_2_Armo"};
// 12 notes + 6 octaves + 2 systems = 20 names. checksOn() reports names in this order, so every
// expected list reads note, octave, system, and with three chosen the other 17 are off.
const QStringList kAllChecks = kNoteChecks + kOctaveChecks + kSystemRadios;
// The four result labels are looked up through the window, not the panel. Their texts are what
// shown() compares and what a click copies.
const QStringList kResults = {"Armonico1", "Armonico2", "Armonico3", "Armonico4"};

// The tests show Armonico1 turning this colour while the pointer is over it or over the note name.
const QColor kGreen(0x00, 0x99, 0x00);
// Armonico1's colour after the pointer leaves, whatever it was before. The start state shows it
// too.
const QColor kOrange(0xFF, 0x92, 0x00);
// Armonico2 to Armonico4 keep this colour through the hovering in theNoteNameLightsUpTheNote.
const QColor kDeepBlue(0x02, 0x1E, 0xAA);

// Expected amounts are built the same way as the program's own, so QCOMPARE compares Currency with
// Currency and never a double.
Currency money(double value) { return Currency::fromDouble(value); }
Currency whole(int value) { return Currency::fromInt(value); }
} // namespace

// Failure messages show the numbers.
char* toString(const Currency& value) { return qstrdup(qPrintable(numberToText(value))); }

// Each slot runs in declaration order against the one shared window. cleanup() brings back note A,
// octave 0 and system 1 after every test, so each test starts from the state startState checks.
class TestHarmonics : public QObject {
    Q_OBJECT
    FakeServices desktop;
    // Set once in initTestCase and used by every helper to map points into window coordinates.
    Principal* w = nullptr;
    Harmonics* panel = nullptr;
    // Counts every clickCheck across the whole run and is never reset. The spot a click lands on
    // therefore depends on how many clicks came before.
    int clicks = 0;

    // The radios are looked up as Canvas too, so one lookup and one backdrop comparison serve all
    // 20 entries of kAllChecks.
    Canvas& check(const QString& name) { return panel->control<Canvas>(name); }

    // The middle of a control in window coordinates.
    QPoint centreOf(QWidget& c) { return c.mapTo(w, c.rect().center()); }

    // Clicks the window at a point of `target`, after making sure that the
    // target is what the user would hit there.
    bool clickOn(QWidget& target, QPoint inside)
    {
        // The point is taken in window coordinates because the click must go to whatever the
        // window has on top there, as it would for a user.
        const QPoint p = target.mapTo(w, inside);
        QWidget* hit = w->childAt(p);
        // A covered or misplaced control fails here with a warning naming what lies there.
        // Otherwise the event would reach some other widget and the test would pass or fail for
        // the wrong reason.
        if (hit != &target) {
            qWarning("at %d,%d lies %s, not %s", p.x(), p.y(), hit ? qPrintable(hit->objectName()) : "nothing",
                     qPrintable(target.objectName()));
            return false;
        }
        // The pointer moves there first, so enter and hover handling runs before the press, as
        // with a real mouse.
        QTest::mouseMove(w, p);
        // The window point is mapped back into the hit widget's own coordinates, because
        // mouseClick takes a position local to the widget it is sent to.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(w, p));
        return true;
    }
    // Where within a check the click lands does not matter: vary it.
    bool clickCheck(const QString& name)
    {
        // All four spots fall inside a 16x17 check. (15,16) is its bottom-right pixel, and (0,0)
        // its top-left.
        static const QPoint spots[] = {{8, 8}, {0, 0}, {15, 16}, {3, 12}};
        return clickOn(check(name), spots[clicks++ % 4]);
    }

    QStringList shown()
    {
        QStringList texts;
        for (const QString& n : kResults)
            texts << w->control<Label>(n).text();
        return texts;
    }
    QStringList checksOn()
    {
        QStringList on;
        for (const QString& n : kAllChecks)
            if (check(n).backdrop() == Pictures::CheckON())
                on << n;
        return on;
    }
    int checksOff()
    {
        int off = 0;
        for (const QString& n : kAllChecks)
            off += check(n).backdrop() == Pictures::CheckOFF();
        return off;
    }
    // (640,120) lies above the panel, whose top is at y 451 in the window. Moving there makes
    // every panel control see the pointer leave.
    void leave() { QTest::mouseMove(w, QPoint(640, 120)); }

private slots:
    void initTestCase()
    {
        w = &Instance<Principal>();
        // Later clicks rely on childAt, so the window must be exposed and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        panel = &w->Harmonics1();
        // Both pictures must be loaded and distinct. Otherwise checksOn and checksOff could not
        // tell a chosen control from an unchosen one.
        QVERIFY(Pictures::CheckON() && Pictures::CheckOFF() && Pictures::CheckON() != Pictures::CheckOFF());

        // Show the "Harmonics" tab with a click on its tab.
        TabPanel& tabs = w->COMPTAB();
        // tabCentre(4) is in the tab panel's coordinates. The child found there gets the click at
        // the same point mapped into its own coordinates.
        QWidget* strip = tabs.childAt(TabPanel::tabCentre(4));
        QVERIFY(strip);
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->mapFrom(&tabs, TabPanel::tabCentre(4)));
        // Page 4 must now be current, or the panel is hidden and every later childAt would miss
        // its controls.
        QCOMPARE(tabs.currentPage(), 4);
        QVERIFY(panel->isVisible());
    }

    // Back to note A, octave 0 and system 1 the way a user gets there.
    void cleanup()
    {
        // Moving away first ends any hover a test left behind, so the resetting clicks start from
        // a pointer outside the controls.
        leave();
        // The note goes first, then the octave, then the system. If any click is refused, the next
        // test would start from a mixed state, so each one is verified.
        QVERIFY(clickCheck(QStringLiteral("Check_NOTA_A_Armo")));
        QVERIFY(clickCheck(QStringLiteral("Check_Octave_0_Armo")));
        QVERIFY(clickCheck(QStringLiteral("Radio_Sistema_1_Armo")));
        leave();
    }

    // Runs first: the state the opening step leaves.
    void startState()
    {
        // Values at A, octave 0, system 1. 164.82 is twice 82.4069 = 164.8138 taken up to the next
        // hundredth, and 220 is 4 × 55.
        QCOMPARE(shown(), QStringList({"55", "110", "164.82", "220"}));
        QCOMPARE(w->Armonico1().textColour(), kOrange);
        QCOMPARE(panel->Armonico_Resultado_1().text(), QStringLiteral("A"));
        QCOMPARE(checksOn(), QStringList({"Check_NOTA_A_Armo", "Check_Octave_0_Armo", "Radio_Sistema_1_Armo"}));
        // 20 controls minus the three chosen leaves 17.
        QCOMPARE(checksOff(), 17);

        QCOMPARE(G::Radio_Sistema_Armo, std::int64_t(1));
        QCOMPARE(G::NOTA_Armo, whole(55));
        // Half of NOTA_Armo: 55 / 2 = 27.5.
        QCOMPARE(G::NOTA2_Armo, money(27.5));
        QCOMPARE(G::OCTAVA_Armo, whole(1));
        QCOMPARE(G::Armo_QuintoGrado_, money(82.4069));
        // 41.20345: the program's quotients round a fifth decimal 5 away from zero.
        QCOMPARE(G::Armo_QuintoGrado_2, money(41.2035));
        // At octave 0, Multiplo_Quinto is 2 << 0 = 2 and OCTAVA_Armo is 1 << 0 = 1.
        QCOMPARE(G::Multiplo_Quinto, whole(2));
        QCOMPARE(G::Armo1, whole(55));
        QCOMPARE(G::Armo2, whole(110));
        QCOMPARE(G::Armo3, money(164.82));
        QCOMPARE(G::Armo4, whole(220));
    }

    // A panel as built, before any opening step gives it a choice.
    void freshPanel()
    {
        // The panel is owned by the unique_ptr and dropped at the end of the test. A reference
        // dynamic_cast throws std::bad_cast if the built panel is not a Harmonics.
        std::unique_ptr<EmbeddedPanel> built(constructPanel<Harmonics>());
        auto& fresh = dynamic_cast<Harmonics&>(*built);
        QCOMPARE(fresh.size(), QSize(598, 309));
        QCOMPARE(fresh.focusPolicy(), Qt::NoFocus);
        QCOMPARE(fresh.backgroundColour(), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(fresh.Canvas1().backdrop(), Pictures::Harmonics_());
        QCOMPARE(fresh.Canvas1().geometry(), QRect(0, 0, 598, 309));
        // QVERIFY2 names the failing control, since the loop's 20 checks share one line.
        for (const QString& n : kAllChecks)
            QVERIFY2(fresh.control<Canvas>(n).backdrop() == Pictures::CheckOFF(), qPrintable(n));
        Label& name = fresh.Armonico_Resultado_1();
        QCOMPARE(name.text(), QStringLiteral("-"));
        QCOMPARE(name.textColour(), QColor(Qt::black));
        QVERIFY(name.font().bold());
        QCOMPARE(name.font().pixelSize(), 11);
        QCOMPARE(name.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        // The order differs from kAllChecks: index 3 is Check_Octave_5_Armo and the last, index
        // 21, is Radio_Sistema_1_Armo.
        QCOMPARE(fresh.controlsInOrder().size(), size_t(22));
        QCOMPARE(fresh.controlsInOrder().at(3)->name(), QStringLiteral("Check_Octave_5_Armo"));
        QCOMPARE(fresh.controlsInOrder().at(21)->name(), QStringLiteral("Radio_Sistema_1_Armo"));
        // Building computes nothing.
        QCOMPARE(shown(), QStringList({"55", "110", "164.82", "220"}));
    }

    // Panel coordinates; the panel stands at 31,451 in the window.
    void controlsStandWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("note name") << "Armonico_Resultado_1" << QRect(389, 184, 28, 20);
        // Natural-note checks share x 46 and have their own y each. The sharps below share x 116,
        // and the octaves x 207.
        const int naturals[] = {100, 129, 158, 184, 211, 236, 262};
        const char* naturalNames[] = {"A", "B", "C", "D", "E", "F", "G"};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(naturalNames[i]) << QStringLiteral("Check_NOTA_%1_Armo").arg(QLatin1String(naturalNames[i]))
                                           << QRect(46, naturals[i], 16, 17);
        const int sharps[] = {99, 128, 157, 186, 212};
        const char* sharpNames[] = {"AS", "CS", "DS", "FS", "GS"};
        for (int i = 0; i < 5; ++i)
            QTest::newRow(sharpNames[i]) << QStringLiteral("Check_NOTA_%1_Armo").arg(QLatin1String(sharpNames[i]))
                                         << QRect(116, sharps[i], 16, 17);
        const int octaves[] = {113, 140, 166, 193, 220, 247};
        for (int k = 0; k < 6; ++k)
            QTest::newRow(qPrintable(QStringLiteral("octave %1").arg(k))) << kOctaveChecks[k] << QRect(207, octaves[k], 16, 17);
        // The two system radios stand 19 pixels apart at x 117.
        QTest::newRow("system 1") << "Radio_Sistema_1_Armo" << QRect(117, 249, 16, 17);
        QTest::newRow("system 2") << "Radio_Sistema_2_Armo" << QRect(117, 268, 16, 17);
    }
    void controlsStandWhereTheyBelong()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        // Looking the name up as Control covers the label as well as the canvases, since only the
        // widget's geometry is needed.
        QWidget& c = panel->control<Control>(name).widget();
        QCOMPARE(QRect(c.mapTo(panel, QPoint(0, 0)), c.size()), rect);
        // Window position is panel position plus (31,451). For example, the note name at (389,184)
        // must stand at (420,635) in the window.
        QCOMPARE(QRect(c.mapTo(w, QPoint(0, 0)), c.size()), rect.translated(31, 451));
        // Every control must be a direct child of Canvas1. Otherwise the backdrop could lie over
        // it, and clicks at its window position would not reach it.
        QCOMPARE(c.parentWidget(), static_cast<QWidget*>(&panel->Canvas1()));
    }

    // Octave, then system, then note: the values are those of all three.
    void choices_data()
    {
        QTest::addColumn<int>("octave");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        // The note tag completes the check's name, so "AS" yields Check_NOTA_AS_Armo, while name
        // is the text the note-name label must then show.
        auto row = [](const char* tag, int octave, int system, const char* note, const char* name, QStringList values) {
            QTest::newRow(tag) << octave << system << QStringLiteral("Check_NOTA_%1_Armo").arg(QLatin1String(note))
                               << QString::fromLatin1(name) << values;
        };
        // Every note at octave 0 in system 1: f, 2f, 2q, 4f rounded up.
        row("A 0 s1", 0, 1, "A", "A", {"55", "110", "164.82", "220"});
        row("A# 0 s1", 0, 1, "AS", "A+", {"58.28", "116.55", "174.62", "233.09"});
        row("B 0 s1", 0, 1, "B", "B", {"61.74", "123.48", "185", "246.95"});
        row("C 0 s1", 0, 1, "C", "C", {"32.71", "65.41", "98", "130.82"});
        row("C# 0 s1", 0, 1, "CS", "C+", {"34.65", "69.3", "103.83", "138.6"});
        row("D 0 s1", 0, 1, "D", "D", {"36.71", "73.42", "110", "146.84"});
        row("D# 0 s1", 0, 1, "DS", "D+", {"38.9", "77.79", "116.55", "155.57"});
        row("E 0 s1", 0, 1, "E", "E", {"41.21", "82.41", "123.48", "164.82"});
        row("F 0 s1", 0, 1, "F", "F", {"43.66", "87.31", "130.82", "174.62"});
        row("F# 0 s1", 0, 1, "FS", "F+", {"46.25", "92.5", "138.6", "185"});
        row("G 0 s1", 0, 1, "G", "G", {"49", "98", "146.84", "196"});
        row("G# 0 s1", 0, 1, "GS", "G+", {"51.92", "103.83", "155.57", "207.66"});
        // System 2 halves the note and the fifth.
        row("A 0 s2", 0, 2, "A", "A", {"27.5", "55", "82.41", "110"});
        row("A# 0 s2", 0, 2, "AS", "A+", {"29.14", "58.28", "87.31", "116.55"});
        row("B 0 s2", 0, 2, "B", "B", {"30.87", "61.74", "92.5", "123.48"});
        row("C 0 s2", 0, 2, "C", "C", {"16.36", "32.71", "49", "65.41"});
        row("E 2 s1", 2, 1, "E", "E", {"164.82", "329.63", "493.89", "659.26"});
        row("E 2 s2", 2, 2, "E", "E", {"82.41", "164.82", "246.95", "329.63"});
        // Octave 5 makes the last digit of each constant show; these tell the
        // panel's own constants from near neighbours (C# 34.6478, F#'s fifth
        // 69.2958, G#'s 77.7818, A#'s 87.307 would each give another value).
        row("A 5 s1", 5, 1, "A", "A", {"1760", "3520", "5274.05", "7040"});
        row("A# 5 s1", 5, 1, "AS", "A+", {"1864.66", "3729.32", "5587.66", "7458.63"});
        row("B 5 s1", 5, 1, "B", "B", {"1975.54", "3951.07", "5919.92", "7902.14"});
        row("C# 5 s1", 5, 1, "CS", "C+", {"1108.74", "2217.47", "3322.44", "4434.94"});
        row("E 5 s1", 5, 1, "E", "E", {"1318.52", "2637.03", "3951.07", "5274.05"});
        row("F# 5 s1", 5, 1, "FS", "F+", {"1479.98", "2959.96", "4434.93", "5919.92"});
        row("G 5 s1", 5, 1, "G", "G", {"1567.99", "3135.97", "4698.64", "6271.94"});
        row("G# 5 s1", 5, 1, "GS", "G+", {"1661.22", "3322.44", "4978.03", "6644.88"});
        row("B 5 s2", 5, 2, "B", "B", {"987.77", "1975.54", "2959.96", "3951.07"});
        // Halvings with a fifth decimal 5, rounded away from zero.
        row("A 4 s2", 4, 2, "A", "A", {"440", "880", "1318.52", "1760"});
        row("C# 4 s2", 4, 2, "CS", "C+", {"277.19", "554.37", "830.61", "1108.74"});
        row("D 5 s2", 5, 2, "D", "D", {"587.34", "1174.67", "1760", "2349.33"});
    }
    void choices()
    {
        QFETCH(int, octave);
        QFETCH(int, system);
        QFETCH(QString, note);
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        // The octave and system are clicked before the note, so the note click alone must compute
        // values from both earlier choices.
        QVERIFY(clickCheck(kOctaveChecks[octave]));
        QVERIFY(clickCheck(kSystemRadios[system - 1]));
        QVERIFY(clickCheck(note));
        QCOMPARE(shown(), values);
        QCOMPARE(panel->Armonico_Resultado_1().text(), name);
        // kAllChecks order puts the note first, then the octave, then the system, whatever order
        // the clicks came in.
        QCOMPARE(checksOn(), QStringList({note, kOctaveChecks[octave], kSystemRadios[system - 1]}));
        QCOMPARE(checksOff(), 17);
        QCOMPARE(G::Radio_Sistema_Armo, std::int64_t(system));
        // OCTAVA_Armo doubles per octave and Multiplo_Quinto is twice that. For example, octave 3
        // gives 1 << 3 = 8 and 2 << 3 = 16.
        QCOMPARE(G::OCTAVA_Armo, whole(1 << octave));
        QCOMPARE(G::Multiplo_Quinto, whole(2 << octave));
        // Both halves are stored in either system. The system only decides which one the shown
        // values use.
        QCOMPARE(G::NOTA2_Armo, G::NOTA_Armo / whole(2));
        QCOMPARE(G::Armo_QuintoGrado_2, G::Armo_QuintoGrado_ / whole(2));
        // The globals must format to exactly the shown texts, so what is stored and what is
        // displayed cannot drift apart.
        QCOMPARE(QStringList({numberToText(G::Armo1), numberToText(G::Armo2), numberToText(G::Armo3),
                              numberToText(G::Armo4)}),
                 values);
    }

    // Note A: an octave click in either system, and what each click stores.
    void octaves_data()
    {
        QTest::addColumn<int>("octave");
        QTest::addColumn<QStringList>("system1");
        QTest::addColumn<QStringList>("system2");
        QTest::newRow("0") << 0 << QStringList{"55", "110", "164.82", "220"} << QStringList{"27.5", "55", "82.41", "110"};
        QTest::newRow("1") << 1 << QStringList{"110", "220", "329.63", "440"} << QStringList{"55", "110", "164.82", "220"};
        QTest::newRow("2") << 2 << QStringList{"220", "440", "659.26", "880"} << QStringList{"110", "220", "329.63", "440"};
        QTest::newRow("3") << 3 << QStringList{"440", "880", "1318.52", "1760"} << QStringList{"220", "440", "659.26", "880"};
        QTest::newRow("4") << 4 << QStringList{"880", "1760", "2637.03", "3520"} << QStringList{"440", "880", "1318.52", "1760"};
        QTest::newRow("5") << 5 << QStringList{"1760", "3520", "5274.05", "7040"} << QStringList{"880", "1760", "2637.03", "3520"};
    }
    void octaves()
    {
        QFETCH(int, octave);
        QFETCH(QStringList, system1);
        QFETCH(QStringList, system2);
        // Only the octave is clicked: the note stays A from cleanup and the system stays 1.
        QVERIFY(clickCheck(kOctaveChecks[octave]));
        QCOMPARE(shown(), system1);
        QCOMPARE(checksOn(), QStringList({"Check_NOTA_A_Armo", kOctaveChecks[octave], "Radio_Sistema_1_Armo"}));
        QCOMPARE(panel->Armonico_Resultado_1().text(), QStringLiteral("A"));

        // The system changes, the octave stays; an octave click honours the system.
        QVERIFY(clickCheck(QStringLiteral("Radio_Sistema_2_Armo")));
        QCOMPARE(shown(), system2);
        // Clicking another octave and then this one again makes the octave click happen while
        // system 2 is on. (octave + 1) % 6 wraps 5 to 0.
        QVERIFY(clickCheck(kOctaveChecks[(octave + 1) % 6]));
        QVERIFY(clickCheck(kOctaveChecks[octave]));
        QCOMPARE(shown(), system2);
        QCOMPARE(checksOn(), QStringList({"Check_NOTA_A_Armo", kOctaveChecks[octave], "Radio_Sistema_2_Armo"}));
        QVERIFY(clickCheck(QStringLiteral("Radio_Sistema_1_Armo")));
        QCOMPARE(shown(), system1);
    }

    void aNoteClickKeepsTheOctave()
    {
        // Octave 3 is chosen before the note. The A and B that follow must both use it, which is
        // why 16 = 2 << 3 and 8 = 1 << 3 appear below.
        QVERIFY(clickCheck(QStringLiteral("Check_Octave_3_Armo")));
        QVERIFY(clickCheck(QStringLiteral("Check_NOTA_A_Armo")));
        QCOMPARE(shown(), QStringList({"440", "880", "1318.52", "1760"}));
        QVERIFY(clickCheck(QStringLiteral("Check_NOTA_B_Armo")));
        QCOMPARE(shown(), QStringList({"493.89", "987.77", "1479.98", "1975.54"}));
        QCOMPARE(G::Multiplo_Quinto, whole(16));
        QCOMPARE(G::OCTAVA_Armo, whole(8));
        QCOMPARE(checksOn(), QStringList({"Check_NOTA_B_Armo", "Check_Octave_3_Armo", "Radio_Sistema_1_Armo"}));

        // The octave stays through a system change and the next note.
        QVERIFY(clickCheck(QStringLiteral("Check_Octave_5_Armo")));
        // A system change in each direction lies between the octave click and the next note. The B
        // values must still be those of octave 5 in system 1.
        QVERIFY(clickCheck(QStringLiteral("Radio_Sistema_2_Armo")));
        QVERIFY(clickCheck(QStringLiteral("Radio_Sistema_1_Armo")));
        QVERIFY(clickCheck(QStringLiteral("Check_NOTA_B_Armo")));
        QCOMPARE(shown(), QStringList({"1975.54", "3951.07", "5919.92", "7902.14"}));
    }

    void systemRadios()
    {
        QVERIFY(clickCheck(QStringLiteral("Radio_Sistema_2_Armo")));
        QCOMPARE(shown(), QStringList({"27.5", "55", "82.41", "110"}));
        QCOMPARE(checksOn(), QStringList({"Check_NOTA_A_Armo", "Check_Octave_0_Armo", "Radio_Sistema_2_Armo"}));
        QVERIFY(clickCheck(QStringLiteral("Radio_Sistema_1_Armo")));
        QCOMPARE(shown(), QStringList({"55", "110", "164.82", "220"}));
        QCOMPARE(checksOn(), QStringList({"Check_NOTA_A_Armo", "Check_Octave_0_Armo", "Radio_Sistema_1_Armo"}));

        // The radio already chosen sets the same pictures and writes the texts again.
        for (const QString& n : kResults)
            w->control<Label>(n).setText(QStringLiteral("x"));
        // The labels were overwritten with "x" first, so clicking the radio already chosen is seen
        // to write the values again, not just to leave old texts standing.
        QVERIFY(clickCheck(QStringLiteral("Radio_Sistema_1_Armo")));
        QCOMPARE(shown(), QStringList({"55", "110", "164.82", "220"}));
        QCOMPARE(checksOn(), QStringList({"Check_NOTA_A_Armo", "Check_Octave_0_Armo", "Radio_Sistema_1_Armo"}));
        QCOMPARE(checksOff(), 17);
    }

    void pointingHandOverEveryCheck()
    {
        for (const QString& n : kAllChecks) {
            Canvas& c = check(n);
            // The cursor is reset to the arrow before each move. A pointing hand afterwards can
            // then only come from the pointer entering that control.
            c.setMouseCursor(Cursor::Arrow);
            QTest::mouseMove(w, centreOf(c));
            QVERIFY2(c.mouseCursor() == Cursor::PointingHand, qPrintable(n));
        }
        // A click leaves the hand as it is.
        QVERIFY(clickCheck(QStringLiteral("Check_NOTA_G_Armo")));
        QCOMPARE(check(QStringLiteral("Check_NOTA_G_Armo")).mouseCursor(), Cursor::PointingHand);
    }

    void theNoteNameLightsUpTheNote()
    {
        Label& noteName = panel->Armonico_Resultado_1();
        Label& a1 = w->Armonico1();
        QVERIFY(clickCheck(QStringLiteral("Check_NOTA_C_Armo")));

        // From Armonico1 itself onto the note name: its own exit gives orange,
        // then every move over the note name gives green.
        QTest::mouseMove(w, centreOf(a1));
        // The pointer over Armonico1 itself makes it green before the move onto the note name.
        QCOMPARE(a1.textColour(), kGreen);
        QTest::mouseMove(w, centreOf(noteName));
        QCOMPARE(w->childAt(centreOf(noteName)), static_cast<QWidget*>(&noteName));
        QCOMPARE(a1.textColour(), kGreen);
        QCOMPARE(noteName.mouseCursor(), Cursor::PointingHand);
        // A colour no handler sets is planted so that green after the next move can only come from
        // that move.
        a1.setTextColour(QColor(0x12, 0x34, 0x56));
        // Offset by (2,1) so the move is a new position within the note name and produces a fresh
        // move event.
        QTest::mouseMove(w, centreOf(noteName) + QPoint(2, 1));
        QCOMPARE(a1.textColour(), kGreen);

        // A click on the note name does nothing.
        desktop.clipboard = QStringLiteral("untouched");
        // Sent straight to the label instead of through clickOn. A planted clipboard text and
        // unchanged values show the click copies and recomputes nothing.
        QTest::mouseClick(&noteName, Qt::LeftButton, {}, noteName.rect().center());
        QCOMPARE(desktop.clipboard, QStringLiteral("untouched"));
        QCOMPARE(noteName.text(), QStringLiteral("C"));
        QCOMPARE(shown(), QStringList({"32.71", "65.41", "98", "130.82"}));

        // Leaving gives orange whatever the colour was.
        a1.setTextColour(QColor(0x12, 0x34, 0x56));
        // The odd colour is planted again so that orange afterwards is shown to come from leaving.
        leave();
        QCOMPARE(a1.textColour(), kOrange);
        QCOMPARE(noteName.mouseCursor(), Cursor::Arrow);
        for (const char* other : {"Armonico2", "Armonico3", "Armonico4"})
            QCOMPARE(w->control<Label>(QString::fromLatin1(other)).textColour(), kDeepBlue);
        QCOMPARE(noteName.textColour(), QColor(Qt::black));
    }

    // A click on each result label puts the number it shows on the clipboard.
    void resultsAreCopied_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("copied");
        // No clicks: the start state from cleanup is copied as it stands.
        QTest::newRow("start") << QStringList{} << QStringList{"55", "110", "164.82", "220"};
        QTest::newRow("system 2") << QStringList{"Radio_Sistema_2_Armo"} << QStringList{"27.5", "55", "82.41", "110"};
        QTest::newRow("B, octave 5") << QStringList{"Check_Octave_5_Armo", "Check_NOTA_B_Armo"}
                                     << QStringList{"1975.54", "3951.07", "5919.92", "7902.14"};
        QTest::newRow("A#, octave 3, system 2")
            << QStringList{"Check_NOTA_AS_Armo", "Check_Octave_3_Armo", "Radio_Sistema_2_Armo"}
            << QStringList{"233.09", "466.17", "698.46", "932.33"};
    }
    void resultsAreCopied()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, copied);
        for (const QString& c : clicks)
            QVERIFY(clickCheck(c));
        QStringList got;
        for (const QString& n : kResults) {
            // Cleared before each label, so a label that copies nothing yields an empty entry
            // instead of the previous label's number.
            desktop.clipboard.clear();
            Label& label = w->control<Label>(n);
            // The click lands 10 pixels in from the label's right edge and 10 down, inside the
            // label's own rectangle, and clickOn first checks the label is on top there.
            QVERIFY(clickOn(label, QPoint(label.width() - 10, 10)));
            got << desktop.clipboard;
        }
        // Collected in kResults order, so the copies must match the four shown values one for one.
        QCOMPARE(got, copied);
    }
};

BRIVANE_TEST_MAIN(TestHarmonics)

#include "test_harmonics.moc"
