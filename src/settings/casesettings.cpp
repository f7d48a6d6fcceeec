#include "settings/casesettings.h"

#include "settings/profilefile.h"
#include "settings/settings.h"

namespace trevalo {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString EmployerSection = u"Arbeitgeber"_s;
const QString RecentSection = u"Zuletzt geöffnet"_s;

QString oneLine(QString text)
{
    for (QChar &c : text)
        if (c == u'\n' || c == u'\r')
            c = u' ';
    return text.trimmed();
}

QString addressKey(int line)
{
    return u"Anschrift %1"_s.arg(line);
}

QString recentKey(int place)
{
    return u"Fall %1"_s.arg(place);
}

} // namespace

EmployerSettings readEmployer(const QString &configFolder)
{
    const QString file = settingsFileIn(configFolder);
    EmployerSettings employer;
    employer.name = readProfileString(file, EmployerSection, u"Name"_s, QString());
    for (int line = 1; line <= EmployerAddressLines; ++line)
        if (QString text = readProfileString(file, EmployerSection, addressKey(line), QString());
            !text.isEmpty())
            employer.address << text;
    return employer;
}

bool writeEmployer(const QString &configFolder, const EmployerSettings &employer, QString &error)
{
    QList<ProfileEntry> entries{{EmployerSection, u"Name"_s, oneLine(employer.name)}};
    for (int line = 1; line <= EmployerAddressLines; ++line)
        entries.append(
            {EmployerSection, addressKey(line),
             line <= employer.address.size() ? oneLine(employer.address[line - 1]) : QString()});
    return writeSettingEntries(configFolder, entries, error);
}

QStringList readRecentCases(const QString &configFolder)
{
    const QString file = settingsFileIn(configFolder);
    QStringList staffNumbers;
    for (int place = 1; place <= RecentCaseCount; ++place)
        if (QString number = readProfileString(file, RecentSection, recentKey(place), QString());
            !number.isEmpty() && !staffNumbers.contains(number))
            staffNumbers << number;
    return staffNumbers;
}

bool writeRecentCases(const QString &configFolder, const QStringList &staffNumbers, QString &error)
{
    QList<ProfileEntry> entries;
    for (int place = 1; place <= RecentCaseCount; ++place)
        entries.append(
            {RecentSection, recentKey(place),
             place <= staffNumbers.size() ? oneLine(staffNumbers[place - 1]) : QString()});
    return writeSettingEntries(configFolder, entries, error);
}

} // namespace trevalo
