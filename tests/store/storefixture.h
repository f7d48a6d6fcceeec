// What the store's tests share: a case of two claims over three months, the store opened on a
// file of a temporary folder with a fixed user and clock, and the file's modes.
#pragma once

#include "case/casetext.h"
#include "store/casestore.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTest>

#include <memory>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace trevalo::test {

// Tests count on details of this text: the staff number 4711 to find the case, July 2026 as the
// first month, and three months in all. Changing them means changing those tests.
inline const char *const SampleCaseText = R"([Fall]
Schuldner=Erika Beispielfrau
Personalnummer=4711
Unterhaltspflichten=1

[Forderung 1]
Art=Pfändung
Gläubiger=Inkasso Nord GmbH
Aktenzeichen=12 M 345/26
Zugestellt=1.7.2026 09:00
Kosten=120,00
Zinsen=45,50
Hauptforderung=900,00

[Forderung 2]
Art=Unterhalt
Gläubiger=Mia Beispielfrau
Aktenzeichen=2 F 200/26
Zugestellt=2.7.2026 09:00
Laufender Unterhalt=350,00
Rückstand bevorrechtigt=700,00
Pfandfrei=900,00
Vom Mehrbetrag unpfändbar=2/3

[Monat 2026-07]
Nettoeinkommen=2.700,00

[Monat 2026-08]
Nettoeinkommen=2.750,00

[Monat 2026-09]
Nettoeinkommen=2.800,00
)";

// Parses the text anew on each call, so a caller may alter its copy, for instance to give it
// another staff number or clear its months.
inline Case sampleCase()
{
    auto read = readCaseText(SampleCaseText);
    // A sample that cannot be read would make every test using it meaningless, so the program ends
    // here; after this line the variant holds a Case.
    if (const auto *error = std::get_if<CaseTextError>(&read))
        qFatal("sample case: %s", error->message.c_str());
    return std::get<Case>(read);
}

// In UTC, so the recorded time does not depend on the time zone of the machine.
inline const QDateTime FixedNow(QDate(2026, 10, 5), QTime(8, 30), Qt::UTC);

// The clock is a function that gives the same moment at each call.
inline ChangeSource fixedSource()
{
    return {QStringLiteral("pruefer"), [] { return FixedNow; }};
}

// Gives null after a warning with the store's message, so callers check the pointer before they
// use it.
inline std::unique_ptr<CaseStore> openedStore(const QString &path,
                                              ChangeSource source = fixedSource())
{
    auto opened = CaseStore::open(path, std::move(source));
    if (const auto *error = std::get_if<StoreError>(&opened)) {
        qWarning("%s", qPrintable(error->message));
        return nullptr;
    }
    // Moved out, because a unique_ptr in the variant cannot be copied.
    return std::get<std::unique_ptr<CaseStore>>(std::move(opened));
}

// The value of a result, failing the test with its message where there is none.
#define STORE_VALUE(result)                                                                        \
    ([&] {                                                                                         \
        auto r_ = (result);                                                                        \
        if (const auto *error_ = std::get_if<::trevalo::StoreError>(&r_))                          \
            qFatal("%s", qPrintable(error_->message));                                             \
        return std::get<0>(std::move(r_));                                                         \
    }())

// QVERIFY2 returns from the function around it on failure, so this fits only in functions
// returning void. The call is evaluated once, and the loop makes the macro a single statement.
#define STORE_OK(call)                                                                             \
    do {                                                                                           \
        const auto error_ = (call);                                                                \
        QVERIFY2(!error_, error_ ? qPrintable(error_->message) : "");                              \
    } while (false)

inline PeriodKey month(int year, int number)
{
    return monthPeriod(year, number);
}

#ifndef _WIN32
// Keeps the permission bits with setuid, setgid and sticky, and drops the file type. A file that
// cannot be examined gives -1, which equals no mode.
inline int modeOf(const QString &path)
{
    struct stat status {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777)
                                                                     : -1;
}
#endif

} // namespace trevalo::test
