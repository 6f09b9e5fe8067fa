// The search of the main window: the catalogue's search frame and its reader, the list made of
// the addresses found.
#include "ops/sensorsearch.h"

#include "link/linenote.h"
#include "link/prompter.h"
#include "ops/commands.h"
#include "ops/exchange.h"
#include "ops/portcheck.h"

#include <algorithm>

namespace velmora {

QString searchAddressText(int address)
{
    return QStringLiteral("%1").arg(address, 2, 10, QLatin1Char('0'));
}

QString listAfterAddressChange(const QString &listText, int oldAddress, int newAddress)
{
    QList<int> addresses;
    for (const QString &entry : listText.split(QLatin1Char(','))) {
        bool ok = false;
        const int address = entry.toInt(&ok);
        if (!ok || entry.isEmpty() || !entry.front().isDigit())
            return listText;
        addresses.append(address);
    }
    if (!addresses.contains(oldAddress))
        return listText;
    addresses.removeAll(oldAddress);
    if (!addresses.contains(newAddress))
        addresses.append(newAddress);
    std::sort(addresses.begin(), addresses.end());
    QStringList texts;
    for (const int address : addresses)
        texts.append(searchAddressText(address));
    return texts.join(QLatin1Char(','));
}

SearchResult searchSensors(Link &link, Prompter &prompter, const std::function<void()> &searching,
                           double collectSeconds)
{
    SearchResult result;
    if (!requireOpenPort(link, prompter))
        return result;
    result.searched = true;
    if (searching)
        searching();
    const Exchange answers =
        runFrame(link, commands::kSearchAddress, commands::search(collectSeconds));
    for (const int address : commands::readSearchAnswers(answers.reply))
        result.addresses.append(searchAddressText(address));
    if (result.addresses.isEmpty()) {
        result.listText = noSensorsText();
    } else {
        result.listText = result.addresses.join(QLatin1Char(','));
        result.fillAddress = true;
        result.addressText = result.addresses.first();
    }
    // Answers behind an echo of the search frame are found all the same, but every exchange
    // after it fails until the echo is taken off: the list says so either way.
    result.listText = withLineNote(link, result.listText);
    return result;
}

} // namespace velmora
