#include "storecommands.h"

#include "payrollrun.h"

#include "case/casetextvalues.h"
#include "store/casedatabase.h"

#include <QFile>
#include <QSaveFile>

namespace trevalo {

namespace {

// A case text or a month's CSV is small; this bounds what a mistaken path would read.
constexpr qint64 MaxInputBytes = 64 * 1024 * 1024;

std::variant<QByteArray, QString> readInput(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Datei '%1' lässt sich nicht lesen: %2.")
            .arg(path, file.errorString());
    const QByteArray bytes = file.read(MaxInputBytes + 1);
    if (bytes.size() > MaxInputBytes)
        return QStringLiteral("Die Datei '%1' ist zu groß.").arg(path);
    return bytes;
}

std::variant<std::unique_ptr<CaseStore>, QString> openStore()
{
    auto opened = CaseStore::open(CaseDatabase::defaultPath());
    if (auto *error = std::get_if<StoreError>(&opened))
        return error->message;
    return std::get<std::unique_ptr<CaseStore>>(std::move(opened));
}

} // namespace

StoreCommands storeCommands()
{
    using enum Report;
    return {
        {QCommandLineOption(OptionNames::ImportCase,
                            QStringLiteral("Nimmt den Fall in <Datei> (wie bei --fall) in die "
                                           "Pfändungsfälle auf; seine Monate werden gebucht, "
                                           "wie sie dastehen."),
                            QStringLiteral("Datei")),
         ImportCase,
         {}},
        {QCommandLineOption(OptionNames::ExportCase,
                            QStringLiteral("Schreibt den Fall mit der Personalnummer <Nummer> als "
                                           "Falldatei (wie bei --fall) auf die Standardausgabe."),
                            QStringLiteral("Nummer")),
         ExportCase,
         {}},
        {QCommandLineOption(OptionNames::PayrollRun,
                            QStringLiteral("Rechnet den Monat <JJJJ-MM> aller Fälle mit den "
                                           "Nettoeinkommen aus --netto und zeigt eine Übersicht; "
                                           "mit --buchen werden alle gebucht, alle oder keiner."),
                            QStringLiteral("JJJJ-MM")),
         PayrollRun,
         {}},
        {QCommandLineOption(OptionNames::NetIncomes,
                            QStringLiteral("Mit --faelle-abrechnen: CSV-Datei mit der Kopfzeile "
                                           "'Personalnummer;Nettoeinkommen;Fällig', eine Zeile je "
                                           "Beschäftigtem (Fällig leer: Monatsletzter)."),
                            QStringLiteral("Datei")),
         std::nullopt,
         {PayrollRun}},
        {QCommandLineOption(OptionNames::Book,
                            QStringLiteral("Mit --faelle-abrechnen: bucht die Monate aller Fälle "
                                           "in einem Zug.")),
         std::nullopt,
         {PayrollRun}},
        {QCommandLineOption(OptionNames::Transfers,
                            QStringLiteral("Mit --faelle-abrechnen: schreibt die Überweisungen "
                                           "des Monats als CSV (Personalnummer;Gläubiger;"
                                           "Aktenzeichen;Betrag;Verwendungszweck) in <Datei>."),
                            QStringLiteral("Datei")),
         std::nullopt,
         {PayrollRun}},
    };
}

CommandLineAnswer answerImportCase(const CommandLine &line, CalendarDate, const Separators &)
{
    const QString path = line.value(OptionNames::ImportCase);
    auto bytes = readInput(path);
    if (const QString *error = std::get_if<QString>(&bytes))
        return CommandLine::refused(*error);
    auto store = openStore();
    if (const QString *error = std::get_if<QString>(&store))
        return CommandLine::refused(*error);
    auto &opened = std::get<std::unique_ptr<CaseStore>>(store);
    auto imported = opened->importCaseText(std::get<QByteArray>(bytes), path);
    if (const auto *error = std::get_if<StoreError>(&imported))
        return CommandLine::refused(error->message);
    const StoredCase stored = std::get<StoredCase>(opened->loadCase(std::get<qint64>(imported)));
    return {0,
            QStringLiteral("Fall %1 (%2) aufgenommen, %3 Monate gebucht.\n")
                .arg(QString::fromStdString(stored.theCase.staffNumber),
                     QString::fromStdString(stored.theCase.debtor))
                .arg(stored.theCase.months.size())
                .toUtf8(),
            {}};
}

CommandLineAnswer answerExportCase(const CommandLine &line, CalendarDate, const Separators &)
{
    const QString staffNumber = line.value(OptionNames::ExportCase);
    auto store = openStore();
    if (const QString *error = std::get_if<QString>(&store))
        return CommandLine::refused(*error);
    auto &opened = std::get<std::unique_ptr<CaseStore>>(store);
    auto found = opened->findCase(staffNumber);
    if (const auto *error = std::get_if<StoreError>(&found))
        return CommandLine::refused(error->message);
    const auto caseId = std::get<std::optional<qint64>>(found);
    if (!caseId)
        return CommandLine::refused(
            QStringLiteral("Zur Personalnummer %1 gibt es keinen Fall.").arg(staffNumber));
    auto text = opened->exportCaseText(*caseId);
    if (const auto *error = std::get_if<StoreError>(&text))
        return CommandLine::refused(error->message);
    return {0, QByteArray::fromStdString(std::get<std::string>(text)), {}};
}

CommandLineAnswer answerPayrollRun(const CommandLine &line, CalendarDate,
                                   const Separators &separators)
{
    const QString monthText = line.value(OptionNames::PayrollRun);
    const auto month = casefile::readPeriodName(monthText.toStdString());
    if (!month || month->length != PayPeriod::Month)
        return CommandLine::refused(
            QStringLiteral("'%1' ist kein Monat wie 2026-07.").arg(monthText));
    if (!line.isSet(OptionNames::NetIncomes))
        return CommandLine::refused(QStringLiteral(
            "'--faelle-abrechnen' braucht die Nettoeinkommen des Monats: '--netto DATEI.csv'."));
    const QString netPath = line.value(OptionNames::NetIncomes);
    auto bytes = readInput(netPath);
    if (const QString *error = std::get_if<QString>(&bytes))
        return CommandLine::refused(*error);
    auto read = readNetIncomeCsv(std::get<QByteArray>(bytes));
    auto listFaults = [&](const QStringList &faults) {
        QString text = QStringLiteral("In '%1' ist nichts gebucht:\n").arg(netPath);
        for (const QString &fault : faults)
            text += QStringLiteral("%1: %2\n").arg(netPath, fault);
        return CommandLineAnswer{UsageErrorStatus, {}, text};
    };
    if (const auto *faults = std::get_if<QStringList>(&read))
        return listFaults(*faults);
    auto store = openStore();
    if (const QString *error = std::get_if<QString>(&store))
        return CommandLine::refused(*error);
    auto &opened = std::get<std::unique_ptr<CaseStore>>(store);
    auto computed = computePayroll(*opened, *month, std::get<std::vector<PayrollLine>>(read));
    if (const auto *faults = std::get_if<QStringList>(&computed))
        return listFaults(*faults);
    const PayrollRun &run = std::get<PayrollRun>(computed);
    const bool book = line.isSet(OptionNames::Book);
    if (book) {
        if (auto error = opened->bookAll(run.entries))
            return CommandLine::refused(error->message + QStringLiteral(" Nichts ist gebucht."));
    }
    if (line.isSet(OptionNames::Transfers)) {
        const QString path = line.value(OptionNames::Transfers);
        QSaveFile file(path);
        const QByteArray csv = transferListCsv(payrollTransfers(run));
        if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit())
            return {OutputErrorStatus, payrollSummary(run, *month, book, separators).toUtf8(),
                    QStringLiteral("Die Überweisungen lassen sich nicht nach '%1' schreiben: "
                                   "%2.\n")
                        .arg(path, file.errorString())};
    }
    return {0, payrollSummary(run, *month, book, separators).toUtf8(), {}};
}

} // namespace trevalo
