// Writing the pixel store to a database or CSV file.
#include "grayscale/graysave.h"

#include "grayscale/graydata.h"
#include "link/database.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "ops/filereplace.h"
#include "ops/messagetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSqlError>

namespace velmora {

namespace {

bool isCsvName(const QString &path)
{
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

QString writeCsv(const GrayData &data, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return file.errorString();
    QByteArray text = "sn,hd\n";
    for (int i = 1; i <= data.count(); ++i)
        text += QByteArray::number(i) + ',' + QByteArray::number(data.value(i)) + '\n';
    file.write(text);
    if (!file.commit())
        return file.errorString();
    return {};
}

QString fillDatabase(const GrayData &data, const QString &path, Database &db)
{
    if (!db.create(path))
        return db.lastError();
    if (!db.defineTable(QStringLiteral("data"), {{QStringLiteral("sn"), FieldType::Integer16},
                                                 {QStringLiteral("hd"), FieldType::Integer16}}))
        return db.lastError();
    // The file is new and the values stay in the window, so one transaction for the table is
    // as safe as a commit per row and 20000 rows take milliseconds instead of half a minute.
    QSqlDatabase connection = db.connection();
    connection.transaction();
    for (int i = 1; i <= data.count(); ++i) {
        if (!db.addRow(QStringLiteral("data"), {i, data.value(i)})) {
            const QString reason = db.lastError();
            connection.rollback();
            return reason;
        }
    }
    if (!connection.commit())
        return sqlErrorText(connection.lastError());
    return {};
}

QString writeDatabase(const GrayData &data, const QString &path)
{
    Database db;
    const QString reason = fillDatabase(data, path, db);
    // A half-written database must not pass for the data.
    if (!reason.isEmpty() && db.isOpen())
        db.removeCreated(path);
    return reason;
}

} // namespace

QString cannotSaveMessage(const QString &path, const QString &reason)
{
    return joinLines(
        {QCoreApplication::translate("GraySave", "Cannot save %1").arg(printableFileText(path)),
         reason});
}

WrittenFile saveGrayData(const GrayData &data, const ChosenFile &file, Prompter &prompter)
{
    const QString &path = file.path;
    if (path.isEmpty() || !replaceExistingFile(file, prompter))
        return {};
    const QString reason = isCsvName(path) ? writeCsv(data, path) : writeDatabase(data, path);
    if (reason.isEmpty())
        return {path};
    prompter.message(cannotSaveMessage(path, reason));
    return {};
}

} // namespace velmora
