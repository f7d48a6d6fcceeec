// Arbitrary bytes as the settings file's content: several values are read, one is written into
// them and all are read again. The same bytes go through the integer conversion.
#include "settings/integertext.h"
#include "settings/profilefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace trevalo;

namespace {

struct Name {
    QString section;
    QString key;
};

// No two of them name the same value; "Neu" stands for a section the file lacks.
const std::array<Name, 6> &names()
{
    static const std::array<Name, 6> all{{{QStringLiteral("Tab"), QStringLiteral("Geltung")},
                                          {QStringLiteral("tab"), QStringLiteral("ZEITRAUM")},
                                          {QStringLiteral("Tab"), QStringLiteral("Personen")},
                                          {QStringLiteral("Lage"), QStringLiteral("links")},
                                          {QStringLiteral("LAGE"), QStringLiteral("oben")},
                                          {QStringLiteral("Neu"), QStringLiteral("x")}}};
    return all;
}

// No value read from a line can hold a line end, so this default marks a missing value.
const QString Missing = QStringLiteral("\n");

void require(bool condition)
{
    if (!condition)
        std::abort();
}

QString read(const QString &file, const Name &name)
{
    const QString value = readProfileString(file, name.section, name.key, Missing);
    require(value == Missing || (value.size() <= 2047 && !value.contains(u'\n')));
    return value;
}

// A number the conversion accepts reads back from its decimal text as the same number.
void checkConversion(const QString &text)
{
    const std::optional<std::int32_t> value = convertInteger(text);
    if (value)
        require(convertInteger(QString::number(*value)) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    require(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("trevalo.ini"));
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile out(file);
        require(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(out.write(content) == content.size());
    }
    checkConversion(QString::fromLatin1(content));

    std::array<QString, 6> before;
    for (std::size_t i = 0; i < names().size(); ++i) {
        before[i] = read(file, names()[i]);
        checkConversion(before[i]);
    }

    const std::size_t chosen = size % names().size();
    const QString value = QString::number(convertInteger(before[chosen]).value_or(-1));
    require(writeProfileString(file, names()[chosen].section, names()[chosen].key, value));
    for (std::size_t i = 0; i < names().size(); ++i)
        require(read(file, names()[i]) == (i == chosen ? value : before[i]));
    return 0;
}
