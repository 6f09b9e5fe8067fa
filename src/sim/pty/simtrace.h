#pragma once

// The simulator's side of the line in the tool's trace form: every command line the bus
// received, and every reply it sent (one line each, ended by its line feed).
#include "ops/tracefile.h"

#include <QByteArray>
#include <QObject>

namespace sim {

class Bus;

class SimTrace : public QObject
{
public:
    SimTrace(Bus *bus, velmora::TraceFile *file);
    ~SimTrace() override;

    // Writes the reply still on its way, if any.
    void flush();

private:
    void onFrame(const QByteArray &frame);
    void onSent(const QByteArray &bytes);

    velmora::TraceFile *m_file;
    int m_frameAddress = -1;
    QString m_frameCommand;
    bool m_sending = false;
    velmora::TrafficLine m_reply;
};

} // namespace sim
