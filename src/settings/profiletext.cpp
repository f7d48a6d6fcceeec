#include "profiletext.h"

#include <QList>
#include <QStringBuilder>

namespace trevalo {

namespace {

constexpr qsizetype MaxValueLength = 2047;

enum class Encoding { Ansi, Utf8, Utf16LittleEndian, Utf16BigEndian };

// The file's text with one character per code unit (a byte, or a 16-bit unit in UTF-16), so that
// whatever a write does not touch goes back exactly as it was, even where it is no valid text.
struct CodeUnits {
    Encoding encoding = Encoding::Ansi;
    QByteArray byteOrderMark;
    QString text;
    QByteArray oddByte; // a UTF-16 file's last byte that makes no whole unit
};

bool isUtf16(Encoding encoding)
{
    return encoding == Encoding::Utf16LittleEndian || encoding == Encoding::Utf16BigEndian;
}

CodeUnits decode(QByteArrayView bytes)
{
    CodeUnits units;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        units.encoding = Encoding::Utf8;
        units.byteOrderMark = bytes.first(3).toByteArray();
    } else if (bytes.startsWith("\xFF\xFE")) {
        units.encoding = Encoding::Utf16LittleEndian;
        units.byteOrderMark = bytes.first(2).toByteArray();
    } else if (bytes.startsWith("\xFE\xFF")) {
        units.encoding = Encoding::Utf16BigEndian;
        units.byteOrderMark = bytes.first(2).toByteArray();
    }
    const QByteArrayView body = bytes.sliced(units.byteOrderMark.size());
    if (!isUtf16(units.encoding)) {
        units.text = QString::fromLatin1(body);
        return units;
    }
    const int high = units.encoding == Encoding::Utf16LittleEndian ? 1 : 0;
    units.text.resize(body.size() / 2);
    for (qsizetype i = 0; i < units.text.size(); ++i) {
        const auto highByte = static_cast<unsigned char>(body[2 * i + high]);
        const auto lowByte = static_cast<unsigned char>(body[2 * i + 1 - high]);
        units.text[i] = QChar(char16_t(highByte << 8 | lowByte));
    }
    units.oddByte = body.sliced(2 * units.text.size()).toByteArray();
    return units;
}

QByteArray encode(const CodeUnits &units)
{
    QByteArray bytes = units.byteOrderMark;
    if (isUtf16(units.encoding)) {
        const bool littleEndian = units.encoding == Encoding::Utf16LittleEndian;
        bytes.reserve(bytes.size() + 2 * units.text.size() + units.oddByte.size());
        for (const QChar c : units.text) {
            const char high = char(c.unicode() >> 8);
            const char low = char(c.unicode() & 0xFF);
            bytes += littleEndian ? low : high;
            bytes += littleEndian ? high : low;
        }
    } else {
        bytes += units.text.toLatin1(); // every character came from one byte or from toUnits
    }
    return bytes + units.oddByte;
}

// A name or value of the program as the file's code units; in an ANSI file a character without
// a Latin-1 byte becomes "?", as the conversion to the code page does.
QString toUnits(QStringView text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Ansi:
        return QString::fromLatin1(text.toLatin1());
    case Encoding::Utf8:
        return QString::fromLatin1(text.toUtf8());
    default:
        return text.toString();
    }
}

QString fromUnits(QStringView units, Encoding encoding)
{
    return encoding == Encoding::Utf8 ? QString::fromUtf8(units.toLatin1()) : units.toString();
}

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// The lines of the text, each with its own end: CR LF, LF, CR, or none at the end of the text.
QList<QStringView> splitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        if (end < text.size())
            end += text.sliced(end).startsWith(u"\r\n") ? 2 : 1;
        lines.append(text.sliced(start, end - start));
        start = end;
    }
    return lines;
}

QStringView withoutEnd(QStringView line)
{
    while (!line.isEmpty() && isLineEnd(line.back()))
        line.chop(1);
    return line;
}

// The end for new lines: the one the file's first line has, CR LF in a file without any.
QString lineEnding(const QList<QStringView> &lines)
{
    for (const QStringView line : lines) {
        const QStringView text = withoutEnd(line);
        if (text.size() < line.size())
            return line.sliced(text.size()).toString();
    }
    return QStringLiteral("\r\n");
}

// Only blanks and tabs count as blanks around names and values.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView trimmedRight(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    return trimmedRight(text);
}

struct ParsedLine {
    enum Kind { Blank, Section, Key } kind = Blank;
    QStringView name;
    QStringView value;
    qsizetype valueStart = -1; // key lines: where the text after "=" begins, -1 without one
};

// One line's text, without its end.
ParsedLine parseLine(QStringView text)
{
    const QStringView content = trimmed(text);
    if (content.isEmpty())
        return {};
    if (content.front() == u'[') {
        const qsizetype close = content.lastIndexOf(u']');
        if (close > 0)
            return {ParsedLine::Section, trimmed(content.sliced(1, close - 1)), {}, -1};
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return {ParsedLine::Key, content, {}, -1};
    return {ParsedLine::Key, trimmed(text.first(equals)), trimmed(text.sliced(equals + 1)),
            equals + 1};
}

QStringView withoutQuotes(QStringView value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key stands: only the first section of the name counts, and in it the first such key.
struct Location {
    qsizetype section = -1;    // the section's header line, -1 when the section is missing
    qsizetype key = -1;        // the key's line, -1 when the key is missing
    qsizetype sectionEnd = -1; // just after the section's last line that is not blank
};

Location locate(const QList<QStringView> &lines, QStringView section, QStringView key)
{
    Location at;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ParsedLine line = parseLine(withoutEnd(lines[i]));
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

QString withValue(QStringView text, QStringView section, QStringView key, QStringView value)
{
    const QList<QStringView> lines = splitLines(text);
    const Location at = locate(lines, section, key);
    QString result;
    result.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    auto appendLines = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            result += lines[i];
    };

    if (at.key >= 0) {
        appendLines(0, at.key);
        const QStringView line = lines[at.key];
        const QStringView lineText = withoutEnd(line);
        const qsizetype valueStart = parseLine(lineText).valueStart;
        if (valueStart >= 0)
            result += lineText.first(valueStart);
        else
            result += trimmedRight(lineText) % u'=';
        result += value;
        result += line.sliced(lineText.size());
        appendLines(at.key + 1, lines.size());
        return result;
    }

    const QString ending = lineEnding(lines);
    const qsizetype insertAt = at.section >= 0 ? at.sectionEnd : lines.size();
    appendLines(0, insertAt);
    // Only the file's last line can lack its end.
    if (insertAt > 0 && withoutEnd(lines[insertAt - 1]).size() == lines[insertAt - 1].size())
        result += ending;
    if (at.section < 0)
        result += u'[' % section % u']' % ending;
    result += key % u'=' % value % ending;
    appendLines(insertAt, lines.size());
    return result;
}

} // namespace

std::optional<QString> findProfileValue(QByteArrayView bytes, QStringView section, QStringView key)
{
    const CodeUnits units = decode(bytes);
    const QList<QStringView> lines = splitLines(units.text);
    const Location at =
        locate(lines, toUnits(section, units.encoding), toUnits(key, units.encoding));
    if (at.key < 0)
        return std::nullopt;
    const QStringView value = withoutQuotes(parseLine(withoutEnd(lines[at.key])).value);
    return fromUnits(value, units.encoding).left(MaxValueLength);
}

QByteArray withProfileValue(QByteArrayView bytes, QStringView section, QStringView key,
                            QStringView value)
{
    CodeUnits units = decode(bytes);
    units.text = withValue(units.text, toUnits(section, units.encoding),
                           toUnits(key, units.encoding), toUnits(value, units.encoding));
    return encode(units);
}

} // namespace trevalo
