// The per-direction calibration table: its file, its folder, its cell values, load and save.
#include "calibration/calibrationtable.h"

#include "link/printable.h"
#include "link/prompter.h"
#include "link/regularfile.h"
#include "link/translated.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cfloat>
#include <charconv>
#include <cmath>

namespace velmora {

namespace {

// The user's data folder carries the name the configuration has (~/.config/velmora); older
// versions named it after the application, "VELMORA".
const QString kDataFolderName = QStringLiteral("velmora");
const QString kOlderDataFolderName = QStringLiteral("VELMORA");

// Serves messages only: the functions below keep the raw path for the file work and pass just the
// text of a message through here.
QString shown(const QString &path)
{
    return printableFileText(QDir::toNativeSeparators(path));
}

// An identifier of the tool's own (a table or field name) as SQL text.
QString quotedName(const QString &name)
{
    // A quote inside the name is doubled, so a"b becomes "a""b" and the name cannot end early
    // within the SQL text. The copy is needed because replace() changes the string it is called
    // on.
    QString text = name;
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

// Two existing files are compared by canonical path, which resolves links and "..", so a link to
// the working file counts as the working file. canonicalFilePath() is empty for a missing file,
// and two missing files would then look equal. That is why the absolute paths decide as soon as
// one of them does not exist.
bool samePath(const QString &a, const QString &b)
{
    const QFileInfo ia(a);
    const QFileInfo ib(b);
    if (ia.exists() && ib.exists())
        return ia.canonicalFilePath() == ib.canonicalFilePath();
    return ia.absoluteFilePath() == ib.absoluteFilePath();
}

} // namespace

const CalibrationDirectionSettings *calibrationDirectionSettings(const QString &direction)
{
    // The table is static, so the returned pointer stays valid for the rest of the run and callers
    // neither copy nor free it. QT_TRANSLATE_NOOP only marks the texts for translation; the lookup
    // happens later, in calibrationCaptionText() and calibrationShownText().
    static const CalibrationDirectionSettings kSettings[] = {
        {QStringLiteral("X"),
         QStringLiteral(QT_TRANSLATE_NOOP("CalibrationTable", "X向标定")),
         QStringLiteral("XDirection.mdb"),
         QStringLiteral(QT_TRANSLATE_NOOP("CalibrationTable", "X_Direction")),
         {QStringLiteral("X_Data")}},
        {QStringLiteral("Y"),
         QStringLiteral(QT_TRANSLATE_NOOP("CalibrationTable", "Y向标定")),
         QStringLiteral("YDirection.mdb"),
         QStringLiteral(QT_TRANSLATE_NOOP("CalibrationTable", "Y_Direction")),
         {QStringLiteral("Y_Data")}},
        {QStringLiteral("Z"),
         QStringLiteral(QT_TRANSLATE_NOOP("CalibrationTable", "Z向标定")),
         QStringLiteral("ZDirection.mdb"),
         QStringLiteral(QT_TRANSLATE_NOOP("CalibrationTable", "Z_Direction")),
         {QStringLiteral("Z1_Data"), QStringLiteral("Z2_Data")}},
    };
    for (const CalibrationDirectionSettings &settings : kSettings) {
        if (settings.direction == direction)
            return &settings;
    }
    return nullptr;
}

QString calibrationCaptionText(const CalibrationDirectionSettings &settings)
{
    return translated("CalibrationTable", settings.caption);
}

QString calibrationHintText(const CalibrationDirectionSettings &settings)
{
    // Z has two measured fields and gets them joined by the translated "%1和%2", giving
    // "Z1_Data和Z2_Data" as it stands. X and Y have one, and join() returns that name alone.
    const QStringList &fields = settings.measuredFields;
    const QString measured =
        fields.size() == 2
            ? QCoreApplication::translate("CalibrationTable", "%1和%2").arg(fields[0], fields[1])
            : fields.join(QLatin1String(", "));
    return QCoreApplication::translate(
               "CalibrationTable", "Rule_Data是千分表读数，手动输入；%1请点表格中小按钮进行测量！")
        .arg(measured);
}

QString calibrationShownText(const QString &text)
{
    return translated("CalibrationTable", text);
}

QStringList calibrationFields(const CalibrationDirectionSettings &settings)
{
    // SN has to stay first: copyCalibrationRows() takes column 0 of its query as the record number
    // and applies the cell rule from column 1 on.
    return QStringList{kSnField, kRuleField} + settings.measuredFields;
}

namespace {

// Defines the table and adds the records SN 0 to 10, stopping at the first step that fails. Each
// record is given its SN alone, which leaves the other fields empty for the technician and the
// measurement to fill.
bool createTable(const QString &path, const QStringList &measuredFields, QString *reason)
{
    Database db;
    QList<FieldDef> fields{{kSnField, FieldType::Integer16}, {kRuleField, FieldType::Float32}};
    for (const QString &field : measuredFields)
        fields.append({field, FieldType::Float32});
    bool ok = db.create(path) && db.defineTable(kCalibrationTableName, fields);
    for (int sn = 0; ok && sn < kCalibrationPointCount; ++sn)
        ok = db.addRow(kCalibrationTableName, {sn});
    // The reason is taken before the clean-up below, since removeCreated() works on the same
    // Database.
    if (!ok && reason)
        *reason = db.lastError();
    // A table without all its rows is not left to be taken for one.
    if (!ok && db.isOpen())
        db.removeCreated(path);
    return ok;
}

} // namespace

bool createCalibrationFile(const QString &path, const CalibrationDirectionSettings &settings,
                           QString *reason)
{
    return createTable(path, settings.measuredFields, reason);
}

bool CreateCalibrationDb(const QString &path, QString *reason)
{
    // The name decides the measured fields, as "...\XDirection.mdb" does.
    const QString name = path.right(14).left(10);
    // "/data/XDirection.mdb" ends in the 14 characters "XDirection.mdb", whose first 10 are
    // "XDirection", so the table gets X_Data. The comparison is exact, case included. A path that
    // matches no direction still gets a table, with SN and Rule_Data only.
    for (const QString &direction :
         {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}) {
        if (name == direction + QStringLiteral("Direction"))
            return createTable(path, calibrationDirectionSettings(direction)->measuredFields,
                               reason);
    }
    return createTable(path, {}, reason);
}

QString calibrationFolder()
{
    // Named here, not after the running program, so the window and velmora-cli share it.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(kDataFolderName);
}

QStringList olderCalibrationFolders()
{
    // The order matters: prepareCalibrationFolder() takes the first folder that has a file, so one
    // beside the program wins over one in the older data folder.
    return {QCoreApplication::applicationDirPath(),
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                .filePath(kOlderDataFolderName)};
}

// Handles X, Y and Z separately, so a folder that already has the X table can still receive an
// older Y table. An empty result means that nothing was copied, which includes the case that the
// folder could not be made.
QStringList prepareCalibrationFolder(const QString &folder, const QStringList &olderFolders)
{
    QStringList notes;
    if (!QDir().mkpath(folder))
        return notes;
    for (const QString &direction :
         {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}) {
        const QString name = calibrationDirectionSettings(direction)->fileName;
        const QString target = QDir(folder).filePath(name);
        // A working file that is already there is left alone, so later starts do not overwrite
        // newer readings with the older table.
        if (QFileInfo::exists(target))
            continue;
        for (const QString &older : olderFolders) {
            const QString source = QDir(older).filePath(name);
            // The same folder under another spelling (a file system that ignores case).
            if (!QFileInfo(source).isFile() ||
                QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
                continue;
            if (QFile::copy(source, target)) {
                // The copy is the user's own file, whatever the permissions of the older one.
                QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ReadGroup | QFile::ReadOther);
                notes << QCoreApplication::translate(
                             "CalibrationTable",
                             "The calibration table %1 of an older version was copied "
                             "from %2 to %3.")
                             .arg(name, shown(QDir::cleanPath(older)), shown(folder));
            }
            // The first older folder with a file for this direction settles the matter, whether or
            // not the copy succeeded; folders further down the list are not tried for it.
            break;
        }
    }
    return notes;
}

bool calibrationCellValue(const QString &text, QVariant *stored)
{
    // Blanks around the number are dropped first, so " 5.01 " is accepted and a cell of blanks
    // alone counts as cleared and is stored as Null, not as 0.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *stored = QVariant();
        return true;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > FLT_MAX)
        return false;
    *stored = static_cast<double>(static_cast<float>(value));
    return true;
}

bool calibrationCellNumber(const QVariant &value, double *number)
{
    if (value.isNull() || !value.isValid())
        return false;
    // QVariant would convert the text "5" to 5 without complaint, so the stored type is looked at
    // before the conversion. A caller can therefore tell a real number from a text that looks like
    // one.
    const int type = value.metaType().id();
    if (type == QMetaType::QString || type == QMetaType::QByteArray)
        return false;
    bool ok = false;
    *number = value.toDouble(&ok);
    return ok;
}

QString calibrationCellText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    double number = 0;
    // A value that is not a number is still shown, so the technician can find the cell. Blob bytes
    // are read as Latin-1, one character for each byte, before the unprintable ones are replaced.
    if (!calibrationCellNumber(value, &number))
        return printableReplyText(value.metaType().id() == QMetaType::QByteArray
                                      ? QString::fromLatin1(value.toByteArray())
                                      : value.toString());
    char buffer[64];
    // The cast to float decides what is shown. 5.01 kept in single precision comes back as the
    // double 5.010000228881836; as a float its shortest exact text is "5.01" again. to_chars()
    // writes no terminating zero, so the length comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(number));
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

bool CalibrationTable::open(const CalibrationDirectionSettings &settings, const QString &path)
{
    // Settings and path are set before anything can fail, so after a false return settings() and
    // path() already describe the new direction, not the one open before.
    m_settings = settings;
    m_path = path;
    m_error.clear();
    // Only a missing file is created; an existing one is opened as it is, and its fields are not
    // compared with the settings here. That check belongs to calibrationFileProblem() and
    // calibrationWorkFileProblem().
    if (!QFileInfo::exists(path) && !createCalibrationFile(path, settings, &m_error)) {
        m_db.close();
        return false;
    }
    if (!m_db.open(path)) {
        m_error = m_db.lastError();
        return false;
    }
    return true;
}

// Uses the path of the last open(), and unlike open() it does not create a missing file. Success
// leaves m_error untouched, so the return value tells the outcome, not error().
bool CalibrationTable::reopen()
{
    if (!m_db.open(m_path)) {
        m_error = m_db.lastError();
        return false;
    }
    return true;
}

int CalibrationTable::rowOfSn(const Database::RecordSet &set, int sn) const
{
    for (int row = 0; row < set.rows.size(); ++row) {
        const QVariant value = set.value(row, kSnField);
        // A Null SN has to be skipped explicitly, because toInt() turns it into 0 and it would
        // pass for the first calibration point. When an SN occurs twice, the earlier row is
        // returned.
        if (!value.isNull() && value.toInt() == sn)
            return row;
    }
    return -1;
}

QString calibrationSaveTarget(const QString &chosen)
{
    // "a.MDB" stays as it is, "a" becomes "a.mdb" and "a.db" becomes "a.db.mdb". An empty name
    // would become ".mdb", so saveCalibrationTable() deals with a cancelled choice before it calls
    // this.
    if (chosen.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".mdb");
}

namespace {

// The first cell of the direction's fields, in SN order, that holds text or a blob; a row
// number of SN that is no whole number counts too. "" when every cell is a number or empty.
QString cellsProblem(Database &db, const CalibrationDirectionSettings &settings)
{
    const QStringList fields = calibrationFields(settings);
    QStringList columns;
    // Each field yields two result columns, the storage type and then the value, so field i is
    // found at 2 * i and 2 * i + 1. For Z, Z1_Data is field 2 and sits in columns 4 and 5. SQLite
    // keeps a type for each value rather than for the column, so every cell has to be asked.
    for (const QString &field : fields)
        columns << QStringLiteral("typeof(%1), %1").arg(quotedName(field));
    QSqlQuery rows(db.connection());
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 LIMIT %4")
                       .arg(columns.join(QLatin1String(", ")), quotedName(kCalibrationTableName),
                            quotedName(kSnField))
                       .arg(kMostCalibrationRows)))
        return rows.lastError().text();
    // Rows are numbered from 1 in SN order, so in an ordinary table with SN 0 to 10 the message
    // "Row 4" means the record with SN 3.
    for (int row = 1; rows.next(); ++row) {
        for (int i = 0; i < fields.size(); ++i) {
            const QString type = rows.value(2 * i).toString();
            // A measured field or Rule_Data may hold an integer, as a whole reading such as 5 can
            // be stored that way. SN may not be a real, since it names a calibration point.
            const bool fits = type == QLatin1String("null") || type == QLatin1String("integer") ||
                              (type == QLatin1String("real") && fields[i] != kSnField);
            if (fits)
                continue;
            if (type == QLatin1String("real"))
                return QCoreApplication::translate("CalibrationTable",
                                                   "Row %1: its SN %2 is not a whole number.")
                    .arg(row)
                    .arg(rows.value(2 * i + 1).toString());
            if (type == QLatin1String("blob"))
                return QCoreApplication::translate(
                           "CalibrationTable",
                           "Row %1: its %2 cell holds binary data, not a number.")
                    .arg(row)
                    .arg(fields[i]);
            return QCoreApplication::translate("CalibrationTable",
                                               "Row %1: %2 is not a number a cell holds.")
                .arg(row)
                .arg(printableReplyText(rows.value(2 * i + 1).toString()));
        }
    }
    return QString();
}

} // namespace

QString calibrationFileProblem(const QString &file, const CalibrationDirectionSettings &settings)
{
    // For callers that want only the answer: the connection lives in this local Database and ends
    // with the call.
    Database db;
    return calibrationFileProblem(file, settings, db);
}

// The checks build on one another: a regular file of bearable size, a database, an undamaged one,
// a real table, the needed fields, a bounded row count, and only then the cells. Each step relies
// on those before it, so a new check belongs after the ones it needs. The first problem found is
// the one returned.
QString calibrationFileProblem(const QString &file, const CalibrationDirectionSettings &settings,
                               Database &db)
{
    // Only a regular file is opened: SQLite would read a device for ever and wait on a FIFO.
    if (const QString problem = readableFileProblem(file); !problem.isEmpty())
        return problem;
    if (QFileInfo(file).size() > kLargestCalibrationFile)
        return QCoreApplication::translate("CalibrationTable",
                                           "It is larger than %1, no calibration table.")
            .arg(boundText(kLargestCalibrationFile));
    if (!db.openReadOnly(file))
        return QCoreApplication::translate("CalibrationTable", "It is not a database.\r\n%1")
            .arg(db.lastError());
    // The same query object serves each statement below in turn, so a result has to be read before
    // the next exec() or prepare() replaces it.
    QSqlQuery query(db.connection());
    // A damaged file reads wrong rows or none at all; it is not taken in part.
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next())
        return QCoreApplication::translate("CalibrationTable", "It is not a database.\r\n%1")
            .arg(sqlErrorText(query.lastError()));
    // integrity_check answers with the single row "ok" for a sound file and otherwise with one row
    // for each problem, the first of which goes into the message.
    if (query.value(0).toString() != QLatin1String("ok"))
        return QCoreApplication::translate("CalibrationTable", "The file is damaged (%1).")
            .arg(query.value(0).toString());
    // Names are matched as the database matches them, whatever their case.
    if (!query.prepare(QStringLiteral(
            "SELECT type FROM sqlite_master WHERE lower(name) = lower(?) AND type <> 'trigger'")))
        return sqlErrorText(query.lastError());
    // Tables, views and indexes share one set of names in SQLite, while a trigger may bear the
    // name of a table. Leaving triggers out means the one row read below is the object that a
    // SELECT from Calibration would meet.
    query.addBindValue(kCalibrationTableName);
    if (!query.exec() || !query.next())
        return QCoreApplication::translate("CalibrationTable", "It holds no Calibration table.");
    if (query.value(0).toString() != QLatin1String("table"))
        return QCoreApplication::translate("CalibrationTable",
                                           "Its Calibration is a %1, not a table.")
            .arg(query.value(0).toString());
    // LIMIT 0 fetches no records; the query is run only for the names of the columns.
    const Database::RecordSet shape = db.openRecordset(
        QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quotedName(kCalibrationTableName)));
    const QStringList expected = calibrationFields(settings);
    // This has to come before cellsProblem(): SQLite can take a double-quoted name that matches no
    // column as a string literal, and a missing field would then be reported as a cell with text
    // in it. Extra fields are accepted, and the order of the fields does not matter.
    for (const QString &field : expected) {
        if (!shape.names.contains(field))
            return QCoreApplication::translate("CalibrationTable",
                                               "Its Calibration table has the fields %1, not %2.")
                .arg(shape.names.join(QLatin1String(", ")), expected.join(QLatin1String(", ")));
    }
    if (!query.exec(
            QStringLiteral("SELECT count(*) FROM %1").arg(quotedName(kCalibrationTableName))) ||
        !query.next())
        return sqlErrorText(query.lastError());
    // Counting first means a table beyond the bound is refused outright. The LIMIT in
    // cellsProblem() and copyCalibrationRows() therefore does not cut off rows of a file that
    // passed this check.
    if (query.value(0).toLongLong() > kMostCalibrationRows)
        return QCoreApplication::translate("CalibrationTable",
                                           "Its Calibration table has %1 rows, more than %2.")
            .arg(query.value(0).toLongLong())
            .arg(kMostCalibrationRows);
    return cellsProblem(db, settings);
}

QString calibrationWorkFileProblem(const QString &file,
                                   const CalibrationDirectionSettings &settings)
{
    Database db;
    // The overload with a Database is used so that the checked file stays open for the trigger
    // query below.
    const QString problem = calibrationFileProblem(file, settings, db);
    if (!problem.isEmpty())
        return problem;
    QSqlQuery query(db.connection());
    // Triggers are looked for in the whole file, not just on the Calibration table. The ordering
    // makes the message name the same trigger each time when there are several.
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' "
                                   "ORDER BY name LIMIT 1")))
        return query.lastError().text();
    if (query.next())
        return QCoreApplication::translate(
                   "CalibrationTable",
                   "It holds a trigger (%1), which an edit of the table would run.")
            .arg(printableReplyText(query.value(0).toString()));
    return QString();
}

namespace {

// A fresh table of the direction at `target` holding the rows of the checked file open in
// `source`, its fields in the table's order and nothing else of the file.
QString copyCalibrationRows(Database &source, const CalibrationDirectionSettings &settings,
                            const QString &target)
{
    // columns and fields are filled in the same order, because the values of a record are handed
    // to addRow() by position. SN is typed as a 16-bit integer up front; the remaining fields are
    // single-precision floats.
    QStringList columns;
    QList<FieldDef> fields{{kSnField, FieldType::Integer16}};
    for (const QString &field : calibrationFields(settings)) {
        columns << quotedName(field);
        if (field != kSnField)
            fields.append({field, FieldType::Float32});
    }
    Database fresh;
    if (!fresh.create(target))
        return fresh.lastError();
    // From here on a file exists at target. This step removes it on failure; the later failures
    // leave it to loadCalibrationTable(), which deletes the incoming file whenever a reason comes
    // back.
    if (!fresh.defineTable(kCalibrationTableName, fields)) {
        const QString reason = fresh.lastError();
        fresh.removeCreated(target);
        return reason;
    }
    // The values as the file stores them, so that one a cell cannot hold (a text, a whole
    // number beyond 16 bits for SN) is refused by the new table rather than read as a number.
    QSqlQuery rows(source.connection());
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 LIMIT %4")
                       .arg(columns.join(QLatin1String(", ")), quotedName(kCalibrationTableName),
                            quotedName(kSnField))
                       .arg(kMostCalibrationRows)))
        return sqlErrorText(rows.lastError());
    // One commit for the whole table: the file is not the working file yet.
    QSqlDatabase connection = fresh.connection();
    connection.transaction();
    for (int row = 1; rows.next(); ++row) {
        QVariantList values{rows.value(0)};
        for (int i = 1; i < columns.size(); ++i) {
            // The rule of a typed cell: a number a single-precision cell holds, or empty.
            const QVariant value = rows.value(i);
            QVariant stored;
            // cellsProblem() has checked the type of a cell but not its size: a stored 1e300 is a
            // real and passes there, yet exceeds a float and is refused here. Null skips the
            // conversion and leaves stored invalid, so an empty cell stays empty.
            if (!value.isNull() && !calibrationCellValue(value.toString(), &stored)) {
                connection.rollback();
                return QCoreApplication::translate("CalibrationTable",
                                                   "Row %1: %2 is not a number a cell holds.")
                    .arg(row)
                    .arg(value.toString());
            }
            values << stored;
        }
        if (!fresh.addRow(kCalibrationTableName, values)) {
            // The reason is fetched before the rollback, which runs on the same connection and
            // could replace it.
            const QString reason = fresh.lastError();
            connection.rollback();
            return QCoreApplication::translate("CalibrationTable", "Row %1: %2")
                .arg(row)
                .arg(reason);
        }
    }
    if (!connection.commit())
        return sqlErrorText(connection.lastError());
    return QString();
}

} // namespace

// Works in two stages. The chosen file is first checked and copied into a new file beside the
// working one while the table is still open, so a refusal there has not touched the working file.
// Only then is the table closed, the file exchanged and the table opened again.
bool loadCalibrationTable(CalibrationTable &table, const QString &chosen, Prompter &prompter)
{
    if (chosen.isEmpty())
        return false;
    // The new file lies in the working file's own folder, so the rename below stays within one
    // file system. One left over from an interrupted load is removed first.
    const QString incoming = table.path() + QStringLiteral(".load");
    QFile::remove(incoming);
    QString failure;
    {
        // The inner block ends the life of source before the exchange below; otherwise loading the
        // working file itself would leave a second connection on the file being replaced.
        Database source;
        failure = calibrationFileProblem(chosen, table.settings(), source);
        // The rows are taken before the working file is let go, which also covers loading the
        // working file itself.
        if (failure.isEmpty())
            failure = copyCalibrationRows(source, table.settings(), incoming);
    }
    if (!failure.isEmpty()) {
        QFile::remove(incoming);
        prompter.message(QCoreApplication::translate("CalibrationTable", "Cannot load %1:\r\n%2")
                             .arg(shown(chosen), failure));
        return false;
    }
    table.close();
    QFile working(table.path());
    // QFile::rename() does not overwrite, so the old working file has to be gone before the new
    // one can take its name. A working file that is already missing is no failure.
    if (working.exists() && !working.remove())
        failure = working.errorString();
    else if (!QFile::rename(incoming, table.path()))
        failure = QCoreApplication::translate("CalibrationTable",
                                              "The working file %1 could not be replaced.")
                      .arg(shown(table.path()));
    // After a successful rename nothing bears this name any more and the call has no effect; after
    // a failure it clears away the unused copy.
    QFile::remove(incoming);
    // Runs on both outcomes, since the table was closed above, and comes before the message so the
    // table is not left closed while the prompter is waiting.
    const bool reopened = table.reopen();
    if (!failure.isEmpty()) {
        prompter.message(QCoreApplication::translate("CalibrationTable", "Cannot load %1:\r\n%2")
                             .arg(shown(chosen), failure));
        return false;
    }
    return reopened;
}

WrittenFile saveCalibrationTable(CalibrationTable &table, const ChosenFile &chosen,
                                 Prompter &prompter)
{
    if (chosen.isEmpty())
        return {};
    const QString target = calibrationSaveTarget(chosen.path);
    // Saving onto the working file would delete it below, at the point where an existing target
    // makes room for the copy. The comparison uses the completed name, so choosing "XDirection"
    // beside "XDirection.mdb" is recognised too.
    if (samePath(target, table.path())) {
        prompter.message(
            QCoreApplication::translate("CalibrationTable",
                                        "Cannot save %1:\r\nIt is the working file itself.")
                .arg(shown(target)));
        return {};
    }
    // Checked while the table is still open, so this early return, like the two above, needs no
    // reopen().
    if (const QString problem = writableTargetProblem(target); !problem.isEmpty()) {
        prompter.message(QCoreApplication::translate("CalibrationTable", "Cannot save %1:\r\n%2")
                             .arg(shown(target), problem));
        return {};
    }
    // The table's own connection is closed before the file is copied, so the copy is not taken
    // from under an open database. From here on each path has to reach reopen().
    table.close();
    // The copy goes beside the target first: a file of that name is replaced only by a whole
    // copy, and stays as it was when the copy fails.
    const QString incoming = target + QStringLiteral(".save");
    // QFile::copy() refuses an existing destination, so a ".save" file left by an interrupted save
    // would make each later save to this name fail.
    QFile::remove(incoming);
    QFile working(table.path());
    QString failure;
    if (!working.copy(incoming)) {
        failure = working.errorString();
    } else {
        QFile old(target);
        if (old.exists() && !old.remove())
            failure = old.errorString();
        else if (!QFile::rename(incoming, target))
            failure = QCoreApplication::translate("CalibrationTable",
                                                  "The copy could not take the name %1.")
                          .arg(shown(target));
    }
    QFile::remove(incoming);
    if (!failure.isEmpty())
        prompter.message(QCoreApplication::translate("CalibrationTable", "Cannot save %1:\r\n%2")
                             .arg(shown(target), failure));
    table.reopen();
    if (!failure.isEmpty())
        return {};
    // Reports the name actually written, which may differ from the chosen one by the added ".mdb".
    return {target};
}

} // namespace velmora
