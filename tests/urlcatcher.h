// Web addresses the program hands to the desktop, caught instead of starting a browser.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace trevalo::test {

// While it lives, every https address the program opens lands in opened.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace trevalo::test
