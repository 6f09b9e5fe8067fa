#pragma once

// The questions for a file name: the platform's file dialog, a new name accepted, no
// extension appended and no second question about an existing file (the callers ask their
// own). "" when the technician cancels.
#include <QString>

#include <functional>

class QWidget;

namespace velmora {

// "Database file(*.mdb)".
QString GetMdbFileName(QWidget *parent);
// "(*.jpg)".
QString GetJpgFileName(QWidget *parent);

// "CSV file(*.csv)", the dialog opening in `folder` ("" for the platform's choice).
QString GetCsvFileName(QWidget *parent, const QString &folder = {});
// "PNG picture(*.png);;JPEG picture(*.jpg);;PDF document(*.pdf)", opening in `folder`.
QString GetGraphFileName(QWidget *parent, const QString &folder = {});

// Where a question's dialog opens when its caller names no folder: the folder last used for
// the same filter, kept by the program between starts. `folder` gives it ("" for none); `used`
// is told of the folder of every name chosen. Unset: nothing is remembered.
struct FolderMemory
{
    std::function<QString(const QString &filter)> folder;
    std::function<void(const QString &filter, const QString &folder)> used;
};
void setFolderMemory(FolderMemory memory);

// Tests answer the questions without a dialog: the function gets the filter and returns the
// name. An empty function restores the dialog.
using FileNameAnswer = std::function<QString(const QString &filter)>;
void setFileNameAnswer(FileNameAnswer answer);

} // namespace velmora
