// Asking before an existing file is replaced, and deleting it.
#include "ops/filereplace.h"

#include "link/prompter.h"
#include "ops/messagetext.h"

#include <QFile>
#include <QFileInfo>

namespace velmora {

bool replaceExistingFile(const QString &path, Prompter &prompter)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!prompter.askDestructive(kOverwriteQuestion))
        return false;
    QFile file(path);
    if (info.isDir() || !file.remove()) {
        const QString reason =
            info.isDir() ? QStringLiteral("It is a folder.") : file.errorString();
        prompter.message(joinLines({QStringLiteral("Cannot replace ") + path, reason}));
        return false;
    }
    return true;
}

} // namespace velmora
