#pragma once

// The sensor search of the main window: one frame to every readout, every answer collected for
// a fixed time, the addresses found listed in ascending order.
#include "link/translated.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace velmora {

class Link;
class Prompter;

inline const QString kSearchingText =
    QStringLiteral(QT_TRANSLATE_NOOP("SensorSearch", "Searching, please wait......"));
// In the language chosen.
inline QString searchingText()
{
    return translated("SensorSearch", kSearchingText);
}
inline const QString kNoSensorsText =
    QStringLiteral(QT_TRANSLATE_NOOP("SensorSearch", "No Sensors(or MCU) Found"));
// In the language chosen.
inline QString noSensorsText()
{
    return translated("SensorSearch", kNoSensorsText);
}

struct SearchResult
{
    // False when the port was closed: "CommPort not Opened" was shown, nothing was sent, and
    // the list label keeps its text.
    bool searched = false;
    // Decimal texts of at least two digits, ascending: "05", "18", "200".
    QStringList addresses;
    // What the "CCD List:" label shows: "05,18,200" or "No Sensors(or MCU) Found".
    QString listText;
    // The address box takes the lowest address found; it is left alone when none answered.
    bool fillAddress = false;
    QString addressText;
};

// Decimal text of an address with at least two digits (5 -> "05", 200 -> "200").
QString searchAddressText(int address);

// The "CCD List:" text once the readout at oldAddress has taken newAddress: the new address in
// place of the old one, ascending as a search lists them ("05,18,200" with 5 -> 30 gives
// "18,30,200"). A text that is no list of addresses, or a list without the old address, stays.
QString listAfterAddressChange(const QString &listText, int oldAddress, int newAddress);

// How long the answers are collected: the slowest readout of a full bus answers within it.
constexpr double kSearchCollectSeconds = 2.55;

// Runs the search; `searching` is called once the port check has passed, just before the
// frame goes out (the window shows kSearchingText then). The answers are collected for
// `collectSeconds` (tests of a bus without line time take less), holding user input back.
SearchResult searchSensors(Link &link, Prompter &prompter,
                           const std::function<void()> &searching = {},
                           double collectSeconds = kSearchCollectSeconds);

} // namespace velmora
