// Arbitrary bytes as a case file: the reader refuses them with a line inside the text, or reads a
// case that the writer writes back to text that reads as the same case; every month of a case
// read keeps the split's invariants. The fuzzer's sanitizers catch reads outside the bytes.
#include "case/casesplit.h"
#include "case/casetext.h"
#include "caseinvariants.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace trevalo;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const auto read = readCaseText(text);
    if (const auto *error = std::get_if<CaseTextError>(&read)) {
        const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        require(error->line >= 0 && error->line <= lines && !error->message.empty());
        return 0;
    }
    const Case &theCase = std::get<Case>(read);
    const std::string written = writeCaseText(theCase);
    const auto again = readCaseText(written);
    require(std::holds_alternative<Case>(again) && std::get<Case>(again) == theCase);
    require(writeCaseText(std::get<Case>(again)) == written);
    for (const MonthSplit &split : splitCase(theCase))
        require(trevalo::test::brokenInvariant(theCase, split).empty());
    return 0;
}
