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
    // Not QStandardPaths: it takes a relative XDG_CONFIG_HOME from the working folder, where the
    // base-directory rule ignores it.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configHome))
        return QDir::cleanPath(configHome);
    const QString home = QDir::homePath();
    return QDir::isAbsolutePath(home) ? QDir::cleanPath(home + u"/.config"_s) : QString();
#endif
}

QString settingsFileIn(const QString &configFolder)
{
    return configFolder + u"/Valdorin-Software/trevalo/trevalo.ini"_s;
}

QString SettingsFile()
{
    return settingsFileIn(GetSpecialFolderPath());
}

bool ReadSettings(const QString &configFolder, int defaultTable, SettingsRecord &record,
                  QString &error)
{
    struct Entry {
        QString section;
        QString key;
        int defaultValue;
        bool selectorIndex;
        int &target;
    };
    const Entry entries[] = {
        {u"Tab"_s, u"Geltung"_s, defaultTable, true, record.table},
        {u"Tab"_s, u"Zeitraum"_s, 2, true, record.period},
        {u"Tab"_s, u"Personen"_s, 0, true, record.persons},
        {u"Lage"_s, u"links"_s, 290, false, record.left},
        {u"Lage"_s, u"oben"_s, 180, false, record.top},
    };
    const QString file = settingsFileIn(configFolder);
    error.clear();
    for (const Entry &entry : entries) {
        const QString text =
            readProfileString(file, entry.section, entry.key, QString::number(entry.defaultValue));
        const std::optional<std::int32_t> value = convertInteger(text);
        if (!value && error.isEmpty())
            error = u"'%1' ist kein gültiger Integerwert"_s.arg(text);
        const std::int16_t stored = value ? lowWord(*value) : std::int16_t(entry.defaultValue);
        // An old close wrote -1 for a selector without an item.
        entry.target = entry.selectorIndex && stored < 0 ? entry.defaultValue : stored;
    }
    return error.isEmpty();
}

bool WriteSettings(const QString &configFolder, const SettingsRecord &record, QString &error)
{
    const QString file = settingsFileIn(configFolder);
    const QList<ProfileEntry> entries = {
        {u"Tab"_s, u"Zeitraum"_s, QString::number(record.period)},
        {u"Tab"_s, u"Geltung"_s, QString::number(record.table)},
        {u"Tab"_s, u"Personen"_s, QString::number(record.persons)},
        {u"Lage"_s, u"links"_s, QString::number(record.left)},
        {u"Lage"_s, u"oben"_s, QString::number(record.top)},
    };
    if (!writeProfileStrings(file, configFolder, entries)) {
        error = u"In %1 kann nicht geschrieben werden"_s.arg(QDir::toNativeSeparators(file));
        return false;
    }
    return true;
}

QPoint correctedWindowPosition(std::int16_t left, std::int16_t top, QSize screen, QSize window)
{
    return {correctedCoordinate(left, screen.width(), window.width()),
            correctedCoordinate(top, screen.height(), window.height())};
}

} // namespace trevalo
