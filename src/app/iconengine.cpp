#include "app/iconengine.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstring>

namespace trevalo {

namespace {

struct IconFile {
    int width = 0;
    QString path;
};

// Raw pixels are only copied out of the resource at each request; a decoded pixmap is kept, as it
// cost its decoding.
class RenderedIconEngine : public QIconEngine
{
public:
    explicit RenderedIconEngine(QList<IconFile> files) : m_files(std::move(files))
    {
        std::sort(m_files.begin(), m_files.end(),
                  [](const IconFile &a, const IconFile &b) { return a.width < b.width; });
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const IconFile *file = bestFile(size);
        if (file == nullptr)
            return {};
        const QSize own(file->width, file->width);
        return own.width() <= size.width() && own.height() <= size.height()
                   ? own
                   : own.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const IconFile *file = bestFile(size);
        if (file == nullptr)
            return {};
        QPixmap pixmap = load(*file);
        const QSize shown = actualSize(size, mode, state);
        if (pixmap.size() != shown)
            pixmap = pixmap.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            if (const QPixmap styled =
                    QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
                !styled.isNull())
                pixmap = styled;
        }
        return pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const IconFile &file : std::as_const(m_files))
            sizes << QSize(file.width, file.width);
        return sizes;
    }

    bool isNull() override { return m_files.isEmpty(); }

    QIconEngine *clone() const override { return new RenderedIconEngine(*this); }

    QString key() const override { return QStringLiteral("TrevaloRenderedIcon"); }

private:
    // The smallest image at least as large as asked for, else the largest.
    const IconFile *bestFile(const QSize &size) const
    {
        if (m_files.isEmpty())
            return nullptr;
        const qint64 wanted = qint64(size.width()) * size.height();
        for (const IconFile &file : m_files) {
            if (qint64(file.width) * file.width >= wanted)
                return &file;
        }
        return &m_files.back();
    }

    QPixmap load(const IconFile &file)
    {
        if (file.path.endsWith(QLatin1String(".argb"))) {
            const QResource raw(file.path);
            QImage image(file.width, file.width, QImage::Format_ARGB32_Premultiplied);
            if (raw.compressionAlgorithm() != QResource::NoCompression ||
                raw.size() != image.sizeInBytes())
                return {};
            // Copied rather than wrapped: the resource's bytes need not lie aligned for pixels.
            std::memcpy(image.bits(), raw.data(), std::size_t(image.sizeInBytes()));
            return QPixmap::fromImage(std::move(image));
        }
        for (const auto &[width, pixmap] : std::as_const(m_decoded)) {
            if (width == file.width)
                return pixmap;
        }
        QPixmap decoded(file.path);
        m_decoded.append({file.width, decoded});
        return decoded;
    }

    QList<IconFile> m_files;
    QList<std::pair<int, QPixmap>> m_decoded;
};

} // namespace

QIcon renderedIcon(const QString &folder)
{
    QList<IconFile> files;
    QDirIterator entries(folder, QDir::Files);
    while (entries.hasNext()) {
        const QString path = entries.next();
        bool isWidth = false;
        const int width = QFileInfo(path).baseName().toInt(&isWidth);
        if (isWidth && width > 0)
            files.append({width, path});
    }
    return QIcon(new RenderedIconEngine(std::move(files)));
}

} // namespace trevalo
