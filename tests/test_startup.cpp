// Start-up state: the globals, the application's version data, the single
// instance of each window class and the empty menu bar.

#include "program_test.h"
#include "app/globals.h"
#include "platform/pictures.h"
#include "fake_services.h"
#include "main_window/principal.h"

#include <QtTest>

namespace {
// A secondary window that counts how often its opening step ran.
class Probe : public Window {
public:
    static constexpr const char* kClassName = "Probe";
    // Static, so the count spans every Probe the factory builds;
    // closedWindowIsBuiltAfreshOnTheNextReference resets it to zero before counting.
    static inline int openings = 0;

protected:
    void Layout() override { resize(100, 50); }
    void CreateControls() override {}
    // Runs each time a Probe is opened, so the counter tells how many separate windows Instance
    // has built and opened.
    void Event_Opening() override { ++openings; }
};
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
    FakeServices desktop;

private slots:
    // Qt Test runs private slots in declaration order, so this slot comes before any Instance call
    // in this file; the empty top-level list confirms that no window has yet changed the globals
    // checked below.
    void globalsBeforeAnyWindow()
    {
        using namespace VariablesGlobales;
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        QCOMPARE(ReverbFiguras, Currency::fromInt(1));
        QCOMPARE(Radio_Sistema, 1);
        QCOMPARE(Radio_Sistema_Armo, 1);
        QCOMPARE(Multiplo_Quinto, Currency::fromInt(2));
        QVERIFY(Version.isEmpty());
        // Each of these must still equal a default-constructed Currency.
        for (Currency zero : {NOTA, NOTA2, OCTAVA, FRECUENCIA, NOTA_Armo, NOTA2_Armo, OCTAVA_Armo,
                              Armo_QuintoGrado_, Armo_QuintoGrado_2, Armo1, Armo2, Armo3, Armo4})
            QCOMPARE(zero, Currency());
    }

    void applicationVersionData()
    {
        // dynamic_cast gives null when the running application object is not a Brivane, and
        // QVERIFY then ends the slot before the pointer is used.
        auto* app = dynamic_cast<Brivane*>(QCoreApplication::instance());
        QVERIFY(app);
        const Brivane::VersionData& v = app->versionData();
        QCOMPARE(v.major, 1);
        QCOMPARE(v.minor, 4);
        QCOMPARE(v.bug, 0);
        QCOMPARE(v.nonRelease, 0);
        QCOMPARE(v.stageCode, 3);
        QCOMPARE(v.company, QStringLiteral("Orvellan Audio"));
        QCOMPARE(v.shortVersion, QStringLiteral("1.4"));
        QCOMPARE(v.productName, QStringLiteral("Brivane PRO"));
    }

    void mainWindowFrame()
    {
        Principal& main = Instance<Principal>();
        QCOMPARE(main.windowTitle(), QStringLiteral("Brivane"));
        // Equal size, minimum and maximum sizes leave the frame no room to be resized.
        QCOMPARE(main.size(), QSize(660, 800));
        QCOMPARE(main.minimumSize(), QSize(660, 800));
        QCOMPARE(main.maximumSize(), QSize(660, 800));
        const Qt::WindowFlags flags = main.windowFlags();
        // The customize hint, with no close, minimise, maximise or full-screen hint, leaves the
        // title bar without those buttons.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowFullscreenButtonHint));
        QVERIFY(!main.isHidden());
        QCOMPARE(main.backdrop(), Pictures::FONDO());
        // Checked as well as the comparison above, which two null pictures would also pass.
        QVERIFY(main.backdrop());
    }

    void mainWindowIsASingleInstance()
    {
        Principal& first = Instance<Principal>();
        // Changed between the two lookups, so a second lookup that reset this global would be
        // caught below.
        VariablesGlobales::ReverbFiguras = Currency::fromInt(3);
        Principal& second = Instance<Principal>();
        QCOMPARE(&second, &first);
        QCOMPARE(VariablesGlobales::ReverbFiguras, Currency::fromInt(3));
        // Put back to its start-up value so later slots start from it.
        VariablesGlobales::ReverbFiguras = Currency::fromInt(1);
        int mains = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            mains += qobject_cast<Principal*>(w) != nullptr;
        QCOMPARE(mains, 1);
    }

    void theWindowManagerCannotCloseTheMainWindow()
    {
        Principal& main = Instance<Principal>();
        // close() returns false when the close is refused; the window must stay open and remain
        // the object Instance returns.
        QVERIFY(!main.close());
        QVERIFY(!main.isClosed());
        QCOMPARE(&Instance<Principal>(), &main);
    }

    void oneEmptyMenuBarThatTakesNoRoom()
    {
        OFFmenu& a = OFFmenu::Instance();
        OFFmenu& b = OFFmenu::Instance();
        // OFFmenu keeps its own single instance through its own accessor, apart from the Instance
        // template.
        QCOMPARE(&a, &b);
        Principal& main = Instance<Principal>();
        QCOMPARE(main.menuBarWidget(), static_cast<MenuBar*>(&a));
        QVERIFY(a.actions().isEmpty());
        QVERIFY(a.findChildren<QWidget*>().isEmpty());
        QCOMPARE(a.height(), 0);
    }

    void closedWindowIsBuiltAfreshOnTheNextReference()
    {
        Probe::openings = 0;
        // The first lookup builds and opens a Probe, so the count becomes 1; the second lookup
        // reuses it and the count stays 1.
        Probe& first = Instance<Probe>();
        QCOMPARE(Probe::openings, 1);
        QCOMPARE(&Instance<Probe>(), &first);
        QCOMPARE(Probe::openings, 1);

        // QPointer clears itself when the Probe is deleted, so the old window can be watched
        // without touching a dangling reference.
        QPointer<Probe> old(&first);
        first.closeWindow();
        Probe& second = Instance<Probe>();
        QVERIFY(&second != old.data());
        QCOMPARE(Probe::openings, 2);
        // QTRY_VERIFY keeps processing events until its timeout, since the old object need not be
        // gone yet when closeWindow returns.
        QTRY_VERIFY(old.isNull());  // the closed one goes away
        // Closed so no Probe stays open after the slot.
        second.closeWindow();
    }
};

BRIVANE_TEST_MAIN(TestStartup)

#include "test_startup.moc"
