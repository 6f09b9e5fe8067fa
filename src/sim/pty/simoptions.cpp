// The options of velmora-sim and what they set.
#include "simoptions.h"

#include "ops/programoptions.h"
#include "sim/readout.h"

#include <QCommandLineParser>
#include <QDateTime>

namespace sim {

namespace {

// Gives nothing as soon as one part is not a whole number. Empty parts are skipped, so "5,,18"
// gives 5 and 18, and text made of commas alone gives an empty list rather than a failure. Callers
// that need a certain number of entries check the size themselves.
std::optional<QList<int>> numberList(const QString &text)
{
    QList<int> numbers;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        numbers.append(part.trimmed().toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    return numbers;
}

// The fault switches that take a number, each with the field it sets.
struct NumberFault
{
    const char *name;
    const char *help;
    // A pointer to a member lets one loop in parseSimArguments() store every number in its own
    // field; only int fields of Faults fit.
    int Faults::*field;
};

// A new row is enough to add a switch: the same table declares the options and later reads their
// values.
const NumberFault kNumberFaults[] = {
    {"cut", "Cut replies short by N characters.", &Faults::cutShort},
    {"wrong-echo", "Change character N of every reply.", &Faults::wrongEchoAt},
    {"delay", "Start every reply N milliseconds late.", &Faults::delayMs},
    {"vanish-after", "Hang up after N characters of a reply.", &Faults::vanishAfter},
    {"fault-after", "Answer N replies normally before the faults.", &Faults::after},
    {"fault-count", "Hit only N replies with the faults.", &Faults::count},
    {"calibration-change", "Take calibration value N (1 to 22) over 0.01 off, and echo it so.",
     &Faults::calibrationValueChanged},
};

// An option with a default returns it from value() when it is not given, yet isSet() stays false.
// The code below relies on that: the addresses and the type are read without asking, while
// optional settings are tested with isSet() first.
QCommandLineOption valueOption(const char *name, const char *help, const char *valueName,
                               const QString &defaultValue = QString())
{
    return QCommandLineOption(QLatin1String(name), QLatin1String(help), QLatin1String(valueName),
                              defaultValue);
}

} // namespace

// There are three outcomes. A standard option sets *exitNow and gives no setup; a bad value fills
// *problem and gives no setup; otherwise the setup is returned. The caller therefore has to look
// at *exitNow before it reports *problem.
std::optional<SimSetup> parseSimArguments(const QStringList &arguments, QString *problem,
                                          std::optional<int> *exitNow)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(velmora::wrappedText(
        QStringLiteral("Simulated readout bus on a pseudo-terminal. Prints the device path, then "
                       "serves until SIGTERM or SIGINT. Fault options apply to every readout."),
        0));
    const velmora::StandardOptions standard;
    parser.addOptions({standard.help, standard.version});
    const auto addresses =
        valueOption("addresses", "Readout addresses (default 5,18,200).", "list", "5,18,200");
    const auto type = valueOption("type", "Instrument type 1 to 4.", "K", "1");
    const QCommandLineOption noTiming(QStringLiteral("no-timing"),
                                      QStringLiteral("Reply at once, without 9600-baud pacing."));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Never answer."));
    const QCommandLineOption garbage(QStringLiteral("garbage"),
                                     QStringLiteral("Answer with garbage of the reply's length."));
    const auto stale = valueOption("stale", "Send TEXT before every reply.", "TEXT");
    const auto extra = valueOption("extra", "Send TEXT after every reply.", "TEXT");
    const auto searchOrder =
        valueOption("search-order", "Addresses answering the search first, in this order.", "list");
    const auto ring =
        valueOption("ring", "Record ring of every readout: SIZE slots, records FIRST up to END.",
                    "size,first,end");
    const auto clockBehind =
        valueOption("clock-behind", "Start every readout's clock N seconds behind the PC's.", "N");
    const QCommandLineOption echo(
        QStringLiteral("echo"),
        QStringLiteral("Send every character received back at once, before any reply, as a "
                       "converter that hears its own transmitter does."));
    const auto echoCorrupt =
        valueOption("echo-corrupt", "Echo, changing character N of every echoed line.", "N");
    const auto link =
        valueOption("link", "Keep a symbolic link at PATH to the device while serving.", "PATH");
    const auto pixels = valueOption(
        "pixels", "Pixels of every sensor line, 1 to 20000 (the store's capacity).", "N");
    const auto trace = valueOption(
        "trace", "Write the decoded traffic of the line to FILE (- for standard error).", "FILE");
    // Every option, those of the fault table included, has to be added before
    // answerStandardOptions() below, the only call here that is given the arguments.
    parser.addOptions({addresses, type, noTiming, silent, garbage, stale, extra, searchOrder, ring,
                       pixels, clockBehind, echo, echoCorrupt, link});
    parser.addOption(trace);
    for (const NumberFault &fault : kNumberFaults)
        parser.addOption(valueOption(fault.name, fault.help, "N"));
    *exitNow =
        velmora::answerStandardOptions(parser, standard, arguments, QStringLiteral("velmora-sim"));
    if (*exitNow)
        return std::nullopt;

    SimSetup setup;
    // The default goes through the same path as typed text: "5,18,200" becomes three numbers. A
    // list without any number is refused, because the bus would have no readout.
    const std::optional<QList<int>> readouts = numberList(parser.value(addresses));
    if (!readouts || readouts->isEmpty()) {
        *problem = QStringLiteral("--addresses takes numbers separated by commas");
        return std::nullopt;
    }
    setup.bus.addresses = *readouts;
    bool ok = false;
    setup.bus.instrumentType = parser.value(type).toInt(&ok);
    // toInt() gives 0 for text that is no number, and ok tells that case apart; here both
    // conditions lead to the same message.
    if (!ok || setup.bus.instrumentType < 1 || setup.bus.instrumentType > 4) {
        *problem = QStringLiteral("--type takes 1 to 4");
        return std::nullopt;
    }
    setup.bus.lineTiming = !parser.isSet(noTiming);
    // Asking for a changed echo switches the echo on as well, since without one there would be no
    // character to change.
    setup.bus.echo = parser.isSet(echo) || parser.isSet(echoCorrupt);
    if (parser.isSet(echoCorrupt)) {
        setup.bus.echoCorruptAt = parser.value(echoCorrupt).toInt(&ok);
        // Characters count from 1, and 0 is the field's value for "none", so 0 is refused here
        // rather than quietly doing nothing.
        if (!ok || setup.bus.echoCorruptAt < 1) {
            *problem = QStringLiteral("--echo-corrupt takes a number from 1");
            return std::nullopt;
        }
    }
    setup.linkPath = parser.value(link);
    setup.trace = parser.value(trace);

    setup.faults.silent = parser.isSet(silent);
    setup.faults.garbage = parser.isSet(garbage);
    // Latin-1 turns each character up to U+00FF into one byte. An option that was not given yields
    // no bytes, which leaves the fault off.
    setup.faults.staleBefore = parser.value(stale).toLatin1();
    setup.faults.extraAfter = parser.value(extra).toLatin1();
    for (const NumberFault &fault : kNumberFaults) {
        const QString name = QLatin1String(fault.name);
        // A switch that was not given keeps the default from Faults. This matters for vanishAfter
        // and count, whose default of -1 means "never" and "every one" and cannot be typed, as
        // negative numbers are refused below.
        if (!parser.isSet(name))
            continue;
        const int value = parser.value(name).toInt(&ok);
        if (!ok || value < 0) {
            *problem = QStringLiteral("--%1 takes a number").arg(name);
            return std::nullopt;
        }
        // With "--cut 3", the row's field is &Faults::cutShort, so this line sets
        // setup.faults.cutShort to 3.
        setup.faults.*fault.field = value;
    }

    // The setting stays empty unless the option is given, which lets applySetup() tell "not asked
    // for" from a list.
    if (parser.isSet(searchOrder)) {
        setup.searchOrder = numberList(parser.value(searchOrder));
        if (!setup.searchOrder) {
            *problem = QStringLiteral("--search-order takes numbers separated by commas");
            return std::nullopt;
        }
    }
    if (parser.isSet(ring)) {
        setup.ring = numberList(parser.value(ring));
        // The order of the tests matters: the list must exist and hold three numbers before its
        // first one is read. "100,5,20" passes with a size of 100; FIRST and END only have to be
        // numbers here.
        if (!setup.ring || setup.ring->size() != 3 || setup.ring->at(0) < 2 ||
            setup.ring->at(0) > 9999) {
            *problem = QStringLiteral("--ring takes SIZE,FIRST,END with SIZE 2 to 9999");
            return std::nullopt;
        }
    }
    // Without the option, the count that SimSetup starts with is kept, and applySetup() passes it
    // to the readouts in either case.
    if (parser.isSet(pixels)) {
        setup.pixels = parser.value(pixels).toInt(&ok);
        if (!ok || setup.pixels < 1 || setup.pixels > 20000) {
            *problem = QStringLiteral("--pixels takes 1 to 20000");
            return std::nullopt;
        }
    }
    if (parser.isSet(clockBehind)) {
        setup.clockBehind = parser.value(clockBehind).toInt(&ok);
        if (!ok || setup.clockBehind < 0) {
            *problem = QStringLiteral("--clock-behind takes a number of seconds");
            return std::nullopt;
        }
    }
    return setup;
}

// The bus takes its own options when it is constructed, so only what is set on a finished bus and
// its readouts is done here. Call it before the bus is served, so that the first command already
// meets the faults, ring and clock asked for.
void applySetup(const SimSetup &setup, Bus &bus)
{
    bus.setFaultsForAll(setup.faults);
    if (setup.searchOrder)
        bus.setSearchOrder(*setup.searchOrder);
    // readouts() returns a copy of the list, but its pointers lead to the bus's own readouts, so
    // the changes reach them.
    for (Readout *readout : bus.readouts()) {
        if (setup.ring)
            readout->setRing(setup.ring->at(0), setup.ring->at(1), setup.ring->at(2));
        readout->setPixelCount(setup.pixels);
        // The offset is negated to move back in time: with 90, a PC clock at 12:00:00 sets the
        // readout to 11:58:30. With 0 the clock is not touched.
        if (setup.clockBehind > 0)
            readout->setClock(QDateTime::currentDateTime().addSecs(-setup.clockBehind));
    }
}

} // namespace sim
