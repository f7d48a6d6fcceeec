// What the settings file keeps for the window of the cases: the employer its papers name, and
// the cases opened last, by staff number, so that they come back in the next run.
#pragma once

#include <QString>
#include <QStringList>

namespace trevalo {

struct EmployerSettings {
    QString name;
    QStringList address; // its lines, at most EmployerAddressLines
};

inline constexpr int EmployerAddressLines = 4;
inline constexpr int RecentCaseCount = 8;

// [Arbeitgeber] Name, Anschrift 1 … 4; empty where the file has none.
EmployerSettings readEmployer(const QString &configFolder);
// Writes the employer in one replace of the file; false with the user's message in error. Line
// breaks in a value become spaces, as a line of the file cannot hold one.
bool writeEmployer(const QString &configFolder, const EmployerSettings &employer, QString &error);

// [Zuletzt geöffnet] Fall 1 … 8: the staff numbers, last opened first, the empty ones left out.
QStringList readRecentCases(const QString &configFolder);
bool writeRecentCases(const QString &configFolder, const QStringList &staffNumbers, QString &error);

} // namespace trevalo
