// Paced sending and time-limited receiving over the one port. Every wait sleeps in a local
// event loop woken by the port's readyRead, its failure, or a timer: nothing polls.
#include "link/link.h"

#include "link/hextext.h"
#include "link/port.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace velmora {

namespace {

constexpr double kLeadInSeconds = 0.03;
constexpr double kCharacterPauseSeconds = 0.005;
constexpr int kByteTimeoutMs = 2000;
// A line longer than this cannot be a reply of any readout; ending there keeps a babbling
// line from holding the tool for ever.
constexpr int kLongestLine = 65536;

Link::HeldInputEnd g_heldInputEnd = nullptr;

// A local loop that holds user input back; what the windows do with that input once it ends.
void execHoldingInput(QEventLoop &loop)
{
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (g_heldInputEnd)
        g_heldInputEnd();
}

int toMilliseconds(double seconds)
{
    // Times are single precision, as the readouts' timing tables give them.
    const float s = static_cast<float>(seconds);
    return s > 0 ? static_cast<int>(std::lround(s * 1000.0f)) : 0;
}

} // namespace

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

void Link::SendString(const QString &text)
{
    WaitForInput(kLeadInSeconds, 0);
    if (text.isEmpty())
        return;
    // Each character is written on its own and followed by a 5 ms pause. One local loop with
    // a precise timer does that with one wake-up per character; the timer starts afresh after
    // each character, so a late wake-up never shortens the pause after the next one.
    const int pauseMs = toMilliseconds(kCharacterPauseSeconds);
    int next = 0;
    QEventLoop loop;
    QTimer ticker;
    ticker.setSingleShot(true);
    ticker.setTimerType(Qt::PreciseTimer);
    const auto writeNext = [&] {
        if (isOpen())
            m_port->write(QByteArray(1, static_cast<char>(text.at(next).toLatin1())));
        ++next;
        ticker.start(pauseMs);
    };
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] {
        if (next < text.size())
            writeNext();
        else
            loop.quit();
    });
    writeNext();
    execHoldingInput(loop);
}

void Link::setHeldInputEnd(HeldInputEnd handler)
{
    g_heldInputEnd = handler;
}

bool Link::WaitForInput(double seconds, int minBytes, UserInput input)
{
    const int ms = toMilliseconds(seconds);
    if (minBytes <= 0) {
        // A plain delay: it lasts the full time whatever arrives or fails.
        sleepUntil([] { return false; }, ms, input, false);
        return false;
    }
    return sleepUntil([&] { return InBufferCount() >= minBytes; }, isOpen() ? ms : 0, input);
}

bool Link::HighResSeconds(float &seconds)
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    seconds = static_cast<float>(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    return true;
}

bool Link::ReceiveCount(int n)
{
    RxBuffer.clear();
    // Every byte is allowed 2 s; what is waiting already is taken at once, up to n.
    while (RxBuffer.size() < n) {
        if (!sleepUntil([&] { return InBufferCount() >= 1; }, isOpen() ? kByteTimeoutMs : 0,
                        UserInput::Hold))
            return false;
        const QString taken = Input(qMin<qsizetype>(InBufferCount(), n - RxBuffer.size()));
        if (taken.isEmpty())
            return false;
        RxBuffer += taken;
    }
    return true;
}

bool Link::ReceiveLine()
{
    RxBuffer.clear();
    while (RxBuffer.size() < kLongestLine) {
        if (!sleepUntil([&] { return InBufferCount() >= 1; }, isOpen() ? kByteTimeoutMs : 0,
                        UserInput::Hold))
            return false;
        const QString c = Input(1);
        RxBuffer += c;
        if (c == QLatin1String("\n"))
            return true;
    }
    return false;
}

int Link::InBufferCount() const
{
    return m_port ? static_cast<int>(qMin<qint64>(m_port->bytesWaiting(), 32767)) : 0;
}

QString Link::Input(int count)
{
    if (!m_port)
        return {};
    return QString::fromLatin1(m_port->take(count > 0 ? count : 0));
}

void Link::discardInput()
{
    if (m_port)
        m_port->discardInput();
}

void Link::sendFrame(const QString &addressText, const QString &body)
{
    FrameText = QStringLiteral(":") + HexByte(addressText) + body + QStringLiteral("\r\n");
    SendString(FrameText);
}

bool Link::exchange(const QString &addressText, const QString &body, int replyLength,
                    bool discardFirst)
{
    if (discardFirst)
        discardInput();
    sendFrame(addressText, body);
    return ReceiveCount(replyLength);
}

bool EchoMatches(const QString &reply, const QString &frame, int n)
{
    return n <= reply.size() && n <= frame.size() && reply.left(n) == frame.left(n);
}

} // namespace velmora
