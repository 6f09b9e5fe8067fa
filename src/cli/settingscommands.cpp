// Commands that mirror the settings windows: address, wire, switch, offset, reference, invert,
// clock, stitch.
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "link/link.h"
#include "settings/addresschange.h"
#include "settings/clocksetting.h"
#include "settings/inversion.h"
#include "settings/offsets.h"
#include "settings/readouttarget.h"
#include "settings/references.h"
#include "settings/stitching.h"
#include "settings/wireparameters.h"

#include <optional>

namespace velmora::cli {

namespace {

// Turns the words typed after a settings command into a Run, a callable that does its work later
// on the Context handed to it. The parse functions look at the words before anything is sent and
// give nullopt for a form they do not accept, so no Run exists for it. A Run carries copies of its
// words, reaches the readout through the context and turns the result into an Outcome. Rows that
// depend on the instrument are wrapped by offeredWith with what they need and a name for it.
// settingsCommands, at the end, ties the command names and their usage texts to these parsers.
ReadoutTarget targetOf(Context &context)
{
    return ReadoutTarget(context.link, context.address, context.prompter);
}

// Only the exact lower-case words count: "True", "1" or "on" give nullopt. Callers must test the
// optional itself and not its value, since "false" gives an optional that holds false.
std::optional<bool> trueOrFalse(const QString &word)
{
    if (word == QLatin1String("true"))
        return true;
    if (word == QLatin1String("false"))
        return false;
    return std::nullopt;
}

// Lower case only, so "X" is refused. invertTargetOf builds on this, so a word added here becomes
// a word of invert too.
std::optional<Axis> axisOf(const QString &word)
{
    if (word == QLatin1String("x"))
        return Axis::X;
    if (word == QLatin1String("y"))
        return Axis::Y;
    if (word == QLatin1String("z"))
        return Axis::Z;
    return std::nullopt;
}

std::optional<InvertTarget> invertTargetOf(const QString &word)
{
    if (word == QLatin1String("swap"))
        return InvertTarget::Swap;
    if (const std::optional<Axis> axis = axisOf(word)) {
        // The axis's number is the index, so this order must stay that of the Axis enumeration:
        // with X, Y, Z as 0, 1, 2, the word "z" picks the third entry.
        const InvertTarget targets[] = {InvertTarget::X, InvertTarget::Y, InvertTarget::Z};
        return targets[static_cast<int>(*axis)];
    }
    return std::nullopt;
}

// The windows show the Y rows only where the instrument has Y, the Z rows only on the
// three-direction instrument (the swap goes with Y).
InstrumentNeed axisNeed(Axis axis)
{
    // X falls through to the last branch and asks nothing of the instrument.
    return axis == Axis::Y   ? InstrumentNeed::Y
           : axis == Axis::Z ? InstrumentNeed::Z
                             : InstrumentNeed::Nothing;
}

// The same rule as axisNeed for the invert rows, with the swap joined to Y.
InstrumentNeed invertNeed(InvertTarget which)
{
    return which == InvertTarget::Y || which == InvertTarget::Swap ? InstrumentNeed::Y
           : which == InvertTarget::Z                              ? InstrumentNeed::Z
                                                                   : InstrumentNeed::Nothing;
}

// The name that goes to offeredWith beside the need: "y" becomes "y row".
QString rowWord(const QString &word)
{
    return word + QStringLiteral(" row");
}

// Only the number of words is checked here. The address itself, even an empty one, goes on as
// typed to changeAddress, and Done alone counts as success.
std::optional<Run> parseAddress(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return std::nullopt;
    const QString newAddress = arguments.at(0);
    // The word is captured by value: the Run is called after this function has returned, when
    // `arguments` may be gone.
    return Run([newAddress](Context &context) {
        return outcomeOf(changeAddress(context.link, context.address, newAddress,
                                       context.prompter) == AddressChange::Done);
    });
}

std::optional<Run> parseWire(const QStringList &arguments)
{
    // The whole list is compared, so "query" with a further word does not match and is refused by
    // the test below.
    if (arguments == QStringList{QStringLiteral("query")})
        return Run([](Context &context) {
            return outcomeOf(queryWireParameters(targetOf(context)).has_value());
        });
    // Three words are "set DIA ERR", five add "--self-cal" and its value. Four, an option without
    // its value, are refused. The size is tested first, so at(0) is never reached on an empty
    // list.
    if ((arguments.size() != 3 && arguments.size() != 5) || arguments.at(0) != QLatin1String("set"))
        return std::nullopt;
    // The field edition hides the self-calibration list; its set always writes "on"
    // (selfCalibrationToWrite).
    bool selfCalibration = true;
    if (arguments.size() == 5) {
        // The option has one place, after the error. In the field edition five words are refused
        // whatever they say, in step with the usage text in settingsCommands.
        if (isUserEdition() || arguments.at(3) != QLatin1String("--self-cal"))
            return std::nullopt;
        if (arguments.at(4) == QLatin1String("no"))
            selfCalibration = false;
        else if (arguments.at(4) != QLatin1String("yes"))
            return std::nullopt;
    }
    const QString diameter = arguments.at(1);
    const QString error = arguments.at(2);
    // Diameter and error travel as typed text, without a check here. selfCalibrationToWrite has
    // the last word on the flag, which is true when the option was left out.
    return Run([=](Context &context) {
        return outcomeOf(setWireParameters(targetOf(context), diameter, error,
                                           selfCalibrationToWrite(selfCalibration)));
    });
}

std::optional<Run> parseSwitch(const QStringList &arguments)
{
    if (arguments == QStringList{QStringLiteral("query")}) {
        return Run([](Context &context) {
            return outcomeOf(queryCorrectionSwitch(targetOf(context)).has_value());
        });
    }
    if (arguments.size() != 2 || arguments.at(0) != QLatin1String("set"))
        return std::nullopt;
    const std::optional<bool> on = trueOrFalse(arguments.at(1));
    // This tests whether the word was understood, not what it says: "set false" passes and
    // switches the correction off.
    if (!on)
        return std::nullopt;
    return Run([on = *on](Context &context) {
        return outcomeOf(setCorrectionSwitch(targetOf(context), on));
    });
}

// "query AXIS" or "set AXIS VALUE" of the offset and reference commands: `query` and `set` run
// with the context, the axis (and the value).
template <typename Query, typename Set>
std::optional<Run> parseAxisCommand(const QStringList &arguments, Query query, Set set)
{
    // Both forms have the axis as their second word, so it is read once here, and the size test
    // keeps at(1) within the list.
    if (arguments.size() < 2)
        return std::nullopt;
    const QString word = arguments.at(1);
    const std::optional<Axis> axis = axisOf(word);
    if (!axis)
        return std::nullopt;
    if (arguments.size() == 2 && arguments.at(0) == QLatin1String("query")) {
        // The capture copies `query` and gives the lambda a plain Axis under the name of the
        // optional outside. `query` must return something with has_value(), and an empty result
        // makes the command fail.
        return offeredWith(Run([=, axis = *axis](Context &context) {
                               return outcomeOf(query(context, axis).has_value());
                           }),
                           axisNeed(*axis), rowWord(word));
    }
    if (arguments.size() == 3 && arguments.at(0) == QLatin1String("set")) {
        // The value stays text as typed; no number is checked at this point.
        const QString value = arguments.at(2);
        return offeredWith(Run([=, axis = *axis](Context &context) {
                               return outcomeOf(set(context, axis, value));
                           }),
                           axisNeed(*axis), rowWord(word));
    }
    // Reached by a right axis with a wrong form, such as "set x" without a value or "query x 5".
    return std::nullopt;
}

std::optional<Run> parseOffset(const QStringList &arguments)
{
    return parseAxisCommand(
        arguments, [](Context &context, Axis axis) { return queryOffset(targetOf(context), axis); },
        [](Context &context, Axis axis, const QString &value) {
            return setOffset(targetOf(context), axis, value);
        });
}

std::optional<Run> parseReference(const QStringList &arguments)
{
    // Differs from parseOffset in handing over the instrument as well, which is known only when
    // the Run is called.
    return parseAxisCommand(
        arguments,
        [](Context &context, Axis axis) {
            return queryReference(targetOf(context), context.instrument, axis);
        },
        [](Context &context, Axis axis, const QString &value) {
            return setReference(targetOf(context), context.instrument, axis, value);
        });
}

// Does not use parseAxisCommand because its second word may also be "swap", its value is true or
// false, and its query returns a state instead of an optional.
std::optional<Run> parseInvert(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    const QString word = arguments.at(1);
    const std::optional<InvertTarget> which = invertTargetOf(word);
    if (!which)
        return std::nullopt;
    if (arguments.size() == 2 && arguments.at(0) == QLatin1String("query")) {
        return offeredWith(Run([=, which = *which](Context &context) {
                               // A state that reads neither on nor off shows nothing, and that is
                               // no failure.
                               return outcomeOf(queryInvert(targetOf(context), which) !=
                                                SwitchState::NoReply);
                           }),
                           invertNeed(*which), rowWord(word));
    }
    if (arguments.size() != 3 || arguments.at(0) != QLatin1String("set"))
        return std::nullopt;
    // The value is checked while parsing, so "set x on" is refused before a Run exists.
    const std::optional<bool> on = trueOrFalse(arguments.at(2));
    if (!on)
        return std::nullopt;
    return offeredWith(Run([=, which = *which, on = *on](Context &context) {
                           return outcomeOf(setInvert(targetOf(context), which, on));
                       }),
                       invertNeed(*which), rowWord(word));
}

std::optional<Run> parseClock(const QStringList &arguments)
{
    // Only the single word "set" is accepted; there is no query form.
    if (arguments != QStringList{QStringLiteral("set")})
        return std::nullopt;
    return Run([](Context &context) {
        // The clock's difference from this computer, on its own line after the question.
        const ClockShown shown = [&context](const ClockReading &reading) {
            // A reading without a difference adds no line. The callback holds the context by
            // reference, so it may be called only while this Run is going on.
            if (reading.differenceSeconds)
                context.terminal.noteAfterNextQuestion(
                    clockDifferenceText(*reading.differenceSeconds));
        };
        // Any outcome but Done, a declined question included, goes to outcomeOf as false.
        return outcomeOf(setReadoutClock(targetOf(context), {}, shown) == ClockOutcome::Done);
    });
}

std::optional<Run> parseStitch(const QStringList &arguments)
{
    // One name for both forms, so query and set speak of the same need.
    const QString need = QStringLiteral("stitching location");
    if (arguments == QStringList{QStringLiteral("query")}) {
        return offeredWith(Run([](Context &context) {
                               return outcomeOf(queryStitching(targetOf(context)).has_value());
                           }),
                           InstrumentNeed::Stitching, need);
    }
    if (arguments.size() != 2 || arguments.at(0) != QLatin1String("set"))
        return std::nullopt;
    // The location is passed on unchecked, like the values of the other set forms.
    const QString location = arguments.at(1);
    return offeredWith(Run([location](Context &context) {
                           return outcomeOf(setStitching(targetOf(context), location));
                       }),
                       InstrumentNeed::Stitching, need);
}

} // namespace

QList<Command> settingsCommands()
{
    // The usage text of wire follows the edition, and parseWire makes the same distinction; change
    // the two together.
    QList<Command> commands{
        {QStringLiteral("address"), QStringLiteral("NEW"), true, parseAddress},
        {QStringLiteral("wire"),
         isUserEdition() ? QStringLiteral("query | set DIA ERR")
                         : QStringLiteral("query | set DIA ERR [--self-cal yes|no]"),
         true, parseWire},
        {QStringLiteral("switch"), QStringLiteral("query | set true|false"), true, parseSwitch},
        {QStringLiteral("offset"), QStringLiteral("query AXIS | set AXIS VALUE"), true,
         parseOffset},
        {QStringLiteral("reference"), QStringLiteral("query AXIS | set AXIS VALUE"), true,
         parseReference},
        {QStringLiteral("invert"), QStringLiteral("query AXIS | set AXIS true|false"), true,
         parseInvert},
        {QStringLiteral("clock"), QStringLiteral("set"), true, parseClock},
    };
    // The stitching location belongs to the calibration menu, which the field edition hides.
    if (!isUserEdition()) {
        // In the field edition the entry is absent from the list altogether, so parseStitch needs
        // no edition check of its own.
        commands.append(
            {QStringLiteral("stitch"), QStringLiteral("query | set LOCATION"), true, parseStitch});
    }
    return commands;
}

} // namespace velmora::cli
