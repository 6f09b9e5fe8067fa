// velmora-cli: the options before the command, the port, and the command table.
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "link/link.h"
#include "mainwindow/portopening.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

using namespace velmora;
using namespace velmora::cli;

struct Options
{
    QString port;
    bool hasPort = false;
    QString address;
    int type = 1;
    bool yes = false;
    QString command;
    QStringList arguments;
};

QString usageText()
{
    QString text = QStringLiteral("usage: velmora-cli [--port PORT] [--address N] [--type 1-4] "
                                  "[--yes] COMMAND [ARGUMENTS]\ncommands:");
    for (const Command &command : allCommands()) {
        text += QStringLiteral(" ") + command.name;
        if (!command.usage.isEmpty())
            text += QStringLiteral(" ") + command.usage;
        text += QStringLiteral(";");
    }
    text.chop(1);
    return text;
}

// Options are taken up to the first word that is not one; that word is the command.
std::optional<Options> parseOptions(const QStringList &args, QString *problem)
{
    Options options;
    qsizetype i = 1;
    auto value = [&](const QString &option) -> std::optional<QString> {
        if (i + 1 >= args.size()) {
            *problem = option + QStringLiteral(" needs a value");
            return std::nullopt;
        }
        i += 2;
        return args.at(i - 1);
    };
    while (i < args.size() && args.at(i).startsWith(QLatin1String("--"))) {
        const QString option = args.at(i);
        if (option == QLatin1String("--yes")) {
            options.yes = true;
            ++i;
        } else if (option == QLatin1String("--port")) {
            const auto v = value(option);
            if (!v)
                return std::nullopt;
            options.port = *v;
            options.hasPort = true;
        } else if (option == QLatin1String("--address")) {
            const auto v = value(option);
            if (!v)
                return std::nullopt;
            options.address = *v;
        } else if (option == QLatin1String("--type")) {
            const auto v = value(option);
            if (!v)
                return std::nullopt;
            bool ok = false;
            options.type = v->toInt(&ok);
            if (!ok || options.type < 1 || options.type > 4) {
                *problem = QStringLiteral("--type takes 1, 2, 3 or 4");
                return std::nullopt;
            }
        } else {
            *problem = QStringLiteral("unknown option ") + option;
            return std::nullopt;
        }
    }
    if (i >= args.size()) {
        *problem = QStringLiteral("no command given");
        return std::nullopt;
    }
    options.command = args.at(i);
    options.arguments = args.mid(i + 1);
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);

    auto usageError = [&](const QString &problem) {
        err << "velmora-cli: " << problem << '\n' << usageText() << '\n';
        err.flush();
        return kExitUsage;
    };

    QString problem;
    const std::optional<Options> options = parseOptions(app.arguments(), &problem);
    if (!options)
        return usageError(problem);

    const QList<Command> commands = allCommands();
    const Command *command = nullptr;
    for (const Command &candidate : commands) {
        if (candidate.name == options->command)
            command = &candidate;
    }
    if (!command)
        return usageError(QStringLiteral("unknown command ") + options->command);
    if (!command->argumentsValid(options->arguments))
        return usageError(QStringLiteral("bad arguments for ") + options->command);
    if (command->needsPort && !options->hasPort)
        return usageError(options->command + QStringLiteral(" needs --port"));

    CliPrompter prompter(out, in, options->yes);
    Link link;
    link.InstrumentType = options->type;
    std::unique_ptr<Port> port;
    if (command->needsPort) {
        port = openPort(options->port, prompter, options->type);
        if (!port)
            return kExitFailure;
        link.setPort(port.get());
    }

    Context context{link, prompter, out, err, options->address, options->arguments};
    const int status = command->run(context);
    if (port)
        port->close();
    return status;
}
