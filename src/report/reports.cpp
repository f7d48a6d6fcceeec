// The annex of a table period as the gazette prints it, as text and CSV, and the phrases every
// report shares: the persons, the table period, the cap sentence.
#include "report/reports.h"

#include "report/periodtext.h"

#include <algorithm>
#include <span>

namespace trevalo {

namespace {

// The tables' word for a pay period: "Nettolohn monatlich".
QString periodAdverb(std::int16_t period)
{
    const PeriodWords *words = findPeriodWords(period);
    return words ? QString::fromUtf8(words->adverb) : QString();
}

QString validityLineOf(const TablePeriod &period)
{
    return QStringLiteral("Pfändungstabelle gültig %1")
        .arg(QString::fromStdString(period.validity));
}

} // namespace

QString personsPhrase(int persons)
{
    if (persons == 1)
        return QStringLiteral("1 Person");
    return QStringLiteral("%1 Personen").arg(AnnexTable::columnHeader(2 + persons));
}

QString tableValidityLine(std::int16_t table)
{
    const TablePeriod *known = findTablePeriod(table);
    return known == nullptr ? QString() : validityLineOf(*known);
}

QString capSentence(double cap, const Separators &separators)
{
    return QStringLiteral("Der Mehrbetrag über %1 ist voll pfändbar.")
        .arg(displayAmountText(cap, separators));
}

AnnexTable::AnnexTable(std::int16_t table, std::int16_t period, const Separators &separators)
    : m_period(period), m_separators(separators)
{
    fill(findTablePeriod(table));
}

AnnexTable::AnnexTable(const TablePeriod &tablePeriod, std::int16_t period,
                       const Separators &separators)
    : m_period(period), m_separators(separators)
{
    fill(&tablePeriod);
}

void AnnexTable::fill(const TablePeriod *tablePeriod)
{
    if (tablePeriod == nullptr || m_period < 0 || m_period >= PayPeriodCount)
        return;
    m_tablePeriod = *tablePeriod;
    m_rows = annexRows(tablePeriod->params[static_cast<std::size_t>(m_period)]);
    // The gazette's first row: "bis 1 589,99", where nothing is attachable for anyone.
    if (!m_rows.empty())
        m_rows.insert(m_rows.begin(), AnnexRow{0, m_rows.front().from - 0.01, {}});
}

QString AnnexTable::title() const
{
    if (isEmpty())
        return QString();
    return QStringLiteral("%1, %2").arg(validityLineOf(*m_tablePeriod), incomeHeader());
}

QString AnnexTable::source() const
{
    if (isEmpty())
        return QString();
    QString text = QStringLiteral("Quelle: ") + QString::fromStdString(m_tablePeriod->name);
    if (!m_tablePeriod->gazette.empty())
        text += QStringLiteral(", ") + QString::fromStdString(m_tablePeriod->gazette);
    return text;
}

QString AnnexTable::paymentHeading() const
{
    const PeriodWords *words = findPeriodWords(m_period);
    return isEmpty() || words == nullptr
               ? QString()
               : QStringLiteral("Auszahlung für ") + QString::fromUtf8(words->plural);
}

QString AnnexTable::heading() const
{
    if (isEmpty())
        return QString();
    return QStringList{title(), source(), paymentHeading()}.join(QLatin1Char('\n'));
}

QString AnnexTable::incomeHeader() const
{
    return QStringLiteral("Nettolohn %1").arg(periodAdverb(m_period));
}

QString AnnexTable::personsHeader() const
{
    return QStringLiteral("Pfändbarer Betrag in Euro bei Unterhaltspflicht für … Personen");
}

QString AnnexTable::columnHeader(int column)
{
    switch (column) {
    case 0:
        return QStringLiteral("von");
    case 1:
        return QStringLiteral("bis");
    case ColumnCount - 1:
        return QStringLiteral("5 und mehr");
    default:
        return QString::number(column - 2);
    }
}

QString AnnexTable::cellText(int row, int column) const
{
    const AnnexRow &annexRow = this->row(row);
    if (column == 0)
        return row == 0 ? QString() : groupedAmountText(annexRow.from, m_separators);
    if (column == 1)
        return (row == 0 ? QStringLiteral("bis ") : QString()) +
               groupedAmountText(annexRow.to, m_separators);
    // As the gazette prints it: a dash where nothing is attachable.
    const double amount = annexRow.amounts[static_cast<std::size_t>(column - 2)];
    return amount == 0 ? QStringLiteral("–") : groupedAmountText(amount, m_separators);
}

QString AnnexTable::incomeText(int row) const
{
    return row == 0 ? cellText(row, 1)
                    : cellText(row, 0) + QStringLiteral(" – ") + cellText(row, 1);
}

int AnnexTable::rowOf(double income) const
{
    // The last row that starts at or below the income.
    const auto after = std::upper_bound(
        m_rows.begin(), m_rows.end(), income,
        [](double value, const AnnexRow &annexRow) { return value < annexRow.from; });
    return static_cast<int>(after - m_rows.begin()) - 1;
}

QString AnnexTable::capSentence() const
{
    if (isEmpty())
        return QString();
    return trevalo::capSentence(m_tablePeriod->params[static_cast<std::size_t>(m_period)].Cap,
                                m_separators);
}

QString AnnexTable::text() const
{
    if (isEmpty())
        return QString();
    // One width for every column, so that the persons columns line up evenly; the income header
    // spans von and bis.
    const QString gap(2, QLatin1Char(' '));
    qsizetype width = (incomeHeader().size() - gap.size() + 1) / 2;
    for (int column = 0; column < ColumnCount; ++column) {
        width = std::max(width, columnHeader(column).size());
        for (int index = 0; index < rowCount(); ++index)
            width = std::max(width, cellText(index, column).size());
    }

    auto line = [&](auto cell) {
        QString text;
        for (int column = 0; column < ColumnCount; ++column) {
            if (column > 0)
                text += gap;
            text += cell(column).rightJustified(width);
        }
        return text + QLatin1Char('\n');
    };
    // A blank line between the heading and the table.
    QString text = heading() + QStringLiteral("\n\n") +
                   incomeHeader().leftJustified(2 * width + gap.size()) + gap + personsHeader() +
                   QLatin1Char('\n');
    text += line([](int column) { return columnHeader(column); });
    for (int index = 0; index < rowCount(); ++index)
        text += line([&](int column) { return cellText(index, column); });
    return text + QLatin1Char('\n') + capSentence() + QLatin1Char('\n');
}

QByteArray AnnexTable::csv() const
{
    // Decimal comma and no grouping, whatever the user's region: the file is for German
    // spreadsheets, which would read a grouped figure as text.
    const Separators german{QLatin1Char(','), QChar()};
    QStringList header;
    for (int column = 0; column < ColumnCount; ++column)
        header << (column < 2 ? incomeHeader() + QLatin1Char(' ') + columnHeader(column)
                              : columnHeader(column));
    QString text = header.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    // Numbers only, for a spreadsheet to compute with: without the first row, whose "bis" is no
    // number, and with 0,00 where the annex prints a dash.
    for (const AnnexRow &annexRow : std::span(m_rows).subspan(m_rows.empty() ? 0 : 1)) {
        QStringList fields{groupedAmountText(annexRow.from, german),
                           groupedAmountText(annexRow.to, german)};
        for (double amount : annexRow.amounts)
            fields << groupedAmountText(amount, german);
        text += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace trevalo
