#pragma once

// A sink beyond the station's own file (a PostgreSQL server, an MQTT broker). It lives on the
// thread of its runner, which feeds it the outbox's rows in time order; a row leaves the outbox
// only when the sink acknowledged it.
#include "collector/row.h"

#include <QList>
#include <QString>

namespace velmora::collector {

class RemoteSink
{
public:
    virtual ~RemoteSink() = default;
    // The outbox's name for it ("postgresql", "mqtt").
    virtual QString name() const = 0;
    // Connects (again); false with the reason.
    virtual bool connect(QString *reason) = 0;
    // Sends the rows in their order; gives how many of them, from the first, the sink has
    // acknowledged. Fewer than all: the reason says why, and the sink is taken as down.
    virtual int send(const QList<Row> &rows, QString *reason) = 0;
    // A clean end (the broker's offline state, the server's session closed).
    virtual void disconnect() {}
};

} // namespace velmora::collector
