// The windows' long work against Cancel, Escape and a close of the window while it runs, each
// queued as the window system delivers it (so it meets the input the exchanges hold back): the
// work ends or goes on as the window declared, the window stays or goes (at once, or once the
// work has ended), its controls come back and no operation is left holding the line.
#include "autoreadwindow/setauto.h"
#include "calibrationwindow/calibrationgrid.h"
#include "calibrationwindow/celebration1.h"
#include "grayscalewindow/grayscalechart.h"
#include "link/database.h"
#include "settings/resetsettings.h"
#include "snapshot/snapshotfile.h"
#include "snapshot/snapshotrestore.h"
#include "snapshotwindow/comparerestore.h"
#include "windowkit/operationscope.h"

#include "../mainwindow/form1rig.h"
#include "recordingprompter.h"
#include "simbus.h"
#include "windowsysteminput.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace velmora;

namespace {

enum class Work { LiveReadings, Download, PixelLine, Measuring, Restore, Reset };
enum class Input { Cancel, Escape, Close };
// Where the window is once the work has ended.
enum class WindowAfter { Stays, GoesAtOnce, GoesAtEnd };

// One window with its long work on the in-process simulated bus.
class Scene
{
public:
    virtual ~Scene() = default;
    virtual QWidget *window() = 0;
    // The Cancel (or Stop) button; none where the work has no cancel.
    virtual QWidget *cancelButton() { return nullptr; }
    // Whether an operation holds the line.
    virtual bool lineHeld() = 0;
    virtual sim::Bus &bus() = 0;
    // Starts the work; returns once it has ended.
    virtual void run() = 0;
    // The work is well under way, the moment for the input: at a frame the readouts receive
    // (`atFrame`), or as the window shows the work's progress.
    virtual bool underWay(bool atFrame) { return atFrame; }
    // Called at each frame the readouts receive once the input came (readings that go on are
    // stopped here, where no hold applies).
    virtual void frameAfterInput() {}
    // The work ended before its own end.
    virtual bool stoppedEarly() = 0;
    // What the window shows that is not as it should be once the work has ended.
    virtual QStringList unsettled() = 0;
};

QStringList notEnabled(const QList<QWidget *> &controls)
{
    QStringList names;
    for (const QWidget *control : controls) {
        if (!control->isEnabled())
            names.append(control->objectName() + QStringLiteral(" disabled"));
    }
    return names;
}

// Live readings or the reset of all settings in the main window, on a readout at 1.
class MainWindowScene : public Scene
{
public:
    explicit MainWindowScene(Work work) : m_work(work), m_rig(fastBus({1}))
    {
        m_rig.form.setPrompter(&m_prompter);
        m_rig.form.show();
        m_rig.openPort();
        m_rig.form.TestNo->setText(QStringLiteral("1"));
    }
    QWidget *window() override { return &m_rig.form; }
    QWidget *cancelButton() override
    {
        return m_work == Work::LiveReadings ? m_rig.form.Command2 : nullptr;
    }
    bool lineHeld() override { return m_rig.form.operations().busy(); }
    sim::Bus &bus() override { return m_rig.bus; }
    void run() override
    {
        if (m_work == Work::LiveReadings)
            m_rig.form.Command2->click();
        else
            m_rig.form.ResetSetting->trigger();
    }
    void frameAfterInput() override
    {
        if (m_work == Work::LiveReadings && ++m_framesAfter == 3 &&
            m_rig.form.Command2->text() == QStringLiteral("Stop"))
            m_rig.form.Command2->click();
    }
    bool stoppedEarly() override
    {
        if (m_work == Work::LiveReadings)
            return m_rig.form.List1->count() == 1;
        return m_prompter.messages().value(0) == kResetFailedText;
    }
    QStringList unsettled() override
    {
        QStringList wrong = notEnabled(
            {m_rig.form.Command1, m_rig.form.Command2, m_rig.form.Command4, m_rig.form.TestNo});
        if (m_rig.form.Command2->text() != QStringLiteral("Immediate Reading"))
            wrong.append(QStringLiteral("Command2 reads ") + m_rig.form.Command2->text());
        return wrong;
    }

private:
    const Work m_work;
    // The reset's two questions are answered Yes.
    RecordingPrompter m_prompter{{true, true}};
    Form1Rig m_rig;
    int m_framesAfter = 0;
};

// What the main window hands a window it opens, over readouts at 5.
struct Surroundings
{
    explicit Surroundings(int type = 1, bool lineTiming = false) : sim({5}, type, lineTiming) {}
    SimBus sim;
    RecordingPrompter prompter;
    OperationTracker tracker{sim.link, &prompter};
    WindowContext context{sim.link, sim.instrument, prompter, tracker,
                          [] { return QStringLiteral("5"); }};
};

// The download of 600 stored records.
class DownloadScene : public Scene
{
public:
    DownloadScene()
    {
        m_at.sim.bus().readout(5)->setRing(1000, 0, 600);
        m_at.prompter.answerFile(m_dir.filePath(QStringLiteral("records.mdb")));
        m_window.show();
    }
    QWidget *window() override { return &m_window; }
    QWidget *cancelButton() override { return m_window.Command4; }
    bool lineHeld() override { return m_at.tracker.busy(); }
    sim::Bus &bus() override { return m_at.sim.bus(); }
    void run() override { m_window.Command2->click(); }
    bool underWay(bool) override { return m_window.ProgressBar1->value() >= 3; }
    bool stoppedEarly() override
    {
        Database db;
        return db.open(m_dir.filePath(QStringLiteral("records.mdb"))) &&
               db.openRecordset(QStringLiteral("data")).rows.size() < 600;
    }
    QStringList unsettled() override
    {
        QStringList wrong = notEnabled({m_window.Command1, m_window.Command2, m_window.Command3,
                                        m_window.Text1, m_window.Combo1});
        if (m_window.Command4->isVisible())
            wrong.append(QStringLiteral("Cancel shown"));
        return wrong;
    }

private:
    QTemporaryDir m_dir;
    Surroundings m_at;
    SetAuto m_window{m_at.context};
};

// A pixel line of 600 pixels at the line's own pace (a little over a second).
class PixelLineScene : public Scene
{
public:
    PixelLineScene() : m_at(2, true)
    {
        m_at.context.direction = QStringLiteral("X");
        m_at.sim.bus().readout(5)->setPixelCount(600);
    }
    QWidget *window() override { return &m_window; }
    QWidget *cancelButton() override { return m_window.Command3; }
    bool lineHeld() override { return m_at.tracker.busy(); }
    sim::Bus &bus() override { return m_at.sim.bus(); }
    void run() override
    {
        m_window.show();
        m_window.Form_Activate();
    }
    bool underWay(bool) override
    {
        return m_window.Command3->isVisible() && m_window.Progress->value() >= 100;
    }
    bool stoppedEarly() override { return m_window.grayData().count() == 0; }
    QStringList unsettled() override
    {
        QStringList wrong;
        if (m_window.Command3->isVisible() || m_window.Progress->isVisible())
            wrong.append(QStringLiteral("progress shown"));
        if (!m_window.PixelReadout->isVisible())
            wrong.append(QStringLiteral("pixel readout hidden"));
        return wrong;
    }

private:
    Surroundings m_at;
    GrayScaleChart m_window{m_at.context};
};

// The cell button of the calibration window, which measures the X direction.
class MeasuringScene : public Scene
{
public:
    MeasuringScene() : m_at(3)
    {
        m_at.context.direction = QStringLiteral("X");
        m_window = std::make_unique<Celebration1>(m_at.context, m_folder.path());
        m_window->show();
    }
    QWidget *window() override { return m_window.get(); }
    bool lineHeld() override { return m_at.tracker.busy(); }
    sim::Bus &bus() override { return m_at.sim.bus(); }
    void run() override
    {
        m_window->DBGrid1->setCurrentIndex(measured());
        m_window->DBGrid1_ButtonClick(2);
    }
    bool stoppedEarly() override { return measured().data().toString().isEmpty(); }
    QStringList unsettled() override
    {
        return notEnabled({m_window->Command1, m_window->Command2, m_window->Command3,
                           m_window->Command4, m_window->Command5, m_window->Text1});
    }

private:
    QModelIndex measured() const { return m_window->model()->index(0, 2); }

    QTemporaryDir m_folder;
    Surroundings m_at;
    std::unique_ptr<Celebration1> m_window;
};

// The restore of a settings file saved before the readout's X offset changed.
class RestoreScene : public Scene
{
public:
    RestoreScene()
    {
        const QString path = m_dir.filePath(QStringLiteral("settings.json"));
        const std::optional<Snapshot> saved =
            readSnapshot(m_at.sim.link, m_at.sim.instrument, "5", m_at.prompter);
        QString reason;
        if (!saved || !writeSnapshotFile(path, *saved, &reason))
            qFatal("no settings file to restore");
        m_at.sim.bus().readout(5)->setOffset(sim::Axis::X, 1.5);
        m_window.show();
        m_window.openFile(path);
        m_at.prompter = RecordingPrompter({true});
    }
    QWidget *window() override { return &m_window; }
    bool lineHeld() override { return m_at.tracker.busy(); }
    sim::Bus &bus() override { return m_at.sim.bus(); }
    void run() override { m_window.Command3_Click(); }
    bool stoppedEarly() override { return m_at.sim.bus().readout(5)->offset(sim::Axis::X) != 0.0; }
    QStringList unsettled() override
    {
        return notEnabled(
            {m_window.Command1, m_window.Command2, m_window.Command3, m_window.Command4});
    }

private:
    QTemporaryDir m_dir;
    Surroundings m_at;
    CompareRestore m_window{m_at.context};
};

std::unique_ptr<Scene> sceneOf(Work work)
{
    switch (work) {
    case Work::LiveReadings:
    case Work::Reset:
        return std::make_unique<MainWindowScene>(work);
    case Work::Download:
        return std::make_unique<DownloadScene>();
    case Work::PixelLine:
        return std::make_unique<PixelLineScene>();
    case Work::Measuring:
        return std::make_unique<MeasuringScene>();
    case Work::Restore:
        return std::make_unique<RestoreScene>();
    }
    return nullptr;
}

// Notes whether an operation still held the line when the window was hidden.
class HideWatch : public QObject
{
public:
    explicit HideWatch(Scene &scene) : m_scene(scene) { scene.window()->installEventFilter(this); }
    bool hidden = false;
    bool hiddenWhileHeld = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_scene.window() && event->type() == QEvent::Hide && !hidden) {
            hidden = true;
            hiddenWhileHeld = m_scene.lineHeld();
        }
        return false;
    }

private:
    Scene &m_scene;
};

} // namespace

Q_DECLARE_METATYPE(Work)
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(WindowAfter)

class TestLongWork : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void inputWhileTheWorkRuns_data();
    void inputWhileTheWorkRuns();
};

void TestLongWork::inputWhileTheWorkRuns_data()
{
    QTest::addColumn<Work>("work");
    QTest::addColumn<Input>("input");
    QTest::addColumn<bool>("stops");
    QTest::addColumn<WindowAfter>("window");

    // Stop ends the readings after the reading in flight; Escape means nothing in the main
    // window and is held back; a close stops them and the window goes at once.
    QTest::newRow("live readings, Stop")
        << Work::LiveReadings << Input::Cancel << true << WindowAfter::Stays;
    QTest::newRow("live readings, Escape")
        << Work::LiveReadings << Input::Escape << false << WindowAfter::Stays;
    QTest::newRow("live readings, close")
        << Work::LiveReadings << Input::Close << true << WindowAfter::GoesAtOnce;
    // The download keeps what it received; closed, it closes its file before the window goes.
    QTest::newRow("download, Cancel")
        << Work::Download << Input::Cancel << true << WindowAfter::Stays;
    QTest::newRow("download, Escape")
        << Work::Download << Input::Escape << true << WindowAfter::Stays;
    QTest::newRow("download, close")
        << Work::Download << Input::Close << true << WindowAfter::GoesAtEnd;
    // The pixel line: closed, the window goes at once without waiting for the rest of the line.
    QTest::newRow("pixel line, Cancel")
        << Work::PixelLine << Input::Cancel << true << WindowAfter::Stays;
    QTest::newRow("pixel line, Escape")
        << Work::PixelLine << Input::Escape << true << WindowAfter::Stays;
    QTest::newRow("pixel line, close")
        << Work::PixelLine << Input::Close << true << WindowAfter::GoesAtOnce;
    // No Cancel: Escape, which closes these windows otherwise, is held back; a close lets the
    // window go at once and the work ends by itself.
    QTest::newRow("measuring, Escape")
        << Work::Measuring << Input::Escape << false << WindowAfter::Stays;
    QTest::newRow("measuring, close")
        << Work::Measuring << Input::Close << false << WindowAfter::GoesAtOnce;
    QTest::newRow("restore, Escape")
        << Work::Restore << Input::Escape << false << WindowAfter::Stays;
    QTest::newRow("restore, close")
        << Work::Restore << Input::Close << false << WindowAfter::GoesAtOnce;
    // The main window closed during the reset closes the port, which ends the reset.
    QTest::newRow("reset, Escape") << Work::Reset << Input::Escape << false << WindowAfter::Stays;
    QTest::newRow("reset, close") << Work::Reset << Input::Close << true << WindowAfter::GoesAtOnce;
}

void TestLongWork::inputWhileTheWorkRuns()
{
    QFETCH(Work, work);
    QFETCH(Input, input);
    QFETCH(bool, stops);
    QFETCH(WindowAfter, window);

    const std::unique_ptr<Scene> scene = sceneOf(work);
    QWidget *const top = scene->window();
    // The pixel line's window reads as it is first shown.
    if (top->isVisible())
        QVERIFY(QTest::qWaitForWindowExposed(top));
    HideWatch watch(*scene);

    bool given = false;
    bool heldWhenGiven = false;
    const auto giveInput = [&](bool atFrame) {
        if (given) {
            if (atFrame)
                scene->frameAfterInput();
            return;
        }
        if (!scene->underWay(atFrame))
            return;
        given = true;
        heldWhenGiven = scene->lineHeld();
        switch (input) {
        case Input::Cancel:
            userClick(scene->cancelButton());
            break;
        case Input::Escape:
            userKey(scene->cancelButton() ? scene->cancelButton() : top, Qt::Key_Escape);
            break;
        case Input::Close:
            userClose(top);
            break;
        }
    };
    // At a frame, or as the work shows its progress.
    const QMetaObject::Connection atFrame =
        connect(&scene->bus(), &sim::Bus::frameReceived, this, [&] { giveInput(true); });
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!given)
            giveInput(false);
    });
    poll.start();
    scene->run();
    poll.stop();
    disconnect(atFrame);

    QVERIFY(given);
    QVERIFY(heldWhenGiven);
    // Nothing is left running.
    QVERIFY(!scene->lineHeld());
    QCOMPARE(scene->stoppedEarly(), stops);
    QCOMPARE(top->isVisible(), window == WindowAfter::Stays);
    QCOMPARE(watch.hidden, window != WindowAfter::Stays);
    if (window != WindowAfter::Stays)
        QCOMPARE(watch.hiddenWhileHeld, window == WindowAfter::GoesAtOnce);
    else
        QCOMPARE(scene->unsettled(), QStringList());
}

QTEST_MAIN(TestLongWork)
#include "tst_longwork.moc"
