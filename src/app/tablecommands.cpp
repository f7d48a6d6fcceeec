#include "tablecommands.h"

#include "appinfo.h"
#include "calc/tables.h"
#include "commandoptions.h"
#include "tablefiles/tablefiletext.h"
#include "tablefiles/tablefolders.h"

#include <QDir>

namespace trevalo {

using namespace Qt::Literals::StringLiterals;

namespace {

CommandLineAnswer refusedWith(const QStringList &messages)
{
    QString errors;
    for (const QString &message : messages)
        errors += u"%1: %2\n"_s.arg(QString::fromUtf8(InternalName), message);
    return {UsageErrorStatus, {}, errors};
}

} // namespace

TableCommands tableCommands()
{
    return {QCommandLineOption(
                OptionNames::PrintTableFile,
                u"Schreibt die Pfändungstabelle <Tabelle> (ab 7.23-6.24) als Tabellendatei mit "
                u"Prüfzeilen und endet."_s,
                u"Tabelle"_s),
            QCommandLineOption(
                OptionNames::AddTableFile,
                u"Prüft die Tabellendatei <Datei> einer neuen Pfändungstabelle und legt sie im "
                u"Ordner %1 ab, und endet."_s.arg(u"$XDG_CONFIG_HOME/Valdorin-Software/trevalo/"
                                                  u"tabellen"_s),
                u"Datei"_s)};
}

CommandLineAnswer printTableFile(const QString &caption)
{
    QStringList derived;
    for (int table = PrintedTableCount; table < tablePeriodCount(); ++table) {
        const QString known = QString::fromStdString(findTablePeriod(table)->itemCaption);
        if (known == caption)
            return {0, tableFileText(draftOf(table)), {}};
        derived << known;
    }
    return refusedWith({u"Als Tabellendatei gibt es die Pfändungstabelle '%1' nicht: erlaubt "
                        u"sind %2."_s.arg(caption, derived.join(u", "_s))});
}

CommandLineAnswer addTableFileCommand(const QString &path, const QString &folder)
{
    QStringList messages;
    QString stored;
    if (!addTableFile(path, folder, messages, &stored))
        return refusedWith(messages);
    const TablePeriod &added = newestTablePeriod();
    return {0,
            u"Die Pfändungstabelle %1 (%2, %3) ist gespeichert: %4\n"_s
                .arg(QString::fromStdString(added.itemCaption), QString::fromStdString(added.name),
                     QString::fromStdString(added.gazette), QDir::toNativeSeparators(stored))
                .toUtf8(),
            {}};
}

} // namespace trevalo
