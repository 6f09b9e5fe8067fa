#pragma once

// One live reading as the log, the trend and the status line take it: when it was taken, from
// which readout, the value fields as the readout sent them and how it ended.
#include "link/instrument.h"
#include "link/readvalues.h"

#include <QDateTime>
#include <QString>

namespace velmora {

struct LiveReading
{
    // NotANumber: every reply came whole, but a value field the instrument has is not a number
    // as a whole (garbled on the line, or a readout that sends something else there).
    // Missed: no reading, the boundaries that passed while a window held the readings.
    enum class Status { Ok, CommError, ZFailed, AddressError, NotANumber, Missed };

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
    // A reading was taken and failed (not a missed boundary).
    bool failed() const { return status != Status::Ok && status != Status::Missed; }
    // The X and Y fields are present (Z may still have failed, a field may not be a number).
    bool hasXY() const
    {
        return status == Status::Ok || status == Status::ZFailed || status == Status::NotANumber;
    }
    // The Z fields are present (a field may still not be a number).
    bool hasZFields() const
    {
        return hasZ && (status == Status::Ok || status == Status::NotANumber);
    }
};

// "ok", "CommError", "Z failed", "Address Error", "not a number",
// "missed while a window was open".
QString liveReadingStatusText(LiveReading::Status status);

// The address as the lines of several readouts lead with it: two digits at least ("05", "200").
QString twoDigitAddress(int address);

// Whether a value field is a number as a whole (blanks around it allowed): "+024.295" is,
// "+02?.295" and "????????" are not, though the number rule reads 2 and 0 from them.
bool isNumberField(const QString &field);

// The status of a value reading on the instrument: NotANumber when every reply came but a field
// the instrument has is not a number.
LiveReading::Status liveReadingStatus(const ValueReading &reading, const Instrument &instrument);

} // namespace velmora
