// [Monat JJJJ-MM]: a month's net income, or the payslip it follows from (§ 850e Nr. 1, 3,
// § 850a ZPO), the exempt parts open to maintenance, the days the pay falls due and is paid, and
// back pay for earlier months.
#include "casetextsections.h"

#include "calc/netincome.h"
#include "casedates.h"
#include "casetextentries.h"
#include "casetextkeys.h"
#include "casetextvalues.h"

namespace trevalo::casefile {

namespace {

// The net income from a payslip, or the fault of the payslip's figures.
NetIncome netIncomeOf(const Section &section, const PayslipFigures &slip, const CaseMonth &month)
{
    NetIncome net = payslipNetIncome(slip, month);
    switch (net.status) {
    case NetIncomeStatus::Ok:
        return net;
    case NetIncomeStatus::ItemsExceedGross:
        fail(section.line, "Brutto",
             "Die unpfändbaren Bezüge der Lohnabrechnung sind zusammen mehr als das Brutto.");
    case NetIncomeStatus::DeductionsExceedIncome:
        fail(section.line, "Abzüge",
             "Die Abzüge sind höher als das Brutto ohne die unpfändbaren Bezüge.");
    case NetIncomeStatus::BonusDayNeeded:
    case NetIncomeStatus::BonusDayOutsideTable:
        fail(section.line, "Ausgezahlt",
             "Die Weihnachtsvergütung ist außerhalb des Tabellenzeitraums des Fälligkeitstags "
             "gezahlt.");
    case NetIncomeStatus::MonthlyIncomeNeeded:
        fail(
            section.line, "Weihnachtsvergütung",
            "Vor 2022 bleibt die Weihnachtsvergütung bis zur Hälfte des monatlichen "
            "Arbeitseinkommens unpfändbar (§ 850a Nr. 4 ZPO a. F.), das ein Lohn je Woche oder Tag "
            "nicht angibt: Nettoeinkommen= und Weihnachtsgeld= statt der Lohnabrechnung "
            "angeben.");
    default:
        fail(section.line, "Brutto", "Aus der Lohnabrechnung ergibt sich kein Nettoeinkommen.");
    }
}

// The net income and the exempt parts from the payslip's figures, by the table of the due day.
void readPayslip(const Section &section, const PayslipFigures &slip, CaseMonth &month)
{
    for (const char *key : {"Nettoeinkommen", "Weihnachtsgeld", "Mehrarbeit", "Urlaubsgeld"})
        if (const Entry *entry = findEntry(section, key))
            fail(entry->line, key,
                 "Der Monat gibt die Lohnabrechnung: das Nettoeinkommen und die "
                 "unpfändbaren Teile folgen aus ihr.");
    if (!findEntry(section, "Brutto"))
        fail(section.line, "Brutto", "Die Lohnabrechnung des Monats hat kein Brutto.");
    const NetIncome net = netIncomeOf(section, slip, month);
    month.netIncome = Money::fromCents(net.netCents);
    for (const NetIncomeStep &step : net.way) {
        const Money amount = Money::fromCents(step.cents);
        if (step.line == NetIncomeLine::Overtime)
            month.overtime = amount;
        else if (step.line == NetIncomeLine::HolidayAndLoyalty)
            month.holidayPay = amount;
        else if (step.line == NetIncomeLine::ChristmasBonus)
            month.christmasBonus = amount;
    }
    month.otherExempt = slip.allowances + slip.fullyExempt;
    month.inKind = slip.benefitsInKind;
    month.payslip = slip;
}

// "Nachzahlung für JJJJ-MM=" entries: each for an earlier month, each month once; each key gets
// a reader that accepts it.
void readBackPays(const Section &section, CaseMonth &month, KeyReaders &readers)
{
    for (const Entry &entry : section.entries) {
        if (std::string_view(entry.key).substr(0, BackPayKey.size()) != BackPayKey)
            continue;
        const auto of =
            readPeriodName(trimmed(std::string_view(entry.key).substr(BackPayKey.size())));
        const PayPeriod length = section.period.length;
        if (!of || of->length != length)
            fail(entry.line, entry.key,
                 std::string(length == PayPeriod::Month ? "Den Monat" : "Den Zeitraum") +
                     " der Nachzahlung gibt es nicht: erwartet ist '" + std::string(BackPayKey) +
                     std::string(periodPattern(length)) + "'.");
        if (*of >= section.period)
            fail(entry.line, entry.key,
                 length == PayPeriod::Month ? "Eine Nachzahlung gilt einem früheren Monat."
                                            : "Eine Nachzahlung gilt einem früheren Zeitraum.");
        for (const BackPay &earlier : month.backPays)
            if (earlier.period == *of)
                fail(entry.line, entry.key,
                     "Eine Nachzahlung für diesen Monat steht schon in diesem Abschnitt.");
        month.backPays.push_back({*of, amountOf(entry)});
        readers.emplace_back(entry.key, [](const Entry &) {});
    }
}

// What a month section reads besides the payslip's figures and the back pay.
struct MonthEntries {
    bool hasIncome = false;
    std::optional<CalendarDate> due, paid;
    PayslipFigures slip;
    bool hasSlip = false;
};

KeyReaders monthReaders(CaseMonth &month, MonthEntries &read)
{
    auto amount = [&month](Money CaseMonth::*field) {
        return [&month, field](const Entry &e) { month.*field = amountOf(e); };
    };
    return {
        {"Nettoeinkommen",
         [&](const Entry &e) {
             month.netIncome = amountOf(e);
             read.hasIncome = true;
         }},
        {"Fällig", [&](const Entry &e) { read.due = dayOf(e); }},
        {"Ausgezahlt", [&](const Entry &e) { read.paid = dayOf(e); }},
        {"Weihnachtsgeld", amount(&CaseMonth::christmasBonus)},
        {"Mehrarbeit", amount(&CaseMonth::overtime)},
        {"Urlaubsgeld", amount(&CaseMonth::holidayPay)},
        {"Anderes Einkommen", amount(&CaseMonth::otherIncome)},
        {"Unterhaltspflichten", [&](const Entry &e) { month.persons = personsOf(e); }},
    };
}

// "Nettoeinkommen, …, 'Nachzahlung für JJJJ-MM' und die der Lohnabrechnung: Brutto, …".
std::string allowedMonthKeys(const KeyReaders &monthKeys, PayPeriod length)
{
    std::string allowed;
    for (const auto &[key, reader] : monthKeys)
        allowed += key + ", ";
    allowed += "'" + std::string(BackPayKey) + std::string(periodPattern(length)) +
               "' und die der Lohnabrechnung: ";
    for (const PayslipKey &key : PayslipKeys)
        allowed += std::string(key.key) + (&key == &PayslipKeys.back() ? "" : ", ");
    return allowed;
}

} // namespace

CaseMonth readMonthSection(const Section &section)
{
    CaseMonth month;
    month.period = section.period;
    MonthEntries read;
    KeyReaders readers = monthReaders(month, read);
    const std::string allowed = allowedMonthKeys(readers, section.period.length);
    for (const PayslipKey &key : PayslipKeys)
        readers.emplace_back(key.key, [&read, figure = key.figure](const Entry &e) {
            read.slip.*figure = amountOf(e);
            read.hasSlip = true;
        });
    readBackPays(section, month, readers);
    readEntries(section, readers, allowed);
    // § 614 S. 2 BGB: pay by periods falls due at the end of each.
    month.due = read.due.value_or(lastDayOf(month.period));
    month.paid = read.paid.value_or(month.due);
    if (month.due < TablePeriodDays.front().first)
        fail(read.due ? findEntry(section, "Fällig")->line : section.line, "Fällig",
             "Für Lohn, der vor dem " + germanDay(TablePeriodDays.front().first) +
                 " fällig ist, hat das Programm keine Pfändungstabelle.");
    if (read.hasSlip)
        readPayslip(section, read.slip, month);
    else if (!read.hasIncome)
        fail(section.line, "Nettoeinkommen",
             std::string(section.period.length == PayPeriod::Month ? "Der Monat" : "Der Zeitraum") +
                 " hat kein Nettoeinkommen (oder Brutto= einer Lohnabrechnung).");
    return month;
}

} // namespace trevalo::casefile

namespace trevalo {

NetIncome payslipNetIncome(const PayslipFigures &slip, const CaseMonth &month)
{
    Payslip payslip;
    for (const casefile::PayslipKey &key : casefile::PayslipKeys)
        payslip.*key.cents = (slip.*key.figure).cents();
    // The day decides the wording of § 850a Nr. 4 only within the table period 7.21-6.22; the
    // newest table goes on after its last day without covering it.
    const int table = tableInForceOn(month.due);
    if (tableCoversDay(table, month.paid))
        payslip.christmasBonusPaidOn = month.paid;
    return calcNetIncome(static_cast<std::int16_t>(table), month.period.length, payslip);
}

} // namespace trevalo
