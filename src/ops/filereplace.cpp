// Asking before an existing file is replaced, and deleting it.
#include "ops/filereplace.h"

#include "link/prompter.h"
#include "ops/messagetext.h"

#include <QFile>
#include <QFileInfo>

namespace velmora {

namespace {

// QFileInfo::exists() follows a symbolic link, so a link whose target is gone counts as absent
// there; isSymLink() makes such a link ask and be removed like a file.
bool exists(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}

} // namespace

bool mayReplaceFile(const ChosenFile &file, Prompter &prompter)
{
    return !exists(QFileInfo(file.path)) || file.replaceAgreed ||
           prompter.askDestructive(kOverwriteQuestion);
}

bool replaceExistingFile(const ChosenFile &file, Prompter &prompter)
{
    const QFileInfo info(file.path);
    if (!exists(info))
        return true;
    if (!mayReplaceFile(file, prompter))
        return false;
    QFile old(file.path);
    // The folder test runs first, so remove() is never tried on a folder; errorString() is read
    // only after a failed remove().
    if (info.isDir() || !old.remove()) {
        const QString reason = info.isDir() ? QStringLiteral("It is a folder.") : old.errorString();
        prompter.message(joinLines({QStringLiteral("Cannot replace ") + file.path, reason}));
        return false;
    }
    return true;
}

} // namespace velmora
