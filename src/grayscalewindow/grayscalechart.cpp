// The grayscale chart window.
#include "grayscalewindow/grayscalechart.h"

#include "grayscale/grayread.h"
#include "grayscale/graysave.h"
#include "link/link.h"
#include "link/prompter.h"
#include "ops/filereplace.h"
#include "pictures/graypicture.h"
#include "pictures/grayplot.h"
#include "pictures/twips.h"
#include "windowkit/operationscope.h"
#include "windowkit/tooltips.h"
#include "windowkit/writtenfileline.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace velmora {

namespace {

// The window's layout in twips; the chart reaches from its top to the window's bottom edge.
constexpr int kFormWidth = 13500;
constexpr int kFormHeight = 9000;
constexpr TwipsRect kLabel1{120, 60, 9120, 780};
constexpr TwipsRect kCommand1{9480, 120, 1815, 420};
constexpr TwipsRect kCommand2{11415, 120, 1815, 420};
constexpr TwipsRect kProgress{9480, 600, 3750, 255};
// The bar, its text and, while the line arrives, Cancel side by side: the text never covers
// the bar, and holds the longest line's count ("40013 of 40013, 42 s left") whole.
constexpr TwipsRect kProgressBar{9480, 600, 600, 255};
constexpr TwipsRect kProgressText{10140, 570, 2130, 315};
constexpr TwipsRect kCommand3{12300, 570, 930, 315};
constexpr TwipsRect kTChart1{0, kFormHeight - kGrayChartHeight, kGrayChartWidth, kGrayChartHeight};
// Once a save has written a file, its line sits under the hint and the chart below it.
constexpr TwipsRect kFileLine{120, 870, 13260, 285};

} // namespace

GrayScaleChart::GrayScaleChart(WindowContext &context, QWidget *parent)
    : QDialog(parent), m_context(context),
      m_read(context.operations, LongWork::WhenClosed::LeaveNow, [this] { QDialog::reject(); })
{
    const Twips twips(this);
    resize(twips.x(kFormWidth), twips.y(kFormHeight));
    const QFont font = designFont(QStringLiteral("Arial"), 9);

    Label1 = place(new QLabel(this), twips, kLabel1, "Label1");
    Label1->setFont(font);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command1 = place(new QPushButton(this), twips, kCommand1, "Command1");
    Command2 = place(new QPushButton(this), twips, kCommand2, "Command2");
    Command1->setFont(font);
    Command2->setFont(font);
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);
    Progress = place(new QProgressBar(this), twips, kProgressBar, "Progress");
    Progress->setFont(font);
    Progress->setTextVisible(false);
    Progress->hide();
    ProgressText = place(new QLabel(this), twips, kProgressText, "ProgressText");
    ProgressText->setFont(font);
    ProgressText->hide();
    PixelReadout = place(new QLabel(this), twips, kProgress, "PixelReadout");
    PixelReadout->setFont(font);
    Command3 = place(new QPushButton(this), twips, kCommand3, "Command3");
    Command3->setFont(font);
    Command3->setAutoDefault(false);
    Command3->hide();
    TChart1 = place(new GrayPlot(this), twips, kTChart1, "TChart1");
    FileLine = place(new WrittenFileLine(this), twips, kFileLine, "FileLine");
    FileLine->setFont(font);

    retranslate();
    connect(Command1, &QPushButton::clicked, this, &GrayScaleChart::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &GrayScaleChart::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &GrayScaleChart::Command3_Click);
    m_read.setCancelButton(Command3);
    m_read.setShowBusy([this](bool on) {
        // The saves come back once the read's outcome says whether there is a line to save.
        if (on) {
            Command1->setEnabled(false);
            Command2->setEnabled(false);
            return;
        }
        Progress->hide();
        ProgressText->hide();
        Command3->hide();
        Command3->setEnabled(true);
        PixelReadout->show();
    });
    // Off the curve the readout shows the read's outcome again.
    connect(TChart1, &GrayPlot::pointed, PixelReadout, [this](const QString &pixel) {
        PixelReadout->setText(pixel.isEmpty() ? m_outcome : pixel);
    });
}

void GrayScaleChart::retranslate()
{
    setWindowTitle(tr("Gray Scale Graph"));
    Command1->setText(tr("Save Graph"));
    Command2->setText(tr("Save Data"));
    Command3->setText(tr("Cancel"));
    // The hint shows once the window has opened.
    if (m_activated)
        Label1->setText(hintText());
    giveTooltips(
        this, {
                  {"Command1", tr("Save the chart as a picture")},
                  {"Command2", tr("Save the gray values to a file")},
                  {"Command3", tr("Stop reading the pixels")},
                  {"TChart1", tr("Gray value of each pixel; the mouse zooms, restores and pans")},
              });
}

QString GrayScaleChart::hintText()
{
    return tr("    After pressing the left button,the chart extends if the mouse goes right "
              "downwards and turn original if the mouse goes left upwards!\n\r    After "
              "pressing the right button, the chart may move where the mouse goes!");
}

void GrayScaleChart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void GrayScaleChart::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // After the window is on screen, so the reading header shows while the line arrives.
    if (!m_activated)
        QTimer::singleShot(0, this, [this] {
            if (!m_activated)
                Form_Activate();
        });
}

void GrayScaleChart::Form_Activate()
{
    // One read per opening, however the window is shown.
    if (m_activated)
        return;
    m_activated = true;
    Label1->setText(hintText());
    TChart1->showReading();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const QString direction = m_context.direction;
    GrayReadResult result;
    const bool ran = m_read.run([&] {
        result = readGrayScale(
            m_context.link, direction, m_context.mainAddress(), m_context.prompter, m_data,
            [this](const GrayProgress &p) { showProgress(p); }, &m_read.cancelRequest(),
            &m_read.leaveRequest());
    });
    if (ran && result.closeWindow) {
        reject();
        return;
    }
    // Closed while the line came: the window has gone, and the technician learns that the
    // readout is not done yet (the next exchange waits for it).
    if (ran && m_read.closedWhileRunning()) {
        if (const QString left = grayLineStillSendingText(result); !left.isEmpty())
            m_context.prompter.message(left);
        return;
    }
    // A read refused for another operation leaves the save buttons as they were; a cancelled
    // one offers them only for an earlier line the store still holds.
    if (ran) {
        Command1->setEnabled(result.saveEnabled);
        Command2->setEnabled(result.saveEnabled);
    }
    if (ran && result.end == GrayReadEnd::Cancelled) {
        m_outcome = tr("Read cancelled");
        PixelReadout->setText(m_outcome);
    }
    if (ran && result.end == GrayReadEnd::Stored)
        m_pictureNote = grayReadNote(result, direction, m_context.instrument.type);
    drawGrayChart(*TChart1, m_data, direction, m_context.instrument.type);
}

void GrayScaleChart::showProgress(const GrayProgress &progress)
{
    if (progress.expected <= 0)
        return;
    PixelReadout->hide();
    Progress->show();
    Command3->show();
    Progress->setRange(0, progress.expected);
    Progress->setValue(progress.received);
    if (progress.finishing) {
        // The cancel has been taken; what is left is the readout's, and a second one would
        // end nothing sooner.
        Command3->setEnabled(false);
        ProgressText->setText(grayFinishingText(progress));
        ProgressText->setToolTip(tr("The readout is finishing the line it was sending"));
    } else {
        ProgressText->setText(tr("%1 of %2, %3 s left")
                                  .arg(progress.received)
                                  .arg(progress.expected)
                                  .arg(graySecondsLeft(progress)));
    }
    ProgressText->show();
}

void GrayScaleChart::Command1_Click()
{
    runOperation(m_context.operations, [this] {
        const ChosenFile chosen = chooseFile(m_context.prompter, pictureFileQuestion());
        // An existing picture is replaced without a question, and only by one written in full.
        if (chosen.isEmpty())
            return;
        const QString reason = TChart1->savePicture(chosen.path, m_pictureNote);
        if (!reason.isEmpty())
            m_context.prompter.message(cannotSaveMessage(chosen.path, reason));
        else
            showWrittenFile(chosen.path);
    });
}

void GrayScaleChart::Command2_Click()
{
    runOperation(m_context.operations, [this] {
        showWrittenFile(saveGrayData(m_data, chooseFile(m_context.prompter, grayDataFileQuestion()),
                                     m_context.prompter)
                            .path);
    });
}

void GrayScaleChart::Command3_Click()
{
    m_read.cancel();
}

void GrayScaleChart::reject()
{
    m_read.close();
}

void GrayScaleChart::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void GrayScaleChart::showWrittenFile(const QString &path)
{
    if (path.isEmpty())
        return;
    if (FileLine->isHidden()) {
        // The window grows by the line, so the chart keeps its size.
        const int top = Twips(this).y(kFileLine.top + kFileLine.height);
        const int room = std::max(0, top - TChart1->y());
        TChart1->move(0, TChart1->y() + room);
        resize(width(), height() + room);
    }
    FileLine->showFile(path);
    Form_Resize();
    m_context.tellWritten(path);
}

void GrayScaleChart::Form_Resize()
{
    if (isMinimized())
        return;
    TChart1->setGeometry(0, TChart1->y(), width(), std::max(0, height() - TChart1->y()));
}

} // namespace velmora
