#pragma once

#include "link/frame.h"
#include "link/port.h"
#include "link/traffic.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QEventLoop;

namespace velmora {

// Whether user input to the windows may run while a wait sleeps. Exchanges hold it back so a
// second click cannot start an exchange inside another; the idle second between live readings
// lets it through so Stop, the menus and the address box stay usable.
enum class UserInput { Hold, Allow };

// How a line receive ended: the line feed came, a byte did not come in time (or the port
// was lost), or the line could no longer pass and was cut off.
enum class LineEnd { Complete, TimedOut, Stopped };
// Looks at the line received so far: returns the line's full length once it is known from
// what has arrived (0 while it is not), or -1 when the line can no longer pass.
using LineWatcher = std::function<int(const QString &line)>;

// What a receive collected, and whether it is all that was waited for.
struct Received
{
    QString text;
    bool complete = false;
};
// What a line receive collected, and how it ended.
struct ReceivedLine
{
    QString text;
    LineEnd end = LineEnd::TimedOut;
};

// The shared link: the port in use, and the paced sending and the time-limited receiving every
// exchange is built from.
class Link
{
public:
    Link() = default;
    explicit Link(Port *port) : m_port(port) {}

    // A port given open is reported to the traffic observer as opened, unless it takes the
    // place of a port that is open too.
    void setPort(Port *port);
    Port *port() const { return m_port; }
    bool isOpen() const;
    // Closes the port in use, reporting why to the traffic observer.
    void closePort(const QString &reason = QStringLiteral("closed"));

    // The one listener to the bus traffic, or nullptr (then nothing is reported). It must
    // outlive its use: whoever sets it sets nullptr before it goes.
    void setTrafficObserver(TrafficObserver *observer);
    TrafficObserver *traffic() const { return m_traffic; }
    // The owner of an exchange judges it; built only when somebody listens.
    template <typename MakeText> void addVerdict(MakeText makeText, bool failure)
    {
        if (m_traffic)
            m_traffic->verdict(makeText(), failure);
    }
    // The owner of an exchange wanted no reply and got none.
    void addExpectedSilence(const QString &text)
    {
        if (m_traffic)
            m_traffic->silenceExpected(text);
    }

    // The converter on the line hears its own transmitter: every character sent comes back
    // ahead of the reply. When set, the link takes that echo off and checks it, so the
    // exchanges and their timing are those of a line without an echo.
    void setEchoTakenOff(bool on) { m_echoTakenOff = on; }
    bool echoTakenOff() const { return m_echoTakenOff; }
    // With the echo taken off: a character of the last text sent came back different (two
    // senders at once, noise). Nothing received after it counts as a reply.
    bool lineDisturbed() const { return m_sent.disturbed; }
    // With the echo taken off: nothing came back while the last text went out, and what came
    // after it begins as a reply does, so the converter does not echo. The line counts as
    // disturbed; what came is shown to the traffic as received.
    bool echoMissing() const { return m_sent.noEcho; }
    // With the echo not taken off: the characters received after the last text sent begin
    // with that text whole and go on, as a converter's echo ahead of a reply does.
    bool sentTextCameBack() const;
    // Texts sent since the link was made: tells one exchange's outcome from the next one's.
    quint64 sendCount() const { return m_sendCount; }

    // Lead-in of 30 ms, then every character on its own with 5 ms after each.
    void SendString(const QString &text);
    // Work of the caller's own that needs no line (storing the reply that just came) may run
    // inside the next text's lead-in: the 30 ms count from this call, so the next SendString
    // waits only what is left of them. Any wait or receive in between cancels it.
    void startLeadIn() { m_leadInFrom.start(); }
    // How long SendString keeps the sender busy with a text of this many characters.
    static double sendSeconds(int characters);
    // How long this many characters take on the line at 9600 baud.
    static double receiveSeconds(int characters) { return characters * kCharacterSeconds; }
    // Waits `seconds`; with minBytes >= 1 returns true as soon as that many bytes are waiting.
    // The byte count is tested before the time, so a reply complete when time runs out counts.
    bool WaitForInput(double seconds, int minBytes, UserInput input = UserInput::Hold);
    // A delay like WaitForInput without a byte count, but one that ends as soon as the port is
    // lost: true when it ran its full time with the port open.
    bool WaitWhileOpen(double seconds, UserInput input = UserInput::Hold);
    // Called when a wait that held user input back ends. The windows drop the input that came
    // meanwhile instead of delivering it afterwards, where a click would start what it was
    // meant to start during the exchange; the command line sets none.
    using HeldInputEnd = std::function<void()>;
    void setHeldInputEnd(HeldInputEnd handler) { m_heldInputEnd = std::move(handler); }

    // Monotonic seconds; false when the platform has no such clock.
    static bool HighResSeconds(float &seconds);
    // Collects exactly n bytes, each allowed 2 s; incomplete from the first time-out, with what
    // came until then.
    Received ReceiveCount(int n);
    // Collects bytes up to and including the first line feed, each allowed 2 s.
    Received ReceiveLine();
    // The same with a watcher told of every stretch that arrives. Once it gives the line's
    // length the rest is collected in stretches and the line ends there: a line that has
    // reached its length without its line feed, or that the watcher refuses, is Stopped.
    ReceivedLine ReceiveLine(const LineWatcher &watch);

    // Number of received bytes waiting.
    int InBufferCount() const;
    // Takes `count` waiting bytes as text (all of them when 0); "" when none is waiting.
    QString Input(int count = 0);
    // Drops whatever is waiting at the port, the driver's queue included.
    void discardInput();
    // A reader stopped while the readout may still be sending (a cancelled pixel line): the
    // next text goes out only once nothing has arrived for a while, or `seconds` from now at
    // the latest, and what arrives until then is dropped, so the rest of that line cannot
    // spoil the next reply. The reader set it before it waits for the line itself, so it
    // holds when that wait is cut short (the port lost, its window closed).
    void letLineGoQuietBeforeNextText(double seconds);
    // Told of the bytes a wait for a quiet line has dropped so far; false ends the wait there.
    using QuietLineWatch = std::function<bool(int dropped)>;
    // The same wait, now and inside the reader's own operation: what arrives is dropped, and
    // the wait ends once nothing has arrived for a while, `seconds` from now at the latest,
    // when the port is lost, or when `watch` says so. True when the line went quiet: the next
    // text then owes it nothing and goes out at once.
    bool letLineGoQuiet(double seconds, const QuietLineWatch &watch = {});

    // Sends the frame's characters, paced as SendString paces them.
    void sendFrame(const Frame &frame) { SendString(frame.text()); }
    // The usual exchange: optionally discard waiting input, send the frame, collect
    // replyLength bytes.
    Received exchange(const Frame &frame, int replyLength, bool discardFirst = true);

private:
    // Sleeps in a local event loop until `ready` holds, `ms` pass or, when waiting for bytes,
    // the port breaks.
    template <typename Ready>
    bool sleepUntil(Ready ready, int ms, UserInput input, bool endOnBreak = true);
    // Lets `missing` bytes of a reply that has begun arrive without taking them one by one:
    // sleeps for their time on the line (at most `ms`), then takes what came.
    void letRestArrive(int missing, int ms, UserInput input);
    // Waits for the next byte (2 s) and appends up to `upTo` waiting bytes to `received`; once
    // it holds the start of a reply, the rest of it is let arrive first.
    bool takeSome(int upTo, QString &received);
    // Takes the echo of the last text sent as far as it has arrived and compares it.
    void takeEcho();
    // Without an echo: takes what waits (and, with `toItsEnd`, what still comes until the line
    // is quiet) and shows it to the traffic as received; none of it is a reply to the caller.
    void showUnechoed(bool toItsEnd);
    int echoStillDue() const;

    // The last text sent and what came back of it.
    struct SentText
    {
        QByteArray text;
        // Characters received since: its echo when taken off, else the first ones taken.
        QByteArray heard;
        bool disturbed = false;
        // Something had come back before the text's last character went out, as an echo does.
        bool cameWhileSending = false;
        bool noEcho = false;
        // The reply that came in place of the echo has been shown to the traffic to its end.
        bool noEchoReplyShown = false;
    };

    LineEnd receiveLine(const LineWatcher &watch, QString &line);

    // Reports the end of a wait for input to the traffic observer and returns `complete`.
    bool waitEnded(bool complete, qint64 waitedMs);
    void watchPortLoss();
    void reportSent(const QString &text, int written, qint64 &firstMs);

    // A local loop that holds user input back, then what the windows do with that input.
    void execHoldingInput(QEventLoop &loop);

    // Drops what arrives until the line has been quiet, as letLineGoQuietBeforeNextText asked.
    void waitForQuietLine();
    // Drops what is waiting and what arrives until the line has been quiet, `byMs` on the
    // monotonic clock at the latest; true when it went quiet with the port open.
    bool dropUntilQuiet(qint64 byMs, const QuietLineWatch &watch);
    // Takes what waits and what arrives until the line has been quiet, `byMs` at the latest.
    QByteArray takeUntilQuiet(qint64 byMs, const QuietLineWatch &watch, bool *quiet);

    QPointer<Port> m_port;
    // The latest moment, in ms of the monotonic clock, the next text waits for a quiet line;
    // none when no reader stopped early.
    std::optional<qint64> m_quietLineBy;
    // Since when the line has had its quiet before the next text; invalid when from its call.
    QElapsedTimer m_leadInFrom;
    HeldInputEnd m_heldInputEnd;
    bool m_echoTakenOff = false;
    SentText m_sent;
    quint64 m_sendCount = 0;
    TrafficObserver *m_traffic = nullptr;
    QMetaObject::Connection m_lossWatch;
};

// Adds the verdict on a reply that must have `expected` characters.
inline void judgeReplyLength(Link &link, int received, int expected)
{
    link.addVerdict([&] { return verdicts::lengthVerdict(received, expected); },
                    received != expected);
}

// The echo test of setting commands: the first n characters of the reply equal the first n
// characters of the frame sent (a reply shorter than n fails).
bool EchoMatches(const QString &reply, const QString &frame, int n);

// Edition text built into the tool ("USER" for the field edition).
inline const QString kEdition = QStringLiteral(VELMORA_EDITION);
inline bool isUserEdition()
{
    return kEdition == QLatin1String("USER");
}

} // namespace velmora
