/*
 * Runs the mosquitto program as a child process and reads published messages back through
 * mosquitto_sub. start() chooses the port, writes a configuration into the temporary folder and
 * returns true once the broker takes a TCP connection. subscribeArguments() and retained() use
 * that port, so they need a successful start() first. What mosquitto_sub prints goes through
 * messages(), which turns each line into a topic and a payload.
 */
#pragma once

// A real mosquitto broker for a test, on a free port of 127.0.0.1, and its command-line
// subscriber mosquitto_sub reading back what was published.
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

struct BrokerMessage
{
    QString topic;
    QByteArray payload;
};

class MosquittoBroker
{
public:
    // Asks the broker to end and kills it after three seconds. The last wait collects a killed
    // process and returns at once for one that has already ended. The members go afterwards,
    // m_broker before m_dir, so the folder outlives the process.
    ~MosquittoBroker()
    {
        if (m_broker.state() != QProcess::NotRunning) {
            m_broker.terminate();
            if (!m_broker.waitForFinished(3000))
                m_broker.kill();
            m_broker.waitForFinished(3000);
        }
    }
    int port() const { return m_port; }

    bool start(QString *problem)
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            *problem = QStringLiteral("no free port");
            return false;
        }
        m_port = probe.serverPort();
        // Frees the port the system picked, since mosquitto has to bind it itself.
        probe.close();
        const QString config = m_dir.filePath(QStringLiteral("mosquitto.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            *problem = file.errorString();
            return false;
        }
        file.write(
            QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\npersistence false\n")
                .arg(m_port)
                .toUtf8());
        file.close();
        // With both channels merged, readAll() below also returns what mosquitto wrote to its
        // error output.
        m_broker.setProcessChannelMode(QProcess::MergedChannels);
        m_broker.start(QStringLiteral("mosquitto"), {"-c", config});
        if (!m_broker.waitForStarted(5000)) {
            *problem = QStringLiteral("cannot start mosquitto (scripts/setup.sh installs it): ") +
                       m_broker.errorString();
            return false;
        }
        // Ready once it takes a connection.
        for (int i = 0; i < 100; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
            if (socket.waitForConnected(100))
                return true;
            // A broker that has exited will never listen, so its output is reported at once
            // instead of after all the turns.
            if (m_broker.state() == QProcess::NotRunning)
                break;
            QThread::msleep(50);
        }
        *problem =
            QStringLiteral("mosquitto does not listen: ") + QString::fromUtf8(m_broker.readAll());
        return false;
    }

    // A subscriber that runs until it is stopped.
    QStringList subscribeArguments(const QString &topic, const QStringList &more = {}) const
    {
        // -v puts the topic before the payload, which messages() relies on, and -q 1 subscribes
        // with QoS 1.
        return QStringList{"-h", "127.0.0.1", "-p", QString::number(m_port), "-t", topic,
                           "-v", "-q",        "1"} +
               more;
    }

    // The retained messages of the topic filter, as a subscriber who comes now gets them.
    QList<BrokerMessage> retained(const QString &topic) const
    {
        QProcess sub;
        // Without -W 2 the subscriber would go on waiting for messages; it ends after two seconds,
        // well within the ten allowed below.
        sub.start(QStringLiteral("mosquitto_sub"),
                  subscribeArguments(topic, {"--retained-only", "-W", "2"}));
        sub.waitForFinished(10000);
        return messages(sub.readAllStandardOutput());
    }

    // "topic payload" lines as mosquitto_sub -v prints them.
    static QList<BrokerMessage> messages(const QByteArray &output)
    {
        QList<BrokerMessage> list;
        for (const QByteArray &line : output.split('\n')) {
            // Only the first space divides: "a/b x y" gives topic "a/b" and payload "x y". Lines
            // without a space, such as the empty piece after the last newline, are skipped.
            const qsizetype space = line.indexOf(' ');
            if (space > 0)
                list.append({QString::fromUtf8(line.left(space)), line.mid(space + 1)});
        }
        return list;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_broker;
    int m_port = 0;
};
