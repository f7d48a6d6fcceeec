// One field of the program's CSV files (semicolons, UTF-8 with a byte order mark, CRLF).
#pragma once

#include <QString>

namespace trevalo {

// A text field as written: where it starts as a spreadsheet formula would (= + - @, a tab or a
// carriage return), after an apostrophe, so that a creditor named "=HYPERLINK(…)" stays text in
// the spreadsheet (OWASP's advice on CSV injection); then in double quotes, doubled inside, where
// it holds a semicolon, a quote or a line break. Amounts are written as numbers, not through this.
QString csvTextField(const QString &text);

} // namespace trevalo
