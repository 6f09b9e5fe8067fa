#pragma once

// A station collector's database as the trend window reads it: the station's SQLite file, or
// a PostgreSQL database named by a URL (postgresql://user:password@host:port/database). It
// lists the readouts that have readings and gives one readout's readings over a span, with
// the failed ones marked, as live readings come. No widgets.
#include "readings/trenddata.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace velmora {

struct StationReadout
{
    QString station;
    QString bus;
    int address = 0;
    QString name;
    int type = 1;

    // "north-dam / gallery-1 / 05 PL-1 upper"
    QString label() const;
};

class StationSource
{
public:
    StationSource();
    ~StationSource();
    StationSource(const StationSource &) = delete;
    StationSource &operator=(const StationSource &) = delete;

    // A file path, or a postgresql:// URL. False with the reason.
    bool open(const QString &fileOrUrl, QString *problem);
    bool isOpen() const;
    void close();

    // The readouts with at least one reading, by station, bus and address.
    QList<StationReadout> readouts(QString *problem) const;
    // The readout's readings from `from` up to `to` into `data` (cleared first), oldest first.
    bool load(const StationReadout &readout, const QDateTime &from, const QDateTime &to,
              TrendData &data, QString *problem) const;

private:
    QString m_connection;
};

} // namespace velmora
