#include "settings.h"

#include "settings/integertext.h"
#include "settings/profilefile.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

#ifdef _WIN32
#include <shlobj.h>
#endif

namespace trevalo {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int EdgeMargin = 20;

int correctedCoordinate(int stored, int screen, int window)
{
    const int last = screen - window;
    const int coordinate = std::max(stored, 0);
    return coordinate > last ? last - EdgeMargin : coordinate;
}

} // namespace

QString GetSpecialFolderPath()
{
#ifdef _WIN32
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path)))
        return {};
    return QDir::fromNativeSeparators(QString::fromWCharArray(path));
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
}

QString SettingsFile()
{
    return GetSpecialFolderPath() + u"/Valdorin-Software/trevalo/trevalo.ini"_s;
}

bool ReadSettings(const QString &file, std::int16_t &period, std::int16_t &persons,
                  StoredPlacement &stored, QString &error)
{
    struct Entry {
        QString section;
        QString key;
        QString defaultValue;
        std::int16_t &target;
    };
    const Entry entries[] = {
        {u"Tab"_s, u"Geltung"_s, u"1"_s, stored.table},
        {u"Tab"_s, u"Zeitraum"_s, u"2"_s, period},
        {u"Tab"_s, u"Personen"_s, u"0"_s, persons},
        {u"Lage"_s, u"links"_s, u"290"_s, stored.left},
        {u"Lage"_s, u"oben"_s, u"180"_s, stored.top},
    };
    for (const Entry &entry : entries) {
        const QString text = readProfileString(file, entry.section, entry.key, entry.defaultValue);
        const std::optional<std::int32_t> value = convertInteger(text);
        if (!value) {
            error = u"'%1' ist kein gültiger Integerwert"_s.arg(text);
            return false;
        }
        entry.target = lowWord(*value);
    }
    return true;
}

bool WriteSettings(const QString &file, const SettingsValues &values, QString &error)
{
    struct Entry {
        QString section;
        QString key;
        int value;
    };
    const Entry entries[] = {
        {u"Tab"_s, u"Zeitraum"_s, values.period},  {u"Tab"_s, u"Geltung"_s, values.table},
        {u"Tab"_s, u"Personen"_s, values.persons}, {u"Lage"_s, u"links"_s, values.left},
        {u"Lage"_s, u"oben"_s, values.top},
    };
    for (const Entry &entry : entries) {
        if (!writeProfileString(file, entry.section, entry.key, QString::number(entry.value))) {
            error = u"In %1 kann nicht geschrieben werden"_s.arg(QDir::toNativeSeparators(file));
            return false;
        }
    }
    return true;
}

QPoint correctedWindowPosition(std::int16_t left, std::int16_t top, QSize screen, QSize window)
{
    return {correctedCoordinate(left, screen.width(), window.width()),
            correctedCoordinate(top, screen.height(), window.height())};
}

} // namespace trevalo
