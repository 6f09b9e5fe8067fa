#pragma once

// The question for a file name as the operations ask it: the form (open an existing file or
// name one to write) and the filters offered, each a format the caller can read or write. The
// windows answer with the file dialog, tests from a script; no widgets here.
#include <QString>
#include <QStringList>

namespace velmora {

class Prompter;

// Open an existing file; name one to write (the dialog asks before an existing one is
// replaced); name one to append to (an existing one is kept, so nothing is asked).
enum class FileForm { Open, Save, Append };

struct FileQuestion
{
    FileForm form = FileForm::Save;
    // "Database file(*.mdb)": a caption and one ending in brackets; the first is offered first.
    QStringList filters;
    // Where the dialog opens: "" for where the same kind of file was last chosen.
    QString folder;
};

// What the technician gave: the name as typed (or picked) and the filter chosen with it.
struct FileReply
{
    QString path; // "" when cancelled
    QString filter;
    // The dialog asked whether this file may be replaced and was answered Yes.
    bool replaceAgreed = false;
};

// The file an operation writes or reads. A bare name converts, as the command line gives it.
struct ChosenFile
{
    ChosenFile() = default;
    ChosenFile(const QString &name) : path(name) {}
    ChosenFile(const char *name) : path(QString::fromUtf8(name)) {}
    ChosenFile(const QString &name, bool agreed) : path(name), replaceAgreed(agreed) {}

    QString path;
    // The file dialog already asked about replacing an existing file of this name: the
    // operation does not ask a second time.
    bool replaceAgreed = false;

    bool isEmpty() const { return path.isEmpty(); }
};

// What a save wrote: the file's path, empty when it wrote none.
struct WrittenFile
{
    QString path;

    explicit operator bool() const { return !path.isEmpty(); }
};

// A file's full path with the system's separators, as the texts that name a file show it
// (control characters of the name as "?", printableFileText()).
QString fullPathText(const QString &path);
// The line that names a written file: "Wrote " and its full path.
QString wroteFileText(const QString &path);

// The questions of the windows: the stored records of the automatic readings (database or CSV),
// a chart picture (JPEG or PNG), grayscale data (database or CSV), a calibration table to save
// or to load, a calibration report (PDF or PNG), a settings file.
FileQuestion recordFileQuestion();
FileQuestion pictureFileQuestion();
FileQuestion grayDataFileQuestion();
FileQuestion calibrationSaveQuestion();
FileQuestion calibrationLoadQuestion();
FileQuestion reportFileQuestion();
// A readout's settings file (JSON), to save to and to open.
FileQuestion settingsSaveQuestion();
FileQuestion settingsOpenQuestion();
// The live readings' log (CSV, appended to), the readings list saved as CSV, and a trend
// picture (PNG, JPEG or PDF).
FileQuestion readingLogQuestion();
FileQuestion readingListQuestion();
// The service report (a PDF), and a log of readings read back into it.
FileQuestion serviceReportQuestion();
FileQuestion readingLogOpenQuestion();
FileQuestion trendPictureQuestion();
// The bus traffic saved as text or CSV.
FileQuestion trafficFileQuestion();

// The ending a filter writes ("mdb" of "Database file(*.mdb)"); "" for one that takes any.
QString filterEnding(const QString &filter);
// The name with the filter's ending added when its last part has none ("run" → "run.csv");
// a name with an ending, a folder name ("dir/") and "" are kept as they are.
QString withFilterEnding(const QString &typed, const QString &filter);

// Asks the question and makes the answer the file to use: on the save form the chosen filter's
// ending is added to a name without one, and the dialog's Yes to replacing holds only for the
// name it was asked about. An empty path when cancelled.
ChosenFile chooseFile(Prompter &prompter, const FileQuestion &question);

} // namespace velmora
