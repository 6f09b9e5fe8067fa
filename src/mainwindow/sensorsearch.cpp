// The search frame to every readout and the reading of the answers collected.
#include "mainwindow/sensorsearch.h"

#include "link/hextext.h"
#include "link/linenote.h"
#include "link/link.h"
#include "link/prompter.h"
#include "ops/commands.h"
#include "ops/portcheck.h"

#include <algorithm>
#include <bitset>

namespace velmora {

namespace {

constexpr int kHighestSearched = 250;

} // namespace

QList<int> parseSearchAnswers(const QString &buffer)
{
    // Answers can arrive in any order (a readout slow to answer, a bus with repeaters); every
    // address that answered is listed once, lowest first.
    std::bitset<kHighestSearched + 1> seen;
    for (qsizetype i = buffer.indexOf(QLatin1Char(':')); i >= 0 && i + 2 < buffer.size();
         i = buffer.indexOf(QLatin1Char(':'), i + 1)) {
        const int high = hexDigitValue(buffer.at(i + 1), true);
        const int low = hexDigitValue(buffer.at(i + 2), true);
        if (high < 0 || low < 0)
            continue;
        const int address = high * 16 + low;
        if (address <= kHighestSearched)
            seen.set(static_cast<size_t>(address));
    }
    QList<int> addresses;
    for (int a = 0; a <= kHighestSearched; ++a) {
        if (seen.test(static_cast<size_t>(a)))
            addresses.append(a);
    }
    return addresses;
}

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
    // Bytes left over from an earlier exchange would otherwise read as answers.
    link.discardInput();
    link.sendFrame(commands::kSearchAddress, commands::kSearchBody);
    // Answers come for the whole time; a lost port ends it, with what had come by then.
    link.WaitWhileOpen(collectSeconds);
    const QString buffer = link.Input(0);

    for (const int address : parseSearchAnswers(buffer))
        result.addresses.append(searchAddressText(address));
    if (result.addresses.isEmpty()) {
        result.listText = kNoSensorsText;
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
