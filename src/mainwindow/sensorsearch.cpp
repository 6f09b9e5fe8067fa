// The search frame to every readout and the reading of the answers collected.
#include "mainwindow/sensorsearch.h"

#include "link/link.h"
#include "link/prompter.h"

#include <bitset>

namespace velmora {

namespace {

constexpr int kHighestSearched = 250;
constexpr double kSearchSeconds = 2.55;
// Decimal text of the address that every readout answers to ("FF").
const QString kAllReadouts = QStringLiteral("255");
const QString kSearchBody = QStringLiteral("01FF");

int upperHexDigit(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        return c.unicode() - 'A' + 10;
    return -1;
}

} // namespace

QList<int> parseSearchAnswers(const QString &buffer)
{
    // Answers can arrive in any order (a readout slow to answer, a bus with repeaters); every
    // address that answered is listed once, lowest first.
    std::bitset<kHighestSearched + 1> seen;
    for (qsizetype i = buffer.indexOf(QLatin1Char(':')); i >= 0 && i + 2 < buffer.size();
         i = buffer.indexOf(QLatin1Char(':'), i + 1)) {
        const int high = upperHexDigit(buffer.at(i + 1));
        const int low = upperHexDigit(buffer.at(i + 2));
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

SearchResult searchSensors(Link &link, Prompter &prompter, const std::function<void()> &searching)
{
    SearchResult result;
    if (!requireOpenPort(link, prompter))
        return result;
    result.searched = true;
    if (searching)
        searching();
    // Bytes left over from an earlier exchange would otherwise read as answers.
    link.discardInput();
    link.sendFrame(kAllReadouts, kSearchBody);
    link.WaitForInput(kSearchSeconds, 0);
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
    return result;
}

} // namespace velmora
