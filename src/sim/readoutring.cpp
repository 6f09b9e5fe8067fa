// Oddities of a readout's record ring that tests of the download need: counters no ring has,
// records put into a slot, and a record time that is no date.
#include "sim/readout.h"
#include "sim/wirefields.h"

namespace sim {

void Readout::setReportedCounters(int ringSize, int first, int end)
{
    m_reportedCounters = {ringSize, first, end};
}

void Readout::setRecord(int slot, const StoredRecord &stored)
{
    catchUpRecords();
    m_ring[((slot % m_ring.size()) + m_ring.size()) % m_ring.size()] = stored;
}

void Readout::setRecordTimeText(int slot, const QByteArray &text)
{
    m_recordTimeTexts.insert(slot, text);
}

QByteArray Readout::counterFields()
{
    if (m_reportedCounters.size() == 3) {
        return decimalField(m_reportedCounters[0], 4) + decimalField(m_reportedCounters[1], 4) +
               decimalField(m_reportedCounters[2], 4);
    }
    const int ring = ringSize();
    return decimalField(ring, 4) + decimalField(firstCounter(), 4) + decimalField(endCounter(), 4);
}

QByteArray Readout::recordTimeFields(int slot, const QDateTime &time) const
{
    const auto odd = m_recordTimeTexts.constFind(slot);
    if (odd != m_recordTimeTexts.constEnd())
        return *odd;
    return time.toString(QStringLiteral("yyMMddHHmmss")).toLatin1();
}

} // namespace sim
