// The control layer: controls built from table rows keep window coordinates
// inside tab and page panels, take their properties, and route events to the
// handlers bound by name.

#include "fake_services.h"
#include "platform/control_table.h"
#include "platform/window.h"

#include <QtTest>

#include <QClipboard>
#include <QEnterEvent>
#include <QMimeData>

namespace {
// Gives the Back canvas a picture loader that returns nothing, so the canvas ends up with no
// backdrop, as checked in rowPropertiesAreApplied.
PicturePtr noPicture() { return nullptr; }

// Mirrors the main window's nesting: a tab panel with pages, a canvas on a
// page with controls inside it, and a page panel with three pages.
const ControlRow kRows[] = {
    {.order = 2, .name = "Tabs", .kind = Kind::TabPanel, .left = 20, .top = 427, .width = 620, .height = 333,
     .text = "Compressor|Reverb|Frequencies|Harmonics", .transparent = true},
    {.order = 3, .name = "Back", .kind = Kind::Canvas, .parent = "Tabs", .page = 2, .left = 30, .top = 455,
     .width = 600, .height = 298, .transparent = true, .picture = &noPicture},
    {.order = 4, .name = "Value", .kind = Kind::Label, .parent = "Back", .page = 2, .left = 143, .top = 498,
     .width = 100, .height = 20, .text = "0", .fontSize = 15, .bold = true, .align = Align::Right,
     .textColour = 0x021EAA, .events = OnMouseDown | OnMouseMove | OnMouseEnter | OnMouseExit},
    {.order = 5, .name = "First", .kind = Kind::Label, .parent = "Tabs", .page = 1, .left = 208, .top = 521,
     .width = 100, .height = 20, .text = "0"},
    {.order = 6, .name = "Pages", .kind = Kind::PagePanel, .left = 22, .top = 164, .width = 618, .height = 245,
     .transparent = true, .pageCount = 3, .events = OnMouseMove},
    {.order = 7, .name = "OnPage2", .kind = Kind::Label, .parent = "Pages", .page = 2, .left = 398, .top = 353,
     .width = 100, .height = 20, .text = "0"},
    {.order = 8, .name = "Box", .kind = Kind::Rectangle, .left = 448, .top = 19, .width = 192, .height = 51,
     .borderColour = 0x1D82AF, .fillColour = 0xDFDFDF},
    {.order = 9, .name = "Field", .kind = Kind::TextField, .parent = "Box", .left = 456, .top = 29, .width = 178,
     .height = 30, .align = Align::Right, .tooltip = "here your TEMPO", .textColour = 0x000000,
     .backgroundColour = 0xFFFFFF, .placeholder = "Set Tempo", .maxLength = 3},
    {.order = 10, .name = "Go", .kind = Kind::PushButton, .left = 558, .top = 76, .width = 80, .height = 20,
     .text = "Calculate", .bold = true, .defaultButton = true, .events = OnPressed | OnMouseMove},
    {.order = 11, .name = "Hidden", .kind = Kind::Label, .left = -217, .top = 389, .width = 100, .height = 20,
     .text = "0", .visible = false},
    {.order = 12, .name = "Off", .kind = Kind::PushButton, .left = 705, .top = 122, .width = 80, .height = 20,
     .text = "Dotted", .enabled = false, .events = OnPressed},
};

// A test window that builds the kRows controls and records each handler call as "<name> <event>"
// in log, so tests compare the order in which events arrive.
class Host : public Window {
public:
    static constexpr const char* kClassName = "Host";
    // Handlers are stored under "<control>_<event>" names; onlyDefinedHandlersAreBound shows that
    // an event flag on a row binds only when a handler with the matching name is found here.
    HandlerTable handlers;
    QStringList log;

protected:
    void Layout() override
    {
        // Matches the 660×800 size of the FONDO picture.
        setFixedSize(660, 800);
        // The handler returns false, and each call appends one log entry.
        handlers.mouseDown(QStringLiteral("Value_MouseDown"), [this](Control& c, int, int) {
            log << c.name() + QStringLiteral(" down");
            return false;
        });
        handlers.mouseMove(QStringLiteral("Value_MouseMove"), [this](Control& c, int, int) {
            log << c.name() + QStringLiteral(" move");
        });
        handlers.mouseEnter(QStringLiteral("Value_MouseEnter"), [this](Control& c) { log << c.name() + QStringLiteral(" enter"); });
        handlers.mouseExit(QStringLiteral("Value_MouseExit"), [this](Control& c) { log << c.name() + QStringLiteral(" exit"); });
        handlers.pressed(QStringLiteral("Go_Pressed"), [this](PushButton& b) { log << b.name() + QStringLiteral(" pressed"); });
        handlers.pressed(QStringLiteral("Off_Pressed"), [this](PushButton& b) { log << b.name() + QStringLiteral(" pressed"); });
        // Pages_MouseMove and Go_MouseMove are left undefined on purpose.
    }
    // The rows are built in array order, and each parent (Tabs, Back, Pages, Box) is listed before
    // its children; controlsInOrder reports this same order.
    void CreateControls() override
    {
        for (const ControlRow& row : kRows)
            buildControl(*this, row, handlers);
    }
};

// Maps the control's origin through every panel and page it sits in, up to the host. The result
// should equal the row's left and top, which are given in window coordinates.
QPoint windowPos(Host& host, const char* name)
{
    return host.control<Control>(QString::fromLatin1(name)).widget().mapTo(&host, QPoint(0, 0));
}
} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
    FakeServices desktop;
    // Set in init and cleared in cleanup, so each test uses the window shown for it.
    Host* host = nullptr;

private slots:
    void init()
    {
        // The log is cleared only after the window is exposed, so any events caused by showing it
        // are not counted by the test.
        host = &Instance<Host>();
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host));
        host->log.clear();
    }
    void cleanup()
    {
        // Closes the window after each test; the next init gets its window again through
        // Instance<Host>().
        host->closeWindow();
        host = nullptr;
    }

    // Each expected point is the row's own left and top, unchanged by nesting.
    void nestedControlsKeepTheirWindowCoordinates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("canvas on tab 2") << "Back" << QPoint(30, 455);
        QTest::newRow("label inside the canvas") << "Value" << QPoint(143, 498);
        QTest::newRow("label on tab 1") << "First" << QPoint(208, 521);
        QTest::newRow("label on page 2 of the page panel") << "OnPage2" << QPoint(398, 353);
        QTest::newRow("field inside the rectangle") << "Field" << QPoint(456, 29);
        // Positions outside the 660-pixel-wide window, -217 and 705, are kept as given and not
        // clamped.
        QTest::newRow("left of the window") << "Hidden" << QPoint(-217, 389);
        QTest::newRow("right of the window") << "Off" << QPoint(705, 122);
    }
    void nestedControlsKeepTheirWindowCoordinates()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, pos);
        QCOMPARE(windowPos(*host, qPrintable(name)), pos);
    }

    // The expected list follows the order fields 2 through 12 of kRows.
    void controlsAreFoundByNameInCreationOrder()
    {
        QStringList names;
        for (Control* c : host->controlsInOrder())
            names << c->name();
        QCOMPARE(names, QStringList({"Tabs", "Back", "Value", "First", "Pages", "OnPage2", "Box", "Field", "Go",
                                     "Hidden", "Off"}));
        QCOMPARE(host->control<Label>(QStringLiteral("Value")).text(), QStringLiteral("0"));
        QVERIFY(!host->findControl(QStringLiteral("Nothing")));
        // findControl returns a base Control pointer; Value is a Label, so a cast to Canvas gives
        // null.
        QVERIFY(!dynamic_cast<Canvas*>(host->findControl(QStringLiteral("Value"))));
    }

    void rowPropertiesAreApplied()
    {
        auto& value = host->control<Label>(QStringLiteral("Value"));
        // 0x021EAA is split into red 0x02, green 0x1E and blue 0xAA.
        QCOMPARE(value.textColour(), QColor(0x02, 0x1E, 0xAA));
        QCOMPARE(value.font().pixelSize(), 15);
        QVERIFY(value.font().bold());
        // Alignment is tested with a bit mask, because it may also carry vertical flags.
        QVERIFY(value.alignment() & Qt::AlignRight);
        QCOMPARE(value.size(), QSize(100, 20));

        auto& field = host->control<TextField>(QStringLiteral("Field"));
        QCOMPARE(field.placeholderText(), QStringLiteral("Set Tempo"));
        QCOMPARE(field.toolTip(), QStringLiteral("here your TEMPO"));
        QVERIFY(field.alignment() & Qt::AlignRight);
        QCOMPARE(field.textColour(), QColor(Qt::black));

        auto& box = host->control<Rectangle>(QStringLiteral("Box"));
        QCOMPARE(box.borderColour(), QColor(0x1D, 0x82, 0xAF));
        QCOMPARE(box.fillColour(), QColor(0xDF, 0xDF, 0xDF));

        QVERIFY(host->control<Label>(QStringLiteral("Hidden")).isHidden());
        QVERIFY(!host->control<PushButton>(QStringLiteral("Off")).isEnabled());
        QVERIFY(host->control<Canvas>(QStringLiteral("Back")).transparent());
        // The noPicture loader returned null, so the canvas has no backdrop and stays transparent.
        QVERIFY(!host->control<Canvas>(QStringLiteral("Back")).backdrop());
    }

    void onlyDefinedHandlersAreBound()
    {
        auto& value = host->control<Label>(QStringLiteral("Value"));
        for (Event e : {Event::MouseDown, Event::MouseMove, Event::MouseEnter, Event::MouseExit})
            QVERIFY(value.handles(e));
        QVERIFY(!value.handles(Event::Pressed));
        // Pages has the OnMouseMove flag, but Pages_MouseMove was never registered, so no handler
        // is bound; Go's MouseMove is left unbound for the same reason.
        QVERIFY(!host->control<PagePanel>(QStringLiteral("Pages")).handles(Event::MouseMove));
        auto& go = host->control<PushButton>(QStringLiteral("Go"));
        QVERIFY(go.handles(Event::Pressed));
        QVERIFY(!go.handles(Event::MouseMove));
        // First has no event flags, so it handles nothing.
        QVERIFY(!host->control<Label>(QStringLiteral("First")).handles(Event::MouseDown));
    }

    void tabsShowOnlyTheirOwnPage()
    {
        auto& tabs = host->control<TabPanel>(QStringLiteral("Tabs"));
        // Tab pages count from 1, matching the rows' page values, so First on page 1 starts
        // visible and Value on page 2 starts hidden.
        QCOMPARE(tabs.currentPage(), 1);
        QVERIFY(host->control<Label>(QStringLiteral("First")).isVisible());
        QVERIFY(!host->control<Label>(QStringLiteral("Value")).isVisible());

        // The tab strip lies over the pages: a click there reaches the tab.
        QWidget* strip = tabs.childAt(TabPanel::tabCentre(2));
        QVERIFY(strip);
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->mapFrom(&tabs, TabPanel::tabCentre(2)));
        QCOMPARE(tabs.currentPage(), 2);
        QVERIFY(host->control<Label>(QStringLiteral("Value")).isVisible());
        QVERIFY(!host->control<Label>(QStringLiteral("First")).isVisible());
        // Switching tabs moves nothing.
        QCOMPARE(windowPos(*host, "Value"), QPoint(143, 498));
    }

    void pagePanelShowsOneSelectedPage()
    {
        auto& pages = host->control<PagePanel>(QStringLiteral("Pages"));
        auto& label = host->control<Label>(QStringLiteral("OnPage2"));
        // The page panel starts at page 0, so OnPage2 on page 2 is hidden until that page is
        // selected.
        QCOMPARE(pages.selectedPage(), 0);
        QVERIFY(!label.isVisible());
        pages.setSelectedPage(2);
        QVERIFY(label.isVisible());
        // The panel has pageCount 3, so 7 is out of range; the selection stays at 2.
        pages.setSelectedPage(7);  // no such page: nothing changes
        QCOMPARE(pages.selectedPage(), 2);
    }

    void mouseEventsReachTheirHandlers()
    {
        auto& tabs = host->control<TabPanel>(QStringLiteral("Tabs"));
        // Value lives on tab 2, so it must be shown before it can receive mouse events.
        tabs.setCurrentPage(2);
        auto& value = host->control<Label>(QStringLiteral("Value"));

        // Entering Value gives "enter" then "move"; a right-button click still logs "down"; moving
        // to (5,5) on the host leaves Value and logs "exit".
        QTest::mouseMove(&value, QPoint(10, 10));
        QTest::mouseClick(&value, Qt::RightButton, {}, QPoint(10, 10));
        QTest::mouseMove(host, QPoint(5, 5));
        QCOMPARE(host->log, QStringList({"Value enter", "Value move", "Value down", "Value exit"}));
    }

    void returnPressesTheDefaultButtonFromTheTextField()
    {
        auto& field = host->control<TextField>(QStringLiteral("Field"));
        field.setFocus();
        // Focus may change asynchronously, so this waits until the field actually has it.
        QTRY_VERIFY(field.hasFocus());
        // Both the main Return key and the keypad Enter key press Go, the default button, so "Go
        // pressed" is logged twice.
        QTest::keyClick(&field, Qt::Key_Return);
        QTest::keyClick(&field, Qt::Key_Enter);
        QCOMPARE(host->log, QStringList({"Go pressed", "Go pressed"}));

        // A disabled button ignores clicks.
        QTest::mouseClick(&host->control<PushButton>(QStringLiteral("Off")), Qt::LeftButton);
        // Off was built with enabled false, so its Off_Pressed handler never runs and the log
        // stays at two entries.
        QCOMPARE(host->log.size(), 2);
    }

    void theFieldLimitsTheUserNotTheProgram()
    {
        auto& field = host->control<TextField>(QStringLiteral("Field"));
        field.setFocus();
        QTest::keyClicks(&field, QStringLiteral("1234"));
        // With maxLength 3, the fourth typed character is dropped.
        QCOMPARE(field.text(), QStringLiteral("123"));

        field.setText(QString());
        QTest::keyClicks(&field, QStringLiteral("a-."));
        // There is no character filter; only the length is limited.
        QCOMPARE(field.text(), QStringLiteral("a-."));  // any three characters

        field.setText(QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("98765"));
        // Pasting "98765" (5 characters) is refused as a whole rather than cut to "987"; "98" fits
        // and is accepted.
        field.paste();
        QCOMPARE(field.text(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("98"));
        field.paste();
        QCOMPARE(field.text(), QStringLiteral("98"));

        // setText ignores the limit: six characters are stored even though the maximum is three.
        field.setText(QStringLiteral("ERROR!"));
        QCOMPARE(field.text(), QStringLiteral("ERROR!"));
        // Moves the cursor to the end without selecting. Typing is then refused because the text
        // is already over the limit, but Backspace still removes a character.
        field.end(false);
        QTest::keyClick(&field, Qt::Key_X);
        QCOMPARE(field.text(), QStringLiteral("ERROR!"));
        QTest::keyClick(&field, Qt::Key_Backspace);
        QCOMPARE(field.text(), QStringLiteral("ERROR"));
    }

    void cursorsAreSetPerControl()
    {
        auto& value = host->control<Label>(QStringLiteral("Value"));
        // A control's cursor starts as Arrow until it is set.
        QCOMPARE(value.mouseCursor(), Cursor::Arrow);
        value.setMouseCursor(Cursor::PointingHand);
        // Cursor::PointingHand becomes Qt::PointingHandCursor on the widget.
        QCOMPARE(value.cursor().shape(), Qt::PointingHandCursor);
        value.setMouseCursor(Cursor::Copy);
        QCOMPARE(value.mouseCursor(), Cursor::Copy);
        // Setting a cursor on Value leaves other controls at Arrow.
        QCOMPARE(host->control<Label>(QStringLiteral("First")).mouseCursor(), Cursor::Arrow);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
