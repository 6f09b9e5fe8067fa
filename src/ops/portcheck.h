#pragma once

// The checks every operation makes before it sends: the port is open, the address box holds
// an address of one readout. Each caller passes the text its window shows for a closed port.
#include "link/translated.h"
#include <QString>

namespace velmora {

class Link;
class Prompter;

inline const QString kPortNotOpenedText =
    QStringLiteral(QT_TRANSLATE_NOOP("PortCheck", "CommPort not Opened"));
// In the language chosen.
inline QString portNotOpenedText()
{
    return translated("PortCheck", kPortNotOpenedText);
}
inline const QString kPortErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("PortCheck", "The Commport is error,please change!"));
// In the language chosen.
inline QString portErrorText()
{
    return translated("PortCheck", kPortErrorText);
}

// True when the port is open; otherwise shows `closedText` and returns false.
bool requireOpenPort(const Link &link, Prompter &prompter,
                     const QString &closedText = portNotOpenedText());

// True when the address text holds 1..249; otherwise shows "Address Error" and returns false.
bool requireAddress(const QString &addressText, Prompter &prompter);

// Both checks, the port first: whether a frame for the readout at addressText may go out.
bool readyToSend(const Link &link, const QString &addressText, Prompter &prompter,
                 const QString &closedText = portNotOpenedText());

// The main window's port message: the fixed text, then on a second line the system's reason.
QString portErrorMessage(const QString &reason);

} // namespace velmora
