// Reading every setting into a file.
#include "snapshot/snapshotsave.h"

#include "link/link.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "link/regularfile.h"
#include "ops/filereplace.h"
#include "ops/portcheck.h"
#include "snapshot/snapshotfile.h"

#include <QCoreApplication>

#include <QFileInfo>

namespace velmora {

// Saves in a fixed order of checks, question, reading and writing, with an outcome for each way it
// can end. The path is tested and the replacement of an existing file agreed before the settings
// are read, so a refusal costs no full reading. A snapshot with failed entries is still written,
// and the call then ends as Incomplete. The printable form of the path is for messages, while the
// path itself goes to the file functions.
SaveOutcome saveSnapshot(Link &link, const Instrument &instrument, const QString &addressText,
                         const ChosenFile &file, Prompter &prompter)
{
    const QString &path = file.path;
    const QString shownPath = printableFileText(path);
    if (!readyToSend(link, addressText, prompter))
        return SaveOutcome::NotSent;
    // Only a regular file is replaced: a device or a FIFO at the name is never written.
    if (const QString problem = writableTargetProblem(path); !problem.isEmpty()) {
        prompter.message(QCoreApplication::translate("SnapshotMessages", "Cannot write %1: %2")
                             .arg(shownPath, problem));
        return SaveOutcome::WriteFailed;
    }
    // The old file stays until the new one is complete.
    if (QFileInfo::exists(path) && !file.replaceAgreed &&
        !prompter.askDestructive(overwriteQuestion()))
        return SaveOutcome::Declined;
    const std::optional<Snapshot> snapshot = readSnapshot(link, instrument, addressText, prompter);
    // Returns before the file is written, so an existing one keeps its contents when no snapshot
    // comes back.
    if (!snapshot)
        return SaveOutcome::NotSent;
    QString reason;
    if (!writeSnapshotFile(path, *snapshot, &reason)) {
        prompter.message(QCoreApplication::translate("SnapshotMessages", "Cannot write %1: %2")
                             .arg(shownPath, reason));
        return SaveOutcome::WriteFailed;
    }
    const QList<SnapshotEntry> failures = snapshot->failures();
    QStringList lines;
    for (const SnapshotEntry &entry : failures)
        lines.append(QCoreApplication::translate("SnapshotMessages", "%1: not read (%2)")
                         .arg(settingCaption(entry.id), entry.message));
    if (failures.isEmpty()) {
        prompter.message(
            QCoreApplication::translate("SnapshotMessages", "Settings saved to %1").arg(shownPath));
        return SaveOutcome::Done;
    }
    lines.append(QCoreApplication::translate("SnapshotMessages",
                                             "Settings saved to %1; %2 setting(s) could not be "
                                             "read.")
                     .arg(shownPath, QString::number(failures.size())));
    // The failed settings and the summary go out as one message with the summary last: two
    // failures give three lines.
    prompter.message(lines.join(QStringLiteral("\r\n")));
    return SaveOutcome::Incomplete;
}

} // namespace velmora
