#include "papernames.h"

#include <QStringList>

namespace trevalo {

namespace {

constexpr qsizetype LongestName = 200; // well within the 255 of NTFS and ext4, with a folder's room

bool isReservedStem(const QString &stem)
{
    const QString upper = stem.trimmed().toUpper();
    for (const char *device : {"CON", "PRN", "AUX", "NUL"})
        if (upper == QLatin1String(device))
            return true;
    return upper.size() == 4 &&
           (upper.startsWith(QLatin1String("COM")) || upper.startsWith(QLatin1String("LPT"))) &&
           upper[3] >= u'1' && upper[3] <= u'9';
}

// "Anna Müller 4711", "4711", "Anna Müller": the case in its file names.
QString casePart(const Case &theCase)
{
    QStringList parts;
    if (!theCase.debtor.empty())
        parts << QString::fromStdString(theCase.debtor);
    if (!theCase.staffNumber.empty())
        parts << QString::fromStdString(theCase.staffNumber);
    return parts.join(QLatin1Char(' '));
}

// "2026-11", "Woche 2026-07-06", "Tag 2026-07-06": ISO days, which sort and have no dot for a
// dialog to take for a suffix.
QString periodPart(const PeriodKey &period)
{
    const CalendarDate first = period.first;
    const QString day = QStringLiteral("%1-%2-%3")
                            .arg(first.year, 4, 10, QLatin1Char('0'))
                            .arg(first.month, 2, 10, QLatin1Char('0'))
                            .arg(first.day, 2, 10, QLatin1Char('0'));
    switch (period.length) {
    case PayPeriod::Week:
        return QStringLiteral("Woche ") + day;
    case PayPeriod::Day:
        return QStringLiteral("Tag ") + day;
    case PayPeriod::Month:
        break;
    }
    return day.left(7);
}

QString named(const QStringList &parts, const QString &suffix)
{
    QStringList given;
    for (const QString &part : parts)
        if (!part.trimmed().isEmpty())
            given << part.trimmed();
    return safeFileName(given.join(QLatin1Char(' ')) + QLatin1Char('.') + suffix);
}

} // namespace

QString safeFileName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QString stem = dot >= 0 ? name.left(dot) : name;
    QString suffix = dot >= 0 ? name.mid(dot) : QString();
    auto clean = [](QString text) {
        for (QChar &character : text)
            if (character.category() == QChar::Other_Control ||
                QStringLiteral("/\\:*?\"<>|").contains(character))
                character = QLatin1Char('-');
        return text.simplified();
    };
    stem = clean(stem);
    suffix = clean(suffix);
    if (suffix.size() <= 1 || suffix.contains(QLatin1Char(' '))) {
        stem = clean(stem + suffix);
        suffix.clear();
    }
    if (stem.size() + suffix.size() > LongestName) {
        qsizetype length = LongestName - suffix.size();
        if (length > 0 && stem[length - 1].isHighSurrogate())
            --length;
        stem = stem.left(length);
    }
    while (!stem.isEmpty() && (stem.back() == u'.' || stem.back() == u' '))
        stem.chop(1);
    if (stem.isEmpty())
        stem = QStringLiteral("Dokument");
    if (isReservedStem(stem))
        stem.prepend(QLatin1Char('_'));
    return stem + suffix;
}

QString monthRecordFileName(const Case &theCase, const PeriodKey &period)
{
    return named({QStringLiteral("Monatsnachweis"), periodPart(period), casePart(theCase)},
                 QStringLiteral("pdf"));
}

QString transferListFileName(const PeriodKey &period, const QString &suffix)
{
    return named({QStringLiteral("Überweisungen"), periodPart(period)}, suffix);
}

QString declarationFileName(const Case &theCase, const Claim &claim)
{
    const QString month =
        claim.served ? periodPart(monthPeriod(claim.served->day.year, claim.served->day.month))
                     : QString();
    return named({QStringLiteral("Drittschuldnererklärung"), month, casePart(theCase),
                  QString::fromStdString(claim.fileReference)},
                 QStringLiteral("pdf"));
}

} // namespace trevalo
