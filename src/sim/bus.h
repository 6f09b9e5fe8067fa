#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

namespace sim {

struct BusOptions
{
    QList<int> addresses{5, 18, 200};
    int instrumentType = 1;
    // 9600-baud line time and a small turnaround; off for fast tests.
    bool lineTiming = true;
};

class Readout;

// A bus of simulated readouts as the PC's serial port sees it: command lines go in through
// fromHost(), replies come out through toHost() at the line's pace.
class Bus : public QObject
{
    Q_OBJECT
public:
    explicit Bus(const BusOptions &options = {}, QObject *parent = nullptr);
    ~Bus() override;

    // Bytes the PC sent.
    void fromHost(const QByteArray &bytes);
    // The readout at an address, or nullptr.
    Readout *readout(int address) const;

signals:
    // Bytes the readouts send to the PC.
    void toHost(const QByteArray &bytes);
    // The connection vanished (fault switch).
    void vanished();
};

} // namespace sim
