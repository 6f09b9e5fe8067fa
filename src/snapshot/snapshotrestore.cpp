// Restoring a settings file through the settings windows' own set operations.
#include "snapshot/snapshotrestore.h"

#include "autoread/autoreading.h"
#include "link/link.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "link/translated.h"
#include "settings/clocksetting.h"
#include "settings/inversion.h"
#include "settings/offsets.h"
#include "settings/readouttarget.h"
#include "settings/stitching.h"
#include "settings/wireparameters.h"
#include "snapshot/quietprompter.h"
#include "snapshot/snapshotfile.h"

namespace velmora {

namespace {

// Turns the differences between a saved file and the readout into writes, runs them and checks the
// outcome. restoreSnapshot reads the readout and hands both snapshots to planRestore, which
// returns the steps and a line for what it leaves out. A step holds its settings, the text of the
// change and a closure with its own copies of the values, so the plan no longer depends on the
// snapshots once built. Steps run in list order up to the first failure; after a full run a second
// reading is compared with the file.
const QList<SettingId> kWireIds{SettingId::Diameter, SettingId::PermittedError,
                                SettingId::SelfCalibration};

// The file's value of a setting when it can be written: present, read when saved.
std::optional<QString> fileValue(const Snapshot &file, SettingId id)
{
    // A missing entry and one whose read failed both give nullopt. An entry that was read as empty
    // text still comes back as a value, so callers test the optional and not the text.
    const SnapshotEntry *entry = file.entry(id);
    if (!entry || entry->failed)
        return std::nullopt;
    return entry->value;
}

// A missing entry gives an empty text here, so the readout's side can be compared without a test
// for null. restoreSnapshot has already turned away a readout with failed restorable settings
// before these values are used.
QString nowValue(const Snapshot &now, SettingId id)
{
    const SnapshotEntry *entry = now.entry(id);
    return entry ? entry->value : QString();
}

// The three texts go into one arg() call, which fills the places in a single pass. A value that
// itself contains "%2" is therefore shown as it is and not replaced.
QString changeLine(SettingId id, const QString &from, const QString &to)
{
    return QCoreApplication::translate("SnapshotMessages", "%1: %2 -> %3")
        .arg(settingCaption(id), printableFileText(from), printableFileText(to));
}

// The list position of the file's interval, -1 when the list has none.
int fileInterval(const Snapshot &file)
{
    const SnapshotEntry *entry = file.entry(SettingId::AutoReading);
    // The position comes from the entry's autoReading detail and not from its value text, so an
    // entry without that detail gives -1 just as a missing entry does.
    return entry && entry->autoReading ? intervalOfSetting(*entry->autoReading) : -1;
}

// The step that writes one setting whose file value differs from the readout's.
std::optional<RestoreStep> singleStep(const Snapshot &file, SettingId id, const QString &value)
{
    // The change text stays empty here; planRestore fills it in. The closures run after this
    // function has returned, so they capture by value: a reference to `value` or `file` could
    // dangle by then.
    RestoreStep step;
    step.ids = {id};
    // Used by the correction switch and the inversions; a text other than kTrueText means off.
    const bool on = value == kTrueText;
    switch (id) {
    case SettingId::CorrectionSwitch:
        step.write = [on](Link &link, const QString &address, Prompter &prompter) {
            return setCorrectionSwitch(ReadoutTarget(link, address, prompter), on);
        };
        return step;
    case SettingId::OffsetX:
    case SettingId::OffsetY:
    case SettingId::OffsetZ:
        step.write = [id, value](Link &link, const QString &address, Prompter &prompter) {
            return setOffset(ReadoutTarget(link, address, prompter), axisOf(id), value);
        };
        return step;
    case SettingId::InvertX:
    case SettingId::InvertY:
    case SettingId::InvertZ:
    case SettingId::Swap:
        // Swap goes through the same operation as the three axes, with invertTargetOf(id) choosing
        // what is written.
        step.write = [id, on](Link &link, const QString &address, Prompter &prompter) {
            return setInvert(ReadoutTarget(link, address, prompter), invertTargetOf(id), on);
        };
        return step;
    case SettingId::AutoReading: {
        const int interval = fileInterval(file);
        // planRestore has already skipped a file whose interval is not in the list; this keeps -1
        // away from the set operation if the function is called without that test.
        if (interval < 0)
            return std::nullopt;
        step.write = [interval](Link &link, const QString &address, Prompter &prompter) {
            return setAutoReadingMode(link, address, interval, prompter) == AutoSetOutcome::Done;
        };
        return step;
    }
    case SettingId::Stitching:
        step.write = [value](Link &link, const QString &address, Prompter &prompter) {
            return setStitching(ReadoutTarget(link, address, prompter), value);
        };
        return step;
    default:
        // The wire parameters would end here, because they share a frame and wireStep builds it.
        // The caller adds no step for nullopt.
        return std::nullopt;
    }
}

// The wire parameters go out in one frame: the file's values where it has them, the readout's
// own for the rest. The field edition does not show self calibration, so the readout keeps
// the state it has rather than the list's preset.
std::optional<RestoreStep> wireStep(const Snapshot &file, const Snapshot &now,
                                    const QList<SettingId> &present)
{
    QStringList changes;
    QList<SettingId> ids;
    for (SettingId id : kWireIds) {
        const std::optional<QString> value = fileValue(file, id);
        // Leaves out a setting that is not shown, has no file value or already agrees. With a
        // diameter of 12 in the file and 10 in the readout, and the other two equal, ids ends up
        // holding Diameter alone, though the frame still carries all three values.
        if (!present.contains(id) || !value || sameValue(id, *value, nowValue(now, id)))
            continue;
        ids.append(id);
        changes.append(changeLine(id, nowValue(now, id), *value));
    }
    // No difference means no frame, even when the file holds all the wire parameters.
    if (ids.isEmpty())
        return std::nullopt;
    const QString diameter =
        fileValue(file, SettingId::Diameter).value_or(nowValue(now, SettingId::Diameter));
    const QString error = fileValue(file, SettingId::PermittedError)
                              .value_or(nowValue(now, SettingId::PermittedError));
    bool selfCalibration = false;
    if (present.contains(SettingId::SelfCalibration)) {
        // The text becomes a bool here: kYesText is on, and other text, an empty one included, is
        // off.
        selfCalibration = fileValue(file, SettingId::SelfCalibration)
                              .value_or(nowValue(now, SettingId::SelfCalibration)) == kYesText;
    } else {
        // A self calibration entry in the file is not used here, as planRestore reports it as
        // skipped. If the readout's own state is not known either, off is sent.
        selfCalibration = now.readoutSelfCalibration.value_or(false);
    }
    RestoreStep step;
    step.ids = ids;
    step.change = changes.join(QStringLiteral("; "));
    // Copies the three values, so the step can run after `file` and `now` are gone.
    step.write = [=](Link &link, const QString &address, Prompter &prompter) {
        return setWireParameters(ReadoutTarget(link, address, prompter), diameter, error,
                                 selfCalibration);
    };
    return step;
}

// Gives the first reason that fits, so the order counts: a setting the type lacks is reported as
// such even when the file lacks it too. The last text is reached by elimination: planRestore asks
// about unwritable settings, and once type, edition, entry and read are ruled out, an interval of
// -1 is what remains. A new ground for skipping in planRestore needs its own test here.
QString skipReason(const Snapshot &file, SettingId id, const Instrument &target, bool userEdition)
{
    if (!typeHas(target, id))
        return QCoreApplication::translate("SnapshotMessages",
                                           "instrument type %1 has no such setting")
            .arg(target.type);
    if (!editionShows(userEdition, id))
        return QCoreApplication::translate("SnapshotMessages", "the %1 edition does not show it")
            .arg(kEdition);
    const SnapshotEntry *entry = file.entry(id);
    if (!entry)
        return QCoreApplication::translate("SnapshotMessages", "the file does not hold it");
    if (entry->failed)
        return QCoreApplication::translate("SnapshotMessages",
                                           "it was not read when the file was saved");
    return QCoreApplication::translate("SnapshotMessages", "the interval list has no such entry");
}

// Covers the steps from `from` up to but not including `to`: i, i + 1 names one step, and 0, 0
// gives an empty list. A wire step can add up to three names.
QStringList captions(const QList<RestoreStep> &steps, qsizetype from, qsizetype to)
{
    QStringList names;
    for (qsizetype i = from; i < to; ++i) {
        for (SettingId id : steps.at(i).ids)
            names.append(settingCaption(id));
    }
    return names;
}

// The list is empty when the very first step fails, and the account then reads "Written: nothing."
QString listText(const QStringList &names)
{
    return names.isEmpty() ? QCoreApplication::translate("SnapshotMessages", "nothing")
                           : names.join(QStringLiteral(", "));
}

} // namespace

// Walks allSettings() once, and the steps keep that order. It sends nothing itself: it works on
// the two snapshots, and the closures wait until restoreSnapshot runs them.
RestorePlan planRestore(const Snapshot &file, const Snapshot &now, const Instrument &target,
                        bool userEdition, bool setClock)
{
    RestorePlan plan;
    const QList<SettingId> present = settingsOf(target, userEdition);
    bool wireDone = false;
    for (const SettingInfo &info : allSettings()) {
        if (!info.restorable)
            continue;
        const SettingId id = info.id;
        const bool inFile = file.entry(id) != nullptr;
        const std::optional<QString> value = fileValue(file, id);
        // The interval test belongs here because an automatic-reading entry can have a readable
        // value, such as fixed daily times, and still match no entry of the interval list.
        const bool writable = present.contains(id) && value &&
                              (id != SettingId::AutoReading || fileInterval(file) >= 0);
        if (!writable) {
            // A setting that neither the file nor the target has is passed over without a line. If
            // the file holds it but the target lacks it, or the other way round, the user is told
            // why it is left out.
            if (inFile || present.contains(id)) {
                //: Starts with "%1:": a skipped setting is found by its caption and colon.
                plan.skipped.append(
                    QCoreApplication::translate("SnapshotMessages", "%1: skipped, %2")
                        .arg(settingCaption(id), skipReason(file, id, target, userEdition)));
            }
            continue;
        }
        if (kWireIds.contains(id)) {
            // The first writable wire setting builds the step for all of them. The flag is set
            // before wireStep answers, so a result of no difference is not worked out again at the
            // next wire setting.
            if (!wireDone) {
                wireDone = true;
                if (std::optional<RestoreStep> step = wireStep(file, now, present))
                    plan.steps.append(*step);
            }
            continue;
        }
        // Uses the same sameValue test as wireStep, so both paths agree on what counts as a
        // difference.
        if (sameValue(id, *value, nowValue(now, id)))
            continue;
        if (std::optional<RestoreStep> step = singleStep(file, id, *value)) {
            step->change = changeLine(id, nowValue(now, id), *value);
            plan.steps.append(*step);
        }
    }
    // Added without comparing anything, so a restore with `setClock` has at least one step even
    // when the other settings agree, and it still asks its question.
    if (setClock) {
        RestoreStep clock;
        clock.ids = {SettingId::Clock};
        clock.change = QCoreApplication::translate("SnapshotMessages", "%1: %2")
                           .arg(settingCaption(SettingId::Clock),
                                translated("SnapshotMessages", kSetClockOffer));
        // Captures nothing, as the step takes no value from the file. An outcome other than Done
        // counts as a failed step.
        clock.write = [](Link &link, const QString &address, Prompter &prompter) {
            return setReadoutClock(ReadoutTarget(link, address, prompter)) == ClockOutcome::Done;
        };
        plan.steps.append(clock);
    }
    return plan;
}

// The result starts as NotSent and keeps that on the early returns before the plan is made. From
// there on, each way out sets its own outcome.
RestoreResult restoreSnapshot(Link &link, const Instrument &instrument, const QString &addressText,
                              const Snapshot &file, bool setClock, Prompter &prompter,
                              const RestoreReport &report)
{
    RestoreResult result;
    const std::optional<Snapshot> now = readSnapshot(link, instrument, addressText, prompter);
    if (!now)
        return result;
    // A different address is reported but does not stop the restore. The writes go to
    // `addressText`, whatever address the file names.
    if (now->address != file.address) {
        report(QCoreApplication::translate("SnapshotMessages",
                                           "The file was saved from address %1; it is written "
                                           "to the readout at address %2.")
                   .arg(file.address)
                   .arg(now->address));
    }
    if (now->instrumentType != file.instrumentType) {
        report(QCoreApplication::translate("SnapshotMessages",
                                           "The file is of instrument type %1; it is written to "
                                           "instrument type %2.")
                   .arg(file.instrumentType)
                   .arg(now->instrumentType));
    }
    // A restorable setting that could not be read has no value to compare with, so the whole
    // restore stops before the first write. Failed settings that are not restorable do not stop
    // it.
    for (const SnapshotEntry &failed : now->failures()) {
        if (!settingInfo(failed.id).restorable)
            continue;
        report(
            QCoreApplication::translate(
                "SnapshotMessages", "The readout could not be read (%1: %2); nothing was written.")
                .arg(settingCaption(failed.id), failed.message));
        return result;
    }
    const RestorePlan plan = planRestore(file, *now, instrument, isUserEdition(), setClock);
    for (const QString &line : plan.skipped)
        report(line);
    if (!setClock) {
        report(QCoreApplication::translate("SnapshotMessages", "%1: not written; offered: %2")
                   .arg(settingCaption(SettingId::Clock),
                        translated("SnapshotMessages", kSetClockOffer)));
    }
    if (plan.steps.isEmpty()) {
        report(QCoreApplication::translate(
            "SnapshotMessages", "Nothing to write: the readout's settings agree with the file."));
        result.outcome = RestoreOutcome::NothingToWrite;
        // Nothing was written, so the first reading still holds and serves for the comparison
        // without a second one.
        result.after = compareSnapshots(file, *now);
        return result;
    }
    for (const RestoreStep &step : plan.steps)
        report(QCoreApplication::translate("SnapshotMessages", "To write: %1").arg(step.change));
    if (!prompter.askDestructive(
            QCoreApplication::translate("SnapshotMessages",
                                        "Write %1 setting(s) to the readout at address %2?")
                .arg(plan.steps.size())
                .arg(now->address))) {
        result.outcome = RestoreOutcome::Declined;
        return result;
    }
    for (qsizetype i = 0; i < plan.steps.size(); ++i) {
        const RestoreStep &step = plan.steps.at(i);
        // The one question was asked: the operations' own questions are answered Yes.
        QuietPrompter quiet(true);
        // Each step gets a new QuietPrompter, so lastMessage() cannot carry over text from the
        // step before. The returned bool decides success; the message is just for the account.
        const bool ok = step.write(link, addressText, quiet);
        const QString names = captions(plan.steps, i, i + 1).join(QStringLiteral(", "));
        if (!ok) {
            report(QCoreApplication::translate("SnapshotMessages", "%1: not written (%2)")
                       .arg(names, quiet.lastMessage()));
            // The failing step counts as not written. With three steps and a failure at i = 1, the
            // ranges are 0 to 1 for written and 1 to 3 for not written. Earlier writes are not
            // taken back.
            report(QCoreApplication::translate("SnapshotMessages", "Written: %1.")
                       .arg(listText(captions(plan.steps, 0, i))));
            report(QCoreApplication::translate("SnapshotMessages", "Not written: %1.")
                       .arg(listText(captions(plan.steps, i, plan.steps.size()))));
            result.outcome = RestoreOutcome::Failed;
            return result;
        }
        report(QCoreApplication::translate("SnapshotMessages", "%1: written (%2)")
                   .arg(names, quiet.lastMessage()));
    }
    // Read again: what was written must now agree with the file.
    const std::optional<Snapshot> after = readSnapshot(link, instrument, addressText, prompter);
    // The steps went through but cannot be confirmed, so this does not end as Done. `after` stays
    // empty, which tells the window to keep its rows.
    if (!after) {
        result.outcome = RestoreOutcome::StillDiffers;
        return result;
    }
    result.after = compareSnapshots(file, *after);
    QStringList skippedNames;
    QStringList differing;
    for (const CompareRow &row : differingRows(result.after)) {
        // A setting one side lacks cannot be written; the plan listed it as skipped.
        bool skipped = row.state == RowState::OneSided;
        // Matches the plan's lines by caption and colon; the colon keeps a caption from matching a
        // longer one that begins with the same words. A translation of the skip line must
        // therefore still begin with "%1:".
        for (const QString &line : plan.skipped)
            skipped = skipped || line.startsWith(settingCaption(row.id) + QStringLiteral(":"));
        if (!skipped)
            differing.append(rowLine(row));
    }
    // Done means that no row differs apart from those the plan skipped or one side lacks, so
    // `after` can still hold differing rows.
    if (differing.isEmpty()) {
        report(QCoreApplication::translate("SnapshotMessages",
                                           "Compared again: the readout agrees with the file."));
        result.outcome = RestoreOutcome::Done;
        return result;
    }
    report(QCoreApplication::translate("SnapshotMessages", "Compared again, still differing:"));
    for (const QString &line : differing)
        report(line);
    result.outcome = RestoreOutcome::StillDiffers;
    return result;
}

} // namespace velmora
