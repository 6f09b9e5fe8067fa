// The per-direction calibration table: its file, its folder, its cell values, load and save.
#include "calibration/calibrationtable.h"

#include "link/prompter.h"
#include "ops/filereplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cfloat>
#include <charconv>
#include <cmath>

namespace velmora {

namespace {

const QString kApplicationName = QStringLiteral("VELMORA");

const QString kHintHead = QStringLiteral("Rule_Data是千分表读数，手动输入；");
const QString kHintTail = QStringLiteral("请点表格中小按钮进行测量！");

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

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
    static const CalibrationDirectionSettings kSettings[] = {
        {QStringLiteral("X"),
         QStringLiteral("X向标定"),
         QStringLiteral("XDirection.mdb"),
         QStringLiteral("X_Direction"),
         kHintHead + QStringLiteral("X_Data") + kHintTail,
         {QStringLiteral("X_Data")}},
        {QStringLiteral("Y"),
         QStringLiteral("Y向标定"),
         QStringLiteral("YDirection.mdb"),
         QStringLiteral("Y_Direction"),
         kHintHead + QStringLiteral("Y_Data") + kHintTail,
         {QStringLiteral("Y_Data")}},
        {QStringLiteral("Z"),
         QStringLiteral("Z向标定"),
         QStringLiteral("ZDirection.mdb"),
         QStringLiteral("Z_Direction"),
         kHintHead + QStringLiteral("Z1_Data和Z2_Data") + kHintTail,
         {QStringLiteral("Z1_Data"), QStringLiteral("Z2_Data")}},
    };
    for (const CalibrationDirectionSettings &settings : kSettings) {
        if (settings.direction == direction)
            return &settings;
    }
    return nullptr;
}

QStringList calibrationFields(const CalibrationDirectionSettings &settings)
{
    return QStringList{kSnField, kRuleField} + settings.measuredFields;
}

bool CreateCalibrationDb(const QString &path, QString *reason)
{
    Database db;
    QList<FieldDef> fields{{kSnField, FieldType::Integer16}, {kRuleField, FieldType::Float32}};
    // The name decides the measured fields, as "...\XDirection.mdb" does.
    const QString name = path.right(14).left(10);
    if (name == QLatin1String("XDirection"))
        fields.append({QStringLiteral("X_Data"), FieldType::Float32});
    else if (name == QLatin1String("YDirection"))
        fields.append({QStringLiteral("Y_Data"), FieldType::Float32});
    else if (name == QLatin1String("ZDirection"))
        fields << FieldDef{QStringLiteral("Z1_Data"), FieldType::Float32}
               << FieldDef{QStringLiteral("Z2_Data"), FieldType::Float32};
    bool ok = db.create(path) && db.defineTable(kCalibrationTableName, fields);
    for (int sn = 0; ok && sn < kCalibrationPointCount; ++sn)
        ok = db.addRow(kCalibrationTableName, {sn});
    if (!ok && reason)
        *reason = db.lastError();
    return ok;
}

QString calibrationFolderFor(const QString &programFolder)
{
    // Trying a file tells what permissions alone do not (a read-only mount, an installed tool).
    QTemporaryFile probe(QDir(programFolder).filePath(QStringLiteral("velmora-probe-XXXXXX")));
    if (QFileInfo(programFolder).isDir() && probe.open())
        return QDir::cleanPath(programFolder);
    // The data folder of the application named VELMORA, also when velmora-cli asks, so the
    // window and the command line work on the same tables.
    const QString ownName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(kApplicationName);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(ownName);
    QDir().mkpath(data);
    return data;
}

QString calibrationFolder()
{
    return calibrationFolderFor(QCoreApplication::applicationDirPath());
}

bool calibrationCellValue(const QString &text, QVariant *stored)
{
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

QString calibrationCellText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value.toString();
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(number));
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

bool CalibrationTable::open(const CalibrationDirectionSettings &settings, const QString &path)
{
    m_settings = settings;
    m_path = path;
    m_error.clear();
    if (!QFileInfo::exists(path) && !CreateCalibrationDb(path, &m_error)) {
        m_db.close();
        return false;
    }
    if (!m_db.open(path)) {
        m_error = m_db.lastError();
        return false;
    }
    return true;
}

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
        if (!value.isNull() && value.toInt() == sn)
            return row;
    }
    return -1;
}

QString calibrationSaveTarget(const QString &chosen)
{
    if (chosen.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QStringLiteral(".mdb");
}

QString calibrationFileProblem(const QString &file, const CalibrationDirectionSettings &settings)
{
    if (!QFileInfo(file).isFile())
        return QStringLiteral("The file does not exist.");
    Database db;
    if (!db.open(file))
        return QStringLiteral("It is not a database (%1).").arg(db.lastError());
    const Database::RecordSet set = db.openRecordset(kCalibrationTableName);
    if (!set.ok)
        return QStringLiteral("It holds no Calibration table.");
    const QStringList expected = calibrationFields(settings);
    if (set.names != expected)
        return QStringLiteral("Its Calibration table has the fields %1, not %2.")
            .arg(set.names.join(QLatin1String(", ")), expected.join(QLatin1String(", ")));
    return QString();
}

bool loadCalibrationTable(CalibrationTable &table, const QString &chosen, Prompter &prompter)
{
    if (chosen.isEmpty())
        return false;
    const QString problem = calibrationFileProblem(chosen, table.settings());
    if (!problem.isEmpty()) {
        prompter.message(QStringLiteral("Cannot load %1:\r\n%2").arg(shown(chosen), problem));
        return false;
    }
    if (samePath(chosen, table.path()))
        return true;
    table.close();
    // The new table goes beside the working file first, so a refused copy leaves it whole.
    const QString incoming = table.path() + QStringLiteral(".load");
    QFile::remove(incoming);
    QFile source(chosen);
    QString failure;
    if (!source.copy(incoming)) {
        failure = source.errorString();
    } else {
        QFile working(table.path());
        if (working.exists() && !working.remove())
            failure = working.errorString();
        else if (!QFile::rename(incoming, table.path()))
            failure = QStringLiteral("The working file %1 could not be replaced.")
                          .arg(shown(table.path()));
    }
    QFile::remove(incoming);
    const bool reopened = table.reopen();
    if (!failure.isEmpty()) {
        prompter.message(QStringLiteral("Cannot load %1:\r\n%2").arg(shown(chosen), failure));
        return false;
    }
    return reopened;
}

bool saveCalibrationTable(CalibrationTable &table, const QString &chosen, Prompter &prompter)
{
    if (chosen.isEmpty())
        return false;
    const QString target = calibrationSaveTarget(chosen);
    if (samePath(target, table.path())) {
        prompter.message(
            QStringLiteral("Cannot save %1:\r\nIt is the working file itself.").arg(shown(target)));
        return false;
    }
    table.close();
    bool saved = false;
    if (replaceExistingFile(target, prompter)) {
        QFile working(table.path());
        saved = working.copy(target);
        if (!saved)
            prompter.message(
                QStringLiteral("Cannot save %1:\r\n%2").arg(shown(target), working.errorString()));
    }
    table.reopen();
    return saved;
}

} // namespace velmora
