// Commands that mirror the main window: the port list, the search, live readings and the reset.
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "link/link.h"
#include "mainwindow/livereadings.h"
#include "mainwindow/resetsettings.h"
#include "mainwindow/sensorsearch.h"
#include "ops/serialports.h"

#include <csignal>
#include <optional>

namespace velmora::cli {

namespace {

LiveReadings *g_liveReadings = nullptr;

extern "C" void stopLiveReadings(int)
{
    // Only an atomic store: safe inside a signal handler. The loop sees it within a second.
    if (g_liveReadings)
        g_liveReadings->stop();
}

// The N of "[--count N]": 0 when it is not given (no limit), nothing when the arguments are
// malformed.
std::optional<int> readCount(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return 0;
    if (arguments.size() != 2 || arguments.at(0) != QLatin1String("--count"))
        return std::nullopt;
    bool ok = false;
    const int count = arguments.at(1).toInt(&ok);
    if (!ok || count < 1)
        return std::nullopt;
    return count;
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

Outcome read(Context &context, int maxCount)
{
    if (!checkLiveReadingStart(context.link, context.address, context.prompter))
        return Outcome::Failed;

    const QString address = context.address;
    LiveReadings readings(
        context.link, [address] { return address; }, context.prompter);
    readings.setMaxCount(maxCount);
    readings.setOnLine([&context](const QString &line) {
        context.out << line << '\n';
        context.out.flush();
    });
    g_liveReadings = &readings;
    auto previousInt = std::signal(SIGINT, stopLiveReadings);
    auto previousTerm = std::signal(SIGTERM, stopLiveReadings);
    const LiveReadings::End end = readings.run();
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    g_liveReadings = nullptr;
    // Any reading that failed (" CommError", a failed Z value, "Address Error") fails the run.
    return outcomeOf(end != LiveReadings::End::PortLost && readings.failures() == 0);
}

Outcome reset(Context &context)
{
    return outcomeOf(resetAllSettings(context.link, context.address, context.prompter) ==
                     ResetOutcome::Done);
}

std::optional<Run> parseRead(const QStringList &arguments)
{
    const std::optional<int> count = readCount(arguments);
    if (!count)
        return std::nullopt;
    return Run([maxCount = *count](Context &context) { return read(context, maxCount); });
}

} // namespace

QList<Command> mainWindowCommands()
{
    return {
        {QStringLiteral("ports"), QString(), false, withoutArguments(listPorts)},
        {QStringLiteral("search"), QString(), true, withoutArguments(search)},
        {QStringLiteral("read"), QStringLiteral("[--count N]"), true, parseRead},
        {QStringLiteral("reset"), QString(), true, withoutArguments(reset)},
    };
}

} // namespace velmora::cli
