#pragma once

#include "link/link.h"
#include "ops/linenoteprompter.h"
#include "ops/ports.h"
#include "ops/serialports.h"
#include "windowkit/longwork.h"
#include "windowkit/menuwindows.h"
#include "windowkit/operationscope.h"

#include <QDateTime>
#include <QMainWindow>
#include <QMap>
#include <array>
#include <functional>
#include <memory>
#include <utility>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSettings;

namespace velmora {

class BusTrafficWindow;
class LiveReadings;
struct LiveReading;
class LanguageMenu;
struct FolderMemory;
class MainWindowMemory;
class MessageBoxPrompter;
class PortCombo;
class Prompter;
class ReadingListMenu;
class ReadingLogEntry;
struct RememberedChoices;
class StatusLine;
class TrendEntry;

// The main window: owner of the one serial port, the instrument type, the menus into every
// other window, the sensor search, the live readings and the reset of all settings. Around its
// controls it keeps parts of its own (the log, the trend, the reading list's menu, the status
// line and the memory between starts), each given what it needs.
class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    Link &link() { return m_link; }
    // The instrument type the Type buttons chose.
    const Instrument &instrument() const { return m_instrument; }
    // Message boxes go through this prompter; tests give one that records and answers.
    void setPrompter(Prompter *prompter);
    Prompter &prompter() const { return *m_prompter; }
    // Offers a port by name in the port list beside the system's serial ports and selects it
    // ("sim" for the simulated bus); choosing the name opens a port the factory makes.
    void addPort(const QString &name, PortFactory factory);
    // The window a menu entry opens once it passes its checks; the entry sets the link's
    // direction first where it has one. Entries without an opener only make their checks.
    void setWindowOpener(MenuWindow window, WindowOpener opener);
    // The program's operation tracker: dialogs hold a scope of it while their operations run.
    OperationTracker &operations() { return m_operations; }
    // The message boxes the window shows when no other prompter is set.
    MessageBoxPrompter &messageBoxes() { return *m_ownPrompter; }
    // The serial ports the system lists, each as its name and device location; ComboList asks
    // it on every drop-down (tests give a list of their own in place of the system's).
    using PortLister = std::function<QList<SerialPortEntry>()>;
    void setPortLister(PortLister lister);
    // Clock of the live readings (tests give one that runs faster than the wall clock).
    void setReadingClock(std::function<QDateTime()> clock) { m_readingClock = std::move(clock); }

    void ComboList();
    // Fills the port list with the system's ports and chooses the first, unless a name was
    // offered or typed meanwhile. Done once, right after the window's first paint; callers
    // that need the list before (a window never shown) may call it themselves.
    void listPortsAtStart();
    // Remembers between starts in these settings from now on, and shows again what they hold:
    // the port (when it is still listed), the instrument type, the address and the window
    // positions.
    void rememberIn(std::unique_ptr<QSettings> settings);
    // "Log Readings to File...", "Trend", the reading list's menu and the status line.
    ReadingLogEntry &readingLog() { return *m_readingLog; }
    TrendEntry &trend() { return *m_trend; }
    ReadingListMenu &listMenu() { return *m_listMenu; }
    StatusLine &statusLine() { return *m_statusLine; }

    void Form_Load();
    void Form_Resize();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void ResetSetting_Click();
    // Opens the Bus Traffic window beside this one, or brings it forward. It is a window of its
    // own (no child of this one), made on first use.
    void BusTraffic_Click();
    BusTrafficWindow *busTrafficWindow() const { return m_busTraffic.get(); }
    void Help_Click();
    void Quit_Click();
    // Enter in the address box: what the reading button does, while no readings run.
    void TestNo_KeyEnter();
    // A readout took a new address: the address box and the CCD list follow it.
    void showChangedAddress(int oldAddress, int newAddress);
    // Adds a line of the live readings to the reading list, newest at the bottom, and selects
    // it when the last line was selected or none was (a line the technician picked stays
    // picked). The list keeps the last twelve hours of ten-second readings; older lines leave
    // it from the top (the log and the trend keep them).
    void listLine(const QString &line);
    static constexpr int kListedLines = 12 * 360;

    // Controls under their design names.
    QGroupBox *Frame3;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QRadioButton *Option4;
    QGroupBox *Frame1;
    QLabel *Label2;
    PortCombo *Combo1;
    QPushButton *Command1;
    // "The converter echoes what it sends": the link takes the echo off while it is checked.
    QCheckBox *EchoCheck;
    QLabel *EchoLabel;
    QGroupBox *Frame2;
    QPushButton *Command4;
    std::array<QLabel *, 2> Label1;
    QLabel *NoList;
    QLabel *Label3;
    QLineEdit *TestNo;
    QPushButton *Command2;
    QListWidget *List1;

    QMenu *Settings;
    QAction *ChangeAddress;
    QAction *WireSetting;
    QAction *offset;
    QAction *OS;
    QAction *fz;
    QAction *ClockSetting;
    QAction *ResetSetting;
    QAction *SaveAllSettings;
    QAction *CompareRestoreSettings;
    QAction *ServiceReport;
    QAction *ImmediateReading;
    QAction *AutomaticReading;
    QAction *X_GrayScale_Data;
    QAction *Y_GrayScale_Data;
    QAction *Z1_GrayScale_Data;
    QAction *Z2_GrayScale_Data;
    QAction *BusTraffic;
    QMenu *cal;
    QAction *XD;
    QAction *YD;
    QAction *ZD;
    QAction *SL;
    QMenu *HelpMenu;
    QAction *Help;
    LanguageMenu *Languages;
    QAction *Quit;

signals:
    // The window has been painted for the first time, and the port list filled: the start-up
    // work the first picture does not need follows from here.
    void firstShown();
    // Every live reading as it is listed.
    void readingTaken(const velmora::LiveReading &reading);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The Readings menu: its own entries, then those of the log and the trend.
    QMenu *Readings;

    void buildControls();
    void buildMenus();
    // Sets every fixed text of the window and its menus in the language chosen.
    void retranslate();
    // The port button's and the reading button's captions, as the port and the readings stand.
    void showButtonCaptions();
    void showPortCaption();
    void connectHandlers();
    // How the live readings show that they run and end on Stop or a close.
    void declareLiveReadings();
    void Option_Click(int type);
    // Chooses the port of that name from the list and then runs `chosen`; a port that is not
    // there is not chosen. Before the ports are first listed the choice waits for the list the
    // first paint brings, so nothing asks the system for its ports before the window is seen.
    void choosePort(const QString &name, std::function<void()> chosen);

    // The parts around the controls (form1parts.cpp).
    void buildParts();
    void connectParts();
    // The status line shows, and the memory keeps, the port, address and type as they are.
    void showState();
    // The echo setting belongs to the converter on the port: it follows the port the
    // technician chooses from the list or types.
    void followPortEcho(bool chosenFromList);
    void restoreChoices(const RememberedChoices &choices);
    void keepReading(const LiveReading &reading);
    // The live readings started or ended.
    void readingsRunning(bool running);
    // A window opened from here holds the live readings (true) until it closes (false).
    void readingsHeld(bool held);
    bool portCheck();
    // The one place the main window lets its port go.
    void closePort();
    void openMenuWindow(MenuWindow window, const QString &direction = QString());
    void grayScaleEntry(const QString &direction);
    void calibrationEntry(const QString &direction);
    void onPortBroken(const QString &reason);
    void usePort(Port *port);
    void showPortState();
    // Runs an operation of a handler unless another holds the line; a port lost meanwhile is
    // reported once it has ended.
    template <typename Op> void runOperation(Op op);
    FolderMemory rememberedFolders();

    Link m_link;
    Instrument m_instrument;
    std::unique_ptr<MessageBoxPrompter> m_ownPrompter;
    // Every message of the window's operations passes the line's notes on its way.
    LineNotePrompter m_notedPrompter;
    Prompter *m_prompter;
    // Names offered beside the system's ports, and the ports they open.
    QStringList m_extraNames;
    PortRegistry m_ports;
    // The port made for the last name opened, and its device.
    std::unique_ptr<Port> m_madePort;
    QString m_openedDevice;
    PortLister m_portLister;
    QMap<MenuWindow, WindowOpener> m_openers;
    std::function<QDateTime()> m_readingClock;
    LiveReadings *m_live = nullptr;
    bool m_firstPaintSeen = false;
    // Chooses the named port if the list holds it, or takes it as typed when it is a device
    // path that exists, then runs `chosen`.
    bool selectPort(const QString &name, const std::function<void()> &chosen);
    bool m_portsAtStartPending = true;
    bool m_portsListed = false;
    // A choice that waits for the ports listed at start.
    QString m_portToChoose;
    std::function<void()> m_whenPortChosen;
    OperationTracker m_operations;
    // Live readings hold the line one reading at a time. The window closed while they run goes
    // at once, and they stop; closed during a reset, it goes at once as well (the port it
    // closes ends the reset's wait).
    LongWork m_readings{
        m_operations, LongWork::WhenClosed::LeaveNow, {}, LongWork::Line::Stretches};
    LongWork m_reset{m_operations, LongWork::WhenClosed::LeaveNow};
    bool m_readingsRunning = false;
    bool m_readingsHeld = false;
    std::unique_ptr<MainWindowMemory> m_memory;
    std::unique_ptr<StatusLine> m_statusLine;
    std::unique_ptr<ReadingLogEntry> m_readingLog;
    std::unique_ptr<TrendEntry> m_trend;
    std::unique_ptr<ReadingListMenu> m_listMenu;
    // Made on first use; it goes before the link it listens to.
    std::unique_ptr<BusTrafficWindow> m_busTraffic;
};

} // namespace velmora
