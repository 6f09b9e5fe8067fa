// Loading the help file line by line into the text the help window shows.
#include "ops/helptext.h"

#include "link/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmora {

QString helpFilePath(const QString &programDir)
{
    const QDir dir(programDir);
    const QString beside = dir.filePath(kHelpFileName);
    if (QFileInfo(beside).isFile())
        return beside;
    // An installed program sits in bin/, where no text files belong.
    const QString installed =
        QDir::cleanPath(dir.filePath(kInstalledDataDir + QLatin1Char('/') + kHelpFileName));
    if (QFileInfo(installed).isFile())
        return installed;
    return beside;
}

QString helpFilePath()
{
    return helpFilePath(QCoreApplication::applicationDirPath());
}

QString loadHelpText(const QString &path)
{
    // The help is a page of text: a file that is no regular file, or one past a megabyte, is
    // not it and is not read through.
    constexpr qint64 kLargestHelpFile = 1024 * 1024;
    QByteArray bytes;
    QString reason;
    if (!readBoundedFile(path, kLargestHelpFile, &bytes, &reason))
        return helpMissingText();

    QString text;
    const QString crLf = QStringLiteral("\r\n");
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && bytes.at(end) != '\r' && bytes.at(end) != '\n')
            ++end;
        text += QString::fromLocal8Bit(bytes.mid(start, end - start)) + crLf;
        // CR LF, CR alone and LF alone each end one line.
        if (end < size && bytes.at(end) == '\r' && end + 1 < size && bytes.at(end + 1) == '\n')
            ++end;
        start = end + 1;
    }
    return text;
}

} // namespace velmora
