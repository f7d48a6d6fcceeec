#include "commandvalues.h"

#include "calc/money.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

namespace trevalo {

namespace {

// Why an amount given on the command line is refused.
enum class AmountFault { TooManyDecimals, OutOfRange, Unreadable };

// An amount as the income field reads it; a text without a digit (which the field would read
// as 0) is no amount. A text with digits below the cent is refused rather than rounded: a script
// that passes such a figure gets no calculation of another amount than the one it gave.
std::variant<long double, AmountFault> readAmountArgument(const QString &text,
                                                          const Separators &separators)
{
    bool rounded = false;
    const std::optional<long double> amount = readIncome(text, separators, &rounded);
    const bool hasDigit =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (!hasDigit)
        return AmountFault::Unreadable;
    if (amount && rounded)
        return AmountFault::TooManyDecimals;
    if (amount)
        return *amount;
    return readAmount(text, separators) ? AmountFault::OutOfRange : AmountFault::Unreadable;
}

} // namespace

// One form of every pay period's words in a sentence: "tag, woche und monat".
QString periodList(const char *PeriodWords::*form, const QString &conjunction)
{
    QStringList words;
    for (const PeriodWords &period : PayPeriodWords)
        words << QString::fromUtf8(period.*form);
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + QLatin1Char(' ') + conjunction + QLatin1Char(' ') +
           last;
}

Checked readPersons(const QString &text)
{
    // "5+" as the window's item says it.
    const QString persons = text == QLatin1String("5+") ? QStringLiteral("5") : text;
    bool ok = false;
    const int count = persons.toInt(&ok);
    if (ok && count >= 0 && count < PersonsCount && persons == QString::number(count))
        return static_cast<std::int16_t>(count);
    return QStringLiteral("Unterhaltspflicht für '%1' Personen gibt es nicht: erlaubt sind 0 bis 5 "
                          "(5 für 5 und mehr).")
        .arg(text);
}

Checked readPeriod(const QString &text)
{
    for (std::int16_t period = 0; period < PayPeriodCount; ++period) {
        const QString name = QString::fromUtf8(PayPeriodWords[period].argument);
        if (text.compare(name, Qt::CaseInsensitive) == 0)
            return period;
    }
    return QStringLiteral("Den Zeitraum '%1' gibt es nicht: erlaubt sind %2.")
        .arg(text, periodList(&PeriodWords::argument, QStringLiteral("und")));
}

Checked readTable(const QString &text)
{
    QStringList captions;
    for (int table = 0; table < tablePeriodCount(); ++table) {
        const QString caption = QString::fromStdString(findTablePeriod(table)->itemCaption);
        if (text == caption)
            return static_cast<std::int16_t>(table);
        captions << caption;
    }
    return QStringLiteral("Die Pfändungstabelle '%1' gibt es nicht: erlaubt sind %2.")
        .arg(text, captions.join(QStringLiteral(", ")));
}

// The income of --rechenweg.
std::variant<double, QString> readIncomeArgument(const QString &text, const Separators &separators)
{
    const auto read = readAmountArgument(text, separators);
    if (const long double *income = std::get_if<long double>(&read))
        return static_cast<double>(*income);
    switch (std::get<AmountFault>(read)) {
    case AmountFault::TooManyDecimals:
        return QStringLiteral("Der Betrag '%1' hat mehr als zwei Nachkommastellen: der Nettolohn "
                              "ist auf den Cent genau anzugeben.")
            .arg(text);
    case AmountFault::OutOfRange:
        return QStringLiteral("Der Betrag '%1' ist kein gültiger Nettolohn: erlaubt sind 0 bis %2.")
            .arg(text, displayAmountText(MaxIncome, separators));
    case AmountFault::Unreadable:
        break;
    }
    return QStringLiteral("Der Betrag '%1' ist kein gültiger Nettolohn.").arg(text);
}

// A figure of --nettoeinkommen or --pkonto, in whole cents.
std::variant<std::int64_t, QString> readCentsArgument(const QString &option, const QString &text,
                                                      const Separators &separators)
{
    const auto read = readAmountArgument(text, separators);
    if (const long double *amount = std::get_if<long double>(&read))
        return Money::fromEuros(*amount).value().cents();
    switch (std::get<AmountFault>(read)) {
    case AmountFault::TooManyDecimals:
        return QStringLiteral("Der Betrag '%1' für '--%2' hat mehr als zwei Nachkommastellen: "
                              "Beträge sind auf den Cent genau anzugeben.")
            .arg(text, option);
    case AmountFault::OutOfRange:
        return QStringLiteral("Der Betrag '%1' für '--%2' ist ungültig: erlaubt sind 0 bis %3.")
            .arg(text, option, displayAmountText(MaxIncome, separators));
    case AmountFault::Unreadable:
        break;
    }
    return QStringLiteral("Der Betrag '%1' für '--%2' ist ungültig.").arg(text, option);
}

// The day a Christmas bonus is paid, as "TT.MM.JJJJ".
std::variant<CalendarDate, QString> readDay(const QString &option, const QString &text)
{
    const QDate day = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    if (day.isValid())
        return CalendarDate{day.year(), day.month(), day.day()};
    return QStringLiteral("Den Tag '%1' für '--%2' gibt es nicht: erwartet ist TT.MM.JJJJ.")
        .arg(text, option);
}

} // namespace trevalo
