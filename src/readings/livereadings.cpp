// The start checks and the loop of live readings.
#include "readings/livereadings.h"

#include "link/link.h"
#include "link/port.h"
#include "link/prompter.h"
#include "link/readvalues.h"
#include "ops/address.h"
#include "ops/portcheck.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// Takes live readings on the ten-second boundaries of the clock, in a loop that keeps its caller
// until a stop, a reached count or a lost port. run() numbers the periods as slots, waits in short
// slices on the link and calls takePass() when a new slot begins; that reads each address through
// takeReading() and hands the results to the callbacks. Boundaries passed while the readings were
// held are reported by tellMissed(), and a port that broke may be waited for in waitForLostPort().
constexpr qint64 kPeriodMs = 10000;
// A start inside the first second after a boundary still counts as on time for it.
constexpr qint64 kOnTimeMs = 1000;
constexpr int kPortLookMs = 500;

// Rounds down for negative values as well, where C++ division rounds towards zero: -1 ms falls in
// slot -1, not 0, so slots before the epoch are as long as the others. The divisor must be
// positive.
qint64 floorDiv(qint64 value, qint64 divisor)
{
    const qint64 q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

} // namespace

bool checkLiveReadingStart(Link &link, const QString &addressText, Prompter &prompter)
{
    return readyToSend(link, addressText, prompter);
}

// Adds seconds to the locale's short time format when it has none: "h:mm AP" becomes "h:mm:ss AP"
// and "HH.mm" becomes "HH.mm.ss". A format without minutes gets ":ss" at its end.
QString liveTimeFormat(const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (format.contains(QLatin1Char('s')))
        return format;
    qsizetype at = format.lastIndexOf(QLatin1String("mm"));
    qsizetype length = 2;
    if (at < 0) {
        at = format.lastIndexOf(QLatin1Char('m'));
        length = 1;
    }
    if (at < 0)
        return format + QStringLiteral(":ss");
    // Seconds go after the minutes with the separator the format puts before them.
    QChar separator = QLatin1Char(':');
    if (at > 0 && !format.at(at - 1).isLetter() && !format.at(at - 1).isSpace())
        separator = format.at(at - 1);
    format.insert(at + length, separator + QStringLiteral("ss"));
    return format;
}

LiveReadings::LiveReadings(Link &link, const Instrument &instrument, AddressSource address,
                           Prompter &prompter, Clock clock)
    : m_link(link), m_instrument(instrument), m_address(std::move(address)), m_prompter(prompter),
      m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTime(); };
}

// An invalid address sends nothing over the link; it still counts as a failure and yields a
// reading with its own status and line.
LiveReading LiveReadings::takeReading(const QDateTime &time, const QString &addressText)
{
    const QString timeText =
        time.toString(m_timeFormat.isEmpty() ? liveTimeFormat() : m_timeFormat);
    LiveReading reading;
    reading.time = time;
    reading.instrumentType = m_instrument.type;
    reading.hasZ = m_instrument.hasZ();
    if (!isValidAddress(addressText)) {
        ++m_failures;
        reading.status = LiveReading::Status::AddressError;
        reading.line = line(timeText, addressErrorText());
        return reading;
    }
    reading.address = addressNumber(addressText);
    const ValueReading values = ReadValues(m_link, m_instrument, reading.address);
    reading.x = values.x;
    reading.y = values.y;
    reading.z1 = values.z1;
    reading.z2 = values.z2;
    reading.status = liveReadingStatus(values, m_instrument);
    reading.note = values.note;
    // A value that is not a number is no reading of the wire either.
    if (!reading.ok())
        ++m_failures;
    reading.line = line(timeText, values.line);
    // The note goes to its callback when one is set, and otherwise onto the end of the line, so
    // that it is not lost.
    if (!reading.note.isEmpty()) {
        if (m_onNote)
            m_onNote(reading.note);
        else
            reading.line += QStringLiteral("  ") + reading.note;
    }
    return reading;
}

void LiveReadings::takePass(const QDateTime &time)
{
    const bool several = !m_addresses.isEmpty();
    // The address source is asked afresh at each pass, so a changed address counts from the next
    // boundary on.
    const QStringList addresses =
        several ? m_addresses : QStringList{m_address ? m_address() : QString()};
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        // Each readout's reading carries the time it was taken at. Only the reading holds the
        // line (the window's scope); the waits between readings stay free.
        LiveReading reading;
        const auto take = [&] {
            reading = takeReading(i == 0 ? time : m_clock(), addresses.at(i));
        };
        if (m_readingScope)
            m_readingScope(take);
        else
            take();
        if (several)
            reading.line = twoDigitAddress(reading.address) + QLatin1Char(' ') + reading.line;
        if (m_onLine)
            m_onLine(reading.line);
        if (m_onReading)
            m_onReading(reading);
        // Checked after each readout: a stop or a closed link leaves the remaining addresses of
        // this pass unread.
        if (m_stopRequested.load() || !m_link.isOpen())
            return;
    }
}

// Reports one missed reading, stamped with the first boundary passed, however many went by. At
// 12:00:25 with the last slot begun at 12:00:00, it carries 12:00:10. With several addresses it
// names the first; an invalid address is given as 0.
void LiveReadings::tellMissed(const QDateTime &now, qint64 firstBoundaryMs)
{
    if (!m_onReading)
        return;
    LiveReading missed;
    missed.time = now.addMSecs(firstBoundaryMs - now.toMSecsSinceEpoch());
    missed.instrumentType = m_instrument.type;
    missed.hasZ = m_instrument.hasZ();
    const QString address =
        m_addresses.isEmpty() ? (m_address ? m_address() : QString()) : m_addresses.first();
    missed.address = isValidAddress(address) ? addressNumber(address) : 0;
    missed.status = LiveReading::Status::Missed;
    m_onReading(missed);
}

// Returns true once the port is back, and false if waiting is not enabled, the port cannot come
// back or a stop was requested. The wait is cut into slices of at most kPortLookMs so that a stop
// is noticed soon.
bool LiveReadings::waitForLostPort(const QString &reason)
{
    Port *port = m_link.port();
    if (!m_waitForLostPort || !port || !port->canComeBack() || m_stopRequested.load())
        return false;
    if (m_onLine)
        m_onLine(line(m_clock().toString(m_timeFormat.isEmpty() ? liveTimeFormat() : m_timeFormat),
                      QStringLiteral(" ") + portLostLineText() + reason));
    if (m_onStatus)
        m_onStatus(waitingForPortText());
    bool back = false;
    // A look at the system's ports about twice a second: the device comes back on its own time.
    while (!m_stopRequested.load() && !(back = port->comeBack()))
        m_link.WaitForInput(static_cast<double>(std::min(kPortLookMs, m_longestWaitMs)) / 1000.0, 0,
                            UserInput::Allow);
    if (m_onStatus)
        m_onStatus(QString());
    return back;
}

LiveReadings::End LiveReadings::run()
{
    m_running = true;
    m_count = 0;
    m_failures = 0;
    m_stopRequested.store(false);
    m_heldInWait = m_held;

    QString lostReason;
    QMetaObject::Connection brokenWatch;
    if (Port *port = m_link.port())
        brokenWatch = QObject::connect(
            port, &Port::broken, [&lostReason](const QString &reason) { lostReason = reason; });

    const qint64 startMs = m_clock().toMSecsSinceEpoch();
    qint64 lastSlot = floorDiv(startMs, kPeriodMs);
    // Stepping back one slot makes the loop read at once: a start at 12:00:00.400 is read for
    // 12:00:00, while a start at 12:00:03 waits for 12:00:10.
    if (startMs - lastSlot * kPeriodMs < kOnTimeMs)
        --lastSlot;

    End end = End::Stopped;
    for (;;) {
        if (m_stopRequested.load()) {
            end = End::Stopped;
            break;
        }
        if (!m_link.isOpen()) {
            // A link that closed without the port reporting a reason is not waited for.
            if (lostReason.isEmpty() || !waitForLostPort(lostReason)) {
                end = End::PortLost;
                break;
            }
            // Back: the next reading is the next boundary's, not one for the time away.
            lastSlot = std::max(lastSlot, floorDiv(m_clock().toMSecsSinceEpoch(), kPeriodMs));
            lostReason.clear();
            continue;
        }
        const QDateTime now = m_clock();
        const qint64 nowMs = now.toMSecsSinceEpoch();
        const qint64 slot = floorDiv(nowMs, kPeriodMs);
        // Takes the hold noted earlier and stores the present one for the next turn, so a hold
        // lifted during the wait still counts for the boundary that passed under it.
        const bool held = std::exchange(m_heldInWait, m_held);
        if (slot > lastSlot && held) {
            // A window held the readings over a boundary: none is taken late for it.
            tellMissed(now, (lastSlot + 1) * kPeriodMs);
            lastSlot = slot;
            continue;
        }
        if (slot > lastSlot) {
            // Jumps to the current slot instead of adding one: if a pass begins in slot 5 and ends
            // in slot 8, one pass follows for 8 and none for 6 and 7.
            lastSlot = slot;
            takePass(now);
            ++m_count;
            // Counts passes, not single readings; a limit of 0 means no limit.
            if (m_maxCount > 0 && m_count >= m_maxCount) {
                end = End::CountReached;
                break;
            }
            continue;
        }
        // A clock set back waits for its next boundary rather than reading the past again.
        if (slot < lastSlot)
            lastSlot = slot;
        const qint64 untilNextMs = (lastSlot + 1) * kPeriodMs - nowMs;
        // Waits for the boundary or the longest slice, whichever is shorter, so that a stop or a
        // lost port is seen in between. With 2700 ms left and a limit of 500, it waits 500. The
        // limit must be at least 1, or the clamp has no valid range.
        const qint64 sliceMs = std::clamp<qint64>(untilNextMs, 1, m_longestWaitMs);
        m_link.WaitForInput(static_cast<double>(sliceMs) / 1000.0, 0, UserInput::Allow);
    }

    // The connected lambda refers to the local lostReason, so it must be gone before this function
    // returns.
    QObject::disconnect(brokenWatch);
    m_running = false;
    if (end == End::PortLost)
        m_prompter.message(portErrorMessage(lostReason));
    return end;
}

} // namespace velmora
