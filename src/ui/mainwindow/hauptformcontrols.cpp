// The construction of the main window: every control at its design place, with its font, colour,
// texts and handler, page by page, and the menus. The handlers are in hauptform.cpp.
#include "ui/mainwindow/hauptform.h"

#include "ui/mainwindow/accessiblenames.h"
#include "calc/tables.h"
#include "report/periodtext.h"
#include "ui/sidewindows/erl.h"
#include "ui/look/fonts.h"
#include "ui/look/hintswitch.h"
#include "ui/mainwindow/maker.h"
#include "ui/sidewindows/annexwindow.h"
#include "ui/sidewindows/calculationwindow.h"
#include "ui/widgets/analogclock.h"
#include "ui/widgets/calcedit.h"
#include "ui/widgets/linklabel.h"
#include "ui/widgets/pagecontrol.h"
#include "ui/widgets/radiogroup.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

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
    auto *field = place(new CalcEdit(parent), name, geometry);
    field->setFont(designFont(Tahoma, 15));
    return field;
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

    // The controls are created in tab order (persons, panel, income, result); labels first, as
    // they lie beneath the fields.
    createCompactArea();
    createPanel();
    createAmountFields();
    createMenus();
    FormCreate();
    describeControls(*this);
    Erl = new TErl(this);
    Rechenweg = new CalculationWindow(this);
    Pfaendungstabelle = new AnnexWindow(this);
    for (CalculationView *view : {static_cast<CalculationView *>(Rechenweg),
                                  static_cast<CalculationView *>(Pfaendungstabelle)})
        connect(this, &THauptForm::recalculated, view, &CalculationView::setSelection);
    new HintSwitch(this, Tooltips1);
    // Key preview: the window sees each key before the focused control does.
    qApp->installEventFilter(this);
}

void THauptForm::createCompactArea()
{
    // Labels first: they lie beneath the fields where they overlap.
    Label2 = makeLabel(this, "Label2", {2, 1, 199, 38},
                       QStringLiteral("Das Nettoeinkommen im Monat\r\nbeträgt:"),
                       designFont(Arial, 12, true), Qt::red);
    Label1 = makeLabel(this, "Label1", {2, 91, 71, 18}, QStringLiteral("pfändbar:"),
                       designFont(Arial, 12, true), Qt::black);
    Label4 = makeLabel(this, "Label4", {0, 112, 193, 25}, QStringLiteral("1995 bis 2001"),
                       designFont(QStringLiteral("@Arial Unicode MS"), 12, true), Qt::red);
    Label4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    RadioGroup1 = place(new RadioGroup(this), "RadioGroup1", {5, 44, 198, 41});
    RadioGroup1->setFont(designFont(Arial, 12, true));
    setTextColor(RadioGroup1, Qt::blue);
    RadioGroup1->setCaption(QStringLiteral("Unterhaltspflicht für Personen"));
    RadioGroup1->setColumns(6);
    RadioGroup1->setItems({"0", "1", "2", "3", "4", "5+"});
    RadioGroup1->setItemIndex(2);
    connect(RadioGroup1, &RadioGroup::clicked, this, &THauptForm::RadioGroup1Click);
}

void THauptForm::createAmountFields()
{
    Edit1 = makeAmountField(this, "Edit1", {64, 16, 140, 25});
    connect(Edit1, &CalcEdit::changed, this, &THauptForm::Edit1Change);
    connect(Edit1, &CalcEdit::entered, this, &THauptForm::Edit1Enter);
    Edit4 = makeAmountField(this, "Edit4", {64, 88, 140, 25});
    Edit4->setReadOnly(true);

    SpeedButton1 = makeSpeedButton(this, "SpeedButton1", {194, 118, 13, 13}, QStringLiteral(">"),
                                   QStringLiteral("Fenster\r\naufklappen"));
    SpeedButton2 = makeSpeedButton(this, "SpeedButton2", {422, 120, 13, 13}, QStringLiteral("<"),
                                   QStringLiteral("Fenster wieder\r\nzuklappen"));
    SpeedButton2->hide();
    connect(SpeedButton1, &QToolButton::clicked, this, &THauptForm::SpeedButton1Click);
}

void THauptForm::createPanel()
{
    PageControl1 = place(new PageControl(this), "PageControl1", {208, 1, 225, 129});
    PageControl1->setFont(designFont(Arial, 11));
    PageControl1->setTabPosition(QTabWidget::South);
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->setTabHeight(20);

    TabSheet1 = makePage(PageControl1, "TabSheet1", QStringLiteral("Jahr"));
    TabSheet2 = makePage(PageControl1, "TabSheet2", QStringLiteral("Uhr"));
    TabSheet3 = makePage(PageControl1, "TabSheet3", QStringLiteral("Info"));
    createTablePage();
    createClockPage();
    createInfoPage();
}

// The pay period and the table period.
void THauptForm::createTablePage()
{
    const QFont pageFont = designFont(Arial, 11);
    Zeitrahmen = place(new RadioGroup(TabSheet1), "Zeitrahmen", {0, -1, 217, 30});
    Zeitrahmen->setFont(pageFont);
    setTextColor(Zeitrahmen, Qt::black);
    Zeitrahmen->setToolTip(QStringLiteral("Lohnzahlungs-\r\nzeitraum"));
    Zeitrahmen->setCaption(QStringLiteral("Pfändung für"));
    Zeitrahmen->setColumns(3);
    // Each period's word, its first letter the shortcut.
    QStringList periodItems;
    for (const PeriodWords &words : PayPeriodWords)
        periodItems << QLatin1Char('&') + QString::fromUtf8(words.noun);
    Zeitrahmen->setItems(periodItems);
    connect(Zeitrahmen, &RadioGroup::clicked, this, &THauptForm::ZeitrahmenClick);

    Tabart = place(new RadioGroup(TabSheet1), "Tabart", {0, 17, 217, 89});
    Tabart->setFont(pageFont);
    setTextColor(Tabart, Qt::black);
    Tabart->setToolTip(QStringLiteral("Anzuwendende\r\nPfändungstabelle"));
    QStringList tableItems;
    for (const TablePeriodTexts &texts : TablePeriods)
        tableItems << QString::fromUtf8(texts.ItemCaption);
    Tabart->setColumns(3);
    Tabart->setItems(tableItems);
    Tabart->setItemIndex(8);
    connect(Tabart, &RadioGroup::clicked, this, &THauptForm::TabartClick);

    // In front of Tabart, covering the upper edge of its frame.
    Zeitrahmen->raise();
}

void THauptForm::createClockPage()
{
    JvAnalogClock1 = place(new AnalogClock(TabSheet2), "JvAnalogClock1", {40, 0, 137, 97});
}

// The validity notice, the maker's web link and the licence.
void THauptForm::createInfoPage()
{
    const QFont pageFont = designFont(Arial, 11);
    TabSheet3->setFont(pageFont);
    Label7 =
        makeLabel(TabSheet3, "Label7", {0, 0, 217, 45},
                  QStringLiteral("Bitte beachten Sie den\r\nGültigkeitsbereich\r\nder Tabellen!"),
                  pageFont, Qt::black);
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label7->setWordWrap(true);
    auto *link = makeLabel<LinkLabel>(TabSheet3, "Label8", {0, 45, 217, 19},
                                      QString::fromUtf8(MakerWebAddressShown),
                                      designFont(Arial, 11, false, true), Qt::blue);
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    link->setToolTip(QStringLiteral("Die Homepage des Autors.\r\nEinen Besuch wert!"));
    connect(link, &LinkLabel::clicked, this, &THauptForm::Label8Click);
    Label8 = link;
    Label9 = makeLabel(TabSheet3, "Label9", {24, 72, 77, 17}, QStringLiteral("Freeware"), pageFont,
                       Qt::black);
    Label9->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label9->setWordWrap(true);
}

void THauptForm::createMenus()
{
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Hilfe1 = makeItem(PopupMenu2, "Hilfe1", QStringLiteral("&Hilfe"), Qt::Key_F1);
    Ontop1 = makeItem(PopupMenu2, "Ontop1", QStringLiteral("&immer sichtbar"), Qt::Key_F7);
    Tooltips1 = makeItem(PopupMenu2, "Tooltips1", QStringLiteral("&Tooltips"), Qt::Key_F9);
    gross = makeItem(PopupMenu2, "gross", QStringLiteral("&doppelte Größe"), Qt::Key_F12);
    leere = makeSeparator(PopupMenu2, "leere");
    Erluterungen1 =
        makeItem(PopupMenu2, "Erluterungen1", QStringLiteral("&Erläuterungen"), Qt::Key_F2);
    Rechenweg1 = makeItem(PopupMenu2, "Rechenweg1", QStringLiteral("&Rechenweg"), Qt::Key_F3);
    Pfaendungstabelle1 =
        makeItem(PopupMenu2, "Pfaendungstabelle1", QStringLiteral("&Pfändungstabelle"), Qt::Key_F4);
    N3 = makeSeparator(PopupMenu2, "N3");
    ber1 = makeItem(PopupMenu2, "ber1", QStringLiteral("&über"), Qt::Key_F6);
    N1 = makeSeparator(PopupMenu2, "N1");
    raus = makeItem(PopupMenu2, "raus", QString());
    // Qt sets the check marks as the items are chosen; the handlers read the new state.
    for (QAction *checkable : {Ontop1, Tooltips1, gross})
        checkable->setCheckable(true);
    connect(Hilfe1, &QAction::triggered, this, &THauptForm::Hilfe1Click);
    connect(Ontop1, &QAction::triggered, this, &THauptForm::Ontop1Click);
    connect(Tooltips1, &QAction::triggered, this, &THauptForm::Tooltips1Click);
    connect(gross, &QAction::triggered, this, &THauptForm::grossClick);
    connect(Erluterungen1, &QAction::triggered, this, &THauptForm::Erluterungen1Click);
    connect(Rechenweg1, &QAction::triggered, this, &THauptForm::Rechenweg1Click);
    connect(Pfaendungstabelle1, &QAction::triggered, this, &THauptForm::Pfaendungstabelle1Click);
    connect(ber1, &QAction::triggered, this, &THauptForm::ber1Click);
    connect(raus, &QAction::triggered, this, &THauptForm::rausClick);
    // The shortcuts work wherever the focus is in this window, with the menu closed.
    addActions(PopupMenu2->actions());

    // Carried by no control and never opened: its shortcuts stay unreachable, so Ctrl+C and
    // Ctrl+V remain the amount fields' own copy and paste.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Merken1 = makeItem(PopupMenu1, "Merken1", QStringLiteral("&Kopieren"), QKeySequence::Copy);
    Einfgen1 = makeItem(PopupMenu1, "Einfgen1", QStringLiteral("&Einfügen"), QKeySequence::Paste);
}

} // namespace trevalo
