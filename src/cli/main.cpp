// velmora-cli: the options before the command, the application object and the port the command
// needs, and the run of the command.
#include "cli/application.h"
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "cli/interruptroute.h"
#include "link/instrument.h"
#include "link/link.h"
#include "link/printable.h"
#include "ops/linenoteprompter.h"
#include "ops/portcheck.h"
#include "ops/ports.h"
#include "ops/tracefile.h"
#include "sim/simulatedport.h"

#include <cstdio>
#include <memory>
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
    bool echo = false;
    // Where the decoded bus traffic goes ("-": standard error), when --trace was given.
    QString trace;
    bool hasTrace = false;
    // --help (or -h) asks for the usage text alone.
    bool help = false;
    QString command;
    QStringList arguments;
};

QString usageText()
{
    QString text = QStringLiteral("usage: velmora-cli [--port PORT] [--address N] [--type 1-4] "
                                  "[--echo] [--trace FILE] [--yes] COMMAND [ARGUMENTS]\ncommands:");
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
        if (option == QLatin1String("--help")) {
            options.help = true;
            return options;
        }
        if (option == QLatin1String("--yes")) {
            options.yes = true;
            ++i;
        } else if (option == QLatin1String("--echo")) {
            options.echo = true;
            ++i;
        } else if (option == QLatin1String("--port")) {
            const auto v = value(option);
            if (!v)
                return std::nullopt;
            options.port = *v;
            options.hasPort = true;
        } else if (option == QLatin1String("--trace")) {
            const auto v = value(option);
            if (!v)
                return std::nullopt;
            options.trace = *v;
            options.hasTrace = true;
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
    if (i < args.size() && args.at(i) == QLatin1String("-h")) {
        options.help = true;
        return options;
    }
    if (i >= args.size()) {
        *problem = QStringLiteral("no command given");
        return std::nullopt;
    }
    options.command = args.at(i);
    options.arguments = args.mid(i + 1);
    return options;
}

std::optional<Command> commandNamed(const QString &name)
{
    for (const Command &command : allCommands()) {
        if (command.name == name)
            return command;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // The arguments as the system passes them: the application object is given none of them
    // (see makeApplication), so a file named like one of the toolkit's own switches stays a
    // file name.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // The command line is read whole before the application object exists: the run decides
    // which one it needs. A malformed command line draws nothing, it ends as a usage error.
    QString problem;
    const std::optional<Options> options = parseOptions(arguments, &problem);
    if (options && options->help) {
        QTextStream(stdout) << usageText() << '\n';
        return 0;
    }
    const std::optional<Command> command = options ? commandNamed(options->command) : std::nullopt;
    const std::optional<Run> run = command ? command->parse(options->arguments) : std::nullopt;
    cli::ApplicationArguments applicationArguments(argv[0]);
    const std::unique_ptr<QCoreApplication> application =
        makeApplication(run && run->drawsPictures, applicationArguments);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);

    auto usageError = [&](const QString &text) {
        err << "velmora-cli: " << text << '\n' << usageText() << '\n';
        err.flush();
        return kExitUsage;
    };
    if (!options)
        return usageError(problem);
    if (!command)
        return usageError(QStringLiteral("unknown command ") + options->command);
    if (!run)
        return usageError(QStringLiteral("bad arguments for ") + options->command);
    if (!instrumentOffers(Instrument{options->type}, run->need))
        return usageError(
            QStringLiteral("instrument type %1 has no %2").arg(options->type).arg(run->needWord));
    const bool needsPort = run->needsPort.value_or(command->needsPort);
    if (needsPort && !options->hasPort)
        return usageError(options->command + QStringLiteral(" needs --port"));

    const int type = options->type;
    PortRegistry ports;
    ports.add(sim::kSimulatedPortName, [type] { return sim::makeSimulatedBusPort(type); });

    // The trace outlives the link and the port that report to it.
    TraceFile trace;
    const auto traceFailure = [&](const QString &reason) {
        err << "velmora-cli: cannot write the trace " << printableFileText(options->trace) << ": "
            << reason << '\n';
        err.flush();
    };
    if (options->hasTrace) {
        if (options->trace.isEmpty())
            return usageError(QStringLiteral("--trace needs a file name (- for standard error)"));
        QString reason;
        if (!trace.open(options->trace, &reason)) {
            traceFailure(reason);
            return exitStatus(Outcome::Failed);
        }
        // A trace that stops says so at once; the command goes on and fails at its end.
        trace.setOnWriteFailure(traceFailure);
    }
    CliPrompter prompter(out, in, options->yes);
    Link link;
    link.InstrumentType = options->type;
    link.setEchoTakenOff(options->echo);
    LineNotePrompter notedPrompter(prompter, link);
    if (options->hasTrace)
        link.setTrafficObserver(&trace.log());
    std::unique_ptr<Port> port;
    bool portLost = false;
    QString lostReason;
    if (needsPort) {
        port = ports.open(options->port, prompter);
        if (!port)
            return exitStatus(Outcome::Failed);
        link.setPort(port.get());
        QObject::connect(port.get(), &Port::broken, [&](const QString &reason) {
            portLost = true;
            lostReason = reason;
        });
    }

    InterruptRoute interrupts;
    Context context{link, notedPrompter, out, err, options->address, prompter, interrupts};
    Outcome outcome = (*run)(context);
    // As the window does: the command's own message, then the port message.
    if (portLost) {
        const QString portMessage = portErrorMessage(lostReason);
        if (!prompter.printed(portMessage))
            prompter.message(portMessage);
        outcome = Outcome::Failed;
    }
    if (port)
        link.closePort();
    trace.log().flush();
    if (trace.failed() && outcome == Outcome::Done)
        outcome = Outcome::Failed;
    return exitStatus(outcome);
}
