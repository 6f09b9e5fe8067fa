#pragma once

// Whether a bus's pass fits between two of its boundaries: its readouts read in turn, each
// for the time a value reading holds the line when the readout answers.
#include "collector/config.h"

namespace velmora::collector {

// Seconds one pass over the bus's readouts holds the line when all of them answer.
double passSeconds(const BusConfig &bus);
// Seconds between two passes of the schedule.
double passPeriodSeconds(const ScheduleConfig &schedule);
// "" when the pass fits; otherwise the refusal with its arithmetic.
QString passFitProblem(const BusConfig &bus, const ScheduleConfig &schedule);

} // namespace velmora::collector
