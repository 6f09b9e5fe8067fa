#pragma once

#include "windowkit/longwork.h"
#include "windowkit/menuwindows.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace velmora {

class WrittenFileLine;

struct DownloadProgress;

// The automatic-reading window: the address and interval boxes, the buttons that set the
// interval, download the stored records and delete them, and the download's progress with
// its Cancel button.
class SetAuto : public QDialog
{
    Q_OBJECT
public:
    SetAuto(WindowContext &context, QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    // Cancel: the download stops after the record in flight, keeping every record received.
    void Command4_Click();

    QLabel *Label2;
    QLineEdit *Text1;
    QLabel *Label1;
    QComboBox *Combo1;
    QPushButton *Command1;
    QPushButton *Command3;
    QPushButton *Command2;
    QLabel *Label3;
    QProgressBar *ProgressBar1;
    // Time left of a running download.
    QLabel *Label4;
    // Under the progress, once a download has written its file.
    WrittenFileLine *FileLine;
    QPushButton *Command4;

    // Closing the window while a download runs stops it first; the window goes once the
    // download has closed its file.
    void reject() override;

    // The window's fixed texts in the language installed now.
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showProgress(const DownloadProgress &progress);
    // Each run starts without the last run's label and progress.
    void clearProgress();
    // The written file's line and the window's height, which grows by the line while it shows.
    void showWrittenFile(const QString &path);
    void showDownloading(bool on);

    WindowContext &m_context;
    LongWork m_download;
    // What a download stopped by a close says of the records it kept, shown as the window goes.
    QString m_closedText;
};

} // namespace velmora
