// Reading a collector's station database for the trend.
#include "readings/stationtrend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>
#include <QVariant>

namespace velmora {

namespace {

// The collector writes its times so ("2027-01-03T08:30:10.215Z"), which also sorts them.
QString utcText(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

LiveReading::Status statusOf(const QString &text)
{
    if (text == QLatin1String("ok"))
        return LiveReading::Status::Ok;
    if (text == QLatin1String("Z failed"))
        return LiveReading::Status::ZFailed;
    if (text == liveReadingStatusText(LiveReading::Status::NotANumber))
        return LiveReading::Status::NotANumber;
    return LiveReading::Status::CommError;
}

} // namespace

QString StationReadout::label() const
{
    return QStringLiteral("%1 / %2 / %3 %4")
        .arg(station, bus, QStringLiteral("%1").arg(address, 2, 10, QLatin1Char('0')), name);
}

StationSource::StationSource()
    : m_connection(QStringLiteral("velmora-station-trend-") +
                   QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

StationSource::~StationSource()
{
    close();
}

bool StationSource::isOpen() const
{
    return QSqlDatabase::contains(m_connection) &&
           QSqlDatabase::database(m_connection, false).isOpen();
}

void StationSource::close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool StationSource::open(const QString &fileOrUrl, QString *problem)
{
    close();
    const QString source = fileOrUrl.trimmed();
    const QUrl url(source);
    const bool postgres =
        url.scheme() == QLatin1String("postgresql") || url.scheme() == QLatin1String("postgres");
    if (postgres) {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
            *problem = QCoreApplication::translate(
                "StationTrend", "Qt's PostgreSQL driver is not installed (libqt6sql6-psql)");
            return false;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
        db.setHostName(url.host());
        if (url.port() > 0)
            db.setPort(url.port());
        db.setDatabaseName(url.path().mid(1));
        db.setUserName(url.userName());
        db.setPassword(url.password());
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    } else {
        // A file only: SQLite would make a new, empty one for a name that is not there.
        if (!QFileInfo(source).isFile()) {
            *problem = QCoreApplication::translate("StationTrend", "%1 is no station database file")
                           .arg(source);
            return false;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(source);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    }
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (!db.open())
            why = db.lastError().text().trimmed();
        else if (!db.tables().contains(QStringLiteral("readings")))
            why = QCoreApplication::translate("StationTrend", "%1 holds no collector readings")
                      .arg(source);
    }
    if (!why.isEmpty()) {
        *problem = why;
        close();
        return false;
    }
    return true;
}

QList<StationReadout> StationSource::readouts(QString *problem) const
{
    QList<StationReadout> list;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral(
            "SELECT station, bus, address, max(readout), max(instrument_type) FROM readings "
            "WHERE kind = 'reading' GROUP BY station, bus, address ORDER BY station, bus, "
            "address"))) {
        *problem = query.lastError().text().trimmed();
        return list;
    }
    while (query.next())
        list.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                     query.value(3).toString(), query.value(4).toInt()});
    return list;
}

bool StationSource::load(const StationReadout &readout, const QDateTime &from, const QDateTime &to,
                         TrendData &data, QString *problem) const
{
    data.clear();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT time_utc, x, y, z1, z2, status, instrument_type FROM readings WHERE kind = "
        "'reading' AND station = ? AND bus = ? AND address = ? AND time_utc >= ? AND time_utc "
        "<= ? ORDER BY time_utc"));
    query.addBindValue(readout.station);
    query.addBindValue(readout.bus);
    query.addBindValue(readout.address);
    query.addBindValue(utcText(from));
    query.addBindValue(utcText(to));
    if (!query.exec()) {
        *problem = query.lastError().text().trimmed();
        return false;
    }
    while (query.next()) {
        LiveReading reading;
        reading.time = QDateTime::fromString(query.value(0).toString(), Qt::ISODateWithMs);
        reading.address = readout.address;
        reading.instrumentType = query.value(6).toInt();
        reading.hasZ = reading.instrumentType == 3;
        reading.x = query.value(1).toString();
        reading.y = query.value(2).toString();
        reading.z1 = query.value(3).toString();
        reading.z2 = query.value(4).toString();
        reading.status = statusOf(query.value(5).toString());
        data.add(reading);
    }
    return true;
}

} // namespace velmora
