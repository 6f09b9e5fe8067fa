#pragma once

// The readings the trend window plots: every live reading's time, readout and values, a gap
// (no value) where a reading failed, the times of the failures, and the time spans the window
// offers. The readings of one readout: when the address changes (the address box typed over
// while readings run) the trend starts afresh with a note that says so. No widgets: the window
// draws it, tests check it.
#include "ops/livereading.h"

#include <QList>
#include <QString>
#include <QVector>

namespace velmora {

enum class TrendSpan { All, LastHour, Last10Minutes };

// "All", "Last hour", "Last 10 minutes".
QString trendSpanText(TrendSpan span);

// The directions a trend plots, each on its own value axis.
enum class TrendDirection { X, Y, Z1, Z2 };
inline constexpr TrendDirection kTrendDirections[] = {TrendDirection::X, TrendDirection::Y,
                                                      TrendDirection::Z1, TrendDirection::Z2};
// "X", "Y", "Z1", "Z2".
QString trendDirectionText(TrendDirection direction);

class TrendData
{
public:
    // A week of readings every ten seconds; the oldest go beyond that.
    static constexpr int kKeptReadings = 7 * 24 * 360;

    void add(const LiveReading &reading);
    void clear();

    int count() const { return static_cast<int>(m_times.size()); }
    // Seconds since the epoch (UTC) of every kept reading, oldest first.
    const QVector<double> &times() const { return m_times; }
    // The direction's value at every kept reading; NaN where the reading failed, has no such
    // value or sent one that is not a number (a gap in the curve, never a zero).
    const QVector<double> &values(TrendDirection direction) const;
    // The times of the readings that failed (CommError, a failed Z value, Address Error, a
    // value that is not a number).
    const QVector<double> &failureTimes() const { return m_failures; }
    // Whether any kept reading has the direction (Y: not on the X-only instrument; Z: only on
    // the three-direction one).
    bool has(TrendDirection direction) const;

    // The addresses and instrument types of the kept readings, in the order first seen.
    const QList<int> &addresses() const { return m_addresses; }
    const QList<int> &instrumentTypes() const { return m_types; }

    // The time range a span shows: all kept readings, or the span's length up to the newest
    // one. Nothing kept: an empty range at 0.
    struct Range
    {
        double lower = 0;
        double upper = 0;
    };
    Range range(TrendSpan span) const;
    // The index of the kept reading nearest to the time; -1 when nothing is kept.
    int nearest(double time) const;
    // The address a kept reading was taken from (0 when the address box held none).
    int address(int index) const { return m_readingAddresses.at(index); }
    // Why the trend starts later than the readings: "" or, after the address changed,
    // "Readout 18 from 12:05:30: the address changed from 05, the trend started afresh".
    QString startNote() const { return m_startNote; }

    // A reading's value field as a number: NaN for a field that is not a number as a whole.
    static double fieldValue(const QString &field);

private:
    void dropOldest();

    QVector<double> m_times;
    QVector<double> m_values[4];
    QVector<double> m_failures;
    bool m_has[4] = {false, false, false, false};
    QVector<int> m_readingAddresses;
    QList<int> m_addresses;
    QList<int> m_types;
    // The address of the last reading that had one.
    int m_lastAddress = 0;
    QString m_startNote;
};

} // namespace velmora
