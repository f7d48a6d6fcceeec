// The INI text: what a read finds in given bytes and what a write makes of them, as the
// platform's profile functions read and write such files.
#include "settings/profiletext.h"

#include <QTest>

#include <optional>

#ifdef _WIN32
#include "filebytes.h"
#include "settings/profilefile.h"

#include <QDir>
#include <QTemporaryDir>

#include <windows.h>
#endif

using namespace trevalo;
using namespace Qt::Literals::StringLiterals;

namespace {

// ASCII text as UTF-16 with its byte-order mark; little-endian is what a Windows editor saves
// as "Unicode".
QByteArray utf16(const char *text, bool bigEndian = false)
{
    // The mark goes first because the bytes after it can only be told apart by it: '[' follows as
    // 5B 00 in little-endian and as 00 5B in big-endian.
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    // Stops at the terminating NUL, so a text cannot contain one. Each char becomes one unit with
    // a zero high byte, which is right for ASCII but would not decode UTF-8 sequences.
    for (const char *c = text; *c; ++c)
        bytes += bigEndian ? '\0' + QByteArray(1, *c) : QByteArray(1, *c) + '\0';
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the table that the slot of the same
// name with _data fills. The read rows serve two tests on Windows, so a changed expectation there
// must also hold for the platform's own reader.
class TestProfileText : public QObject
{
    Q_OBJECT

private slots:
    void find_data();
    void find();
#ifdef _WIN32
    void readAsTheProfileFunctions_data();
    void readAsTheProfileFunctions();
#endif
    void write_data();
    void write();
};

void TestProfileText::find_data()
{
    // The names and types here must match the QFETCH calls of both tests that use this table, and
    // the row lambda must stream its values in this order.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    // Optional, so that a missing key (nullopt) and a key with an empty value (an empty string)
    // stay different results.
    QTest::addColumn<std::optional<QString>>("expected");

    auto row = [](const char *name, const QByteArray &content, std::optional<QString> expected,
                  const char *section = "Tab", const char *key = "Zeitraum") {
        QTest::newRow(name) << content << section << key << expected;
    };
    const std::nullopt_t missing = std::nullopt;
    row("empty file", "", missing);
    row("missing section", "[Lage]\nZeitraum=5\n", missing);
    row("missing key", "[Tab]\nGeltung=5\n", missing);
    row("key before any section", "Zeitraum=5\n[Tab]\n", missing);
    row("key of the next section", "[Tab]\nGeltung=1\n[Lage]\nZeitraum=5\n", missing);
    row("key of the same name in another section", "[Lage]\nZeitraum=5\n[Tab]\nZeitraum=6\n",
        u"6"_s);
    // The search ends with the first [Tab], even though the second one has the key; sections of
    // the same name are not merged.
    row("only the first section of a name counts", "[Tab]\nGeltung=1\n[Tab]\nZeitraum=5\n",
        missing);
    row("empty value", "[Tab]\nZeitraum=\n", u""_s);
    row("blank value", "[Tab]\nZeitraum= \t\n", u""_s);
    row("names ignore case", "[tAB]\nzEITRAUM=5\n", u"5"_s);
    row("names of other sections ignore case", "[tab]\nGeltung=1\n[LAGE]\nOBEN=7\n", u"7"_s, "Lage",
        "oben");
    row("blanks around names and value", " [ Tab ] \n \tZeitraum \t= 5 \t\n", u"5"_s);
    row("blanks inside the value stay", "[Tab]\nZeitraum= 5 7 \n", u"5 7"_s);
    row("equals sign in the value", "[Tab]\nZeitraum=a=b\n", u"a=b"_s);
    row("CRLF", "[Tab]\r\nZeitraum=5\r\n", u"5"_s);
    row("no line end at the end", "[Tab]\nZeitraum=5", u"5"_s);
    row("first of two keys", "[Tab]\nZeitraum=5\nzeitraum=6\n", u"5"_s);
    row("comments", "; [Lage]\n[Tab]\n; Zeitraum=9\nZeitraum=5\n", u"5"_s);
    row("bytes are Latin-1", "[Tab]\nZeitraum=\xE4\xDF\n", u"\u00E4\u00DF"_s);
    // 2047 is a buffer of 2048 characters less its terminating null, the limit that the comparison
    // with the platform uses too.
    row("value cut to 2047 characters", "[Tab]\nZeitraum=" + QByteArray(3000, '9') + '\n',
        QString(2047, u'9'));

    // Files a text editor or Windows plausibly produces.
    row("UTF-8 byte-order mark", "\xEF\xBB\xBF[Tab]\r\nZeitraum=3\r\n", u"3"_s);
    // With the mark, C3 A4 is one character; without it, the Latin-1 rule above would make two of
    // these bytes.
    row("UTF-8 after its byte-order mark", "\xEF\xBB\xBF[Tab]\nZeitraum=\xC3\xA4\n", u"\u00E4"_s);
    row("double quotes", "[Tab]\nZeitraum=\"3\"\n", u"3"_s);
    row("single quotes", "[Tab]\nZeitraum='3'\n", u"3"_s);
    // Blanks are trimmed outside the quotes first, then the pair is removed, so the blank before
    // the closing quote survives.
    row("quotes inside blanks", "[Tab]\nZeitraum= \"3 \" \n", u"3 "_s);
    row("only one pair of quotes", "[Tab]\nZeitraum=\"\"3\"\"\n", u"\"3\""_s);
    row("quotes that do not match", "[Tab]\nZeitraum=\"3'\n", u"\"3'"_s);
    // One character cannot be both the opening and the closing quote, so it stays as the value.
    row("a lone quote", "[Tab]\nZeitraum=\"\n", u"\""_s);
    row("UTF-16LE", utf16("[Tab]\r\nZeitraum=3\r\n"), u"3"_s);
    row("UTF-16BE", utf16("[Tab]\nZeitraum=4", true), u"4"_s);
    row("CR alone ends a line", "[Tab]\rGeltung=1\rZeitraum=3\r", u"3"_s);
    row("LF CR is two line ends", "[Tab]\n\rZeitraum=3\n\r", u"3"_s);
    // The name here is "Tab] ; siehe [1", which is not "Tab". In the next row the last ] is the
    // one right after Tab, so the section is found.
    row("section name runs to the last ]", "[Tab] ; siehe [1]\nZeitraum=3\n", missing);
    row("text after the last ] is ignored", "[Tab] ; alt\nZeitraum=3\n", u"3"_s);
    // The line "[Tab" does not end the section before it, so the key still belongs to Lage.
    row("[ without ] is no section", "[Lage]\n[Tab\nZeitraum=3\n", missing);
    // The profile functions take a name alone on its line as the key without a value.
    row("key alone on a line has no value", "[Tab]\nZeitraum\n", missing);
    // The first line with the name settles the search, with or without a value. The write rows
    // rely on the same rule.
    row("key alone on a line hides the key after it", "[Tab]\nZeitraum\nZeitraum=3\n", missing);
    row("key alone on a line: names ignore case and blanks", "[Tab]\n \tzEITRAUM \t\nZeitraum=3\n",
        missing);
    row("key alone on a line after the key", "[Tab]\nZeitraum=3\nZeitraum\n", u"3"_s);
    // Without an equals sign the whole line is the name, here "Zeitraum 3", so it does not hide
    // the key below.
    row("another name alone on a line", "[Tab]\nZeitraum 3\nZeitraum=4\n", u"4"_s);
}

void TestProfileText::find()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(std::optional<QString>, expected);
    QCOMPARE(findProfileValue(content, section, key), expected);
}

#ifdef _WIN32
void TestProfileText::readAsTheProfileFunctions_data()
{
    find_data();
}

// The same rows as a file, read through our layer and through GetPrivateProfileStringW with a
// buffer of 2048 characters (so that it cuts a value as we do). The program converts the text
// itself, so GetPrivateProfileIntW's own conversion is no reference here.
void TestProfileText::readAsTheProfileFunctions()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    // A fresh directory for each row, removed again when the function returns, also after a failed
    // check.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(u"trevalo.ini"_s);
    trevalo::test::writeBytes(file, content);
    // Both readers get the same fallback, and no row has it as a value, so a missing key cannot
    // pass for an empty one.
    const QString missing = u"<missing>"_s;
    wchar_t buffer[2048];
    // The path must be a full one, since the function looks for a bare file name in the Windows
    // directory. The returned length leaves out the terminating null, so a cut value gives 2047.
    const DWORD length = GetPrivateProfileStringW(
        reinterpret_cast<const wchar_t *>(section.utf16()),
        reinterpret_cast<const wchar_t *>(key.utf16()),
        reinterpret_cast<const wchar_t *>(missing.utf16()), buffer, DWORD(std::size(buffer)),
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(file).utf16()));
    const QString platforms = QString::fromWCharArray(buffer, int(length));
    QCOMPARE(readProfileString(file, section, key, missing), platforms);
}
#endif

void TestProfileText::write_data()
{
    // Bytes rather than text, so that line ends, byte-order marks and untouched lines are compared
    // exactly.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");

    auto row = [](const char *name, const QByteArray &before, const char *section, const char *key,
                  const QByteArray &after) {
        QTest::newRow(name) << before << section << key << after;
    };
    // Every row writes the value "5".
    row("empty file", "", "Tab", "Zeitraum", "[Tab]\r\nZeitraum=5\r\n");
    row("replace in place", "; Trevalo\n[Tab]\nGeltung=1\nZeitraum=0\nPersonen=3\n\n[Lage]\n",
        "Tab", "Zeitraum", "; Trevalo\n[Tab]\nGeltung=1\nZeitraum=5\nPersonen=3\n\n[Lage]\n");
    // The line is kept up to and including its equals sign; everything after that, blanks too,
    // gives way to the new value.
    row("replace keeps the key as it stands", "[TAB]\n  zeitraum = 0 \n", "Tab", "Zeitraum",
        "[TAB]\n  zeitraum =5\n");
    row("replace in its own section", "[Lage]\nZeitraum=0\n[Tab]\nZeitraum=0\n", "Tab", "Zeitraum",
        "[Lage]\nZeitraum=0\n[Tab]\nZeitraum=5\n");
    row("replace a quoted value", "[Tab]\nZeitraum=\"3\"\n", "Tab", "Zeitraum",
        "[Tab]\nZeitraum=5\n");
    // The new key goes before the empty line, which keeps separating the two sections.
    row("append key at the end of its section", "[Tab]\nGeltung=1\n\n[Lage]\nlinks=1\n", "Tab",
        "Personen", "[Tab]\nGeltung=1\nPersonen=5\n\n[Lage]\nlinks=1\n");
    row("append key to the last section", "[Tab]\nGeltung=1\n[Lage]\nlinks=1\n", "Lage", "oben",
        "[Tab]\nGeltung=1\n[Lage]\nlinks=1\noben=5\n");
    row("append section at the end", "[Tab]\nGeltung=1\n", "Lage", "oben",
        "[Tab]\nGeltung=1\n[Lage]\noben=5\n");
    row("file without a final line end", "[Tab]\nGeltung=1", "Tab", "Zeitraum",
        "[Tab]\nGeltung=1\nZeitraum=5\n");
    // With no line end in the file to follow, CRLF is used, both to finish the old line and for
    // the new one. The row before has an LF to copy.
    row("one line without an end", "[Tab]", "Tab", "Zeitraum", "[Tab]\r\nZeitraum=5\r\n");
    row("CRLF replace", "[Tab]\r\nGeltung=1\r\n", "Tab", "Geltung", "[Tab]\r\nGeltung=5\r\n");
    row("CRLF new section", "[Tab]\r\nGeltung=1\r\n", "Lage", "links",
        "[Tab]\r\nGeltung=1\r\n[Lage]\r\nlinks=5\r\n");
    row("other lines byte for byte",
        "\xEF junk \t\n; Kommentar=1\n[Andere]\nZeitraum = 9 \r\n[Tab]\nZeitraum=0\n  \n", "Tab",
        "Zeitraum",
        "\xEF junk \t\n; Kommentar=1\n[Andere]\nZeitraum = 9 \r\n[Tab]\nZeitraum=5\n  \n");

    // Files a text editor or Windows plausibly produces keep their form.
    row("UTF-8 byte-order mark: in place", "\xEF\xBB\xBF[Tab]\r\nGeltung=3\r\n", "Tab", "Geltung",
        "\xEF\xBB\xBF[Tab]\r\nGeltung=5\r\n");
    row("UTF-8 byte-order mark alone", "\xEF\xBB\xBF", "Tab", "Geltung",
        "\xEF\xBB\xBF[Tab]\r\nGeltung=5\r\n");
    row("UTF-16LE: in place", utf16("[Tab]\r\nGeltung=3\r\n"), "Tab", "Geltung",
        utf16("[Tab]\r\nGeltung=5\r\n"));
    row("UTF-16LE: new section", utf16("[Tab]\r\nGeltung=3\r\n"), "Lage", "oben",
        utf16("[Tab]\r\nGeltung=3\r\n[Lage]\r\noben=5\r\n"));
    // New text goes before the stray byte; behind it, every following two-byte unit would be
    // shifted by one.
    row("UTF-16LE: an odd last byte stays last", utf16("[Tab]\n") + 'x', "Tab", "oben",
        utf16("[Tab]\noben=5\n") + 'x');
    row("CR alone: new lines end with CR", "[Tab]\rGeltung=1\r", "Lage", "links",
        "[Tab]\rGeltung=1\r[Lage]\rlinks=5\r");
    row("CR alone: in place", "[Tab]\rGeltung=1\rPersonen=2\r", "Tab", "Geltung",
        "[Tab]\rGeltung=5\rPersonen=2\r");
    // A read would not find Tab in the existing line, so the key needs a section of its own at the
    // end.
    row("the section name runs to the last ]", "[Tab] ; siehe [1]\nx=1\n", "Tab", "Geltung",
        "[Tab] ; siehe [1]\nx=1\n[Tab]\nGeltung=5\n");
    row("[ without ] is no section", "[Tab\nx=1\n", "Tab", "Geltung",
        "[Tab\nx=1\n[Tab]\nGeltung=5\n");
    // A key without a value takes it on its own line, which keeps the name as it stands.
    row("key alone on a line takes the value", "[Tab]\nGeltung\n[Lage]\n", "Tab", "Geltung",
        "[Tab]\nGeltung=5\n[Lage]\n");
    // A read stops at the first line with the name, so a value written to the later line would
    // never be found.
    row("key alone on a line before the key takes the value", "[Tab]\n Geltung \nGeltung=3\n",
        "Tab", "Geltung", "[Tab]\n Geltung =5\nGeltung=3\n");
    row("key alone on a line in another case", "[TAB]\r\n\tgELTUNG\r\nPersonen=1\r\n", "Tab",
        "Geltung", "[TAB]\r\n\tgELTUNG=5\r\nPersonen=1\r\n");
    // Nothing follows the value, so no line end is added, unlike where a new line has to be
    // started.
    row("key alone on the last line without an end", "[Tab]\nGeltung", "Tab", "Geltung",
        "[Tab]\nGeltung=5");
}

void TestProfileText::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    const QByteArray written = withProfileValue(before, section, key, QStringLiteral("5"));
    QCOMPARE(written, after);
    // Reads the value back from the result, so writing and reading must agree on which section and
    // line count.
    QCOMPARE(findProfileValue(written, section, key), std::optional<QString>(u"5"_s));
}

// No application object is created; the tests only handle bytes, strings and files. The moc output
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestProfileText)
#include "tst_profiletext.moc"
