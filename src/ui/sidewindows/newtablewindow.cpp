#include "ui/sidewindows/newtablewindow.h"

#include "calc/calc.h"
#include "report/amountformat.h"
#include "tablefiles/tablefiletext.h"
#include "tablefiles/tablefolders.h"
#include "ui/sidewindows/annexmodel.h"
#include "ui/widgets/errorbox.h"

#include <QDate>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace trevalo {

using namespace Qt::Literals::StringLiterals;

namespace {

// The pay periods in the order the announcements list them.
constexpr int Columns[PayPeriodCount] = {Month, Week, Day};
constexpr int CheckPersons[LeastCheckRows] = {0, 2, 5};

std::optional<CalendarDate> dayOf(const QString &text)
{
    const QDate day = QDate::fromString(text.trimmed(), u"d.M.yyyy"_s);
    if (!day.isValid() || day.year() < 1000)
        return std::nullopt;
    return CalendarDate{day.year(), day.month(), day.day()};
}

std::optional<std::int64_t> centsIn(const QLineEdit *field)
{
    const auto read = readTableAmount(field->text().trimmed());
    if (const std::int64_t *cents = std::get_if<std::int64_t>(&read))
        return *cents;
    return std::nullopt;
}

QString objectNameOf(const char *what, int period, int index)
{
    return u"%1_%2_%3"_s.arg(QLatin1String(what), payPeriodSection(period)).arg(index);
}

} // namespace

NewTableWindow::NewTableWindow(QWidget *mainWindow) : SideDialog(mainWindow, Qt::WindowFlags())
{
    setObjectName(u"NewTable"_s);
    setWindowTitle(u"Neue Pfändungstabelle eintragen"_s);

    QFormLayout *form = makeHeadFields();
    QGridLayout *amounts = makeAmountFields();
    QGridLayout *checks = makeCheckFields();
    makeAnnexAndReport();
    QHBoxLayout *buttons = makeButtons();

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addLayout(amounts);
    left->addLayout(checks);
    left->addStretch();
    auto *right = new QVBoxLayout;
    auto *annexLabel =
        new QLabel(u"&Monatstabelle aus diesen Beträgen (§ 850c Abs. 1 bis 3 ZPO):"_s);
    annexLabel->setBuddy(m_annexView);
    right->addWidget(annexLabel);
    right->addWidget(m_annexView);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(contents());
    layout->addLayout(columns, 1);
    layout->addWidget(m_report);
    layout->addLayout(buttons);

    connect(m_firstDay, &QLineEdit::textChanged, this, &NewTableWindow::showAnnex);
    for (const auto &column : m_amounts)
        for (QLineEdit *edit : column)
            connect(edit, &QLineEdit::textChanged, this, &NewTableWindow::showAnnex);
    showAnnex();
    // What the table folders held that the start could not take.
    if (!tableFolderProblems().isEmpty())
        m_report->setPlainText(u"Nicht übernommen:\n"_s + tableFolderProblems().join(u'\n'));
    m_gazette->setFocus();
    resize(1180, 640);
}

QFormLayout *NewTableWindow::makeHeadFields()
{
    const TablePeriod &newest = newestTablePeriod();
    auto *form = new QFormLayout;
    m_name = new QLineEdit(u"Pfändungsfreigrenzenbekanntmachung %1"_s.arg(newest.days.last.year));
    m_name->setObjectName(u"nameEdit"_s);
    m_gazette = new QLineEdit;
    m_gazette->setObjectName(u"gazetteEdit"_s);
    m_gazette->setPlaceholderText(u"BGBl. %1 I Nr. …"_s.arg(newest.days.last.year));
    m_firstDay = new QLineEdit(tableDayText({newest.days.last.year, 7, 1}));
    m_firstDay->setObjectName(u"firstDayEdit"_s);
    m_lastDay = new QLabel;
    m_lastDay->setObjectName(u"lastDayLabel"_s);
    form->addRow(u"&Bekanntmachung:"_s, m_name);
    form->addRow(u"&Fundstelle:"_s, m_gazette);
    form->addRow(u"Gilt &ab:"_s, m_firstDay);
    form->addRow(u"Gilt bis:"_s, m_lastDay);

    return form;
}

// The twelve amounts, a column per pay period, as the announcement lists them.
QGridLayout *NewTableWindow::makeAmountFields()
{
    auto *amounts = new QGridLayout;
    amounts->addWidget(new QLabel(u"Beträge der Bekanntmachung in Euro"_s), 0, 0);
    for (int column = 0; column < PayPeriodCount; ++column)
        amounts->addWidget(new QLabel(payPeriodSection(Columns[column])), 0, 1 + column,
                           Qt::AlignHCenter);
    for (int field = 0; field < AmountFieldCount; ++field) {
        auto *label = new QLabel(amountFieldName(static_cast<AmountField>(field)) + u':');
        amounts->addWidget(label, 1 + field, 0);
        for (int column = 0; column < PayPeriodCount; ++column) {
            auto *edit = new QLineEdit;
            edit->setObjectName(objectNameOf("amount", Columns[column], field));
            edit->setAlignment(Qt::AlignRight);
            edit->setAccessibleName(
                u"%1, %2"_s.arg(amountFieldName(static_cast<AmountField>(field)),
                                payPeriodSection(Columns[column])));
            m_amounts[static_cast<std::size_t>(Columns[column])][static_cast<std::size_t>(field)] =
                edit;
            amounts->addWidget(edit, 1 + field, 1 + column);
            if (column == 0)
                label->setBuddy(edit);
        }
    }

    return amounts;
}

// The rows of the printed annex, chosen by the window from the amounts typed.
QGridLayout *NewTableWindow::makeCheckFields()
{
    auto *checks = new QGridLayout;
    checks->addWidget(new QLabel(u"Pfändbar laut gedruckter Tabelle der Bekanntmachung:"_s), 0, 0,
                      1, 2 * PayPeriodCount);
    for (int column = 0; column < PayPeriodCount; ++column) {
        const auto period = static_cast<std::size_t>(Columns[column]);
        for (int row = 0; row < LeastCheckRows; ++row) {
            auto *label = new QLabel;
            label->setObjectName(objectNameOf("checkLabel", Columns[column], row));
            auto *edit = new QLineEdit;
            edit->setObjectName(objectNameOf("check", Columns[column], row));
            edit->setAlignment(Qt::AlignRight);
            label->setBuddy(edit);
            m_checkLabels[period][static_cast<std::size_t>(row)] = label;
            m_checkAmounts[period][static_cast<std::size_t>(row)] = edit;
            checks->addWidget(label, 1 + row, 2 * column);
            checks->addWidget(edit, 1 + row, 2 * column + 1);
            connect(edit, &QLineEdit::textChanged, this, [this] { m_report->clear(); });
        }
    }

    return checks;
}

void NewTableWindow::makeAnnexAndReport()
{
    m_annexModel = new AnnexModel(this);
    m_annexView = new QTableView;
    m_annexView->setObjectName(u"annexView"_s);
    m_annexView->setAccessibleName(u"Monatstabelle aus den Beträgen"_s);
    m_annexView->setModel(m_annexModel);
    m_annexView->verticalHeader()->hide();
    m_annexView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_annexView->setMinimumWidth(560);

    m_report = new QPlainTextEdit;
    m_report->setObjectName(u"reportText"_s);
    m_report->setAccessibleName(u"Prüfung"_s);
    m_report->setReadOnly(true);
    m_report->setMaximumHeight(110);
}

QHBoxLayout *NewTableWindow::makeButtons()
{
    m_save = new QPushButton(u"Prüfen und &speichern"_s);
    m_save->setObjectName(u"saveButton"_s);
    auto *close = new QPushButton(u"S&chließen"_s);
    close->setObjectName(u"closeButton"_s);
    connect(m_save, &QPushButton::clicked, this, &NewTableWindow::save);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(close);

    return buttons;
}

TableDraft NewTableWindow::draft() const
{
    TableDraft typed;
    typed.name = m_name->text().trimmed().toStdString();
    typed.gazette = m_gazette->text().trimmed().toStdString();
    if (const std::optional<CalendarDate> first = dayOf(m_firstDay->text()))
        typed.days = {*first, {first->year + 1, 6, 30}};
    for (std::size_t period = 0; period < PayPeriodCount; ++period) {
        for (std::size_t field = 0; field < AmountFieldCount; ++field)
            typed.amountCents[period][field] = centsIn(m_amounts[period][field]).value_or(-1);
        for (std::size_t row = 0; row < LeastCheckRows; ++row) {
            CheckRow check = m_checkRows[period][row];
            check.attachableCents = centsIn(m_checkAmounts[period][row]).value_or(-1);
            typed.checks[period].push_back(check);
        }
    }
    return typed;
}

QString NewTableWindow::report() const
{
    return m_report->toPlainText();
}

void NewTableWindow::chooseCheckRows()
{
    const TableDraft typed = draft();
    const TableParamsByPeriod annex = deriveTableParams(gazettedAmountsOf(typed));
    for (std::size_t period = 0; period < PayPeriodCount; ++period) {
        const TableParams &block = annex[period];
        const std::int64_t width = wholeCents(block.StepWidth);
        const std::int64_t cap = wholeCents(block.Cap);
        for (std::size_t row = 0; row < LeastCheckRows; ++row) {
            const int persons = CheckPersons[row];
            const std::int64_t first =
                wholeCents(block.rows[static_cast<std::size_t>(persons)].Threshold);
            const std::int64_t steps = std::max<std::int64_t>(0, (cap - first) / width);
            const std::int64_t income = first + (row == 0   ? 0
                                                 : row == 1 ? steps / 2
                                                            : steps) *
                                                    width;
            m_checkRows[period][row] = {income, persons, 0};
            m_checkLabels[period][row]->setText(u"ab %1 €, %2 P.:"_s.arg(
                tableAmountText(income), persons == 5 ? u"5+"_s : QString::number(persons)));
        }
    }
}

void NewTableWindow::showAnnex()
{
    m_report->clear();
    const TableDraft typed = draft();
    m_lastDay->setText(typed.days.first.year > 0 ? tableDayText(typed.days.last) : QString());
    // Only amounts that make a table: every field read, and nothing that the checks refuse
    // before the rows.
    bool sound = true;
    for (const DraftProblem &problem : checkTableDraft(typed))
        sound = sound && problem.fault != DraftFault::AmountNegative &&
                problem.fault != DraftFault::AmountTooLarge &&
                problem.fault != DraftFault::CapNotAboveBasic &&
                problem.fault != DraftFault::FurtherAboveFirst;
    for (const auto &check : m_checkLabels)
        for (QLabel *label : check)
            label->setEnabled(sound);
    if (!sound) {
        m_annexModel->clear();
        return;
    }
    chooseCheckRows();
    TableDraft period = typed;
    if (period.days.first.year == 0)
        period.days = {{newestTablePeriod().days.last.year, 7, 1},
                       {newestTablePeriod().days.last.year + 1, 6, 30}};
    m_annexModel->showAnnexOf(tablePeriodOf(period), Month, Separators::regional());
}

void NewTableWindow::save()
{
    const TableDraft typed = draft();
    QStringList lines;
    for (const DraftProblem &problem : checkTableDraft(typed)) {
        QString line = draftProblemText(problem, typed);
        // A field not filled in reads as -1 cents: say that it is missing, not negative.
        if (problem.fault == DraftFault::AmountNegative)
            line = u"Der Betrag „%1“ für %2 fehlt oder ist kein Betrag (geschrieben wie "
                   u"1.619,80)."_s.arg(amountFieldName(problem.field),
                                       payPeriodSection(problem.period));
        if (problem.fault == DraftFault::CheckDisagrees &&
            typed.checks[static_cast<std::size_t>(problem.period)]
                        [static_cast<std::size_t>(problem.check)]
                            .attachableCents < 0)
            line = u"Prüfung %1 für %2: den gedruckten Betrag bitte eintragen."_s
                       .arg(problem.check + 1)
                       .arg(payPeriodSection(problem.period));
        lines << line;
    }
    if (!dayOf(m_firstDay->text()))
        lines.prepend(
            u"Den Tag „%1“ gibt es nicht (geschrieben wie 1.7.2027)."_s.arg(m_firstDay->text()));
    if (!lines.isEmpty()) {
        m_report->setPlainText(u"Nicht gespeichert:\n"_s + lines.join(u'\n'));
        return;
    }
    QString error;
    QString stored;
    bool saved = false;
    withDialogs([&] {
        saved = storeTableDraft(typed, userTableFolder(), error, &stored);
        if (!saved)
            showErrorBox(error);
    });
    if (!saved)
        return;
    const TablePeriod &addedPeriod = newestTablePeriod();
    m_report->setPlainText(u"Gespeichert: %1. Die Tabelle %2 steht jetzt im Register „Jahr“."_s.arg(
        QDir::toNativeSeparators(stored), QString::fromStdString(addedPeriod.itemCaption)));
    emit added(tablePeriodCount() - 1);
}

} // namespace trevalo
