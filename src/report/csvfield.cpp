/*
 * Guards a text against being read as a formula first and quotes it second, so that the apostrophe
 * ends up inside the quotes.
 */
#include "csvfield.h"

namespace trevalo {

QString csvTextField(const QString &text)
{
    QString field = text;
    if (!field.isEmpty()) {
        const QChar first = field.front();
        if (first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' ||
            first == u'\r')
            field.prepend(QLatin1Char('\''));
    }
    if (!field.contains(QLatin1Char(';')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    // The text a;"b" leaves here as "a;""b""".
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

} // namespace trevalo
