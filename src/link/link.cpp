// Paced sending and time-limited receiving over the one port. Every wait sleeps in a local
// event loop woken by the port's readyRead, its failure, or a timer: nothing polls.
#include "link/link.h"

#include "link/port.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <thread>

namespace velmora {

namespace {

constexpr double kLeadInSeconds = 0.03;
constexpr double kCharacterPauseSeconds = 0.005;
constexpr int kByteTimeoutMs = 2000;
// A line that has brought nothing for this long has stopped sending: at 9600 baud a sending
// readout brings a character every 1.04 ms.
constexpr int kQuietLineMs = 50;
constexpr qint64 kNsPerMs = 1000000;
// A line longer than this cannot be a reply of any readout; ending there keeps a babbling
// line from holding the tool for ever.
constexpr int kLongestLine = 65536;
// Fewer missing bytes than this are taken as they come: letting them arrive would save
// nothing. More than the longest stretch are let arrive a stretch at a time (267 ms of line),
// so progress shows and the driver's queue stays small.
constexpr int kShortestStretch = 8;
constexpr int kLongestStretch = 256;

int toMilliseconds(double seconds)
{
    // Times are single precision, as the readouts' timing tables give them.
    const float s = static_cast<float>(seconds);
    return s > 0 ? static_cast<int>(std::lround(s * 1000.0f)) : 0;
}

} // namespace

void Link::execHoldingInput(QEventLoop &loop)
{
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (m_heldInputEnd)
        m_heldInputEnd();
}

bool Link::isOpen() const
{
    return m_port && m_port->isOpen();
}

template <typename Ready>
bool Link::sleepUntil(Ready ready, int ms, UserInput input, bool endOnBreak)
{
    if (ready() || ms <= 0)
        return ready();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (m_port) {
        QObject::connect(m_port, &Port::readyRead, &loop, [&] {
            if (ready())
                loop.quit();
        });
        if (endOnBreak)
            QObject::connect(m_port, &Port::broken, &loop, &QEventLoop::quit);
    }
    timer.start(ms);
    if (input == UserInput::Hold)
        execHoldingInput(loop);
    else
        loop.exec(QEventLoop::AllEvents);
    return ready();
}

double Link::sendSeconds(int characters)
{
    return kLeadInSeconds + characters * kCharacterPauseSeconds;
}

void Link::SendString(const QString &text)
{
    // The lead-in, then each character written on its own and followed by a 5 ms pause. One
    // local loop with a precise timer does it all with one wake-up per character. Each pause
    // is timed from the moment its character was written and checked against that deadline
    // when the timer fires, so a late wake-up never shortens the next pause and a timer that
    // fires early (a coarse platform timer) is sent back to sleep for the rest. The event
    // loop's timers count whole milliseconds: the timer wakes in the last millisecond before
    // the deadline and the fraction left is slept on the clock (the loop holds still for less
    // than a millisecond), so a pause ends within the system's own sleep slack of its 5 ms
    // instead of up to a millisecond after them. The lead-in counts from startLeadIn when the
    // caller marked it.
    if (m_quietLineBy)
        waitForQuietLine();
    const qint64 pauseNs = qRound64(kCharacterPauseSeconds * 1e9);
    // What comes back from here on is this text's echo; whatever an earlier text still owed
    // of its own is no longer expected.
    m_sent = SentText{text.toLatin1(), {}, false};
    ++m_sendCount;
    int next = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 due = qRound64(kLeadInSeconds * 1e9);
    if (m_leadInFrom.isValid())
        due -= m_leadInFrom.nsecsElapsed();
    m_leadInFrom.invalidate();
    qint64 firstMs = 0;
    QEventLoop loop;
    QTimer ticker;
    ticker.setSingleShot(true);
    ticker.setTimerType(Qt::PreciseTimer);
    const auto sleepUntilDue = [&] {
        const qint64 leftNs = due - clock.nsecsElapsed();
        ticker.start(static_cast<int>(qMax<qint64>(0, leftNs / kNsPerMs)));
    };
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        for (qint64 leftNs; (leftNs = due - clock.nsecsElapsed()) > 0;) {
            if (leftNs >= kNsPerMs) {
                sleepUntilDue();
                return;
            }
            std::this_thread::sleep_for(std::chrono::nanoseconds(leftNs));
        }
        if (next >= text.size()) {
            loop.quit();
            return;
        }
        // A converter that echoes has brought something back before the last character goes
        // out; a readout answers only after it.
        if (next > 0 && next + 1 == text.size() && m_port)
            m_sent.cameWhileSending = m_port->bytesWaiting() > 0;
        if (isOpen())
            m_port->write(QByteArray(1, static_cast<char>(text.at(next).toLatin1())));
        if (m_traffic)
            reportSent(text, next, firstMs);
        ++next;
        due = clock.nsecsElapsed() + pauseNs;
        sleepUntilDue();
    });
    sleepUntilDue();
    execHoldingInput(loop);
}

bool Link::WaitForInput(double seconds, int minBytes, UserInput input)
{
    m_leadInFrom.invalidate();
    const int ms = toMilliseconds(seconds);
    if (minBytes <= 0) {
        // A plain delay: it lasts the full time whatever arrives or fails.
        sleepUntil([] { return false; }, ms, input, false);
        return false;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    while (true) {
        takeEcho();
        const int waiting = InBufferCount();
        const int left = ms - static_cast<int>(elapsed.elapsed());
        if (waiting >= minBytes || !isOpen() || lineDisturbed() || left <= 0)
            return waitEnded(waiting >= minBytes, elapsed.elapsed());
        if (waiting > 0 && minBytes - waiting >= kShortestStretch)
            letRestArrive(minBytes - waiting, left, input);
        else
            sleepUntil(
                [&] {
                    takeEcho();
                    return InBufferCount() > waiting || lineDisturbed();
                },
                left, input);
    }
}

bool Link::WaitWhileOpen(double seconds, UserInput input)
{
    m_leadInFrom.invalidate();
    if (!isOpen())
        return false;
    QElapsedTimer elapsed;
    elapsed.start();
    sleepUntil([] { return false; }, toMilliseconds(seconds), input);
    return waitEnded(isOpen(), elapsed.elapsed());
}

bool Link::HighResSeconds(float &seconds)
{
    // The clock's origin, started once; reading it changes nothing.
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    seconds = static_cast<float>(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    return true;
}

void Link::letRestArrive(int missing, int ms, UserInput input)
{
    // The sleep ends a little before the last of them is due, so it never delays the reply:
    // the last two are taken as they come.
    const int stretchMs = static_cast<int>(
        std::floor((qMin(missing, kLongestStretch) - 2) * kCharacterSeconds * 1000.0));
    m_port->pauseReading();
    sleepUntil([] { return false; }, qMin(stretchMs, ms), input);
    // The port may have been closed or lost meanwhile; resuming a closed one does nothing.
    if (m_port)
        m_port->resumeReading();
}

bool Link::takeSome(int upTo, QString &received)
{
    if (InBufferCount() == 0 && !received.isEmpty() && upTo >= kShortestStretch && isOpen())
        letRestArrive(upTo, kByteTimeoutMs, UserInput::Hold);
    const auto arrived = [&] {
        takeEcho();
        return InBufferCount() >= 1 || lineDisturbed();
    };
    if (!sleepUntil(arrived, isOpen() ? kByteTimeoutMs : 0, UserInput::Hold) || lineDisturbed())
        return false;
    const QString taken = Input(qMin(InBufferCount(), upTo));
    received += taken;
    return !taken.isEmpty();
}

Received Link::ReceiveCount(int n)
{
    m_leadInFrom.invalidate();
    Received received;
    QElapsedTimer elapsed;
    elapsed.start();
    // What is waiting already is taken at once, up to n.
    while (received.text.size() < n) {
        if (!takeSome(n - static_cast<int>(received.text.size()), received.text)) {
            waitEnded(false, elapsed.elapsed());
            return received;
        }
    }
    received.complete = waitEnded(true, elapsed.elapsed());
    return received;
}

Received Link::ReceiveLine()
{
    ReceivedLine line = ReceiveLine(LineWatcher());
    return {std::move(line.text), line.end == LineEnd::Complete};
}

ReceivedLine Link::ReceiveLine(const LineWatcher &watch)
{
    m_leadInFrom.invalidate();
    QElapsedTimer elapsed;
    elapsed.start();
    ReceivedLine received;
    received.end = receiveLine(watch, received.text);
    waitEnded(received.end != LineEnd::TimedOut, elapsed.elapsed());
    return received;
}

LineEnd Link::receiveLine(const LineWatcher &watch, QString &line)
{
    int length = 0;
    while (true) {
        // Until its length is known the line is taken a character at a time, so nothing past
        // its line feed is taken from the port.
        const qsizetype before = line.size();
        if (!takeSome(length > 0 ? qMax(1, length - static_cast<int>(before)) : 1, line))
            return LineEnd::TimedOut;
        const qsizetype feed = line.indexOf(QLatin1Char('\n'), before);
        // Characters after a line feed belong to no reply.
        if (feed >= 0)
            line.truncate(feed + 1);
        const int verdict = watch ? watch(line) : 0;
        if (verdict < 0)
            return LineEnd::Stopped;
        if (feed >= 0)
            return LineEnd::Complete;
        if (verdict > 0)
            length = verdict;
        if (line.size() >= (length > 0 ? length : kLongestLine))
            return LineEnd::Stopped;
    }
}

int Link::echoStillDue() const
{
    return m_echoTakenOff ? static_cast<int>(m_sent.text.size() - m_sent.heard.size()) : 0;
}

void Link::takeEcho()
{
    if (!m_port || m_sent.disturbed || echoStillDue() == 0 || m_port->bytesWaiting() == 0)
        return;
    const QByteArray echo = m_port->take(qMin<qint64>(m_port->bytesWaiting(), echoStillDue()));
    const bool same = echo == m_sent.text.mid(m_sent.heard.size(), echo.size());
    m_sent.heard += echo;
    if (same)
        return;
    m_sent.disturbed = true;
    // Nothing came while the text went out, and what came since begins as every reply does:
    // a reply, with no echo in front of it.
    m_sent.noEcho = !m_sent.cameWhileSending && m_sent.heard.startsWith(':');
    if (m_sent.noEcho && m_traffic)
        m_traffic->received(QString::fromLatin1(m_sent.heard));
}

void Link::showUnechoed(bool toItsEnd)
{
    if (!m_port)
        return;
    QByteArray came;
    if (toItsEnd && !m_sent.noEchoReplyShown) {
        // The rest of the reply is on its way: taken to its end, so the traffic shows it whole
        // and the next exchange does not find it waiting.
        m_sent.noEchoReplyShown = true;
        bool quiet = false;
        came = takeUntilQuiet(QDeadlineTimer::current().deadline() + kByteTimeoutMs, {}, &quiet);
    } else {
        came = m_port->take(0);
    }
    if (m_traffic && !came.isEmpty())
        m_traffic->received(QString::fromLatin1(came));
}

bool Link::sentTextCameBack() const
{
    if (m_echoTakenOff || m_sent.text.isEmpty() || !m_port)
        return false;
    // Some replies repeat their command whole: only a repetition that a reply follows is an
    // echo (a setting's reply with noise or more characters after it is none). A reply shorter
    // than the text took part of it; the rest still waits.
    const qsizetype missing = m_sent.text.size() + 1 - m_sent.heard.size();
    const QByteArray after = m_sent.heard + (missing > 0 ? m_port->peek(missing) : QByteArray());
    return after.size() > m_sent.text.size() && after.startsWith(m_sent.text) &&
           after.at(m_sent.text.size()) == ':';
}

int Link::InBufferCount() const
{
    if (!m_port || m_sent.disturbed)
        return 0;
    // Echo characters still waiting are not yet taken off, and are no part of a reply.
    const qint64 echoWaiting = qMin<qint64>(m_port->bytesWaiting(), echoStillDue());
    return static_cast<int>(qMin<qint64>(m_port->bytesWaiting() - echoWaiting, 32767));
}

QString Link::Input(int count)
{
    if (!m_port)
        return {};
    takeEcho();
    if (m_sent.noEcho) {
        showUnechoed(false);
        return {};
    }
    // Before the whole echo is in nothing of a reply can be.
    if (m_sent.disturbed || echoStillDue() > 0)
        return {};
    const QByteArray taken = m_port->take(count > 0 ? count : 0);
    if (!m_echoTakenOff && m_sent.heard.size() <= m_sent.text.size())
        m_sent.heard += taken.left(m_sent.text.size() + 1 - m_sent.heard.size());
    const QString text = QString::fromLatin1(taken);
    if (m_traffic && !text.isEmpty())
        m_traffic->received(text);
    return text;
}

void Link::discardInput()
{
    if (!m_port)
        return;
    // The echo that has come is checked first: a discard in the middle of an exchange drops
    // only what is no echo.
    takeEcho();
    if (m_traffic) {
        const QByteArray waiting = m_port->take(0);
        if (!waiting.isEmpty())
            m_traffic->discarded(QString::fromLatin1(waiting));
    }
    m_port->discardInput();
}

void Link::letLineGoQuietBeforeNextText(double seconds)
{
    m_quietLineBy = QDeadlineTimer::current().deadline() + toMilliseconds(seconds);
}

bool Link::letLineGoQuiet(double seconds, const QuietLineWatch &watch)
{
    m_leadInFrom.invalidate();
    const bool quiet =
        dropUntilQuiet(QDeadlineTimer::current().deadline() + toMilliseconds(seconds), watch);
    if (quiet)
        m_quietLineBy.reset();
    return quiet;
}

void Link::waitForQuietLine()
{
    const qint64 by = *m_quietLineBy;
    m_quietLineBy.reset();
    // The lead-in counts from after the quiet.
    m_leadInFrom.invalidate();
    dropUntilQuiet(by, {});
}

bool Link::dropUntilQuiet(qint64 byMs, const QuietLineWatch &watch)
{
    if (!m_port)
        return false;
    // The echo that has come is checked first, as a discard does; what the line still brings
    // is dropped as it comes and shown to the traffic once.
    takeEcho();
    bool quiet = false;
    const QByteArray dropped = takeUntilQuiet(byMs, watch, &quiet);
    if (m_traffic && !dropped.isEmpty())
        m_traffic->discarded(QString::fromLatin1(dropped));
    if (m_port)
        m_port->discardInput();
    return quiet;
}

QByteArray Link::takeUntilQuiet(qint64 byMs, const QuietLineWatch &watch, bool *quiet)
{
    QByteArray dropped = m_port->take(0);
    for (qint64 left; isOpen() && (left = byMs - QDeadlineTimer::current().deadline()) > 0;) {
        if (watch && !watch(static_cast<int>(dropped.size())))
            break;
        const int ms = static_cast<int>(qMin<qint64>(kQuietLineMs, left));
        const bool more = sleepUntil([this] { return m_port && m_port->bytesWaiting() > 0; }, ms,
                                     UserInput::Hold);
        if (!m_port)
            break;
        if (!more) {
            *quiet = ms == kQuietLineMs && isOpen();
            break;
        }
        dropped += m_port->take(0);
    }
    return dropped;
}

Received Link::exchange(const Frame &frame, int replyLength, bool discardFirst)
{
    if (discardFirst)
        discardInput();
    sendFrame(frame);
    return ReceiveCount(replyLength);
}

bool EchoMatches(const QString &reply, const QString &frame, int n)
{
    return n <= reply.size() && n <= frame.size() && reply.left(n) == frame.left(n);
}

} // namespace velmora
