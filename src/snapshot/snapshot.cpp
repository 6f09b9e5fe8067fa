// Reading a readout's settings with the settings windows' own queries.
#include "snapshot/snapshot.h"

#include "autoread/autoreading.h"
#include "link/link.h"
#include "link/printable.h"
#include "link/prompter.h"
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
#include "snapshot/replytap.h"

namespace velmora {

namespace {

// One read of the snapshot: runs a window's query with a quiet prompter and keeps its replies.
class SnapshotReader
{
public:
    SnapshotReader(Link &link, const QString &address, Snapshot &snapshot)
        : m_link(link), m_address(address), m_tap(link), m_snapshot(snapshot)
    {
    }

    void read(SettingId id, const QList<SettingId> &present);

private:
    SnapshotEntry &add(SettingId id, const QString &value)
    {
        SnapshotEntry entry;
        entry.id = id;
        entry.value = value;
        entry.reply = m_reply;
        m_snapshot.entries.append(entry);
        return m_snapshot.entries.last();
    }
    void fail(SettingId id, const QuietPrompter &quiet)
    {
        SnapshotEntry &entry = add(id, QString());
        entry.failed = true;
        entry.message = quiet.lastMessage().isEmpty() ? kCommErrorText : quiet.lastMessage();
    }
    // Runs one query; true when it succeeded. Its replies are in m_reply afterwards.
    template <typename Query> bool run(QuietPrompter &quiet, Query query)
    {
        m_tap.takeReplies();
        const ReadoutTarget target(m_link, m_address, quiet);
        const bool ok = query(target);
        m_reply = m_tap.takeReplies();
        return ok;
    }

    Link &m_link;
    QString m_address;
    TappedLink m_tap;
    Snapshot &m_snapshot;
    QString m_reply;
};

void SnapshotReader::read(SettingId id, const QList<SettingId> &present)
{
    QuietPrompter quiet;
    switch (id) {
    case SettingId::Diameter: {
        // One query gives the three wire settings.
        const bool ok = run(quiet, [](const ReadoutTarget &t) { return queryWireParameters(t); });
        const WireParameters wire = wireParametersOf(m_reply);
        const bool withSelfCalibration = present.contains(SettingId::SelfCalibration);
        if (!ok) {
            fail(SettingId::Diameter, quiet);
            fail(SettingId::PermittedError, quiet);
            if (withSelfCalibration)
                fail(SettingId::SelfCalibration, quiet);
            return;
        }
        add(SettingId::Diameter, wire.diameter);
        add(SettingId::PermittedError, wire.permittedError);
        if (withSelfCalibration)
            add(SettingId::SelfCalibration, wire.selfCalibration ? kYesText : kNoText);
        return;
    }
    case SettingId::PermittedError:
    case SettingId::SelfCalibration:
        return;
    case SettingId::CorrectionSwitch: {
        std::optional<bool> on;
        if (!run(quiet, [&on](const ReadoutTarget &t) {
                on = queryCorrectionSwitch(t);
                return on.has_value();
            }))
            return fail(id, quiet);
        add(id, *on ? kTrueText : kFalseText);
        return;
    }
    case SettingId::OffsetX:
    case SettingId::OffsetY:
    case SettingId::OffsetZ: {
        std::optional<QString> field;
        if (!run(quiet, [&field, id](const ReadoutTarget &t) {
                field = queryOffset(t, axisOf(id));
                return field.has_value();
            }))
            return fail(id, quiet);
        add(id, *field);
        return;
    }
    case SettingId::ReferenceX:
    case SettingId::ReferenceY:
    case SettingId::ReferenceZ: {
        const Axis axis = axisOf(id);
        if (!run(quiet,
                 [axis](const ReadoutTarget &t) { return queryReference(t, axis).has_value(); }))
            return fail(id, quiet);
        // The result box's second line: the current value without the offset.
        QString value = quiet.resultLine2();
        const QString wording = referenceDifferenceWording(axis);
        if (value.startsWith(wording))
            value = value.mid(wording.size());
        if (value.endsWith(QLatin1Char('!')))
            value.chop(1);
        add(id, value);
        return;
    }
    case SettingId::InvertX:
    case SettingId::InvertY:
    case SettingId::InvertZ:
    case SettingId::Swap: {
        SwitchState state = SwitchState::NoReply;
        run(quiet, [&state, id](const ReadoutTarget &t) {
            state = queryInvert(t, invertTargetOf(id));
            return true;
        });
        if (state == SwitchState::NoReply)
            return fail(id, quiet);
        if (state == SwitchState::Unknown) {
            SnapshotEntry &entry = add(id, QString());
            entry.failed = true;
            entry.message = QStringLiteral("The reply holds no state of the list");
            return;
        }
        add(id, state == SwitchState::On ? kTrueText : kFalseText);
        return;
    }
    case SettingId::AutoReading: {
        // The window's button shows the setting in its question; answered No, nothing is set.
        run(quiet, [this](const ReadoutTarget &t) {
            return setAutoReadingMode(t.link(), m_address, kDefaultIntervalIndex, t.prompter()) ==
                   AutoSetOutcome::Declined;
        });
        if (quiet.messages().contains(kCommErrorText) || quiet.questions().isEmpty())
            return fail(id, quiet);
        add(id, quiet.questions().first().split(QStringLiteral("\r\n")).first());
        return;
    }
    case SettingId::Stitching: {
        std::optional<QString> location;
        if (!run(quiet, [&location](const ReadoutTarget &t) {
                location = queryStitching(t);
                return location.has_value();
            }))
            return fail(id, quiet);
        add(id, *location);
        return;
    }
    case SettingId::Clock: {
        // The clock window's button shows the readout's time in its question; answered No,
        // nothing is set.
        std::optional<ClockReading> reading;
        const bool ok = run(quiet, [&reading](const ReadoutTarget &t) {
            return setReadoutClock(t, {}, [&reading](const ClockReading &r) { reading = r; }) ==
                   ClockOutcome::Declined;
        });
        if (!ok || !reading)
            return fail(id, quiet);
        add(id, reading->shown).clock = reading;
        return;
    }
    }
}

} // namespace

const SnapshotEntry *Snapshot::entry(SettingId id) const
{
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

std::optional<Snapshot> readSnapshot(Link &link, const QString &addressText, Prompter &prompter)
{
    if (!readyToSend(link, addressText, prompter))
        return std::nullopt;
    Snapshot snapshot;
    snapshot.toolVersion = QStringLiteral(VELMORA_VERSION);
    snapshot.edition = kEdition;
    snapshot.address = addressNumber(addressText);
    snapshot.instrumentType = link.InstrumentType;
    snapshot.readAt = QDateTime::currentDateTime();
    const QList<SettingId> present = settingsOf(link.instrument(), isUserEdition());
    SnapshotReader reader(link, addressText, snapshot);
    for (SettingId id : present)
        reader.read(id, present);
    return snapshot;
}

QString shownValue(const SnapshotEntry *entry)
{
    if (!entry)
        return QStringLiteral("(none)");
    // A value or message may come from a file: printed escaped, whatever it holds.
    if (entry->failed)
        return QStringLiteral("(not read: %1)").arg(printableFileText(entry->message));
    if (entry->clock && entry->clock->differenceSeconds) {
        return printableFileText(entry->value) + QStringLiteral(" (") +
               clockDifferenceText(*entry->clock->differenceSeconds) + QStringLiteral(")");
    }
    return printableFileText(entry->value);
}

} // namespace velmora
