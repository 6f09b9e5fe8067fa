#pragma once

// The address change of one readout: the old and the new address as their boxes hold them,
// the frame, the fixed wait and the echo of the answer.
#include <QCoreApplication>
#include <QString>

namespace velmora {

class Link;
class Prompter;

inline const QString kOldAddressErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "Old Address Input Error"));
inline const QString kNewAddressErrorText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "New Address Input Error"));
inline const QString kSameAddressText = QStringLiteral(QT_TRANSLATE_NOOP(
    "SettingsMessages", "New Address is same as Old Address, It does not need to set."));
inline const QString kAddressChangedText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "New Address Setting Successfully"));
inline const QString kAddressChangeFailedText =
    QStringLiteral(QT_TRANSLATE_NOOP("SettingsMessages", "New Address Setting Failed"));

// The refusal when a readout already answers at the new address (18 -> "Address 18 is already
// used by another readout. The address was not changed.").
QString addressTakenText(int address);

enum class AddressChange {
    PortClosed,      // "CommPort not Opened"
    OldAddressError, // nothing sent
    NewAddressError, // nothing sent
    SameAddress,     // nothing sent
    AddressTaken,    // a readout answered the value query at the new address; no change sent
    Failed,          // no, short or different answer within the wait
    Done
};

// Gives the readout at oldText the address newText and shows the outcome's message. The new
// address is asked first: two readouts on one address could no longer be told apart, and the
// next change would move both.
AddressChange changeAddress(Link &link, const QString &oldText, const QString &newText,
                            Prompter &prompter);

} // namespace velmora
