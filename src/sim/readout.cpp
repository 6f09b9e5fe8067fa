#include "sim/readout.h"

#include "sim/simclock.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// Records the ring holds when the bus starts, so a download has something to fetch at once.
constexpr int kInitialRecords = 24;
constexpr double kFullScaleMm = 50.0;
constexpr double kWideFullScaleMm = 100.0;

int sensorIndex(Sensor sensor)
{
    return int(sensor);
}

// Identity pairs every 5 mm, as a readout leaves the factory before it is calibrated.
QList<CalibrationPoint> identityPoints()
{
    QList<CalibrationPoint> points;
    for (int i = 0; i < Readout::kCalibrationPoints; ++i)
        points.append({i * 5.0, i * 5.0});
    return points;
}

// Piecewise-linear map from measured to dial-gauge values; only a table whose measured values
// rise strictly can be used, any other leaves the value as it is.
double applyCalibration(const QList<CalibrationPoint> &points, double value)
{
    if (points.size() < 2)
        return value;
    for (int i = 1; i < points.size(); ++i) {
        if (points[i].measured <= points[i - 1].measured)
            return value;
    }
    int segment = 1;
    while (segment < points.size() - 1 && value > points[segment].measured)
        ++segment;
    const CalibrationPoint &a = points[segment - 1];
    const CalibrationPoint &b = points[segment];
    return a.rule + (value - a.measured) * (b.rule - a.rule) / (b.measured - a.measured);
}

// Small, repeatable pixel noise, so two fetches of a still wire give the same line.
int pixelNoise(int pixel, int salt)
{
    quint32 h = quint32(pixel) * 2654435761u ^ quint32(salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return int(h % 7) - 3;
}

} // namespace

Readout::Readout(int address, int instrumentType, const SimClock *simClock)
    : m_address(address), m_type(instrumentType), m_clock(simClock), m_phase((address % 10) * 0.37)
{
    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    m_clockBase = now;
    m_clockSetAtMs = m_clock->nowMs();
    for (auto &points : m_calibration)
        points = identityPoints();
    setRing(kDefaultRingSize, 0, kInitialRecords);
    m_nextRecord = nextRecordTime(clock());
}

void Readout::setWire(int diameterTenths, int errorTenths, bool selfCalibration)
{
    m_diameterTenths = diameterTenths;
    m_errorTenths = errorTenths;
    m_selfCalibration = selfCalibration;
}

QDateTime Readout::clock() const
{
    return m_clockBase.addMSecs(m_clock->nowMs() - m_clockSetAtMs);
}

void Readout::setClock(const QDateTime &time)
{
    catchUpRecords();
    m_clockBase = time;
    m_clockSetAtMs = m_clock->nowMs();
    m_nextRecord = nextRecordTime(time);
}

void Readout::setAutoReading(int mode, const QList<int> &fields)
{
    catchUpRecords();
    m_autoMode = mode;
    m_autoFields = fields;
    while (m_autoFields.size() < 4)
        m_autoFields.append(0);
    m_nextRecord = nextRecordTime(clock());
}

QDateTime Readout::nextRecordTime(const QDateTime &after) const
{
    if (m_autoMode == 1) {
        const int seconds = m_autoFields[0] * 3600 + m_autoFields[1] * 60 + m_autoFields[2];
        return seconds > 0 ? after.addSecs(seconds) : QDateTime();
    }
    QDateTime best;
    for (int day = 0; day < 2; ++day) {
        for (int hour : m_autoFields) {
            if (hour < 0 || hour > 23)
                continue;
            const QDateTime candidate(after.date().addDays(day), QTime(hour, 0));
            if (candidate > after && (!best.isValid() || candidate < best))
                best = candidate;
        }
    }
    return best;
}

void Readout::catchUpRecords()
{
    if (!m_nextRecord.isValid())
        return;
    const QDateTime now = clock();
    int stored = 0;
    while (m_nextRecord.isValid() && m_nextRecord <= now && stored < m_ring.size()) {
        const qint64 at = m_clock->nowMs() - m_nextRecord.msecsTo(now);
        store(m_nextRecord, reportedFrom(wirePositionAt(at)));
        m_nextRecord = nextRecordTime(m_nextRecord);
        ++stored;
    }
    // After a long jump of the clock only the last ring's worth of records is kept.
    if (m_nextRecord.isValid() && m_nextRecord <= now)
        m_nextRecord = nextRecordTime(now);
}

void Readout::store(const QDateTime &time, const Reading &values)
{
    m_ring[m_next] = {time, values};
    m_next = (m_next + 1) % m_ring.size();
    // One slot stays free, so a full ring is told apart from an empty one.
    m_count = std::min(m_count + 1, int(m_ring.size()) - 1);
}

int Readout::ringSize()
{
    catchUpRecords();
    return m_ring.size();
}

int Readout::firstCounter()
{
    catchUpRecords();
    return (m_next - m_count + m_ring.size()) % m_ring.size();
}

int Readout::endCounter()
{
    catchUpRecords();
    return m_next;
}

StoredRecord Readout::record(int slot)
{
    catchUpRecords();
    return m_ring[((slot % m_ring.size()) + m_ring.size()) % m_ring.size()];
}

void Readout::deleteRecords()
{
    catchUpRecords();
    m_count = 0;
}

void Readout::setRing(int size, int first, int end)
{
    size = std::max(size, 2);
    m_ring = QVector<StoredRecord>(size);
    m_recordTimeTexts.clear();
    m_next = ((end % size) + size) % size;
    m_count = std::min((m_next - first % size + size) % size, size - 1);
    // Every slot holds a reading, the older ones left from earlier rounds of the ring.
    const QDateTime now = clock();
    const qint64 nowMs = m_clock->nowMs();
    for (int age = 1; age <= size; ++age) {
        const int slot = (m_next - age + size) % size;
        const QDateTime time = now.addSecs(-3600LL * age);
        m_ring[slot] = {time, reportedFrom(wirePositionAt(nowMs - 3600000LL * age))};
    }
}

QList<CalibrationPoint> Readout::calibration(Sensor sensor) const
{
    return m_calibration[sensorIndex(sensor)];
}

void Readout::setCalibration(Sensor sensor, const QList<CalibrationPoint> &points)
{
    m_calibration[sensorIndex(sensor)] = points;
}

Reading Readout::wirePosition() const
{
    return wirePositionAt(m_clock->nowMs());
}

Reading Readout::wirePositionAt(qint64 ms) const
{
    // A slow swing of the pendulum over ten minutes plus a small quick tremor, so live
    // readings a few seconds apart differ.
    const double t = ms / 1000.0;
    const double slow = std::sin(2 * M_PI * t / 600.0 + m_phase);
    const double quick = std::sin(2 * M_PI * t / 7.0 + 3 * m_phase);
    Reading position;
    position.x = 21.0 + m_phase + 1.5 * slow + 0.02 * quick;
    position.y = 26.0 - m_phase + 1.2 * std::cos(2 * M_PI * t / 600.0 + m_phase) + 0.02 * quick;
    position.z1 = 15.0 + 0.8 * slow + 0.01 * quick;
    position.z2 = 18.0 + 0.8 * slow - 0.01 * quick;
    return position;
}

Reading Readout::reading() const
{
    return reportedFrom(wirePosition());
}

Reading Readout::reportedFrom(const Reading &position) const
{
    Reading r;
    r.x = applyCalibration(m_calibration[sensorIndex(Sensor::X)], position.x);
    r.y = applyCalibration(m_calibration[sensorIndex(Sensor::Y)], position.y);
    r.z1 = applyCalibration(m_calibration[sensorIndex(Sensor::Z1)], position.z1);
    r.z2 = applyCalibration(m_calibration[sensorIndex(Sensor::Z2)], position.z2);
    const double yScale = m_type == 2 ? kWideFullScaleMm : kFullScaleMm;
    if (m_inverted[int(Axis::X)])
        r.x = kFullScaleMm - r.x;
    if (m_inverted[int(Axis::Y)])
        r.y = yScale - r.y;
    if (m_inverted[int(Axis::Z)]) {
        r.z1 = kFullScaleMm - r.z1;
        r.z2 = kFullScaleMm - r.z2;
    }
    if (m_swapped)
        std::swap(r.x, r.y);
    if (m_correction) {
        r.x += m_offsets[int(Axis::X)];
        r.y += m_offsets[int(Axis::Y)];
        r.z1 += m_offsets[int(Axis::Z)];
        r.z2 += m_offsets[int(Axis::Z)];
    }
    // Directions the instrument type does not have read zero.
    if (m_type == 4)
        r.y = 0;
    if (m_type != 3)
        r.z1 = r.z2 = 0;
    return r;
}

int Readout::pixelCount(Sensor sensor) const
{
    if (m_pixelCount > 0)
        return m_pixelCount;
    if (m_type == 1)
        return 7500;
    if (m_type == 2 && sensor == Sensor::Y)
        return 7400;
    return 3750;
}

double Readout::pixelPosition(int pixel) const
{
    if (m_type == 1)
        return (pixel - 256) * 7 / 1000.0;
    return (pixel - 64) * 0.014 - 0.85;
}

namespace {

// Light on a pixel without the wire: a bright plateau from the lamp, a little brighter in the
// middle, falling smoothly to nearly black over the last few per cent of the line at each end
// where the optics no longer reach.
double lampLight(int pixel, int count)
{
    constexpr double kDark = 14;
    constexpr double kPlateau = 214;
    constexpr double kRollOff = 0.05;
    const double u = (pixel - 0.5) / count;
    const double fromEnd = std::min(u, 1 - u);
    const double s = std::min(fromEnd / kRollOff, 1.0);
    const double roll = s * s * (3 - 2 * s);
    const double centre = u - 0.5;
    return kDark + (kPlateau - 24 * centre * centre * 4 - kDark) * roll;
}

// Share of the light that passes the wire at `distance` mm from its axis: none across the
// wire's diameter, then rising over a penumbra of a tenth of a millimetre.
double wireTransmission(double distance, double halfWidth)
{
    constexpr double kPenumbraMm = 0.1;
    if (distance <= halfWidth)
        return 0;
    const double s = std::min((distance - halfWidth) / kPenumbraMm, 1.0);
    return s * s * (3 - 2 * s);
}

} // namespace

QVector<int> Readout::pixels(Sensor sensor) const
{
    const Reading position = wirePosition();
    const double wire[] = {position.x, position.y, position.z1, position.z2};
    const double centre = wire[sensorIndex(sensor)];
    const double halfWidth = std::max(m_diameterTenths, 1) / 20.0;
    constexpr double kShadow = 26;
    const int count = pixelCount(sensor);
    QVector<int> gray(count);
    for (int i = 1; i <= count; ++i) {
        const double light = lampLight(i, count);
        const double floor = std::min(kShadow, light);
        const double t = wireTransmission(std::fabs(pixelPosition(i) - centre), halfWidth);
        const double value = floor + (light - floor) * t + pixelNoise(i, sensorIndex(sensor));
        gray[i - 1] = std::clamp(int(std::lround(value)), 0, 255);
    }
    return gray;
}

Faults Readout::faultsForNextReply()
{
    const int n = m_repliesSent++;
    if (!m_faults.any() || n < m_faults.after)
        return {};
    if (m_faults.count >= 0 && n >= m_faults.after + m_faults.count)
        return {};
    return m_faults;
}

} // namespace sim
