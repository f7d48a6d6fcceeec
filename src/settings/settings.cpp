/*
 * Maps five integers to keys in two sections of an INI file and back, and turns a stored window
 * position into a visible one. Reading takes each key through the same steps: text or default,
 * integer, low 16 bits, then the selector check. Writing hands a list of entries to
 * writeSettingEntries, which turns a WriteFailure into one German message. Nothing is cached
 * between calls, since the path is built from the configuration folder each time.
 */
#include "settings.h"

#include "settings/integertext.h"
#include "settings/profilefile.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace trevalo {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int EdgeMargin = 20;

// With a screen of 1920 and a window of 800 the last fitting coordinate is 1120: a stored 1120
// stays, 1200 becomes 1100, and -5 becomes 0. The margin is taken from that last position, so a
// window that just touches the edge is not moved.
int correctedCoordinate(int stored, int screen, int window)
{
    const int last = screen - window;
    const int coordinate = std::max(stored, 0);
    return coordinate > last ? last - EdgeMargin : coordinate;
}

// Why a close could not write, in the user's words; empty where no more can be said.
QString reasonText(const WriteFailure &failure)
{
    const QString path = QDir::toNativeSeparators(failure.path);
    switch (failure.cause) {
    case WriteFailure::SharedFolder:
        return u"Den Ordner %1 dürfen auch andere Benutzer beschreiben"_s.arg(path);
    case WriteFailure::SharedFile:
        return u"Die Datei %1 dürfen auch andere Benutzer beschreiben"_s.arg(path);
    case WriteFailure::ForeignFolder:
        return u"Der Ordner %1 gehört einem anderen Benutzer"_s.arg(path);
    case WriteFailure::ForeignFile:
        return u"Die Datei %1 gehört einem anderen Benutzer"_s.arg(path);
    case WriteFailure::Busy:
        return u"Ein anderes Programm schreibt gerade in diese Datei"_s;
    case WriteFailure::TooLarge:
        return u"Die Datei ist größer als 1 MiB"_s;
    case WriteFailure::Unheld:
        return u"Die Datei ist im Zeichensatz Latin-1 geschrieben und nimmt das Zeichen „%1“ "
               u"nicht auf"_s.arg(failure.character);
    // Leaves the reason empty, and writeSettingEntries then ends its message without a colon.
    case WriteFailure::Failed:
        break;
    }
    return {};
}

} // namespace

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
        // The reference ties each row to a field of the caller's record, so the loop fills the
        // record directly.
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
    // An empty error marks success here and also lets the loop tell the first bad value from later
    // ones, so text left by the caller has to go.
    error.clear();
    for (const Entry &entry : entries) {
        // The default goes in as text, so a missing key passes through the same conversion as a
        // stored one.
        const QString text =
            readProfileString(file, entry.section, entry.key, QString::number(entry.defaultValue));
        const std::optional<std::int32_t> value = convertInteger(text);
        if (!value && error.isEmpty())
            error = u"'%1' ist kein gültiger Integerwert"_s.arg(text);
        // 65541 is kept as 5, and 40000 as -25536. A selector then falls back to its default,
        // while a window coordinate stays negative until correctedWindowPosition raises it to 0.
        const std::int16_t stored = value ? lowWord(*value) : std::int16_t(entry.defaultValue);
        // An old close wrote -1 for a selector without an item.
        entry.target = entry.selectorIndex && stored < 0 ? entry.defaultValue : stored;
    }
    return error.isEmpty();
}

bool writeSettings(const QString &configFolder, const SettingsRecord &record, QString &error)
{
    const QList<ProfileEntry> entries = {
        {u"Tab"_s, u"Zeitraum"_s, QString::number(record.period)},
        {u"Tab"_s, u"Geltung"_s, QString::number(record.table)},
        {u"Tab"_s, u"Personen"_s, QString::number(record.persons)},
        {u"Lage"_s, u"links"_s, QString::number(record.left)},
        {u"Lage"_s, u"oben"_s, QString::number(record.top)},
    };
    return writeSettingEntries(configFolder, entries, error);
}

bool writeSettingEntries(const QString &configFolder, const QList<ProfileEntry> &entries,
                         QString &error)
{
    const QString file = settingsFileIn(configFolder);
    WriteFailure failure;
    // Unlike ReadSettings, this sets error on failure alone; after a success it still holds what
    // the caller had in it.
    if (!writeProfileStrings(file, configFolder, entries, &failure)) {
        error = u"In %1 kann nicht geschrieben werden"_s.arg(QDir::toNativeSeparators(file));
        if (const QString reason = reasonText(failure); !reason.isEmpty())
            error += u": "_s + reason;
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
