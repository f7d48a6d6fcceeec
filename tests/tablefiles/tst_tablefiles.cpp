// The table files: a known period written out and read back gives its own annex byte for byte;
// each fault of a file is refused with a message naming its line; the folders are read in rank
// and date order, and no file there stops the start.
#include "tablefiles/tablefiletext.h"
#include "tablefiles/tablefolders.h"

#include "calc/tables.h"
#include "report/reports.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/types.h>
#endif

using namespace trevalo;

namespace {

QByteArray exampleFile()
{
    // The macro is joined to the file name as adjacent string literals, so the build has to define
    // it as a quoted path.
    QFile file(QStringLiteral(TREVALO_TABLEFILE_CORPUS "/pfaendungstabelle-2027.ini"));
    // qFatal ends the whole run: QVERIFY returns without a value and cannot stand in a function
    // that gives one back.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the example table file is missing");
    return file.readAll();
}

// The example with one line replaced (or taken out, with an empty replacement).
QByteArray exampleWith(const QByteArray &line, const QByteArray &replacement)
{
    QByteArray text = exampleFile();
    // The line break in the search ties the match to the end of a line, so "Erste Person=140,3"
    // would not match "Erste Person=140,30". The first hit is the one replaced; the text passed in
    // therefore has to be unique in the example.
    const qsizetype at = text.indexOf(line + '\n');
    if (at < 0)
        qFatal("no such line: %s", line.constData());
    // The line goes together with its line break. An empty replacement leaves no blank line behind
    // and moves what follows up by one; a replacement with a '\n' inside moves it down by one.
    text.replace(at, line.size() + 1, replacement.isEmpty() ? QByteArray() : replacement + '\n');
    return text;
}

// True when the file opened and took the full number of bytes. The QFile is closed on return, so
// the bytes are flushed before a test reads the folder.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives a failing check the reader's own words to print, one problem per line.
QString messagesOf(const TableFileReading &reading)
{
    QStringList messages;
    for (const TableFileProblem &problem : reading.problems)
        messages << problem.message;
    return messages.join(u'\n');
}

// Both sides of an annex comparison are written with these same separators, so a difference
// between them comes from the amounts or rows.
const Separators German{u',', u'.'};

} // namespace

// The tests work on three levels: text to draft (readTableFileText, and tableFileText back), draft
// to period (tablePeriodOf), and files in folders to the program's list of periods
// (loadTableFolders, addTableFile, storeTableDraft). That list outlives a single test: built-in
// periods take the indices below TableCount, added ones follow from TableCount on.
class TestTableFiles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one.
    // Without it a period added by one test would make the counts and the "already known" verdicts
    // of the next ones wrong.
    void cleanup() { removeAddedTablePeriods(); }
    void knownPeriodsEnteredAsNewGiveTheirAnnexes_data();
    void knownPeriodsEnteredAsNewGiveTheirAnnexes();
    void theExampleIsAdded();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void foldersAreReadInRankAndDateOrder();
    void hostileFilesDoNotStopTheStart();
    void aFileIsStoredWholeForTheOwner();
    void aFolderThatCannotBeWrittenStoresNothing();
};

void TestTableFiles::knownPeriodsEnteredAsNewGiveTheirAnnexes_data()
{
    // One row per built-in period from PrintedTableCount on, named by its caption. The caption
    // goes through "%s" because addRow takes a printf format.
    QTest::addColumn<int>("table");
    for (int table = PrintedTableCount; table < TableCount; ++table)
        QTest::addRow("%s", findTablePeriod(table)->itemCaption.c_str()) << table;
}

void TestTableFiles::knownPeriodsEnteredAsNewGiveTheirAnnexes()
{
    // The period as its file says it: twelve amounts, three rows of its annex per pay period.
    QFETCH(int, table);
    // The way round is draft, text, draft, period. A field lost or rounded on the way shows up in
    // the annexes below or in the second writing at the end.
    const QByteArray text = tableFileText(draftOf(table));
    const TableFileReading reading = readTableFileText(text);
    // A reading can be complete and still have problems: complete says that the draft could be
    // filled, the problems say why it may not be added. Here both hold at once.
    QVERIFY(reading.complete);
    // Nothing stands against it but that the program knows it.
    QCOMPARE(reading.problems.size(), std::size_t(1));
    QVERIFY2(reading.problems.front().message.contains(QStringLiteral("schon bekannt")),
             qPrintable(reading.problems.front().message));
    QCOMPARE(reading.problems.front().line, 7); // "Gilt ab", below two lines of comment
    // The period is built straight from the draft and handed to AnnexTable without being added, as
    // the list already has one for these days.
    const TablePeriod entered = tablePeriodOf(reading.draft);
    for (std::int16_t period = 0; period < PayPeriodCount; ++period) {
        const QByteArray builtIn = AnnexTable(std::int16_t(table), period, German).csv();
        // Two empty annexes would compare equal and prove nothing.
        QVERIFY(!builtIn.isEmpty());
        QCOMPARE(AnnexTable(entered, period, German).csv(), builtIn);
        QCOMPARE(AnnexTable(entered, period, German).text(),
                 AnnexTable(std::int16_t(table), period, German).text());
    }
    // Writing what was read gives the same bytes again, so storing a file repeatedly does not
    // change it.
    QCOMPARE(tableFileText(reading.draft), text);
}

void TestTableFiles::theExampleIsAdded()
{
    // The example is read and judged here but not put into the list; aFileIsStoredWholeForTheOwner
    // does that.
    const TableFileReading reading = readTableFileText(exampleFile());
    QVERIFY(reading.complete);
    QVERIFY2(reading.problems.empty(), qPrintable(messagesOf(reading)));
    // Amounts are held in whole cents: "Höchstbetrag=4.965,61" becomes 496561.
    QCOMPARE(reading.draft.amountCents[Month][int(AmountField::Cap)], 496561);
    QCOMPARE(reading.draft.checks[Week][1].attachableCents, 8351);
    QCOMPARE(reading.lines.checks[Day][2], 32);
    // Read back from what the program writes of it, with LF or CR LF.
    QByteArray crlf = tableFileText(reading.draft);
    // The writer ends its lines with a bare LF, so this replacement cannot double a CR. The
    // comparison below shows that no CR stays behind in a value.
    crlf.replace("\n", "\r\n");
    const TableFileReading again = readTableFileText(crlf);
    QVERIFY(again.complete && again.problems.empty());
    QCOMPARE(tableFileText(again.draft), tableFileText(reading.draft));
}

void TestTableFiles::badFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    // The message goes through fromUtf8 because the literals hold umlauts and German quotation
    // marks.
    auto row = [](const char *name, const QByteArray &text, int line, const char *message) {
        QTest::newRow(name) << text << line << QString::fromUtf8(message);
    };
    // What is missing has no line of its own and is reported at the last line of the file: 32
    // lines less the one taken out gives 31. The empty amount in the next row still has its line,
    // 18.
    row("an amount missing", exampleWith("Erste Person=140,30", {}), 31,
        "Im Abschnitt [Woche] fehlt der Betrag „Erste Person“.");
    row("an amount empty", exampleWith("Erste Person=140,30", "Erste Person="), 18,
        "„Erste Person“ im Abschnitt [Woche]: der Betrag „“ ist kein Betrag");
    row("negative", exampleWith("Grundbetrag=74,55", "Grundbetrag=-74,55"), 26,
        "„Grundbetrag“ im Abschnitt [Tag]: der Betrag „-74,55“ ist negativ.");
    row("three decimals", exampleWith("Weitere Person=339,62", "Weitere Person=339,625"), 10,
        "der Betrag „339,625“ hat mehr als zwei Nachkommastellen.");
    // One cent over the bound, so a comparison that rounds to euros would miss it. The next row
    // takes a number far too large, which has to meet the same refusal.
    row("above the bound", exampleWith("Höchstbetrag=4.965,61", "Höchstbetrag=100.000,01"), 11,
        "Der Betrag „Höchstbetrag“ für Monat ist höher als 100.000,00 €");
    row("far above the bound", exampleWith("Höchstbetrag=4.965,61", "Höchstbetrag=99999999999,00"),
        11, "ist höher als 100.000,00 €.");
    row("thousands dots astray", exampleWith("Höchstbetrag=4.965,61", "Höchstbetrag=49.65,61"), 11,
        "ist kein Betrag (geschrieben wie 1.619,80)");
    // The cap equals the basic amount of 74,55 here, so the rule needs strictly more, not just as
    // much.
    row("cap at the basic amount", exampleWith("Höchstbetrag=228,56", "Höchstbetrag=74,55"), 29,
        "Der Höchstbetrag für Tag muss über dem Grundbetrag liegen.");
    // One cent above the first person's 140,30, the smallest step that breaks the rule.
    row("further above first", exampleWith("Weitere Person=78,16", "Weitere Person=140,31"), 19,
        "Der Betrag „Weitere Person“ für Woche ist höher als der für die erste Person.");
    row("not a 1 July", exampleWith("Gilt ab=1.7.2027", "Gilt ab=1.1.2027"), 4,
        "Eine neue Tabelle gilt ab einem 1. Juli (§ 850c Abs. 4 S. 1 ZPO), nicht ab dem 1.1.2027.");
    // June has 30 days. The row before has a real day that is no start of a period; this one has
    // to be refused as a day before that question comes up.
    row("no such day", exampleWith("Gilt ab=1.7.2027", "Gilt ab=31.6.2027"), 4,
        "„Gilt ab“: den Tag „31.6.2027“ gibt es nicht");
    // Written back as "1.7.265", which no longer reads as a day: found by the fuzzer.
    row("a year of three digits", exampleWith("Gilt ab=1.7.2027", "Gilt ab=1.7.0265"), 4,
        "„Gilt ab“: den Tag „1.7.0265“ gibt es nicht");
    row("two years", exampleWith("Gilt bis=30.6.2028", "Gilt bis=30.6.2029"), 5,
        "gilt bis zum 30.6.2028 (§ 850c Abs. 4 S. 1 ZPO");
    {
        // exampleWith changes one line, so the end is moved by a second replace. Left at 2028, the
        // period would last two years and break another rule than the one meant here.
        QByteArray overlapping = exampleWith("Gilt ab=1.7.2027", "Gilt ab=1.7.2026");
        overlapping.replace("Gilt bis=30.6.2028", "Gilt bis=30.6.2027");
        row("the built-in period of its days", overlapping, 4,
            "überschneidet sich mit der eingebauten Tabelle 1.7.2026-30.6.2027 "
            "(Pfändungsfreigrenzenbekanntmachung 2026, BGBl. 2026 I Nr. 80), die andere Beträge "
            "hat; es gilt die eingebaute.");
    }
    {
        // The known periods end on 30.6.2027 and this one starts on 1.7.2028, so the year between
        // would have no table. The message has to name the start of the missing one, 1.7.2027.
        QByteArray later = exampleWith("Gilt ab=1.7.2027", "Gilt ab=1.7.2028");
        later.replace("Gilt bis=30.6.2028", "Gilt bis=30.6.2029");
        row("a year left out", later, 4,
            "Die neueste bekannte Tabelle gilt bis 30.6.2027: zuerst ist die Tabelle ab dem "
            "1.7.2027 hinzuzufügen");
    }
    {
        QByteArray earlier = exampleWith("Gilt ab=1.7.2027", "Gilt ab=1.7.1999");
        earlier.replace("Gilt bis=30.6.2028", "Gilt bis=30.6.2000");
        row("before the first period", earlier, 4,
            "Eine neue Tabelle schließt an die neueste bekannte an, die bis 30.6.2027 gilt; eine "
            "Tabelle ab dem 1.7.1999 kann nicht hinzukommen.");
    }
    row("two check rows", exampleWith("Prüfung 3=1.140,00;5;31,43", {}), 17,
        "Für Woche stehen 2 Prüfzeilen; nötig sind mindestens 3");
    // Two digits swapped in the printed amount, 476,39 to 467,39. The amounts above are right, so
    // the single row that disagrees is the one to be named.
    row("a printed amount mistyped",
        exampleWith("Prüfung 2=3.760,00;2;476,39", "Prüfung 2=3.760,00;2;467,39"), 13,
        "Prüfung 2 für Monat: aus den Beträgen folgt ab 3.760,00 € bei 2 Personen pfändbar "
        "476,39 €, die gedruckte Tabelle nennt 467,39 €.");
    row("the basic amount mistyped", exampleWith("Grundbetrag=1.619,80", "Grundbetrag=1.691,80"),
        12, "Wahrscheinlich ist der Betrag „Grundbetrag“ für Monat falsch.");
    row("the further amount mistyped", exampleWith("Weitere Person=15,63", "Weitere Person=16,53"),
        31, "Wahrscheinlich ist der Betrag „Weitere Person“ für Tag falsch.");
    // The amount in this row is right: seven tenths of 75,20 - 74,55 = 0,65 is 0,455, rounded
    // 0,46. What is left to refuse is the income, which does not begin a row of the table; the
    // original row's 75,00 does.
    row("a row off the grid", exampleWith("Prüfung 1=75,00;0;0,32", "Prüfung 1=75,20;0;0,46"), 30,
        "75,20 € ist nicht das erste Einkommen einer Zeile der Tabelle.");
    row("six persons", exampleWith("Prüfung 1=75,00;0;0,32", "Prüfung 1=75,00;6;0,32"), 30,
        "Unterhaltspflicht für 6 Personen gibt es nicht");
    row("a check row's form", exampleWith("Prüfung 1=75,00;0;0,32", "Prüfung 1=75,00;0"), 30,
        "erwartet sind das erste Einkommen einer Zeile der gedruckten Tabelle");
    row("a key twice", exampleWith("Grundbetrag=74,55", "Grundbetrag=74,55\nGrundbetrag=74,55"), 27,
        "„Grundbetrag“ steht zweimal im Abschnitt [Tag].");
    row("an unknown key", exampleWith("Grundbetrag=74,55", "Grundbetrag=74,55\nFreibetrag=1"), 27,
        "Im Abschnitt [Tag] gibt es „Freibetrag“ nicht");
    row("an unknown section", exampleWith("[Tag]", "[Jahr]"), 25,
        "Den Abschnitt [Jahr] gibt es nicht");
    // The text ends just before "[Tag]", which leaves 24 lines; the missing section is reported at
    // the last of them.
    row("a section missing", exampleFile().left(exampleFile().indexOf("[Tag]")), 24,
        "Der Abschnitt [Tag] fehlt.");
    row("cut off in a line", exampleFile().left(300), 14, "der Betrag „137,“ ist kein Betrag");
    row("cut off between lines", exampleFile().left(exampleFile().indexOf("Höchstbetrag=228")), 28,
        "Im Abschnitt [Tag] fehlt der Betrag „Höchstbetrag“.");
    // A lone 0xE4 is "ä" in Latin-1. In UTF-8 it opens a sequence of three bytes, and the "n"
    // after it cannot continue one.
    row("not UTF-8",
        exampleWith("Name=Pfändungsfreigrenzenbekanntmachung 2027",
                    "Name=Pf\xe4ndungsfreigrenzenbekanntmachung 2027"),
        2, "Die Zeile ist kein UTF-8-Text.");
    // The length is given because a QByteArray made from the literal alone would end at the NUL:
    // 11 bytes of key and "=", 5 of "BGBl.", the NUL and 5 of " 2027" make 22.
    row("a NUL byte",
        exampleWith("Fundstelle=BGBl. 2027 I Nr. 99", QByteArray("Fundstelle=BGBl.\0 2027", 22)), 3,
        "Die Zeile enthält ein Steuerzeichen.");
    // Found by the fuzzer: a byte-order mark within a value did not read back the same.
    row("a byte-order mark in a value",
        exampleWith("Name=Pfändungsfreigrenzenbekanntmachung 2027",
                    "Name=\xEF\xBB\xBFPfändungsfreigrenzenbekanntmachung 2027"),
        2, "Die Zeile enthält ein Steuerzeichen.");
    // The literal is split before "99" because a hex escape takes in every hex digit that follows;
    // "\xAE99" would be one escape out of range.
    row("a direction override",
        exampleWith("Fundstelle=BGBl. 2027 I Nr. 99", "Fundstelle=BGBl. 2027 I Nr. \xE2\x80\xAE"
                                                      "99"),
        3, "Die Zeile enthält ein Steuerzeichen.");
    // The example itself is valid and the rest could pass for a comment, so the size is what has
    // to refuse it, with no line to name.
    row("oversized", exampleFile() + QByteArray(MaxTableFileSize, '#'), 0,
        "Die Datei ist größer als 64 KiB: das ist keine Tabellendatei.");
    // With no lines the last line is 0, and the first thing missed is the first key of the first
    // section.
    row("empty", QByteArray(), 0, "Im Abschnitt [Tabelle] fehlt „Name“.");
}

void TestTableFiles::badFilesAreRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, message);
    const TableFileReading reading = readTableFileText(text);
    // This has to come before front(), which is undefined on an empty list. Later problems are not
    // compared, so a row depends on which problem the reader reports first.
    QVERIFY(!reading.problems.empty());
    QVERIFY2(reading.problems.front().message.contains(message),
             qPrintable(reading.problems.front().message));
    QCOMPARE(reading.problems.front().line, line);
    // Nothing is added from it, from a folder either.
    QTemporaryDir folder;
    // The same bytes now take the way of the program's start. The loader has to give one message
    // per problem, each file's beginning with its path, and leave the count at the built-in
    // periods.
    QVERIFY(writeFile(folder.filePath(QStringLiteral("bad.ini")), text));
    const QStringList messages = loadTableFolders({folder.path()});
    QCOMPARE(tablePeriodCount(), TableCount);
    QCOMPARE(messages.size(), qsizetype(reading.problems.size()));
    QVERIFY(messages.front().startsWith(
        QDir::toNativeSeparators(folder.filePath(QStringLiteral("bad.ini")))));
}

void TestTableFiles::foldersAreReadInRankAndDateOrder()
{
    QTemporaryDir user;
    QTemporaryDir machine;
    // 2028 in the user's folder, 2027 beside the machine's: read by date, not by folder.
    QByteArray later = exampleWith("Gilt ab=1.7.2027", "Gilt ab=1.7.2028");
    // The end and the source move along with the start, so this is a proper file for 2028 that can
    // be added once 2027 is known.
    later.replace("Gilt bis=30.6.2028", "Gilt bis=30.6.2029");
    later.replace("Fundstelle=BGBl. 2027 I Nr. 99", "Fundstelle=BGBl. 2028 I Nr. 1");
    QVERIFY(writeFile(user.filePath(QStringLiteral("a.ini")), later));
    QVERIFY(writeFile(machine.filePath(QStringLiteral("b.ini")), exampleFile()));
    // The machine's copy of 2028 with another basic amount: the user's holds, and the other is
    // named.
    QByteArray other = later;
    // Only the copy is changed; the user's file keeps "Nr. 1". The source tells below which of the
    // two was taken.
    other.replace("BGBl. 2028 I Nr. 1", "BGBl. 2028 I Nr. 2");
    other.replace("Grundbetrag=1.619,80", "Grundbetrag=1.629,80");
    QVERIFY(writeFile(machine.filePath(QStringLiteral("c.ini")), other));
    // The built-in period of 2026, written out: passed over without a word.
    QVERIFY(writeFile(machine.filePath(QStringLiteral("d.ini")), tableFileText(draftOf(12))));
    // Not a table file by its name.
    QVERIFY(writeFile(machine.filePath(QStringLiteral("notes.txt")), "x"));

    // The order of the folders is their rank, the user's before the machine's. Read folder by
    // folder, the file for 2028 would come first and be refused, as the year before it would still
    // be missing.
    const QStringList messages = loadTableFolders({user.path(), machine.path()});
    // Two of the five files count: the example and the user's 2028.
    QCOMPARE(tablePeriodCount(), TableCount + 2);
    // Indices start at 0, so TableCount is the first added period. 2027 has to stand there
    // although its folder was named second.
    QCOMPARE(findTablePeriod(TableCount)->gazette, std::string("BGBl. 2027 I Nr. 99"));
    QCOMPARE(findTablePeriod(TableCount + 1)->gazette, std::string("BGBl. 2028 I Nr. 1"));
    QCOMPARE(findTablePeriod(TableCount + 1)->itemCaption, std::string("7.28-6.29"));
    QCOMPARE(tableInForceOn({2028, 7, 1}), TableCount + 1);
    // Its overlap first, then each of its rows that its amounts do not give.
    for (const QString &message : messages)
        QVERIFY2(
            message.startsWith(QDir::toNativeSeparators(machine.filePath(QStringLiteral("c.ini")))),
            qPrintable(message));
    QVERIFY2(messages.front().startsWith(
                 QDir::toNativeSeparators(machine.filePath(QStringLiteral("c.ini"))) +
                 QStringLiteral(", Zeile 4: ")),
             qPrintable(messages.front()));
    QVERIFY(messages.front().contains(QStringLiteral("schon hinzugefügten Tabelle")));
}

void TestTableFiles::hostileFilesDoNotStopTheStart()
{
    QTemporaryDir folder;
    // A FIFO would block a plain open; a folder and a link to nowhere are no files: none is
    // read, and only the huge file is named.
#ifndef _WIN32
    QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo.ini"))).constData(),
                     0600) == 0);
    // On Windows a link is a shortcut file, which is read as a file.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("nowhere")),
                        folder.filePath(QStringLiteral("link.ini"))));
#endif
    // The name ends in ".ini", so a filter by name alone would let the folder through.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.ini")));
    // 2 MiB is 32 times the 64 KiB a table file may have. The message is about the file itself and
    // not about its content, so it has no line number.
    QVERIFY(
        writeFile(folder.filePath(QStringLiteral("huge.ini")), QByteArray(2 * 1024 * 1024, '[')));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("good.ini")), exampleFile()));
    // The second folder does not exist. That is no problem to report, as the single message below
    // shows.
    const QStringList messages = loadTableFolders({folder.path(), QStringLiteral("/nonexistent")});
    // The good file is added although the folder also holds entries that cannot be read.
    QCOMPARE(tablePeriodCount(), TableCount + 1);
    QCOMPARE(messages.size(), qsizetype(1));
    QVERIFY2(messages.front().startsWith(
                 QDir::toNativeSeparators(folder.filePath(QStringLiteral("huge.ini"))) +
                 QStringLiteral(": Die Datei ist keine lesbare Datei")),
             qPrintable(messages.front()));
}

void TestTableFiles::aFileIsStoredWholeForTheOwner()
{
    QTemporaryDir config;
    // The folder does not exist yet; adding the first file has to create it.
    const QString folder = tableFolderIn(config.path());
    QVERIFY(writeFile(config.filePath(QStringLiteral("2027.ini")), exampleFile()));
    QStringList messages;
    QString stored;
    QVERIFY(addTableFile(config.filePath(QStringLiteral("2027.ini")), folder, messages, &stored));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    // The stored name comes from the period, not from the file picked, which is called 2027.ini
    // here.
    QCOMPARE(stored, folder + QStringLiteral("/pfaendungstabelle-2027.ini"));
    QCOMPARE(tablePeriodCount(), TableCount + 1);
#ifndef _WIN32
    // Of the permissions just the group's and others' bits are kept by the mask, and none of them
    // may be set: the folder is open to its owner alone.
    QCOMPARE(QFileInfo(folder).permissions() &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                  QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
#endif
    QFile file(stored);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // What is stored is the program's own writing of the draft and not a copy of the file picked,
    // so comments or spacing of the original do not come along.
    QCOMPARE(file.readAll(), tableFileText(readTableFileText(exampleFile()).draft));
    // A single entry, hidden ones included: no temporary file is left over from saving.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), qsizetype(1));
    // A second time it is known, and nothing changes.
    QVERIFY(!addTableFile(config.filePath(QStringLiteral("2027.ini")), folder, messages));
    // Either wording will do: the file may be met as one already added or as a known period.
    QVERIFY(messages.join(u'\n').contains(QStringLiteral("schon hinzugefügten")) ||
            messages.join(u'\n').contains(QStringLiteral("schon bekannt")));
    QCOMPARE(tablePeriodCount(), TableCount + 1);
    // What is stored is read at the next start.
    removeAddedTablePeriods();
    // The list was emptied just before, so the period counted below can only come from the stored
    // file.
    QVERIFY(loadTableFolders({folder}).isEmpty());
    QCOMPARE(tablePeriodCount(), TableCount + 1);
}

void TestTableFiles::aFolderThatCannotBeWrittenStoresNothing()
{
    // A file where the folder should be: nothing can be made there, even by root.
    QTemporaryDir config;
    const QString folder = tableFolderIn(config.path());
    // Makes the parent only, so that the last part of the path is still free for the file that
    // blocks it.
    QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
    QVERIFY(writeFile(folder, "not a folder"));
    QString error;
    QVERIFY(!storeTableDraft(readTableFileText(exampleFile()).draft, folder, error));
    QCOMPARE(error, QStringLiteral("Der Ordner %1 für die Tabellendateien kann nicht angelegt "
                                   "werden.")
                        .arg(QDir::toNativeSeparators(folder)));
    QCOMPARE(tablePeriodCount(), TableCount);
    // The file in the folder's place is a folder of its own: saving into it fails as a whole.
    QVERIFY(QFile::remove(folder));
    // A folder under the very name of the table file: the target folder can now be used, but the
    // file cannot be put in place.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/pfaendungstabelle-2027.ini")));
    QVERIFY(!storeTableDraft(readTableFileText(exampleFile()).draft, folder, error));
    QVERIFY2(error.startsWith(QStringLiteral("Die Tabellendatei ")), qPrintable(error));
    QCOMPARE(tablePeriodCount(), TableCount);
    // The blocking folder is the one entry left, so the failed save has cleaned up after itself.
    // AllEntries and Hidden are needed to see a leftover of any kind.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
             qsizetype(1));
    // A name that would not read back at the next start is not stored.
    QVERIFY(QDir(folder).removeRecursively());
    TableDraft invisible = readTableFileText(exampleFile()).draft;
    // The character is put into the draft directly, past the reader that would refuse it in a
    // file. Storing therefore has to check the text it is about to write.
    invisible.name.insert(0, "\xE2\x80\x8B"); // a zero-width space
    QVERIFY(!storeTableDraft(invisible, folder, error));
    QVERIFY2(error.endsWith(QStringLiteral("Die Zeile enthält ein Steuerzeichen.")),
             qPrintable(error));
    QCOMPARE(tablePeriodCount(), TableCount);
    // The refusal has to come before anything is written under the final name.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/pfaendungstabelle-2027.ini")));
}

// Runs with a QCoreApplication and so needs no display.
QTEST_GUILESS_MAIN(TestTableFiles)
#include "tst_tablefiles.moc"
