/*
 * Cuts the bytes a PC sends into command lines, has the readouts that each line addresses answer
 * it, and queues the answers on one transmitter. Bytes enter through fromHost(), which keeps an
 * unfinished line for the next call; a finished one goes through handleLine() to sendReply(),
 * where the readout's faults are worked in. Echoes, injected bytes and replies share that
 * transmitter, whose signals lead back out of the bus. The readouts belong to the bus and run on
 * its single clock, so moving the time forward concerns them all.
 */
#include "sim/bus.h"

#include "sim/readout.h"
#include "sim/transmitter.h"
#include "sim/wirefields.h"

#include <QRandomGenerator>

#include <algorithm>

namespace sim {

namespace {

// A line with no line feed after this many bytes is noise; it is dropped so the buffer stays
// small.
constexpr int kMaxLineBytes = 4096;
// A readout made with address 255 could not be reached singly, because handleLine() takes that
// address for the search.
constexpr int kSearchAddress = 0xFF;

// Printable characters that cannot be taken for the start of a reply or the end of a line.
QByteArray garbageLike(const QByteArray &reply)
{
    static const QByteArray kAlphabet = "0123456789ABCDEF+-.#*?!@%&";
    // The seed depends on the length alone, so a reply of a given length turns into the same
    // garbage in every run. A length of 10 gives the seed 79207.
    QRandomGenerator random(quint32(reply.size()) * 7919u + 17u);
    QByteArray garbage(reply.size(), ' ');
    for (char &c : garbage)
        c = kAlphabet[random.bounded(int(kAlphabet.size()))];
    return garbage;
}

} // namespace

Bus::Bus(const BusOptions &options, QObject *parent)
    : QObject(parent), m_options(options), m_transmitter(new Transmitter(options.lineTiming, this))
{
    for (int address : m_options.addresses)
        m_readouts.append(new Readout(address, m_options.instrumentType, &m_clock));
    connect(m_transmitter, &Transmitter::released, this, &Bus::toHost);
    // Half a command line left from the lost connection must not be joined to the first bytes of
    // whatever comes next.
    connect(m_transmitter, &Transmitter::vanished, this, [this] {
        m_input.clear();
        emit vanished();
    });
}

Bus::~Bus()
{
    qDeleteAll(m_readouts);
}

Readout *Bus::readout(int address) const
{
    for (Readout *readout : m_readouts) {
        if (readout->address() == address)
            return readout;
    }
    return nullptr;
}

// A call may bring part of a line or several lines. Each line leaves the buffer before it is
// recorded, signalled and handled, so a slot that calls back into the bus does not meet it twice.
void Bus::fromHost(const QByteArray &bytes)
{
    // The echo is queued before the line is handled, so it leaves ahead of the reply.
    if (m_options.echo)
        echoToHost(bytes);
    m_input += bytes;
    int end;
    while ((end = m_input.indexOf('\n')) >= 0) {
        const QByteArray line = m_input.left(end + 1);
        m_input.remove(0, end + 1);
        keepFrame(line);
        emit frameReceived(line);
        handleLine(line);
    }
    if (m_input.size() > kMaxLineBytes)
        m_input.clear();
}

void Bus::keepFrame(const QByteArray &line)
{
    m_frames.append(line);
    m_frameBytes += line.size();
    // m_frameBytes is the sum of the kept sizes, so both limits are checked without a recount. A
    // single line above the byte limit empties the list, itself included, which brings the sum to
    // 0 and ends the loop.
    while (m_frames.size() > kKeptFrames || m_frameBytes > kKeptFrameBytes) {
        m_frameBytes -= m_frames.first().size();
        m_frames.removeFirst();
    }
}

void Bus::handleLine(const QByteArray &line)
{
    QByteArray text = line.chopped(1);
    if (text.endsWith('\r'))
        text.chop(1);
    // Noise in front of a line is skipped: a readout listens from the last start character.
    const int start = text.lastIndexOf(':');
    // The start character and two address digits are the least a line needs; the body may be
    // empty. ":0501FF" gives address 5 and body "01FF".
    if (start < 0 || text.size() < start + 3)
        return;
    const int address = parseHex(text.mid(start + 1, 2));
    const QByteArray body = text.mid(start + 3);
    if (address < 0)
        return;

    QList<Readout *> answering;
    if (address == kSearchAddress) {
        if (body != "01FF")
            return;
        answering = m_readouts;
        // A rank of -1 means the address is not listed. With readouts 5, 18 and 200 and the order
        // {18}, 18 has rank 0 and goes first, then 5 and 200 by address.
        std::stable_sort(answering.begin(), answering.end(), [this](Readout *a, Readout *b) {
            const int rankA = m_searchOrder.indexOf(a->address());
            const int rankB = m_searchOrder.indexOf(b->address());
            if (rankA != rankB)
                return rankA >= 0 && (rankB < 0 || rankA < rankB);
            return a->address() < b->address();
        });
    } else {
        for (Readout *readout : m_readouts) {
            if (readout->address() == address)
                answering.append(readout);
        }
    }
    // Answers of several readouts follow one another on the shared line.
    for (Readout *readout : answering)
        sendReply(readout, readout->answer(body));
}

void Bus::sendReply(Readout *readout, const QByteArray &answer)
{
    if (answer.isEmpty())
        return;
    const Faults faults = readout->faultsForNextReply();
    if (faults.silent)
        return;
    // Garbage comes first, then the changed character, then the cut, so the position counts from
    // the start of the uncut reply. The bytes before and after are joined on last and stay whole.
    QByteArray reply = faults.garbage ? garbageLike(answer) : answer;
    if (faults.wrongEchoAt > 0 && faults.wrongEchoAt <= reply.size()) {
        char &c = reply[faults.wrongEchoAt - 1];
        c = c == '9' ? '8' : '9';
    }
    reply.chop(std::min<int>(faults.cutShort, reply.size()));
    const QByteArray bytes = faults.staleBefore + reply + faults.extraAfter;
    // The count covers the reply alone, so the stale bytes are added to it: 4 stale bytes and a
    // limit of 5 give 9. A limit beyond the reply stops at its end, before the extra bytes.
    const int vanishAfter =
        faults.vanishAfter < 0
            ? -1
            : faults.staleBefore.size() + std::min<int>(faults.vanishAfter, reply.size());
    const int delayMs = faults.delayMs + (m_options.lineTiming ? kTurnaroundMs : 0);
    m_transmitter->send(bytes, delayMs, vanishAfter);
}

void Bus::echoToHost(const QByteArray &bytes)
{
    QByteArray echo = bytes;
    for (qsizetype i = 0; i < echo.size(); ++i) {
        // The column carries over between calls, as a line may arrive in pieces. It is 1 or more
        // when compared, so a setting of 0 changes nothing. The reset looks at the original byte,
        // so even a changed line feed ends the line.
        if (++m_echoColumn == m_options.echoCorruptAt)
            echo[i] = echo.at(i) == '9' ? '8' : '9';
        if (bytes.at(i) == '\n')
            m_echoColumn = 0;
    }
    m_transmitter->send(echo, 0);
}

void Bus::injectToHost(const QByteArray &bytes)
{
    m_transmitter->send(bytes, 0);
}

void Bus::setFaultsForAll(const Faults &faults)
{
    for (Readout *readout : m_readouts)
        readout->setFaults(faults);
}

bool Bus::isIdle() const
{
    return m_transmitter->isIdle();
}

} // namespace sim
