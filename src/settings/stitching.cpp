// Reading and writing the stitching location.
#include "settings/stitching.h"

#include "link/printable.h"
#include "link/prompter.h"
#include "link/translated.h"
#include "ops/commands.h"
#include "settings/readouttarget.h"

namespace velmora {

// Reads and writes the stitching location of one readout and reports through the target's
// prompter. setStitching sends only what stitchingLocation accepts, and an empty text stands for a
// refusal: " 0123 " goes out as "0123", while "012" is not sent. queryStitching returns the same
// text that it shows.
QString stitchingLocation(const QString &boxText)
{
    const QString location = trimBlanks(boxText);
    if (location.size() != commands::kStitchingLength)
        return {};
    for (QChar c : location) {
        if (!isPrintableAscii(c) || c == QLatin1Char(':'))
            return {};
    }
    return location;
}

std::optional<QString> queryStitching(const ReadoutTarget &target,
                                      const std::function<void(const QString &)> &read)
{
    const std::optional<QString> reply = target.query(commands::queryStitching());
    if (!reply)
        return std::nullopt;
    const QString location = printableReplyText(commands::readStitching(*reply));
    if (read)
        read(location);
    target.prompter().message(
        QCoreApplication::translate("SettingsMessages", "Y-Direction stitching location is %1")
            .arg(location));
    return location;
}

bool setStitching(const ReadoutTarget &target, const QString &boxText)
{
    if (!target.ready())
        return false;
    const QString location = stitchingLocation(boxText);
    if (location.isEmpty()) {
        target.prompter().message(translated("SettingsMessages", kLocationInputErrorText));
        return false;
    }
    const std::optional<Exchange> exchange = target.run(commands::setStitching(location));
    if (!exchange)
        return false;
    if (!exchange->ok()) {
        target.prompter().message(exchange->replied() ? setFailedText() : commErrorText());
        return false;
    }
    target.prompter().message(translated("SettingsMessages", kStitchingSetOkText));
    return true;
}

} // namespace velmora
