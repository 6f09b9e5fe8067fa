// Reading a readout's settings with the settings windows' own queries.
#include "snapshot/snapshot.h"

#include "link/link.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "link/translated.h"
#include "ops/address.h"
#include "ops/exchange.h"
#include "ops/portcheck.h"
#include "settings/inversion.h"
#include "settings/offsets.h"
#include "settings/readouttarget.h"
#include "settings/references.h"
#include "settings/stitching.h"
#include "settings/wireparameters.h"
#include "snapshot/quietprompter.h"

namespace velmora {

namespace {

// One read of the snapshot: runs a window's query with a quiet prompter and keeps the value it
// returns.
class SnapshotReader
{
public:
    // The link and the snapshot are held by reference and must outlive the reader; the address is
    // copied.
    SnapshotReader(Link &link, const QString &address, Snapshot &snapshot)
        : m_link(link), m_address(address), m_snapshot(snapshot)
    {
    }

    // Appends the result for one id to the snapshot. Most ids add one entry; Diameter adds two or
    // three, and the other wire settings add none of their own.
    void read(SettingId id, const QList<SettingId> &present);

private:
    // The returned reference points into the entry list and is good only until the next append, so
    // callers fill in the extra fields at once.
    SnapshotEntry &add(SettingId id, const QString &value)
    {
        SnapshotEntry entry;
        entry.id = id;
        entry.value = value;
        m_snapshot.entries.append(entry);
        return m_snapshot.entries.last();
    }
    void fail(SettingId id, const QuietPrompter &quiet)
    {
        // The value stays empty and the last text the query showed becomes the message. A query
        // that failed without a text gets the general communication error.
        SnapshotEntry &entry = add(id, QString());
        entry.failed = true;
        entry.message = quiet.lastMessage().isEmpty() ? commErrorText() : quiet.lastMessage();
    }
    // Pass the same prompter that fail() is given afterwards, as the query's messages are looked
    // up there.
    ReadoutTarget target(QuietPrompter &quiet) const
    {
        return ReadoutTarget(m_link, m_address, quiet);
    }
    void readWire(const QList<SettingId> &present);

    Link &m_link;
    QString m_address;
    Snapshot &m_snapshot;
};

// One query gives the three wire settings.
void SnapshotReader::readWire(const QList<SettingId> &present)
{
    QuietPrompter quiet;
    const std::optional<WireParameters> wire = queryWireParameters(target(quiet));
    const bool withSelfCalibration = present.contains(SettingId::SelfCalibration);
    // One failed query marks each wire setting as failed, all with the same message, so the
    // snapshot has the same entries as after a successful read.
    if (!wire) {
        fail(SettingId::Diameter, quiet);
        fail(SettingId::PermittedError, quiet);
        if (withSelfCalibration)
            fail(SettingId::SelfCalibration, quiet);
        return;
    }
    add(SettingId::Diameter, wire->diameter);
    add(SettingId::PermittedError, wire->permittedError);
    if (withSelfCalibration)
        add(SettingId::SelfCalibration, wire->selfCalibration ? kYesText : kNoText);
    // Set whether or not an entry was added above. After a failed query it stays empty, which
    // differs from a self calibration read as off.
    m_snapshot.readoutSelfCalibration = wire->selfCalibration;
}

void SnapshotReader::read(SettingId id, const QList<SettingId> &present)
{
    // A new prompter for each setting keeps the message of an earlier query from being reported as
    // the reason for this one.
    QuietPrompter quiet;
    switch (id) {
    case SettingId::Diameter:
        return readWire(present);
    case SettingId::PermittedError:
    // Already added by readWire() when Diameter was read. This counts on Diameter being in the
    // list, which settingsOf() ensures for every type and edition.
    case SettingId::SelfCalibration:
        return;
    case SettingId::CorrectionSwitch: {
        const std::optional<bool> on = queryCorrectionSwitch(target(quiet));
        // Tests whether there was an answer, not the state: a switch read as off is a success and
        // is stored as "False".
        if (!on)
            return fail(id, quiet);
        add(id, *on ? kTrueText : kFalseText);
        return;
    }
    case SettingId::OffsetX:
    case SettingId::OffsetY:
    case SettingId::OffsetZ: {
        const std::optional<QString> field = queryOffset(target(quiet), axisOf(id));
        if (!field)
            return fail(id, quiet);
        add(id, *field);
        return;
    }
    case SettingId::ReferenceX:
    case SettingId::ReferenceY:
    case SettingId::ReferenceZ: {
        // The instrument is rebuilt from the snapshot's type, so that field must be set before the
        // first reference is read.
        const std::optional<ReferenceReading> reading =
            queryReference(target(quiet), Instrument{m_snapshot.instrumentType}, axisOf(id));
        if (!reading)
            return fail(id, quiet);
        // Shown as the result box's second line shows it: the value without the offset.
        add(id, differenceText(reading->difference)).reference = reading;
        return;
    }
    case SettingId::InvertX:
    case SettingId::InvertY:
    case SettingId::InvertZ:
    case SettingId::Swap: {
        const SwitchState state = queryInvert(target(quiet), invertTargetOf(id));
        if (state == SwitchState::NoReply)
            return fail(id, quiet);
        // Here the query did not report a missing reply, so the entry fails with a text of its own
        // instead of the communication error fail() might give.
        if (state == SwitchState::Unknown) {
            SnapshotEntry &entry = add(id, QString());
            entry.failed = true;
            entry.message = QCoreApplication::translate("SnapshotMessages",
                                                        "The reply holds no state of the list");
            return;
        }
        add(id, state == SwitchState::On ? kTrueText : kFalseText);
        return;
    }
    case SettingId::AutoReading: {
        const std::optional<AutoReadingSetting> setting =
            queryAutoReading(m_link, m_address, quiet);
        if (!setting)
            return fail(id, quiet);
        // Keeps the description as the value and the mode with its fields beside it, so that later
        // code need not parse the text.
        add(id, autoReadingDescription(*setting)).autoReading = setting;
        return;
    }
    case SettingId::Stitching: {
        const std::optional<QString> location = queryStitching(target(quiet));
        if (!location)
            return fail(id, quiet);
        add(id, *location);
        return;
    }
    case SettingId::Clock: {
        const std::optional<ClockReading> reading = queryReadoutClock(target(quiet));
        if (!reading)
            return fail(id, quiet);
        add(id, reading->shown).clock = reading;
        return;
    }
    }
}

} // namespace

const SnapshotEntry *Snapshot::entry(SettingId id) const
{
    // A failed entry is found like any other, so check its flag before using the value. The
    // pointer is good only while the list is unchanged.
    for (const SnapshotEntry &e : entries) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

QList<SnapshotEntry> Snapshot::failures() const
{
    QList<SnapshotEntry> failed;
    for (const SnapshotEntry &e : entries) {
        if (e.failed)
            failed.append(e);
    }
    return failed;
}

std::optional<Snapshot> readSnapshot(Link &link, const Instrument &instrument,
                                     const QString &addressText, Prompter &prompter)
{
    // A refusal is shown through the caller's prompter and ends the read before any setting is
    // queried. The queries below use quiet prompters instead.
    if (!readyToSend(link, addressText, prompter))
        return std::nullopt;
    Snapshot snapshot;
    snapshot.toolVersion = QStringLiteral(VELMORA_VERSION);
    snapshot.edition = kEdition;
    snapshot.address = addressNumber(addressText);
    snapshot.instrumentType = instrument.type;
    snapshot.readAt = QDateTime::currentDateTime();
    const QList<SettingId> present = settingsOf(instrument, isUserEdition());
    SnapshotReader reader(link, addressText, snapshot);
    // No failure stops the loop, so a snapshot is returned even when every query failed;
    // failures() tells which ones did.
    for (SettingId id : present)
        reader.read(id, present);
    return snapshot;
}

QString shownValue(const SnapshotEntry *entry)
{
    // Accepts the nullptr that Snapshot::entry() gives for a setting the snapshot lacks.
    if (!entry)
        return QCoreApplication::translate("SnapshotMessages", "(none)");
    // A value or message may come from a file: printed escaped, whatever it holds.
    if (entry->failed) {
        return QCoreApplication::translate("SnapshotMessages", "(not read: %1)")
            .arg(printableFileText(entry->message));
    }
    // A clock reading without a difference falls through and shows its value alone. Both texts go
    // into one arg() call, so a "%2" inside the value is not taken for a place marker.
    if (entry->clock && entry->clock->differenceSeconds) {
        return QCoreApplication::translate("SnapshotMessages", "%1 (%2)")
            .arg(printableFileText(entry->value),
                 clockDifferenceText(*entry->clock->differenceSeconds));
    }
    // A list's entry as the window's list shows it.
    const bool listEntry = entry->value == kTrueText || entry->value == kFalseText ||
                           entry->value == kYesText || entry->value == kNoText;
    // Both tests are needed: "True" in an inversion entry is translated, while the same word in an
    // offset entry, or an unknown word in an inversion entry, is printed escaped as it stands.
    if (listEntry && isListSetting(entry->id))
        return translated("SnapshotMessages", entry->value);
    return printableFileText(entry->value);
}

} // namespace velmora
