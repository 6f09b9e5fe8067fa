#pragma once

// Several readouts read in turn at each ten-second boundary: the list of their addresses and
// how many of them one pass can hold.
#include "link/instrument.h"

#include <QString>
#include <QStringList>

namespace velmora {

// The time between two boundaries of live readings.
constexpr double kReadingPeriodSeconds = 10.0;

// "5,18,200" -> {"5", "18", "200"}: the entries between commas, blanks around them dropped.
// A text without a comma is one entry.
QStringList addressList(const QString &text);

// How many readouts of the instrument type one pass reads before the next boundary: when all
// of them answer, and when none does (each then holds the line for the whole reply wait; on
// the three-direction instrument, Z not answering).
int readoutsPerPass(const Instrument &instrument, bool answering);

// "" when the list fits in one pass; otherwise the refusal, which says how many fit.
QString passFitProblem(const Instrument &instrument, int readouts);

} // namespace velmora
