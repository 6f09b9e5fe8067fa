// Commands that mirror the automatic-reading window: auto set, download, delete.
#include "autoread/autoreading.h"
#include "autoread/recorddownload.h"
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "cli/interruptroute.h"
#include "cli/progressline.h"
#include "ops/cancelrequest.h"

#include <optional>

namespace velmora::cli {

namespace {

// "set" and an interval entry as the list shows it; the entry's words may come as one
// argument or several ("20 seconds" or 20 seconds). Without one it is "01 hour".
std::optional<Run> parseAuto(const QStringList &arguments)
{
    if (arguments.isEmpty() || arguments.first() != QLatin1String("set"))
        return std::nullopt;
    const QString entry = arguments.size() > 1 ? arguments.mid(1).join(QLatin1Char(' '))
                                               : intervalTexts().at(kDefaultIntervalIndex);
    const int interval = intervalIndex(entry);
    if (interval < 0)
        return std::nullopt;
    return Run([interval](Context &context) {
        return outcomeOf(setAutoReadingMode(context.link, context.address, interval,
                                            context.prompter) == AutoSetOutcome::Done);
    });
}

std::optional<Run> parseDownload(const QStringList &arguments)
{
    if (arguments.size() != 1 || arguments.first().isEmpty())
        return std::nullopt;
    return Run([path = arguments.first()](Context &context) {
        CancelRequest cancel;
        DownloadHooks hooks;
        hooks.fileName = [path] { return path; };
        // Up to 9,999 records: one line rewritten on a terminal, a line per tenth otherwise.
        ProgressLine line(context.err, standardErrorIsTerminal());
        ProgressEndingPrompter prompter(context.prompter, line);
        hooks.progress = [&line](const DownloadProgress &progress) {
            const bool stopped =
                progress.labelText == downloadStoppedText(progress.total, progress.received);
            line.show(progress.labelText, progress.received, progress.total, progress.elapsedMs,
                      stopped || progress.received == progress.total);
        };
        hooks.stopRequested = [&cancel] { return cancel.requested(); };
        // Ctrl+C is the Cancel button: the download ends after the record in flight, with
        // every record received in the file.
        DownloadResult result;
        {
            const InterruptRoute::Scope interruptible =
                context.interrupts.stopWith([&cancel] { cancel.request(); });
            result =
                downloadRecords(context.link, context.instrument, context.address, prompter, hooks);
        }
        line.end();
        if (!result.path.isEmpty())
            context.err << wroteFileText(result.path) << '\n';
        // A completed download has printed the label's closing text as its last progress line,
        // on standard error; standard output is left to results. Any other end has printed
        // its message.
        return outcomeOf(result.outcome == DownloadOutcome::Done);
    });
}

Outcome deleteRecords(Context &context)
{
    return outcomeOf(deleteStoredRecords(context.link, context.address, context.prompter) ==
                     DeleteOutcome::Done);
}

} // namespace

QList<Command> autoReadCommands()
{
    return {
        {QStringLiteral("auto"), QStringLiteral("set [ENTRY]"), true, parseAuto},
        {QStringLiteral("download"), QStringLiteral("FILE"), true, parseDownload},
        {QStringLiteral("delete"), QString(), true, withoutArguments(deleteRecords)},
    };
}

} // namespace velmora::cli
