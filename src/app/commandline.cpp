#include "commandline.h"

#include "appinfo.h"
#include "casecommand.h"
#include "commandoptions.h"
#include "console.h"
#include "localization.h"
#include "reportcommands.h"
#include "tablefiles/tablefolders.h"

#include <QCoreApplication>
#include <QDate>

#include <variant>

namespace trevalo {

namespace {

// The options QCoreApplication, QGuiApplication, QApplication and the xcb platform take out of
// the command line themselves, each with one dash or two (Qt 6). Those of xcb (display, name,
// visual, geometry, title, icon, nograb, dograb) count on every platform: a command line is
// refused or not wherever it is typed.
struct QtOption {
    const char *name;
    bool takesValue;
    bool valueAfterEquals = false; // -style=Fusion as well as -style Fusion
};

constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true, true},
    {"stylesheet", true, true},
    {"qmljsdebugger", true, true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"testability", false},
    {"qdevel", false},
    {"qdebug", false},
};

// The arguments without Qt's options and their values, or the message for one that lacks its value.
std::variant<QStringList, QString> withoutQtOptions(const QStringList &arguments)
{
    QStringList rest = arguments.mid(0, 1); // the program's path
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // What follows "--" is an argument, whatever it looks like.
        if (argument == QLatin1String("--")) {
            rest << arguments.mid(i);
            break;
        }
        const QString name = argument.startsWith(QLatin1String("--")) ? argument.mid(2)
                             : argument.startsWith(QLatin1Char('-'))  ? argument.mid(1)
                                                                      : QString();
        const QtOption *option = nullptr;
        for (const QtOption &candidate : QtOptions) {
            const QLatin1String candidateName(candidate.name);
            if (name == candidateName ||
                (candidate.valueAfterEquals && name.startsWith(candidateName + QLatin1Char('=')))) {
                option = &candidate;
                break;
            }
        }
        if (!option) {
            rest << argument;
        } else if (option->takesValue && !name.contains(QLatin1Char('='))) {
            if (++i == arguments.size())
                return QCoreApplication::translate("QCommandLineParser",
                                                   "Missing value after '%1'.")
                    .arg(argument);
        }
    }
    return rest;
}

} // namespace

std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments, CalendarDate today,
                                                 const Separators &separators)
{
    CommandLine line;
    const std::variant<QStringList, QString> ours = withoutQtOptions(arguments);
    if (const QString *qtError = std::get_if<QString>(&ours))
        return line.usageError(*qtError);
    if (const QString error = line.parse(std::get<QStringList>(ours)); !error.isEmpty())
        return line.usageError(error);
    if (line.isSet(OptionNames::Help))
        return CommandLineAnswer{0, line.parser().helpText().toUtf8(), {}};
    if (line.isSet(OptionNames::Version))
        return CommandLineAnswer{
            0,
            QStringLiteral("%1 %2\n")
                .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                .toUtf8(),
            {}};
    if (line.isSet(OptionNames::CaseFile))
        return answerCaseFile(line, separators);
    const std::variant<std::optional<Report>, QString> report = line.report();
    if (const QString *error = std::get_if<QString>(&report))
        return line.usageError(*error);
    if (const std::optional<Report> chosen = std::get<std::optional<Report>>(report)) {
        if (line.isSet(OptionNames::Cases))
            return line.usageError(
                QStringLiteral("%1 öffnet ein Fenster und gilt nicht mit einer Ausgabe.")
                    .arg(CommandLine::quoted(OptionNames::Cases)));
        return answerReport(*chosen, line, today, separators);
    }
    return std::nullopt;
}

bool casesWindowAsked(const QStringList &arguments)
{
    CommandLine line;
    const std::variant<QStringList, QString> ours = withoutQtOptions(arguments);
    const QStringList *rest = std::get_if<QStringList>(&ours);
    return rest && line.parse(*rest).isEmpty() && line.isSet(OptionNames::Cases);
}

namespace {

int printCommandLineAnswer(const CommandLineAnswer &answer)
{
    const Delivery delivery = printOutput(answer.output);
    QByteArray errors = answer.errors.toUtf8();
    int status = answer.exitStatus;
    if (delivery.outcome != Delivery::Whole)
        status = OutputErrorStatus;
    if (delivery.outcome == Delivery::Failed)
        errors += QStringLiteral("%1: Die Ausgabe ist nicht vollständig geschrieben: %2.\n")
                      .arg(QString::fromUtf8(InternalName), delivery.cause)
                      .toUtf8();
    printErrors(errors);
    return status;
}

} // namespace

std::optional<int> answerCommandLine(int &argc, char *argv[])
{
    holdClosedStandardStreams();
    // A core application only, so that no answer needs a display; QApplication comes after it.
    QCoreApplication application(argc, argv);
    nameApplication();
    localize();
    // Before any table is chosen: the periods added from the table folders.
    loadTableFolders();
    const QDate today = QDate::currentDate();
    const std::optional<CommandLineAnswer> answer =
        readCommandLine(QCoreApplication::arguments(), {today.year(), today.month(), today.day()},
                        Separators::regional());
    if (!answer)
        return std::nullopt;
    // What the table folders held that could not be taken, before the answer's own messages.
    CommandLineAnswer told = *answer;
    QString notTaken;
    for (const QString &problem : tableFolderProblems())
        notTaken += QStringLiteral("%1: Nicht übernommen: %2\n")
                        .arg(QString::fromUtf8(InternalName), problem);
    told.errors.prepend(notTaken);
    return printCommandLineAnswer(told);
}

} // namespace trevalo
