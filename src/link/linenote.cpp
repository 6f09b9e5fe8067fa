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
        return noEchoText();
    if (link.lineDisturbed())
        return lineDisturbedText();

    // A text that carries the note already (the search's list, shown as a message) keeps it once.
    const QString echoSeen = echoSeenText();
    if (link.sentTextCameBack() && !failure.endsWith(echoSeen))
        return failure + QStringLiteral("\r\n") + echoSeen;
    return failure;
}

} // namespace velmora
