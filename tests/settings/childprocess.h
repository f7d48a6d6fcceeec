// The test program started again as a second process ("--child MODE ARGS..."): on Windows a
// second writer or a holder of the lock comes from there, where Linux tests fork.
#pragma once

#ifdef _WIN32

#include "settings/profilefile.h"
#include "settings/profilefile_p.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <windows.h>

namespace trevalo::test {

// The five values of a close, each of them value.
inline QList<ProfileEntry> closeRecord(const QString &value)
{
    return {{QStringLiteral("Tab"), QStringLiteral("Zeitraum"), value},
            {QStringLiteral("Tab"), QStringLiteral("Geltung"), value},
            {QStringLiteral("Tab"), QStringLiteral("Personen"), value},
            {QStringLiteral("Lage"), QStringLiteral("links"), value},
            {QStringLiteral("Lage"), QStringLiteral("oben"), value}};
}

inline bool isChildCall(int argc, char *argv[])
{
    return argc > 2 && std::strcmp(argv[1], "--child") == 0;
}

// In the child, runs what the arguments say and gives the exit code:
//   hold-lock FILE              takes a write's lock on FILE, says "locked" and waits to be killed;
//   write-keys FILE FROM NAME N writes the keys NAME0 .. NAME<N-1> of section [Tab], one close
//                               each, once it has said "ready" and read a line;
//   write-on FILE FROM          writes close records of 1 and 2 by turns until it is killed, once
//                               it has said "ready" and read a line.
// A failed write ends the child with 10 plus its cause.
inline int runChild(int argc, char *argv[])
{
    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString file = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString trustedFrom = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    auto say = [](const char *line) {
        std::fputs(line, stdout);
        std::fflush(stdout);
    };
    auto waitForGo = [&] {
        say("ready\n");
        std::string line;
        std::getline(std::cin, line);
    };
    WriteFailure failure;
    if (mode == u"hold-lock") {
        const HANDLE handle =
            CreateFileW(reinterpret_cast<const wchar_t *>(file.utf16()), GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        OVERLAPPED at{};
        at.Offset = DWORD(ProfileLockOffset);
        at.OffsetHigh = DWORD(ProfileLockOffset >> 32);
        if (handle == INVALID_HANDLE_VALUE ||
            !LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at))
            return 1;
        say("locked\n");
        Sleep(INFINITE);
    } else if (mode == u"write-keys" && argc > 6) {
        const QString name = QString::fromLocal8Bit(argv[5]);
        const int count = std::atoi(argv[6]);
        waitForGo();
        for (int i = 0; i < count; ++i) {
            const QString key = name + QString::number(i);
            if (!writeProfileStrings(file, trustedFrom, {{QStringLiteral("Tab"), key, key}},
                                     &failure))
                return 10 + failure.cause;
        }
        return 0;
    } else if (mode == u"write-on") {
        waitForGo();
        for (int i = 0;; ++i) {
            if (!writeProfileStrings(file, trustedFrom, closeRecord(QString::number(1 + i % 2)),
                                     &failure))
                return 10 + failure.cause;
        }
    }
    return 2;
}

// The test program as a child process in one of runChild's modes.
class ChildProcess
{
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;
    ~ChildProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Starts the child and waits until it writes the line expected.
    bool start(const QStringList &arguments, const QByteArray &expected)
    {
        m_process.start(QCoreApplication::applicationFilePath(),
                        QStringList{QStringLiteral("--child")} + arguments);
        if (!m_process.waitForStarted(30000))
            return false;
        const QDeadlineTimer deadline(30000);
        while (!m_process.canReadLine()) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(100);
        }
        return m_process.readLine().trimmed() == expected;
    }
    // Lets a child that said "ready" go on.
    void go()
    {
        m_process.write("go\n");
        m_process.waitForBytesWritten();
    }
    // The exit code once the child has ended by itself, -1 when it did not.
    int exitCode()
    {
        if (!m_process.waitForFinished(60000) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process.exitCode();
    }
    // Ends the child at once (TerminateProcess), whatever it is doing.
    bool kill()
    {
        m_process.kill();
        return m_process.waitForFinished(30000);
    }

private:
    QProcess m_process;
};

} // namespace trevalo::test

#endif
