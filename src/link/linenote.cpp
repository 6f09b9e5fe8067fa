#include "link/linenote.h"

#include "link/link.h"

namespace velmora {

bool hasLineNote(const Link &link)
{
    return link.lineDisturbed() || link.sentTextCameBack();
}

QString withLineNote(const Link &link, const QString &failure)
{
    if (link.echoMissing())
        return kNoEchoText;
    if (link.lineDisturbed())
        return kLineDisturbedText;

    // A text that carries the note already (the search's list, shown as a message) keeps it once.
    if (link.sentTextCameBack() && !failure.endsWith(kEchoSeenText))
        return failure + QStringLiteral("\r\n") + kEchoSeenText;
    return failure;
}

} // namespace velmora
