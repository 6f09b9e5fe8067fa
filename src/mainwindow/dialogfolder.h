#pragma once

// The folder one file dialog of the main window's own opens in: where the file chosen last in
// it lies, as the memory between starts keeps it under the dialog's name.
#include "windowkit/filequestions.h"

#include <QFileInfo>
#include <QString>

#include <utility>

namespace velmora {

class DialogFolder
{
public:
    DialogFolder(FolderMemory memory, QString dialog)
        : m_memory(std::move(memory)), m_dialog(std::move(dialog))
    {
    }

    // "" while nothing is remembered.
    QString folder() const { return m_memory.folder ? m_memory.folder(m_dialog) : QString(); }
    void keepFolderOf(const QString &path) const
    {
        if (m_memory.used)
            m_memory.used(m_dialog, QFileInfo(path).absolutePath() + QLatin1Char('/'));
    }

private:
    FolderMemory m_memory;
    QString m_dialog;
};

} // namespace velmora
