#pragma once

// One live reading as the log, the trend and the status line take it: when it was taken, from
// which readout, the value fields as the readout sent them and how it ended.
#include "link/readvalues.h"

#include <QDateTime>
#include <QString>

namespace velmora {

struct LiveReading
{
    enum class Status { Ok, CommError, ZFailed, AddressError };

    QDateTime time;
    // The address as read for this reading: 1..249, or 0 when the address box held none.
    int address = 0;
    int instrumentType = 1;
    bool hasZ = false;
    // The fields as sent; empty where the readout sent none.
    QString x, y, z1, z2;
    Status status = Status::Ok;
    // The line the reading list shows.
    QString line;
    // What the line showed about a failed reading (an echo that nobody takes off), or "".
    QString note;

    bool ok() const { return status == Status::Ok; }
    // The X and Y fields are present (Z may still have failed).
    bool hasXY() const { return status == Status::Ok || status == Status::ZFailed; }
};

// "ok", "CommError", "Z failed", "Address Error".
QString liveReadingStatusText(LiveReading::Status status);

// The address as the lines of several readouts lead with it: two digits at least ("05", "200").
QString twoDigitAddress(int address);

// The status of a value reading.
LiveReading::Status liveReadingStatus(const ValueReading &reading);

} // namespace velmora
