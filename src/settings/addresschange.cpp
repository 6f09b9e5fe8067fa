// Changing a readout's address.
#include "settings/addresschange.h"

#include "link/prompter.h"
#include "link/readvalues.h"
#include "link/translated.h"
#include "ops/address.h"
#include "ops/commands.h"
#include "ops/exchange.h"
#include "ops/portcheck.h"

namespace velmora {

// Moves one readout to a new address through a chain of checks that ends at the first refusal,
// each with its own outcome. The port check comes first, then both texts, then their comparison.
// Only after these does a value query go out to the new address, and the change frame follows only
// when nothing answered there.
QString addressTakenText(int address)
{
    return QCoreApplication::translate("SettingsMessages",
                                       "Address %1 is already used by another readout. The "
                                       "address was not changed.")
        .arg(address);
}

AddressChange changeAddress(Link &link, const QString &oldText, const QString &newText,
                            Prompter &prompter)
{
    if (!requireOpenPort(link, prompter))
        return AddressChange::PortClosed;
    if (!isValidAddress(oldText)) {
        prompter.message(translated("SettingsMessages", kOldAddressErrorText));
        return AddressChange::OldAddressError;
    }
    if (!isValidAddress(newText)) {
        prompter.message(translated("SettingsMessages", kNewAddressErrorText));
        return AddressChange::NewAddressError;
    }
    // Compared as numbers, not as texts; both have passed isValidAddress by now, so the conversion
    // has valid input.
    if (addressNumber(oldText) == addressNumber(newText)) {
        prompter.message(translated("SettingsMessages", kSameAddressText));
        return AddressChange::SameAddress;
    }

    if (answersValueQuery(link, newText)) {
        prompter.message(addressTakenText(addressNumber(newText)));
        return AddressChange::AddressTaken;
    }

    // Sent to the old address, where the readout still listens; the new one travels inside the
    // frame.
    if (!runFrame(link, oldText, commands::changeAddress(newText)).ok()) {
        prompter.message(translated("SettingsMessages", kAddressChangeFailedText));
        return AddressChange::Failed;
    }
    prompter.message(translated("SettingsMessages", kAddressChangedText));
    return AddressChange::Done;
}

} // namespace velmora
