#include "console.h"

#include <cstdio>

namespace trevalo {

void printAnswer(const QByteArray &output, const QByteArray &errors)
{
    std::fwrite(output.constData(), 1, static_cast<std::size_t>(output.size()), stdout);
    std::fwrite(errors.constData(), 1, static_cast<std::size_t>(errors.size()), stderr);
}

} // namespace trevalo
