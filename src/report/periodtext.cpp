#include "report/periodtext.h"

namespace trevalo {

QString PeriodText(std::int16_t period, std::int16_t form)
{
    static const char *const texts[3][2] = {
        {"am Tag", "Tag"},
        {"pro Woche", "Woche"},
        {"im Monat", "Monat"},
    };
    if (period < 0 || period > 2 || form < 0 || form > 1)
        return QString();
    return QString::fromUtf8(texts[period][form]);
}

} // namespace trevalo
