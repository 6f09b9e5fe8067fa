// The frames of the reset run, its questions and how a run ends.
#include "mainwindow/resetsettings.h"

#include "link/link.h"
#include "link/numbers.h"
#include "link/prompter.h"
#include "mainwindow/addresstext.h"

namespace velmora {

namespace {

// Wire values in millimetres; the readout takes tenths of a millimetre in two digits.
const QString kResetDiameter = QStringLiteral("1.5");
const QString kResetPermittedError = QStringLiteral("0.3");
const QString kSelfCalibrationOn = QStringLiteral("01");
const QString kHourlyInterval = QStringLiteral("01000000");

QString tenthsField(const QString &millimetres)
{
    const float tenths = static_cast<float>(leadingNumber(millimetres)) * 10.0f;
    return formatPicture(tenths, QStringLiteral("00"));
}

// Only blanks are stripped: a CR or LF in front of the echo is part of what arrived.
QString trimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

QString clockBody(const QDateTime &now)
{
    return QStringLiteral("03") + now.toString(QStringLiteral("yyMMdd")) +
           now.toString(QStringLiteral("HHmmss")) + QStringLiteral("FF");
}

} // namespace

QList<ResetStep> resetSteps(int instrumentType, const QDateTime &now)
{
    const QString zeroOffset = QStringLiteral("+") + formatPicture(0.0, QStringLiteral("0.00000"));
    const bool xOnly = instrumentType == 4;
    const bool threeDirections = instrumentType == 3;

    QList<ResetStep> steps;
    steps.append({QStringLiteral("67") + tenthsField(kResetDiameter) +
                      tenthsField(kResetPermittedError) + kSelfCalibrationOn +
                      QStringLiteral("0000FF"),
                  19, 0, false});
    steps.append({QStringLiteral("7500FF"), 11, 7, true});
    steps.append({QStringLiteral("71") + zeroOffset + QStringLiteral("FF"), 17, 13, false});
    if (!xOnly)
        steps.append({QStringLiteral("73") + zeroOffset + QStringLiteral("FF"), 17, 13, false});
    if (threeDirections)
        steps.append({QStringLiteral("7805") + zeroOffset + QStringLiteral("FF"), 19, 15, false});
    steps.append({QStringLiteral("770300FF"), 13, 9, false});
    if (!xOnly) {
        steps.append({QStringLiteral("770100FF"), 13, 9, false});
        steps.append({QStringLiteral("770500FF"), 13, 9, false});
    }
    if (threeDirections)
        steps.append({QStringLiteral("770700FF"), 13, 9, false});
    steps.append({clockBody(now), 21, 0, false, true});
    steps.append({QStringLiteral("0501") + kHourlyInterval + QStringLiteral("FF"), 19, 0, false});
    steps.append({QStringLiteral("25FF"), 9, 0, false});
    return steps;
}

ResetOutcome resetAllSettings(Link &link, const QString &addressText, Prompter &prompter,
                              const std::function<QDateTime()> &clock)
{
    if (!link.isOpen()) {
        prompter.message(kResetPortClosedText);
        return ResetOutcome::PortClosed;
    }
    // An address outside 1..249 would wrap onto another readout (300 -> 44) and delete its
    // stored readings.
    if (!isValidAddress(addressText)) {
        prompter.message(kAddressErrorText);
        return ResetOutcome::AddressError;
    }
    if (!prompter.ask(kResetQuestion) || !prompter.ask(kResetSureQuestion))
        return ResetOutcome::Declined;

    // The clock command carries the time at the moment it is built, not when the run began.
    for (ResetStep step : resetSteps(link.InstrumentType, QDateTime())) {
        if (step.setsClock)
            step.body = clockBody(clock ? clock() : QDateTime::currentDateTime());
        bool ok = link.exchange(addressText, step.body, step.replyLength, true);
        if (ok && step.echoLength > 0) {
            const QString reply = step.trimmed ? trimSpaces(link.RxBuffer) : link.RxBuffer;
            ok = EchoMatches(reply, link.FrameText, step.echoLength);
        }
        if (!ok) {
            prompter.message(kResetFailedText);
            return ResetOutcome::Failed;
        }
    }
    prompter.message(kResetOkText);
    return ResetOutcome::Done;
}

} // namespace velmora
