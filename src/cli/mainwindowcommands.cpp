// Commands that mirror the main window: the port list, the search, live readings and the reset.
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "cli/interruptroute.h"
#include "link/filequestion.h"
#include "link/link.h"
#include "ops/readingpass.h"
#include "ops/sensorsearch.h"
#include "ops/serialports.h"
#include "readings/livereadings.h"
#include "readings/readinglog.h"
#include "settings/resetsettings.h"

#include <optional>
#include <utility>

namespace velmora::cli {

namespace {

struct ReadArguments
{
    int count = 0; // 0: no limit
    QString csvPath;
};

// "[--count N] [--csv FILE]" in either order; nothing when the arguments are malformed.
std::optional<ReadArguments> readArguments(const QStringList &arguments)
{
    ReadArguments result;
    bool haveCount = false;
    bool haveCsv = false;
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size())
            return std::nullopt;
        const QString &option = arguments.at(i);
        const QString &value = arguments.at(i + 1);
        if (option == QLatin1String("--count") && !haveCount) {
            bool ok = false;
            result.count = value.toInt(&ok);
            if (!ok || result.count < 1)
                return std::nullopt;
            haveCount = true;
        } else if (option == QLatin1String("--csv") && !haveCsv && !value.isEmpty()) {
            result.csvPath = value;
            haveCsv = true;
        } else {
            return std::nullopt;
        }
    }
    return result;
}

Outcome listPorts(Context &context)
{
    for (const SerialPortEntry &port : serialPorts())
        context.out << portListLine(port) << '\n';
    context.out.flush();
    return Outcome::Done;
}

Outcome search(Context &context)
{
    const SearchResult result = searchSensors(context.link, context.prompter, [&context] {
        context.err << kSearchingText << '\n';
        context.err.flush();
    });
    if (!result.searched)
        return Outcome::Failed;
    context.prompter.message(result.listText);
    return outcomeOf(!result.addresses.isEmpty());
}

Outcome read(Context &context, const ReadArguments &arguments)
{
    const QStringList addresses = addressList(context.address);
    const bool several = addresses.size() > 1;
    if (several) {
        const QString problem = passFitProblem(context.instrument, addresses.size());
        if (!problem.isEmpty()) {
            context.err << "velmora-cli: " << problem << '\n';
            context.err.flush();
            return Outcome::Refused;
        }
    }
    for (const QString &address : addresses) {
        if (!checkLiveReadingStart(context.link, address, context.prompter))
            return Outcome::Failed;
    }

    ReadingLog log;
    if (!arguments.csvPath.isEmpty() && !log.open(arguments.csvPath)) {
        context.prompter.message(log.failureMessage());
        return Outcome::Failed;
    }
    bool logFailed = false;

    const QString address = context.address;
    LiveReadings readings(
        context.link, context.instrument, [address] { return address; }, context.prompter);
    readings.setMaxCount(arguments.count);
    if (several)
        readings.setAddresses(addresses);
    readings.setOnLine([&context](const QString &line) {
        context.out << line << '\n';
        context.out.flush();
    });
    // What the line showed goes beside the readings, once.
    bool noted = false;
    readings.setOnNote([&context, &noted](const QString &note) {
        if (std::exchange(noted, true))
            return;
        context.err << note << '\n';
        context.err.flush();
    });
    readings.setOnReading([&](const LiveReading &reading) {
        // A log that cannot be written stops; the readings go on.
        if (log.isOpen() && !log.append(reading)) {
            logFailed = true;
            context.prompter.message(log.failureMessage());
        }
    });
    // Ctrl+C or a request to terminate ends the readings as the Stop button does.
    const InterruptRoute::Scope interruptible = context.interrupts.stopWith(
        [&readings] { readings.stop(); }, InterruptRoute::Catches::InterruptAndTermination);
    const LiveReadings::End end = readings.run();
    // A log still open holds every line of the run, however the readings ended (a log that
    // could not be written has closed itself and said so).
    if (log.isOpen()) {
        log.close();
        context.err << wroteFileText(arguments.csvPath) << '\n';
        context.err.flush();
    }
    // Any reading that failed (" CommError", a failed Z value, "Address Error") fails the run,
    // and so does a log that stopped.
    return outcomeOf(end != LiveReadings::End::PortLost && readings.failures() == 0 && !logFailed);
}

Outcome reset(Context &context)
{
    return outcomeOf(resetAllSettings(context.link, context.instrument, context.address,
                                      context.prompter) == ResetOutcome::Done);
}

std::optional<Run> parseRead(const QStringList &arguments)
{
    const std::optional<ReadArguments> parsed = readArguments(arguments);
    if (!parsed)
        return std::nullopt;
    return Run([parsed = *parsed](Context &context) { return read(context, parsed); });
}

} // namespace

QList<Command> mainWindowCommands()
{
    return {
        {QStringLiteral("ports"), QString(), false, withoutArguments(listPorts)},
        {QStringLiteral("search"), QString(), true, withoutArguments(search)},
        {QStringLiteral("read"), QStringLiteral("[--count N] [--csv FILE]"), true, parseRead},
        {QStringLiteral("reset"), QString(), true, withoutArguments(reset)},
    };
}

} // namespace velmora::cli
