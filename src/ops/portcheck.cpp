// The port and address checks and the port message.
#include "ops/portcheck.h"

#include "link/link.h"
#include "link/prompter.h"
#include "ops/address.h"
#include "ops/messagetext.h"

namespace velmora {

bool requireOpenPort(const Link &link, Prompter &prompter, const QString &closedText)
{
    if (link.isOpen())
        return true;
    prompter.message(closedText);
    return false;
}

bool requireAddress(const QString &addressText, Prompter &prompter)
{
    if (isValidAddress(addressText))
        return true;
    prompter.message(addressErrorText());
    return false;
}

bool readyToSend(const Link &link, const QString &addressText, Prompter &prompter,
                 const QString &closedText)
{
    // The && stops at a closed port, so the technician gets one message at a time and the address
    // is not looked at until the port is open.
    return requireOpenPort(link, prompter, closedText) && requireAddress(addressText, prompter);
}

QString portErrorMessage(const QString &reason)
{
    if (reason.trimmed().isEmpty())
        return portErrorText();
    return joinLines({portErrorText(), reason});
}

} // namespace velmora
