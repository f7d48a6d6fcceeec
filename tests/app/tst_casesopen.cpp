// The window "Pfändungsfälle" opens on the case file in the user's data folder: made there on
// first use and kept; where the file cannot be opened (held by another Trevalo, written by a
// newer one, its folder not to be made) the one error box says why and no window opens.
#include "closewhenup.h"
#include "store/storefixture.h"

#include "app/programstart.h"
#include "store/casedatabase.h"
#include "store/schema.h"
#include "ui/workspace/caseworkspace.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace trevalo;
using namespace trevalo::test;
using namespace Qt::Literals::StringLiterals;

class TestCasesOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void casesAreKeptInTheDataFolder();
    void refusalsShowTheBoxAndNoWindow_data();
    void refusalsShowTheBoxAndNoWindow();

private:
    std::unique_ptr<QTemporaryDir> m_data;
    QString m_root; // the folder the program makes its own data folder in
};

// The program's data folder is made in XDG_DATA_HOME, a new one for each test function; under
// Windows in %APPDATA%, which no variable moves: the test's own Wine prefix, where the folder of
// the function before is cleared.
void TestCasesOpen::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
    m_root = QDir::cleanPath(QFileInfo(CaseDatabase::defaultPath()).path() + u"/../.."_s);
    QVERIFY(QDir(m_root + u"/Valdorin-Software"_s).removeRecursively());
}

void TestCasesOpen::cleanup()
{
    m_data.reset();
}

void TestCasesOpen::casesAreKeptInTheDataFolder()
{
    const QString path = CaseDatabase::defaultPath();
#ifdef _WIN32
    const QString expected = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    const QString expected = m_data->path();
#endif
    QVERIFY2(path.startsWith(expected + u'/'), qPrintable(path));
    {
        ProgramStart program;
        QVERIFY(program.showCases());
        QVERIFY(program.cases());
        QVERIFY(program.cases()->importCaseFile(
            QStringLiteral(TREVALO_CASES "/example-a-2022-maintenance-first.txt")));
    }
    // Closed and opened again, as the next day: the case is there, its months booked.
    ProgramStart program;
    QVERIFY(program.showCases());
    program.cases()->openCase(1);
    QVERIFY(program.cases()->currentCase());
    QVERIFY(!program.cases()->currentCase()->months.empty());
    QVERIFY(program.cases()->currentCase()->months.front().booked());
#ifndef _WIN32
    QCOMPARE(modeOf(path), 0600);
    QCOMPARE(modeOf(QFileInfo(path).path()), 0700);
#endif
}

void TestCasesOpen::refusalsShowTheBoxAndNoWindow_data()
{
    QTest::addColumn<int>("obstacle");
    QTest::addColumn<QString>("named");
    QTest::newRow("open in another Trevalo") << 0 << u"in einem anderen Trevalo geöffnet"_s;
    QTest::newRow("from a newer program") << 1 << u"neueren Trevalo-Version"_s;
    QTest::newRow("folder not to be made")
        << 2 << u"für die Pfändungsfälle lässt sich nicht anlegen"_s;
}

void TestCasesOpen::refusalsShowTheBoxAndNoWindow()
{
    QFETCH(int, obstacle);
    QFETCH(QString, named);
    const QString path = CaseDatabase::defaultPath();
    std::unique_ptr<CaseStore> other;
    if (obstacle == 0) {
        // A second store on the same file, as another Trevalo holds it.
        other = openedStore(path);
        QVERIFY(other);
    } else if (obstacle == 1) {
        QVERIFY(openedStore(path));
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"raw"_s);
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            QSqlQuery query(raw);
            QVERIFY(query.exec(
                u"UPDATE schemaversion SET version = %1"_s.arg(currentSchemaVersion() + 1)));
            query.finish();
            raw.close();
        }
        QSqlDatabase::removeDatabase(u"raw"_s);
    } else {
        // A file where the data folder's "Valdorin-Software" folder would be made.
        QFile blocking(m_root + u"/Valdorin-Software"_s);
        QVERIFY(blocking.open(QIODevice::WriteOnly));
    }
    ProgramStart program;
    CloseWhenUp boxes;
    QVERIFY(!program.showCases());
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY2(boxes.texts().front().contains(named), qPrintable(boxes.texts().front()));
    QVERIFY(!program.cases());
    // Asked again once the way is clear, it opens.
    if (obstacle == 0) {
        other.reset();
        QVERIFY(program.showCases());
        QVERIFY(program.cases());
    }
}

QTEST_MAIN(TestCasesOpen)
#include "tst_casesopen.moc"
