// velmora-collector: the options, the configuration's checks, and the run until terminated.
#include "collector/collector.h"
#include "collector/config.h"
#include "collector/passfit.h"
#include "collector/status.h"
#include "collector/termination.h"

#include "ops/ports.h"
#include "ops/programoptions.h"
#include "sim/simulatedport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

using namespace velmora::collector;

// Parses the command line, settles on one of three modes and turns each outcome into an exit code.
// --check and --status do their work and return at once, while --config hands over to a Collector
// and stays in the event loop. Each mode first passes its file through checkedConfig(), so neither
// printStatus() nor the Collector sees a configuration that was refused. In a collecting run a
// termination request goes to Collector::stop, and the loop ends when the collector reports that
// it has finished.
constexpr int kExitFailed = 1;
// Covers a refused configuration as well as a bad command line; 1 is left for a status or a start
// that fails after the configuration passed.
constexpr int kExitUsage = 2;

// The configuration with every field and every bus's pass checked; nothing after the problem
// went to standard error.
std::optional<CollectorConfig> checkedConfig(const QString &path, QTextStream &err)
{
    QString problem;
    std::optional<CollectorConfig> config = loadConfig(path, &problem);
    if (!config) {
        err << "velmora-collector: " << problem << '\n';
        return std::nullopt;
    }
    // The loop goes on after a refusal, so one run reports each bus that does not fit instead of
    // just the first.
    bool fits = true;
    for (const BusConfig &bus : config->buses) {
        const QString refusal = passFitProblem(bus, config->schedule);
        if (!refusal.isEmpty()) {
            err << "velmora-collector: " << path << ": " << refusal << '\n';
            fits = false;
        }
    }
    if (!fits)
        return std::nullopt;
    return config;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-collector"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    // The description is printed as it stands: wrapped here as the option lines are.
    parser.setApplicationDescription(velmora::wrappedText(
        QStringLiteral("Collects a station's pendulum readouts unattended, as configured in FILE: "
                       "live readings at ten-second boundaries, stored records, clock checks, "
                       "into the station's SQLite file and the remote sinks it names."),
        0));
    const QCommandLineOption configOption(QStringLiteral("config"),
                                          QStringLiteral("Collect as FILE configures."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption databaseOption(
        QStringLiteral("database"),
        QStringLiteral("The station's SQLite file, in place of the one FILE names."),
        QStringLiteral("FILE"));
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Check the configuration FILE and exit."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption statusOption(
        QStringLiteral("status"),
        QStringLiteral("Print, per bus and readout, the last reading and failure, and the rows "
                       "waiting in the outbox, of the station FILE configures."),
        QStringLiteral("FILE"));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                           QStringLiteral("Log a line for every reading."));
    parser.addOptions({configOption, databaseOption, checkOption, statusOption, verboseOption});
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();

    const auto usage = [&](const QString &text) {
        err << "velmora-collector: " << text << '\n'
            << "usage: velmora-collector --config FILE [--database FILE] [--verbose] | --check "
               "FILE | --status FILE [--database FILE] | --help | --version\n";
        return kExitUsage;
    };
    // parse() only reports what it finds, where process() would print and exit by itself; that
    // keeps the messages and exit codes in this function. Help and version come before the mode
    // count, so they work without a mode.
    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser.errorText());
    if (parser.isSet(helpOption)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(versionOption)) {
        out << "velmora-collector " << VELMORA_VERSION << '\n';
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usage(QStringLiteral("unexpected argument ") + parser.positionalArguments().first());
    // Each option counts as 0 or 1: none gives 0 and --config with --check gives 2, and both are
    // refused.
    const int modes = int(parser.isSet(configOption)) + int(parser.isSet(checkOption)) +
                      int(parser.isSet(statusOption));
    if (modes != 1)
        return usage(QStringLiteral("give one of --config, --check and --status"));

    if (parser.isSet(checkOption)) {
        const QString path = parser.value(checkOption);
        const std::optional<CollectorConfig> config = checkedConfig(path, err);
        if (!config)
            return kExitUsage;
        int readouts = 0;
        for (const BusConfig &bus : config->buses)
            readouts += int(bus.readouts.size());
        out << path << ": good: station " << config->station << ", " << config->buses.size()
            << " buses, " << readouts << " readouts\n";
        return 0;
    }

    const QString path =
        parser.isSet(statusOption) ? parser.value(statusOption) : parser.value(configOption);
    const std::optional<CollectorConfig> config = checkedConfig(path, err);
    if (!config)
        return kExitUsage;
    // The override holds for collecting and for --status, so both can be pointed at the same file.
    const QString database =
        parser.isSet(databaseOption) ? parser.value(databaseOption) : config->database;

    if (parser.isSet(statusOption)) {
        QString problem;
        if (!printStatus(*config, database, out, &problem)) {
            err << "velmora-collector: " << problem << '\n';
            return kExitFailed;
        }
        return 0;
    }

    // The stream buffers its text and could hold it until main returns, which in a collecting run
    // is after the stop.
    err.flush();
    // The built-in simulated bus "sim" beside the serial ports, its readouts of the bus's type.
    const BusPortMaker makePort = [](const QString &port, int instrumentType) {
        // A fresh registry per call, because the maker registered for the simulated port is bound
        // to this bus's instrument type. A shared one would have to serve buses of different types
        // under the same name.
        velmora::PortRegistry ports;
        ports.add(sim::kSimulatedPortName,
                  [instrumentType] { return sim::makeSimulatedBusPort(instrumentType); });
        return ports.make(port);
    };
    Collector collector(*config, makePort, database, parser.isSet(verboseOption));
    Termination termination;
    // The chain is set up before start(): a termination stops the collector, its finished signal
    // quits the application, and exec() then returns 0. Quitting straight from the termination
    // would leave the loop before the collector had reported its end.
    QObject::connect(&termination, &Termination::requested, &collector, &Collector::stop);
    QObject::connect(&collector, &Collector::finished, &app, &QCoreApplication::quit);
    QString problem;
    if (!collector.start(&problem)) {
        err << "velmora-collector: " << problem << '\n';
        return kExitFailed;
    }
    return app.exec();
}
