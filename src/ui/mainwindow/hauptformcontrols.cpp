// The construction of the main window: every control at its design place, with its font, colour,
// texts and handler, page by page, and the menus. The handlers are in hauptform.cpp and
// hauptformmenu.cpp.
#include "ui/mainwindow/hauptform.h"

#include "calc/tables.h"
#include "report/periodtext.h"
#include "ui/look/captionfit.h"
#include "ui/look/fonts.h"
#include "ui/look/hintswitch.h"
#include "ui/look/keypreview.h"
#include "ui/mainwindow/accessiblenames.h"
#include "ui/mainwindow/maker.h"
#include "ui/mainwindow/tablevalidity.h"
#include "ui/widgets/analogclock.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/linklabel.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/radiogroup.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

#include <functional>

namespace trevalo {

namespace {

const QString Arial = QStringLiteral("Arial");
const QString Tahoma = QStringLiteral("Tahoma");

template <typename Widget> Widget *place(Widget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

template <typename Label = QLabel>
Label *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text,
                 const QFont &font, const QColor &color)
{
    auto *label = place(new Label(text, parent), name, geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColor(label, color);
    return label;
}

CalcEdit *makeAmountField(QWidget *parent, const char *name, const QRect &geometry)
{
    // Made without the window and joined to it once it has its own font: a line edit lays out
    // its text as it is made, in the font it has then, and the window's would be a font loaded
    // only for that.
    auto *field = new CalcEdit;
    field->setFont(designFont(Tahoma, 15));
    field->setParent(parent);
    return place(field, name, geometry);
}

QToolButton *makeSpeedButton(QWidget *parent, const char *name, const QRect &geometry,
                             const QString &text, const QString &hint)
{
    auto *button = place(new QToolButton(parent), name, geometry);
    button->setText(text);
    button->setToolTip(hint);
    button->setFont(designFont(Arial, 13, true));
    button->setFocusPolicy(Qt::NoFocus);
    setTextColor(button, Qt::black);
    return button;
}

QWidget *makePage(PageControl *pages, const char *name, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    pages->addTab(page, caption);
    return page;
}

QAction *makeItem(QMenu *menu, const char *name, const QString &caption,
                  const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

QAction *makeSeparator(QMenu *menu, const char *name)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(QString::fromLatin1(name));
    return separator;
}

// The focusable widgets of the window's focus chain from first on, in their order.
QList<QWidget *> focusableFrom(QWidget *first)
{
    QList<QWidget *> focusable;
    for (QWidget *widget = first; widget != first->window(); widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() != Qt::NoFocus)
            focusable << widget;
    }
    return focusable;
}

QWidget *lastFocusable(QWidget *window)
{
    QWidget *widget = window->previousInFocusChain();
    while (widget != window && widget->focusPolicy() == Qt::NoFocus)
        widget = widget->previousInFocusChain();
    return widget;
}

// A screen reader reads the whole window, the closed panel too.
class ScreenReaderWatch : public QObject, public QAccessible::ActivationObserver
{
public:
    ScreenReaderWatch(QObject *parent, std::function<void()> started)
        : QObject(parent), m_started(std::move(started))
    {
        QAccessible::installActivationObserver(this);
    }
    ~ScreenReaderWatch() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            m_started();
    }

private:
    std::function<void()> m_started;
};

} // namespace

THauptForm::THauptForm(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HauptForm"));
    setWindowTitle(QStringLiteral("Trevalo"));
    // Fixed single border with system menu, close box and minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(designFont(QStringLiteral("System"), 13));
    setToolTip(QStringLiteral("Menüs mit\r\nrechter Maus!"));
    setClientSize(439, 285);
    // Outside any usual screen until the first activation moves it to its stored place.
    move(5000, 316);

    // The controls are created in tab order (persons, income, result; the panel, made later,
    // goes between persons and income); labels first, as they lie beneath the fields.
    createCompactArea();
    createAmountFields();
    createMenus();
    FormCreate();
    describeControls(*this, m_ui);
    // The side windows are made when first opened: a start shows only this window.
    m_sideWindows = new SideWindows(this, m_ui.gross);
    new HintSwitch(this, m_ui.Tooltips1);
    new KeyPreview(this, [this](const QKeyEvent *event) { FormKeyDown(event); });
    new ScreenReaderWatch(this, [this] { makePanel(); });
    if (QAccessible::isActive())
        makePanel();
}

// The compact window does not show the panel: it is made when first needed, in front of the
// amount fields in the focus chain and beneath them, as if made in its design order.
void THauptForm::makePanel()
{
    if (m_ui.PageControl1 != nullptr)
        return;
    const QList<QWidget *> following = focusableFrom(m_ui.Edit1);
    createPanel();
    m_ui.PageControl1->stackUnder(m_ui.Edit1);
    m_ui.PageControl1->hide();
    QWidget *previous = lastFocusable(this);
    for (QWidget *next : following) {
        setTabOrder(previous, next);
        previous = next;
    }
    // The activation gives the panel button the hand cursor, and the web link with it.
    if (m_ui.SpeedButton1->testAttribute(Qt::WA_SetCursor))
        m_ui.Label8->setCursor(m_ui.SpeedButton1->cursor());
    describePanel(m_ui);
}

void THauptForm::createCompactArea()
{
    // Labels first: they lie beneath the fields where they overlap.
    m_ui.Label2 = makeLabel(this, "Label2", {2, 1, 199, 38},
                            QStringLiteral("Das Nettoeinkommen im Monat\r\nbeträgt:"),
                            designFont(Arial, 12, true), Qt::red);
    m_ui.Label1 = makeLabel(this, "Label1", {2, 91, 71, 18}, QStringLiteral("pfändbar:"),
                            designFont(Arial, 12, true), Qt::black);
    m_ui.Label4 = makeLabel(this, "Label4", {0, 112, 193, 25}, QStringLiteral("1995 bis 2001"),
                            designFont(QStringLiteral("@Arial Unicode MS"), 12, true), Qt::red);
    m_ui.Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_ui.RadioGroup1 = place(new RadioGroup(this), "RadioGroup1", {5, 44, 198, 41});
    m_ui.RadioGroup1->setFont(designFont(Arial, 12, true));
    setTextColor(m_ui.RadioGroup1, Qt::blue);
    m_ui.RadioGroup1->setCaption(QStringLiteral("Unterhaltspflicht für Personen"));
    m_ui.RadioGroup1->setColumns(6);
    m_ui.RadioGroup1->setItems({"0", "1", "2", "3", "4", "5+"});
    m_ui.RadioGroup1->setItemIndex(2);
    fitRadioGroupFont(m_ui.RadioGroup1);
    connect(m_ui.RadioGroup1, &RadioGroup::clicked, this, &THauptForm::RadioGroup1Click);
}

void THauptForm::createAmountFields()
{
    m_ui.Edit1 = makeAmountField(this, "Edit1", {64, 16, 140, 25});
    connect(m_ui.Edit1, &CalcEdit::changed, this, &THauptForm::Edit1Change);
    connect(m_ui.Edit1, &CalcEdit::entered, this, &THauptForm::Edit1Enter);
    m_ui.Edit4 = makeAmountField(this, "Edit4", {64, 88, 140, 25});
    m_ui.Edit4->setReadOnly(true);

    m_ui.SpeedButton1 =
        makeSpeedButton(this, "SpeedButton1", {194, 118, 13, 13}, QStringLiteral(">"),
                        QStringLiteral("Fenster\r\naufklappen"));
    m_ui.SpeedButton2 =
        makeSpeedButton(this, "SpeedButton2", {422, 120, 13, 13}, QStringLiteral("<"),
                        QStringLiteral("Fenster wieder\r\nzuklappen"));
    m_ui.SpeedButton2->hide();
    connect(m_ui.SpeedButton1, &QToolButton::clicked, this, &THauptForm::SpeedButton1Click);
    fitCompactCaptions(); // where the fields lie over the labels
}

void THauptForm::createPanel()
{
    m_ui.PageControl1 = place(new PageControl(this), "PageControl1", {208, 1, 225, 129});
    m_ui.PageControl1->setFont(designFont(Arial, 11));
    m_ui.PageControl1->setTabPosition(QTabWidget::South);
    m_ui.PageControl1->tabBar()->setExpanding(false);
    m_ui.PageControl1->setTabHeight(20);

    m_ui.TabSheet1 = makePage(m_ui.PageControl1, "TabSheet1", QStringLiteral("Jahr"));
    m_ui.TabSheet2 = makePage(m_ui.PageControl1, "TabSheet2", QStringLiteral("Uhr"));
    m_ui.TabSheet3 = makePage(m_ui.PageControl1, "TabSheet3", QStringLiteral("Info"));
    fitTabFont(m_ui.PageControl1);
    createTablePage();
    createClockPage();
    createInfoPage();
}

// The pay period and the table period.
void THauptForm::createTablePage()
{
    const QFont pageFont = designFont(Arial, 11);
    m_ui.Zeitrahmen = place(new RadioGroup(m_ui.TabSheet1), "Zeitrahmen", {0, -1, 217, 30});
    m_ui.Zeitrahmen->setFont(pageFont);
    setTextColor(m_ui.Zeitrahmen, Qt::black);
    m_ui.Zeitrahmen->setToolTip(QStringLiteral("Lohnzahlungs-\r\nzeitraum"));
    m_ui.Zeitrahmen->setCaption(QStringLiteral("Pfändung für"));
    m_ui.Zeitrahmen->setColumns(3);
    // Each period's word, its first letter the shortcut.
    QStringList periodItems;
    for (const PeriodWords &words : PayPeriodWords)
        periodItems << QLatin1Char('&') + QString::fromUtf8(words.noun);
    m_ui.Zeitrahmen->setItems(periodItems);
    m_ui.Zeitrahmen->setItemIndex(m_unmadePanel.period);
    connect(m_ui.Zeitrahmen, &RadioGroup::clicked, this, &THauptForm::ZeitrahmenClick);
    fitRadioGroupFont(m_ui.Zeitrahmen);

    m_ui.Tabart = place(new RadioGroup(m_ui.TabSheet1), "Tabart", {0, 17, 217, 89});
    m_ui.Tabart->setFont(pageFont);
    setTextColor(m_ui.Tabart, Qt::black);
    m_ui.Tabart->setToolTip(QStringLiteral("Anzuwendende\r\nPfändungstabelle"));
    m_ui.Tabart->setColumns(3);
    m_ui.Tabart->setItems(tablePeriodCaptions());
    m_ui.Tabart->setItemIndex(m_unmadePanel.table);
    m_ui.Tabart->setTag(m_unmadePanel.tableTag);
    fitRadioGroupFont(m_ui.Tabart);
    connect(m_ui.Tabart, &RadioGroup::clicked, this, &THauptForm::TabartClick);

    // In front of Tabart, covering the upper edge of its frame.
    m_ui.Zeitrahmen->raise();
}

void THauptForm::createClockPage()
{
    m_ui.JvAnalogClock1 =
        place(new AnalogClock(m_ui.TabSheet2), "JvAnalogClock1", {40, 0, 137, 97});
    setTextColor(m_ui.JvAnalogClock1, Qt::black); // marks, hands and the centre
}

// The validity notice, the maker's web link and the licence.
void THauptForm::createInfoPage()
{
    const QFont pageFont = designFont(Arial, 11);
    m_ui.TabSheet3->setFont(pageFont);
    m_ui.Label7 =
        makeLabel(m_ui.TabSheet3, "Label7", {0, 0, 217, 45},
                  QStringLiteral("Bitte beachten Sie den\r\nGültigkeitsbereich\r\nder Tabellen!"),
                  pageFont, Qt::black);
    m_ui.Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_ui.Label7->setWordWrap(true);
    auto *link = makeLabel<LinkLabel>(m_ui.TabSheet3, "Label8", {0, 45, 217, 19},
                                      QString::fromUtf8(MakerWebAddressShown),
                                      designFont(Arial, 11, false, true), Qt::blue);
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    link->setToolTip(QStringLiteral("Die Homepage des Autors.\r\nEinen Besuch wert!"));
    connect(link, &LinkLabel::clicked, this, &THauptForm::Label8Click);
    m_ui.Label8 = link;
    m_ui.Label9 = makeLabel(m_ui.TabSheet3, "Label9", {24, 72, 77, 17}, QStringLiteral("Freeware"),
                            pageFont, Qt::black);
    m_ui.Label9->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_ui.Label9->setWordWrap(true);
    for (QLabel *label : {m_ui.Label7, m_ui.Label8, m_ui.Label9})
        fitLabelFont(label, {label->text()});
}

// With every text that the labels of the compact area show, beside the fields in front of them.
void THauptForm::fitCompactCaptions()
{
    QStringList incomeCaptions;
    for (std::int16_t period = 0; period < std::int16_t(PayPeriodCount); ++period)
        incomeCaptions << incomeCaption(period);
    fitLabelFont(m_ui.Label2, incomeCaptions);
    fitLabelFont(m_ui.Label1, {m_ui.Label1->text()});
    QStringList validities{m_ui.Label4->text()};
    for (const TablePeriodTexts &texts : TablePeriods)
        validities << QString::fromUtf8(texts.validity);
    fitLabelFont(m_ui.Label4, validities);
}

void THauptForm::createMenus()
{
    QMenu *menu = m_ui.PopupMenu2 = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu2"));
    m_ui.Hilfe1 = makeItem(menu, "Hilfe1", QStringLiteral("&Hilfe"), Qt::Key_F1);
    m_ui.Ontop1 = makeItem(menu, "Ontop1", QStringLiteral("&immer sichtbar"), Qt::Key_F7);
    m_ui.Tooltips1 = makeItem(menu, "Tooltips1", QStringLiteral("&Tooltips"), Qt::Key_F9);
    m_ui.gross = makeItem(menu, "gross", QStringLiteral("&doppelte Größe"), Qt::Key_F12);
    m_ui.leere = makeSeparator(menu, "leere");
    m_ui.Erluterungen1 =
        makeItem(menu, "Erluterungen1", QStringLiteral("&Erläuterungen"), Qt::Key_F2);
    m_ui.calculationItem =
        makeItem(menu, "calculationItem", QStringLiteral("&Rechenweg"), Qt::Key_F3);
    m_ui.tableItem = makeItem(menu, "tableItem", QStringLiteral("&Pfändungstabelle"), Qt::Key_F4);
    m_ui.netIncomeItem =
        makeItem(menu, "netIncomeItem", QStringLiteral("&Nettoeinkommen aus der Lohnabrechnung"),
                 Qt::Key_F8);
    m_ui.pkontoItem = makeItem(menu, "pkontoItem", QStringLiteral("P-&Konto"), Qt::Key_F11);
    // NewTableCommand, as the hints name it.
    m_ui.newTableItem = makeItem(menu, "newTableItem", QStringLiteral("Neue Ta&belle eintragen …"));
    m_ui.casesItem = makeItem(menu, "casesItem", QStringLiteral("Pfändungs&fälle …"));
    m_ui.N3 = makeSeparator(menu, "N3");
    m_ui.ber1 = makeItem(menu, "ber1", QStringLiteral("&über"), Qt::Key_F6);
    m_ui.N1 = makeSeparator(menu, "N1");
    m_ui.raus = makeItem(menu, "raus", QString());
    // Qt sets the check marks as the items are chosen; the handlers read the new state.
    for (QAction *checkable : {m_ui.Ontop1, m_ui.Tooltips1, m_ui.gross})
        checkable->setCheckable(true);
    connect(m_ui.Hilfe1, &QAction::triggered, this, &THauptForm::Hilfe1Click);
    connect(m_ui.Ontop1, &QAction::triggered, this, &THauptForm::Ontop1Click);
    connect(m_ui.Tooltips1, &QAction::triggered, this, &THauptForm::Tooltips1Click);
    connect(m_ui.gross, &QAction::triggered, this, &THauptForm::grossClick);
    connect(m_ui.Erluterungen1, &QAction::triggered, this, &THauptForm::Erluterungen1Click);
    connect(m_ui.calculationItem, &QAction::triggered, this, &THauptForm::openCalculation);
    connect(m_ui.tableItem, &QAction::triggered, this, &THauptForm::openTable);
    connect(m_ui.netIncomeItem, &QAction::triggered, this, &THauptForm::openNetIncome);
    connect(m_ui.pkontoItem, &QAction::triggered, this, &THauptForm::openPKonto);
    connect(m_ui.newTableItem, &QAction::triggered, this, &THauptForm::openNewTable);
    connect(m_ui.casesItem, &QAction::triggered, this, &THauptForm::casesRequested);
    connect(m_ui.ber1, &QAction::triggered, this, &THauptForm::ber1Click);
    connect(m_ui.raus, &QAction::triggered, this, &THauptForm::rausClick);
    // The shortcuts work wherever the focus is in this window, with the menu closed.
    addActions(menu->actions());

    // Carried by no control and never opened: its shortcuts stay unreachable, so Ctrl+C and
    // Ctrl+V remain the amount fields' own copy and paste.
    QMenu *unreachable = m_ui.PopupMenu1 = new QMenu(this);
    unreachable->setObjectName(QStringLiteral("PopupMenu1"));
    m_ui.Merken1 =
        makeItem(unreachable, "Merken1", QStringLiteral("&Kopieren"), QKeySequence::Copy);
    m_ui.Einfgen1 =
        makeItem(unreachable, "Einfgen1", QStringLiteral("&Einfügen"), QKeySequence::Paste);
}

} // namespace trevalo
