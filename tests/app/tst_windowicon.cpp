// The window icon as the program sets it (iconengine.h) answers every request as Qt's own icon of
// the rendered PNG files does: the same sizes on offer, the same size and pixels for each size
// asked for, in each mode. A fault in the prepared pixels (byte order, premultiplication, a
// size's file) or in the choice of the size shows here, where no screenshot of the window would.
#include "app/iconengine.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

using namespace trevalo;

namespace {

QIcon fromPngs()
{
    QIcon icon;
    const QDir folder(QStringLiteral(TREVALO_ICON_PNG_FOLDER));
    const QStringList pngs = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString &png : pngs)
        icon.addFile(folder.filePath(png));
    return icon;
}

QImage pixels(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestWindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void offersTheRenderedSizes();
    void answersAsTheRenderedFiles_data();
    void answersAsTheRenderedFiles();
};

void TestWindowIcon::offersTheRenderedSizes()
{
    const QIcon icon = renderedIcon(QStringLiteral(":/trevalo/icon"));
    QVERIFY(!icon.isNull());
    QList<QSize> offered = icon.availableSizes();
    QList<QSize> rendered = fromPngs().availableSizes();
    const auto byArea = [](const QSize &a, const QSize &b) { return a.width() < b.width(); };
    std::sort(offered.begin(), offered.end(), byArea);
    std::sort(rendered.begin(), rendered.end(), byArea);
    QCOMPARE(rendered.size(), 7);
    QCOMPARE(offered, rendered);
}

void TestWindowIcon::answersAsTheRenderedFiles_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<int>("mode");
    for (const QSize size :
         {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(32, 32), QSize(40, 40), QSize(48, 48),
          QSize(64, 64), QSize(100, 100), QSize(128, 128), QSize(256, 256), QSize(512, 512),
          QSize(32, 16), QSize(8, 8)}) {
        const QByteArray name =
            QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::newRow(name) << size << int(QIcon::Normal);
        QTest::newRow(name + " disabled") << size << int(QIcon::Disabled);
    }
}

void TestWindowIcon::answersAsTheRenderedFiles()
{
    QFETCH(QSize, asked);
    QFETCH(int, mode);
    const auto iconMode = QIcon::Mode(mode);
    QIcon icon = renderedIcon(QStringLiteral(":/trevalo/icon"));
    QIcon expected = fromPngs();
    QCOMPARE(icon.actualSize(asked, iconMode), expected.actualSize(asked, iconMode));
    const QPixmap shown = icon.pixmap(asked, iconMode);
    const QPixmap wanted = expected.pixmap(asked, iconMode);
    QCOMPARE(shown.size(), wanted.size());
    QCOMPARE(pixels(shown), pixels(wanted));
}

QTEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"
