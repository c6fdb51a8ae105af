// The main window as built: its controls, where they stand, what overlaps
// what, the tempo field, and the opening step.

#include "program_test.h"
#include "app/globals.h"
#include "platform/pictures.h"
#include "fake_services.h"
#include "main_window/principal.h"

#include <QtTest>

#include <QSet>
#include <QSignalSpy>

namespace {
// Maps the widget's top-left corner into the window's coordinates and pairs it with the widget's
// own size, so the offsets of nested panels and tab pages are folded in. The result may lie partly
// or wholly outside the window, as the negative and oversized coordinates in the tables below
// show.
QRect windowRect(Principal& w, Control& c)
{
    return QRect(c.widget().mapTo(&w, QPoint(0, 0)), c.widget().size());
}
} // namespace

// Every slot runs against one shared Principal reached in initTestCase, and QtTest runs the slots
// in the order declared. State one slot leaves behind is seen by the next, which is why the slots
// that type into the tempo field clear it before returning.
class TestMainWindow : public QObject {
    Q_OBJECT
    FakeServices desktop;
    // Stays null until initTestCase runs; it points at the instance held by Instance<Principal>,
    // and the test never deletes it.
    Principal* w = nullptr;

private slots:
    void initTestCase()
    {
        // Must be set before the window is first created, because the opening position depends on
        // it: with a 660 x 800 window, (1440 - 660) / 2 = 390 and (875 - 800) / 2 = 37.5, which
        // gives 37, the position openingStep expects.
        desktop.screen = QSize(1440, 875);
        w = &Instance<Principal>();
        // Positions, childAt hits and mouse clicks below all need the window shown and laid out
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void controlsInCreationOrder()
    {
        const auto& controls = w->controlsInOrder();
        QCOMPARE(int(controls.size()), 134);
        QCOMPARE(controls.front()->name(), QStringLiteral("COMPTAB"));
        QCOMPARE(controls.back()->name(), QStringLiteral("Reverb1"));
        // A set drops repeated names, so a size equal to the control count proves that every name
        // is distinct and that each lookup by name below can only find one control.
        QSet<QString> names;
        for (Control* c : controls)
            names.insert(c->name());
        QCOMPARE(names.size(), 134);
    }

    // Creation order numbers count from 2 for the first control.
    void creationOrderSamples_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("order");
        // Each row pairs a name with its creation number; because numbering starts at 2, the index
        // into the list is the number minus 2, so COMPTAB sits at index 0 and FondoCOMP1, numbered
        // 3, at index 1.
        const std::pair<const char*, int> samples[] = {
            {"FondoCOMP1", 3},  {"Ataque1", 4},         {"Separator5", 12},      {"FondoReverb_A", 17},
            {"Redonda_Reverb_1", 18}, {"PreDelayFast2", 22}, {"Cuadrada_Reverb_1", 31},
            {"VeryLongReverb_1", 32}, {"Rarly_DLY_2", 46}, {"Rarly_DLY_1", 47}, {"Frequencies1", 58},
            {"Harmonics1", 59}, {"Armonico4", 60},       {"Armonico3", 61},       {"Armonico2", 62},
            {"FONDO", 64},      {"AAFondoTABNORMALES", 65}, {"BTNTRIPLET", 66},   {"BTNNORMAL", 68},
            {"PanelNotas", 69}, {"Redonda_MS_D", 70},    {"Blanca_MS_T", 91},     {"Negra_MS_T", 92},
            {"Separator1", 100}, {"YourTEMPO", 102},     {"Calcular", 103},       {"Logo", 104},
            {"ProgressWheel1", 105}, {"SUB1", 117},      {"SeparadorCOMP1", 121}, {"Release4TVarTXT", 122},
            {"Button6", 131},   {"Separador_Predelay_2", 134},
        };
        // Each row is named after its control, so a failure report names the control that moved in
        // the order.
        for (const auto& [name, order] : samples)
            QTest::newRow(name) << QString::fromLatin1(name) << order;
    }
    void creationOrderSamples()
    {
        QFETCH(QString, name);
        QFETCH(int, order);
        // Separador_Predelay_2, numbered 134, is read at index 132, which leaves index 133 for
        // Reverb1, the last of the 134 controls.
        QCOMPARE(w->controlsInOrder().at(size_t(order - 2))->name(), name);
    }

    // Window coordinates, whatever the nesting and the tab bar's height.
    void controlsStandWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        // Each rect is in window coordinates; the rows near the end describe controls that lie
        // beyond the window's edges.
        QTest::newRow("tab panel") << "COMPTAB" << QRect(20, 427, 620, 333);
        QTest::newRow("compressor panel") << "FondoCOMP1" << QRect(130, 456, 427, 299);
        QTest::newRow("attack 1") << "Ataque1" << QRect(208, 521, 100, 20);
        QTest::newRow("hold 4") << "Hold4" << QRect(423, 729, 100, 20);
        QTest::newRow("reverb background") << "FondoReverb_A" << QRect(30, 455, 600, 298);
        QTest::newRow("decay in the canvas") << "Sala_Reverb_1" << QRect(437, 594, 100, 20);
        QTest::newRow("early reflection 4") << "Rarly_DLY_4" << QRect(557, 682, 49, 20);
        QTest::newRow("DL4 caption") << "Label_EARLY_4" << QRect(535, 683, 26, 20);
        QTest::newRow("slow caption") << "PreDelay_VeySlow_Label1" << QRect(266, 723, 64, 20);
        QTest::newRow("slow check") << "Check_VerySlow" << QRect(341, 724, 16, 17);
        QTest::newRow("fast check") << "CheckVeryFast3" << QRect(132, 726, 16, 17);
        QTest::newRow("frequency panel") << "Frequencies1" << QRect(31, 451, 598, 309);
        QTest::newRow("harmonics panel") << "Harmonics1" << QRect(31, 451, 598, 309);
        QTest::newRow("harmonic 1") << "Armonico1" << QRect(388, 547, 69, 20);
        QTest::newRow("triplet selector") << "BTNTRIPLET" << QRect(407, 139, 120, 31);
        QTest::newRow("dotted selector") << "BTNDOTTED" << QRect(275, 139, 120, 31);
        QTest::newRow("page panel") << "PanelNotas" << QRect(22, 164, 618, 245);
        QTest::newRow("1/256 normal") << "Extra1_MS_" << QRect(198, 353, 89, 20);
        QTest::newRow("1/512 normal") << "Extra2_MS_" << QRect(410, 353, 88, 20);
        QTest::newRow("32nd triplet") << "Fusa_MS_T" << QRect(398, 241, 100, 20);
        QTest::newRow("marker 1") << "SUB1" << QRect(159, 124, 60, 20);
        QTest::newRow("marker 3") << "SUB3" << QRect(436, 123, 60, 20);
        QTest::newRow("tempo field") << "YourTEMPO" << QRect(456, 29, 178, 30);
        QTest::newRow("tempo box") << "Rectangle1" << QRect(448, 19, 192, 51);
        QTest::newRow("logo") << "Logo" << QRect(20, 7, 75, 75);
        QTest::newRow("progress wheel") << "ProgressWheel1" << QRect(72, 59, 16, 16);
        QTest::newRow("donate") << "Btn_Donate2" << QRect(98, 50, 80, 20);
        QTest::newRow("version") << "Version_TXT" << QRect(582, 772, 58, 20);
        // Several expected rects lie outside the 660 x 800 window. Button6 ends at y -53, above
        // the top edge. Release4DVarTXT ends at x -117, left of the window. Separador_Predelay_2
        // starts at y 905, below it. FONDO starts at x 822 and Reverb1 at x 916, both to the
        // right. The same controls appear again in the off-window test.
        QTest::newRow("connectivity button") << "Button6" << QRect(282, -73, 80, 20);
        QTest::newRow("dotted button") << "BTN_Dotted" << QRect(705, 122, 80, 20);
        QTest::newRow("release carrier") << "Release4DVarTXT" << QRect(-217, 389, 100, 20);
        QTest::newRow("separator below") << "Separador_Predelay_2" << QRect(436, 905, 82, 20);
        QTest::newRow("FONDO canvas") << "FONDO" << QRect(822, 214, 660, 800);
        QTest::newRow("outside panel") << "Reverb1" << QRect(916, -179, 598, 303);
    }
    void controlsStandWhereTheyBelong()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        // Comparing whole rects checks position and size together, so a control that kept its
        // place but changed size still fails.
        QCOMPARE(windowRect(*w, w->control<Control>(name)), rect);
    }

    void panelsKeepTheirOwnCanvases()
    {
        // The canvas sits inside its panel at an offset of 2, 3: the panel starts at 130, 456 and
        // the canvas at 132, 459.
        Canvas& comp = w->FondoCOMP1().Canvas1();
        QCOMPARE(windowRect(*w, comp), QRect(132, 459, 413, 294));
        QCOMPARE(comp.backdrop(), Pictures::FondoTABComp());
        // isHidden reports only the widget's own hidden flag. Reverb1 therefore counts as not
        // hidden even though it lies wholly outside the window.
        QVERIFY(!w->FondoCOMP1().isHidden());
        // The Reverb1 canvas is offset 20, 20 from its panel: the panel starts at 916, -179 and
        // the canvas at 936, -159.
        QCOMPARE(windowRect(*w, w->Reverb1().Canvas1()), QRect(936, -159, 540, 247));
        QVERIFY(!w->Reverb1().isHidden());
    }

    void initialLooks()
    {
        QCOMPARE(w->Ataque1().text(), QStringLiteral("0"));
        QCOMPARE(w->Ataque1().textColour(), QColor(0x01, 0x25, 0xBF));
        QCOMPARE(w->Hold2().textColour(), QColor(0x01, 0x24, 0xB5));
        QCOMPARE(w->Redonda_MS_D().textColour(), QColor(0x02, 0x1E, 0xAA));
        QCOMPARE(w->Blanca_MS_D().textColour(), QColor(0x01, 0x24, 0xB5));
        QCOMPARE(w->Extra2_MS_T().textColour(), QColor(0x02, 0x1E, 0xAA));
        QCOMPARE(w->Redonda_Reverb_1().textColour(), QColor(0x02, 0x1E, 0xAA));
        QCOMPARE(w->Etriqueta_PreDelay1().text(), QStringLiteral("Pre-Delay"));
        QCOMPARE(w->Etriqueta_PreDelay1().textColour(), QColor(0x92, 0x92, 0x92));
        QCOMPARE(w->Label_EARLY_6().text(), QStringLiteral("DL6"));
        QCOMPARE(w->PreDelay_VeySlow_Label1().text(), QStringLiteral("Very Slow"));
        QCOMPARE(w->Calcular().text(), QStringLiteral("Calculate"));
        QVERIFY(w->Calcular().font().bold());
        QCOMPARE(w->Salir().text(), QStringLiteral("Quit"));
        QCOMPARE(w->Label1().text(), QStringLiteral("Orvellan Audio"));
        QCOMPARE(w->Label25().text(), QStringLiteral("Brivane"));
        QCOMPARE(w->Label24().textColour(), QColor(0x1D, 0x33, 0xFF));
        QCOMPARE(w->BTNNORMAL().backdrop(), Pictures::BTN_NORMAL_SOFT());
        QCOMPARE(w->BTNTRIPLET().backdrop(), Pictures::BTNTRIPLETSOFT());
        QCOMPARE(w->CheckVeryFast().backdrop(), Pictures::CheckOFF());
        QCOMPARE(w->Logo().image(), Pictures::Principal_60());
        QCOMPARE(w->COMPTAB().currentPage(), 1);
        QCOMPARE(w->COMPTAB().tabCount(), 4);
        QCOMPARE(w->PanelNotas().selectedPage(), 0);
        QVERIFY(w->MousemoveTXT().text().isEmpty());
        QCOMPARE(w->Release4COPIA().text(), QStringLiteral("0"));
        // This control carries the text "0" even while hidden, so its text is checked separately
        // from whether it is shown.
        QVERIFY(w->Release4COPIA().isHidden());
        QVERIFY(!w->BTN_Dotted().isEnabled());
        QVERIFY(w->BTN_Normal().isHidden());
        QVERIFY(w->Button6().isEnabled());
        QVERIFY(!w->Separator5().isEnabled());
        QVERIFY(!w->Separator6().isEnabled());
    }

    // Handlers bound, by event. The note-family selectors and Armonico1 also
    // handle the release of the mouse button.
    void handlersBoundByEvent()
    {
        // QMap::operator[] inserts zero for an event not yet seen, and the bool returned by
        // handles adds 1 for each control that binds the event.
        QMap<Event, int> bound;
        for (Control* c : w->controlsInOrder())
            for (Event e : {Event::MouseDown, Event::MouseMove, Event::MouseEnter, Event::MouseExit, Event::Pressed,
                            Event::MouseUp})
                bound[e] += c->handles(e);
        // These totals count across all 134 controls, so adding or dropping a single handler
        // anywhere changes one of them.
        QCOMPARE(bound[Event::MouseDown], 85);
        QCOMPARE(bound[Event::MouseEnter], 58);
        QCOMPARE(bound[Event::MouseExit], 70);
        QCOMPARE(bound[Event::MouseMove], 89);
        QCOMPARE(bound[Event::Pressed], 9);
        QCOMPARE(bound[Event::MouseUp], 4);
        // QVERIFY2 puts the control's name in the failure message, which shows which of the four
        // controls lost its mouse-up handler.
        for (const char* name : {"Armonico1", "BTNNORMAL", "BTNDOTTED", "BTNTRIPLET"})
            QVERIFY2(w->control<Control>(QString::fromLatin1(name)).handles(Event::MouseUp), name);
    }

    void tempoField()
    {
        TextField& field = w->YourTEMPO();
        QCOMPARE(field.placeholderText(), QStringLiteral("Set Tempo"));
        QCOMPARE(field.toolTip(), QStringLiteral("here your TEMPO"));
        QVERIFY(field.alignment() & Qt::AlignRight);
        QVERIFY(field.text().isEmpty());
        QVERIFY(field.font().bold());
        QCOMPARE(field.font().pixelSize(), 20);

        field.setFocus();
        // Of the four keys typed, only Z is dropped; 9, x and % are accepted, so the field's input
        // rule is narrower than a plain letter filter.
        QTest::keyClicks(&field, QStringLiteral("9x%Z"));
        QCOMPARE(field.text(), QStringLiteral("9x%"));
        // setText bypasses the key filter and empties the field, so the slots that run after this
        // one start from the same empty text.
        field.setText(QString());
    }

    void returnPressesCalculateFromTheField()
    {
        // The spy counts each clicked emission from Calcular; a count of exactly 1 shows that
        // Return fires the button once and not twice.
        QSignalSpy pressed(&w->Calcular(), &QPushButton::clicked);
        w->YourTEMPO().setFocus();
        QTest::keyClick(&w->YourTEMPO(), Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        // The text is cleared again so the shared window is left as it was before this slot.
        w->YourTEMPO().setText(QString());
    }

    // Nothing lying outside the content area can show inside it.
    void offWindowControlsDrawNothingInside_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Release4DVarTXT", "Release4COPIA", "Release4TVarTXT", "MousemoveTXT", "MousemoveDTXT",
                                 "MousemoveTTXT", "BTN_Normal", "BTN_Dotted", "BTN_Tresillos", "Button6",
                                 "Separador_Predelay_1", "Separador_Predelay_2", "Separador_Predelay_3", "FONDO",
                                 "Reverb1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void offWindowControlsDrawNothingInside()
    {
        QFETCH(QString, name);
        // windowRect gives window coordinates and w->rect() starts at 0, 0, so both rects share
        // one frame. For Button6, which ends at y -53, there is no overlap.
        QVERIFY(!windowRect(*w, w->control<Control>(name)).intersects(w->rect()));
    }

    // The page panel overlaps the bottom of the selector row; the selectors
    // keep the whole of their visible area.
    void selectorsReceiveTheMouseOverTheirWholeArea()
    {
        // The page panel begins at y 164 and BTNTRIPLET spans y 139 to 169, so points at 164 to
        // 169 fall where the two overlap. childAt returns the topmost child, so each of these
        // points must still hit a control whose name starts with BTN.
        for (const QPoint p : {QPoint(190, 167), QPoint(330, 169), QPoint(460, 164), QPoint(140, 145)}) {
            QWidget* hit = w->childAt(p);
            QVERIFY2(hit, qPrintable(QStringLiteral("nothing at %1,%2").arg(p.x()).arg(p.y())));
            const QString name = hit->objectName();
            QVERIFY2(name.startsWith(QLatin1String("BTN")), qPrintable(name));
        }
        // Below the selector row, the widget hit belongs to the page panel or to a widget with no
        // object name.
        QCOMPARE(w->childAt(QPoint(300, 175))->objectName().isEmpty()
                     || w->childAt(QPoint(300, 175))->objectName() == QLatin1String("PanelNotas"),
                 true);
    }

    // A click lands on the control under the pointer only: the progress
    // wheel on the logo handles nothing, and the logo behind it hears nothing.
    void aClickStopsAtTheControlUnderThePointer()
    {
        // The list is emptied so that the count afterwards reflects only the two clicks made here.
        desktop.openedUrls.clear();
        // The wheel spans 72 to 87 in x and 59 to 74 in y, which lies inside the logo's area of 20
        // to 94 and 7 to 81. The point 8, 8 is the wheel's centre, yet no URL may open from this
        // click.
        QTest::mouseClick(&w->ProgressWheel1(), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(desktop.openedUrls.isEmpty());
        // Logo-local 20, 20 is window point 40, 27, clear of the wheel, so this click reaches the
        // logo and opens exactly one URL.
        QTest::mouseClick(&w->Logo(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(desktop.openedUrls.size(), 1);
    }

    void openingStep()
    {
        QCOMPARE(w->pos(), QPoint(390, 37));
        QCOMPARE(VariablesGlobales::Version, QStringLiteral("1.4.1"));
        QCOMPARE(w->Version_TXT().text(), QStringLiteral("1.4.1"));
        QVERIFY(!w->SUB1().isHidden());
        QVERIFY(w->SUB2().isHidden());
        QVERIFY(w->SUB3().isHidden());
        QVERIFY(!w->Reverb1().isHidden());
        QVERIFY(w->AAFondoTABNORMALES().transparent());
        QVERIFY(w->PanelNotas().transparent());
        // Currency::fromInt(1) has a raw value of 10000, so this checks a starting value of
        // exactly one whole unit.
        QCOMPARE(VariablesGlobales::ReverbFiguras, Currency::fromInt(1));
    }

    void centringOnTheFirstScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QPoint>("pos");
        // Each row centres a 660 x 800 window. Here (1440 - 660) / 2 = 390 and (875 - 800) / 2 =
        // 37.5, which becomes 37.
        QTest::newRow("1440 x 875") << QSize(1440, 875) << QPoint(390, 37);
        QTest::newRow("odd width") << QSize(1365, 875) << QPoint(352, 37);
        // The halves are cut toward zero, not floored. (1365 - 660) / 2 = 352.5 gives 352, (767 -
        // 800) / 2 = -16.5 gives -16 rather than -17, and (659 - 660) / 2 = -0.5 gives 0.
        QTest::newRow("too low: toward zero") << QSize(1440, 767) << QPoint(390, -16);
        QTest::newRow("too narrow: toward zero") << QSize(659, 875) << QPoint(0, 37);
    }
    void centringOnTheFirstScreen()
    {
        QFETCH(QSize, available);
        QFETCH(QPoint, pos);
        QCOMPARE(centredOnScreen(available, QSize(660, 800)), pos);
    }
};

BRIVANE_TEST_MAIN(TestMainWindow)

#include "test_main_window.moc"
