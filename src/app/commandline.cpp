#include "commandline.h"

#include "appinfo.h"
#include "localization.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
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

void print(const QString &text, FILE *stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are words after one dash (-reverse); so is a mistyped one (-bogus).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Trevalo zeigt, welcher Teil eines Nettoeinkommens nach den Pfändungstabellen\n"
        "des § 850c ZPO pfändbar ist. Die Einstellungen stehen in\n"
        "$XDG_CONFIG_HOME/Valdorin-Software/trevalo/trevalo.ini."));
    // Our own rather than addHelpOption(), which would add --help-all with Qt's options.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Zeigt diese Hilfe und endet."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Version und endet."));
    parser.addOption(help);
    parser.addOption(version);

    const std::variant<QStringList, QString> ours = withoutQtOptions(arguments);
    QString error;
    if (const QString *qtError = std::get_if<QString>(&ours))
        error = *qtError;
    else if (!parser.parse(std::get<QStringList>(ours)))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unerwartetes Argument '%1'.")
                    .arg(parser.positionalArguments().constFirst());
    if (!error.isEmpty()) {
        return CommandLineAnswer{
            UsageErrorStatus,
            {},
            QStringLiteral("%1: %2\n\n%3")
                .arg(QString::fromUtf8(InternalName), error, parser.helpText())};
    }
    if (parser.isSet(help))
        return CommandLineAnswer{0, parser.helpText(), {}};
    if (parser.isSet(version))
        return CommandLineAnswer{
            0,
            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                          QCoreApplication::applicationVersion()),
            {}};
    return std::nullopt;
}

std::optional<int> answerCommandLine(int &argc, char *argv[])
{
    // A core application only, so that no answer needs a display; QApplication comes after it.
    QCoreApplication application(argc, argv);
    nameApplication();
    localize();
    const std::optional<CommandLineAnswer> answer = readCommandLine(QCoreApplication::arguments());
    if (!answer)
        return std::nullopt;
    print(answer->output, stdout);
    print(answer->errors, stderr);
    return answer->exitStatus;
}

} // namespace trevalo
