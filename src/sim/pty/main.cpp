// velmora-sim: serves a simulated readout bus on a pseudo-terminal. It prints the device path as
// its first line on standard output and serves until SIGTERM or SIGINT, or until a vanishing
// fault hangs the line up.

#include "ptyserver.h"

#include "sim/bus.h"
#include "sim/readout.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace {

int g_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

// A signal only writes a byte to a pipe; the event loop sees it and quits cleanly.
bool quitOnSignals(QCoreApplication *app)
{
    if (::pipe(g_signalPipe) != 0)
        return false;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0;
}

QList<int> numberList(const QString &text, bool *ok)
{
    QList<int> numbers;
    *ok = true;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool partOk = false;
        numbers.append(part.trimmed().toInt(&partOk));
        *ok = *ok && partOk;
    }
    return numbers;
}

int usageError(const QString &message)
{
    std::fprintf(stderr, "velmora-sim: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated readout bus on a pseudo-terminal. Prints the device path, then "
                       "serves until SIGTERM or SIGINT. Fault options apply to every readout."));
    parser.addHelpOption();
    const QCommandLineOption addresses(QStringLiteral("addresses"),
                                       QStringLiteral("Readout addresses (default 5,18,200)."),
                                       QStringLiteral("list"), QStringLiteral("5,18,200"));
    const QCommandLineOption type(QStringLiteral("type"), QStringLiteral("Instrument type 1 to 4."),
                                  QStringLiteral("K"), QStringLiteral("1"));
    const QCommandLineOption noTiming(QStringLiteral("no-timing"),
                                      QStringLiteral("Reply at once, without 9600-baud pacing."));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Never answer."));
    const QCommandLineOption cut(QStringLiteral("cut"),
                                 QStringLiteral("Cut replies short by N characters."),
                                 QStringLiteral("N"));
    const QCommandLineOption stale(QStringLiteral("stale"),
                                   QStringLiteral("Send TEXT before every reply."),
                                   QStringLiteral("TEXT"));
    const QCommandLineOption extra(QStringLiteral("extra"),
                                   QStringLiteral("Send TEXT after every reply."),
                                   QStringLiteral("TEXT"));
    const QCommandLineOption wrongEcho(QStringLiteral("wrong-echo"),
                                       QStringLiteral("Change character POS of every reply."),
                                       QStringLiteral("POS"));
    const QCommandLineOption garbage(QStringLiteral("garbage"),
                                     QStringLiteral("Answer with garbage of the reply's length."));
    const QCommandLineOption delay(QStringLiteral("delay"),
                                   QStringLiteral("Start every reply MS milliseconds late."),
                                   QStringLiteral("MS"));
    const QCommandLineOption vanish(QStringLiteral("vanish-after"),
                                    QStringLiteral("Hang up after N characters of a reply."),
                                    QStringLiteral("N"));
    const QCommandLineOption after(QStringLiteral("fault-after"),
                                   QStringLiteral("Answer N replies normally before the faults."),
                                   QStringLiteral("N"));
    const QCommandLineOption count(QStringLiteral("fault-count"),
                                   QStringLiteral("Hit only N replies with the faults."),
                                   QStringLiteral("N"));
    const QCommandLineOption searchOrder(
        QStringLiteral("search-order"),
        QStringLiteral("Addresses answering the search first, in this order."),
        QStringLiteral("list"));
    const QCommandLineOption ring(
        QStringLiteral("ring"),
        QStringLiteral("Record ring of every readout: SIZE slots, records FIRST up to END."),
        QStringLiteral("size,first,end"));
    parser.addOptions({addresses, type, noTiming, silent, cut, stale, extra, wrongEcho, garbage,
                       delay, vanish, after, count, searchOrder, ring});
    parser.process(app);

    bool ok = false;
    sim::BusOptions options;
    options.addresses = numberList(parser.value(addresses), &ok);
    if (!ok || options.addresses.isEmpty())
        return usageError(QStringLiteral("--addresses takes numbers separated by commas"));
    options.instrumentType = parser.value(type).toInt(&ok);
    if (!ok || options.instrumentType < 1 || options.instrumentType > 4)
        return usageError(QStringLiteral("--type takes 1 to 4"));
    options.lineTiming = !parser.isSet(noTiming);

    sim::Faults faults;
    faults.silent = parser.isSet(silent);
    faults.garbage = parser.isSet(garbage);
    faults.staleBefore = parser.value(stale).toLatin1();
    faults.extraAfter = parser.value(extra).toLatin1();
    const std::pair<const QCommandLineOption *, int *> numbers[] = {
        {&cut, &faults.cutShort},  {&wrongEcho, &faults.wrongEchoAt},
        {&delay, &faults.delayMs}, {&vanish, &faults.vanishAfter},
        {&after, &faults.after},   {&count, &faults.count}};
    for (const auto &[option, target] : numbers) {
        if (!parser.isSet(*option))
            continue;
        *target = parser.value(*option).toInt(&ok);
        if (!ok || *target < 0)
            return usageError(QStringLiteral("--%1 takes a number").arg(option->names().first()));
    }

    sim::Bus bus(options);
    bus.setFaultsForAll(faults);
    if (parser.isSet(searchOrder)) {
        bus.setSearchOrder(numberList(parser.value(searchOrder), &ok));
        if (!ok)
            return usageError(QStringLiteral("--search-order takes numbers separated by commas"));
    }

    if (parser.isSet(ring)) {
        const QList<int> counters = numberList(parser.value(ring), &ok);
        if (!ok || counters.size() != 3 || counters[0] < 2 || counters[0] > 9999)
            return usageError(QStringLiteral("--ring takes SIZE,FIRST,END with SIZE 2 to 9999"));
        for (sim::Readout *readout : bus.readouts())
            readout->setRing(counters[0], counters[1], counters[2]);
    }

    sim::PtyServer server(&bus);
    QString error;
    if (!server.open(&error)) {
        std::fprintf(stderr, "velmora-sim: %s\n", qPrintable(error));
        return 1;
    }
    if (!quitOnSignals(&app)) {
        std::fprintf(stderr, "velmora-sim: cannot watch for signals\n");
        return 1;
    }
    QObject::connect(&server, &sim::PtyServer::hungUp, &app, [] {
        std::fprintf(stderr, "velmora-sim: line hung up\n");
        QCoreApplication::quit();
    });
    std::printf("%s\n", qPrintable(server.devicePath()));
    std::fflush(stdout);
    return app.exec();
}
