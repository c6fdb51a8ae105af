// A picture that cannot be opened leaves its place empty and nothing else
// changes; a picture set again by a handler is tried again.

#include "platform/pictures.h"
#include "fake_services.h"
#include "main_window/principal.h"
#include "program_test.h"

#include <QDirIterator>
#include <QTemporaryDir>

class TestMissingPictures : public QObject {
    Q_OBJECT
    FakeServices desktop;
    QTemporaryDir folder;
    Principal* w = nullptr;

private slots:
    void initTestCase()
    {
        // Every picture but FONDO and CheckON, before anything is loaded.
        QVERIFY(folder.isValid());
        Pictures::mouse();  // registers the compiled-in pictures to copy from
        QDirIterator it(QStringLiteral(":/pictures"));
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = it.fileName();
            if (name != QLatin1String("FONDO.svg") && name != QLatin1String("CheckON.svg"))
                QVERIFY(QFile::copy(path, folder.filePath(name)));
        }
        setPictureFolder(folder.path());
        w = &Instance<Principal>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void theWindowWorksWithoutItsBackdrop()
    {
        QVERIFY(!w->backdrop());
        QVERIFY(!w->FONDO().backdrop());
        QCOMPARE(w->Version_TXT().text(), QStringLiteral("1.4.1"));
        w->YourTEMPO().setText(QStringLiteral("120"));
        QTest::mouseClick(&w->Calcular(), Qt::LeftButton);
        QCOMPARE(w->Redonda_MS_().text(), QStringLiteral("2000"));
        // The marked check has no picture; the others show theirs.
        QVERIFY(!w->CheckVeryFast().backdrop());
        QVERIFY(w->Check_Half().backdrop());
    }

    void aModeClickTriesTheCheckAgain()
    {
        w->COMPTAB().setCurrentPage(2);
        QTest::mouseClick(&w->Check_Half(), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!w->Check_Half().backdrop());
        for (Canvas* other : {&w->CheckVeryFast(), &w->CheckVeryFast2(), &w->CheckVeryFast3(), &w->Check_Slow(),
                              &w->Check_VerySlow()})
            QCOMPARE(other->backdrop(), Pictures::CheckOFF());
        QCOMPARE(w->Sala_Reverb_2().text(), QStringLiteral("187.5"));

        QVERIFY(QFile::copy(QStringLiteral(":/pictures/CheckON.svg"), folder.filePath(QStringLiteral("CheckON.svg"))));
        QTest::mouseClick(&w->PreDelay_Slow_Label(), Qt::LeftButton, {}, QPoint(30, 10));
        QVERIFY(w->Check_Slow().backdrop());
        QCOMPARE(w->Check_Slow().backdrop(), Pictures::CheckON());
    }
};

BRIVANE_TEST_MAIN(TestMissingPictures)
#include "test_missing_pictures.moc"
