// Switching the user's regional settings for numbers in a test: the C library's numeric locale,
// which the program reads its separators from. The locales are generated for the tests below the
// build tree (tests/generate-locales.sh); where one could not be made, the test skips.
#pragma once

#include <QByteArray>
#include <QTest>

#include <clocale>

// Makes name ("de_AT.UTF-8") the numeric locale, or skips the test.
#define SET_NUMERIC_LOCALE(name)                                                                   \
    do {                                                                                           \
        const QByteArray numericLocale(name);                                                      \
        if (!std::setlocale(LC_NUMERIC, numericLocale.constData()))                                \
            QSKIP(qPrintable("locale " + numericLocale +                                           \
                             " is missing: tests/generate-locales.sh could not make it"));         \
    } while (false)
