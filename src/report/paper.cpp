#include "paper.h"

#include <QStringList>

namespace trevalo {

QString Paper::text() const
{
    QStringList shown{title};
    if (!mark.isEmpty())
        shown << mark;
    shown << QString();
    for (const PaperLine &paperLine : lines)
        shown << (paperLine.text.isEmpty()
                      ? QString()
                      : QString(2 * paperLine.indent, QLatin1Char(' ')) + paperLine.text);
    return shown.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString employerLine(const Employer &employer)
{
    QStringList parts;
    for (const QString &part :
         {QString::fromStdString(employer.name), QString::fromStdString(employer.address)})
        for (const QString &piece : part.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!piece.trimmed().isEmpty())
                parts << piece.trimmed();
    return parts.isEmpty() ? QStringLiteral("(Arbeitgeber nicht angegeben)")
                           : parts.join(QStringLiteral(", "));
}

} // namespace trevalo
