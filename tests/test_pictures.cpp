// The named pictures: each opened once and kept, a failed one tried again.

#include "platform/pictures.h"

#include <QtTest>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

using Loader = PicturePtr (*)();
// Registers the loader function-pointer type with Qt's meta-type system, which QTest needs before
// a data column of that type can be added and fetched.
Q_DECLARE_METATYPE(Loader)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // Runs first, while no loader holds anything: a picture that cannot be
    // opened is asked for again on the next call, and held once it opens.
    void aFailedPictureIsTriedAgain()
    {
        // The temporary folder starts empty, so CheckON.svg cannot be found yet; the folder is
        // deleted when this object leaves scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        setPictureFolder(dir.path());

        // Two misses in a row both reach the file system and leave the open count at 2, so a
        // failed open is not remembered as a null result.
        QVERIFY(!Pictures::CheckON());
        QVERIFY(!Pictures::CheckON());
        QCOMPARE(pictureOpenCount(QStringLiteral("CheckON")), 2);

        // Copies the drawing out of the Qt resource tree into the picture folder, so the third
        // call succeeds and the count becomes 3.
        QVERIFY(QFile::copy(QStringLiteral(":/pictures/CheckON.svg"), dir.filePath(QStringLiteral("CheckON.svg"))));
        PicturePtr loaded = Pictures::CheckON();
        QVERIFY(loaded);
        QCOMPARE(pictureOpenCount(QStringLiteral("CheckON")), 3);

        // With the file gone, the call still returns the same pointer and the count stays at 3:
        // once a picture opens, it is held and not read again.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("CheckON.svg"))));
        QCOMPARE(Pictures::CheckON(), loaded);
        QCOMPARE(pictureOpenCount(QStringLiteral("CheckON")), 3);
        // Undoes the folder override before the temporary folder is removed, so later tests do not
        // look in a deleted path.
        setPictureFolder(QString());
    }

    void everyPictureOpensAtItsSize_data()
    {
        // Each row pairs a named loader with the pixel size its file must report; the row tag is
        // also the picture name.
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
        // The data tag is reused as the name given to pictureOpenCount, so each row tag must match
        // its loader's picture name exactly.
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        PicturePtr first = loader();
        QVERIFY2(first, qPrintable(name + " did not open"));
        QCOMPARE(first->size(), size);
        // Held once loaded: the same object again, the file not opened again.
        const int opened = pictureOpenCount(name);
        // A second call must hand back the identical object without another open, which proves the
        // picture is held after the first load.
        QCOMPARE(loader(), first);
        QCOMPARE(pictureOpenCount(name), opened);
    }

    // A drawing is read in full only when first drawn; its size comes from
    // its root element, as a renderer would give it. A file that does not
    // begin like a drawing of some size gives no picture.
    void aPictureTakesItsSizeFromItsRootElement_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("size");  // empty: no picture
        const QByteArray head = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" ";
        QTest::newRow("width and height") << head + "width=\"120\" height=\"31\"/>" << QSize(120, 31);
        QTest::newRow("in px") << head + "width=\"16px\" height=\"17px\"/>" << QSize(16, 17);
        // With no width or height, the size is taken from the last two viewBox numbers: "0 0 660
        // 800" gives 660×800.
        QTest::newRow("view box only") << head + "viewBox=\"0 0 660 800\"/>" << QSize(660, 800);
        // Explicit width and height win over the viewBox: this gives 75×75, not 10×10.
        QTest::newRow("size before view box") << head + "width=\"75\" height=\"75\" viewBox=\"0 0 10 10\"/>"
                                              << QSize(75, 75);
        // QSize() is invalid and isEmpty() is true for it, so each row like this expects no
        // picture at all.
        QTest::newRow("no size") << head + "/>" << QSize();
        // A zero width gives an empty size, which counts as no picture even though a height is
        // present.
        QTest::newRow("zero width") << head + "width=\"0\" height=\"31\"/>" << QSize();
        QTest::newRow("not a drawing") << QByteArray("this is not a drawing") << QSize();
        // The XML is well formed and has a size, but its root is not svg, so it is rejected.
        QTest::newRow("another document") << QByteArray("<?xml version=\"1.0\"?><html width=\"3\" height=\"3\"/>")
                                          << QSize();
        QTest::newRow("empty file") << QByteArray() << QSize();
    }
    void aPictureTakesItsSizeFromItsRootElement()
    {
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        setPictureFolder(dir.path());
        QFile file(dir.filePath(QStringLiteral("Drawing.svg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // The name is passed without a suffix, yet the file was written as Drawing.svg, so the
        // lookup adds the extension itself.
        PicturePtr picture = openPicture(QStringLiteral("Drawing"));
        // The folder is reset before any check runs, because a failing QVERIFY returns early and
        // would otherwise leave the override in place.
        setPictureFolder(QString());
        if (size.isEmpty()) {
            QVERIFY(!picture);
        } else {
            QVERIFY(picture);
            QCOMPARE(picture->size(), size);
        }
    }

    void missingFilesGiveNoPicture()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        setPictureFolder(dir.path());
        // A name with no file in the folder yields a null pointer rather than an error.
        QVERIFY(!openPicture(QStringLiteral("Nowhere")));
        setPictureFolder(QString());
    }

    // Drawn straight where it is asked: a red square stretched over the target.
    void aPictureDrawsOverItsTarget()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        setPictureFolder(dir.path());
        QFile file(dir.filePath(QStringLiteral("Square.svg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                   "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#FF0000\"/></svg>");
        file.close();
        PicturePtr square = openPicture(QStringLiteral("Square"));
        setPictureFolder(QString());
        QVERIFY(square);

        // A 40×40 canvas filled white, so any pixel the square does not cover stays white.
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The 10×10 drawing is stretched to the 20×10 target at (10,20), covering x 10 to 29 and y
        // 20 to 29.
        square->paint(painter, QRect(10, 20, 20, 10));
        painter.end();
        // One pixel left of the target stays white.
        QCOMPARE(image.pixelColor(9, 25), QColor(Qt::white));
        // The target's top-left corner and bottom-right corner are both red, so the square fills
        // the rectangle edge to edge.
        QCOMPARE(image.pixelColor(10, 20), QColor(Qt::red));
        QCOMPARE(image.pixelColor(29, 29), QColor(Qt::red));
        // One pixel right of the target and one pixel below it stay white, so nothing is drawn
        // outside the rectangle.
        QCOMPARE(image.pixelColor(30, 25), QColor(Qt::white));
        QCOMPARE(image.pixelColor(15, 30), QColor(Qt::white));
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order, which the
// first test depends on.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
