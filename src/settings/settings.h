// The settings file: where it lies, the five values it keeps, and where the stored window
// position puts the main window.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

namespace trevalo {

// What a read yields for the rest of one activation, besides the pay period and persons.
struct StoredPlacement {
    std::int16_t table;
    std::int16_t left;
    std::int16_t top;
};

// What a close writes: the selected items (-1 for a selector with none) and the window's outer
// position.
struct SettingsValues {
    int period;
    int table;
    int persons;
    int left;
    int top;
};

// The user's per-user configuration folder (on Windows the roaming application-data folder);
// empty when the system names none.
QString GetSpecialFolderPath();

// The settings file's full path, built anew on every call.
QString SettingsFile();

// Reads and converts "Geltung", "Zeitraum", "Personen", "links" and "oben" in this order, each
// narrowed to its low 16 bits. period and persons are assigned as soon as each is converted.
// At the first value that is no whole number, returns false with the user's message in error
// and reads no further; values converted before it stay assigned.
bool ReadSettings(const QString &file, std::int16_t &period, std::int16_t &persons,
                  StoredPlacement &stored, QString &error);

// Writes "Zeitraum", "Geltung", "Personen", "links" and "oben" in this order, one write each.
// At the first write that fails, returns false with the user's message in error; the values
// written before it stay in the file.
bool WriteSettings(const QString &file, const SettingsValues &values, QString &error);

// The stored position made visible: negative coordinates become 0, and a window that would
// stand beyond the screen's right or bottom edge comes back 20 pixels inside it.
QPoint correctedWindowPosition(std::int16_t left, std::int16_t top, QSize screen, QSize window);

} // namespace trevalo
