#include "commandline.h"

#include "appinfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace trevalo {

namespace {

void print(const QString &text, FILE *stream)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int printed(const CommandLineAnswer &answer)
{
    print(answer.output, stdout);
    print(answer.errors, stderr);
    return answer.exitStatus;
}

} // namespace

std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Trevalo shows which part of a net income may be attached under the German garnishment\n"
        "tables of § 850c ZPO. The settings are kept in\n"
        "$XDG_CONFIG_HOME/Valdorin-Software/trevalo/trevalo.ini."));
    // Our own rather than addHelpOption(), which would add --help-all with Qt's options.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);

    const bool understood = parser.parse(arguments);
    if (!understood || !parser.positionalArguments().isEmpty()) {
        const QString error = understood ? QStringLiteral("Unexpected argument '%1'.")
                                               .arg(parser.positionalArguments().constFirst())
                                         : parser.errorText();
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

std::optional<int> answerHelpOrVersion(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    nameApplication();
    const std::optional<CommandLineAnswer> answer = readCommandLine(QCoreApplication::arguments());
    if (!answer || answer->exitStatus != 0)
        return std::nullopt;
    return printed(*answer);
}

std::optional<int> answerCommandLine(const QStringList &arguments)
{
    const std::optional<CommandLineAnswer> answer = readCommandLine(arguments);
    if (!answer)
        return std::nullopt;
    return printed(*answer);
}

} // namespace trevalo
