#pragma once

#include "sim/faults.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QVector>

namespace sim {

class SimClock;

enum class Axis { X, Y, Z };
enum class Sensor { X, Y, Z1, Z2 };

// Values of the four directions in millimetres.
struct Reading
{
    double x = 0;
    double y = 0;
    double z1 = 0;
    double z2 = 0;
};

// One slot of the automatic-reading ring.
struct StoredRecord
{
    QDateTime time;
    Reading values;
};

// One calibration pair: what the readout measured and what the dial gauge showed.
struct CalibrationPoint
{
    double measured = 0;
    double rule = 0;
};

// One simulated readout: its settings, clock, ring of stored readings, sensors and the wire it
// watches, and its answers to command lines. Commands are answered in readoutcommands.cpp.
class Readout
{
public:
    static constexpr int kDefaultRingSize = 1000;
    static constexpr int kCalibrationPoints = 11;

    Readout(int address, int instrumentType, const SimClock *simClock);

    int address() const { return m_address; }
    void setAddress(int address) { m_address = address; }
    int instrumentType() const { return m_type; }

    // The reply to one command body (the line after ":" and the address, without CR LF), or
    // an empty text when the readout does not answer it.
    QByteArray answer(const QByteArray &body);

    // Wire parameters in tenths of a millimetre, and the automatic self calibration.
    int diameterTenths() const { return m_diameterTenths; }
    int errorTenths() const { return m_errorTenths; }
    bool selfCalibration() const { return m_selfCalibration; }
    void setWire(int diameterTenths, int errorTenths, bool selfCalibration);

    // The correction switch decides whether offsets are added to the readings.
    bool correction() const { return m_correction; }
    void setCorrection(bool on) { m_correction = on; }
    double offset(Axis axis) const { return m_offsets[int(axis)]; }
    void setOffset(Axis axis, double value) { m_offsets[int(axis)] = value; }
    bool inverted(Axis axis) const { return m_inverted[int(axis)]; }
    void setInverted(Axis axis, bool on) { m_inverted[int(axis)] = on; }
    bool swapped() const { return m_swapped; }
    void setSwapped(bool on) { m_swapped = on; }
    QByteArray stitching() const { return m_stitching; }
    void setStitching(const QByteArray &location) { m_stitching = location; }

    // The readout's real-time clock, running on from where it was last set.
    QDateTime clock() const;
    void setClock(const QDateTime &time);

    // Automatic readings: mode 1 takes one every hours:minutes:seconds of fields 0 to 2; any
    // other mode takes one at the full hours of the day given by the four fields.
    int autoMode() const { return m_autoMode; }
    QList<int> autoFields() const { return m_autoFields; }
    void setAutoReading(int mode, const QList<int> &fields);

    // Ring of stored readings as the download sees it: slots 0 to ringSize-1, records from
    // counter `first` up to (not including) `end`, wrapping at the ring's size.
    // These first store the readings that fell due since the last look.
    int ringSize();
    int firstCounter();
    int endCounter();
    StoredRecord record(int slot);
    void deleteRecords();
    // Replaces the ring by one of `size` slots holding hourly records from first to end.
    void setRing(int size, int first, int end);

    // Ring oddities for download tests (readoutring.cpp). The counter query reports these
    // counters instead of the ring's own (a ring size of 0, say), until cleared.
    void setReportedCounters(int ringSize, int first, int end);
    void clearReportedCounters() { m_reportedCounters.clear(); }
    // Puts a record into a slot of the ring as it stands.
    void setRecord(int slot, const StoredRecord &stored);
    // A fetch of the slot reports these twelve YYMMDDhhmmss characters in place of its
    // record's time ("241315083000": month 13), until the ring is replaced.
    void setRecordTimeText(int slot, const QByteArray &text);

    // Calibration pairs of a sensor's direction; identity pairs at first.
    QList<CalibrationPoint> calibration(Sensor sensor) const;
    void setCalibration(Sensor sensor, const QList<CalibrationPoint> &points);

    // Where the wire's shadow falls on each sensor now, in millimetres.
    Reading wirePosition() const;
    // What the readout reports now: calibrated, inverted, swapped and corrected.
    Reading reading() const;
    // Gray values 0 to 255 of every pixel of a sensor, the wire's shadow at its position.
    QVector<int> pixels(Sensor sensor) const;
    int pixelCount(Sensor sensor) const;
    // Pixels of every sensor line instead of the instrument type's own (0 puts those back).
    void setPixelCount(int count) { m_pixelCount = count; }

    const Faults &faults() const { return m_faults; }
    // Switches faults on (or off with Faults{}); their `after` counts from here.
    void setFaults(const Faults &faults)
    {
        m_faults = faults;
        m_repliesSent = 0;
    }
    // The faults that hit the reply about to be sent (counting it), or none.
    Faults faultsForNextReply();

private:
    Reading wirePositionAt(qint64 ms) const;
    Reading reportedFrom(const Reading &position) const;
    double pixelPosition(int pixel) const;
    void catchUpRecords();
    void store(const QDateTime &time, const Reading &values);
    QDateTime nextRecordTime(const QDateTime &after) const;

    // The counter and time fields of the ring's replies, oddities included.
    QByteArray counterFields();
    QByteArray recordTimeFields(int slot, const QDateTime &time) const;

    QByteArray answerAddressAndClock(const QByteArray &code, const QByteArray &body, bool *handled);
    QByteArray answerWire(const QByteArray &code, const QByteArray &body, bool *handled);
    QByteArray answerOffsets(const QByteArray &code, const QByteArray &body, bool *handled);
    QByteArray answerInversion(const QByteArray &code, const QByteArray &body, bool *handled);
    QByteArray answerStitching(const QByteArray &code, const QByteArray &body, bool *handled);
    QByteArray answerData(const QByteArray &code, const QByteArray &body, bool *handled);
    static QByteArray reply(int address, const QByteArray &text);

    int m_address;
    int m_type;
    int m_pixelCount = 0;
    const SimClock *m_clock;
    double m_phase;

    int m_diameterTenths = 15;
    int m_errorTenths = 3;
    bool m_selfCalibration = true;
    bool m_correction = true;
    double m_offsets[3] = {0, 0, 0};
    bool m_inverted[3] = {false, false, false};
    bool m_swapped = false;
    QByteArray m_stitching = "0250";

    QDateTime m_clockBase;
    qint64 m_clockSetAtMs = 0;

    int m_autoMode = 1;
    QList<int> m_autoFields{1, 0, 0, 0};
    QDateTime m_nextRecord;
    QVector<StoredRecord> m_ring;
    int m_next = 0;
    int m_count = 0;
    QList<int> m_reportedCounters;
    QHash<int, QByteArray> m_recordTimeTexts;

    QList<CalibrationPoint> m_calibration[4];

    Faults m_faults;
    int m_repliesSent = 0;
};

} // namespace sim
