#include "ui/mainwindow/accessiblenames.h"

#include "calc/tables.h"
#include "ui/mainwindow/hauptformcontrols.h"
#include "ui/widgets/accessiblewidgets.h"
#include "ui/widgets/analogclock.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/radiogroup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>

namespace trevalo {

namespace {

QAbstractButton *itemOf(const RadioGroup *group, int index)
{
    return group->findChild<QAbstractButton *>(group->objectName() + QStringLiteral("_item") +
                                               QString::number(index));
}

// The panel button shows ">" while the panel is closed and "<" while it is open.
QString panelButtonName(const QToolButton *button)
{
    return button->text() == QLatin1String(">") ? QStringLiteral("Fenster aufklappen")
                                                : QStringLiteral("Fenster zuklappen");
}

// Qt would describe a control by its hint as it stands, line breaks and all.
void describeHints(QWidget &area)
{
    QList<QWidget *> hinted = area.findChildren<QWidget *>();
    hinted << &area;
    for (QWidget *control : std::as_const(hinted)) {
        if (!control->toolTip().isEmpty())
            control->setAccessibleDescription(spokenText(control->toolTip()));
    }
}

} // namespace

// Read character by character: compiling the two patterns this takes cost more instructions than
// the rest of the window's descriptions together, at every start.
QString spokenText(const QString &text)
{
    // "-", a line break, a lower-case letter: the hyphen and the break go.
    QString joined;
    joined.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'-') {
            qsizetype next = i + 1;
            if (next < text.size() && text[next] == u'\r')
                ++next;
            if (next + 1 < text.size() && text[next] == u'\n' &&
                text[next + 1].category() == QChar::Letter_Lowercase) {
                i = next;
                continue;
            }
        }
        joined += text[i];
    }
    // A run of blanks that holds a line break becomes one blank.
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
    };
    QString spoken;
    spoken.reserve(joined.size());
    for (qsizetype i = 0; i < joined.size();) {
        qsizetype end = i;
        while (end < joined.size() && blank(joined[end]))
            ++end;
        if (end == i) {
            spoken += joined[i++];
            continue;
        }
        const QStringView run = QStringView(joined).sliced(i, end - i);
        if (run.contains(u'\n'))
            spoken += u' ';
        else
            spoken += run;
        i = end;
    }
    return spoken;
}

void describeControls(QWidget &form, const HauptFormControls &ui)
{
    installAccessibleWidgets();
    describeHints(form);

    ui.Label2->setBuddy(ui.Edit1);
    ui.Label1->setBuddy(ui.Edit4);
    ui.Edit4->setAccessibleName(spokenText(ui.Label1->text()));
    describeIncome(ui);
    describeValidity(ui);

    // "5+" would be read as "5 plus".
    itemOf(ui.RadioGroup1, 5)->setAccessibleName(QStringLiteral("5 oder mehr"));

    describePanelButton(ui);
    // Its hint says "aufklappen" also while the panel is open.
    ui.SpeedButton1->setAccessibleDescription(
        QStringLiteral("Zeigt oder verbirgt den Zusatzbereich mit Pfändungstabelle, Uhr und Info"));
    ui.SpeedButton2->setAccessibleName(QStringLiteral("Fenster zuklappen"));
}

void describePanel(const HauptFormControls &ui)
{
    describeHints(*ui.PageControl1);
    // Without a caption of its own, the table selector is named by its hint.
    ui.Tabart->setAccessibleName(spokenText(ui.Tabart->toolTip()));
    for (int index = 0; index < static_cast<int>(ui.Tabart->items().size()); ++index)
        itemOf(ui.Tabart, index)
            ->setAccessibleDescription(QString::fromStdString(findTablePeriod(index)->validity));

    ui.PageControl1->setAccessibleName(QStringLiteral("Zusatzbereich"));
    for (int index = 0; index < ui.PageControl1->count(); ++index)
        ui.PageControl1->widget(index)->setAccessibleName(
            ui.PageControl1->tabText(index).remove(QLatin1Char('&')));
    ui.JvAnalogClock1->setAccessibleName(QStringLiteral("Uhr"));
    ui.Label7->setAccessibleName(spokenText(ui.Label7->text()));
}

void describeIncome(const HauptFormControls &ui)
{
    ui.Label2->setAccessibleName(spokenText(ui.Label2->text()));
    ui.Edit1->setAccessibleName(spokenText(ui.Label2->text()));
}

void describeValidity(const HauptFormControls &ui)
{
    // Its hint, when it has one, says why the table does not apply today.
    QString validity = QStringLiteral("Gültigkeit der Pfändungstabelle");
    if (!ui.Label4->toolTip().isEmpty())
        validity += QStringLiteral(". ") + ui.Label4->toolTip();
    ui.Label4->setAccessibleDescription(validity);
}

void describePanelButton(const HauptFormControls &ui)
{
    ui.SpeedButton1->setAccessibleName(panelButtonName(ui.SpeedButton1));
}

} // namespace trevalo
