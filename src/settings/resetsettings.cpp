// The frames of the reset run, its questions and how a run ends.
#include "settings/resetsettings.h"

#include "link/link.h"
#include "link/numbers.h"
#include "link/prompter.h"
#include "ops/commands.h"
#include "ops/portcheck.h"

namespace velmora {

namespace {

// Wire values in millimetres; the readout takes tenths of a millimetre in two digits.
const QString kResetDiameter = QStringLiteral("1.5");
const QString kResetPermittedError = QStringLiteral("0.3");
const QString kHourlyInterval = QStringLiteral("01000000");

QString tenthsField(const QString &millimetres)
{
    const float tenths = static_cast<float>(leadingNumber(millimetres)) * 10.0f;
    return formatPicture(tenths, QStringLiteral("00"));
}

} // namespace

QList<SettingFrame> resetFrames(Instrument instrument, const std::function<QDateTime()> &clock)
{
    using namespace commands;
    const QString zero = QStringLiteral("+") + formatPicture(0.0, QStringLiteral("0.00000"));
    // The reset's wire frame is taken when its reply arrives in full; its offsets, switch and
    // inversions must echo.
    QList<SettingFrame> frames{
        setWireInReset(tenthsField(kResetDiameter), tenthsField(kResetPermittedError), true),
        setSwitchInReset(false), setOffset(Axis::X, zero)};
    if (instrument.hasY())
        frames.append(setOffset(Axis::Y, zero));
    if (instrument.hasZ())
        frames.append(setOffset(Axis::Z, zero));
    frames.append(setInvert(InvertTarget::X, false));
    if (instrument.hasY()) {
        frames.append(setInvert(InvertTarget::Swap, false));
        frames.append(setInvert(InvertTarget::Y, false));
    }
    if (instrument.hasZ())
        frames.append(setInvert(InvertTarget::Z, false));
    frames.append(
        {setClockInReset(clock), setAutoReadingInReset(kHourlyInterval), deleteRecordsInReset()});
    return frames;
}

ResetOutcome resetAllSettings(Link &link, const Instrument &instrument, const QString &addressText,
                              Prompter &prompter, const std::function<QDateTime()> &clock)
{
    if (!requireOpenPort(link, prompter, resetPortClosedText()))
        return ResetOutcome::PortClosed;
    // An address outside 1..249 would wrap onto another readout (300 -> 44) and delete its
    // stored readings.
    if (!requireAddress(addressText, prompter))
        return ResetOutcome::AddressError;
    if (!prompter.askDestructive(resetQuestion()) || !prompter.askDestructive(resetSureQuestion()))
        return ResetOutcome::Declined;

    if (!runFrames(link, addressText, resetFrames(instrument, clock)).ok()) {
        prompter.message(resetFailedText());
        return ResetOutcome::Failed;
    }
    prompter.message(resetOkText());
    return ResetOutcome::Done;
}

} // namespace velmora
