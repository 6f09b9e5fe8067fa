// The main window's controls, menus and layout; its handlers are in form1handlers.cpp.
#include "mainwindow/form1.h"

#include "link/instrument.h"
#include "link/linenote.h"
#include "link/translated.h"

#include "mainwindow/bustraffic.h"
#include "mainwindow/languagemenu.h"
#include "mainwindow/mainwindowmemory.h"
#include "mainwindow/portcombo.h"
#include "mainwindow/readinglistmenu.h"
#include "mainwindow/readinglogentry.h"
#include "mainwindow/statusline.h"
#include "mainwindow/trendentry.h"
#include "pictures/twips.h"
#include "readings/livereadings.h"
#include "windowkit/messageboxprompter.h"
#include "windowkit/tooltips.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace velmora {

namespace {

// Inner size of the window at design, in twips.
constexpr int kInnerWidth = 10365;
// Twips are 1/1440 inch, so at 96 dpi one pixel is 15 twips and the 10365 x 7920 design comes to
// 691 x 528 pixels, without the menu bar.
constexpr int kInnerHeight = 7920;

// A check box placed apart from its caption: the box grows to the indicator the style draws
// (about its designed centre), and the caption starts a few pixels right of it, keeping its
// own right edge, so under any style neither covers the other.
void fitBoxBeforeCaption(QCheckBox *box, QLabel *caption)
{
    constexpr int kGap = 4;
    const QSize wanted = box->sizeHint();
    QRect at = box->geometry();
    if (wanted.width() > at.width())
        at.setWidth(wanted.width());
    if (wanted.height() > at.height()) {
        at.moveTop(at.top() - (wanted.height() - at.height()) / 2);
        at.setHeight(wanted.height());
    }
    box->setGeometry(at);
    QRect captionAt = caption->geometry();
    if (captionAt.left() < at.right() + 1 + kGap)
        captionAt.setLeft(at.right() + 1 + kGap);
    caption->setGeometry(captionAt);
}

} // namespace

Form1::Form1(QWidget *parent)
    : QMainWindow(parent),
      m_ownPrompter(std::make_unique<MessageBoxPrompter>(this, rememberedFolders())),
      m_notedPrompter(*m_ownPrompter, m_link), m_prompter(&m_notedPrompter),
      m_operations(m_link, m_prompter)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("VELMORA V" VELMORA_VERSION));
    buildControls();
    buildMenus();
    retranslate();
    connectHandlers();
    declareLiveReadings();
    // The inner size excludes the menu bar, as the layout's lengths are measured inside it.
    const Twips twips(this);
    const QSize inner(twips.x(kInnerWidth), twips.y(kInnerHeight));
    menuBar()->ensurePolished();
    resize(inner.width(), inner.height() + menuBar()->heightForWidth(inner.width()));
    layout()->activate();
    resize(size() + inner - centralWidget()->size());
    Form_Load();
    buildParts();
}

// Every window's file dialog opens where the same kind of file was last chosen, as the
// memory between starts keeps it (nothing is kept until the window remembers).
FolderMemory Form1::rememberedFolders()
{
    return {[this](const QString &filter) {
                return m_memory ? m_memory->folders().folder(filter) : QString();
            },
            [this](const QString &filter, const QString &folder) {
                if (m_memory)
                    m_memory->folders().used(filter, folder);
            }};
}

// A window that is deleted without being closed gets no closeEvent, so the link is detached here
// too. The body runs before the members go, and m_madePort, declared after m_link, is destroyed
// before it.
Form1::~Form1()
{
    // The link must not keep pointing at a port that goes away with this window.
    m_link.setPort(nullptr);
}

void Form1::buildControls()
{
    const Twips twips(this);
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form1Inner"));
    setCentralWidget(central);
    central->installEventFilter(this);

    const QFont windowFont = designFont(QStringLiteral("Arial"), 10.5);
    const QFont controlFont = designFont(QStringLiteral("Arial"), 12);
    setFont(windowFont);

    Frame3 = place(new QGroupBox(central), twips, {120, 0, 10095, 855}, "Frame3");
    Option1 = place(new QRadioButton(Frame3), twips, {360, 360, 1455, 255}, "Option1");
    Option2 = place(new QRadioButton(Frame3), twips, {2280, 360, 1815, 255}, "Option2");
    Option3 = place(new QRadioButton(Frame3), twips, {4440, 360, 2055, 255}, "Option3");
    Option4 = place(new QRadioButton(Frame3), twips, {6960, 360, 2295, 255}, "Option4");

    Frame1 = place(new QGroupBox(central), twips, {120, 840, 10095, 975}, "Frame1");
    Label2 = place(new QLabel(Frame1), twips, {720, 360, 1470, 405}, "Label2");
    Combo1 = place(new PortCombo(Frame1), twips, {2280, 360, 1935, 390}, "Combo1");
    Command1 = place(new QPushButton(Frame1), twips, {6600, 360, 2415, 495}, "Command1");
    // The box and its caption apart: the caption wraps onto two lines between the list and
    // the button.
    EchoCheck = place(new QCheckBox(Frame1), twips, {4380, 420, 255, 285}, "EchoCheck");
    EchoLabel = place(new QLabel(Frame1), twips, {4650, 300, 1890, 600}, "EchoLabel");
    EchoLabel->setWordWrap(true);
    EchoLabel->setBuddy(EchoCheck);
    EchoLabel->setFont(designFont(QStringLiteral("Arial"), 9));
    // The style decides the size of the box's indicator: the box and its caption are fitted
    // again when the style changes.
    fitBoxBeforeCaption(EchoCheck, EchoLabel);
    EchoCheck->installEventFilter(this);

    Frame2 = place(new QGroupBox(central), twips, {120, 1920, 10095, 975}, "Frame2");
    Command4 = place(new QPushButton(Frame2), twips, {240, 360, 1995, 465}, "Command4");
    Label1[0] = place(new QLabel(Frame2), twips, {2400, 480, 1725, 330}, "Label1_0");
    NoList = place(new QLabel(Frame2), twips, {4200, 480, 4575, 375}, "NoList");

    Label3 = place(new QLabel(central), twips, {120, 3120, 1575, 375}, "Label3");
    TestNo = place(new QLineEdit(central), twips, {1680, 3120, 1815, 405}, "TestNo");
    Command2 = place(new QPushButton(central), twips, {6840, 3000, 2415, 495}, "Command2");
    Label1[1] = place(new QLabel(central), twips, {120, 3720, 1365, 330}, "Label1_1");
    List1 = place(new QListWidget(central), twips, {1680, 3720, 5325, 1260}, "List1");
    List1->setFont(fixedFont(10));
    // Every row has the first line's size, so one more reading costs the same after a week
    // of them as after a minute: nothing is measured again but the new row. A longer line (the
    // port-lost line with its reason) is cut with "..." in its row, and its whole text is its
    // tip and what Copy takes.
    List1->setUniformItemSizes(true);
    List1->setTextElideMode(Qt::ElideRight);

    for (QWidget *w :
         std::initializer_list<QWidget *>{Label2, Combo1, Command1, Command4, Label1[0], NoList,
                                          Label3, TestNo, Command2, Label1[1]})
        w->setFont(controlFont);
}

void Form1::buildMenus()
{
    // Made once, without texts: retranslate() gives every menu and entry its caption.
    auto entry = [](QMenu *menu, const char *name) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        return action;
    };
    auto menu = [this](const char *name) {
        QMenu *m = menuBar()->addMenu(QString());
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };

    Settings = menu("Settings");
    ChangeAddress = entry(Settings, "ChangeAddress");
    WireSetting = entry(Settings, "WireSetting");
    offset = entry(Settings, "offset");
    OS = entry(Settings, "OS");
    fz = entry(Settings, "fz");
    ClockSetting = entry(Settings, "ClockSetting");
    ResetSetting = entry(Settings, "ResetSetting");
    SaveAllSettings = entry(Settings, "SaveAllSettings");
    CompareRestoreSettings = entry(Settings, "CompareRestoreSettings");
    ServiceReport = entry(Settings, "ServiceReport");

    Readings = menu("Readings");
    ImmediateReading = entry(Readings, "ImmediateReading");
    AutomaticReading = entry(Readings, "AutomaticReading");
    X_GrayScale_Data = entry(Readings, "X_GrayScale_Data");
    Y_GrayScale_Data = entry(Readings, "Y_GrayScale_Data");
    Z1_GrayScale_Data = entry(Readings, "Z1_GrayScale_Data");
    Z2_GrayScale_Data = entry(Readings, "Z2_GrayScale_Data");
    Readings->addSeparator();
    BusTraffic = entry(Readings, "BusTraffic");
    BusTraffic->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));

    cal = menu("cal");
    XD = entry(cal, "XD");
    YD = entry(cal, "YD");
    ZD = entry(cal, "ZD");
    SL = entry(cal, "SL");

    // Help opens the help window from its menu, which ends with the language the texts are
    // shown in; Quit is a command of the menu bar itself, without a drop-down.
    HelpMenu = menu("Help");
    Help = entry(HelpMenu, "Help");
    HelpMenu->addSeparator();
    Languages = new LanguageMenu(HelpMenu);
    HelpMenu->addMenu(Languages);
    Quit = menuBar()->addAction(QString());
    Quit->setObjectName(QStringLiteral("Quit"));
}

void Form1::retranslate()
{
    Frame3->setTitle(tr("Instrument Type"));
    Option1->setText(tr("Type 1"));
    Option2->setText(tr("Type 2"));
    Option3->setText(tr("Type 3"));
    Option4->setText(tr("Type 4"));
    Frame1->setTitle(tr("CommPort"));
    Label2->setText(tr("CommPort"));
    EchoCheck->setAccessibleName(echoSettingText());
    EchoLabel->setText(echoSettingText());
    Frame2->setTitle(tr("Search CCD"));
    Command4->setText(tr("Search CCD"));
    Label1[0]->setText(tr("CCD List:"));
    Label3->setText(tr("CCD Address"));
    Label1[1]->setText(tr("Value:"));
    showButtonCaptions();
    giveTooltips(
        this, {
                  {"Option1", tr("Instrument with X and Y directions")},
                  {"Option2", tr("Instrument with X and Y directions and a Y stitching location")},
                  {"Option3", tr("Three-direction instrument: X, Y and Z with its two sensors")},
                  {"Option4", tr("Instrument with the X direction only")},
                  {"Combo1", tr("The serial port the readouts are on")},
                  {"Command1", tr("Open or close the chosen serial port")},
                  {"EchoCheck", tr("Take off the converter's echo of what this program sends")},
                  {"Command4", tr("Look for readouts at every address, 1 to 249")},
                  {"TestNo", addressBoxTip()},
                  {"Command2", tr("Start or stop reading the readout at the address")},
                  {"List1", tr("The readings of the readout")},
              });

    Settings->setTitle(tr("Settings"));
    ChangeAddress->setText(tr("Change Address"));
    WireSetting->setText(tr("Parameter Setting"));
    offset->setText(tr("Offset Setting"));
    OS->setText(tr("Reference Setting"));
    ClockSetting->setText(tr("Clock Setting"));
    ResetSetting->setText(tr("Reset Setting"));
    SaveAllSettings->setText(tr("Save All Settings..."));
    CompareRestoreSettings->setText(tr("Compare and Restore Settings..."));
    ServiceReport->setText(tr("Service Report..."));
    Readings->setTitle(tr("Readings"));
    ImmediateReading->setText(tr("Immediate Reading"));
    AutomaticReading->setText(tr("Automatic Readings"));
    X_GrayScale_Data->setText(tr("X-GrayScale-Data"));
    Y_GrayScale_Data->setText(tr("Y-GrayScale-Data"));
    Z1_GrayScale_Data->setText(tr("Z1-GrayScale-Data"));
    Z2_GrayScale_Data->setText(tr("Z2-GrayScale-Data"));
    BusTraffic->setText(tr("Bus Traffic"));
    cal->setTitle(tr("Calibration"));
    XD->setText(tr("X Direction"));
    YD->setText(tr("Y Direction"));
    ZD->setText(tr("Z Direction"));
    SL->setText(tr("Stitching Location"));
    fz->setText(translated("Instrument", invertWindowTitle(m_instrument)));
    HelpMenu->setTitle(tr("Help"));
    Help->setText(tr("Help Contents"));
    Quit->setText(tr("Quit"));
    // The parts made after the first call.
    if (m_statusLine) {
        m_statusLine->retranslate();
        m_readingLog->retranslate();
        m_trend->retranslate();
        m_listMenu->retranslate();
    }
}

void Form1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void Form1::connectHandlers()
{
    connect(Option1, &QRadioButton::clicked, this, [this] { Option_Click(1); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option_Click(2); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option_Click(3); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option_Click(4); });
    connect(Combo1, &PortCombo::aboutToShowPopup, this, &Form1::ComboList);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(EchoCheck, &QCheckBox::toggled, this, [this](bool on) { m_link.setEchoTakenOff(on); });
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(TestNo, &QLineEdit::returnPressed, this, &Form1::TestNo_KeyEnter);
    connect(BusTraffic, &QAction::triggered, this, &Form1::BusTraffic_Click);

    const std::pair<QAction *, MenuWindow> checked[] = {
        {ChangeAddress, MenuWindow::ChangeAddress},
        {WireSetting, MenuWindow::WireSetting},
        {offset, MenuWindow::Offset},
        {OS, MenuWindow::Reference},
        {fz, MenuWindow::InvertSwap},
        {ClockSetting, MenuWindow::Clock},
        {AutomaticReading, MenuWindow::AutomaticReading},
        {SL, MenuWindow::StitchingLocation},
        {SaveAllSettings, MenuWindow::SaveAllSettings},
        {CompareRestoreSettings, MenuWindow::CompareRestoreSettings},
        {ServiceReport, MenuWindow::ServiceReport},
    };
    for (const auto &[action, window] : checked) {
        const MenuWindow w = window;
        connect(action, &QAction::triggered, this, [this, w] {
            if (portCheck())
                openMenuWindow(w);
        });
    }
    connect(ResetSetting, &QAction::triggered, this, &Form1::ResetSetting_Click);
    connect(ImmediateReading, &QAction::triggered, this, &Form1::Command2_Click);
    connect(X_GrayScale_Data, &QAction::triggered, this, [this] { grayScaleEntry("X"); });
    connect(Y_GrayScale_Data, &QAction::triggered, this, [this] { grayScaleEntry("Y"); });
    connect(Z1_GrayScale_Data, &QAction::triggered, this, [this] { grayScaleEntry("Z1"); });
    connect(Z2_GrayScale_Data, &QAction::triggered, this, [this] { grayScaleEntry("Z2"); });
    connect(XD, &QAction::triggered, this, [this] { calibrationEntry("X"); });
    connect(YD, &QAction::triggered, this, [this] { calibrationEntry("Y"); });
    connect(ZD, &QAction::triggered, this, [this] { calibrationEntry("Z"); });
    connect(Help, &QAction::triggered, this, &Form1::Help_Click);
    connect(Quit, &QAction::triggered, this, &Form1::Quit_Click);
}

void Form1::Form_Load()
{
    Option1->setChecked(true);
    Option_Click(1);
    m_instrument = Instrument{1};
    NoList->clear();
    // The system's port list takes longer than the rest of the window together: it is filled
    // once the window has been painted (listPortsAtStart).
    if (isUserEdition())
        cal->menuAction()->setVisible(false);
}

void Form1::listPortsAtStart()
{
    if (!m_portsAtStartPending)
        return;
    // Cleared before the work starts, so a second call returns at once, and a choosePort made from
    // here on acts directly instead of leaving a choice that nothing would pick up.
    m_portsAtStartPending = false;
    // A port remembered from the last run, or else a name offered or typed meanwhile, stays
    // chosen; otherwise the first port is.
    const bool chosen = !Combo1->currentText().isEmpty();
    // Whether the box held a name was noted just before this, because filling an empty combo box
    // can by itself make its first item current.
    ComboList();
    // Both waiting values are taken out and left empty, so the callback can run once at the most
    // and is not kept after this call.
    const QString remembered = std::exchange(m_portToChoose, QString());
    const std::function<void()> then = std::exchange(m_whenPortChosen, nullptr);
    if (!remembered.isEmpty() && selectPort(remembered, then))
        return;
    // Reached when no name was waiting or the waiting one could not be chosen. With an empty box
    // and two ports listed, index 0 is taken; a box that already held a name keeps it.
    if (!chosen && Combo1->count() > 0)
        Combo1->setCurrentIndex(0);
}

void Form1::choosePort(const QString &name, std::function<void()> chosen)
{
    if (!m_portsListed && m_portsAtStartPending) {
        // Only one choice can wait: a second call before the ports are listed replaces both the
        // name and the callback of the first.
        m_portToChoose = name;
        m_whenPortChosen = std::move(chosen);
        return;
    }
    // The list is refreshed first, so a port plugged in since the last listing can be found. The
    // result is not used: for a missing port selectPort changes nothing and does not run the
    // callback.
    ComboList();
    selectPort(name, chosen);
}

bool Form1::selectPort(const QString &name, const std::function<void()> &chosen)
{
    // findText compares the whole text with its case by default, so "com3" does not find a listed
    // "COM3".
    const int index = Combo1->findText(name);
    if (index >= 0)
        Combo1->setCurrentIndex(index);
    else if (QFileInfo::exists(name))
        // A device typed by its path (a converter's stable name, a pseudo-terminal): the list
        // does not show it, the box takes it as typed.
        Combo1->setEditText(name);
    else
        return false;
    // Runs after the box shows the new port, because the callback may change settings that belong
    // to that port, such as its echo, and the status line stores them under the name in the box.
    // An empty callback is allowed.
    if (chosen)
        chosen();
    return true;
}

void Form1::Option_Click(int type)
{
    if (type < 1 || type > 4)
        return;
    m_instrument = Instrument{type};
    const Instrument &instrument = m_instrument;
    fz->setText(translated("Instrument", invertWindowTitle(instrument)));
    Z1_GrayScale_Data->setVisible(instrument.hasZ());
    Z2_GrayScale_Data->setVisible(instrument.hasZ());
    Y_GrayScale_Data->setVisible(instrument.hasY());
    YD->setVisible(instrument.hasY());
    ZD->setVisible(instrument.hasZ());
    SL->setVisible(instrument.hasStitching());
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EchoCheck && event->type() == QEvent::StyleChange)
        fitBoxBeforeCaption(EchoCheck, EchoLabel);
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        Form_Resize();
    if (watched == centralWidget() && event->type() == QEvent::Paint && !m_firstPaintSeen) {
        m_firstPaintSeen = true;
        // Right after the first picture has gone to the screen.
        QTimer::singleShot(0, this, [this] {
            listPortsAtStart();
            emit firstShown();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Form1::event(QEvent *event)
{
    // Every modal window opened while the readings wait (a dialog of the menus, a message box,
    // a file dialog) runs inside that wait and blocks this window until it closes.
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) && m_live &&
        m_live->isRunning()) {
        const bool held = type == QEvent::WindowBlocked;
        m_live->setHeld(held);
        readingsHeld(held);
    }
    return QMainWindow::event(event);
}

void Form1::Form_Resize()
{
    if (isMinimized())
        return;
    const Twips twips(this);
    // At 15 twips a pixel and the design size, List1 starts at 112, 248 and is given 691 - 112 -
    // 24 = 555 by 528 - 248 - 12 = 268 pixels.
    const QSize inner = centralWidget()->size();
    // A window too small for the margins leaves the list and the label empty rather than
    // giving them a negative size.
    List1->resize(qMax(0, inner.width() - List1->x() - twips.x(360)),
                  qMax(0, inner.height() - List1->y() - twips.y(180)));
    // Only the width is worked out, from Frame2, which is not resized here: 673 - 280 - 12 = 381
    // pixels at the design size.
    NoList->resize(qMax(0, Frame2->width() - NoList->x() - twips.x(180)), NoList->height());
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The windows beside this one are windows of their own: they close with it.
    m_trend->closeWindow();
    m_readings.close();
    m_reset.close();
    closePort();
    if (m_busTraffic)
        m_busTraffic->close();
    event->accept();
}

} // namespace velmora
