// Changing a readout's address.
#include "settings/addresschange.h"

#include "link/link.h"
#include "link/prompter.h"
#include "link/readvalues.h"
#include "ops/address.h"
#include "ops/commands.h"
#include "ops/portcheck.h"

namespace velmora {

QString addressTakenText(int address)
{
    return QStringLiteral("Address %1 is already used by another readout. The address was not "
                          "changed.")
        .arg(address);
}

AddressChange changeAddress(Link &link, const QString &oldText, const QString &newText,
                            Prompter &prompter)
{
    if (!requireOpenPort(link, prompter))
        return AddressChange::PortClosed;
    if (!isValidAddress(oldText)) {
        prompter.message(kOldAddressErrorText);
        return AddressChange::OldAddressError;
    }
    if (!isValidAddress(newText)) {
        prompter.message(kNewAddressErrorText);
        return AddressChange::NewAddressError;
    }
    if (addressNumber(oldText) == addressNumber(newText)) {
        prompter.message(kSameAddressText);
        return AddressChange::SameAddress;
    }

    if (answersValueQuery(link, newText)) {
        prompter.message(addressTakenText(addressNumber(newText)));
        return AddressChange::AddressTaken;
    }

    const SettingFrame frame = commands::changeAddress(newText);
    link.sendFrame(oldText, frame.body);
    // The readout answers after it has taken the new address; the full time always passes and
    // what waits then is the answer. A later answer is left for the next exchange to discard.
    link.WaitForInput(commands::kAddressChangeWaitSeconds, 0);
    const QString answer = link.Input();
    const bool echoed = EchoMatches(answer, link.FrameText, frame.echoLength);
    link.addVerdict(
        [&] {
            return echoed             ? verdicts::echoAsExpected()
                   : answer.isEmpty() ? verdicts::noReply()
                                      : verdicts::wrongEchoAt(verdicts::firstDifference(
                                            answer, link.FrameText, frame.echoLength));
        },
        !echoed);
    if (!echoed) {
        prompter.message(kAddressChangeFailedText);
        return AddressChange::Failed;
    }
    prompter.message(kAddressChangedText);
    return AddressChange::Done;
}

} // namespace velmora
