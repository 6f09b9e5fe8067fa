#pragma once

// The grayscale readers: one operation driven by the sensor's row of the reader table. It
// checks the port and the address, sends the sensor's query, takes the pixel line as it
// arrives (telling its caller how far it got), checks it and fills the pixel store.
#include "grayscale/graydata.h"
#include "ops/cancelrequest.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <functional>

namespace velmora {

class Link;
class Prompter;

// As it stands; shown translated (context "GrayRead").
inline const QString kSensorNoText =
    QStringLiteral(QT_TRANSLATE_NOOP("GrayRead", "Please input the sensor No!"));

// How far the pixel line has come: characters received, the line's length once its count
// has arrived (0 before), and the seconds still to go at the rate seen so far. After a cancel,
// while the readout finishes sending its line, `finishing` is set: `received` then counts the
// characters still arriving as well, `expected` is the line's length or, before its count
// came, the longest line's, and the seconds are those of the rest at the line's rate.
struct GrayProgress
{
    int received = 0;
    int expected = 0;
    double secondsLeft = 0;
    bool finishing = false;
};
using GrayProgressReport = std::function<void(const GrayProgress &)>;

enum class GrayReadEnd {
    Stored,      // the line passed its check and the store holds it
    PortClosed,  // nothing sent
    NoAddress,   // nothing sent: the address box is blank or holds no readout's address
    CommError,   // no complete line arrived (silent, cut short, port lost)
    CheckFailed, // the line failed its check; the store is unchanged
    NoSensor,    // the direction names no sensor; nothing sent
    Cancelled,   // the cancel request ended the line; the store is unchanged
};

struct GrayReadResult
{
    GrayReadEnd end = GrayReadEnd::NoSensor;
    // The window closes without drawing (a closed port on X, Z1 or Z2; a refused address).
    bool closeWindow = false;
    // Whether "Save Graph" and "Save Data" are offered afterwards.
    bool saveEnabled = true;
    // The line as received (what arrived, after a failure).
    QString line;
    // Of a cancelled read whose wait for the readout's line was cut short (a leave request, a
    // lost port): the seconds the rest of that line may still take; 0 once the line was quiet.
    double lineSecondsLeft = 0;
    // Of a stored line: the readout's address and when the line was in.
    int address = 0;
    QDateTime readAt;
};

// What a saved chart says of its read in its corner: "Readout 5, X sensor, type 2" and
// "Read 2026-03-15 12:00:05".
QString grayReadNote(const GrayReadResult &read, const QString &direction, int instrumentType);

// The whole seconds a progress report has left, and the text of a cancelled line's rest going
// by, as the window and the command line show them.
long graySecondsLeft(const GrayProgress &progress);
QString grayFinishingText(const GrayProgress &progress);
// What is said when the read was left while the readout still sends its line (the window
// closed, a second Ctrl+C): "The readout may still be sending its line for about 12 s".
// "" when the line had gone quiet.
QString grayLineStillSendingText(const GrayReadResult &read);

// Reads the pixel line of the sensor `direction` names ("X", "Y", "Z1", "Z2") from the
// readout at addressText into `data`, showing the reader's messages through the prompter.
// `progress` is told at most every tenth of a second while the line arrives, and once at its
// end. A `cancel` request is looked at as each stretch of the line arrives: the read then
// waits, still telling `progress`, until the readout has finished sending its line (so the
// next exchange sends at once), and ends without a message, leaving the store as it was; its
// saves are offered when the store holds an earlier line. A `leave` request (the caller goes
// away) cuts that wait short; the link's next text then waits for the rest of the line.
GrayReadResult readGrayScale(Link &link, const QString &direction, const QString &addressText,
                             Prompter &prompter, GrayData &data,
                             const GrayProgressReport &progress = {},
                             const CancelRequest *cancel = nullptr,
                             const CancelRequest *leave = nullptr);

} // namespace velmora
