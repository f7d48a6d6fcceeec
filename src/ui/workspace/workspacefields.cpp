/*
 * Moves values between line edits and the types of the case: zero amounts and absent days become
 * empty text, and empty text reads back as success, not as an error. readDay goes through
 * readMoment, so one pattern and one set of range checks serve both. The free functions build the
 * labelled rows and the line that shows or hides a dialog's problem.
 */
#include "ui/workspace/workspacefields.h"

#include "case/casedates.h"
#include "case/casetext.h"
#include "report/amountformat.h"

#include <QFormLayout>
#include <QLabel>
#include <QRegularExpression>

namespace trevalo {

MoneyEdit::MoneyEdit(QWidget *parent) : QLineEdit(parent)
{
    setPlaceholderText(QStringLiteral("0,00"));
    setAlignment(Qt::AlignRight);
}

void MoneyEdit::setMoney(Money amount)
{
    setText(amount.isZero() ? QString()
                            : groupedAmountText(amount.euros(), Separators::regional()));
}

std::optional<Money> MoneyEdit::money() const
{
    QString typed = text().trimmed();
    if (typed.endsWith(QChar(u'€')))
        typed.chop(1);
    // Trimmed again because the space before the sign is left over: "12,50 €" becomes "12,50 " and
    // then "12,50". A lone "€" ends up empty and so counts as 0.
    typed = typed.trimmed();
    if (typed.isEmpty())
        return Money();
    const std::optional<long double> euros = readAmount(typed, Separators::regional());
    if (!euros || *euros < 0)
        return std::nullopt;
    return Money::fromEuros(*euros);
}

MomentEdit::MomentEdit(bool withTime, QWidget *parent) : QLineEdit(parent), m_withTime(withTime)
{
    setPlaceholderText(withTime ? QStringLiteral("T.M.JJJJ HH:MM") : QStringLiteral("T.M.JJJJ"));
}

void MomentEdit::setMoment(const std::optional<Moment> &moment)
{
    setText(moment ? QString::fromStdString(germanMoment(*moment)) : QString());
}

void MomentEdit::setDay(const std::optional<CalendarDate> &day)
{
    setText(day ? QString::fromStdString(germanDay(*day)) : QString());
}

// On false, moment keeps its old value; it is written only for an empty field or after every check
// has passed.
bool MomentEdit::readMoment(std::optional<Moment> &moment) const
{
    const QString typed = text().trimmed();
    if (typed.isEmpty()) {
        moment.reset();
        return true;
    }
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{4})(?:\s+(\d{1,2}):(\d{2}))?$)"));
    const QRegularExpressionMatch match = pattern.match(typed);
    // Group 4 is the hour. A time typed into a field without time is refused, while with
    // m_withTime the time may still be left out, which leaves minute unset.
    if (!match.hasMatch() || (!m_withTime && match.hasCaptured(4)))
        return false;
    const CalendarDate day{match.captured(3).toInt(), match.captured(2).toInt(),
                           match.captured(1).toInt()};
    if (!isValidDay(day))
        return false;
    Moment read{day, std::nullopt};
    if (match.hasCaptured(4)) {
        const int hour = match.captured(4).toInt();
        const int minute = match.captured(5).toInt();
        if (hour > 23 || minute > 59)
            return false;
        // Minutes since midnight: 14:30 gives 14 * 60 + 30 = 870, and the range check above keeps
        // it within 0 to 1439.
        read.minute = hour * 60 + minute;
    }
    moment = read;
    return true;
}

bool MomentEdit::readDay(std::optional<CalendarDate> &day) const
{
    std::optional<Moment> moment;
    if (!readMoment(moment))
        return false;
    day = moment ? std::optional<CalendarDate>(moment->day) : std::nullopt;
    return true;
}

QLabel *addFormRow(QFormLayout *form, const QString &label, QWidget *field)
{
    auto *caption = new QLabel(label, form->parentWidget());
    caption->setBuddy(field);
    // A long label puts its field on the row below rather than being cut or squeezing it.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 28);
    QString spoken = label;
    // Drops the shortcut marks but keeps one & of a doubled pair: "&Name:" is spoken as "Name", "A
    // && B" as "A & B".
    spoken.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (spoken.endsWith(QLatin1Char(':')))
        spoken.chop(1);
    field->setAccessibleName(spoken);
    form->addRow(caption, field);
    return caption;
}

QLabel *makeProblemLine(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QStringLiteral("problem"));
    line->setWordWrap(true);
    // Plain text, so that markup characters in a message appear as they are.
    line->setTextFormat(Qt::PlainText);
    line->setAccessibleName(QStringLiteral("Hinweis"));
    QFont bold = line->font();
    bold.setBold(true);
    line->setFont(bold);
    line->hide();
    return line;
}

void showProblem(QLabel *line, const QString &problem)
{
    line->setText(problem);
    line->setVisible(!problem.isEmpty());
}

} // namespace trevalo
