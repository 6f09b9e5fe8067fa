// The database store: the tables of downloaded records, gray values and calibration points,
// kept in SQLite files through QtSql.
#include "database.h"

#include "link/printable.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QTime>
#include <QUuid>

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace velmora {

namespace {

// A single-precision field holds the double nearest to the float's shortest decimal text, so
// any SQLite client shows 24.295 for the readout's +024.295 (not 24.2950000762939) and the
// value still reads back as the same float.
double singleAsStored(float value)
{
    if (!std::isfinite(value))
        return value;
    // Both conversions are the C++ library's locale-independent ones: strtod would read the
    // text under the locale the application object sets, and stop at the point under a
    // decimal-comma locale.
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    double stored = value;
    std::from_chars(text, written.ptr, stored);
    return stored;
}

// Date-and-time fields are wall-clock times without a zone: a readout's clock knows no daylight
// saving, so a time that local time skips (02:30 on a spring-forward night) is still a time it
// records. They are therefore never taken through local time, where such a time is invalid.

// The date and time a "yyyy-MM-dd HH:mm:ss" text spells; invalid parts for any other text.
bool parseWallClock(const QString &text, QDate *date, QTime *time)
{
    if (text.size() != 19 || text[10] != QLatin1Char(' '))
        return false;
    *date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    *time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    return date->isValid() && time->isValid();
}

QString wallClockText(const QDate &date, const QTime &time)
{
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           time.toString(QStringLiteral("HH:mm:ss"));
}

QString quoted(const QString &name)
{
    QString text = name;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString declaredType(FieldType type)
{
    switch (type) {
    case FieldType::Integer16:
        return QStringLiteral("SMALLINT");
    case FieldType::Float32:
        return QStringLiteral("REAL");
    case FieldType::DateTime:
        return QStringLiteral("DATETIME");
    }
    return QString();
}

// Kinds of a declared column type, by SQLite's own affinity rules, so a file made by another
// SQLite client reads sensibly too.
enum class Kind { Integer, Real, DateTime, Other };

Kind kindOf(const QString &declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return Kind::DateTime;
    if (t.contains(QLatin1String("INT")))
        return Kind::Integer;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return Kind::Real;
    return Kind::Other;
}

// A number field of a file from elsewhere may hold text or a blob (SQLite keeps what it is
// given when it is no number); it reads as what it holds, never as the number 0.
bool storedAsNumber(const QVariant &stored)
{
    const int type = stored.metaType().id();
    return type != QMetaType::QString && type != QMetaType::QByteArray;
}

QVariant fromStored(Kind kind, const QVariant &stored)
{
    if (stored.isNull())
        return QVariant();
    switch (kind) {
    case Kind::Integer:
        return storedAsNumber(stored) ? QVariant(stored.toInt()) : stored;
    case Kind::Real:
        return storedAsNumber(stored) ? QVariant(stored.toDouble()) : stored;
    case Kind::DateTime: {
        const QString text = stored.toString();
        QDate date;
        QTime time;
        if (!parseWallClock(text, &date, &time)) {
            // Another ISO 8601 form, from another client: its own date and time fields, which
            // are there even when local time would make the whole invalid.
            const QDateTime other = QDateTime::fromString(text, Qt::ISODate);
            date = other.date();
            time = other.time();
        }
        // UTC has no gaps, so the fields come back exactly as stored.
        return date.isValid() && time.isValid() ? QVariant(QDateTime(date, time, Qt::UTC)) : stored;
    }
    case Kind::Other:
        break;
    }
    return stored;
}

QString nextConnectionName()
{
    // The toolkit keeps its connections by name for the whole process: each store takes a name
    // no other can have.
    return QStringLiteral("velmora-db-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

QString sqlErrorText(const QSqlError &error)
{
    // QSqlError::text() runs the database's words and the driver's together with a blank
    // ("database or disk is full Unable to fetch row"): they are two sentences.
    QStringList lines;
    for (const QString &part : {error.databaseText(), error.driverText()}) {
        const QString line = part.trimmed();
        if (!line.isEmpty() && !lines.contains(line))
            lines << line;
    }
    if (lines.isEmpty())
        lines << QCoreApplication::translate("Database", "Unknown database error");
    return lines.join(QStringLiteral("\r\n"));
}

Database::Database() : m_name(nextConnectionName()) {}

Database::~Database()
{
    close();
}

bool Database::fail(const QString &message)
{
    m_error = message;
    return false;
}

bool Database::openConnection(const QString &path, bool readOnly)
{
    close();
    m_error.clear();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            m_error = sqlErrorText(db.lastError());
        } else {
            QSqlQuery query(db);
            // A file switched to a write-ahead log elsewhere is put back on the rollback
            // journal, so a copy of the file alone carries every committed row. Reading the
            // schema also tells a database from any other file. A file opened for reading
            // only is left as it is.
            const char *const setUp[] = {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL",
                                         "SELECT count(*) FROM sqlite_master"};
            for (std::size_t i = readOnly ? 2 : 0; i < std::size(setUp); ++i) {
                const char *statement = setUp[i];
                if (!query.exec(QLatin1String(statement))) {
                    m_error = sqlErrorText(query.lastError());
                    break;
                }
            }
        }
    }
    if (!m_error.isEmpty()) {
        close();
        return false;
    }
    m_path = path;
    return true;
}

bool Database::create(const QString &path)
{
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return fail(QCoreApplication::translate("Database", "File already exists: %1")
                        .arg(printableFileText(path)));
    if (!openConnection(path, false)) {
        // Whatever the failed open left of the new file is no database.
        removeCreated(path);
        return false;
    }
    // Writes the header at once, so the new file is a database even before it has a table.
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("PRAGMA user_version=1"))) {
        m_error = sqlErrorText(query.lastError());
        close();
        removeCreated(path);
        return false;
    }
    return true;
}

bool Database::removeCreated(const QString &path)
{
    close();
    // The journal goes with it: one left beside a later file of the same name would be
    // played back into that file.
    QFile::remove(path + QStringLiteral("-journal"));
    return QFile::remove(path) || !QFileInfo::exists(path);
}

bool Database::open(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return fail(QCoreApplication::translate("Database", "No database file: %1")
                        .arg(printableFileText(path)));
    return openConnection(path, false);
}

bool Database::openReadOnly(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return fail(QCoreApplication::translate("Database", "No database file: %1")
                        .arg(printableFileText(path)));
    return openConnection(path, true);
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_name) && connection().isOpen();
}

void Database::close()
{
    m_inserts.clear();
    m_columns.clear();
    m_path.clear();
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_name, false);
}

bool Database::defineTable(const QString &table, const QList<FieldDef> &fields)
{
    if (!isOpen())
        return fail(QCoreApplication::translate("Database", "Database not open"));
    if (fields.isEmpty())
        return fail(QCoreApplication::translate("Database", "Table %1 has no fields").arg(table));
    QStringList columns;
    for (const FieldDef &field : fields)
        columns << quoted(field.name) + QLatin1Char(' ') + declaredType(field.type);
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                        .arg(quoted(table), columns.join(QLatin1String(", ")))))
        return fail(sqlErrorText(query.lastError()));
    m_columns.remove(table);
    m_inserts.remove(table);
    return true;
}

QList<Database::Column> Database::columns(const QString &table)
{
    const auto known = m_columns.constFind(table);
    if (known != m_columns.constEnd())
        return *known;
    QList<Column> result;
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)))) {
        fail(sqlErrorText(query.lastError()));
        return result;
    }
    while (query.next())
        result.append({query.value(1).toString(), query.value(2).toString()});
    if (!result.isEmpty())
        m_columns.insert(table, result);
    return result;
}

bool Database::toStored(const QString &declared, const QVariant &value, QVariant &stored)
{
    if (value.isNull()) {
        stored = QVariant();
        return true;
    }
    bool ok = false;
    switch (kindOf(declared)) {
    case Kind::Integer: {
        const double number = value.toDouble(&ok);
        if (!ok || number != std::trunc(number) || number < std::numeric_limits<qint16>::min() ||
            number > std::numeric_limits<qint16>::max())
            return fail(QCoreApplication::translate("Database", "Not a 16-bit whole number: %1")
                            .arg(value.toString()));
        stored = static_cast<int>(number);
        return true;
    }
    case Kind::Real: {
        const double number = value.toDouble(&ok);
        if (!ok)
            return fail(
                QCoreApplication::translate("Database", "Not a number: %1").arg(value.toString()));
        stored = singleAsStored(static_cast<float>(number));
        return true;
    }
    case Kind::DateTime: {
        QDate date;
        QTime time;
        const int type = value.metaType().id();
        if (type == QMetaType::QDateTime) {
            // Its own fields, whatever its Qt::TimeSpec: a local time in a daylight-saving gap is
            // invalid as a moment but still carries the readout's date and time.
            const QDateTime dateTime = value.toDateTime();
            date = dateTime.date();
            time = dateTime.time();
        } else if (type == QMetaType::QDate) {
            date = value.toDate();
            time = QTime(0, 0);
        } else if (type == QMetaType::QString) {
            if (parseWallClock(value.toString(), &date, &time)) {
                stored = value.toString();
                return true;
            }
        }
        if (!date.isValid() || !time.isValid())
            return fail(QCoreApplication::translate("Database", "Not a date and time: %1")
                            .arg(value.toString()));
        stored = wallClockText(date, time);
        return true;
    }
    case Kind::Other:
        break;
    }
    stored = value;
    return true;
}

bool Database::addRow(const QString &table, const QVariantList &values)
{
    if (!isOpen())
        return fail(QCoreApplication::translate("Database", "Database not open"));
    const QList<Column> cols = columns(table);
    if (cols.isEmpty())
        return fail(QCoreApplication::translate("Database", "No table %1").arg(table));
    if (values.size() > cols.size())
        return fail(
            QCoreApplication::translate("Database", "Too many values for table %1").arg(table));

    auto insert = m_inserts.find(table);
    if (insert == m_inserts.end()) {
        QStringList names;
        QStringList marks;
        for (const Column &column : cols) {
            names << quoted(column.name);
            marks << QStringLiteral("?");
        }
        QSqlQuery query(connection());
        if (!query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quoted(table), names.join(QLatin1String(", ")),
                                    marks.join(QLatin1String(", ")))))
            return fail(sqlErrorText(query.lastError()));
        insert = m_inserts.insert(table, query);
    }
    for (int i = 0; i < cols.size(); ++i) {
        QVariant stored;
        if (!toStored(cols[i].declaredType, i < values.size() ? values[i] : QVariant(), stored))
            return false;
        insert->bindValue(i, stored);
    }
    // Outside a transaction every statement commits on its own: the row is on disk now.
    if (!insert->exec())
        return fail(sqlErrorText(insert->lastError()));
    return true;
}

Database::RecordSet Database::openRecordset(const QString &sqlOrTable)
{
    RecordSet set;
    if (!isOpen()) {
        fail(QCoreApplication::translate("Database", "Database not open"));
        return set;
    }
    static const QRegularExpression selectAll(
        QStringLiteral(
            R"(^\s*select\s+\*\s+from\s+("(?:[^"]|"")+"|[A-Za-z_][A-Za-z0-9_]*)(\s.*)?$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QString trimmed = sqlOrTable.trimmed();
    QString sql = trimmed;
    QString rowIdSql;
    if (!columns(trimmed).isEmpty()) {
        set.table = trimmed;
        sql = QStringLiteral("SELECT * FROM %1").arg(quoted(trimmed));
        rowIdSql = QStringLiteral("SELECT rowid, * FROM %1").arg(quoted(trimmed));
    } else if (const QRegularExpressionMatch match = selectAll.match(trimmed); match.hasMatch()) {
        QString name = match.captured(1);
        if (name.startsWith(QLatin1Char('"')))
            name = name.mid(1, name.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
        set.table = name;
        rowIdSql =
            QStringLiteral("SELECT rowid, * FROM %1%2").arg(match.captured(1), match.captured(2));
    }

    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // A table without rowids (from another tool) still reads; it just cannot be written back.
    const bool withRowIds = !rowIdSql.isEmpty() && query.exec(rowIdSql);
    if (!withRowIds && !query.exec(sql)) {
        fail(sqlErrorText(query.lastError()));
        return set;
    }
    const int first = withRowIds ? 1 : 0;
    const QSqlRecord record = query.record();
    QList<Kind> kinds;
    // "select *" of one table gives the table's columns; their names come from the table,
    // since the driver drops quote characters from the names of a result.
    const QList<Column> tableColumns = set.table.isEmpty() ? QList<Column>() : columns(set.table);
    const bool fromTable = tableColumns.size() == record.count() - first;
    for (int i = first; i < record.count(); ++i) {
        set.names << (fromTable ? tableColumns[i - first].name : record.fieldName(i));
        kinds << (fromTable ? kindOf(tableColumns[i - first].declaredType) : Kind::Other);
    }
    while (query.next()) {
        QVariantList row;
        for (int i = first; i < record.count(); ++i)
            row << fromStored(kinds[i - first], query.value(i));
        set.rows << row;
        if (withRowIds)
            set.rowIds << query.value(0).toLongLong();
    }
    if (!withRowIds)
        set.table.clear();
    set.ok = true;
    return set;
}

bool Database::setField(RecordSet &set, int row, const QString &field, const QVariant &value)
{
    const int position = set.indexOf(field);
    if (position < 0)
        return fail(QCoreApplication::translate("Database", "No field %1").arg(field));
    return setField(set, row, position, value);
}

bool Database::setField(RecordSet &set, int row, int position, const QVariant &value)
{
    if (!isOpen())
        return fail(QCoreApplication::translate("Database", "Database not open"));
    if (set.table.isEmpty() || row < 0 || row >= set.rowIds.size())
        return fail(
            QCoreApplication::translate("Database", "Record set row %1 cannot be written back")
                .arg(row));
    if (position < 0 || position >= set.names.size())
        return fail(
            QCoreApplication::translate("Database", "No field at position %1").arg(position));
    const QString &field = set.names[position];
    QString declared;
    for (const Column &column : columns(set.table)) {
        if (column.name == field)
            declared = column.declaredType;
    }
    QVariant stored;
    if (!toStored(declared, value, stored))
        return false;
    QSqlQuery query(connection());
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                           .arg(quoted(set.table), quoted(field))))
        return fail(sqlErrorText(query.lastError()));
    query.addBindValue(stored);
    query.addBindValue(set.rowIds[row]);
    if (!query.exec())
        return fail(sqlErrorText(query.lastError()));
    // A statement can succeed and leave the row as it was (the row gone, a trigger of the
    // file undoing it): the row is read back before the write counts.
    QSqlQuery check(connection());
    if (!check.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                           .arg(quoted(field), quoted(set.table))))
        return fail(sqlErrorText(check.lastError()));
    check.addBindValue(set.rowIds[row]);
    if (query.numRowsAffected() != 1 || !check.exec() || !check.next() ||
        fromStored(kindOf(declared), check.value(0)) != fromStored(kindOf(declared), stored))
        return fail(QCoreApplication::translate("Database", "Row %1 was not changed").arg(row));
    set.rows[row][position] = fromStored(kindOf(declared), stored);
    return true;
}

int Database::RecordSet::indexOf(const QString &field) const
{
    // Field names match without regard to case, as in SQL itself.
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Database::RecordSet::value(int row, const QString &field) const
{
    return value(row, indexOf(field));
}

QVariant Database::RecordSet::value(int row, int position) const
{
    if (row < 0 || row >= rows.size() || position < 0 || position >= rows[row].size())
        return QVariant();
    return rows[row][position];
}

} // namespace velmora
