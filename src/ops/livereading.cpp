// The status of a live reading and its text.
#include "ops/livereading.h"

#include "link/numbers.h"

namespace velmora {

QString liveReadingStatusText(LiveReading::Status status)
{
    switch (status) {
    case LiveReading::Status::Ok:
        return QStringLiteral("ok");
    case LiveReading::Status::CommError:
        return QStringLiteral("CommError");
    case LiveReading::Status::ZFailed:
        return QStringLiteral("Z failed");
    case LiveReading::Status::AddressError:
        return QStringLiteral("Address Error");
    case LiveReading::Status::NotANumber:
        return QStringLiteral("not a number");
    case LiveReading::Status::Missed:
        return QStringLiteral("missed while a window was open");
    }
    // Reached only by a value outside the enumeration; each named status returns above.
    return {};
}

QString twoDigitAddress(int address)
{
    // The width is a minimum, so 0, the address of an empty box, gives "00" and three digits are
    // not cut.
    return QStringLiteral("%1").arg(address, 2, 10, QLatin1Char('0'));
}

bool isNumberField(const QString &field)
{
    return wholeNumber(field).has_value();
}

// Gives neither AddressError nor Missed; those do not come from a value reading.
LiveReading::Status liveReadingStatus(const ValueReading &reading, const Instrument &instrument)
{
    // A failed reading is settled before its fields are looked at, so missing fields are not
    // reported as NotANumber.
    if (!reading.ok)
        return reading.zFailed ? LiveReading::Status::ZFailed : LiveReading::Status::CommError;
    // X always counts, Y and the Z pair only where the instrument has them: an empty Y on an
    // instrument without Y still gives Ok.
    const bool numbers =
        isNumberField(reading.x) && (!instrument.hasY() || isNumberField(reading.y)) &&
        (!instrument.hasZ() || (isNumberField(reading.z1) && isNumberField(reading.z2)));
    return numbers ? LiveReading::Status::Ok : LiveReading::Status::NotANumber;
}

} // namespace velmora
