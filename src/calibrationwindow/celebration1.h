#pragma once

#include "calibration/calibrationtable.h"
#include "windowkit/longwork.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class WrittenFileLine;

class CalibrationGrid;
class CalibrationModel;
class Link;
class Prompter;
struct WindowContext;

// The calibration window of one direction: the address box, the hint, the grid over the
// direction's working table, and the buttons for the download, the fit, the load, the save and
// the report. The handlers call the calibration operations and show their outcomes.
class Celebration1 : public QDialog
{
    Q_OBJECT
public:
    // The working files are kept in `folder`.
    Celebration1(WindowContext &context, const QString &folder, QWidget *parent = nullptr);
    ~Celebration1() override;

    void Form_Load();
    void DBGrid1_ButtonClick(int colIndex);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    // Closing the window while an operation runs (a measuring) lets it go at once; the
    // operation ends by itself.
    void reject() override;

    // The working file, "" when the direction is unknown.
    QString CalibrationDbPath() const { return m_table.path(); }
    // The window's fixed texts in the language installed now.
    void retranslate();
    CalibrationModel *model() const { return m_model.get(); }

    QLabel *Label1;
    QLineEdit *Text1;
    QLabel *Label2;
    QLabel *GridCaption;
    CalibrationGrid *DBGrid1;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
    QPushButton *Command4;
    QPushButton *Command5;
    // The status line: which file the grid works on.
    QLabel *FileLabel;
    // Under it, once a save or a report has written its file.
    WrittenFileLine *WrittenLine;

protected:
    void changeEvent(QEvent *event) override;

private:
    // Shows the open table in the grid, or an empty grid when it is closed.
    using FileOperation =
        std::function<WrittenFile(CalibrationTable &, const ChosenFile &chosen, Prompter &)>;
    // Asks the question for a file and runs a load or save of the working table with it.
    void withChosenFile(const FileQuestion &question, const FileOperation &operation);
    void bindGrid();
    void dropGrid();
    // The records as the operations read them, with what is still being typed stored first.
    Database::RecordSet points();
    // On the window's own line, and in the main window's status line when it has one.
    void showWrittenFile(const QString &path);

    Link &m_link;
    Prompter &m_prompter;
    // The window's operations: the measuring, the download, the fit, the file operations.
    LongWork m_work;
    std::function<QString()> m_mainAddress;
    const QString m_direction;
    const QString m_folder;
    const std::function<void(const QString &)> m_fileWritten;
    const CalibrationDirectionSettings *m_settings = nullptr;
    CalibrationTable m_table;
    std::unique_ptr<CalibrationModel> m_model;
};

} // namespace velmora
