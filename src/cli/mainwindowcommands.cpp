// Commands that mirror the main window: the port list, the search, live readings and the reset.
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "link/link.h"
#include "mainwindow/livereadings.h"
#include "mainwindow/portopening.h"
#include "mainwindow/resetsettings.h"
#include "mainwindow/sensorsearch.h"

#include <csignal>

namespace velmora::cli {

namespace {

LiveReadings *g_liveReadings = nullptr;

extern "C" void stopLiveReadings(int)
{
    // Only an atomic store: safe inside a signal handler. The loop sees it within a second.
    if (g_liveReadings)
        g_liveReadings->stop();
}

int listPorts(Context &context)
{
    if (!context.arguments.isEmpty())
        return kExitUsage;
    for (const QString &name : serialPortNames())
        context.out << name << '\n';
    context.out.flush();
    return kExitOk;
}

int search(Context &context)
{
    if (!context.arguments.isEmpty())
        return kExitUsage;
    context.err << kSearchingText << '\n';
    context.err.flush();
    const SearchResult result = searchSensors(context.link, context.prompter);
    if (!result.searched)
        return kExitFailure;
    context.prompter.message(result.listText);
    return result.addresses.isEmpty() ? kExitFailure : kExitOk;
}

int read(Context &context)
{
    int maxCount = 0;
    const QStringList &args = context.arguments;
    if (args.size() == 2 && args.at(0) == QLatin1String("--count")) {
        bool ok = false;
        maxCount = args.at(1).toInt(&ok);
        if (!ok || maxCount < 1)
            return kExitUsage;
    } else if (!args.isEmpty()) {
        return kExitUsage;
    }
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
    if (!context.arguments.isEmpty())
        return kExitUsage;
    const ResetOutcome outcome = resetAllSettings(context.link, context.address, context.prompter);
    return outcome == ResetOutcome::Done ? kExitOk : kExitFailure;
}

} // namespace

QList<Command> mainWindowCommands()
{
    return {
        {QStringLiteral("ports"), QString(), false, listPorts},
        {QStringLiteral("search"), QString(), true, search},
        {QStringLiteral("read"), QStringLiteral("[--count N]"), true, read},
        {QStringLiteral("reset"), QString(), true, reset},
    };
}

} // namespace velmora::cli
