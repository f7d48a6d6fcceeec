// Arbitrary bytes as a table file: the reader neither crashes nor hangs, every refusal has its
// message, and a file it takes writes out as a text that it reads back as the same period.
// Only the text is read here, no file access, so a run costs microseconds.
#include "tablefiles/tablefiletext.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace trevalo;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameDraft(const TableDraft &a, const TableDraft &b)
{
    if (a.name != b.name || a.gazette != b.gazette || !(a.days == b.days) ||
        a.amountCents != b.amountCents)
        return false;
    for (int period = 0; period < PayPeriodCount; ++period) {
        const auto &rowsA = a.checks[period];
        const auto &rowsB = b.checks[period];
        if (rowsA.size() != rowsB.size())
            return false;
        for (std::size_t i = 0; i < rowsA.size(); ++i)
            if (rowsA[i].incomeCents != rowsB[i].incomeCents ||
                rowsA[i].persons != rowsB[i].persons ||
                rowsA[i].attachableCents != rowsB[i].attachableCents)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView content(data, qsizetype(size));
    const TableFileReading reading = readTableFileText(content);
    for (const TableFileProblem &problem : reading.problems)
        require(!problem.message.isEmpty() && problem.line >= 0);
    require(reading.complete || reading.problems.size() == 1);
    if (!reading.complete)
        return 0;
    // What was read completely writes out and reads back as itself, with the same verdict.
    const TableFileReading again = readTableFileText(tableFileText(reading.draft));
    require(again.complete);
    require(sameDraft(again.draft, reading.draft));
    require(again.problems.size() == reading.problems.size());
    return 0;
}
