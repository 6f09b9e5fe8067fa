// The snapshot command: every setting of a readout into a file, a file compared with the
// readout or with another file, and a file written back onto the readout.
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "link/link.h"
#include "snapshot/snapshotcompare.h"
#include "snapshot/snapshotfile.h"
#include "snapshot/snapshotrestore.h"
#include "snapshot/snapshotsave.h"

#include <optional>

namespace velmora::cli {

namespace {

// The file read and checked, or its problem printed.
std::optional<Snapshot> loadFile(Context &context, const QString &path)
{
    const SnapshotLoad load = loadSnapshotFile(path);
    // The problem is told here, so callers return Failed without a message of their own.
    if (!load.snapshot)
        context.prompter.message(load.problem);
    return load.snapshot;
}

// The instrument types when they differ, then each differing row.
Outcome printDifferences(Context &context, const Snapshot &left, const Snapshot &right)
{
    // An empty line means that both sides have the same instrument type.
    const QString type = instrumentTypeLine(left, right);
    if (!type.isEmpty())
        context.out << type << '\n';
    const QList<CompareRow> differing = differingRows(compareSnapshots(left, right));
    for (const CompareRow &row : differing)
        context.out << rowLine(row) << '\n';
    context.out.flush();
    // True only when neither the type nor a row differs, so the outcome alone tells whether the
    // two sides match.
    return outcomeOf(type.isEmpty() && differing.isEmpty());
}

Run saveRun(const QString &path)
{
    return Run([path](Context &context) {
        const SaveOutcome outcome =
            saveSnapshot(context.link, context.instrument, context.address, path, context.prompter);
        // Asked apart from Done, so the file is named whenever it was written, even if the outcome
        // is another one. The note goes to `err` and keeps `out` free of it.
        if (wroteSettingsFile(outcome))
            context.err << wroteFileText(path) << '\n';
        return outcomeOf(outcome == SaveOutcome::Done);
    });
}

Run diffRun(const QString &path)
{
    return Run([path](Context &context) {
        // The file comes first: with an unreadable one the command ends before the readout is
        // asked for anything.
        const std::optional<Snapshot> file = loadFile(context, path);
        if (!file)
            return Outcome::Failed;
        const std::optional<Snapshot> now =
            readSnapshot(context.link, context.instrument, context.address, context.prompter);
        if (!now)
            return Outcome::Failed;
        // The file is the left side and the readout the right, which fixes the order in the
        // printed rows.
        return printDifferences(context, *file, *now);
    });
}

Run diffFilesRun(const QString &left, const QString &right)
{
    Run run([left, right](Context &context) {
        const std::optional<Snapshot> a = loadFile(context, left);
        // The second file is loaded only after the first succeeded, so one problem is printed at
        // most, and an empty `b` stands for a failure of either.
        const std::optional<Snapshot> b = a ? loadFile(context, right) : std::nullopt;
        if (!b)
            return Outcome::Failed;
        return printDifferences(context, *a, *b);
    });
    // Both sides come from files, so this form runs without a port, unlike the plain diff that
    // parseSnapshot also offers.
    run.needsPort = false;
    return run;
}

Run restoreRun(const QString &path, bool setClock)
{
    return Run([path, setClock](Context &context) {
        const std::optional<Snapshot> file = loadFile(context, path);
        if (!file)
            return Outcome::Failed;
        const RestoreResult result = restoreSnapshot(
            context.link, context.instrument, context.address, *file, setClock, context.prompter,
            [&context](const QString &line) { context.prompter.message(line); });
        // Having nothing to write is a success too: the command can be repeated on a restored
        // readout without failing.
        return outcomeOf(result.outcome == RestoreOutcome::Done ||
                         result.outcome == RestoreOutcome::NothingToWrite);
    });
}

std::optional<Run> parseSnapshot(const QStringList &arguments)
{
    // After this test at(0) and at(1) exist and the first path is not empty, which the branches
    // below rely on.
    if (arguments.size() < 2 || arguments.at(1).isEmpty())
        return std::nullopt;
    const QString verb = arguments.at(0);
    if (verb == QLatin1String("save") && arguments.size() == 2)
        return saveRun(arguments.at(1));
    if (verb == QLatin1String("diff") && arguments.size() == 2)
        return diffRun(arguments.at(1));
    // The number of words tells the two diffs apart: one path compares with the readout, two
    // compare files. An empty second path is refused and does not fall back to the readout.
    if (verb == QLatin1String("diff") && arguments.size() == 3 && !arguments.at(2).isEmpty())
        return diffFilesRun(arguments.at(1), arguments.at(2));
    if (verb == QLatin1String("restore") && arguments.size() == 2)
        return restoreRun(arguments.at(1), false);
    // The flag is accepted only after the path, and without it the restore is told to leave the
    // clock alone.
    if (verb == QLatin1String("restore") && arguments.size() == 3 &&
        arguments.at(2) == QLatin1String("--set-clock"))
        return restoreRun(arguments.at(1), true);
    return std::nullopt;
}

} // namespace

QList<Command> snapshotCommands()
{
    return {{QStringLiteral("snapshot"),
             QStringLiteral("save FILE | diff FILE [FILE2] | restore FILE [--set-clock]"), true,
             parseSnapshot}};
}

} // namespace velmora::cli
