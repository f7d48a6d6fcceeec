// The calculation of an amount and the annex of a table as the program presents them: as text
// for the windows, the print-outs and the command line, and the annex also as a CSV file. Only
// presentation: every figure comes from breakDownIncome and annexRows.
#pragma once

#include "calc/breakdown.h"
#include "report/amountformat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace trevalo {

// "0 Personen", "1 Person", "5 und mehr Personen": persons 0..5 as the reports count them.
QString personsPhrase(int persons);

// "Pfändungstabelle gültig 1.7.2026-30.6.2027": how every report names its table period; empty
// outside the table periods.
QString tableValidityLine(std::int16_t table);

// The annex's last sentence: "Der Mehrbetrag über 4.866,30 € ist voll pfändbar."
QString capSentence(double cap, const Separators &separators);

// The way from the income to its attachable amount, line by line in German as a note for the
// file, amounts in the display form of the result field: the source of the period's amounts,
// the exempt amount, the rounding down to the step, the attachable tenths of the surplus and the
// cap, each with its paragraph of § 850c ZPO in the numbering in force for the pay: dueDay, the
// day it falls due, decides within 1.7.2019-30.6.2021; without it the way cites the old
// numbering and says what the new one calls the same paragraphs. Join with line breaks to copy
// or print it.
QStringList calculationLines(std::int16_t table, std::int16_t persons, std::int16_t period,
                             double income, const Separators &separators,
                             std::optional<CalendarDate> dueDay = std::nullopt);

// The annex of one table period and pay period as the gazette prints it: a column of net
// incomes (von, bis) and one of attachable amounts for each of 0..5 persons.
class AnnexTable
{
public:
    // Columns: "von", "bis", then the persons 0..5.
    static constexpr int ColumnCount = 2 + PersonsCount;

    AnnexTable(std::int16_t table, std::int16_t period, const Separators &separators);
    // The annex of a period that need not be added yet, such as one being typed in.
    AnnexTable(const TablePeriod &tablePeriod, std::int16_t period, const Separators &separators);

    bool isEmpty() const { return m_rows.empty(); }
    // "Pfändungstabelle gültig 1.7.2026-30.6.2027, Nettolohn monatlich"
    QString title() const;
    // Where the table is printed: "Quelle: Pfändungsfreigrenzenbekanntmachung 2025, BGBl. 2025 I
    // Nr. 110".
    QString source() const;
    // Above the table, as the gazette heads it: "Auszahlung für Monate" (Wochen, Tage).
    QString paymentHeading() const;
    // Title, source and payment heading, a line each: how the window, the print-out and the text
    // begin.
    QString heading() const;
    // Above the von and bis columns: "Nettolohn monatlich" (wöchentlich, täglich).
    QString incomeHeader() const;
    // Above the persons columns.
    QString personsHeader() const;
    // "von", "bis", "0" ... "4", "5 und mehr".
    static QString columnHeader(int column);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const AnnexRow &row(int index) const { return m_rows[static_cast<std::size_t>(index)]; }
    // A figure of the table as the gazette prints it, with the regional separators: incomes and
    // amounts in the ",0.00" form, "–" where nothing is attachable, and in the first row, which
    // holds every income below the first step, no "von" and "bis 1.589,99".
    QString cellText(int row, int column) const;
    // "1.590,00 – 1.599,99", and "bis 1.589,99" for the first row.
    QString incomeText(int row) const;
    // The row whose amounts apply to income: the one holding it, the last above the cap;
    // -1 below the first row.
    int rowOf(double income) const;
    // capSentence() of the table; empty when the table is.
    QString capSentence() const;

    // Title, headers, rows in aligned columns and the cap sentence, each line ending in "\n".
    QString text() const;
    // For German spreadsheets: UTF-8 with its byte-order mark (how Excel knows UTF-8), a header
    // line and one line per row, semicolons, decimal comma, no thousands separator, CR LF.
    QByteArray csv() const;

private:
    void fill(const TablePeriod *tablePeriod);

    std::optional<TablePeriod> m_tablePeriod;
    std::int16_t m_period;
    Separators m_separators;
    std::vector<AnnexRow> m_rows;
};

} // namespace trevalo
