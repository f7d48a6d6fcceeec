// The main window's handlers: activation, close, the selectors and the income, the panel, a new
// table period and an adopted net income. The window is built in hauptformcontrols.cpp, its
// context menu's commands are in hauptformmenu.cpp.
#include "ui/mainwindow/hauptform.h"

#include "calc/calc.h"
#include "calc/money.h"
#include "calc/netincome.h"
#include "calc/tables.h"
#include "report/periodtext.h"
#include "settings/settings.h"
#include "ui/look/handcursor.h"
#include "ui/look/scalewindow.h"
#include "ui/mainwindow/accessiblenames.h"
#include "ui/mainwindow/state.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/errorbox.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/radiogroup.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace trevalo {

void THauptForm::setClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void THauptForm::FormCreate()
{
    setClientSize(m_ui.SpeedButton1->geometry().right() + 1,
                  m_ui.SpeedButton1->geometry().bottom() + 1);
    showPanel(false);
    m_ui.raus->setText(QStringLiteral("Sch&ließen\tAlt+F4"));
}

void THauptForm::FormActivate()
{
    // A bad value is reported, and read as a missing one: the window goes on to show, compute
    // from and later store only what its selectors can show.
    SettingsRecord stored{};
    QString error;
    if (!ReadSettings(GetSpecialFolderPath(), tableInForceOn(m_today()), stored, error))
        showErrorBox(error);
    for (QWidget *control :
         {static_cast<QWidget *>(m_ui.SpeedButton1), static_cast<QWidget *>(m_ui.SpeedButton2),
          static_cast<QWidget *>(m_ui.Label8)}) {
        if (control != nullptr) // the web link once the panel is made
            control->setCursor(handCursor());
    }
    PlaceWindow(std::int16_t(stored.left), std::int16_t(stored.top));
    // A stored index beyond the last item means the last item; the state is what is shown.
    showPeriod(stored.period);
    CurrentPeriod = std::int16_t(shownPeriod());
    ShowPeriodTexts();
    showTable(stored.table);
    setTableTag(shownTable());
    m_ui.RadioGroup1->setItemIndex(stored.persons);
    CurrentPersons = std::int16_t(m_ui.RadioGroup1->ItemIndex());
    m_settingsShown = true;
    // Moving the focus leaves the income field, also when the keyboard is only now coming back
    // to this window. An income that cannot be read keeps the focus there, with the error shown:
    // that ends the sequence here, as any failure ends its handler.
    if (!m_ui.Edit1->leave())
        return;
    m_ui.RadioGroup1->setFocus();
    ShowTableRange(CurrentTable());
    Recalculate();
}

void THauptForm::PlaceWindow(std::int16_t left, std::int16_t top)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    move(correctedWindowPosition(left, top, screen, frameGeometry().size()));
}

void THauptForm::closeEvent(QCloseEvent *event)
{
    // Closed before it ever showed them (the program quit at once), the window would write the
    // design's state over the user's stored choices.
    if (!m_settingsShown) {
        event->accept();
        return;
    }
    // The outer position; a minimised window keeps its restored one here.
    const SettingsRecord values{shownTable(), shownPeriod(), m_ui.RadioGroup1->ItemIndex(),
                                pos().x(), pos().y()};
    QString error;
    if (!writeSettings(GetSpecialFolderPath(), values, error)) {
        event->ignore();
        showErrorBox(error);
        return;
    }
    event->accept();
}

int THauptForm::CurrentTable() const
{
    return m_ui.Tabart != nullptr ? m_ui.Tabart->Tag() : m_unmadePanel.tableTag;
}

int THauptForm::shownPeriod() const
{
    return m_ui.Zeitrahmen != nullptr ? m_ui.Zeitrahmen->ItemIndex() : m_unmadePanel.period;
}

int THauptForm::shownTable() const
{
    return m_ui.Tabart != nullptr ? m_ui.Tabart->ItemIndex() : m_unmadePanel.table;
}

// As RadioGroup::setItemIndex() does: clamped to the items, and clicked when another item is
// selected.
void THauptForm::showPeriod(int index)
{
    if (m_ui.Zeitrahmen != nullptr) {
        m_ui.Zeitrahmen->setItemIndex(index);
        return;
    }
    const int target = std::clamp(index, -1, PayPeriodCount - 1);
    if (target == m_unmadePanel.period)
        return;
    m_unmadePanel.period = target;
    if (target >= 0)
        ZeitrahmenClick();
}

void THauptForm::showTable(int index)
{
    if (m_ui.Tabart != nullptr) {
        m_ui.Tabart->setItemIndex(index);
        return;
    }
    const int target = std::clamp(index, -1, tablePeriodCount() - 1);
    if (target == m_unmadePanel.table)
        return;
    m_unmadePanel.table = target;
    if (target >= 0)
        TabartClick();
}

void THauptForm::setTableTag(int tag)
{
    if (m_ui.Tabart != nullptr)
        m_ui.Tabart->setTag(tag);
    else
        m_unmadePanel.tableTag = tag;
}

void THauptForm::setToday(TodaySource today)
{
    m_today = std::move(today);
}

QString THauptForm::incomeCaption(std::int16_t period)
{
    return QStringLiteral("Das Nettoeinkommen ") + PeriodText(period, 0) +
           QStringLiteral("\r\nbeträgt:");
}

void THauptForm::showIncomeCaption()
{
    m_ui.Label2->setText(incomeCaption(CurrentPeriod));
    describeIncome(m_ui);
}

void THauptForm::showWindowCaption()
{
    setWindowTitle(QStringLiteral("Trevalo (") + PeriodText(CurrentPeriod, 1) +
                   QStringLiteral(")"));
}

void THauptForm::ShowPeriodTexts()
{
    showIncomeCaption();
    showWindowCaption();
}

void THauptForm::ShowTableRange(int index)
{
    const TablePeriod *period = findTablePeriod(index);
    if (period == nullptr)
        return;
    m_ui.Label4->setText(QString::fromStdString(period->validity));
    // Read at every showing: a window left open over 30 June flags its table at the next one.
    const QString note = tableNotInForceNote(index, m_today());
    markTableNotInForce(m_ui.Label4, note);
    // In June the newest table still applies, and says that the next one is due.
    if (note.isEmpty())
        m_ui.Label4->setToolTip(newAmountsComingNote(index, m_today()));
    describeValidity(m_ui);
}

void THauptForm::Recalculate()
{
    // The income is what the field's text says, read afresh.
    const auto income = static_cast<double>(m_ui.Edit1->readValue());
    const auto table = static_cast<std::int16_t>(CurrentTable());
    double attachable = CalcAttachable(table, CurrentPersons, CurrentPeriod, income);
    // An adopted payslip paid partly in kind: only the money can be attached of it.
    if (m_adoptedNetIncome.status == NetIncomeStatus::Ok && m_adoptedFor.table == table &&
        m_adoptedFor.period == CurrentPeriod &&
        Money::fromEuros(income) == Money::fromCents(m_adoptedNetIncome.netCents)) {
        const PayslipAttachable payslip =
            calcPayslipAttachable(table, CurrentPersons, CurrentPeriod, m_adoptedNetIncome);
        if (payslip.cappedAtCash)
            attachable = tableEuros(payslip.attachableCents);
    }
    m_ui.Edit4->setValue(attachable);
    emit recalculated({table, CurrentPersons, CurrentPeriod, income});
}

void THauptForm::ZeitrahmenClick()
{
    CurrentPeriod = static_cast<std::int16_t>(shownPeriod());
    ShowPeriodTexts();
    Recalculate();
}

void THauptForm::RadioGroup1Click()
{
    CurrentPersons = static_cast<std::int16_t>(m_ui.RadioGroup1->ItemIndex());
    Recalculate();
}

void THauptForm::TabartClick()
{
    setTableTag(shownTable());
    ShowTableRange(shownTable());
    Recalculate();
}

void THauptForm::Edit1Change()
{
    Recalculate();
}

void THauptForm::Edit1Enter()
{
    m_ui.Edit1->selectAll();
}

void THauptForm::SpeedButton1Click()
{
    setClientSize(m_ui.SpeedButton2->geometry().right() + 1, height());
    if (m_ui.SpeedButton1->text() != QLatin1String(">")) {
        m_ui.SpeedButton1->setText(QStringLiteral(">"));
        setClientSize(m_ui.SpeedButton1->geometry().right() + 1, height());
    } else {
        m_ui.SpeedButton1->setText(QStringLiteral("<"));
    }
    showPanel(m_ui.SpeedButton1->text() != QLatin1String(">"));
    describePanelButton(m_ui);
    m_ui.Edit1->setFocus();
}

// Beyond the edge of the compact window the panel's controls would still take the focus and
// keys, unseen: the closed panel is hidden.
void THauptForm::showPanel(bool open)
{
    if (open)
        makePanel();
    if (m_ui.PageControl1 != nullptr)
        m_ui.PageControl1->setVisible(open);
}

void THauptForm::grossClick()
{
    const bool doubleSize = m_ui.gross->isChecked();
    makePanel(); // made at its design size, it grows with the window
    scaleWindow(this, doubleSize ? 2.0 : 0.5);
    m_ui.PageControl1->setTabHeight(doubleSize ? 40 : 20); // the tabs grow with their font
    for (CalcEdit *field : {m_ui.Edit1, m_ui.Edit4}) {
        QFont font = field->font();
        font.setPointSize(doubleSize ? 26 : 12);
        field->setFont(font);
    }
}

void THauptForm::tablePeriodsChanged()
{
    // A panel not made yet gets every period's item when it is made.
    if (m_ui.Tabart != nullptr) {
        const int chosen = m_ui.Tabart->ItemIndex();
        m_ui.Tabart->setItems(tablePeriodCaptions());
        m_ui.Tabart->setItemIndex(chosen);
        describePanel(m_ui);
    }
    ShowTableRange(CurrentTable());
}

void THauptForm::adoptIncome(const NetIncome &netIncome, const Selection &workedOutFor)
{
    m_adoptedNetIncome = netIncome;
    m_adoptedFor = workedOutFor;
    m_ui.Edit1->setValue(Money::fromCents(netIncome.netCents).euros());
    // The income may have been in the field already, which recalculates nothing.
    Recalculate();
}

} // namespace trevalo
