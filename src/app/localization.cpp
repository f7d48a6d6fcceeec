#include "localization.h"

#include "localization_p.h"

#include <QCoreApplication>
#include <QTranslator>

namespace trevalo {

bool localize()
{
    takeRegionalNumbers();
    const QString folder = qtTranslationsFolder();
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_de"), folder)) {
        qWarning("Qt's German texts (qtbase_de.qm) are missing in %s", qPrintable(folder));
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace trevalo
