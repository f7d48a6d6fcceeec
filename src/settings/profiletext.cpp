#include "profiletext.h"

#include <QStringBuilder>

#include <algorithm>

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

// The line that begins at start, with its own end: CR LF, LF, CR, or none at the end of the text.
QStringView lineAt(QStringView text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && !isLineEnd(text[end]))
        ++end;
    if (end < text.size())
        end += text.sliced(end).startsWith(u"\r\n") ? 2 : 1;
    return text.sliced(start, end - start);
}

QStringView withoutEnd(QStringView line)
{
    while (!line.isEmpty() && isLineEnd(line.back()))
        line.chop(1);
    return line;
}

// The end for new lines: the one the file's first line has, CR LF in a file without any.
QStringView lineEnding(QStringView text)
{
    const QStringView first = lineAt(text, 0);
    const QStringView end = first.sliced(withoutEnd(first).size());
    return end.isEmpty() ? QStringView(u"\r\n") : end;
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
    // Key lines: where the text after "=" begins; -1 for a name alone on its line, which the
    // profile functions take as the key without a value.
    qsizetype valueStart = -1;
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

// Where a key stands, as offsets into the text: only the first section of the name counts, and
// in it the first such key.
struct Location {
    bool section = false;
    QStringView key;           // the key's whole line, null when the key is missing
    qsizetype keyStart = -1;   // where that line begins
    qsizetype sectionEnd = -1; // just after the section's last line that is not blank
};

Location locate(QStringView text, QStringView section, QStringView key)
{
    Location at;
    for (qsizetype start = 0; start < text.size();) {
        const QStringView lineText = lineAt(text, start);
        const ParsedLine line = parseLine(withoutEnd(lineText));
        const qsizetype next = start + lineText.size();
        if (!at.section) {
            if (line.kind == ParsedLine::Section && sameName(line.name, section)) {
                at.section = true;
                at.sectionEnd = next;
            }
        } else if (line.kind == ParsedLine::Section) {
            break;
        } else if (line.kind == ParsedLine::Key && sameName(line.name, key)) {
            at.key = lineText;
            at.keyStart = start;
            break;
        } else if (line.kind != ParsedLine::Blank) {
            at.sectionEnd = next;
        }
        start = next;
    }
    return at;
}

QString withValue(QStringView text, QStringView section, QStringView key, QStringView value)
{
    const Location at = locate(text, section, key);
    QString result;
    result.reserve(text.size() + section.size() + key.size() + value.size() + 8);

    if (!at.key.isNull()) {
        const QStringView lineText = withoutEnd(at.key);
        const qsizetype valueStart = parseLine(lineText).valueStart;
        result += text.first(at.keyStart);
        // A key without a value takes it on its own line, as the profile functions put it there.
        if (valueStart < 0)
            result += lineText % u'=';
        else
            result += lineText.first(valueStart);
        result += value % at.key.sliced(lineText.size()) % text.sliced(at.keyStart + at.key.size());
        return result;
    }

    const QStringView ending = lineEnding(text);
    const qsizetype insertAt = at.section ? at.sectionEnd : text.size();
    result += text.first(insertAt);
    // Only the file's last line can lack its end.
    if (insertAt > 0 && !isLineEnd(text[insertAt - 1]))
        result += ending;
    if (!at.section)
        result += u'[' % section % u']' % ending;
    result += key % u'=' % value % ending % text.sliced(insertAt);
    return result;
}

// The text as the file's code units. ASCII needs no conversion: then storage stays empty.
QStringView asUnits(QStringView text, Encoding encoding, QString &storage)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text;
    storage = toUnits(text, encoding);
    return storage;
}

} // namespace

std::optional<QString> findProfileValue(QByteArrayView bytes, QStringView section, QStringView key)
{
    const CodeUnits units = decode(bytes);
    QString sectionStorage, keyStorage;
    const Location at = locate(units.text, asUnits(section, units.encoding, sectionStorage),
                               asUnits(key, units.encoding, keyStorage));
    if (at.key.isNull())
        return std::nullopt;
    const ParsedLine line = parseLine(withoutEnd(at.key));
    // The profile functions give the default for a key without a value, and a later line of
    // the same key does not count.
    if (line.valueStart < 0)
        return std::nullopt;
    const QStringView value = withoutQuotes(line.value);
    return fromUnits(value, units.encoding).left(MaxValueLength);
}

QByteArray withProfileValue(QByteArrayView bytes, QStringView section, QStringView key,
                            QStringView value)
{
    CodeUnits units = decode(bytes);
    QString sectionStorage, keyStorage, valueStorage;
    units.text = withValue(units.text, asUnits(section, units.encoding, sectionStorage),
                           asUnits(key, units.encoding, keyStorage),
                           asUnits(value, units.encoding, valueStorage));
    return encode(units);
}

std::optional<QChar> unheldCharacter(QByteArrayView bytes, QStringView value)
{
    if (decode(bytes).encoding != Encoding::Ansi)
        return std::nullopt;
    for (const QChar c : value)
        if (c.unicode() > 0xFF)
            return c;
    return std::nullopt;
}

} // namespace trevalo
