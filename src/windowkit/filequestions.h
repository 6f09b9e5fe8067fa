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

// "Text file(*.txt);;CSV file(*.csv)": where the bus traffic is saved.
QString GetTrafficFileName(QWidget *parent);

// Tests answer the questions without a dialog: the function gets the filter and returns the
// name. An empty function restores the dialog.
using FileNameAnswer = std::function<QString(const QString &filter)>;
void setFileNameAnswer(FileNameAnswer answer);

} // namespace velmora
