// The station's state as --status prints it.
#include "collector/status.h"

#include "collector/collector.h"
#include "collector/remotesink.h"
#include "collector/stationstore.h"
#include "link/printable.h"
#include "ops/livereading.h"

#include <QFileInfo>

namespace velmora::collector {

namespace {

// Pairs labels and texts by position and drops the empty ones, so a row with only x "1.5" and z1
// "0.2" gives "X: 1.5  Z1: 0.2", and a row without values gives an empty string.
QString values(const Row &row)
{
    QStringList fields;
    const QStringList names{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z1"),
                            QStringLiteral("Z2")};
    const QStringList texts{row.x, row.y, row.z1, row.z2};
    for (int i = 0; i < 4; ++i) {
        if (!texts.at(i).isEmpty())
            fields << names.at(i) + QStringLiteral(": ") + printableReplyText(texts.at(i));
    }
    return fields.join(QStringLiteral("  "));
}

QString when(const Row &row)
{
    return utcText(row.timeUtc);
}

} // namespace

// `problem` must not be null. Nothing is written to `out` until the store is open, so a false
// return leaves it untouched.
bool printStatus(const CollectorConfig &config, const QString &databasePath, QTextStream &out,
                 QString *problem)
{
    // Has to come before the open, which would create a missing file: asking for the status would
    // then leave an empty station file behind.
    if (!QFileInfo(databasePath).isFile()) {
        *problem =
            QStringLiteral("%1: no station file (the collector has not run yet)").arg(databasePath);
        return false;
    }
    // Opening also brings an older schema forward, so even this query may write to the file.
    std::unique_ptr<StationStore> store = StationStore::open(databasePath, problem);
    if (!store)
        return false;
    out << "station " << config.station << " (" << databasePath << ")\n";
    for (const BusConfig &bus : config.buses) {
        out << "bus " << bus.name << " on " << bus.port << '\n';
        // Address 0 selects the rows of the bus itself rather than of a readout; without such a
        // failure the line is left out.
        if (const auto failure = store->latestFailure(bus.name, 0))
            out << "  last failure: " << when(*failure) << ' ' << failure->detail << '\n';
        for (const ReadoutConfig &readout : bus.readouts) {
            out << "  readout " << twoDigitAddress(readout.address) << " "
                << readoutLabel(bus, readout) << " (type " << readout.type << ")\n";
            // The newest reading counts whatever its status, which is why the status is printed
            // too; a failed one can also appear as the last failure below.
            const auto reading =
                store->latest(bus.name, readout.address, QStringLiteral("reading"));
            out << "    last reading: "
                << (reading ? when(*reading) + QLatin1Char(' ') + values(*reading) +
                                  QStringLiteral(" ") + reading->status
                            : QStringLiteral("none"))
                << '\n';
            // Not limited to readings, so the text names the row's kind.
            const auto failure = store->latestFailure(bus.name, readout.address);
            out << "    last failure: "
                << (failure
                        ? when(*failure) + QLatin1Char(' ') + rowKindText(failure->kind) +
                              QLatin1Char(' ') + failure->status +
                              (failure->detail.isEmpty() ? QString()
                                                         : QStringLiteral(": ") + failure->detail)
                        : QStringLiteral("none"))
                << '\n';
        }
    }
    // The sinks are built only for their names; rows queued for a sink that the configuration no
    // longer yields are not listed.
    for (const auto &sink : makeRemoteSinks(config))
        out << "outbox for " << sink->name() << ": " << store->waiting(sink->name())
            << " rows wait\n";
    out.flush();
    return true;
}

} // namespace velmora::collector
