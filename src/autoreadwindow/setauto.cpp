// The automatic-reading window: its layout, and one operation per button.
#include "autoreadwindow/setauto.h"

#include "autoread/autoreading.h"
#include "autoread/recorddownload.h"
#include "link/prompter.h"
#include "pictures/twips.h"
#include "windowkit/operationscope.h"
#include "windowkit/tooltips.h"
#include "windowkit/writtenfileline.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

namespace velmora {

namespace {

// Inner size and control rectangles in twips: the address and interval boxes on one row, the
// three buttons under them at full width, the progress at the bottom.
constexpr int kInnerWidth = 5520;
constexpr int kInnerHeight = 4020;
// The full-width rows end at 120 + 5280 = 5400, which leaves the left margin's 120 on the right as
// well. Combo1 (3240 + 2160) and Command4 (4440 + 960) end on the same edge, so a new width has to
// move them too.
constexpr TwipsRect kLabel2{120, 180, 960, 300};
constexpr TwipsRect kText1{1110, 120, 1080, 375};
constexpr TwipsRect kLabel1{2400, 180, 840, 300};
constexpr TwipsRect kCombo1{3240, 120, 2160, 375};
constexpr TwipsRect kCommand1{120, 720, 5280, 495};
constexpr TwipsRect kCommand3{120, 1335, 5280, 495};
constexpr TwipsRect kCommand2{120, 1950, 5280, 495};
constexpr TwipsRect kLabel3{120, 2565, 5280, 735};
constexpr TwipsRect kProgressBar1{120, 3420, 3120, 375};
constexpr TwipsRect kLabel4{3300, 3420, 1080, 375};
constexpr TwipsRect kCommand4{4440, 3390, 960, 435};
// The lower edge, 3900 + 330 = 4230, lies below the normal inner height of 4020, so the line fits
// only with the extra height that showWrittenFile() adds.
constexpr TwipsRect kFileLine{120, 3900, 5280, 330};
// The grown window is 4020 + 420 = 4440 twips high, which leaves 210 under the file line.
constexpr int kFileLineRoom = 420;

} // namespace

SetAuto::SetAuto(WindowContext &context, QWidget *parent)
    : QDialog(parent), m_context(context),
      m_download(context.operations, LongWork::WhenClosed::WaitForEnd, [this] {
          // The label that says how far the download came closes with the window.
          if (!m_closedText.isEmpty())
              m_context.prompter.message(std::exchange(m_closedText, QString()));
          // The base class is named because a plain reject() would land in SetAuto::reject(),
          // which asks m_download to close again instead of closing the dialog.
          QDialog::reject();
      })
{
    setObjectName(QStringLiteral("SetAuto"));
    const QFont font = designFont(QStringLiteral("Arial"), 12);
    setFont(font);
    const Twips twips(this);

    Label2 = place(new QLabel(this), twips, kLabel2, "Label2");
    Text1 = place(new QLineEdit(this), twips, kText1, "Text1");
    Label1 = place(new QLabel(this), twips, kLabel1, "Label1");
    Combo1 = place(new QComboBox(this), twips, kCombo1, "Combo1");
    Command1 = place(new QPushButton(this), twips, kCommand1, "Command1");
    Command3 = place(new QPushButton(this), twips, kCommand3, "Command3");
    Command2 = place(new QPushButton(this), twips, kCommand2, "Command2");
    Label3 = place(new QLabel(this), twips, kLabel3, "Label3");
    Label3->setWordWrap(true);
    ProgressBar1 = place(new QProgressBar(this), twips, kProgressBar1, "ProgressBar1");
    ProgressBar1->setTextVisible(false);
    Label4 = place(new QLabel(this), twips, kLabel4, "Label4");
    Command4 = place(new QPushButton(this), twips, kCommand4, "Command4");
    FileLine = place(new WrittenFileLine(this), twips, kFileLine, "FileLine");
    FileLine->setFont(designFont(QStringLiteral("Arial"), 9));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in the address
    // box could press one of them and start an operation.
    for (QPushButton *button : {Command1, Command2, Command3, Command4})
        button->setAutoDefault(false);
    setFixedSize(twips.x(kInnerWidth), twips.y(kInnerHeight));

    connect(Command1, &QPushButton::clicked, this, &SetAuto::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SetAuto::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &SetAuto::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &SetAuto::Command4_Click);
    m_download.setCancelButton(Command4);
    m_download.setDroppedControls({Command1, Command2, Command3, Text1, Combo1});
    m_download.setShowBusy([this](bool on) { showDownloading(on); });
    // Combo1 is still empty here, so retranslate() finds no items to rename; Form_Load() then
    // fills the list and picks the default.
    retranslate();
    Form_Load();
}

void SetAuto::retranslate()
{
    setWindowTitle(tr("Set AutoReading"));
    Label2->setText(tr("Address"));
    Label1->setText(tr("Interval"));
    Command1->setText(tr("Set Auto_Reading Mode"));
    Command3->setText(tr("Delete Data from Readout"));
    Command2->setText(tr("Get Auto_Reading Data"));
    Command4->setText(tr("Cancel"));
    const QStringList intervals = shownIntervalTexts();
    // Items are renamed in place because clearing and refilling the list, as Form_Load() does,
    // would lose the user's chosen interval on a language change.
    for (int i = 0; i < Combo1->count() && i < intervals.size(); ++i)
        Combo1->setItemText(i, intervals.at(i));
    giveTooltips(this, {
                           {"Text1", addressBoxTip()},
                           {"Combo1", tr("How often the readout stores a reading by itself")},
                           {"Command1", tr("Write the chosen interval to the readout")},
                           {"Command3", tr("Delete the readings the readout has stored")},
                           {"Command2", tr("Read the stored readings and save them to a file")},
                           {"Command4", tr("Stop the download")},
                       });
}

void SetAuto::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SetAuto::Form_Load()
{
    Combo1->clear();
    Combo1->addItems(shownIntervalTexts());
    Combo1->setCurrentIndex(kDefaultIntervalIndex);
    Label3->hide();
    ProgressBar1->hide();
    Label4->hide();
    Command4->hide();
    // A context without a mainAddress function leaves the address box empty.
    Text1->setText(m_context.mainAddress ? m_context.mainAddress() : QString());
}

void SetAuto::Command1_Click()
{
    runOperation(m_context.operations, [this] {
        clearProgress();
        // The interval goes by its position in the list, not by its text, so the shown language
        // does not matter; the order of shownIntervalTexts() therefore carries meaning.
        setAutoReadingMode(m_context.link, Text1->text(), Combo1->currentIndex(),
                           m_context.prompter);
    });
}

void SetAuto::Command2_Click()
{
    // Both later steps hold this local by reference: the second fills it, the third reads it. That
    // works only as long as run() is done with them before it returns.
    DownloadResult result;
    m_download.run(
        [this] {
            clearProgress();
            return true;
        },
        [&] {
            DownloadHooks hooks;
            hooks.fileName = [this] {
                return chooseFile(m_context.prompter, recordFileQuestion());
            };
            hooks.progress = [this](const DownloadProgress &progress) { showProgress(progress); };
            // Command4_Click() does not touch the download itself; the request reaches
            // downloadRecords() through this hook.
            hooks.stopRequested = [this] { return m_download.cancelRequest().requested(); };
            result = downloadRecords(m_context.link, m_context.instrument, Text1->text(),
                                     m_context.prompter, hooks);
        },
        [&] {
            showWrittenFile(result.path);
            m_context.tellWritten(result.path);
            // The text is only stored here. The closing callback given to m_download in the
            // constructor shows it and empties it, so it appears once, just before the dialog
            // goes.
            if (m_download.closedWhileRunning())
                m_closedText = downloadClosedText(result);
        });
}

void SetAuto::Command3_Click()
{
    runOperation(m_context.operations, [this] {
        clearProgress();
        deleteStoredRecords(m_context.link, Text1->text(), m_context.prompter);
    });
}

void SetAuto::Command4_Click()
{
    m_download.cancel();
}

void SetAuto::reject()
{
    // Escape and the title bar's close button arrive here too. While the dialog is still visible
    // after this call, QDialog ignores the close event, which keeps the window open until
    // m_download runs its closing callback.
    m_download.close();
}

void SetAuto::showDownloading(bool on)
{
    // Without a visible progress bar Cancel stays hidden even when a run begins; showProgress()
    // brings up both at the first progress report.
    Command4->setVisible(on && ProgressBar1->isVisible());
    Label4->clear();
}

void SetAuto::clearProgress()
{
    Label3->clear();
    Label3->hide();
    ProgressBar1->reset();
    ProgressBar1->hide();
    Label4->clear();
    Label4->hide();
    // An empty path hides the file line and takes the window back to its normal height.
    showWrittenFile(QString());
}

void SetAuto::showWrittenFile(const QString &path)
{
    const Twips twips(this);
    FileLine->setVisible(!path.isEmpty());
    FileLine->showFile(path);
    setFixedSize(twips.x(kInnerWidth),
                 twips.y(kInnerHeight + (path.isEmpty() ? 0 : kFileLineRoom)));
}

void SetAuto::showProgress(const DownloadProgress &progress)
{
    Label3->setText(progress.labelText);
    Label3->show();
    // The range comes first because QProgressBar ignores a value outside its current range: with
    // an old maximum of 10, a received count of 11 would be dropped.
    ProgressBar1->setRange(0, progress.total);
    ProgressBar1->setValue(progress.received);
    ProgressBar1->show();
    Label4->setText(remainingTimeText(progress.elapsedMs, progress.received, progress.total));
    Label4->show();
    // Asking running() keeps a progress report outside a run from bringing the Cancel button back.
    Command4->setVisible(m_download.running());
}

} // namespace velmora
