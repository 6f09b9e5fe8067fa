// The file dialogs of the database and picture questions.
#include "windowkit/filequestions.h"

#include <QFileDialog>
#include <QFileInfo>

namespace velmora {

namespace {

FileNameAnswer &answerForTests()
{
    static FileNameAnswer answer;
    return answer;
}

FolderMemory &folderMemory()
{
    static FolderMemory memory;
    return memory;
}

QString chosen(const QString &filter, const QString &name)
{
    if (!name.isEmpty() && folderMemory().used)
        folderMemory().used(filter, QFileInfo(name).absolutePath() + QLatin1Char('/'));
    return name;
}

QString askFileName(QWidget *parent, const QString &filter, QString folder = {})
{
    if (answerForTests())
        return chosen(filter, answerForTests()(filter));
    if (folder.isEmpty() && folderMemory().folder)
        folder = folderMemory().folder(filter);
    // A save dialog, so a name that does not exist yet can be typed; the caller asks about an
    // existing file itself.
    return chosen(filter, QFileDialog::getSaveFileName(parent, QString(), folder, filter, nullptr,
                                                       QFileDialog::DontConfirmOverwrite));
}

} // namespace

void setFolderMemory(FolderMemory memory)
{
    folderMemory() = std::move(memory);
}

void setFileNameAnswer(FileNameAnswer answer)
{
    answerForTests() = std::move(answer);
}

QString GetMdbFileName(QWidget *parent)
{
    return askFileName(parent, QStringLiteral("Database file(*.mdb)"));
}

QString GetJpgFileName(QWidget *parent)
{
    return askFileName(parent, QStringLiteral("(*.jpg)"));
}

QString GetCsvFileName(QWidget *parent, const QString &folder)
{
    return askFileName(parent, QStringLiteral("CSV file(*.csv)"), folder);
}

QString GetGraphFileName(QWidget *parent, const QString &folder)
{
    return askFileName(
        parent, QStringLiteral("PNG picture(*.png);;JPEG picture(*.jpg);;PDF document(*.pdf)"),
        folder);
}

} // namespace velmora
