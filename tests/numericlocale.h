// Switching the user's regional settings for numbers in a test. On Linux: the C library's numeric
// locale, which the program reads its separators from; the locales are generated for the tests
// below the build tree (tests/generate-locales.sh), and where one could not be made the test
// skips. On Windows: the decimal and thousands separators of the user's regional settings, set as
// a user sets separators of their own, to those the named Linux locale has (in the test's own
// Wine prefix, so nothing outside the test changes).
#pragma once

#include <QByteArray>
#include <QTest>

#include <clocale>

#ifdef _WIN32
#include <windows.h>

namespace trevalo::test {

// The separators of the Linux locales the tests name; false for any other.
inline bool setRegionalSeparators(const QByteArray &locale)
{
    struct Region {
        const char *locale;
        const wchar_t *decimal;
        const wchar_t *group;
    };
    static const Region regions[] = {
        {"de_DE.UTF-8", L",", L"."}, {"de_AT.UTF-8", L",", L"."}, {"de_CH.UTF-8", L".", L"\u2019"},
        {"en_US.UTF-8", L".", L","}, {"C.UTF-8", L".", L""},      {"C", L".", L""},
    };
    for (const Region &region : regions) {
        if (locale == region.locale)
            return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, region.decimal) &&
                   SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, region.group);
    }
    return false;
}

} // namespace trevalo::test

// Gives the user's regional settings the separators of name ("de_AT.UTF-8"), or skips the test.
#define SET_NUMERIC_LOCALE(name)                                                                   \
    do {                                                                                           \
        const QByteArray numericLocale(name);                                                      \
        if (!trevalo::test::setRegionalSeparators(numericLocale))                                  \
            QSKIP(qPrintable("the separators of " + numericLocale +                                \
                             " could not be set in the regional settings"));                       \
    } while (false)
#else
// Makes name ("de_AT.UTF-8") the numeric locale, or skips the test.
#define SET_NUMERIC_LOCALE(name)                                                                   \
    do {                                                                                           \
        const QByteArray numericLocale(name);                                                      \
        if (!std::setlocale(LC_NUMERIC, numericLocale.constData()))                                \
            QSKIP(qPrintable("locale " + numericLocale +                                           \
                             " is missing: tests/generate-locales.sh could not make it"));         \
    } while (false)
#endif
