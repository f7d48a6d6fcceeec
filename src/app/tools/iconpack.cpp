// iconpack <image> <output>: the image's pixels as premultiplied ARGB32 in this machine's byte
// order, row by row without padding, for the window icon (iconengine.h): the window system gets
// them without a decoder at each start.
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconpack <image> <output>\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "iconpack: cannot read %s\n", argv[1]);
        return 1;
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly))
        return 1;
    for (int row = 0; row < image.height(); ++row) {
        const qint64 bytes = qint64(image.width()) * 4;
        if (output.write(reinterpret_cast<const char *>(image.constScanLine(row)), bytes) != bytes)
            return 1;
    }
    return output.commit() ? 0 : 1;
}
