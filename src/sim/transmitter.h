#pragma once

#include "link/port.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

namespace sim {

// The readouts' side of the line: releases queued bytes at 9600 baud (or at once when line
// timing is off), each burst from the event loop, never inside the call that queued it. A
// precise single-shot timer wakes it when the next character is due, so nothing spins.
class Transmitter : public QObject
{
    Q_OBJECT
public:
    // Line time of one character, in whole microseconds.
    static constexpr qint64 kCharacterUs =
        static_cast<qint64>(velmora::kCharacterSeconds * 1e6 + 0.5);

    explicit Transmitter(bool lineTiming, QObject *parent = nullptr);

    // Queues bytes that start no earlier than `delayMs` from now and after everything queued
    // before. With `vanishAfter` >= 0 the line vanishes once that many of them have gone.
    void send(const QByteArray &bytes, int delayMs, int vanishAfter = -1);
    // Drops everything not sent yet.
    void clear();
    bool isIdle() const { return m_queue.isEmpty(); }

signals:
    void released(const QByteArray &bytes);
    void vanished();

private:
    struct Chunk
    {
        QByteArray bytes;
        qint64 notBeforeUs = 0;
        qint64 startUs = -1;
        int sent = 0;
        int vanishAfter = -1;
    };

    void release();
    void schedule();

    bool m_lineTiming;
    QElapsedTimer m_clock;
    QTimer m_timer;
    QList<Chunk> m_queue;
    qint64 m_lineFreeAtUs = 0;
};

} // namespace sim
