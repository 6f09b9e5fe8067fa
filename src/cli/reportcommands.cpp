// The report command: the service report of the readout at --address as a PDF, as the
// "Service Report..." entry writes it.
#include "cli/command.h"
#include "cli/interruptroute.h"
#include "link/link.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "link/regularfile.h"
#include "ops/address.h"
#include "ops/cancelrequest.h"
#include "pictures/servicereportwriter.h"
#include "readings/readinglogreader.h"
#include "report/servicereport.h"
#include "snapshot/snapshotfile.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace velmora::cli {

namespace {

// Readings the report takes itself when no log is given: three boundaries, half a minute.
constexpr int kDefaultSeries = 3;
// A notes file is a page of text, not a book.
constexpr qint64 kLargestNotes = 64 * 1024;

struct ReportArguments
{
    QString file;
    QString before;
    QString notes;
    QString log;
    QString technician;
    QString site;
    int series = kDefaultSeries;
    bool withGray = true;
};

std::optional<ReportArguments> reportArguments(const QStringList &arguments)
{
    if (arguments.isEmpty() || arguments.at(0).isEmpty())
        return std::nullopt;
    ReportArguments parsed;
    parsed.file = arguments.at(0);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        if (option == QLatin1String("--no-gray")) {
            parsed.withGray = false;
            continue;
        }
        if (i + 1 >= arguments.size())
            return std::nullopt;
        const QString value = arguments.at(++i);
        if (option == QLatin1String("--technician")) {
            parsed.technician = value;
            continue;
        }
        if (option == QLatin1String("--site")) {
            parsed.site = value;
            continue;
        }
        if (option == QLatin1String("--readings")) {
            bool ok = false;
            parsed.series = value.toInt(&ok);
            if (!ok || parsed.series < 0 || parsed.series > 360)
                return std::nullopt;
            continue;
        }
        QString *target = option == QLatin1String("--before")  ? &parsed.before
                          : option == QLatin1String("--notes") ? &parsed.notes
                          : option == QLatin1String("--log")   ? &parsed.log
                                                               : nullptr;
        if (!target || value.isEmpty())
            return std::nullopt;
        *target = value;
    }
    return parsed;
}

// The notes file's text, or its problem shown.
std::optional<QString> readNotes(const QString &path, Prompter &prompter)
{
    QByteArray bytes;
    QString reason;
    if (!readBoundedFile(path, kLargestNotes, &bytes, &reason)) {
        prompter.message(QStringLiteral("Cannot read %1: %2")
                             .arg(printableFileText(QDir::toNativeSeparators(path)), reason));
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

// The request from the arguments, every file given read and checked before the readout is.
std::optional<ServiceReportRequest> requestOf(Context &context, const ReportArguments &arguments)
{
    ServiceReportRequest request;
    request.addressText = context.address;
    request.instrument = context.instrument;
    request.technician = arguments.technician;
    request.site = arguments.site;
    request.withGray = arguments.withGray;
    request.seriesCount = arguments.series;
    if (!arguments.before.isEmpty()) {
        const SnapshotLoad load = loadSnapshotFile(arguments.before);
        if (!load.snapshot) {
            context.prompter.message(load.problem);
            return std::nullopt;
        }
        request.before = load.snapshot;
        request.beforeName = QFileInfo(arguments.before).fileName();
    }
    if (!arguments.notes.isEmpty()) {
        const std::optional<QString> notes = readNotes(arguments.notes, context.prompter);
        if (!notes)
            return std::nullopt;
        request.notes = *notes;
    }
    if (!arguments.log.isEmpty()) {
        const ReadingLogContent log = readReadingLogFile(arguments.log);
        if (!log.readings) {
            context.prompter.message(log.problem);
            return std::nullopt;
        }
        request.readings = readingsOfReadout(*log.readings, addressNumber(context.address));
        request.readingsSource = QFileInfo(arguments.log).fileName();
        request.seriesCount = 0;
    }
    return request;
}

Outcome report(Context &context, const ReportArguments &arguments)
{
    // A name that cannot take the report (a folder, a device, a FIFO) is said before the
    // readout is read, not after the minutes that takes.
    const QString target = serviceReportPath(arguments.file);
    if (const QString problem = writableTargetProblem(target); !problem.isEmpty()) {
        context.prompter.message(
            QStringLiteral("Cannot write %1:\r\n%2").arg(printableFileText(target), problem));
        return Outcome::Failed;
    }
    const std::optional<ServiceReportRequest> request = requestOf(context, arguments);
    if (!request)
        return Outcome::Failed;
    // Ctrl+C ends the report early: the parts not reached are marked as not read, and a pixel
    // line that is arriving is waited for as the gray command does.
    CancelRequest cancel;
    const InterruptRoute::Scope interruptible =
        context.interrupts.stopWith([&cancel] { cancel.request(); });
    QString lastStep;
    const std::optional<ServiceReport> gathered = gatherServiceReport(
        context.link, *request, context.prompter,
        [&](const QString &step) {
            if (step == lastStep)
                return;
            lastStep = step;
            context.err << step << '\n';
            context.err.flush();
        },
        &cancel);
    if (!gathered)
        return Outcome::Failed;
    const ServiceReportSaved saved = saveServiceReport(*gathered, arguments.file, context.prompter);
    if (!saved.file)
        return Outcome::Failed;
    context.err << wroteFileText(saved.file.path) << '\n';
    return outcomeOf(!saved.partsFailed);
}

std::optional<Run> parseReport(const QStringList &arguments)
{
    const std::optional<ReportArguments> parsed = reportArguments(arguments);
    if (!parsed)
        return std::nullopt;
    Run run([arguments = *parsed](Context &context) { return report(context, arguments); });
    run.drawsPictures = true;
    return run;
}

} // namespace

QList<Command> reportCommands()
{
    return {{QStringLiteral("report"),
             QStringLiteral("FILE.pdf [--before FILE] [--no-gray] [--technician NAME] "
                            "[--site NAME] [--notes FILE] [--log FILE] [--readings N]"),
             true, parseReport}};
}

} // namespace velmora::cli
