// The file questions' filters and the ending rule of a typed name. The filters are kept in their
// original words (the folders remembered go by them); the file dialog shows them translated
// ("FileQuestion").
#include "link/filequestion.h"

#include "link/printable.h"
#include "link/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace velmora {

namespace {

const QString kDatabaseFilter =
    QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "Database file(*.mdb)"));
const QString kCsvFilter = QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "CSV file(*.csv)"));
// Offered after a question's formats, for a name whose ending says none of them.
const QString kAllFilesFilter = QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "All files (*)"));

} // namespace

QString fullPathText(const QString &path)
{
    return printableFileText(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

QString wroteFileText(const QString &path)
{
    return QCoreApplication::translate("FileQuestion", "Wrote %1").arg(fullPathText(path));
}

FileQuestion recordFileQuestion()
{
    // Any name but "*.csv" is written as a database, so any name may be given.
    return {FileForm::Save, {kDatabaseFilter, kCsvFilter, kAllFilesFilter}};
}

FileQuestion pictureFileQuestion()
{
    return {FileForm::Save,
            {QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "JPEG picture(*.jpg)")),
             QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "PNG picture(*.png)"))}};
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
            {QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "PDF file(*.pdf)")),
             QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "PNG picture(*.png)"))}};
}

FileQuestion settingsSaveQuestion()
{
    return {FileForm::Save,
            {QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "Settings file(*.json)"))}};
}

FileQuestion settingsOpenQuestion()
{
    return {FileForm::Open,
            {QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "Settings file(*.json)")),
             kAllFilesFilter}};
}

FileQuestion readingLogQuestion()
{
    // chooseFile treats Append like Save, so a bare "log" becomes "log.csv".
    return {FileForm::Append, {kCsvFilter}};
}

FileQuestion readingListQuestion()
{
    return {FileForm::Save, {kCsvFilter}};
}

FileQuestion serviceReportQuestion()
{
    return {FileForm::Save, {QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "PDF file(*.pdf)"))}};
}

FileQuestion readingLogOpenQuestion()
{
    return {FileForm::Open,
            {kCsvFilter, QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "All files(*)"))}};
}

FileQuestion trendPictureQuestion()
{
    return {FileForm::Save,
            {QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "PNG picture(*.png)")),
             QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "JPEG picture(*.jpg)")),
             QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "PDF document(*.pdf)"))}};
}

FileQuestion trafficFileQuestion()
{
    return {FileForm::Save,
            {QStringLiteral(QT_TRANSLATE_NOOP("FileQuestion", "Text file(*.txt)")), kCsvFilter}};
}

QString filterEnding(const QString &filter)
{
    // The last "(*." is taken, so brackets in a caption do no harm. In "Database file(*.mdb)" it
    // is at 13 and the closing bracket at 19, so three characters from 16 on give "mdb".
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
    // Both separators count on every platform. With neither present this is -1, and the part after
    // it is the whole name.
    const int slash =
        std::max(typed.lastIndexOf(QLatin1Char('/')), typed.lastIndexOf(QLatin1Char('\\')));
    // Looking at the last part alone keeps a dot in a folder name from passing for an ending:
    // "v1.2/run" still gets one.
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
    // A reply filter that is not among those offered falls back to the first; with no filters at
    // all the name stays as typed.
    const QString filter =
        question.filters.contains(reply.filter) ? reply.filter : question.filters.value(0);
    chosen.path = withFilterEnding(reply.path, filter);
    // If Yes was given for "run" and the name became "run.csv", that is another file, which may
    // exist, so the agreement is dropped.
    chosen.replaceAgreed = reply.replaceAgreed && chosen.path == reply.path;
    return chosen;
}

} // namespace velmora
