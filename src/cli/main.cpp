// velmora-cli: the options before the command, the application object and the port the command
// needs, and the run of the command.
#include "cli/application.h"
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "cli/commandline.h"
#include "cli/interruptroute.h"
#include "link/instrument.h"
#include "link/link.h"
#include "link/printable.h"
#include "ops/language.h"
#include "ops/linenoteprompter.h"
#include "ops/portcheck.h"
#include "ops/ports.h"
#include "ops/programoptions.h"
#include "ops/tracefile.h"
#include "sim/simulatedport.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace {

using namespace velmora;
using namespace velmora::cli;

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
        QTextStream(stdout) << usageText();
        return 0;
    }
    if (options && options->version) {
        QTextStream(stdout) << versionText(QStringLiteral("velmora-cli")) << '\n';
        return 0;
    }
    const std::optional<Command> command = options ? commandNamed(options->command) : std::nullopt;
    const CommandWords words =
        command ? commandWords(*command, options->arguments) : CommandWords{};
    if (command && words.help) {
        QTextStream(stdout) << commandUsageText(*command);
        return 0;
    }
    const std::optional<Run> run =
        command && words.problem.isEmpty() ? command->parse(words.arguments) : std::nullopt;
    cli::ApplicationArguments applicationArguments(argv[0]);
    const std::unique_ptr<QCoreApplication> application =
        makeApplication(run && run->drawsPictures, applicationArguments);
    // No translator at all for the original texts, which scripts compare.
    if (options && options->language != Language::Original)
        applyLanguage(options->language);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);

    // A malformed command line says what it could not take, then the usage: the command's
    // own when the command is known, the whole otherwise.
    auto usageError = [&](const QString &text) {
        err << "velmora-cli: " << text << '\n'
            << (command ? commandUsageText(*command) : usageText());
        err.flush();
        return kExitUsage;
    };
    if (!options)
        return usageError(problem);
    if (!command)
        return usageError(QStringLiteral("unknown command ") + options->command);
    if (!words.problem.isEmpty())
        return usageError(words.problem);
    if (!run)
        return usageError(refusedWordsText(*command, options->arguments));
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
    const Instrument instrument{options->type};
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
    Context context{link, instrument,       notedPrompter, out,
                    err,  options->address, prompter,      interrupts};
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
