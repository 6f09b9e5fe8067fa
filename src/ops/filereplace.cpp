// Asking before an existing file is replaced, and deleting it.
#include "ops/filereplace.h"

#include "link/printable.h"
#include "link/prompter.h"
#include "link/regularfile.h"
#include "ops/messagetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace velmora {

namespace {

// A link whose target is gone still counts, since QFileInfo::exists() follows the link and is
// false for it; without the second test such a name would pass as free.
bool exists(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}

// A folder, a device, a FIFO or a socket at the name is never replaced: said, and false.
bool refusedTarget(const ChosenFile &file, Prompter &prompter)
{
    const QString problem = writableTargetProblem(file.path);
    if (problem.isEmpty())
        return false;
    // The target can also be refused where nothing exists yet, so the wording depends on what is
    // found at the name.
    const QString refused = exists(QFileInfo(file.path))
                                ? QCoreApplication::translate("FileReplace", "Cannot replace %1")
                                : QCoreApplication::translate("FileReplace", "Cannot write %1");
    prompter.message(joinLines({refused.arg(printableFileText(file.path)), problem}));
    return true;
}

} // namespace

bool mayReplaceFile(const ChosenFile &file, Prompter &prompter)
{
    if (refusedTarget(file, prompter))
        return false;
    // The order keeps the question last: it is asked only when something exists and no Yes was
    // given before.
    return !exists(QFileInfo(file.path)) || file.replaceAgreed ||
           prompter.askDestructive(overwriteQuestion());
}

bool replaceExistingFile(const ChosenFile &file, Prompter &prompter)
{
    if (refusedTarget(file, prompter))
        return false;
    if (!exists(QFileInfo(file.path)))
        return true;
    // The refusal test runs again in here, but a target refused above has already returned, so its
    // message is not normally shown twice.
    if (!mayReplaceFile(file, prompter))
        return false;
    QFile old(file.path);
    if (!old.remove()) {
        // The reason is read from the same QFile object whose remove() failed.
        prompter.message(joinLines({QCoreApplication::translate("FileReplace", "Cannot replace %1")
                                        .arg(printableFileText(file.path)),
                                    old.errorString()}));
        return false;
    }
    return true;
}

} // namespace velmora
