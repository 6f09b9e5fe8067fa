// The main window's handlers: each reads its controls, runs one operation and shows the outcome.
#include "mainwindow/form1.h"

#include "link/linenote.h"
#include "mainwindow/bustraffic.h"
#include "mainwindow/form3.h"
#include "mainwindow/mainwindowmemory.h"
#include "mainwindow/portcombo.h"
#include "mainwindow/statusline.h"
#include "ops/address.h"
#include "ops/portcheck.h"
#include "ops/ports.h"
#include "ops/sensorsearch.h"
#include "readings/livereadings.h"
#include "settings/resetsettings.h"
#include "windowkit/cancelpassage.h"
#include "windowkit/messageboxprompter.h"
#include "windowkit/modaldialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

namespace velmora {

void Form1::setPrompter(Prompter *prompter)
{
    m_notedPrompter.setInner(prompter ? *prompter : *m_ownPrompter);
}

void Form1::addPort(const QString &name, PortFactory factory)
{
    m_ports.add(name, std::move(factory));
    if (!m_extraNames.contains(name))
        m_extraNames.append(name);
    // Before the system's ports are listed at start the name is all the list needs yet.
    if (m_portsAtStartPending && Combo1->findText(name) < 0)
        Combo1->addItem(name, name);
    else if (!m_portsAtStartPending)
        ComboList();
    Combo1->setCurrentIndex(Combo1->findText(name));
}

void Form1::setWindowOpener(MenuWindow window, WindowOpener opener)
{
    m_openers.insert(window, std::move(opener));
}

void Form1::setPortLister(PortLister lister)
{
    m_portLister = std::move(lister);
}

void Form1::ComboList()
{
    // Filled afresh on every drop-down; what the technician typed stays in the edit field.
    const QString typed = Combo1->currentText();
    m_portsListed = true;
    Combo1->clear();
    for (const SerialPortEntry &port : m_portLister ? m_portLister() : serialPorts())
        Combo1->addItem(portListEntry(port), port.location);
    for (const QString &name : m_extraNames)
        Combo1->addItem(name, name);
    const int index = Combo1->findText(typed);
    if (index >= 0)
        Combo1->setCurrentIndex(index);
    else
        Combo1->setEditText(typed);
}

template <typename Op> void Form1::runOperation(Op op)
{
    if (velmora::runOperation(m_operations, op))
        showPortState();
}

void Form1::usePort(Port *port)
{
    m_link.setPort(port);
    connect(port, &Port::broken, this, &Form1::onPortBroken, Qt::UniqueConnection);
}

void Form1::onPortBroken(const QString &reason)
{
    showPortState();
    if (m_live) {
        // The reading loop lists the failed reading and reports the lost port itself.
        return;
    }
    m_operations.portLost(reason);
}

void Form1::showButtonCaptions()
{
    // The buttons name what a click does now.
    showPortCaption();
    Command2->setText(m_readings.running() ? tr("Stop") : tr("Immediate Reading"));
}

void Form1::showPortCaption()
{
    Command1->setText(m_link.isOpen() ? tr("CloseComm") : tr("OpenComm"));
}

void Form1::showPortState()
{
    showPortCaption();
    // While a port is open the list shows it and cannot be changed: another entry picked there
    // would not be the port the commands use.
    Combo1->setEnabled(!m_link.isOpen());
    showState();
}

void Form1::Command1_Click()
{
    if (m_link.isOpen()) {
        closePort();
        showPortState();
        return;
    }
    const QString chosen = Combo1->currentText().trimmed();
    // A listed name opens its device by the system's location; a typed path as it stands.
    const int index = Combo1->findText(chosen);
    const QString device = index >= 0 ? Combo1->itemData(index).toString() : chosen;
    m_link.setPort(nullptr);
    m_madePort = m_ports.open(device, *m_prompter);
    if (!m_madePort)
        return;
    // The CCD list names the readouts found on the port searched last.
    if (device != m_openedDevice)
        NoList->clear();
    m_openedDevice = device;
    usePort(m_madePort.get());
    showPortState();
}

void Form1::Command4_Click()
{
    runOperation([this] {
        const SearchResult result =
            searchSensors(m_link, *m_prompter, [this] { NoList->setText(searchingText()); });
        if (!result.searched)
            return;
        // The list has room for one line: what the line showed of the search frame comes in a
        // message of its own as well.
        NoList->setText(result.listText.section(QStringLiteral("\r\n"), 0, 0));
        if (hasLineNote(m_link))
            m_prompter->message(result.listText);
        if (result.fillAddress)
            TestNo->setText(result.addressText);
    });
}

void Form1::declareLiveReadings()
{
    // Stop is taken also when it is clicked while a reading's exchange holds the input back:
    // the reading finishes and is listed, then the loop ends.
    m_readings.setCancelButton(Command2, CancelPassage::Escape::HeldBack);
    m_readings.setDroppedControls({Command1, Command4});
    m_readings.setShowBusy([this](bool) { showButtonCaptions(); });
    m_readings.setOnCancel([this] {
        if (m_live)
            m_live->stop();
    });
}

void Form1::Command2_Click()
{
    if (m_readings.running()) {
        m_readings.cancel();
        return;
    }
    m_readings.run(
        [this] { return checkLiveReadingStart(m_link, TestNo->text(), *m_prompter); },
        [this] {
            List1->clear();
            LiveReadings live(
                m_link, m_instrument, [this] { return TestNo->text(); }, *m_prompter,
                m_readingClock);
            live.setOnLine([this](const QString &line) { listLine(line); });
            // Only a reading holds the line: in the waits between two readings a
            // dialog opened from the menus runs its operations, and the readings go
            // on once it has closed.
            live.setReadingScope(
                [this](const std::function<void()> &reading) { m_readings.holdLine(reading); });
            live.setWaitForLostPort(true, [this](const QString &status) {
                statusBar()->showMessage(status);
                showPortState();
            });
            live.setOnReading([this](const LiveReading &reading) { emit readingTaken(reading); });
            m_live = &live;
            readingsRunning(true);
            live.run();
            m_live = nullptr;
            readingsRunning(false);
            showPortState();
        });
}

void Form1::listLine(const QString &line)
{
    auto *item = new QListWidgetItem(line);
    // Every row is as wide as the first line: a longer line shows whole as its tip.
    const QFontMetrics metrics = List1->fontMetrics();
    if (List1->count() > 0 &&
        metrics.horizontalAdvance(line) > metrics.horizontalAdvance(List1->item(0)->text()))
        item->setToolTip(line);
    // The list follows the newest line while the technician does (the last line selected, or
    // none): a line picked meanwhile stays picked, for Copy from the list's menu too.
    const int last = List1->count() - 1;
    const bool follow =
        !List1->selectionModel()->hasSelection() || (last >= 0 && List1->item(last)->isSelected());
    List1->addItem(item);
    while (List1->count() > kListedLines)
        delete List1->takeItem(0);
    if (follow)
        List1->setCurrentRow(List1->count() - 1, QItemSelectionModel::ClearAndSelect);
}

void Form1::TestNo_KeyEnter()
{
    // Enter only starts readings: a technician typing another address while readings run
    // does not mean to stop them.
    if (!m_live && Command2->isEnabled())
        Command2_Click();
}

void Form1::showChangedAddress(int oldAddress, int newAddress)
{
    if (isValidAddress(TestNo->text()) && addressNumber(TestNo->text()) == oldAddress)
        TestNo->setText(searchAddressText(newAddress));
    NoList->setText(listAfterAddressChange(NoList->text(), oldAddress, newAddress));
}

void Form1::ResetSetting_Click()
{
    if (m_reset.run(
            [this] { resetAllSettings(m_link, m_instrument, TestNo->text(), *m_prompter); }))
        showPortState();
}

void Form1::BusTraffic_Click()
{
    if (!m_busTraffic) {
        // A window of its own, not one over this: a dialog modal to this window leaves it live.
        m_busTraffic = std::make_unique<BusTrafficWindow>(m_link, *m_prompter);
        // Where it was last, or under this window.
        m_memory->place(*m_busTraffic, QStringLiteral("traffic"), frameGeometry().bottomLeft());
    }
    m_busTraffic->show();
    m_busTraffic->raise();
    m_busTraffic->activateWindow();
}

void Form1::closePort()
{
    if (m_link.isOpen())
        m_link.closePort();
}

bool Form1::portCheck()
{
    return requireOpenPort(m_link, *m_prompter);
}

void Form1::openMenuWindow(MenuWindow window, const QString &direction)
{
    // The settings, automatic-reading, grayscale and calibration windows register here as they
    // join the tool; until then their entries make only their checks.
    // The window's own operations hold their scopes; the port state shows what they left.
    const WindowOpener opener = m_openers.value(window);
    if (!opener)
        return;
    WindowContext context{
        m_link,
        m_instrument,
        *m_prompter,
        m_operations,
        [this] { return TestNo->text(); },
        [this](int oldAddress, int newAddress) { showChangedAddress(oldAddress, newAddress); },
        direction,
        [this](const QString &path) { m_statusLine->showWritten(path); }};
    opener(this, context);
    showPortState();
}

void Form1::grayScaleEntry(const QString &direction)
{
    openMenuWindow(MenuWindow::GrayScale, direction);
}

void Form1::calibrationEntry(const QString &direction)
{
    openMenuWindow(MenuWindow::Calibration, direction);
}

void Form1::Help_Click()
{
    Form3 help(this);
    execModal(help);
}

void Form1::Quit_Click()
{
    // Ends at once, whatever loop or dialog is running: the readings stop, the port closes
    // (which ends the wait in progress), and every event loop is told to end, so the running
    // operation unwinds without further messages and closes what it opened on its way out.
    m_ownPrompter->beginQuitting();
    m_readings.cancel();
    closePort();
    QApplication::exit(0);
}

} // namespace velmora
