// The file dialog of the file questions.
#include "windowkit/filequestions.h"

#include "link/translated.h"
#include "windowkit/modaldialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace velmora {

QString startFolder(const FolderMemory &memory, const FileQuestion &question)
{
    if (!question.folder.isEmpty() || !memory.folder)
        return question.folder;
    return memory.folder(question.filters.value(0));
}

void rememberChosenFolder(const FolderMemory &memory, const FileQuestion &question,
                          const QString &path)
{
    if (!path.isEmpty() && memory.used)
        memory.used(question.filters.value(0), QFileInfo(path).absolutePath() + QLatin1Char('/'));
}

FileReply askFileWithDialog(QWidget *parent, const FileQuestion &question,
                            const FolderMemory &memory)
{
    const bool save = question.form != FileForm::Open;
    QFileDialog dialog(parent);
    if (const QString folder = startFolder(memory, question); !folder.isEmpty())
        dialog.setDirectory(folder);
    // The dialog never asks about an existing file: the operation that writes it asks its own
    // question ("File already exists, overwrite this file?", No first), or replaces it without
    // one where that is the rule (a grayscale picture), so the technician meets one question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The filters in the language chosen; the reply names the original one.
    QStringList shownFilters;
    for (const QString &filter : question.filters)
        shownFilters.append(translated("FileQuestion", filter));
    dialog.setNameFilters(shownFilters);
    // The ending of the chosen filter goes onto a name typed without one.
    const auto followFilter = [&dialog](const QString &filter) {
        if (dialog.acceptMode() == QFileDialog::AcceptSave)
            dialog.setDefaultSuffix(filterEnding(filter));
    };
    followFilter(shownFilters.value(0));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    rememberChosenFolder(memory, question, dialog.selectedFiles().constFirst());
    const qsizetype chosenFilter = shownFilters.indexOf(dialog.selectedNameFilter());
    return {dialog.selectedFiles().constFirst(),
            chosenFilter >= 0 ? question.filters.at(chosenFilter) : dialog.selectedNameFilter(),
            false};
}

} // namespace velmora
