#include "console.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <io.h>
#include <windows.h>

namespace trevalo {

namespace {

bool leadsSomewhere(DWORD standardHandle)
{
    const HANDLE handle = GetStdHandle(standardHandle);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A program of the GUI subsystem gets no console of its own: the answer goes to the console the
// command was typed in, where there is one. A stream the command led elsewhere (a file, a pipe)
// stays there. Once, for both streams.
void attachToCommandConsole()
{
    static bool attached = false;
    if (attached)
        return;
    attached = true;
    const bool output = leadsSomewhere(STD_OUTPUT_HANDLE);
    const bool errors = leadsSomewhere(STD_ERROR_HANDLE);
    if ((output && errors) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!output)
        std::freopen("CONOUT$", "w", stdout);
    if (!errors)
        std::freopen("CONOUT$", "w", stderr);
}

// The cause of a failed write, as the user is to read it.
QString causeOf(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return QStringLiteral("Der Datenträger ist voll");
    case ERROR_INVALID_HANDLE:
        return QStringLiteral("Die Ausgabe ist geschlossen");
    case ERROR_WRITE_PROTECT:
        return QStringLiteral("Der Datenträger ist schreibgeschützt");
    case ERROR_ACCESS_DENIED:
        return QStringLiteral("Der Zugriff wurde verweigert");
    default:
        return QStringLiteral("Windows-Fehler %1").arg(error);
    }
}

// The handle under a C stream, which freopen() may have led to the console; null where the stream
// leads nowhere.
HANDLE handleOf(FILE *stream)
{
    const int descriptor = _fileno(stream);
    if (descriptor < 0)
        return nullptr;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// Writes all of utf8, as characters to a console and as bytes elsewhere (the CSV file's CR LF
// as it stands); the error of the write that failed, or ERROR_SUCCESS.
DWORD writeAll(FILE *stream, const QByteArray &utf8)
{
    if (utf8.isEmpty())
        return ERROR_SUCCESS;
    const HANDLE handle = handleOf(stream);
    if (!handle)
        return ERROR_INVALID_HANDLE;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring text = QString::fromUtf8(utf8).toStdWString();
        for (std::size_t done = 0; done < text.size();) {
            DWORD written = 0;
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
            if (!WriteConsoleW(handle, text.data() + done, chunk, &written, nullptr))
                return GetLastError();
            done += written;
        }
        return ERROR_SUCCESS;
    }
    for (qsizetype done = 0; done < utf8.size();) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<qsizetype>(utf8.size() - done, 1 << 20));
        if (!WriteFile(handle, utf8.constData() + done, chunk, &written, nullptr))
            return GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT;
        done += written;
    }
    return ERROR_SUCCESS;
}

} // namespace

// A handle that the command closed stays closed on Windows: the next file opened gets a new one.
void holdClosedStandardStreams()
{}

Delivery printOutput(const QByteArray &output)
{
    attachToCommandConsole();
    const DWORD error = writeAll(stdout, output);
    if (error == ERROR_SUCCESS)
        return {};
    // A pipe whose reader has gone, or is closing it.
    if (error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA)
        return {Delivery::ReaderGone, {}};
    return {Delivery::Failed, causeOf(error)};
}

void printErrors(const QByteArray &errors)
{
    attachToCommandConsole();
    writeAll(stderr, errors);
}

} // namespace trevalo
