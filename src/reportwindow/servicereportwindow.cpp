// The service report window.
#include "reportwindow/servicereportwindow.h"

#include "link/filequestion.h"
#include "link/prompter.h"
#include "ops/address.h"
#include "pictures/servicereportwriter.h"
#include "readings/readinglogreader.h"
#include "report/servicereport.h"
#include "snapshot/snapshotfile.h"
#include "windowkit/tooltips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace velmora {

namespace {

// The constructor reads these keys and remember() writes them; a changed key would leave the names
// stored under the old one unread.
const QString kTechnicianKey = QStringLiteral("ServiceReport/technician");
const QString kSiteKey = QStringLiteral("ServiceReport/site");

} // namespace

// The closing step handed to the gathering calls QDialog::reject() directly. This window's own
// reject() only passes the close on to the gathering, so calling it there would lead back to the
// gathering instead of closing the window.
ServiceReportWindow::ServiceReportWindow(WindowContext &context,
                                         const ServiceReportSources &sources, QWidget *parent)
    : SettingsDialog(context, parent, "ServiceReport", QStringLiteral("Service Report")),
      m_sources(sources), m_gathering(context.operations, LongWork::WhenClosed::WaitForEnd,
                                      [this] { QDialog::reject(); })
{
    // Labels and buttons are made with empty captions here; retranslate() at the end of the
    // constructor fills them in.
    m_rows.row().label(Label1, "Label1", QString()).make(Text1, "Text1", 2);
    m_rows.row().label(Label2, "Label2", QString()).make(Text2, "Text2", 2);
    m_rows.row()
        .label(Label3, "Label3", QString())
        .make(Text3, "Text3")
        .button(Command1, "Command1", QString(), &ServiceReportWindow::Command1_Click);
    m_rows.row()
        .label(Label5, "Label5", QString())
        .make(Text5, "Text5")
        .button(Command5, "Command5", QString(), &ServiceReportWindow::Command5_Click);
    m_rows.row().label(Label4, "Label4", QString()).make(Text4, "Text4", 2);
    m_rows.row().make(Check1, "Check1", 3);
    m_rows.row().make(Status, "Status", 3);
    m_rows.row()
        .button(Command2, "Command2", QString(), &ServiceReportWindow::Command2_Click)
        .button(Command3, "Command3", QString(), &ServiceReportWindow::Command3_Click)
        .button(Command4, "Command4", QString(), &ServiceReportWindow::Command4_Click);
    Text3->setReadOnly(true);
    Text3->setMinimumWidth(360);
    Text5->setReadOnly(true);
    Text4->setFixedHeight(110);
    Check1->setChecked(true);
    Command3->setEnabled(false);
    m_gathering.setCancelButton(Command3);
    m_gathering.setDroppedControls({Command2});
    // Cancel can be pressed only while the gathering is busy. When it ends, the status line goes
    // back from the last step to the ready text.
    m_gathering.setShowBusy([this](bool on) {
        Command3->setEnabled(on);
        if (!on)
            Status->setText(readyText());
    });
    // The program may supply no memory, in which case both boxes start empty and remember() stores
    // nothing.
    if (m_sources.memory) {
        const std::unique_ptr<QSettings> memory = m_sources.memory();
        Text1->setText(memory->value(kTechnicianKey).toString());
        Text2->setText(memory->value(kSiteKey).toString());
    }
    // Has to come after the rows are built, as it writes to nearly every control made above.
    retranslate();
}

// Runs at construction and again at each change of language. It leaves alone what the user typed
// or chose: the technician, the site, the notes and the path of the settings file.
void ServiceReportWindow::retranslate()
{
    setWindowTitle(tr("Service Report"));
    Label1->setText(tr("Technician"));
    Label2->setText(tr("Site"));
    Label3->setText(tr("Settings at the start"));
    Command1->setText(tr("Choose..."));
    Label5->setText(tr("Readings"));
    Command5->setText(tr("Log File..."));
    Label4->setText(tr("Notes"));
    Command2->setText(tr("Write Report..."));
    Command3->setText(tr("Cancel"));
    Command4->setText(tr("Close"));
    Text3->setPlaceholderText(tr("(none: the settings now only)"));
    // The one caption longer than the button column is wide.
    Command2->setFixedWidth(Command2->sizeHint().width());
    Check1->setText(tr("Read the sensors' lines (about 40 s each)"));
    // While the report is gathered the status line shows its step.
    if (!m_gathering.running())
        Status->setText(readyText());
    // The keys are the object names given to the controls when the rows were built, so renaming a
    // control means changing both places.
    giveTooltips(this, {
                           {"Text1", tr("Who made the visit, as the report names them")},
                           {"Text2", tr("Where the readout is, as the report names it")},
                           {"Text3", tr("The settings file saved when the visit began")},
                           {"Command1", tr("Choose the settings file saved when the visit began")},
                           {"Text5", tr("The readings the report shows")},
                           {"Command5", tr("Show the readings of a log file instead of this "
                                           "session's")},
                           {"Text4", tr("Notes printed at the end of the report")},
                           {"Check1", tr("Put each sensor's pixel line into the report")},
                           {"Status", tr("What the report is doing")},
                           {"Command2", tr("Read the readout and write the report as a PDF file")},
                           {"Command3", tr("Stop reading; the parts not read are marked")},
                           {"Command4", tr("Close the window")},
                       });
    // The readings box holds translated words around its count, so it is composed anew too.
    showReadingsSource();
}

// A function and not a constant, so that the text is looked up in the language installed at the
// time of the call.
QString ServiceReportWindow::readyText()
{
    return tr("Ready");
}

void ServiceReportWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    SettingsDialog::changeEvent(event);
}

// A log takes precedence over the session, the same choice Command2_Click() makes. The number
// shown for a log covers all its readouts: with 300 readings of one and 200 of another it says
// 500, though the report takes only those of its own readout.
void ServiceReportWindow::showReadingsSource()
{
    if (m_log) {
        Text5->setText(tr("%1 (%2 readings)").arg(m_logName).arg(m_log->size()));
        return;
    }
    // The session's count is the one at the moment of this call.
    const int count = m_sources.sessionReadings ? m_sources.sessionReadings().count() : 0;
    Text5->setText(tr("This session's live readings (%1)").arg(count));
}

void ServiceReportWindow::remember()
{
    if (!m_sources.memory)
        return;
    const std::unique_ptr<QSettings> memory = m_sources.memory();
    memory->setValue(kTechnicianKey, Text1->text());
    memory->setValue(kSiteKey, Text2->text());
}

void ServiceReportWindow::Command1_Click()
{
    const ChosenFile file = chooseFile(m_context.prompter, settingsOpenQuestion());
    if (!file.isEmpty())
        openBefore(file.path);
}

// The members change only after the file has loaded, so a file that cannot be read leaves the
// earlier choice in force. The box shows the full path, while the report gets the bare file name.
bool ServiceReportWindow::openBefore(const QString &path)
{
    const SnapshotLoad load = loadSnapshotFile(path);
    if (!load.snapshot) {
        m_context.prompter.message(load.problem);
        return false;
    }
    m_before = load.snapshot;
    m_beforeName = QFileInfo(path).fileName();
    Text3->setText(QDir::toNativeSeparators(path));
    return true;
}

void ServiceReportWindow::Command5_Click()
{
    const ChosenFile file = chooseFile(m_context.prompter, readingLogOpenQuestion());
    if (!file.isEmpty())
        openLog(file.path);
}

// Keeps the whole log unfiltered, because the readout it is needed for is known only when the
// report is written. A log that cannot be read leaves the former source in place.
bool ServiceReportWindow::openLog(const QString &path)
{
    const ReadingLogContent log = readReadingLogFile(path);
    if (!log.readings) {
        m_context.prompter.message(log.problem);
        return false;
    }
    m_log = log.readings;
    m_logName = QFileInfo(path).fileName();
    showReadingsSource();
    return true;
}

// Three steps handed to the gathering: ask for the file and fill the request, read the readout,
// write the PDF. They share the locals by reference, so these must live until the last step has
// ended. The request's seriesCount stays 0, so this window never has a series taken: without given
// readings the report has none.
void ServiceReportWindow::Command2_Click()
{
    ChosenFile chosen;
    ServiceReportRequest request;
    std::optional<ServiceReport> report;
    m_gathering.run(
        [&] {
            // The file is asked for before the long reading starts; an empty choice ends the work
            // here with nothing remembered or read.
            chosen = chooseFile(m_context.prompter, serviceReportQuestion());
            if (chosen.isEmpty())
                return false;
            remember();
            // The inputs are copied into the request now, so edits made while the readout is being
            // read do not reach the report.
            request.addressText = m_context.mainAddress();
            request.instrument = m_context.instrument;
            request.technician = Text1->text();
            request.site = Text2->text();
            request.notes = Text4->toPlainText();
            request.before = m_before;
            request.beforeName = m_beforeName;
            request.withGray = Check1->isChecked();
            if (m_log) {
                // A log may hold several readouts: the report shows its own readout's readings.
                request.readings = readingsOfReadout(*m_log, addressNumber(request.addressText));
                request.readingsSource = m_logName;
            } else if (m_sources.sessionReadings) {
                request.readings = m_sources.sessionReadings();
                request.readingsSource = tr("This session's live readings");
            }
            return true;
        },
        [&] {
            report = gatherServiceReport(
                m_context.link, request, m_context.prompter,
                [this](const QString &step) {
                    Status->setText(step);
                    // Lets the new step be painted during the read. Clicks and keys stay queued in
                    // this call, so none of them is handled from inside the progress callback.
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                },
                &m_gathering.cancelRequest());
        },
        [&] {
            // There is no report when the settings could not be gathered at all, and a closed
            // window writes nothing. Cancel alone does not stop the writing: the report is saved
            // with the unread parts marked.
            if (!report || m_gathering.closedWhileRunning())
                return;
            const ServiceReportSaved saved = saveServiceReport(*report, chosen, m_context.prompter);
            m_context.tellWritten(saved.file.path);
        });
}

// Only asks for the end; the gathering stops at its next look at the request.
void ServiceReportWindow::Command3_Click()
{
    m_gathering.cancel();
}

// Closing a visible dialog makes Qt call reject(), so this button takes the same path as the Esc
// key.
void ServiceReportWindow::Command4_Click()
{
    close();
}

// Leaves the decision to the gathering, which lets running work end before it calls the closing
// step given in the constructor.
void ServiceReportWindow::reject()
{
    m_gathering.close();
}

} // namespace velmora
