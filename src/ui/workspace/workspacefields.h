// The fields of the case dialogs: amounts in the user's regional format, days and moments as the
// case file writes them (T.M.JJJJ, T.M.JJJJ HH:MM), each read back or refused with the cause; and
// the form rows that give each field its label, buddy and accessible name.
#pragma once

#include "calc/money.h"
#include "case/casemodel.h"

#include <QLineEdit>
#include <QString>

#include <optional>

class QFormLayout;
class QLabel;

namespace trevalo {

class MoneyEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MoneyEdit(QWidget *parent = nullptr);
    void setMoney(Money amount); // empty for 0
    // The amount typed, 0 for an empty field; nothing where the text is no amount of at least 0.
    std::optional<Money> money() const;
};

// A day, and with withTime also a minute; an empty field is no day.
class MomentEdit : public QLineEdit
{
    Q_OBJECT

public:
    MomentEdit(bool withTime, QWidget *parent = nullptr);
    void setMoment(const std::optional<Moment> &moment);
    void setDay(const std::optional<CalendarDate> &day);
    // False where the text is neither empty nor a day (with withTime, a day and a time).
    bool readMoment(std::optional<Moment> &moment) const;
    bool readDay(std::optional<CalendarDate> &day) const;

private:
    bool m_withTime;
};

// Adds the row "label field" to form, the label the field's buddy (its & the field's key) and the
// field's accessible name the label's text.
QLabel *addFormRow(QFormLayout *form, const QString &label, QWidget *field);

// The dialogs' line under the fields for what is wrong with them: hidden while nothing is.
QLabel *makeProblemLine(QWidget *parent);
void showProblem(QLabel *line, const QString &problem);

} // namespace trevalo
