// The status of a live reading and its text.
#include "mainwindow/livereading.h"

namespace velmora {

// Turns the outcome of a value reading into a status, a status into its fixed, untranslated text,
// and an address into padded digits, each from its argument alone.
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
    case LiveReading::Status::Missed:
        return QStringLiteral("missed while a window was open");
    }
    return {};
}

QString twoDigitAddress(int address)
{
    // Two is a minimum width: 0 gives "00", while 200 keeps its three digits.
    return QStringLiteral("%1").arg(address, 2, 10, QLatin1Char('0'));
}

LiveReading::Status liveReadingStatus(const ValueReading &reading)
{
    // ok is tested first, so zFailed counts only for a reading that failed.
    if (reading.ok)
        return LiveReading::Status::Ok;
    return reading.zFailed ? LiveReading::Status::ZFailed : LiveReading::Status::CommError;
}

} // namespace velmora
