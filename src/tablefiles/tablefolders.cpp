#include "tablefolders.h"

#include "tablefiles/tablefiletext.h"

#include "settings/profilefile.h"
#include "settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace trevalo {

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList &lastProblems()
{
    static QStringList problems;
    return problems;
}

QString located(const QString &path, const TableFileProblem &problem)
{
    const QString where =
        problem.line > 0 ? u"%1, Zeile %2"_s.arg(QDir::toNativeSeparators(path)).arg(problem.line)
                         : QDir::toNativeSeparators(path);
    return u"%1: %2"_s.arg(where, problem.message);
}

struct ReadFile {
    QString path;
    TableFileReading reading;
};

// The file's reading, or its message where it cannot be read at all.
std::optional<ReadFile> readTableFile(const QString &path, QStringList &messages)
{
    const std::optional<QByteArray> bytes = readSmallRegularFile(path);
    if (!bytes) {
        messages << located(path,
                            {0, u"Die Datei ist keine lesbare Datei von höchstens %1 KiB."_s.arg(
                                    MaxTableFileSize / 1024)});
        return std::nullopt;
    }
    ReadFile file{path, readTableFileText(*bytes)};
    return file;
}

// Makes the folders down to folder that are missing, for the owner only.
bool makeOwnFolders(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    if (parent == folder || !makeOwnFolders(parent))
        return false;
    return QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
           QFileInfo(folder).isDir();
}

} // namespace

QString tableFolderIn(const QString &configFolder)
{
    return configFolder + u"/Valdorin-Software/trevalo/tabellen"_s;
}

QString userTableFolder()
{
    const QString config = GetSpecialFolderPath();
    return config.isEmpty() ? QString() : tableFolderIn(config);
}

QStringList loadTableFolders(const QStringList &folders)
{
    QStringList messages;
    std::vector<ReadFile> files;
    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        QStringList names = QDir(folder).entryList({u"*.ini"_s}, QDir::Files, QDir::Name);
        if (names.size() > MaxTableFilesPerFolder) {
            messages << u"%1: mehr als %2 Dateien; gelesen sind nur die ersten."_s
                            .arg(QDir::toNativeSeparators(folder))
                            .arg(MaxTableFilesPerFolder);
            names = names.mid(0, MaxTableFilesPerFolder);
        }
        for (const QString &name : names) {
            std::optional<ReadFile> file = readTableFile(folder + u'/' + name, messages);
            if (file)
                files.push_back(std::move(*file));
        }
    }
    // In date order, so that each period can follow the one before it; of two files of one
    // period, the one of the folder first in rank.
    std::stable_sort(files.begin(), files.end(), [](const ReadFile &a, const ReadFile &b) {
        return a.reading.draft.days.first < b.reading.draft.days.first;
    });
    for (const ReadFile &file : files) {
        std::vector<TableFileProblem> problems = file.reading.problems;
        if (file.reading.complete) {
            // Checked anew against the periods added before it.
            const std::vector<DraftProblem> faults = checkTableDraft(file.reading.draft);
            if (faults.empty()) {
                addTablePeriod(tablePeriodOf(file.reading.draft));
                continue;
            }
            if (faults.size() == 1 && faults.front().fault == DraftFault::KnownAlready)
                continue;
            problems = tableDraftProblems(file.reading.draft, file.reading.lines);
        }
        for (const TableFileProblem &problem : problems)
            messages << located(file.path, problem);
    }
    return messages;
}

void loadTableFolders()
{
    QStringList folders{userTableFolder()};
    folders << machineTableFolders();
    lastProblems() = loadTableFolders(folders);
}

const QStringList &tableFolderProblems()
{
    return lastProblems();
}

QString tableFileName(const TableDraft &draft)
{
    return u"pfaendungstabelle-%1.ini"_s.arg(draft.days.first.year);
}

bool storeTableDraft(const TableDraft &draft, const QString &folder, QString &error,
                     QString *storedAs)
{
    const QString path = folder + u'/' + tableFileName(draft);
    const QString shown = QDir::toNativeSeparators(path);
    if (folder.isEmpty() || !makeOwnFolders(folder)) {
        error = u"Der Ordner %1 für die Tabellendateien kann nicht angelegt werden."_s.arg(
            QDir::toNativeSeparators(folder));
        return false;
    }
    // All of the file or nothing: a temporary file renamed over it, the flush checked before the
    // commit (QSaveFile of Qt 6.4 reports a commit after a failed flush as a success).
    const QByteArray bytes = tableFileText(draft);
    // The file is read at every start: store only what reads back as a table (a name typed with
    // an invisible character would not).
    if (const TableFileReading stored = readTableFileText(bytes); !stored.complete) {
        error = u"Die Tabellendatei %1 wird nicht geschrieben: %2"_s.arg(
            shown, stored.problems.front().message);
        return false;
    }
    // For the owner only, as the settings file is.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        error = u"Die Tabellendatei %1 kann nicht geschrieben werden: %2."_s.arg(
            shown, file.errorString());
        file.cancelWriting();
        return false;
    }
    addTablePeriod(tablePeriodOf(draft));
    if (storedAs)
        *storedAs = path;
    return true;
}

bool addTableFile(const QString &path, const QString &folder, QStringList &messages,
                  QString *storedAs)
{
    std::optional<ReadFile> file = readTableFile(path, messages);
    if (!file)
        return false;
    for (const TableFileProblem &problem : file->reading.problems)
        messages << located(path, problem);
    if (!messages.isEmpty())
        return false;
    QString error;
    if (!storeTableDraft(file->reading.draft, folder, error, storedAs)) {
        messages << error;
        return false;
    }
    return true;
}

} // namespace trevalo
