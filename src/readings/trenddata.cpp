// The kept readings of the trend.
#include "readings/trenddata.h"

#include "link/instrument.h"
#include "link/numbers.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

int slot(TrendDirection direction)
{
    return static_cast<int>(direction);
}

} // namespace

QString trendSpanText(TrendSpan span)
{
    switch (span) {
    case TrendSpan::All:
        return QCoreApplication::translate("TrendData", "All");
    case TrendSpan::LastHour:
        return QCoreApplication::translate("TrendData", "Last hour");
    case TrendSpan::Last10Minutes:
        return QCoreApplication::translate("TrendData", "Last 10 minutes");
    }
    return {};
}

QString trendDirectionText(TrendDirection direction)
{
    static const char *const kNames[] = {"X", "Y", "Z1", "Z2"};
    return QLatin1String(kNames[slot(direction)]);
}

double TrendData::fieldValue(const QString &field)
{
    // Not the number rule: it reads 0 from "????????" and 2 from "+02?.295", a jump a
    // technician would take for a movement of the wire.
    const std::optional<double> value = wholeNumber(field);
    return value && std::isfinite(*value) ? *value : kNoValue;
}

void TrendData::add(const LiveReading &reading)
{
    if (reading.address > 0 && m_lastAddress > 0 && reading.address != m_lastAddress) {
        // Another readout's values on the same curve would read as a jump of the wire.
        const int before = m_lastAddress;
        clear();
        m_startNote =
            QCoreApplication::translate("TrendData",
                                        "Readout %1 from %2: the address changed from %3, the "
                                        "trend started afresh")
                .arg(twoDigitAddress(reading.address),
                     reading.time.toString(QStringLiteral("HH:mm:ss")), twoDigitAddress(before));
    }
    if (reading.address > 0)
        m_lastAddress = reading.address;
    if (count() >= kKeptReadings)
        dropOldest();
    const double time = static_cast<double>(reading.time.toMSecsSinceEpoch()) / 1000.0;
    m_times.append(time);
    m_readingAddresses.append(reading.address);
    const Instrument instrument{reading.instrumentType};
    const bool xy = reading.hasXY();
    const bool z = reading.hasZFields();
    bool notANumber = false;
    const auto value = [&](bool present, const QString &field) {
        if (!present)
            return kNoValue;
        const double number = fieldValue(field);
        notANumber = notANumber || std::isnan(number);
        return number;
    };
    const double values[4] = {
        value(xy, reading.x),
        value(xy && instrument.hasY(), reading.y),
        value(z, reading.z1),
        value(z, reading.z2),
    };
    for (int i = 0; i < 4; ++i)
        m_values[i].append(values[i]);
    m_has[slot(TrendDirection::X)] = true;
    m_has[slot(TrendDirection::Y)] = m_has[slot(TrendDirection::Y)] || instrument.hasY();
    m_has[slot(TrendDirection::Z1)] = m_has[slot(TrendDirection::Z1)] || reading.hasZ;
    m_has[slot(TrendDirection::Z2)] = m_has[slot(TrendDirection::Z2)] || reading.hasZ;
    if (reading.failed() || notANumber)
        m_failures.append(time);
    if (reading.address > 0 && !m_addresses.contains(reading.address))
        m_addresses.append(reading.address);
    if (!m_types.contains(reading.instrumentType))
        m_types.append(reading.instrumentType);
}

void TrendData::dropOldest()
{
    const double oldest = m_times.first();
    m_times.removeFirst();
    m_readingAddresses.removeFirst();
    for (QVector<double> &values : m_values)
        values.removeFirst();
    if (!m_failures.isEmpty() && m_failures.first() <= oldest)
        m_failures.removeFirst();
}

void TrendData::clear()
{
    m_times.clear();
    for (QVector<double> &values : m_values)
        values.clear();
    m_failures.clear();
    std::fill(std::begin(m_has), std::end(m_has), false);
    m_readingAddresses.clear();
    m_addresses.clear();
    m_types.clear();
    m_lastAddress = 0;
    m_startNote.clear();
}

const QVector<double> &TrendData::values(TrendDirection direction) const
{
    return m_values[slot(direction)];
}

bool TrendData::has(TrendDirection direction) const
{
    return m_has[slot(direction)];
}

TrendData::Range TrendData::range(TrendSpan span) const
{
    if (m_times.isEmpty())
        return {};
    const double newest = m_times.last();
    switch (span) {
    case TrendSpan::All:
        return {m_times.first(), newest};
    case TrendSpan::LastHour:
        return {newest - 3600, newest};
    case TrendSpan::Last10Minutes:
        return {newest - 600, newest};
    }
    return {};
}

int TrendData::nearest(double time) const
{
    if (m_times.isEmpty())
        return -1;
    const auto at = std::lower_bound(m_times.begin(), m_times.end(), time);
    if (at == m_times.begin())
        return 0;
    if (at == m_times.end())
        return count() - 1;
    const auto before = at - 1;
    return static_cast<int>(((time - *before) <= (*at - time) ? before : at) - m_times.begin());
}

} // namespace velmora
