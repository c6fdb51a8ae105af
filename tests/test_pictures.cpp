// The named pictures: each opened once and kept, a failed one tried again.

#include "app/pictures.h"

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

using Loader = PicturePtr (*)();
Q_DECLARE_METATYPE(Loader)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // Runs first, while no loader holds anything: a picture that cannot be
    // opened is asked for again on the next call, and held once it opens.
    void aFailedPictureIsTriedAgain()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        setPictureFolder(dir.path());

        QVERIFY(!Pictures::CheckON());
        QVERIFY(!Pictures::CheckON());
        QCOMPARE(pictureOpenCount(QStringLiteral("CheckON")), 2);

        QVERIFY(QFile::copy(QStringLiteral(":/pictures/CheckON.svg"), dir.filePath(QStringLiteral("CheckON.svg"))));
        PicturePtr loaded = Pictures::CheckON();
        QVERIFY(loaded);
        QCOMPARE(pictureOpenCount(QStringLiteral("CheckON")), 3);

        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("CheckON.svg"))));
        QCOMPARE(Pictures::CheckON(), loaded);
        QCOMPARE(pictureOpenCount(QStringLiteral("CheckON")), 3);
        setPictureFolder(QString());
    }

    void everyPictureOpensAtItsSize_data()
    {
        QTest::addColumn<Loader>("loader");
        QTest::addColumn<QSize>("size");
        QTest::newRow("FONDO") << Loader(&Pictures::FONDO) << QSize(660, 800);
        QTest::newRow("FondoTAB01") << Loader(&Pictures::FondoTAB01) << QSize(620, 253);
        QTest::newRow("BTN_NORMAL_SOFT") << Loader(&Pictures::BTN_NORMAL_SOFT) << QSize(120, 31);
        QTest::newRow("BTN_NORMAL_MOVE") << Loader(&Pictures::BTN_NORMAL_MOVE) << QSize(120, 31);
        QTest::newRow("BTN_NORMAL_PRESS") << Loader(&Pictures::BTN_NORMAL_PRESS) << QSize(120, 31);
        QTest::newRow("BTNDottedSOFT") << Loader(&Pictures::BTNDottedSOFT) << QSize(120, 31);
        QTest::newRow("BTNDottedMOVE") << Loader(&Pictures::BTNDottedMOVE) << QSize(120, 31);
        QTest::newRow("BTNDottedPRESS") << Loader(&Pictures::BTNDottedPRESS) << QSize(120, 31);
        QTest::newRow("BTNTRIPLETSOFT") << Loader(&Pictures::BTNTRIPLETSOFT) << QSize(120, 31);
        QTest::newRow("BTNTRIPLETMOVE") << Loader(&Pictures::BTNTRIPLETMOVE) << QSize(120, 31);
        QTest::newRow("BTNTRIPLETPRESS") << Loader(&Pictures::BTNTRIPLETPRESS) << QSize(120, 31);
        QTest::newRow("FondoTABComp") << Loader(&Pictures::FondoTABComp) << QSize(413, 294);
        QTest::newRow("FondoReverb1") << Loader(&Pictures::FondoReverb1) << QSize(600, 298);
        QTest::newRow("Frecuencias") << Loader(&Pictures::Frecuencias) << QSize(607, 308);
        QTest::newRow("Harmonics_") << Loader(&Pictures::Harmonics_) << QSize(598, 309);
        QTest::newRow("CheckON") << Loader(&Pictures::CheckON) << QSize(16, 17);
        QTest::newRow("CheckOFF") << Loader(&Pictures::CheckOFF) << QSize(16, 17);
        QTest::newRow("Principal_60") << Loader(&Pictures::Principal_60) << QSize(75, 75);
        QTest::newRow("mouse") << Loader(&Pictures::mouse) << QSize(34, 28);
    }

    void everyPictureOpensAtItsSize()
    {
        QFETCH(Loader, loader);
        QFETCH(QSize, size);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        PicturePtr first = loader();
        QVERIFY2(first, qPrintable(name + " did not open"));
        QCOMPARE(first->size(), size);
        // Held once loaded: the same object again, the file not opened again.
        const int opened = pictureOpenCount(name);
        QCOMPARE(loader(), first);
        QCOMPARE(pictureOpenCount(name), opened);
    }

    void missingOrBrokenFilesGiveNoPicture()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        setPictureFolder(dir.path());
        QVERIFY(!openPicture(QStringLiteral("Nowhere")));

        QFile broken(dir.filePath(QStringLiteral("Broken.svg")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("this is not a drawing");
        broken.close();
        QVERIFY(!openPicture(QStringLiteral("Broken")));
        setPictureFolder(QString());
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
