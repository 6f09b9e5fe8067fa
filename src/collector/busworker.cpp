// A bus's loop: passes at the due boundaries, chores in between, a lost port waited for.
#include "collector/busworker.h"

#include "autoread/autoreading.h"
#include "autoread/recorddownload.h"
#include "collector/collectorprompter.h"
#include "collector/station.h"
#include "collector/stationstore.h"
#include "link/instrument.h"
#include "link/link.h"
#include "link/readvalues.h"
#include "ops/commands.h"
#include "ops/exchange.h"
#include "ops/livereading.h"
#include "ops/readingpass.h"
#include "settings/clocksetting.h"
#include "settings/readouttarget.h"

#include <QEventLoop>
#include <QTimeZone>
#include <QTimer>

#include <cmath>

namespace velmora::collector {

namespace {

// Reads one bus's readouts at fixed boundaries and keeps what they say as rows in the station's
// store. Time is counted in slots of this length since the epoch, and m_lastSlot, the last slot
// looked at, decides whether a pass is due. The loop in run() first waits for a lost port, then
// takes a due pass, then does one chore (a clock check or a download), and otherwise sleeps until
// the next due boundary. A download calls takeDuePass between records, so passes go on during it.
// Port, link and store are made and dropped inside run(), while stop() may come from another
// thread and wakes the sleep.
constexpr qint64 kPeriodMs = 10000;
// A start inside the first second after a boundary is still on time for it.
constexpr qint64 kOnTimeMs = 1000;
// A look for a lost port twice a second, as live readings look.
constexpr double kPortLookSeconds = 0.5;
// A port just opened may be in the middle of a reply that nobody asked for (the collector
// killed during an exchange and started again): what arrives is dropped until the line is
// quiet, this long at most.
constexpr double kQuietAfterOpenSeconds = 1.0;
// A chore starts only with this much time before the next pass.
constexpr qint64 kChoreMarginMs = 2000;
constexpr qint64 kDayMs = 24LL * 3600 * 1000;
// The least time between two log lines about the same trouble, so a failing store or a full outbox
// does not fill the log.
constexpr qint64 kLogPauseMs = 60000;

const QString kOk = QStringLiteral("ok");
const QString kFailure = QStringLiteral("failure");

// Rounds down where C++ division rounds toward zero: -1 by 10000 gives -1 here, not 0, so the
// slots around the epoch keep equal length. The divisor must be positive.
qint64 floorDiv(qint64 value, qint64 divisor)
{
    const qint64 q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The slash separates the parts of a row's key, so one inside a name is replaced: "a/b" becomes
// "a_b" and cannot pass for two parts. The text is copied first because replace() changes the
// string it is called on.
QString keyPart(const QString &text)
{
    QString part = text;
    return part.replace(QLatin1Char('/'), QLatin1Char('_'));
}

} // namespace

// Opens nothing yet: port, link and store are created in run(), on the thread that uses them.
BusWorker::BusWorker(Station &station, int busIndex)
    : m_station(station), m_bus(station.config.buses.at(busIndex))
{
}

BusWorker::~BusWorker()
{
    if (m_link)
        m_link->closePort();
    // The link was built on the port's pointer, so it goes first. After a complete run() both are
    // already gone and this does nothing.
    m_link.reset();
    m_port.reset();
}

// Without a readout the row speaks for the whole bus, and address, label and type keep their
// defaults.
Row BusWorker::newRow(RowKind kind, const ReadoutConfig *readout, const QDateTime &time) const
{
    Row row;
    row.kind = kind;
    row.station = m_station.config.station;
    row.bus = m_bus.name;
    if (readout) {
        row.address = readout->address;
        row.readout = readoutLabel(m_bus, *readout);
        row.instrumentType = readout->type;
    }
    // The offset is kept beside the UTC time so that local time can be worked out again: 12:00 at
    // two hours ahead is stored as 10:00 and 7200.
    row.timeUtc = time.toUTC();
    row.utcOffsetSeconds = time.offsetFromUtc();
    return row;
}

// Returns the store's answer as a number, which callers compare with the Added values. Only a new
// row rings the doorbell; a failure is logged here but left to the caller to act on.
int BusWorker::store(Row &row)
{
    QStringList refused;
    const StationStore::Added added = m_store->add(row, &m_station.gauge, &refused);
    const qint64 now = nowMs();
    if (added == StationStore::Added::New)
        m_station.doorbell.ring();
    if (added == StationStore::Added::Failed && now - m_lastStoreFailureLogMs >= kLogPauseMs) {
        m_lastStoreFailureLogMs = now;
        m_station.log.line(QStringLiteral("bus %1: cannot store a row in %2: %3")
                               .arg(m_bus.name, m_station.databasePath, m_store->lastError()));
    }
    // This pause is shared by the station's buses. If two of them read the same old time, the
    // exchange succeeds for one and fails for the other, so a single line is written.
    qint64 lastLogged = m_station.outboxFullLoggedMs.load();
    if (!refused.isEmpty() && now - lastLogged >= kLogPauseMs &&
        m_station.outboxFullLoggedMs.compare_exchange_strong(lastLogged, now)) {
        m_station.log.line(QStringLiteral("bus %1: the outbox for %2 is full (%3 rows wait): new "
                                          "rows stay in the station file and are not sent")
                               .arg(m_bus.name, refused.join(QStringLiteral(", ")))
                               .arg(m_station.gauge.maxRows()));
    }
    return int(added);
}

// Stores the event as a row and writes it to the log as well. The log line comes even if storing
// failed, since the result of store() is not looked at.
void BusWorker::event(const ReadoutConfig *readout, bool failure, const QString &detail)
{
    const QDateTime now = QDateTime::currentDateTime();
    Row row = newRow(RowKind::Event, readout, now);
    // The running count keeps apart two events whose time reads the same; unlike a reading, an
    // event must not be taken for one already stored.
    row.key = QStringLiteral("event/%1/%2/%3/%4/%5")
                  .arg(keyPart(row.station), keyPart(row.bus))
                  .arg(row.address)
                  .arg(utcText(now))
                  .arg(m_eventCount++);
    row.status = failure ? kFailure : kOk;
    row.detail = detail;
    store(row);
    const QString who = readout ? QStringLiteral("bus %1 readout %2 (%3)")
                                      .arg(m_bus.name, twoDigitAddress(readout->address),
                                           readoutLabel(m_bus, *readout))
                                : QStringLiteral("bus %1").arg(m_bus.name);
    m_station.log.line(who + QStringLiteral(": ") + detail);
}

bool BusWorker::openPort()
{
    // One port serves the whole bus, so the first readout's type stands for all of them, and 1 is
    // used when the list is empty.
    const int type = m_bus.readouts.isEmpty() ? 1 : m_bus.readouts.first().type;
    m_port = m_station.makePort(m_bus.port, type);
    m_link = std::make_unique<Link>(m_port.get());
    m_link->setEchoTakenOff(m_bus.echo);
    // Only the reason is noted here. The loop finds out about the loss from isOpen() and hands the
    // reason to waitForPort.
    QObject::connect(m_port.get(), &Port::broken,
                     [this](const QString &reason) { m_lostReason = reason; });
    QString reason;
    if (m_port->open(&reason)) {
        m_link->letLineGoQuiet(kQuietAfterOpenSeconds);
        m_station.log.line(QStringLiteral("bus %1: reading %2 readouts on %3")
                               .arg(m_bus.name)
                               .arg(m_bus.readouts.size())
                               .arg(m_bus.port));
        return true;
    }
    // The port and link objects stay after a failed open, because waitForPort goes on with them.
    m_lostReason = QStringLiteral("cannot open %1: %2").arg(m_bus.port, reason);
    return false;
}

// Returns when the port is back or a stop was asked for, so the caller has to check for the stop.
// The loss and the return each become an event of the bus.
void BusWorker::waitForPort(const QString &reason)
{
    const qint64 lostAt = nowMs();
    event(nullptr, true, QStringLiteral("port lost: %1").arg(reason));
    bool back = false;
    // WaitForInput serves as the pause between two looks, so a stop is noticed at the next turn of
    // the loop.
    while (!stopping() && !(back = m_port->comeBack()))
        m_link->WaitForInput(kPortLookSeconds, 0, UserInput::Allow);
    if (!back)
        return;
    m_link->letLineGoQuiet(kQuietAfterOpenSeconds);
    m_lostReason.clear();
    // Tells the next due pass not to report the boundaries missed meanwhile, which the port's own
    // events already cover.
    m_portCameBack = true;
    // Adding 500 rounds to the nearest second: 1499 ms gives 1 and 1500 ms gives 2.
    event(nullptr, false,
          QStringLiteral("port back after %1 s").arg((nowMs() - lostAt + 500) / 1000));
}

void BusWorker::readOne(const ReadoutConfig &readout, qint64 slot)
{
    const Instrument instrument{readout.type};
    // Taken before the exchange, so the row carries the moment of asking, while its key carries
    // the boundary: slot 6 is 60000 ms, one minute after the epoch.
    const QDateTime taken = QDateTime::currentDateTime();
    const ValueReading values = ReadValues(*m_link, instrument, readout.address);
    // Storing the reading needs no line: it runs inside the next readout's lead-in.
    m_link->startLeadIn();
    Row row = newRow(RowKind::Reading, &readout, taken);
    // One reading per readout and boundary: a restart inside the boundary's first second
    // reads it again and stores it once.
    row.key = QStringLiteral("reading/%1/%2/%3/%4")
                  .arg(keyPart(row.station), keyPart(row.bus))
                  .arg(readout.address)
                  .arg(utcText(QDateTime::fromMSecsSinceEpoch(slot * kPeriodMs, QTimeZone::utc())));
    row.x = values.x;
    row.y = values.y;
    row.z1 = values.z1;
    row.z2 = values.z2;
    // A lost port outranks a disturbed line, and both outrank what the values say, since values
    // from such an exchange tell nothing reliable about the instrument.
    const bool lost = !m_link->isOpen();
    const bool disturbed = m_link->echoTakenOff() && m_link->lineDisturbed();
    row.status = lost        ? QStringLiteral("port lost")
                 : disturbed ? QStringLiteral("line disturbed")
                             : liveReadingStatusText(liveReadingStatus(values, instrument));
    // Stored whatever the status, so a failed reading also leaves its row for the boundary.
    store(row);
    m_station.log.detail(QStringLiteral("bus %1 readout %2: %3 %4 %5")
                             .arg(m_bus.name, twoDigitAddress(readout.address),
                                  utcText(row.timeUtc), values.line.trimmed(), row.status));
    // A lost port says nothing about the readout, so its answering state stays as it was. The
    // wrong echo below returns early for the same reason.
    if (lost)
        return;
    ReadoutState &state = m_readouts[readout.address];
    if (disturbed) {
        event(&readout, true, QStringLiteral("wrong echo: a character sent came back different"));
        return;
    }
    // Noted once for the worker, not once per readout, because the setting belongs to the bus.
    if (!m_link->echoTakenOff() && !values.ok && m_link->sentTextCameBack() && !m_echoNoted) {
        m_echoNoted = true;
        event(&readout, true,
              QStringLiteral("wrong echo: the converter echoes what it sends; set \"echo\": true "
                             "for this bus"));
    }
    const bool answering = values.ok || values.zFailed;
    // An unknown state counts as answering: a readout silent from the start is reported once,
    // while one that answers at once causes no event. After silence is noted, further silence adds
    // nothing until an answer brings "answers again".
    if (state.answering.value_or(true) && !answering)
        event(&readout, true, QStringLiteral("stopped answering (%1)").arg(row.status));
    else if (state.answering.has_value() && !*state.answering && answering)
        event(&readout, false, QStringLiteral("answers again"));
    state.answering = answering;
}

void BusWorker::readPass(qint64 slot)
{
    // All rows of a pass share the one boundary, however long the pass takes. A stop or a lost
    // port ends it between two readouts.
    for (const ReadoutConfig &readout : m_bus.readouts) {
        if (stopping() || !m_link->isOpen())
            return;
        readOne(readout, slot);
    }
}

void BusWorker::download(const ReadoutConfig &readout)
{
    const QString address = QString::number(readout.address);
    // `stored` counts the records the store now holds, those from earlier downloads included;
    // `fresh` counts only the new ones.
    int stored = 0;
    int fresh = 0;
    CollectorPrompter prompter;
    DownloadHooks hooks;
    // Between two records the line is free: a pass that is due is read there, and the
    // download goes on after it.
    hooks.stopRequested = [this] {
        if (!stopping())
            takeDuePass();
        return stopping() || !m_link->isOpen();
    };
    hooks.record = [&](const commands::RecordReply &record, QString *reason) {
        // The readout stamps its records with its own clock, which keeps the PC's local time.
        const QDateTime time(record.time.date(), record.time.time(), Qt::LocalTime);
        Row row = newRow(RowKind::Record, &readout, time);
        // The key is made of the record's own time and values, so fetching the same record again
        // gives the same key and no second row.
        row.key = QStringLiteral("record/%1/%2/%3/%4/%5")
                      .arg(keyPart(row.station), keyPart(row.bus))
                      .arg(readout.address)
                      .arg(record.timeField, record.values.join(QLatin1Char(',')));
        row.x = record.values.value(0);
        row.y = record.values.value(1);
        row.z1 = record.values.value(2);
        row.z2 = record.values.value(3);
        row.status = kOk;
        const int added = store(row);
        // A record that cannot be stored ends the download, so it never gets as far as the
        // deletion below.
        if (added == int(StationStore::Added::Failed)) {
            *reason = QStringLiteral("cannot store the record: ") + m_store->lastError();
            return false;
        }
        ++stored;
        fresh += added == int(StationStore::Added::New) ? 1 : 0;
        return true;
    };
    const DownloadResult result =
        downloadRecords(*m_link, Instrument{readout.type}, address, prompter, hooks);
    switch (result.outcome) {
    case DownloadOutcome::NoData:
        m_station.log.detail(QStringLiteral("bus %1 readout %2: no stored records")
                                 .arg(m_bus.name, twoDigitAddress(readout.address)));
        return;
    case DownloadOutcome::Stopped:
        return;
    case DownloadOutcome::Done:
        break;
    default:
        // With the port closed, run() reports the loss through waitForPort, and a second event
        // about the download would add nothing.
        if (m_link->isOpen())
            event(&readout, true,
                  QStringLiteral("download failed after %1 records: %2")
                      .arg(stored)
                      .arg(prompter.messages()));
        return;
    }
    event(&readout, false,
          QStringLiteral("download: %1 stored records, %2 new").arg(stored).arg(fresh));
    if (!m_station.config.schedule.deleteAfterDownload || stopping())
        return;
    // A record the readout stored after the counters were read would go with the rest: delete
    // only when the counters still describe what was stored.
    const Exchange counters = runFrame(*m_link, address, commands::queryRecordCounters());
    const RecordCounters now = countersFromReply(counters.reply);
    // An end below the first counts as a full ring: first 40, end 39 and size 100 give 140, so 100
    // records.
    const int end = now.end < now.first ? now.first + now.ringSize : now.end;
    // No reply also keeps the records, as nothing then confirms that the stored ones are all there
    // are.
    if (!counters.replied() || end - now.first != result.total) {
        event(&readout, true,
              QStringLiteral("stored records kept: the readout's counters changed during the "
                             "download; the next download takes the new ones"));
        return;
    }
    // Nobody is there to answer, so the prompter says yes to the question; deleteAfterDownload,
    // checked above, is the consent.
    CollectorPrompter yes([](const QString &) { return true; });
    if (deleteStoredRecords(*m_link, address, yes) == DeleteOutcome::Done)
        event(&readout, false,
              QStringLiteral("stored records deleted after %1 were stored").arg(stored));
    else
        event(&readout, true, QStringLiteral("delete failed: %1").arg(yes.messages()));
}

void BusWorker::checkClock(const ReadoutConfig &readout)
{
    const ScheduleConfig &schedule = m_station.config.schedule;
    std::optional<ClockReading> seen;
    // The question whether to set the clock is answered from the reading, so setReadoutClock must
    // hand that over before it asks; without one the answer is no. The drift has to exceed the
    // threshold in either direction: with 5, a drift of 5 is left and -6 is corrected.
    CollectorPrompter prompter([&](const QString &) {
        return schedule.setClock && seen && seen->differenceSeconds &&
               std::llabs(*seen->differenceSeconds) > schedule.clockThresholdSeconds;
    });
    const ReadoutTarget target(*m_link, QString::number(readout.address), prompter);
    const ClockOutcome outcome =
        setReadoutClock(target, {}, [&seen](const ClockReading &reading) { seen = reading; });
    // The time that belongs to the comparison is preferred, so the row's time and its drift
    // describe the same moment.
    const QDateTime now = seen ? seen->pcTime : QDateTime::currentDateTime();
    Row row = newRow(RowKind::Clock, &readout, now);
    row.key = QStringLiteral("clock/%1/%2/%3/%4")
                  .arg(keyPart(row.station), keyPart(row.bus))
                  .arg(readout.address)
                  .arg(utcText(now));
    if (seen) {
        // For a clock row the x column holds what the readout's clock showed.
        row.x = seen->shown;
        row.driftSeconds = seen->differenceSeconds;
    }
    switch (outcome) {
    case ClockOutcome::Done:
        row.status = kOk;
        row.detail = clockDifferenceText(row.driftSeconds.value_or(0)) +
                     QStringLiteral("; set to this computer's time");
        break;
    case ClockOutcome::Declined:
        // Declined is the normal end when the drift is small or setting is switched off, hence
        // "ok". Only a reading without a difference makes it a bad clock.
        row.status = row.driftSeconds ? kOk : QStringLiteral("bad clock");
        row.detail = row.driftSeconds ? clockDifferenceText(*row.driftSeconds)
                                      : QStringLiteral("the readout's clock reads no date");
        break;
    case ClockOutcome::SetError:
        row.status = kClockSetErrorText;
        row.detail = clockDifferenceText(row.driftSeconds.value_or(0));
        break;
    case ClockOutcome::NotSent:
    case ClockOutcome::CommError:
        row.status = QStringLiteral("CommError");
        break;
    }
    store(row);
    m_station.log.line(
        QStringLiteral("bus %1 readout %2: clock %3%4")
            .arg(m_bus.name, twoDigitAddress(readout.address), row.status,
                 row.detail.isEmpty() ? QString() : QStringLiteral(", ") + row.detail));
}

// Gives true only when a pass was read. Both the main loop and a running download call it, and
// m_lastSlot keeps them from reading the same boundary twice.
bool BusWorker::takeDuePass()
{
    const qint64 every = m_station.config.schedule.readingEvery;
    const qint64 slot = floorDiv(nowMs(), kPeriodMs);
    if (slot < m_lastSlot) {
        // The PC's clock was set back: wait for its next boundary.
        m_lastSlot = slot;
        return false;
    }
    if (slot == m_lastSlot)
        return false;
    // Rounds the slot down to a multiple of `every`, also for negative slots: with 6, slot 1003
    // gives 1002. `every` must not be zero.
    const qint64 due = slot - (((slot % every) + every) % every);
    // The latest due boundary was already dealt with, so the slot is only marked as seen.
    if (due <= m_lastSlot) {
        m_lastSlot = slot;
        return false;
    }
    // Due boundaries passed over while something held the bus; those of a lost port are in
    // its own event.
    const qint64 firstDue = (floorDiv(m_lastSlot, every) + 1) * every;
    // With `every` 6, last slot 1002 and now slot 1021, the first due is 1008 and the latest 1020,
    // so 1008 and 1014 were missed: two.
    const qint64 missed = (due - firstDue) / every;
    if (missed > 0 && !m_portCameBack)
        event(nullptr, true, QStringLiteral("%1 boundaries passed without a reading").arg(missed));
    m_portCameBack = false;
    // Set before the pass, so that a new look at the time does not start the same pass again.
    m_lastSlot = slot;
    readPass(due);
    return true;
}

// Does one chore at most and returns, so the loop can look for a due pass before the next. The
// readouts are tried in their order, the clock before the download.
bool BusWorker::doneChore(qint64 nextMs)
{
    const qint64 now = nowMs();
    if (nextMs - now < kChoreMarginMs)
        return false;
    const ScheduleConfig &schedule = m_station.config.schedule;
    for (const ReadoutConfig &readout : m_bus.readouts) {
        ReadoutState &state = m_readouts[readout.address];
        // A readout that does not answer gets its chores when it answers again.
        if (state.answering.has_value() && !*state.answering)
            continue;
        if (schedule.clockCheck && now >= state.nextClockMs) {
            // The next time is set before the work, so a chore that fails waits its full interval
            // and does not hold the loop by starting again at once.
            state.nextClockMs = now + kDayMs;
            checkClock(readout);
            return true;
        }
        if (schedule.downloadEveryMinutes > 0 && now >= state.nextDownloadMs) {
            // Widened before multiplying: 43200 minutes, thirty days, are 2592000000 ms, more than
            // a 32-bit int holds.
            state.nextDownloadMs = now + qint64(schedule.downloadEveryMinutes) * 60000;
            download(readout);
            return true;
        }
    }
    return false;
}

void BusWorker::stop()
{
    // The flag is set before the lock is taken. sleepUntil checks it under the same lock before it
    // publishes its loop, so either the loop is seen here or the flag is seen there, and no stop
    // is slept through.
    m_stop.store(true);
    // The sleeping loop lives on the bus's thread: the call is queued to it (and dropped with
    // the loop, should that end first).
    const std::lock_guard<std::mutex> lock(m_sleepMutex);
    if (m_sleep)
        QMetaObject::invokeMethod(m_sleep, &QEventLoop::quit, Qt::QueuedConnection);
}

void BusWorker::sleepUntil(qint64 untilMs)
{
    const qint64 left = untilMs - nowMs();
    if (left <= 0 || stopping() || !m_link->isOpen())
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Qt's default coarse timer may be off by five percent, half a second on a wait of ten.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A port that breaks ends the sleep early, so the wait for it starts without delay.
    QObject::connect(m_port.get(), &Port::broken, &loop, &QEventLoop::quit);
    {
        const std::lock_guard<std::mutex> lock(m_sleepMutex);
        // A stop that came before the loop was known here is seen now.
        if (stopping())
            return;
        m_sleep = &loop;
    }
    timer.start(int(left));
    // A quit queued by stop() before this line is not lost: it waits in the thread's event queue
    // and ends the loop as soon as it runs.
    loop.exec();
    // The pointer is cleared under the lock while the loop still exists, so stop() cannot reach
    // one that has been destroyed.
    const std::lock_guard<std::mutex> lock(m_sleepMutex);
    m_sleep = nullptr;
}

void BusWorker::run()
{
    QString problem;
    m_store = StationStore::open(m_station.databasePath, &problem);
    // Without a store no reading could be kept, so the bus ends before its port is opened.
    if (!m_store) {
        m_station.log.line(QStringLiteral("bus %1: %2").arg(m_bus.name, problem));
        return;
    }
    if (!openPort())
        waitForPort(m_lostReason);
    // Taken after the port is open or back, so the time spent waiting for it does not count as
    // missed boundaries.
    const qint64 start = nowMs();
    m_lastSlot = floorDiv(start, kPeriodMs);
    // Stepping back one slot makes the current boundary still due: a start at 20.4 s is in slot 2
    // and sets 1, while one at 21.5 s leaves 2 and waits for a later boundary.
    if (start - m_lastSlot * kPeriodMs < kOnTimeMs)
        --m_lastSlot;
    while (!stopping()) {
        if (!m_link->isOpen()) {
            waitForPort(m_lostReason.isEmpty() ? QStringLiteral("closed") : m_lostReason);
            continue;
        }
        // The pass comes before the chores, and after either the loop starts over, so the port and
        // the stop are checked between any two pieces of work.
        if (takeDuePass())
            continue;
        const qint64 every = m_station.config.schedule.readingEvery;
        // The first due boundary after the last slot, in milliseconds: slot 1003 with `every` 6
        // gives slot 1008, or 10080000.
        const qint64 nextDue = (floorDiv(m_lastSlot, every) + 1) * every * kPeriodMs;
        if (doneChore(nextDue))
            continue;
        sleepUntil(nextDue);
    }
    // The port and its link belong to this thread: they go with it.
    m_link->closePort();
    m_link.reset();
    m_port.reset();
    m_store.reset();
    m_station.log.line(QStringLiteral("bus %1: stopped").arg(m_bus.name));
}

} // namespace velmora::collector
