#include "hauptform.h"

#include "accessiblenames.h"
#include "calc/calc.h"
#include "calc/tables.h"
#include "erl.h"
#include "fonts.h"
#include "handcursor.h"
#include "hintstyle.h"
#include "infotexts.h"
#include "maker.h"
#include "periodtext.h"
#include "scalewindow.h"
#include "settings/settings.h"
#include "state.h"
#include "widgets/analogclock.h"
#include "widgets/calcedit.h"
#include "widgets/errorbox.h"
#include "widgets/linklabel.h"
#include "widgets/pagecontrol.h"
#include "widgets/radiogroup.h"
#include "widgets/screencentre.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

namespace trevalo {

namespace {

const QString Arial = QStringLiteral("Arial");
const QString Tahoma = QStringLiteral("Tahoma");

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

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

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Jahr"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Uhr"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Info"));

    const QFont pageFont = designFont(Arial, 11);
    Zeitrahmen = place(new RadioGroup(TabSheet1), "Zeitrahmen", {0, -1, 217, 30});
    Zeitrahmen->setFont(pageFont);
    setTextColor(Zeitrahmen, Qt::black);
    Zeitrahmen->setToolTip(QStringLiteral("Lohnzahlungs-\r\nzeitraum"));
    Zeitrahmen->setCaption(QStringLiteral("Pfändung für"));
    Zeitrahmen->setColumns(3);
    Zeitrahmen->setItems({"&Tag", "&Woche", "&Monat"});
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

    JvAnalogClock1 = place(new AnalogClock(TabSheet2), "JvAnalogClock1", {40, 0, 137, 97});

    TabSheet3->setFont(pageFont);
    Label7 =
        makeLabel(TabSheet3, "Label7", {0, 0, 217, 45},
                  QStringLiteral("Bitte beachten Sie den\r\nGültigkeitsbereich\r\nder Tabellen!"),
                  pageFont, Qt::black);
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label7->setWordWrap(true);
    Label8 = makeLabel<LinkLabel>(TabSheet3, "Label8", {0, 45, 217, 19},
                                  QString::fromUtf8(MakerWebAddressShown),
                                  designFont(Arial, 11, false, true), Qt::blue);
    Label8->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label8->setToolTip(QStringLiteral("Die Homepage des Autors.\r\nEinen Besuch wert!"));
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

void THauptForm::setClientSize(int width, int height)
{
    setFixedSize(width, height);
}

void THauptForm::FormCreate()
{
    setClientSize(SpeedButton1->geometry().right() + 1, SpeedButton1->geometry().bottom() + 1);
    raus->setText(QStringLiteral("Sch&ließen\tAlt+F4"));
}

void THauptForm::FormActivate()
{
    // The pay period and persons converted before a bad value stay in force.
    SettingsRecord stored{CurrentTable(), CurrentPeriod, CurrentPersons, pos().x(), pos().y()};
    QString error;
    const bool read = ReadSettings(GetSpecialFolderPath(), stored, error);
    CurrentPeriod = std::int16_t(stored.period);
    CurrentPersons = std::int16_t(stored.persons);
    if (!read) {
        showErrorBox(error);
        return;
    }
    for (QWidget *control : {static_cast<QWidget *>(SpeedButton1),
                             static_cast<QWidget *>(SpeedButton2), static_cast<QWidget *>(Label8)})
        control->setCursor(handCursor());
    PlaceWindow(std::int16_t(stored.left), std::int16_t(stored.top));
    showIncomeCaption();
    Zeitrahmen->setItemIndex(CurrentPeriod);
    showWindowCaption();
    Tabart->setItemIndex(stored.table);
    Tabart->setTag(stored.table); // as stored, not as the selector took it
    RadioGroup1->setItemIndex(CurrentPersons);
    // Moving the focus leaves the income field, also when the keyboard is only now coming back
    // to this window. An income that cannot be read keeps the focus there, with the error shown:
    // that ends the sequence here, as any failure ends its handler.
    if (!Edit1->leave())
        return;
    RadioGroup1->setFocus();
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
    // The outer position; a minimised window keeps its restored one here.
    const SettingsRecord values{Tabart->ItemIndex(), Zeitrahmen->ItemIndex(),
                                RadioGroup1->ItemIndex(), pos().x(), pos().y()};
    QString error;
    if (!WriteSettings(GetSpecialFolderPath(), values, error)) {
        event->ignore();
        showErrorBox(error);
        return;
    }
    event->accept();
}

void THauptForm::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu2->popup(event->globalPos());
}

int THauptForm::CurrentTable() const
{
    return Tabart->Tag();
}

void THauptForm::showIncomeCaption()
{
    Label2->setText(QStringLiteral("Das Nettoeinkommen ") + PeriodText(CurrentPeriod, 0) +
                    QStringLiteral("\r\nbeträgt:"));
    describeControls(*this);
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
    if (index >= 0 && index < TableCount)
        Label4->setText(QString::fromUtf8(TablePeriods[index].Validity));
}

void THauptForm::Recalculate()
{
    // Read afresh: leaving the field may have rounded its text while the value kept more digits.
    const auto income = static_cast<double>(Edit1->readValue());
    const auto table = static_cast<std::int16_t>(CurrentTable());
    Edit4->setValue(CalcAttachable(table, CurrentPersons, CurrentPeriod, income));
}

void THauptForm::ZeitrahmenClick()
{
    CurrentPeriod = static_cast<std::int16_t>(Zeitrahmen->ItemIndex());
    ShowPeriodTexts();
    Recalculate();
}

void THauptForm::RadioGroup1Click()
{
    CurrentPersons = static_cast<std::int16_t>(RadioGroup1->ItemIndex());
    Recalculate();
}

void THauptForm::TabartClick()
{
    Tabart->setTag(Tabart->ItemIndex());
    ShowTableRange(Tabart->ItemIndex());
    Recalculate();
}

void THauptForm::Edit1Change()
{
    Recalculate();
}

void THauptForm::Edit1Enter()
{
    Edit1->selectAll();
}

void THauptForm::SpeedButton1Click()
{
    setClientSize(SpeedButton2->geometry().right() + 1, height());
    if (SpeedButton1->text() != QLatin1String(">")) {
        SpeedButton1->setText(QStringLiteral(">"));
        setClientSize(SpeedButton1->geometry().right() + 1, height());
    } else {
        SpeedButton1->setText(QStringLiteral("<"));
    }
    describeControls(*this);
    Edit1->setFocus();
}

void THauptForm::grossClick()
{
    const bool doubleSize = gross->isChecked();
    scaleWindow(this, doubleSize ? 2.0 : 0.5);
    PageControl1->setTabHeight(doubleSize ? 40 : 20); // the tabs grow with their font
    for (CalcEdit *field : {Edit1, Edit4}) {
        QFont font = field->font();
        font.setPointSize(doubleSize ? 26 : 12);
        field->setFont(font);
    }
}

bool THauptForm::staysOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void THauptForm::setStayOnTop(bool on)
{
    // setWindowFlags() would hide and recreate the window; telling the existing platform window
    // keeps its place, contents, focus and task-bar entry.
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    overrideWindowFlags(flags);
    if (QWindow *window = windowHandle())
        window->setFlags(flags);
}

void THauptForm::Ontop1Click()
{
    setStayOnTop(!staysOnTop());
}

// The check mark of Tooltips1 is the switch; eventFilter() reads it for every tooltip.
void THauptForm::Tooltips1Click()
{
    if (!Tooltips1->isChecked())
        QToolTip::hideText();
}

bool THauptForm::showHint(QHelpEvent *event, QWidget *control)
{
    if (!Tooltips1->isChecked()) {
        QToolTip::hideText();
        return true;
    }
    for (QWidget *widget = control; widget != nullptr; widget = widget->parentWidget()) {
        if (!widget->toolTip().isEmpty()) {
            QToolTip::showText(event->globalPos(), widget->toolTip(), control, QRect(),
                               HintShowMilliseconds);
            return true;
        }
        if (widget == this)
            break;
    }
    return false;
}

void THauptForm::openMenuAtAnchor()
{
    PopupMenu2->exec(pos() + QPoint(10, 40));
}

void THauptForm::FormKeyDown(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5) // with any modifiers
        openMenuAtAnchor();
}

bool THauptForm::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        // Once per key: the event goes on to the focused control afterwards.
        if (widget == QApplication::focusWidget() || (widget == this && !focusWidget()))
            FormKeyDown(static_cast<QKeyEvent *>(event));
        return false;
    case QEvent::ToolTip:
        return showHint(static_cast<QHelpEvent *>(event), widget);
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonPress:
        // Only a single press starts a click; the second press of a double-click does not.
        if (widget == Label8)
            m_linkPressed = event->type() == QEvent::MouseButtonPress &&
                            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        return false;
    case QEvent::MouseButtonRelease:
        if (widget == Label8 && m_linkPressed &&
            Label8->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            Label8Click();
        if (widget == Label8)
            m_linkPressed = false;
        return false;
    default:
        return false;
    }
}

// FormDblClick. Controls that do not use a double-click pass it on to the window, so the place
// tells where it came from: the window's free surface, Label1 or Label2 open the menu.
void THauptForm::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const QWidget *target = childAt(at);
    if (rect().contains(at) && (target == nullptr || target == Label1 || target == Label2))
        openMenuAtAnchor();
}

// Ends the program without the close handler, so nothing is stored.
void THauptForm::rausClick()
{
    QCoreApplication::exit(0);
}

void THauptForm::showInformation(const QString &text)
{
    // The box would stand behind a window that is kept on top; the check mark stays as it is.
    const bool onTop = staysOnTop();
    if (onTop)
        setStayOnTop(false);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Informationen"), text,
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    centreOnPrimaryScreenWhenShown(&box);
    box.exec();
    if (onTop)
        setStayOnTop(true);
}

void THauptForm::Hilfe1Click()
{
    showInformation(helpText());
}

void THauptForm::ber1Click()
{
    showInformation(aboutText());
}

void THauptForm::Erluterungen1Click()
{
    Erl->showExplanations();
}

// A browser that cannot be started shows its own message, if any; the program shows none.
void THauptForm::Label8Click()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(MakerWebAddress)));
}

} // namespace trevalo
