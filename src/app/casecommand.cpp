#include "casecommand.h"

#include "case/casesplit.h"
#include "case/casetext.h"
#include "commandoptions.h"
#include "report/casemonthreport.h"

#include <QFile>

namespace trevalo {

namespace {

// A case file is a few kilobytes; this bounds what a mistaken path (a disk image) would read.
constexpr qint64 MaxCaseFileBytes = 16 * 1024 * 1024;

} // namespace

QCommandLineOption caseFileOption()
{
    return QCommandLineOption(
        OptionNames::CaseFile,
        QStringLiteral(
            "Rechnet den Fall in <Datei> Monat für Monat: jede Forderung im Rang mit "
            "ihrem Anteil, Bereich und Rest, was dem Schuldner bleibt, und die Hinweise; "
            "mit --csv als Tabelle, mit --rechenweg JJJJ-MM (bei Lohn je Woche "
            "'Woche T.M.JJJJ-T.M.JJJJ', je Tag 'Tag T.M.JJJJ') den Rechenweg eines Monats."),
        QStringLiteral("Datei"));
}

namespace {

struct CaseFileRequest {
    QString path;
    std::optional<QString> month; // given: the way to that month's split
    bool csv = false;
};

// --fall takes --csv and --rechenweg in meanings of its own, not both; any other option of
// ours is refused.
std::variant<CaseFileRequest, QString> readCaseFileRequest(const CommandLine &line)
{
    for (const QString &name : line.parser().optionNames()) {
        if (name != OptionNames::CaseFile && name != OptionNames::Csv &&
            name != OptionNames::Calculation)
            return QStringLiteral("'--%1' gilt nicht mit '--fall'.").arg(name);
    }
    if (line.isSet(OptionNames::Csv) && line.isSet(OptionNames::Calculation))
        return QStringLiteral("'--csv' und '--rechenweg' gehen mit '--fall' nicht zusammen.");
    CaseFileRequest request{line.value(OptionNames::CaseFile), std::nullopt,
                            line.isSet(OptionNames::Csv)};
    if (line.isSet(OptionNames::Calculation))
        request.month = line.value(OptionNames::Calculation);
    return request;
}

std::variant<Case, QString> readCaseFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Die Datei '%1' lässt sich nicht lesen: %2.")
            .arg(path, file.errorString());
    if (file.size() > MaxCaseFileBytes)
        return QStringLiteral("Die Datei '%1' ist zu groß für einen Fall.").arg(path);
    const QByteArray bytes = file.read(MaxCaseFileBytes + 1);
    if (bytes.size() > MaxCaseFileBytes)
        return QStringLiteral("Die Datei '%1' ist zu groß für einen Fall.").arg(path);
    auto read = readCaseText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const auto *error = std::get_if<CaseTextError>(&read))
        return QString::fromStdString(describeCaseTextError(path.toStdString(), *error));
    return std::get<Case>(std::move(read));
}

CommandLineAnswer answerMonthWay(const Case &theCase, const CaseFileRequest &request,
                                 const Separators &separators)
{
    for (std::size_t index = 0; index < theCase.months.size(); ++index) {
        const CaseMonth &candidate = theCase.months[index];
        if (QString::fromStdString(periodName(candidate.period)) != *request.month)
            continue;
        const MonthSplit split = splitMonthOf(theCase, index);
        return {
            0,
            (caseMonthWay(theCase, split, separators).join(QLatin1Char('\n')) + QLatin1Char('\n'))
                .toUtf8(),
            {}};
    }
    if (theCase.period == PayPeriod::Month)
        return CommandLine::refused(
            QStringLiteral("Den Monat '%1' gibt es im Fall '%2' nicht: erwartet ist "
                           "JJJJ-MM eines Abschnitts [Monat JJJJ-MM].")
                .arg(*request.month, request.path));
    return CommandLine::refused(
        QStringLiteral("Den Zeitraum '%1' gibt es im Fall '%2' nicht: erwartet ist der Name "
                       "eines Abschnitts, %3.")
            .arg(*request.month, request.path,
                 theCase.period == PayPeriod::Week ? QStringLiteral("'Woche T.M.JJJJ-T.M.JJJJ'")
                                                   : QStringLiteral("'Tag T.M.JJJJ'")));
}

} // namespace

CommandLineAnswer answerCaseFile(const CommandLine &line, const Separators &separators)
{
    const auto asked = readCaseFileRequest(line);
    if (const QString *error = std::get_if<QString>(&asked))
        return line.usageError(*error);
    const auto &request = std::get<CaseFileRequest>(asked);
    const auto read = readCaseFile(request.path);
    if (const QString *error = std::get_if<QString>(&read))
        return CommandLine::refused(*error);
    const Case &theCase = std::get<Case>(read);
    if (request.month)
        return answerMonthWay(theCase, request, separators);
    const std::vector<MonthSplit> splits = splitCase(theCase);
    if (request.csv)
        return {0, caseMonthsCsv(theCase, splits), {}};
    return {0, caseMonthsText(theCase, splits, separators).toUtf8(), {}};
}

} // namespace trevalo
