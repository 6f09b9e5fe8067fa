// The file dialogs of the database and picture questions.
#include "windowkit/filequestions.h"

#include <QFileDialog>

namespace velmora {

namespace {

FileNameAnswer &answerForTests()
{
    static FileNameAnswer answer;
    return answer;
}

QString askFileName(QWidget *parent, const QString &filter)
{
    if (answerForTests())
        return answerForTests()(filter);
    // A save dialog, so a name that does not exist yet can be typed; the caller asks about an
    // existing file itself.
    return QFileDialog::getSaveFileName(parent, QString(), QString(), filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

} // namespace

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

QString GetTrafficFileName(QWidget *parent)
{
    return askFileName(parent, QStringLiteral("Text file(*.txt);;CSV file(*.csv)"));
}

} // namespace velmora
