// Commands that mirror the grayscale window: gray.
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "cli/interruptroute.h"
#include "grayscale/grayread.h"
#include "grayscale/graysave.h"
#include "link/instrument.h"
#include "link/link.h"
#include "link/regularfile.h"
#include "ops/cancelrequest.h"
#include "pictures/graypicture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora::cli {

namespace {

struct GrayArguments
{
    QString direction;
    QString dataFile;
    QString graphFile;
};

std::optional<GrayArguments> grayArguments(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return std::nullopt;
    GrayArguments parsed;
    parsed.direction = arguments.at(0).toUpper();
    if (!commands::grayReader(parsed.direction))
        return std::nullopt;
    for (qsizetype i = 1; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size())
            return std::nullopt;
        const QString &option = arguments.at(i);
        QString *target = option == QLatin1String("--data")    ? &parsed.dataFile
                          : option == QLatin1String("--graph") ? &parsed.graphFile
                                                               : nullptr;
        if (!target || arguments.at(i + 1).isEmpty())
            return std::nullopt;
        *target = arguments.at(i + 1);
    }
    return parsed;
}

QByteArray pixelLines(const GrayData &data)
{
    QByteArray text;
    text.reserve(data.count() * 10);
    for (int i = 1; i <= data.count(); ++i)
        text += QByteArray::number(i) + ' ' + QByteArray::number(data.value(i)) + '\n';
    return text;
}

// One line per report that says something new: while the rest of a cancelled line goes by,
// the reports come ten times a second and only their seconds change.
void printProgress(QTextStream &err, const GrayProgress &p, QString &lastLine)
{
    if (p.expected <= 0)
        return;
    const QString line = p.finishing ? grayFinishingText(p)
                                     : QStringLiteral("%1 of %2 characters, %3 s left")
                                           .arg(p.received)
                                           .arg(p.expected)
                                           .arg(graySecondsLeft(p));
    if (line == lastLine)
        return;
    lastLine = line;
    err << line << '\n';
    err.flush();
}

// The first interrupt cancels the read, which then waits for the readout to finish its line so
// that the next command on the port gets a clean reply; a second one leaves at once.
GrayReadResult readInterruptibly(Context &context, const GrayArguments &arguments, GrayData &data)
{
    CancelRequest cancel;
    CancelRequest leave;
    // A request to terminate ends the read the same way: a script's time limit ends it as
    // Ctrl+C does, without leaving the rest of the line to the next command.
    const InterruptRoute::Scope interruptible = context.interrupts.stopWith(
        [&cancel, &leave] { (cancel.requested() ? leave : cancel).request(); },
        InterruptRoute::Catches::InterruptAndTermination);
    const GrayReadResult result = readGrayScale(
        context.link, arguments.direction, context.address, context.prompter, data,
        [&context, lastLine = QString()](const GrayProgress &p) mutable {
            printProgress(context.err, p, lastLine);
        },
        &cancel, &leave);
    if (const QString left = grayLineStillSendingText(result);
        leave.requested() && !left.isEmpty()) {
        context.err << left << '\n';
        context.err.flush();
    }
    return result;
}

Outcome gray(Context &context, const GrayArguments &arguments)
{
    // A name that cannot be written (a folder, a device, a FIFO) is said before the line is
    // read, not after a minute of it.
    for (const QString &file : {arguments.dataFile, arguments.graphFile}) {
        const QString problem = file.isEmpty() ? QString() : writableTargetProblem(file);
        if (!problem.isEmpty()) {
            context.prompter.message(cannotSaveMessage(file, problem));
            return Outcome::Failed;
        }
    }
    GrayData data;
    const GrayReadResult result = readInterruptibly(context, arguments, data);
    if (result.end != GrayReadEnd::Stored)
        return Outcome::Failed;
    context.out << pixelLines(data);
    context.out.flush();
    if (!arguments.dataFile.isEmpty()) {
        const WrittenFile written = saveGrayData(data, arguments.dataFile, context.prompter);
        if (!written)
            return Outcome::Failed;
        context.err << wroteFileText(written.path) << '\n';
    }
    if (!arguments.graphFile.isEmpty()) {
        const int type = context.instrument.type;
        const QString reason =
            saveGrayChartPicture(data, arguments.direction, type, arguments.graphFile,
                                 grayReadNote(result, arguments.direction, type));
        if (!reason.isEmpty()) {
            context.prompter.message(cannotSaveMessage(arguments.graphFile, reason));
            return Outcome::Failed;
        }
        context.err << wroteFileText(arguments.graphFile) << '\n';
    }
    return Outcome::Done;
}

} // namespace

QList<Command> grayScaleCommands()
{
    Command command;
    command.name = QStringLiteral("gray");
    command.usage = QStringLiteral("x|y|z1|z2 [--data FILE] [--graph FILE]");
    command.parse = [](const QStringList &arguments) -> std::optional<Run> {
        const std::optional<GrayArguments> parsed = grayArguments(arguments);
        if (!parsed)
            return std::nullopt;
        Run run([parsed = *parsed](Context &context) { return gray(context, parsed); });
        // The chart is drawn by the window's own chart code, widgets off screen.
        run.drawsPictures = !parsed->graphFile.isEmpty();
        const InstrumentNeed need = parsed->direction == QLatin1String("Y") ? InstrumentNeed::Y
                                    : parsed->direction == QLatin1String("X")
                                        ? InstrumentNeed::Nothing
                                        : InstrumentNeed::Z;
        return offeredWith(run, need, parsed->direction.toLower() + QStringLiteral(" line"));
    };
    return {command};
}

} // namespace velmora::cli
