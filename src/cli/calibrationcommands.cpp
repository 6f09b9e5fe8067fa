// Commands that mirror the calibration window: calibration DIR table, rule, measure, fit,
// download, load, save and report, on the direction's working table or on --table FILE.
#include "calibration/calibrationexchange.h"
#include "calibration/calibrationfit.h"
#include "calibration/calibrationtable.h"
#include "cli/cliprompter.h"
#include "cli/command.h"
#include "link/link.h"
#include "link/printable.h"
#include "pictures/calibrationreportwriter.h"

#include <QDir>
#include <QFileInfo>

namespace velmora::cli {

namespace {

// Turns the words after "calibration" into a Run that works on one direction's table. The
// command's parser calls parseRequest(), which checks the shape of the words, and captures the
// Request by value in the Run. When the Run is called, runRequest() picks the table file, opens it
// and carries out the one action. Rule and measure both end in storeCells(), which writes the
// fields and prints the row. Tables and rows go to standard output; the table's path, notes and
// diagnostics go to standard error.
const QString kUsage = QStringLiteral(
    "[--table FILE] x|y|z table|rule ROW VALUE|measure ROW|fit|download|load FILE|save FILE|"
    "report FILE.pdf");

// One accepted command line. parseRequest() fills it and returns it only when the number of values
// fits the action, which is why runRequest() reads values.at(0) and values.at(1) without checking
// the size.
struct Request
{
    // Empty selects the direction's working file in the calibration folder.
    QString tableFile;
    // Upper case, "X", "Y" or "Z", although it is typed in lower case; the settings lookup and the
    // checks in calibrationCommands() use this form.
    QString direction;
    QString action;
    QStringList values;
};

// A row number as the table's SN holds it; -1 for any other text.
int rowNumber(const QString &text)
{
    bool ok = false;
    // toInt() clears ok for text that is no whole number and for one too large for an int. "-3"
    // does convert, so the sign is tested separately to keep -1 free as the refusal.
    const int sn = text.toInt(&ok);
    return ok && sn >= 0 ? sn : -1;
}

// Takes the list by value because it consumes words from the front. "--table t.db x rule 3 0.5"
// leaves tableFile "t.db", direction "X", action "rule" and values "3" and "0.5".
std::optional<Request> parseRequest(QStringList arguments)
{
    Request request;
    // The option counts only in first place: in "x --table f table" the word after x is taken as
    // the action, matches no row of kArity and is refused. A lone "--table" fails the size check
    // below.
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--table")) {
        request.tableFile = arguments.at(1);
        arguments = arguments.mid(2);
    }
    // A direction and an action must be left, since takeFirst() is called twice and may not be
    // called on an empty list.
    if (arguments.size() < 2)
        return std::nullopt;
    const QString direction = arguments.takeFirst();
    if (direction != QLatin1String("x") && direction != QLatin1String("y") &&
        direction != QLatin1String("z"))
        return std::nullopt;
    request.direction = direction.toUpper();
    request.action = arguments.takeFirst();
    request.values = arguments;
    static const QList<QPair<QString, int>> kArity = {
        {QStringLiteral("table"), 0},    {QStringLiteral("rule"), 2},
        {QStringLiteral("measure"), 1},  {QStringLiteral("fit"), 0},
        {QStringLiteral("download"), 0}, {QStringLiteral("load"), 1},
        {QStringLiteral("save"), 1},     {QStringLiteral("report"), 1}};
    const bool withRow =
        request.action == QLatin1String("rule") || request.action == QLatin1String("measure");
    const bool withFile = request.action == QLatin1String("load") ||
                          request.action == QLatin1String("save") ||
                          request.action == QLatin1String("report");
    // A known action with the wrong number of values is skipped like an unknown one, so both end
    // at the refusal below: "x fit 3" has one value where fit takes none.
    for (const auto &[name, count] : kArity) {
        if (name != request.action || request.values.size() != count)
            continue;
        // ROW is the record's SN, a whole number; VALUE is taken as typed; FILE names a file.
        if (withRow && rowNumber(request.values.first()) < 0)
            return std::nullopt;
        if (withFile && request.values.first().isEmpty())
            return std::nullopt;
        return request;
    }
    return std::nullopt;
}

// Cells follow the order of set.names, the same order as the header in printTable(), so the
// columns of both line up.
QString rowLine(const Database::RecordSet &set, int row)
{
    QStringList cells;
    for (int position = 0; position < set.names.size(); ++position)
        cells << calibrationCellText(set.value(row, position));
    return cells.join(QLatin1Char('\t'));
}

// A table without rows still prints its header line.
void printTable(Context &context, const Database::RecordSet &set)
{
    // The names are the file's own: a file from elsewhere may name a field anything.
    QStringList names;
    for (const QString &name : set.names)
        names << printableFileText(name);
    context.out << names.join(QLatin1Char('\t')) << '\n';
    for (int row = 0; row < set.rows.size(); ++row)
        context.out << rowLine(set, row) << '\n';
    context.out.flush();
}

// Returns the outcome as well as printing, so that a caller can report and leave in one return
// statement.
Outcome failedWith(Context &context, const QString &diagnostic)
{
    context.err << "velmora-cli: " << diagnostic << '\n';
    context.err.flush();
    return Outcome::Failed;
}

// Writes the texts into the row's fields, from `firstField` on, as the grid stores them.
Outcome storeCells(Context &context, CalibrationTable &table, int sn, const QStringList &fields,
                   const QStringList &texts)
{
    // The same set serves the search, the writes and the printed line, so `row` remains an index
    // into the set it was found in.
    Database::RecordSet set = table.points();
    const int row = table.rowOfSn(set, sn);
    if (row < 0)
        return failedWith(context, QStringLiteral("the table has no row %1").arg(sn));
    // Texts and fields are paired by position: a rule brings one pair, a measurement one value for
    // each entry of measuredFields. The loop counts texts, so `fields` must be at least as long.
    for (int i = 0; i < texts.size(); ++i) {
        QVariant stored;
        if (!calibrationCellValue(texts[i], &stored))
            return failedWith(context, QStringLiteral("%1 is not a number a %2 cell holds")
                                           .arg(texts[i], fields.value(i)));
        if (!table.database().setField(set, row, fields.value(i), stored))
            return failedWith(context, table.database().lastError());
    }
    // Reached only when every text was converted and stored; a failed store prints no row on
    // standard output.
    context.out << rowLine(set, row) << '\n';
    context.out.flush();
    return Outcome::Done;
}

// The table is opened before the action is looked at, so even an action that mainly talks to the
// readout fails first on a table that cannot be opened.
Outcome runRequest(Context &context, const Request &request)
{
    // The pointer is dereferenced at once: this relies on parseRequest() letting no direction but
    // X, Y and Z through.
    const CalibrationDirectionSettings &settings = *calibrationDirectionSettings(request.direction);
    QString path = QDir(calibrationFolder()).filePath(settings.fileName);
    // The folder is prepared only for the working file, and before the table is opened, so that a
    // table brought in from the older layout is the one that open() finds.
    if (request.tableFile.isEmpty()) {
        // The working files' folder, with the tables of an older layout brought in once.
        for (const QString &note : prepareCalibrationFolder(calibrationFolder()))
            context.err << note << '\n';
        context.err.flush();
    } else {
        // A file of the technician's own must be a table of this direction; a missing one is
        // created as the working file is.
        path = request.tableFile;
        const QString problem =
            QFileInfo::exists(path) ? calibrationWorkFileProblem(path, settings) : QString();
        if (!problem.isEmpty())
            return failedWith(context, printableFileText(QDir::toNativeSeparators(path)) +
                                           QStringLiteral(": ") + problem);
    }
    CalibrationTable table;
    if (!table.open(settings, path))
        return failedWith(context, printableFileText(QDir::toNativeSeparators(path)) +
                                       QStringLiteral(": ") + table.error());
    // Named on standard error, so that the output of "table" holds nothing but the header and the
    // rows.
    context.err << "calibration table: " << printableFileText(QDir::toNativeSeparators(path))
                << '\n';
    context.err.flush();

    const QString &action = request.action;
    if (action == QLatin1String("table")) {
        printTable(context, table.points());
        return Outcome::Done;
    }
    if (action == QLatin1String("rule")) {
        const int sn = rowNumber(request.values.at(0));
        return storeCells(context, table, sn, {kRuleField}, {request.values.at(1)});
    }
    if (action == QLatin1String("measure")) {
        const int sn = rowNumber(request.values.at(0));
        // Looked up before measuring, so that a wrong SN ends the command before the readout is
        // asked. storeCells() searches again in the points it fetches itself.
        if (table.rowOfSn(table.points(), sn) < 0)
            return failedWith(context,
                              QStringLiteral("the table has no row %1").arg(request.values.at(0)));
        const QStringList values = measureCalibrationReading(context.link, context.address,
                                                             request.direction, context.prompter);
        // No values means no reading to store; nothing is added here to what the measurement told
        // through the prompter.
        if (values.isEmpty())
            return Outcome::Failed;
        return storeCells(context, table, sn, settings.measuredFields, values);
    }
    if (action == QLatin1String("fit")) {
        const QList<LineFit> fits =
            fitCalibration(table.points(), settings.measuredFields, context.prompter);
        // Success needs a fit for every measured field and the last one ok. With two measured
        // fields, a single good fit is still Failed. The empty test comes first because last()
        // needs an element.
        return outcomeOf(!fits.isEmpty() && fits.last().ok &&
                         fits.size() == settings.measuredFields.size());
    }
    if (action == QLatin1String("download"))
        return outcomeOf(downloadCalibration(context.link, context.address, request.direction,
                                             table.points(), context.prompter));
    if (action == QLatin1String("load"))
        return outcomeOf(loadCalibrationTable(table, request.values.at(0), context.prompter));
    // Only save and report get this far, and whatever is not save is written as a report. A new
    // action in kArity therefore needs its own branch above this line.
    const WrittenFile written =
        action == QLatin1String("save")
            ? saveCalibrationTable(table, request.values.at(0), context.prompter)
            : writeCalibrationReport(table, context.address, request.values.at(0),
                                     context.prompter);
    if (written)
        context.err << wroteFileText(written.path) << '\n';
    return outcomeOf(bool(written));
}

} // namespace

// Returns one command in either edition, so the usage text always lists calibration; the edition
// decides its usage, its port need and its parser.
QList<Command> calibrationCommands()
{
    Command command;
    command.name = QStringLiteral("calibration");
    if (isUserEdition()) {
        // The field edition has no calibration; the command says so instead of being unknown.
        command.usage = kUsage + QStringLiteral(" (not in USER edition)");
        // Without this the default of true would ask for a port before the message could be given.
        // The parser below ignores its arguments, so any words lead to that message and not to a
        // usage error.
        command.needsPort = false;
        command.parse = [](const QStringList &) -> std::optional<Run> {
            return Run([](Context &context) {
                return failedWith(context, QStringLiteral("calibration exists only in "
                                                          "editions other than USER"));
            });
        };
        return {command};
    }
    // Besides being shown, this text is where commandOptions() finds "[--table FILE]"; without
    // that piece commandWords() would refuse --table as unknown.
    command.usage = kUsage;
    command.parse = [](const QStringList &arguments) -> std::optional<Run> {
        const std::optional<Request> request = parseRequest(arguments);
        if (!request)
            return std::nullopt;
        // The request is copied into the lambda because the local one is gone when the Run is
        // called.
        Run run([request = *request](Context &context) { return runRequest(context, request); });
        // X gets no need and so runs on every instrument type.
        if (request->direction == QLatin1String("Y"))
            run = offeredWith(run, InstrumentNeed::Y, QStringLiteral("y direction"));
        else if (request->direction == QLatin1String("Z"))
            run = offeredWith(run, InstrumentNeed::Z, QStringLiteral("z direction"));
        // Only measuring and the download talk to the readout; the table, the fit, load, save
        // and the report work on the file alone.
        run.needsPort = request->action == QLatin1String("measure") ||
                        request->action == QLatin1String("download");
        // The report draws its page, text in the system's fonts.
        run.drawsPictures = request->action == QLatin1String("report");
        return run;
    };
    return {command};
}

} // namespace velmora::cli
