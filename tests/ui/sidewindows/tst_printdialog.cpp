// Printing from each side window into an output file that is a FIFO: OK in the print dialog
// refuses it with the error box and leaves the dialog open, and nothing opens the FIFO, whose open
// would wait for a reader with the whole program stopped. Linux only: Windows shows its own print
// dialog, which asks for the file itself.
#include "mainwindowfixture.h"
#include "namedcontrol.h"
#include "numericlocale.h"
#include "ui/mainwindow/hauptform.h"
#include "ui/sidewindows/sidedialog.h"
#include "ui/sidewindows/withoutprinter.h"
#include "ui/widgets/radiogroup.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A FIFO with a reader waiting for a writer: an open for writing finds it and goes through, so
// that a test without the refusal fails rather than hangs.
class WaitingFifo
{
public:
    explicit WaitingFifo(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_made)
            m_reader = std::thread([this] {
                const int fd = ::open(m_path.constData(), O_RDONLY);
                m_opened = true;
                if (fd >= 0)
                    ::close(fd);
            });
    }
    ~WaitingFifo()
    {
        if (!m_made)
            return;
        // The reader still waits where no writer came: this one ends the wait.
        if (!m_opened) {
            const int fd = ::open(m_path.constData(), O_WRONLY);
            if (fd >= 0)
                ::close(fd);
        }
        m_reader.join();
    }

    bool made() const { return m_made; }
    // Whether anything opened the FIFO for writing.
    bool openedForWriting() const { return m_opened; }
    bool stillAFifo() const
    {
        struct stat info {
        };
        return ::lstat(m_path.constData(), &info) == 0 && S_ISFIFO(info.st_mode);
    }

private:
    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_opened = false;
    std::thread m_reader;
};

} // namespace

class TestPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fifoIsRefusedInTheDialog_data();
    void fifoIsRefusedInTheDialog();
    void proposedNameNamesThePayPeriodWhereTheFigureDependsOnIt_data();
    void proposedNameNamesThePayPeriodWhereTheFigureDependsOnIt();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<THauptForm> m_form;
};

void TestPrintDialog::init()
{
    SET_NUMERIC_LOCALE("de_DE.UTF-8");
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(u"config"_s)));
    // The print dialog prints into a file here, printer or none.
    setPrinterAvailability([] { return true; });
    showMainWindow(m_form);
    m_form->FormActivate();
}

void TestPrintDialog::cleanup()
{
    m_form.reset();
    m_dir.reset();
}

void TestPrintDialog::fifoIsRefusedInTheDialog_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("calculation") << u"calculationItem"_s << u"Rechenweg"_s;
    QTest::newRow("table") << u"tableItem"_s << u"Pfaendungstabelle"_s;
    QTest::newRow("net income") << u"netIncomeItem"_s << u"Nettoeinkommen"_s;
    QTest::newRow("P-Konto") << u"pkontoItem"_s << u"PKonto"_s;
}

void TestPrintDialog::fifoIsRefusedInTheDialog()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    const QString fifo = m_dir->filePath(u"Druck.pdf"_s);
    WaitingFifo waiting(fifo);
    QVERIFY(waiting.made());

    m_form->findChild<QAction *>(item)->trigger();
    auto *view = m_form->findChild<SideDialog *>(window);
    QVERIFY(view);
    QApplication::setActiveWindow(view);
    QTRY_VERIFY(view->isActiveWindow());

    // The FIFO chosen as the file and the dialog accepted; a box is read and closed; the dialog,
    // still open after the box, is cancelled.
    QStringList seen;
    int dialogsShown = 0;
    QTimer watcher;
    watcher.callOnTimeout([&] {
        QWidget *up = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(up)) {
            seen << box->text();
            box->accept();
        } else if (auto *dialog = qobject_cast<QPrintDialog *>(up)) {
            if (++dialogsShown > 1) {
                dialog->reject();
                return;
            }
            auto *file = dialog->findChild<QLineEdit *>(u"filename"_s);
            QVERIFY(file);
            file->setText(fifo);
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QVERIFY(buttons);
            // Once this look is over: the box comes up within, and the look must see it.
            QTimer::singleShot(0, buttons->button(QDialogButtonBox::Ok), &QPushButton::click);
        }
    });
    watcher.start(10);
    control<QPushButton>(view, "printButton")->click();

    QCOMPARE(
        seen,
        QStringList{u"%1 ist keine gewöhnliche Datei und wird nicht überschrieben."_s.arg(fifo)});
    QCOMPARE(dialogsShown, 2);
    QVERIFY(!waiting.openedForWriting());
    QVERIFY(waiting.stillAFifo());
}

void TestPrintDialog::proposedNameNamesThePayPeriodWhereTheFigureDependsOnIt_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("net income") << u"netIncomeItem"_s << u"Nettoeinkommen"_s
                                << u"Nettoeinkommen 2026-27 Woche"_s;
    // One amount per calendar month, whatever the pay period.
    QTest::newRow("P-Konto") << u"pkontoItem"_s << u"PKonto"_s << u"PKonto 2026-27"_s;
}

void TestPrintDialog::proposedNameNamesThePayPeriodWhereTheFigureDependsOnIt()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, name);
    m_form->controls().Tabart->setItemIndex(12); // 1.7.2026-30.6.2027
    m_form->controls().Zeitrahmen->setItemIndex(1);
    m_form->findChild<QAction *>(item)->trigger();
    auto *view = m_form->findChild<SideDialog *>(window);
    QVERIFY(view);
    QString proposed;
    QTimer watcher;
    watcher.callOnTimeout([&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            proposed = dialog->printer()->docName();
            dialog->reject();
        }
    });
    watcher.start(10);
    control<QPushButton>(view, "printButton")->click();
    QCOMPARE(proposed, name);
}

QTEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
