#include "report/amountformat_p.h"

#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <utility>

#include <langinfo.h>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale and locale_t are POSIX's

namespace trevalo {

namespace {

// The first character of a text of the current locale, in that locale's character set (de_CH
// groups with "’", three bytes in UTF-8); null for the empty text. Every region we meet uses one
// character for each separator.
QChar firstCharacter(const char *text)
{
    wchar_t character = 0;
    std::mbstate_t state{};
    const std::size_t length = std::mbrtowc(&character, text, std::strlen(text), &state);
    if (length == 0 || length > MB_LEN_MAX || character > 0xffff)
        return {};
    return QChar(static_cast<char16_t>(character));
}

} // namespace

Separators systemSeparators(const QLocale &systemLocale)
{
    const char *numericLocale = std::setlocale(LC_NUMERIC, nullptr);
    const bool plainC = !numericLocale || std::strcmp(numericLocale, "C") == 0 ||
                        std::strcmp(numericLocale, "POSIX") == 0;
    if (plainC && systemLocale.language() != QLocale::C) {
        static bool warned = false;
        if (!std::exchange(warned, true))
            qWarning("trevalo: Für die Region %s hat das System keine Ländereinstellung; die "
                     "Trennzeichen der Beträge kommen aus den Tabellen von Qt.",
                     qPrintable(systemLocale.name()));
        const QString group = systemLocale.groupSeparator();
        return {systemLocale.decimalPoint().at(0), group.isEmpty() ? QChar() : group.at(0)};
    }
    // The separators are written in the numeric locale's character set, which need not be that
    // of LC_CTYPE: read and decode them in a locale that is the numeric one in both respects.
    const locale_t numeric =
        newlocale(LC_CTYPE_MASK | LC_NUMERIC_MASK, std::setlocale(LC_NUMERIC, nullptr), locale_t());
    const locale_t previous = uselocale(numeric ? numeric : LC_GLOBAL_LOCALE);
    const QChar decimal = firstCharacter(nl_langinfo(RADIXCHAR));
    const QChar group = firstCharacter(nl_langinfo(THOUSEP));
    uselocale(previous);
    if (numeric)
        freelocale(numeric);
    return {decimal, group};
}

} // namespace trevalo
