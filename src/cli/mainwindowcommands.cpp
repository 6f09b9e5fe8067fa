// Commands that mirror the main window: the port list, the search, live readings and the reset.
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "link/link.h"
#include "mainwindow/livereadings.h"
#include "mainwindow/portopening.h"
#include "mainwindow/resetsettings.h"
#include "mainwindow/sensorsearch.h"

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

bool noArguments(const QStringList &arguments)
{
    return arguments.isEmpty();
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

bool readArgumentsValid(const QStringList &arguments)
{
    return readCount(arguments).has_value();
}

int listPorts(Context &context)
{
    for (const SerialPortEntry &port : serialPorts())
        context.out << port.name << '\n';
    context.out.flush();
    return kExitOk;
}

int search(Context &context)
{
    const SearchResult result = searchSensors(context.link, context.prompter, [&context] {
        context.err << kSearchingText << '\n';
        context.err.flush();
    });
    if (!result.searched)
        return kExitFailure;
    context.prompter.message(result.listText);
    return result.addresses.isEmpty() ? kExitFailure : kExitOk;
}

int read(Context &context)
{
    const int maxCount = readCount(context.arguments).value_or(0);
    if (!checkLiveReadingStart(context.link, context.address, context.prompter))
        return kExitFailure;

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
    return end == LiveReadings::End::PortLost ? kExitFailure : kExitOk;
}

int reset(Context &context)
{
    const ResetOutcome outcome = resetAllSettings(context.link, context.address, context.prompter);
    return outcome == ResetOutcome::Done ? kExitOk : kExitFailure;
}

} // namespace

QList<Command> mainWindowCommands()
{
    return {
        {QStringLiteral("ports"), QString(), false, noArguments, listPorts},
        {QStringLiteral("search"), QString(), true, noArguments, search},
        {QStringLiteral("read"), QStringLiteral("[--count N]"), true, readArgumentsValid, read},
        {QStringLiteral("reset"), QString(), true, noArguments, reset},
    };
}

} // namespace velmora::cli
