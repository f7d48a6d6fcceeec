// The settings file: where it lies, the five values it keeps, and where the stored window
// position puts the main window.
#pragma once

#include "settings/profilefile.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

namespace trevalo {

// The five stored values. A read fills them field by field, narrowed to their low 16 bits; a
// close writes the items the selectors show and the window's outer position.
struct SettingsRecord {
    int table;
    int period;
    int persons;
    int left;
    int top;
};

// The user's per-user configuration folder (on Windows the roaming application-data folder);
// empty when the system names none. Elsewhere XDG_CONFIG_HOME when absolute, else ".config" in
// the home: HOME when absolute, else the home of the user's account entry.
QString GetSpecialFolderPath();

// The settings file's full path in the configuration folder.
QString settingsFileIn(const QString &configFolder);

// The settings file's full path, built anew on every call.
QString SettingsFile();

// Reads and converts "Geltung", "Zeitraum", "Personen", "links" and "oben" from the settings file
// in configFolder, each narrowed to its low 16 bits. A missing key takes its default, the table
// period defaultTable; so does a negative table, pay period or persons count, which no selector
// shows, and a value that is no whole number. Returns false with the user's message for the
// first such value in error; every other value is read all the same.
bool ReadSettings(const QString &configFolder, int defaultTable, SettingsRecord &record,
                  QString &error);

// Writes "Zeitraum", "Geltung", "Personen", "links" and "oben" to the settings file in
// configFolder, in this order where they are new, all five in one replace of the file. When the
// write fails, returns false with the user's message in error, and the file keeps its old
// record.
bool writeSettings(const QString &configFolder, const SettingsRecord &record, QString &error);
// Writes entries to the settings file in configFolder in one replace, as writeSettings does, with
// its message on failure.
bool writeSettingEntries(const QString &configFolder, const QList<ProfileEntry> &entries,
                         QString &error);

// The stored position made visible: negative coordinates become 0, and a window that would
// stand beyond the screen's right or bottom edge comes back 20 pixels inside it.
QPoint correctedWindowPosition(std::int16_t left, std::int16_t top, QSize screen, QSize window);

} // namespace trevalo
