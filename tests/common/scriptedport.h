#pragma once

#include "link/port.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <functional>
#include <utility>

// A port for link tests: bytes arrive when the test schedules them, and a responder may answer
// every complete line the link writes.
class ScriptedPort : public velmora::Port
{
    Q_OBJECT
public:
    using Responder = std::function<QByteArray(const QByteArray &line)>;

    explicit ScriptedPort(QObject *parent = nullptr) : velmora::Port(parent) { m_clock.start(); }

    bool open(QString *) override
    {
        m_open = true;
        return true;
    }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void write(const QByteArray &bytes) override
    {
        m_written += bytes;
        m_writeTimes.append(m_clock.elapsed());
        m_writeTimesNs.append(m_clock.nsecsElapsed());
        m_line += bytes;
        if (m_line.endsWith('\n')) {
            m_lines.append(m_line);
            if (m_responder)
                arriveAfter(m_replyDelayMs, m_responder(m_line));
            m_line.clear();
        }
    }
    qint64 bytesWaiting() const override { return m_buffer.size(); }
    QByteArray take(qint64 count) override
    {
        const QByteArray out = count > 0 ? m_buffer.left(count) : m_buffer;
        m_buffer.remove(0, out.size());
        return out;
    }
    QString name() const override { return QStringLiteral("scripted"); }

    // Bytes that arrive `ms` from now, all at once.
    void arriveAfter(int ms, const QByteArray &bytes)
    {
        if (bytes.isEmpty())
            return;
        QTimer::singleShot(ms, Qt::PreciseTimer, this, [this, bytes] { arrive(bytes); });
    }
    // Bytes that arrive one by one from `ms` from now, as a readout sends them: one character
    // per character time of the line.
    void streamAfter(int ms, const QByteArray &bytes)
    {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            arriveAfter(ms + int(i * velmora::kCharacterSeconds * 1000), bytes.mid(i, 1));
    }
    void arrive(const QByteArray &bytes)
    {
        // A paused port leaves what arrives with the driver, unseen, until it resumes.
        if (m_paused) {
            m_held += bytes;
            return;
        }
        m_buffer += bytes;
        ++m_arrivalsSeen;
        emit readyRead();
    }
    void pauseReading() override
    {
        m_paused = true;
        ++m_pauses;
    }
    void resumeReading() override
    {
        m_paused = false;
        m_buffer += std::exchange(m_held, QByteArray());
    }
    // How often the link was woken for arriving bytes, and how often it paused reading.
    int arrivalsSeen() const { return m_arrivalsSeen; }
    int pauses() const { return m_pauses; }
    void breakNow()
    {
        m_open = false;
        emit broken(QStringLiteral("device removed"));
    }
    void setResponder(Responder responder, int replyDelayMs = 1)
    {
        m_responder = std::move(responder);
        m_replyDelayMs = replyDelayMs;
    }

    // Milliseconds since the port was made, on the clock of writeTimes().
    qint64 now() const { return m_clock.elapsed(); }
    QByteArray written() const { return m_written; }
    QList<qint64> writeTimes() const { return m_writeTimes; }
    // The same in nanoseconds, for the pauses between characters.
    QList<qint64> writeTimesNs() const { return m_writeTimesNs; }
    qint64 nowNs() const { return m_clock.nsecsElapsed(); }
    QList<QByteArray> lines() const { return m_lines; }

private:
    bool m_open = true;
    QByteArray m_buffer;
    QByteArray m_held;
    bool m_paused = false;
    int m_arrivalsSeen = 0;
    int m_pauses = 0;
    QByteArray m_written;
    QByteArray m_line;
    QList<QByteArray> m_lines;
    QList<qint64> m_writeTimes;
    QList<qint64> m_writeTimesNs;
    QElapsedTimer m_clock;
    Responder m_responder;
    int m_replyDelayMs = 1;
};
