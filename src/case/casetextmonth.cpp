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
    switch (net.Status) {
    case NetIncomeStatus::Ok:
        return net;
    case NetIncomeStatus::ItemsExceedGross:
        fail(section.Line, "Brutto",
             "Die unpfändbaren Bezüge der Lohnabrechnung sind zusammen mehr als das Brutto.");
    case NetIncomeStatus::DeductionsExceedIncome:
        fail(section.Line, "Abzüge",
             "Die Abzüge sind höher als das Brutto ohne die unpfändbaren Bezüge.");
    case NetIncomeStatus::BonusDayNeeded:
    case NetIncomeStatus::BonusDayOutsideTable:
        fail(section.Line, "Ausgezahlt",
             "Die Weihnachtsvergütung ist außerhalb des Tabellenzeitraums des Fälligkeitstags "
             "gezahlt.");
    case NetIncomeStatus::MonthlyIncomeNeeded:
        fail(
            section.Line, "Weihnachtsvergütung",
            "Vor 2022 bleibt die Weihnachtsvergütung bis zur Hälfte des monatlichen "
            "Arbeitseinkommens unpfändbar (§ 850a Nr. 4 ZPO a. F.), das ein Lohn je Woche oder Tag "
            "nicht angibt: Nettoeinkommen= und Weihnachtsgeld= statt der Lohnabrechnung "
            "angeben.");
    default:
        fail(section.Line, "Brutto", "Aus der Lohnabrechnung ergibt sich kein Nettoeinkommen.");
    }
}

// The net income and the exempt parts from the payslip's figures, by the table of the due day.
void readPayslip(const Section &section, const PayslipFigures &slip, CaseMonth &month)
{
    for (const char *key : {"Nettoeinkommen", "Weihnachtsgeld", "Mehrarbeit", "Urlaubsgeld"})
        if (const Entry *entry = findEntry(section, key))
            fail(entry->Line, key,
                 "Der Monat gibt die Lohnabrechnung: das Nettoeinkommen und die "
                 "unpfändbaren Teile folgen aus ihr.");
    if (!findEntry(section, "Brutto"))
        fail(section.Line, "Brutto", "Die Lohnabrechnung des Monats hat kein Brutto.");
    const NetIncome net = netIncomeOf(section, slip, month);
    month.NetIncome = Money::fromCents(net.NetCents);
    for (const NetIncomeStep &step : net.Way) {
        const Money amount = Money::fromCents(step.Cents);
        if (step.Line == NetIncomeLine::Overtime)
            month.Overtime = amount;
        else if (step.Line == NetIncomeLine::HolidayAndLoyalty)
            month.HolidayPay = amount;
        else if (step.Line == NetIncomeLine::ChristmasBonus)
            month.ChristmasBonus = amount;
    }
    month.OtherExempt = slip.Allowances + slip.FullyExempt;
    month.InKind = slip.BenefitsInKind;
    month.Payslip = slip;
}

// "Nachzahlung für JJJJ-MM=" entries: each for an earlier month, each month once; each key gets
// a reader that accepts it.
void readBackPays(const Section &section, CaseMonth &month, KeyReaders &readers)
{
    for (const Entry &entry : section.Entries) {
        if (std::string_view(entry.Key).substr(0, BackPayKey.size()) != BackPayKey)
            continue;
        const auto of =
            readPeriodName(trimmed(std::string_view(entry.Key).substr(BackPayKey.size())));
        const PayPeriod length = section.Period.Length;
        if (!of || of->Length != length)
            fail(entry.Line, entry.Key,
                 std::string(length == PayPeriod::Month ? "Den Monat" : "Den Zeitraum") +
                     " der Nachzahlung gibt es nicht: erwartet ist '" + std::string(BackPayKey) +
                     std::string(periodPattern(length)) + "'.");
        if (*of >= section.Period)
            fail(entry.Line, entry.Key,
                 length == PayPeriod::Month ? "Eine Nachzahlung gilt einem früheren Monat."
                                            : "Eine Nachzahlung gilt einem früheren Zeitraum.");
        for (const BackPay &earlier : month.BackPays)
            if (earlier.Period == *of)
                fail(entry.Line, entry.Key,
                     "Eine Nachzahlung für diesen Monat steht schon in diesem Abschnitt.");
        month.BackPays.push_back({*of, amountOf(entry)});
        readers.emplace_back(entry.Key, [](const Entry &) {});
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
             month.NetIncome = amountOf(e);
             read.hasIncome = true;
         }},
        {"Fällig", [&](const Entry &e) { read.due = dayOf(e); }},
        {"Ausgezahlt", [&](const Entry &e) { read.paid = dayOf(e); }},
        {"Weihnachtsgeld", amount(&CaseMonth::ChristmasBonus)},
        {"Mehrarbeit", amount(&CaseMonth::Overtime)},
        {"Urlaubsgeld", amount(&CaseMonth::HolidayPay)},
        {"Anderes Einkommen", amount(&CaseMonth::OtherIncome)},
        {"Unterhaltspflichten", [&](const Entry &e) { month.Persons = personsOf(e); }},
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
        allowed += std::string(key.Key) + (&key == &PayslipKeys.back() ? "" : ", ");
    return allowed;
}

} // namespace

CaseMonth readMonthSection(const Section &section)
{
    CaseMonth month;
    month.Period = section.Period;
    MonthEntries read;
    KeyReaders readers = monthReaders(month, read);
    const std::string allowed = allowedMonthKeys(readers, section.Period.Length);
    for (const PayslipKey &key : PayslipKeys)
        readers.emplace_back(key.Key, [&read, figure = key.Figure](const Entry &e) {
            read.slip.*figure = amountOf(e);
            read.hasSlip = true;
        });
    readBackPays(section, month, readers);
    readEntries(section, readers, allowed);
    // § 614 S. 2 BGB: pay by periods falls due at the end of each.
    month.Due = read.due.value_or(lastDayOf(month.Period));
    month.Paid = read.paid.value_or(month.Due);
    if (month.Due < TablePeriodDays.front().First)
        fail(read.due ? findEntry(section, "Fällig")->Line : section.Line, "Fällig",
             "Für Lohn, der vor dem " + germanDay(TablePeriodDays.front().First) +
                 " fällig ist, hat das Programm keine Pfändungstabelle.");
    if (read.hasSlip)
        readPayslip(section, read.slip, month);
    else if (!read.hasIncome)
        fail(section.Line, "Nettoeinkommen",
             std::string(section.Period.Length == PayPeriod::Month ? "Der Monat" : "Der Zeitraum") +
                 " hat kein Nettoeinkommen (oder Brutto= einer Lohnabrechnung).");
    return month;
}

} // namespace trevalo::casefile

namespace trevalo {

NetIncome payslipNetIncome(const PayslipFigures &slip, const CaseMonth &month)
{
    Payslip payslip;
    for (const casefile::PayslipKey &key : casefile::PayslipKeys)
        payslip.*key.Cents = (slip.*key.Figure).cents();
    // The day decides the wording of § 850a Nr. 4 only within the table period 7.21-6.22; the
    // newest table goes on after its last day without covering it.
    const int table = TableInForceOn(month.Due);
    if (TableCoversDay(table, month.Paid))
        payslip.ChristmasBonusPaidOn = month.Paid;
    return CalcNetIncome(static_cast<std::int16_t>(table), month.Period.Length, payslip);
}

} // namespace trevalo
