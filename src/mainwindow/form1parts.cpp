// The main window's parts around its controls: made with what each needs, and told by the
// window what happens to its controls and its readings.
#include "mainwindow/form1.h"

#include "mainwindow/mainwindowmemory.h"
#include "mainwindow/portcombo.h"
#include "mainwindow/readinglistmenu.h"
#include "mainwindow/readinglogentry.h"
#include "mainwindow/statusline.h"
#include "mainwindow/trendentry.h"

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>

namespace velmora {

void Form1::buildParts()
{
    m_memory = std::make_unique<MainWindowMemory>(*this);
    const FolderMemory folders = m_memory->folders();
    m_readingLog = std::make_unique<ReadingLogEntry>(
        *Readings, *m_prompter, DialogFolder(folders, QStringLiteral("log")), *this);
    m_trend = std::make_unique<TrendEntry>(*Readings, *m_prompter,
                                           DialogFolder(folders, QStringLiteral("trendGraph")),
                                           *m_memory, *this);

    // The status line: the window grows by its height, so the controls above keep their
    // places and sizes.
    const int before = centralWidget()->height();
    m_statusLine = std::make_unique<StatusLine>(*statusBar());
    resize(width(), height() + statusBar()->sizeHint().height());
    layout()->activate();
    resize(width(), height() + before - centralWidget()->height());

    m_listMenu = std::make_unique<ReadingListMenu>(*List1, kListedLines, *m_prompter,
                                                   DialogFolder(folders, QStringLiteral("list")));
    connectParts();
    showState();
}

void Form1::connectParts()
{
    // Each connection ends with the part it serves, before the controls go.
    connect(this, &Form1::readingTaken, m_listMenu.get(),
            [this](const LiveReading &reading) { keepReading(reading); });
    connect(m_readingLog.get(), &ReadingLogEntry::changed, m_statusLine.get(),
            [this] { showState(); });
    connect(m_readingLog.get(), &ReadingLogEntry::fileWritten, m_statusLine.get(),
            &StatusLine::showWritten);
    connect(m_trend.get(), &TrendEntry::fileWritten, m_statusLine.get(), &StatusLine::showWritten);

    const auto show = [this] { showState(); };
    connect(TestNo, &QLineEdit::textChanged, m_statusLine.get(), show);
    connect(EchoCheck, &QCheckBox::toggled, m_statusLine.get(), show);
    connect(Combo1, &QComboBox::currentTextChanged, m_statusLine.get(), show);
    connect(Combo1, &QComboBox::activated, m_memory.get(), [this] { followPortEcho(true); });
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, m_memory.get(),
            [this] { followPortEcho(false); });
    for (QRadioButton *option : {Option1, Option2, Option3, Option4})
        connect(option, &QRadioButton::clicked, m_statusLine.get(), show);
}

void Form1::showState()
{
    const bool open = m_link.isOpen();
    const QString port = Combo1->currentText().trimmed();
    const ReadingLog &log = m_readingLog->log();
    StatusFacts facts;
    facts.port = port;
    facts.portOpen = open;
    facts.address = TestNo->text();
    facts.instrumentType = m_instrument.type;
    facts.readings = !m_readingsRunning ? StatusFacts::Readings::Stopped
                     : m_readingsHeld   ? StatusFacts::Readings::Paused
                                        : StatusFacts::Readings::Running;
    facts.logPath = log.isOpen() ? log.path() : QString();
    m_statusLine->show(facts);
    m_memory->keep({port, open, EchoCheck->isChecked(), m_instrument.type, TestNo->text()});
}

void Form1::followPortEcho(bool chosenFromList)
{
    if (!m_memory->isRemembering())
        return;
    // A port chosen from the list without a setting of its own starts with the box clear; a
    // name being typed changes it only once it names a port that has one.
    if (const std::optional<bool> echoes = m_memory->echoes(Combo1->currentText().trimmed()))
        EchoCheck->setChecked(*echoes);
    else if (chosenFromList)
        EchoCheck->setChecked(false);
}

void Form1::rememberIn(std::unique_ptr<QSettings> settings)
{
    m_memory->rememberIn(std::move(settings),
                         [this](const RememberedChoices &choices) { restoreChoices(choices); });
    showState();
}

void Form1::restoreChoices(const RememberedChoices &choices)
{
    // A port that is no longer there is simply not chosen. The echo setting belongs to the
    // converter on that port.
    if (!choices.port.isEmpty()) {
        const bool echoes = choices.echoes;
        choosePort(choices.port, [this, echoes] { EchoCheck->setChecked(echoes); });
    }
    QRadioButton *options[] = {Option1, Option2, Option3, Option4};
    if (choices.instrumentType >= 1) {
        options[choices.instrumentType - 1]->setChecked(true);
        Option_Click(choices.instrumentType);
    }
    if (!choices.address.isEmpty())
        TestNo->setText(choices.address);
}

void Form1::keepReading(const LiveReading &reading)
{
    m_listMenu->add(reading);
    m_trend->add(reading);
    m_readingLog->append(reading);
}

void Form1::readingsRunning(bool running)
{
    m_readingsRunning = running;
    m_readingsHeld = false;
    if (running) {
        // The list starts afresh with each start, and the trend with it.
        m_listMenu->clear();
        m_trend->clear();
    }
    showState();
}

void Form1::readingsHeld(bool held)
{
    m_readingsHeld = held;
    showState();
}

} // namespace velmora
