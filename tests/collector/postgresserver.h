/*
 * Drives the PostgreSQL programs initdb and pg_ctl to give a test its own database server. start()
 * picks a port, creates the cluster and hands over to startAgain(), which can also be called after
 * stop() to bring the same data back on the same port. Commands go through run(), which waits for
 * them and turns a failure into a text, and those of the server first go through asServerUser().
 * m_running records whether there is a server to stop, which the destructor does.
 */
#pragma once

// A real PostgreSQL cluster for a test: made with initdb in a temporary folder, started on a
// free port of the loopback with its socket in that folder, stopped at the end. As root (CI)
// the server runs as the postgres user, since PostgreSQL refuses root.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <unistd.h>

class PostgresServer
{
public:
    ~PostgresServer() { stop(); }

    // The newest installed version's programs.
    static QString binDir()
    {
        const QDir root(QStringLiteral("/usr/lib/postgresql"));
        QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Compares the folder names as numbers: as text "16" would come before "9". A name that is
        // no number counts as 0 and so comes first.
        std::sort(versions.begin(), versions.end(),
                  [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        return versions.isEmpty() ? QString()
                                  : root.filePath(versions.last() + QStringLiteral("/bin"));
    }

    int port() const { return m_port; }
    QString socketDir() const { return m_dir.path(); }
    QString user() const { return QStringLiteral("velmora"); }
    QString database() const { return QStringLiteral("postgres"); }
    QString log() const
    {
        QFile file(m_dir.filePath(QStringLiteral("server.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Makes the cluster and starts it; false with the reason.
    bool start(QString *problem)
    {
        if (binDir().isEmpty()) {
            *problem = QStringLiteral("PostgreSQL is not installed (scripts/setup.sh installs it)");
            return false;
        }
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            *problem = QStringLiteral("no free port");
            return false;
        }
        m_port = probe.serverPort();
        probe.close();
        // The temporary folder belongs to root and is closed to others, so initdb running as
        // postgres could not write into it without this.
        if (::geteuid() == 0 && !run({"chown", "postgres:postgres", m_dir.path()}, problem))
            return false;
        // -U names the cluster's superuser after user(), and -A trust lets it connect without a
        // password. --no-sync skips flushing to disk, which a cluster thrown away after the test
        // does not need.
        if (!run(asServerUser({binDir() + QStringLiteral("/initdb"), "-D", dataDir(), "-A", "trust",
                               "-U", user(), "--no-sync"}),
                 problem))
            return false;
        return startAgain(problem);
    }
    // Starts the cluster made before (after stopAgain()).
    bool startAgain(QString *problem)
    {
        // One single argument: pg_ctl hands the whole text after -o to the server. -k puts the
        // socket where socketDir() points.
        const QString options =
            QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off")
                .arg(m_port)
                .arg(m_dir.path());
        // -w makes pg_ctl wait, up to the 60 seconds of -t, until the server accepts connections,
        // so true means it can be used.
        if (!run(asServerUser({binDir() + QStringLiteral("/pg_ctl"), "-D", dataDir(), "-w", "-t",
                               "60", "-l", m_dir.filePath(QStringLiteral("server.log")), "-o",
                               options, "start"}),
                 problem))
            return false;
        m_running = true;
        return true;
    }
    // Does nothing when no server runs, so the destructor is harmless after an explicit stop. The
    // fast mode disconnects clients instead of waiting for them to leave.
    bool stop(QString *problem = nullptr)
    {
        if (!m_running)
            return true;
        // run() writes its reason through the pointer, so a caller who passes none still needs a
        // target.
        QString ignored;
        const bool ok = run(asServerUser({binDir() + QStringLiteral("/pg_ctl"), "-D", dataDir(),
                                          "-w", "-m", "fast", "stop"}),
                            problem ? problem : &ignored);
        // After a failed stop the server counts as running, and the destructor tries once more.
        m_running = !ok;
        return ok;
    }

private:
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }

    static QStringList asServerUser(const QStringList &command)
    {
        if (::geteuid() != 0)
            return command;
        // The "--" ends runuser's own options, so that -D and the like reach the command.
        return QStringList{"runuser", "-u", "postgres", "--"} + command;
    }

    static bool run(const QStringList &command, QString *problem)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(command.first(), command.mid(1));
        // The exit code means something only after a normal exit, so that is tested first. The two
        // minutes exceed pg_ctl's own 60 seconds, which lets it report its timeout itself.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            *problem = command.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                       QString::fromLocal8Bit(process.readAll()) + process.errorString();
            return false;
        }
        return true;
    }

    QTemporaryDir m_dir;
    int m_port = 0;
    bool m_running = false;
};
