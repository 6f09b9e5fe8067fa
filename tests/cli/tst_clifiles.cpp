// velmora-cli end to end with names that are not regular files: a FIFO, a link to /dev/zero, a
// folder and a device node, given as every file a command reads or writes. Each is refused at
// once with a message that says what it is, and is still what it was afterwards.
#include "calibration/calibrationtable.h"
#include "link/database.h"
#include "link/link.h"

#include "clirun.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif
#endif

namespace {

// What a name is, as `ls -l` would tell: the kind and, for a link, where it leads.
QString kindOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat status;
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("fifo");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder with %1 entries")
            .arg(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("device %1,%2").arg(major(status.st_rdev)).arg(minor(status.st_rdev));
    return QStringLiteral("file of %1 bytes").arg(status.st_size);
#else
    return QFileInfo(path).exists() ? QStringLiteral("present") : QStringLiteral("missing");
#endif
}

// A character that would break a line or drive a terminal: anything below a blank but the line
// feed that ends each printed line, and DEL.
bool holdsControl(const QString &text)
{
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c != QLatin1Char('\n')) || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

} // namespace

class TestCliFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void writesOnlyRegularFiles_data();
    void writesOnlyRegularFiles();
    void settingsFileEntriesPrintedEscaped_data();
    void settingsFileEntriesPrintedEscaped();
    void fileNamesPrintedEscaped_data();
    void fileNamesPrintedEscaped();
    void targetsThatAreNoFileOfTheirKind_data();
    void targetsThatAreNoFileOfTheirKind();

private:
    // The thing `name` stands for in the test's folder ("fifo", "fifo.mdb": a FIFO), made once.
    QString make(const QString &name);
    // One row per kind of thing, named by the kind and `ending` (the save and the report add
    // theirs to a name without one).
    void addKinds(const QString &what, const QStringList &arguments, const QString &ending = {});
    QStringList entries() const
    {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

    QTemporaryDir m_dir;
};

void TestCliFiles::initTestCase()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs and device nodes are made the POSIX way");
#endif
    QVERIFY2(QFileInfo(cliPath()).isExecutable(), qPrintable(cliPath()));
    QVERIFY(m_dir.isValid());
}

QString TestCliFiles::make(const QString &name)
{
    const QString path = m_dir.filePath(name);
    const QString kind = name.section(QLatin1Char('.'), 0, 0);
#ifdef Q_OS_UNIX
    if (QFileInfo(path).isSymLink() || QFileInfo(path).exists())
        return path;
    const QByteArray encoded = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        [&] { QVERIFY(mkfifo(encoded.constData(), 0600) == 0); }();
    else if (kind == QLatin1String("zero"))
        [&] { QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path)); }();
    else if (kind == QLatin1String("folder"))
        [&] { QVERIFY(QDir().mkpath(path)); }();
    else if (kind.startsWith(QLatin1String("bytes "))) {
        // A regular file of that many blanks: past a bound, it is not read through.
        QFile file(path);
        [&] { QVERIFY(file.open(QIODevice::WriteOnly)); }();
        file.write(QByteArray(kind.mid(6).toLongLong(), ' '));
    }
    // A device node of the test's own (the null device): a tool that replaced it would take
    // nothing from the machine. Without the right to make one, /dev/null itself stands in,
    // which such a user cannot replace either.
    else if (kind == QLatin1String("device") &&
             mknod(encoded.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        return QStringLiteral("/dev/null");
#endif
    return path;
}

void TestCliFiles::addKinds(const QString &what, const QStringList &arguments,
                            const QString &ending)
{
    const QList<std::pair<QString, QString>> kinds = {
        {QStringLiteral("fifo"),
         QStringLiteral("It is a FIFO (a named pipe), not a regular file.")},
        {QStringLiteral("zero"), QStringLiteral("It is a device, not a regular file.")},
        {QStringLiteral("folder"), QStringLiteral("It is a folder, not a regular file.")},
        {QStringLiteral("device"), QStringLiteral("It is a device, not a regular file.")},
    };
    for (const auto &[kind, reason] : kinds) {
        QTest::newRow(qPrintable(what + QStringLiteral(", ") + kind))
            << kind + ending << arguments << reason;
    }
}

void TestCliFiles::readsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    // FILE stands for the name.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    addKinds("snapshot diff", {"snapshot", "diff", "FILE", "FILE"});
    addKinds("snapshot restore",
             {"--yes", "--port", "sim", "--address", "5", "snapshot", "restore", "FILE"});
    const QStringList report{
        "--port", "sim", "--address", "5", "report", m_dir.filePath("unwritten.pdf"), "--no-gray"};
    addKinds("report --before", report + QStringList{"--before", "FILE"});
    addKinds("report --notes", report + QStringList{"--notes", "FILE"});
    addKinds("report --log", report + QStringList{"--log", "FILE"});
    QTest::newRow("settings file past 1 MB")
        << QString("bytes %1").arg(1024 * 1024 + 1)
        << QStringList{"snapshot", "diff", "FILE", "FILE"} << "It is larger than 1 MB.";
    if (!velmora::isUserEdition()) {
        addKinds("calibration --table", {"calibration", "--table", "FILE", "x", "table"});
        QTest::newRow("calibration file past 16 MB")
            << QString("bytes %1").arg(16 * 1024 * 1024 + 1)
            << QStringList{"calibration", "--table", "FILE", "x", "table"}
            << "It is larger than 16 MB";
        addKinds("calibration load",
                 {"calibration", "--table", m_dir.filePath("table.mdb"), "x", "load", "FILE"});
    }
}

// A link to /dev/zero once read until memory ran out and a FIFO held the read for ever.
void TestCliFiles::readsOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const QString name = make(kind);
    const QString before = kindOf(name);
    arguments.replaceInStrings(QRegularExpression("^FILE$"), name);
    const CliOutcome outcome = runCli(arguments, {}, 60000);
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2((outcome.out + outcome.err).contains(reason), qPrintable(outcome.out + outcome.err));
    QVERIFY2((outcome.out + outcome.err).contains(name), qPrintable(outcome.out + outcome.err));
    QCOMPARE(kindOf(name), before);
}

void TestCliFiles::writesOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    const QStringList sim{"--yes", "--port", "sim", "--address", "5"};
    addKinds("download", sim + QStringList{"download", "FILE"});
    addKinds("snapshot save", sim + QStringList{"snapshot", "save", "FILE"});
    addKinds("gray --data", sim + QStringList{"gray", "x", "--data", "FILE"});
    addKinds("gray --graph", sim + QStringList{"gray", "x", "--graph", "FILE"});
    addKinds("read --csv", sim + QStringList{"read", "--count", "1", "--csv", "FILE"});
    addKinds("trace", QStringList{"--trace", "FILE", "--port", "sim", "search"});
    addKinds("report", sim + QStringList{"report", "FILE", "--no-gray"}, ".pdf");
    if (!velmora::isUserEdition()) {
        addKinds("calibration report",
                 {"calibration", "--table", m_dir.filePath("filled.mdb"), "x", "report", "FILE"},
                 ".pdf");
        addKinds("calibration save",
                 {"calibration", "--table", m_dir.filePath("table.mdb"), "x", "save", "FILE"},
                 ".mdb");
    }
}

// A download, a settings file, gray data and pictures once replaced a device node by a file
// (run as root, /dev/full), and a FIFO held the open for ever.
void TestCliFiles::writesOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const QString name = make(kind);
    const QString before = kindOf(name);
    if (arguments.contains(QLatin1String("report"))) {
        // A table that fits, so the report gets as far as its file.
        const QString table = m_dir.filePath("filled.mdb");
        if (!QFileInfo::exists(table)) {
            QVERIFY(velmora::createCalibrationFile(
                table, *velmora::calibrationDirectionSettings(QStringLiteral("X"))));
            velmora::Database db;
            QVERIFY(db.open(table));
            velmora::Database::RecordSet set = db.openRecordset(velmora::kCalibrationQuery);
            for (int row = 0; row < 11; ++row) {
                QVERIFY(db.setField(set, row, "Rule_Data", row));
                QVERIFY(db.setField(set, row, "X_Data", row + 0.012));
            }
        }
    }
    const QStringList entriesBefore = entries();
    arguments.replaceInStrings(QRegularExpression("^FILE$"), name);
    const CliOutcome outcome = runCli(arguments, {}, 60000);
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2((outcome.out + outcome.err).contains(reason), qPrintable(outcome.out + outcome.err));
    QVERIFY2((outcome.out + outcome.err).contains(name), qPrintable(outcome.out + outcome.err));
    QVERIFY(!outcome.err.contains(QLatin1String("Wrote ")));
    QCOMPARE(kindOf(name), before);
    // Nothing was left beside it either: no temporary file of a replace that was given up.
    QCOMPARE(entries(), entriesBefore);
}

void TestCliFiles::settingsFileEntriesPrintedEscaped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString hostile = QString::fromUtf8("a\x1b[2J\x07") + QChar(0) + QStringLiteral("b");
    QTest::newRow("in a name") << "name" << hostile << "a?[2J??b";
    QTest::newRow("in a value") << "value" << hostile << "a?[2J??b";
    QTest::newRow("in the message of a setting not read") << "message" << hostile << "a?[2J??b";
}

// A settings file's names, values and messages reach the terminal escaped, in the refusal of
// the file and in the comparison alike.
void TestCliFiles::settingsFileEntriesPrintedEscaped()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const QString saved = m_dir.filePath("saved.json");
    if (!QFileInfo::exists(saved)) {
        QCOMPARE(runCli({"--port", "sim", "--address", "5", "snapshot", "save", saved}).exitCode,
                 0);
    }
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray settings = root.value("settings").toArray();
    QVERIFY(!settings.isEmpty());
    // A setting whose value is text (an offset), so a value is what the file gives there.
    qsizetype at = 0;
    for (qsizetype i = 0; i < settings.size(); ++i) {
        if (settings.at(i).toObject().value("name") == QLatin1String("offsetX"))
            at = i;
    }
    QJsonObject entry = settings.at(at).toObject();
    if (field == QLatin1String("message")) {
        entry.insert("failed", true);
        entry.insert("message", text);
        entry.remove("value");
    } else {
        entry.insert(field, text);
    }
    settings.replace(at, entry);
    root.insert("settings", settings);
    const QString hostile = m_dir.filePath(field + ".json");
    QFile out(hostile);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(root).toJson());
    out.close();
    const CliOutcome outcome = runCli({"snapshot", "diff", saved, hostile});
    QCOMPARE(outcome.exitCode, 1);
    const QString printed = outcome.out + outcome.err;
    QVERIFY2(printed.contains(shown), qPrintable(printed));
    QVERIFY2(!holdsControl(printed), qPrintable(printed.toUtf8().toPercentEncoding(" :\n")));
}

void TestCliFiles::fileNamesPrintedEscaped_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("printed");
    const QStringList sim{"--port", "sim", "--address", "5"};
    QTest::newRow("snapshot save, line break")
        << sim + QStringList{"snapshot", "save", "FILE"} << "two\nlines.json"
        << "Settings saved to DIR/two?lines.json\n";
    QTest::newRow("snapshot save, escape")
        << sim + QStringList{"snapshot", "save", "FILE"} << "clear\x1b[2J.json"
        << "Settings saved to DIR/clear?[2J.json\n";
    QTest::newRow("gray --data, escape and bell")
        << sim + QStringList{"gray", "x", "--data", "FILE"} << "bell\x07\x1b]0;t\x07.csv"
        << "";
    QTest::newRow("read --csv, line break")
        << sim + QStringList{"read", "--count", "1", "--csv", "FILE"} << "log\r\n.csv"
        << "";
    QTest::newRow("snapshot diff of a missing file, escape")
        << QStringList{"snapshot", "diff", "FILE", "FILE"} << "gone\x1b[1m.json"
        << "Cannot read DIR/gone?[1m.json: It does not exist.\n";
    QTest::newRow("a Chinese name stays")
        << sim + QStringList{"snapshot", "save", "FILE"} << "设置.json"
        << "Settings saved to DIR/设置.json\n";
}

// "Wrote ...", "Settings saved to ..." and the messages that name a file print its name
// escaped: a line break or an escape sequence in a name once reached the terminal raw.
void TestCliFiles::fileNamesPrintedEscaped()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QString, printed);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    arguments.replaceInStrings(QRegularExpression("^FILE$"), path);
    const CliOutcome outcome = runCli(arguments);
    const QString shownDir = QDir::toNativeSeparators(dir.path());
    QVERIFY2(!holdsControl(outcome.out + outcome.err),
             qPrintable((outcome.out + outcome.err).toUtf8().toPercentEncoding(" :/\n")));
    if (!printed.isEmpty())
        QVERIFY2(outcome.out.contains(printed.replace("DIR", dir.path())), qPrintable(outcome.out));
    if (QFileInfo::exists(path)) {
        QString escaped = name;
        for (QChar &c : escaped) {
            if (c.unicode() < 0x20)
                c = QLatin1Char('?');
        }
        QVERIFY2(outcome.err.contains("Wrote " + shownDir + "/" + escaped + "\n"),
                 qPrintable(outcome.err));
    }
}

void TestCliFiles::targetsThatAreNoFileOfTheirKind_data()
{
    QTest::addColumn<QStringList>("arguments");
    // What stands at the name before: nothing, a database, another text.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("message");
    const QStringList sim{"--port", "sim", "--address", "5"};
    const QString folderName = "Cannot save DIR/sub/\nThe name ends in a separator: it names a "
                               "folder, not a file.\n";
    QTest::newRow("gray --data sub/")
        << sim + QStringList{"gray", "x", "--data", "DIR/sub/"} << "" << folderName;
    QTest::newRow("gray --graph sub/")
        << sim + QStringList{"gray", "x", "--graph", "DIR/sub/"} << "" << folderName;
    const QString notALog = "Log stopped: cannot write DIR/log.csv: It is not a readings log "
                            "(its first line is not \"time,address,type,x,y,z1,z2,status\"); "
                            "it is left as it is.\n";
    QTest::newRow("read --csv on a database")
        << sim + QStringList{"read", "--count", "1", "--csv", "DIR/log.csv"} << "database"
        << notALog;
    QTest::newRow("read --csv on other text")
        << sim + QStringList{"read", "--count", "1", "--csv", "DIR/log.csv"} << "text" << notALog;
}

// A name ending in a slash once wrote a file "sub" and said it wrote "sub/"; a readings log
// was appended to a database.
void TestCliFiles::targetsThatAreNoFileOfTheirKind()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, before);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString log = dir.filePath("log.csv");
    if (before == QLatin1String("database")) {
        velmora::Database db;
        QVERIFY(db.create(log));
        QVERIFY(db.defineTable("data", {{"sn", velmora::FieldType::Integer16}}));
    } else if (before == QLatin1String("text")) {
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("sn,hd\n1,200\n");
    }
    QByteArray bytes;
    if (QFileInfo::exists(log)) {
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    arguments.replaceInStrings("DIR", dir.path());
    const CliOutcome outcome = runCli(arguments);
    QCOMPARE(outcome.exitCode, 1);
    message.replace("DIR", dir.path());
    QVERIFY2(outcome.out.contains(message), qPrintable(outcome.out));
    QVERIFY2(!outcome.err.contains("Wrote"), qPrintable(outcome.err));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             bytes.isEmpty() ? QStringList() : QStringList{"log.csv"});
    if (!bytes.isEmpty()) {
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }
}

QTEST_MAIN(TestCliFiles)
#include "tst_clifiles.moc"
