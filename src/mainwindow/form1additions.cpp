// The log, the trend, the list's menu, the status line and the memory of the main window.
#include "mainwindow/form1additions.h"

#include "link/printable.h"
#include "link/prompter.h"
#include "link/regularfile.h"
#include "mainwindow/form1.h"
#include "mainwindow/portcombo.h"
#include "mainwindow/trendwindow.h"
#include "mainwindow/windowmemory.h"
#include "windowkit/filequestions.h"
#include "windowkit/writtenfileline.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QSaveFile>
#include <QStatusBar>

#include <algorithm>

namespace velmora {

namespace {

const QString kReadingsPausedText = QStringLiteral("Readings paused while a window is open");
const QString kLogEntryText = QStringLiteral("Log Readings to File...");
const QString kTrendEntryText = QStringLiteral("Trend");
const QString kLogDialog = QStringLiteral("log");
const QString kListDialog = QStringLiteral("list");
const QString kGraphDialog = QStringLiteral("trendGraph");
const QString kMainWindow = QStringLiteral("main");
const QString kTrendWindow = QStringLiteral("trend");
const QString kTrafficWindow = QStringLiteral("traffic");

} // namespace

Form1Additions::Form1Additions(Form1 &form) : QObject(&form), m_form(form)
{
    addEntries();

    // The status line: the window grows by its height, so the controls above keep their
    // places and sizes.
    m_status = new QLabel(&form);
    m_status->setObjectName(QStringLiteral("StatusLine"));
    m_written = new WrittenFileLine(&form);
    m_writtenRule = new QFrame(&form);
    m_writtenRule->setFrameShape(QFrame::VLine);
    m_writtenRule->setFrameShadow(QFrame::Sunken);
    m_writtenRule->hide();
    const int before = form.centralWidget()->height();
    form.statusBar()->addWidget(m_status);
    form.statusBar()->addWidget(m_writtenRule);
    form.statusBar()->addWidget(m_written, 1);
    form.statusBar()->setSizeGripEnabled(false);
    form.resize(form.width(), form.height() + form.statusBar()->sizeHint().height());
    form.layout()->activate();
    form.resize(form.width(), form.height() + before - form.centralWidget()->height());

    form.List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    form.List1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(form.List1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { listMenu()->popup(m_form.List1->mapToGlobal(at)); });

    connect(&form, &Form1::readingTaken, this, &Form1Additions::onReading);
    connect(&form, &Form1::liveReadingsRunning, this, &Form1Additions::onRunning);
    connect(&form, &Form1::liveReadingsHeld, this, [this](bool held) {
        m_held = held;
        showStatus();
    });
    connect(&form, &Form1::portStateChanged, this, &Form1Additions::showStatus);
    connect(&form, &Form1::fileWritten, this, &Form1Additions::showWritten);
    connect(&form, &Form1::busTrafficMade, this, &Form1Additions::placeTraffic);
    connect(form.TestNo, &QLineEdit::textChanged, this, &Form1Additions::showStatus);
    connect(form.EchoCheck, &QCheckBox::toggled, this, &Form1Additions::showStatus);
    connect(form.Combo1, &QComboBox::currentTextChanged, this, &Form1Additions::showStatus);
    // The echo setting belongs to the converter on the port: it follows the port the
    // technician chooses from the list or types.
    connect(form.Combo1, &QComboBox::activated, this, [this] { followPortEcho(true); });
    connect(form.Combo1->lineEdit(), &QLineEdit::textEdited, this,
            [this] { followPortEcho(false); });
    for (QRadioButton *option : {form.Option1, form.Option2, form.Option3, form.Option4})
        connect(option, &QRadioButton::clicked, this, &Form1Additions::showStatus);
    form.installEventFilter(this);
    showStatus();
}

Form1Additions::~Form1Additions()
{
    // The trend window draws the readings kept here.
    delete m_trendWindow;
}

void Form1Additions::addEntries()
{
    QMenu *readings = m_form.Readings;
    readings->addSeparator();
    m_logEntry = readings->addAction(kLogEntryText);
    m_logEntry->setObjectName(QStringLiteral("LogReadings"));
    m_logEntry->setCheckable(true);
    connect(m_logEntry, &QAction::toggled, this, &Form1Additions::logEntryToggled);
    readings->addSeparator();
    m_trendEntry = readings->addAction(kTrendEntryText);
    m_trendEntry->setObjectName(QStringLiteral("Trend"));
    connect(m_trendEntry, &QAction::triggered, this, &Form1Additions::openTrend);
}

// Follows the check mark of the log entry. Unchecking closes the log and shows the file as
// written; checking asks for a file and opens it. When the question is cancelled or the file
// cannot be opened, the mark is taken back.
void Form1Additions::logEntryToggled(bool on)
{
    if (!on) {
        // The path is read while the log is still open, before close can change it. With no log
        // open it stays empty, and showWritten ignores an empty path.
        const QString written = m_log.isOpen() ? m_log.path() : QString();
        m_log.close();
        showStatus();
        showWritten(written);
        return;
    }
    if (m_log.isOpen())
        return;
    FileQuestion question = readingLogQuestion();
    question.folder = folder(kLogDialog);
    const QString path = chooseFile(m_form.prompter(), question).path;
    if (path.isEmpty()) {
        // Without the blocker, taking the mark back would call this method again and run its
        // switching-off branch.
        const QSignalBlocker blocker(m_logEntry);
        m_logEntry->setChecked(false);
        return;
    }
    // The folder is kept even if the file then fails to open, so the next question starts where
    // the user last looked.
    setFolder(kLogDialog, path);
    if (!m_log.open(path)) {
        const QSignalBlocker blocker(m_logEntry);
        m_logEntry->setChecked(false);
        m_form.prompter().message(m_log.failureMessage());
    }
    showStatus();
}

void Form1Additions::stopLog(const QString &message)
{
    {
        // Signals are blocked so that taking the mark off does not run logEntryToggled as if the
        // user had switched the log off.
        const QSignalBlocker blocker(m_logEntry);
        m_logEntry->setChecked(false);
    }
    showStatus();
    // Not modal: the readings go on while the message stands.
    auto *box = new QMessageBox(QMessageBox::Warning, kAppTitle, message, QMessageBox::Ok, &m_form);
    box->setObjectName(QStringLiteral("LogStopped"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void Form1Additions::onReading(const LiveReading &reading)
{
    // The list holds readings only; boundaries missed while a window was open are a gap in
    // the trend and a line in the log.
    if (reading.status != LiveReading::Status::Missed) {
        m_listed.append(reading);
        // The readings of the list: as many as it keeps.
        while (m_listed.size() > Form1::kListedLines)
            m_listed.removeFirst();
    }
    m_trend.add(reading);
    if (m_log.isOpen() && !m_log.append(reading))
        stopLog(m_log.failureMessage());
    if (m_trendWindow)
        m_trendWindow->refresh();
}

void Form1Additions::onRunning(bool running)
{
    m_running = running;
    m_held = false;
    if (running) {
        // The list starts afresh with each start, and the trend with it.
        m_listed.clear();
        m_trend.clear();
        if (m_trendWindow)
            m_trendWindow->refresh();
    }
    showStatus();
}

void Form1Additions::openTrend()
{
    if (!m_trendWindow) {
        // A window of its own, not one over the main window: a dialog modal to that leaves
        // the trend live.
        m_trendWindow = new TrendWindow(m_trend, m_form.prompter());
        m_trendWindow->setAttribute(Qt::WA_DeleteOnClose);
        m_trendWindow->setSaveFolder(folder(kGraphDialog));
        m_trendWindow->setOnFolderUsed(
            [this](const QString &used) { setFolder(kGraphDialog, used + QStringLiteral("/")); });
        m_trendWindow->setOnFileWritten([this](const QString &path) { showWritten(path); });
        const QByteArray geometry = m_memory ? m_memory->geometry(kTrendWindow) : QByteArray();
        if (geometry.isEmpty() || !m_trendWindow->restoreGeometry(geometry))
            m_trendWindow->move(m_form.frameGeometry().topRight());
        m_trendWindow->installEventFilter(this);
    }
    m_trendWindow->show();
    m_trendWindow->raise();
}

void Form1Additions::placeTraffic(QWidget *window)
{
    m_trafficWindow = window;
    // Where it was last, or under the main window.
    const QByteArray geometry = m_memory ? m_memory->geometry(kTrafficWindow) : QByteArray();
    if (geometry.isEmpty() || !window->restoreGeometry(geometry))
        window->move(m_form.frameGeometry().bottomLeft());
    window->installEventFilter(this);
}

QMenu *Form1Additions::listMenu()
{
    if (!m_listMenu) {
        m_listMenu = new QMenu(m_form.List1);
        m_listMenu->setObjectName(QStringLiteral("ListMenu"));
        QAction *copy = m_listMenu->addAction(QStringLiteral("Copy"));
        copy->setObjectName(QStringLiteral("CopyLines"));
        connect(copy, &QAction::triggered, this, &Form1Additions::copySelected);
        QAction *save = m_listMenu->addAction(QStringLiteral("Save as CSV"));
        save->setObjectName(QStringLiteral("SaveCsv"));
        connect(save, &QAction::triggered, this, &Form1Additions::saveListEntry);
    }
    const bool any = m_form.List1->count() > 0;
    // The entries are found by position, 0 for Copy and 1 for Save as CSV, in the order they were
    // added. An entry put before them would shift both.
    m_listMenu->actions().at(0)->setEnabled(!m_form.List1->selectedItems().isEmpty());
    m_listMenu->actions().at(1)->setEnabled(any);
    return m_listMenu;
}

// Walks the rows from top to bottom, so the lines come out in list order however they were
// selected. With rows 0 and 2 of three selected, the result is those two lines with one line break
// between them and none at the end.
QString Form1Additions::selectedLines() const
{
    QStringList lines;
    for (int row = 0; row < m_form.List1->count(); ++row) {
        if (m_form.List1->item(row)->isSelected())
            lines.append(m_form.List1->item(row)->text());
    }
    return lines.join(QLatin1Char('\n'));
}

void Form1Additions::copySelected() const
{
    QApplication::clipboard()->setText(selectedLines());
}

QString Form1Additions::saveListAsCsv(const QString &path) const
{
    if (const QString problem = writableTargetProblem(path); !problem.isEmpty())
        return problem;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QString text = readingLogHeader() + QLatin1Char('\n');
    for (const LiveReading &reading : m_listed)
        text += readingLogLine(reading) + QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

void Form1Additions::saveListEntry()
{
    FileQuestion question = readingListQuestion();
    question.folder = folder(kListDialog);
    const ChosenFile chosen = chooseFile(m_form.prompter(), question);
    const QString &path = chosen.path;
    if (path.isEmpty())
        return;
    setFolder(kListDialog, path);
    // One question before a file is replaced: the dialog's, or this one when it asked none.
    if (QFileInfo::exists(path) && !chosen.replaceAgreed &&
        !m_form.prompter().ask(
            QStringLiteral("%1 exists. Replace it?").arg(printableFileText(path))))
        return;
    const QString reason = saveListAsCsv(path);
    if (!reason.isEmpty())
        m_form.prompter().message(
            QStringLiteral("Cannot save %1: %2").arg(printableFileText(path), reason));
}

void Form1Additions::showStatus()
{
    const bool open = m_form.link().isOpen();
    const QString port = m_form.Combo1->currentText().trimmed();
    const QString parts[] = {
        QStringLiteral("Port: %1 %2")
            .arg(port.isEmpty() ? QStringLiteral("-") : port,
                 open ? QStringLiteral("open") : QStringLiteral("closed")),
        QStringLiteral("Address: %1").arg(m_form.TestNo->text()),
        QStringLiteral("Type %1").arg(m_form.instrument().type),
        !m_running ? QStringLiteral("Readings stopped")
        : m_held   ? kReadingsPausedText
                   : QStringLiteral("Readings running"),
        m_log.isOpen() ? QStringLiteral("Log: %1").arg(fullPathText(m_log.path()))
                       : QStringLiteral("Log: off"),
    };
    QStringList texts(std::begin(parts), std::end(parts));
    m_status->setText(texts.join(QStringLiteral("   |   ")));

    if (m_memory) {
        // The port and its converter's echo are kept once the port is in use, not for every
        // text the box passes through while a name is typed.
        if (open) {
            m_memory->setPort(port);
            m_memory->setEchoes(port, m_form.EchoCheck->isChecked());
        }
        m_memory->setInstrumentType(m_form.instrument().type);
        m_memory->setAddress(m_form.TestNo->text());
    }
}

void Form1Additions::followPortEcho(bool chosenFromList)
{
    if (!m_memory)
        return;
    const QString port = m_form.Combo1->currentText().trimmed();
    // A port chosen from the list without a setting of its own starts with the box clear; a
    // name being typed changes it only once it names a port that has one.
    if (m_memory->knowsEchoes(port))
        m_form.EchoCheck->setChecked(m_memory->echoes(port));
    else if (chosenFromList)
        m_form.EchoCheck->setChecked(false);
}

void Form1Additions::showWritten(const QString &path)
{
    if (path.isEmpty())
        return;
    m_written->showFile(path);
    // The line shows what room the window leaves; its tip the whole of it.
    m_written->setToolTip(m_written->text());
    m_writtenRule->show();
}

void Form1Additions::rememberIn(std::unique_ptr<QSettings> settings)
{
    m_memory = std::make_unique<WindowMemory>(std::move(settings));
    restore();
}

void Form1Additions::restore()
{
    // Read everything first: showing each restored value stores the current ones.
    const QString port = m_memory->port();
    const int type = m_memory->instrumentType();
    const QString address = m_memory->address();
    const bool echoes = m_memory->echoes(port);
    const QByteArray geometry = m_memory->geometry(kMainWindow);
    // With the memory moved aside, showStatus, eventFilter and the folder methods store nothing
    // while the values are put back one by one. Otherwise restoring the echo could store the
    // address box's old text before the remembered address is shown.
    auto memory = std::move(m_memory);

    // A port that is no longer there is simply not chosen. The echo setting belongs to the
    // converter on that port.
    if (!port.isEmpty())
        m_form.choosePort(port, [this, echoes] { m_form.EchoCheck->setChecked(echoes); });
    QRadioButton *options[] = {m_form.Option1, m_form.Option2, m_form.Option3, m_form.Option4};
    if (type >= 1) {
        // Type 3 checks options[2], which is Option3. setChecked does not send clicked, so
        // Option_Click is called by hand to set the link and the menus.
        options[type - 1]->setChecked(true);
        m_form.Option_Click(type);
    }
    if (!address.isEmpty())
        m_form.TestNo->setText(address);
    if (!geometry.isEmpty())
        m_form.restoreGeometry(geometry);

    // The memory is put back before the last showStatus, which stores the restored state as a
    // whole. A port choice that still waits for the first paint runs its echo callback later, with
    // the memory in place again.
    m_memory = std::move(memory);
    showStatus();
}

bool Form1Additions::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_memory && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Close)) {
        if (watched == &m_form)
            m_memory->setGeometry(kMainWindow, m_form.saveGeometry());
        else if (watched == m_trendWindow)
            m_memory->setGeometry(kTrendWindow, m_trendWindow->saveGeometry());
        else if (watched == m_trafficWindow)
            m_memory->setGeometry(kTrafficWindow, m_trafficWindow->saveGeometry());
    }
    // The trend window is one of its own: it closes with the main window.
    if (watched == &m_form && type == QEvent::Close && m_trendWindow)
        m_trendWindow->close();
    return QObject::eventFilter(watched, event);
}

QString Form1Additions::folder(const QString &dialog) const
{
    return m_memory ? m_memory->folder(dialog) : QString();
}

// Takes a folder and stores it as given, whereas setFolder takes a file's path and works the
// folder out.
void Form1Additions::keepFolder(const QString &dialog, const QString &folder)
{
    if (m_memory)
        m_memory->setFolder(dialog, folder);
}

void Form1Additions::setFolder(const QString &dialog, const QString &path)
{
    // The file name is cut off and a slash put back: "/data/run1.csv" is stored as "/data/".
    if (m_memory)
        m_memory->setFolder(dialog, QFileInfo(path).absolutePath() + QLatin1Char('/'));
}

} // namespace velmora
