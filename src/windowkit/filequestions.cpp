// The file dialog of the file questions.
#include "windowkit/filequestions.h"

#include <QFileDialog>

namespace velmora {

FileReply askFileWithDialog(QWidget *parent, const FileQuestion &question)
{
    const bool save = question.form == FileForm::Save;
    QFileDialog dialog(parent);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(question.filters);
    // The dialog adds the ending before it asks about an existing file, so the question is
    // about the file that is written.
    const auto followFilter = [&dialog](const QString &filter) {
        if (dialog.acceptMode() == QFileDialog::AcceptSave)
            dialog.setDefaultSuffix(filterEnding(filter));
    };
    followFilter(question.filters.value(0));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // A save dialog confirms the replacing of an existing file itself.
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter(), save};
}

} // namespace velmora
