#include "localization_p.h"

#include <QLibraryInfo>

#include <clocale>

namespace trevalo {

void takeRegionalNumbers()
{
    // QCoreApplication does this too, for all categories; the separators depend on it.
    std::setlocale(LC_NUMERIC, "");
}

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

} // namespace trevalo
