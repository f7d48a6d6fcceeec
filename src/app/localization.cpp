#include "localization.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

namespace trevalo {

bool localize()
{
#ifdef _WIN32
    // The static Qt has no translations folder: its German texts are compiled into the program.
    const QString folder = QStringLiteral(":/trevalo/translations");
#else
    // QCoreApplication does this too, for all categories; the separators depend on it.
    std::setlocale(LC_NUMERIC, "");
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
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
