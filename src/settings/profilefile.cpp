#include "profilefile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

namespace trevalo {

namespace {

constexpr qsizetype MaxValueLength = 2047;

// Only blanks and tabs count as blanks around names and values.
QByteArrayView trimBlanks(QByteArrayView text)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// The lines of the file, each with its own terminator ("\n", "\r\n" or none at the end), so that
// the lines a write does not touch go back unchanged.
QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        lines.append(bytes.sliced(start, end - start));
        start = end;
    }
    return lines;
}

// The text of a line without its end: "\n", "\r\n", or a "\r" that ends the file.
QByteArrayView withoutTerminator(QByteArrayView line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// The terminator for new lines: the one the file already uses, "\n" for a new file.
QByteArray lineEnding(const QList<QByteArray> &lines)
{
    for (const QByteArray &line : lines) {
        if (line.endsWith("\r\n"))
            return "\r\n";
        if (line.endsWith('\n'))
            return "\n";
    }
    return "\n";
}

struct ParsedLine {
    enum Kind { Blank, Section, Key, Other } kind = Other;
    QByteArrayView name;      // section or key name
    QByteArrayView value;     // key lines only
    qsizetype valueStart = 0; // key lines only: where the text after "=" begins
};

ParsedLine parseLine(QByteArrayView line)
{
    const QByteArrayView text = withoutTerminator(line);
    const QByteArrayView trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return {ParsedLine::Blank, {}, {}, 0};
    if (trimmed.front() == '[') {
        const QByteArrayView inner = trimmed.sliced(1);
        const qsizetype close = inner.indexOf(']');
        return {ParsedLine::Section, trimBlanks(close < 0 ? inner : inner.first(close)), {}, 0};
    }
    const qsizetype equals = text.indexOf('=');
    if (equals < 0)
        return {ParsedLine::Other, {}, {}, 0};
    return {ParsedLine::Key, trimBlanks(text.first(equals)), trimBlanks(text.sliced(equals + 1)),
            equals + 1};
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key stands: only the first section of the name counts, and in it the first such key.
struct Location {
    qsizetype section = -1;    // the section's header line, -1 when the section is missing
    qsizetype key = -1;        // the key's line, -1 when the key is missing
    qsizetype sectionEnd = -1; // just after the section's last line that is not blank
};

Location locate(const QList<QByteArray> &lines, QByteArrayView section, QByteArrayView key)
{
    Location at;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine line = parseLine(lines[i]);
        if (at.section < 0) {
            if (line.kind == ParsedLine::Section && sameName(line.name, section)) {
                at.section = i;
                at.sectionEnd = i + 1;
            }
            continue;
        }
        if (line.kind == ParsedLine::Section)
            break;
        if (line.kind == ParsedLine::Key && sameName(line.name, key)) {
            at.key = i;
            break;
        }
        if (line.kind != ParsedLine::Blank)
            at.sectionEnd = i + 1;
    }
    return at;
}

void insertLine(QList<QByteArray> &lines, qsizetype index, const QByteArray &text,
                const QByteArray &ending)
{
    if (index > 0 && !lines[index - 1].endsWith('\n')) {
        // The file's last line gets its end; a "\r" already there is completed to "\r\n".
        QByteArray &last = lines[index - 1];
        last += last.endsWith('\r') ? QByteArray("\n") : ending;
    }
    lines.insert(index, text + ending);
}

void setValue(QList<QByteArray> &lines, const QByteArray &section, const QByteArray &key,
              const QByteArray &value)
{
    const Location at = locate(lines, section, key);
    const QByteArray ending = lineEnding(lines);
    if (at.key >= 0) {
        QByteArray &line = lines[at.key];
        const qsizetype valueStart = parseLine(line).valueStart;
        const qsizetype terminatorStart = withoutTerminator(line).size();
        line = line.first(valueStart) + value + line.sliced(terminatorStart);
    } else if (at.section >= 0) {
        insertLine(lines, at.sectionEnd, key + '=' + value, ending);
    } else {
        insertLine(lines, lines.size(), '[' + section + ']', ending);
        insertLine(lines, lines.size(), key + '=' + value, ending);
    }
}

// Creates the folder and its missing parents, each for the owner only. Nothing else creates
// the program's per-user folder, so the first write has to.
bool makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    return makeFolder(QFileInfo(folder).absolutePath()) &&
           QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Root may write any file, so the owner's write bit is checked too: a file made read-only stays.
bool mayReplace(const QFileInfo &info)
{
    return info.isFile() && info.isWritable() && info.permissions().testFlag(QFile::WriteOwner);
}

} // namespace

QString readProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return defaultValue;
    const QList<QByteArray> lines = splitLines(in.readAll());
    const Location at = locate(lines, section.toLatin1(), key.toLatin1());
    if (at.key < 0)
        return defaultValue;
    // The file is in an 8-bit ANSI code page and our own values are ASCII: its bytes are taken as
    // Latin-1, which maps each byte to one character and back.
    return QString::fromLatin1(parseLine(lines[at.key]).value).left(MaxValueLength);
}

bool writeProfileString(const QString &file, const QString &section, const QString &key,
                        const QString &value)
{
    const QFileInfo info(file);
    if (!makeFolder(QDir::cleanPath(info.absolutePath())))
        return false;
    QByteArray bytes;
    if (info.exists()) {
        QFile current(file);
        if (!mayReplace(info) || !current.open(QIODevice::ReadOnly))
            return false;
        bytes = current.readAll();
    }
    QList<QByteArray> lines = splitLines(bytes);
    setValue(lines, section.toLatin1(), key.toLatin1(), value.toLatin1());
    bytes = lines.join();

    // A new file is written beside the old one and renamed over it, so a crash or a full disk
    // leaves the old file whole.
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

} // namespace trevalo
