#include "payrollrun.h"

#include "case/casedates.h"
#include "case/casetext.h"
#include "case/casetextvalues.h"

#include <map>

namespace trevalo {

namespace {

QString lineFault(int line, const QString &message)
{
    return QStringLiteral("Zeile %1: %2").arg(line).arg(message);
}

// The fields of a line; a field in double quotes may hold semicolons and doubled quotes.
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar c = line[at];
        if (quoted) {
            if (c == u'"' && at + 1 < line.size() && line[at + 1] == u'"') {
                field += c;
                ++at;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field.trimmed();
    return fields;
}

QString utf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

std::variant<std::vector<PayrollLine>, QStringList> readNetIncomeCsv(const QByteArray &bytes)
{
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    if (!casefile::isUtf8(std::string_view(text.constData(), std::size_t(text.size()))))
        return QStringList{QStringLiteral("Die Datei ist kein UTF-8-Text.")};
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    QStringList faults;
    const QStringList header = lines.isEmpty() ? QStringList() : csvFields(lines[0].trimmed());
    if (header != QStringList{QStringLiteral("Personalnummer"), QStringLiteral("Nettoeinkommen"),
                              QStringLiteral("Fällig")})
        return QStringList{lineFault(
            1,
            QStringLiteral("Erwartet ist die Kopfzeile 'Personalnummer;Nettoeinkommen;Fällig'."))};
    std::vector<PayrollLine> read;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        const int number = int(index + 1);
        if (line.isEmpty())
            continue;
        const QStringList fields = csvFields(line);
        if (fields.size() != 3) {
            faults << lineFault(number, QStringLiteral("Erwartet sind drei Felder, getrennt durch "
                                                       "Semikolon; die Zeile hat %1.")
                                            .arg(fields.size()));
            continue;
        }
        PayrollLine entry{number, fields[0].toStdString(), Money(), std::nullopt};
        if (entry.staffNumber.empty())
            faults << lineFault(number, QStringLiteral("Die Personalnummer fehlt."));
        const auto amount = readGermanAmount(fields[1].toStdString());
        if (!amount || amount->isNegative())
            faults << lineFault(
                number,
                QStringLiteral("'%1' ist kein Nettoeinkommen wie 2.345,67.").arg(fields[1]));
        else
            entry.netIncome = *amount;
        if (!fields[2].isEmpty()) {
            entry.due = casefile::readDay(fields[2].toStdString());
            if (!entry.due)
                faults << lineFault(
                    number, QStringLiteral("'%1' ist kein Tag wie 31.7.2026.").arg(fields[2]));
        }
        read.push_back(entry);
    }
    if (!faults.isEmpty())
        return faults;
    return read;
}

std::variant<PayrollRun, QStringList> computePayroll(CaseStore &store, const PeriodKey &month,
                                                     const std::vector<PayrollLine> &lines)
{
    auto listed = store.listCases();
    if (const auto *error = std::get_if<StoreError>(&listed))
        return QStringList{error->message};
    std::map<std::string, const CaseSummary *> byStaffNumber;
    for (const CaseSummary &summary : std::get<std::vector<CaseSummary>>(listed))
        byStaffNumber[summary.staffNumber.toStdString()] = &summary;
    PayrollRun run;
    QStringList faults;
    std::map<std::string, int> seen;
    for (const PayrollLine &line : lines) {
        const QString staffNumber = utf8(line.staffNumber);
        if (const auto before = seen.find(line.staffNumber); before != seen.end()) {
            faults << lineFault(line.line, QStringLiteral("Die Personalnummer %1 steht schon in "
                                                          "Zeile %2.")
                                               .arg(staffNumber)
                                               .arg(before->second));
            continue;
        }
        seen[line.staffNumber] = line.line;
        const auto found = byStaffNumber.find(line.staffNumber);
        if (found == byStaffNumber.end()) {
            faults << lineFault(line.line, QStringLiteral("Zur Personalnummer %1 gibt es keinen "
                                                          "Fall.")
                                               .arg(staffNumber));
            continue;
        }
        const qint64 caseId = found->second->id;
        CaseMonth entered;
        auto previewed = store.previewMonth(caseId, month, [&](const CaseMonth *stored) {
            if (stored)
                entered = *stored;
            entered.netIncome = line.netIncome;
            entered.due = line.due.value_or(stored ? stored->due : lastDayOf(month));
            if (!stored || stored->paid == stored->due)
                entered.paid = entered.due;
            entered.period = month;
            return entered;
        });
        if (const auto *error = std::get_if<StoreError>(&previewed)) {
            faults << lineFault(line.line,
                                QStringLiteral("Fall %1: %2").arg(staffNumber, error->message));
            continue;
        }
        auto &preview = std::get<MonthPreview>(previewed);
        run.entries.push_back({caseId, entered});
        run.cases.push_back({std::move(preview.theCase), std::move(preview.split)});
        byStaffNumber.erase(found);
    }
    if (!faults.isEmpty())
        return faults;
    for (const auto &[staffNumber, summary] : byStaffNumber)
        run.notes << QStringLiteral("Fall %1 (%2): keine Zeile in der Datei, nicht abgerechnet.")
                         .arg(summary->staffNumber, summary->debtor);
    return run;
}

std::vector<TransferRow> payrollTransfers(const PayrollRun &run)
{
    std::vector<TransferRow> rows;
    for (const PayrollCase &entry : run.cases) {
        std::vector<TransferRow> more = monthTransfers(entry.theCase, entry.split);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
}

QString payrollSummary(const PayrollRun &run, const PeriodKey &month, bool booked,
                       const Separators &separators)
{
    QStringList lines;
    Money transferred;
    for (const PayrollCase &entry : run.cases) {
        Money paid;
        for (const TransferRow &row : monthTransfers(entry.theCase, entry.split))
            paid = paid + row.amount;
        transferred = transferred + paid;
        lines << QStringLiteral("%1 %2: netto %3, an Gläubiger %4, Schuldner erhält %5")
                     .arg(utf8(entry.theCase.staffNumber), utf8(entry.theCase.debtor),
                          displayAmountText(entry.split.netIncome, separators),
                          displayAmountText(paid, separators),
                          displayAmountText(entry.split.debtorReceives(), separators));
    }
    lines << run.notes;
    lines << QStringLiteral("%1: %2 Fälle abgerechnet, an Gläubiger zusammen %3; %4.")
                 .arg(utf8(periodName(month)))
                 .arg(run.cases.size())
                 .arg(displayAmountText(transferred, separators),
                      booked ? QStringLiteral("gebucht")
                             : QStringLiteral("nicht gebucht (dazu --buchen)"));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace trevalo
