// The file questions' filters and the ending rule of a typed name.
#include "link/filequestion.h"

#include "link/printable.h"
#include "link/prompter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace velmora {

namespace {

const QString kDatabaseFilter = QStringLiteral("Database file(*.mdb)");
const QString kCsvFilter = QStringLiteral("CSV file(*.csv)");
// Offered after a question's formats, for a name whose ending says none of them.
const QString kAllFilesFilter = QStringLiteral("All files (*)");

} // namespace

QString fullPathText(const QString &path)
{
    return printableFileText(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

QString wroteFileText(const QString &path)
{
    return QStringLiteral("Wrote ") + fullPathText(path);
}

FileQuestion recordFileQuestion()
{
    // Any name but "*.csv" is written as a database, so any name may be given.
    return {FileForm::Save, {kDatabaseFilter, kCsvFilter, kAllFilesFilter}};
}

FileQuestion pictureFileQuestion()
{
    return {FileForm::Save,
            {QStringLiteral("JPEG picture(*.jpg)"), QStringLiteral("PNG picture(*.png)")}};
}

FileQuestion grayDataFileQuestion()
{
    return {FileForm::Save, {kDatabaseFilter, kCsvFilter}};
}

FileQuestion calibrationSaveQuestion()
{
    return {FileForm::Save, {kDatabaseFilter}};
}

FileQuestion calibrationLoadQuestion()
{
    return {FileForm::Open, {kDatabaseFilter, kAllFilesFilter}};
}

FileQuestion reportFileQuestion()
{
    return {FileForm::Save,
            {QStringLiteral("PDF file(*.pdf)"), QStringLiteral("PNG picture(*.png)")}};
}

FileQuestion settingsSaveQuestion()
{
    return {FileForm::Save, {QStringLiteral("Settings file(*.json)")}};
}

FileQuestion settingsOpenQuestion()
{
    return {FileForm::Open, {QStringLiteral("Settings file(*.json)"), kAllFilesFilter}};
}

FileQuestion readingLogQuestion()
{
    return {FileForm::Append, {kCsvFilter}};
}

FileQuestion readingListQuestion()
{
    return {FileForm::Save, {kCsvFilter}};
}

FileQuestion serviceReportQuestion()
{
    return {FileForm::Save, {QStringLiteral("PDF file(*.pdf)")}};
}

FileQuestion readingLogOpenQuestion()
{
    return {FileForm::Open, {kCsvFilter, QStringLiteral("All files(*)")}};
}

FileQuestion trendPictureQuestion()
{
    return {FileForm::Save,
            {QStringLiteral("PNG picture(*.png)"), QStringLiteral("JPEG picture(*.jpg)"),
             QStringLiteral("PDF document(*.pdf)")}};
}

FileQuestion trafficFileQuestion()
{
    return {FileForm::Save, {QStringLiteral("Text file(*.txt)"), kCsvFilter}};
}

QString filterEnding(const QString &filter)
{
    const int open = filter.lastIndexOf(QLatin1String("(*."));
    const int close = filter.indexOf(QLatin1Char(')'), open);
    if (open < 0 || close < 0)
        return QString();
    const QString ending = filter.mid(open + 3, close - open - 3);
    // "(*.*)" or a list of patterns has no single ending.
    if (ending.isEmpty() || ending.contains(QLatin1Char('*')) ||
        ending.contains(QLatin1Char(' ')) || ending.contains(QLatin1Char(';')))
        return QString();
    return ending;
}

QString withFilterEnding(const QString &typed, const QString &filter)
{
    const QString ending = filterEnding(filter);
    if (typed.isEmpty() || ending.isEmpty())
        return typed;
    const int slash =
        std::max(typed.lastIndexOf(QLatin1Char('/')), typed.lastIndexOf(QLatin1Char('\\')));
    const QString lastPart = typed.mid(slash + 1);
    // A folder, or a name that has an ending of its own (any dot after its first character).
    if (lastPart.isEmpty() || lastPart.indexOf(QLatin1Char('.'), 1) > 0)
        return typed;
    return typed + QLatin1Char('.') + ending;
}

ChosenFile chooseFile(Prompter &prompter, const FileQuestion &question)
{
    const FileReply reply = prompter.askFile(question);
    ChosenFile chosen;
    if (reply.path.isEmpty())
        return chosen;
    if (question.form == FileForm::Open) {
        chosen.path = reply.path;
        return chosen;
    }
    const QString filter =
        question.filters.contains(reply.filter) ? reply.filter : question.filters.value(0);
    chosen.path = withFilterEnding(reply.path, filter);
    chosen.replaceAgreed = reply.replaceAgreed && chosen.path == reply.path;
    return chosen;
}

} // namespace velmora
