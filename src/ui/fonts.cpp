#include "fonts.h"

namespace trevalo {

void installFontSubstitutes()
{
    const QString twin = QStringLiteral("Liberation Sans");
    for (const char *family : {"Arial", "Tahoma", "MS Sans Serif", "System", "@Arial Unicode MS"})
        QFont::insertSubstitution(QString::fromLatin1(family), twin);
}

QFont designFont(const QString &family, int pixelHeight, bool bold, bool underline)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace trevalo
