#pragma once

// The "Service Report" window: who visited and where, the settings file saved at the start of
// the visit, the readings to put in (the session's, or a log), notes, whether to read the
// sensors' lines; "Write Report..." gathers the report from the readout at the main window's
// address and writes the PDF, Cancel ends the gathering early.
#include "readings/trenddata.h"
#include "settingswindow/settingsdialog.h"
#include "snapshot/snapshot.h"
#include "windowkit/longwork.h"

#include <QSettings>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QPlainTextEdit;

namespace velmora {

// What the window gets from the program: the session's live readings as the trend keeps them,
// and the settings it remembers the technician's name and the site in.
struct ServiceReportSources
{
    std::function<TrendData()> sessionReadings;
    std::function<std::unique_ptr<QSettings>()> memory;
};

class ServiceReportWindow : public SettingsDialog
{
    Q_OBJECT
public:
    ServiceReportWindow(WindowContext &context, const ServiceReportSources &sources,
                        QWidget *parent = nullptr);

    // Choose...: the settings file of the visit's start.
    void Command1_Click();
    // Log File...: readings from a log instead of the session's.
    void Command5_Click();
    // Write Report...: gathers and writes the report.
    void Command2_Click();
    // Cancel: ends the gathering early.
    void Command3_Click();
    // Close.
    void Command4_Click();

    // Opens the settings file as Choose... does after its dialog; false with its problem shown.
    bool openBefore(const QString &path);
    // Takes the readings of a log as Log File... does after its dialog.
    bool openLog(const QString &path);

    QLabel *Label1;
    QLineEdit *Text1;
    QLabel *Label2;
    QLineEdit *Text2;
    QLabel *Label3;
    QLineEdit *Text3;
    QPushButton *Command1;
    QLabel *Label5;
    QLineEdit *Text5;
    QPushButton *Command5;
    QLabel *Label4;
    QPlainTextEdit *Text4;
    QCheckBox *Check1;
    QLabel *Status;
    QPushButton *Command2;
    QPushButton *Command3;
    QPushButton *Command4;

    // The window's fixed texts in the language installed now.
    void retranslate() override;

protected:
    void reject() override;
    void changeEvent(QEvent *event) override;

private:
    static QString readyText();
    void remember();
    void showReadingsSource();

    ServiceReportSources m_sources;
    std::optional<Snapshot> m_before;
    QString m_beforeName;
    std::optional<QList<LiveReading>> m_log;
    QString m_logName;
    // The gathering: a close cancels it and the window goes once it has ended (a pixel line
    // that is arriving is waited for, so the next exchange gets a clean line); nothing is
    // written then.
    LongWork m_gathering;
};

} // namespace velmora
