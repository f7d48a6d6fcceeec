// Arbitrary bytes as the settings file's content: several values are found, one is set in them
// and all are found again in the new bytes. The same bytes go through the integer conversion.
// Only the text functions run here, no file access, so a run costs microseconds.
#include "settings/integertext.h"
#include "settings/profiletext.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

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

void require(bool condition)
{
    if (!condition)
        std::abort();
}

std::optional<QString> find(QByteArrayView bytes, const Name &name)
{
    const std::optional<QString> value = findProfileValue(bytes, name.section, name.key);
    require(!value ||
            (value->size() <= 2047 && !value->contains(u'\n') && !value->contains(u'\r')));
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
    const QByteArrayView content(data, qsizetype(size));
    checkConversion(QString::fromLatin1(content));

    std::array<std::optional<QString>, 6> before;
    for (std::size_t i = 0; i < names().size(); ++i) {
        before[i] = find(content, names()[i]);
        checkConversion(before[i].value_or(QString()));
    }

    const std::size_t chosen = size % names().size();
    const QString value =
        QString::number(convertInteger(before[chosen].value_or(QString())).value_or(-1));
    const QByteArray after =
        withProfileValue(content, names()[chosen].section, names()[chosen].key, value);
    for (std::size_t i = 0; i < names().size(); ++i)
        require(find(after, names()[i]) == (i == chosen ? value : before[i]));
    // Setting the value it already has changes nothing.
    require(withProfileValue(after, names()[chosen].section, names()[chosen].key, value) == after);
    return 0;
}
