// The address list of several readouts and the pass it fills.
#include "ops/readingpass.h"

#include "link/readvalues.h"

#include <QCoreApplication>
#include <cmath>

namespace velmora {

QStringList addressList(const QString &text)
{
    QStringList entries = text.split(QLatin1Char(','));
    for (QString &entry : entries)
        entry = entry.trimmed();
    return entries;
}

int readoutsPerPass(const Instrument &instrument, bool answering)
{
    return static_cast<int>(
        std::floor(kReadingPeriodSeconds / readValuesSeconds(instrument.hasZ(), answering)));
}

QString passFitProblem(const Instrument &instrument, int readouts)
{
    const int fit = readoutsPerPass(instrument, true);
    if (readouts <= fit)
        return {};
    return QCoreApplication::translate(
               "ReadingPass", "%1 readouts do not fit in one ten-second pass: at most %2 of "
                              "type %3 can be read in turn")
        .arg(readouts)
        .arg(fit)
        .arg(instrument.type);
}

} // namespace velmora
