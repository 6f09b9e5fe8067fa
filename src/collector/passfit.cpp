// The arithmetic of a bus's pass.
#include "collector/passfit.h"

#include "link/instrument.h"
#include "link/readvalues.h"
#include "ops/readingpass.h"

#include <map>

namespace velmora::collector {

namespace {

// Works out whether one pass over a bus ends before the next is due, and words the refusal when it
// does not. Each readout adds the line time of its instrument type, taken as answering; the sum is
// compared with the schedule's period. The text uses the same per-type figure as the sum, so its
// arithmetic matches the verdict.
double readingSeconds(int type)
{
    return readValuesSeconds(Instrument{type}.hasZ(), true);
}

QString seconds(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

double passSeconds(const BusConfig &bus)
{
    double total = 0;
    for (const ReadoutConfig &readout : bus.readouts)
        total += readingSeconds(readout.type);
    return total;
}

double passPeriodSeconds(const ScheduleConfig &schedule)
{
    return kReadingPeriodSeconds * schedule.readingEvery;
}

QString passFitProblem(const BusConfig &bus, const ScheduleConfig &schedule)
{
    const double pass = passSeconds(bus);
    const double period = passPeriodSeconds(schedule);
    // A pass that exactly fills the period still fits: at 1.5 s each, 20 readouts take 30 s and
    // fit a 30 s period, while 21 take 31.5 s and do not.
    if (pass <= period)
        return {};
    std::map<int, int> perType;
    for (const ReadoutConfig &readout : bus.readouts)
        ++perType[readout.type];
    QStringList parts;
    for (const auto &[type, count] : perType)
        parts << QStringLiteral("%1 of type %2 at %3 s")
                     .arg(count)
                     .arg(type)
                     .arg(seconds(readingSeconds(type)));
    return QStringLiteral("bus \"%1\": one pass of %2 readouts takes %3 s (%4), more than the "
                          "%5 s between two passes (schedule.readingEvery %6 ten-second "
                          "boundaries); split the bus or read less often")
        .arg(bus.name)
        .arg(bus.readouts.size())
        .arg(seconds(pass), parts.join(QStringLiteral(" + ")), seconds(period))
        .arg(schedule.readingEvery);
}

} // namespace velmora::collector
