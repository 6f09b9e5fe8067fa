// The trend window.
#include "mainwindow/trendwindow.h"

#include "link/printable.h"
#include "link/prompter.h"
#include "mainwindow/stationdialog.h"
#include "ops/filereplace.h"
#include "pictures/trendplot.h"
#include "windowkit/filequestions.h"
#include "windowkit/modaldialog.h"
#include "windowkit/tooltips.h"
#include "windowkit/writtenfileline.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

// Keeps a reference to `readings`, not a copy, so they must outlive the window; TrendEntry deletes
// the window before its data goes. m_shown points either at them or at m_station, and refresh()
// shows whichever it is.
TrendWindow::TrendWindow(const TrendData &readings, Prompter &prompter, QWidget *parent)
    : QWidget(parent, Qt::Window), m_data(readings), m_shown(&m_data), m_prompter(prompter),
      m_plot(new TrendPlot(this)), m_span(new QComboBox(this)), m_save(new QPushButton(this)),
      m_stationButton(new QPushButton(this)), m_liveButton(new QPushButton(this)),
      m_point(new QLabel(this)), m_note(new QLabel(this)), m_written(new WrittenFileLine(this)),
      m_hint(new QLabel(this))
{
    setObjectName(QStringLiteral("TrendWindow"));
    // The texts stay empty until retranslate() fills them; the span itself travels as the item's
    // data, independent of language and position.
    for (TrendSpan span : {TrendSpan::All, TrendSpan::LastHour, TrendSpan::Last10Minutes})
        m_span->addItem(QString(), static_cast<int>(span));
    auto *bar = new QHBoxLayout;
    bar->addWidget(m_span);
    bar->addWidget(m_save);
    bar->addWidget(m_stationButton);
    bar->addWidget(m_liveButton);
    m_liveButton->setEnabled(false);
    bar->addWidget(m_point, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    m_note->setObjectName(QStringLiteral("TrendNote"));
    m_note->hide();
    layout->addWidget(m_note);
    layout->addWidget(m_plot, 1);
    layout->addWidget(m_hint);
    layout->addWidget(m_written);
    resize(900, 600);
    m_span->setObjectName(QStringLiteral("TrendSpan"));
    m_save->setObjectName(QStringLiteral("SaveGraph"));
    m_point->setObjectName(QStringLiteral("TrendPoint"));
    // Comes after the object names are set, as retranslate() gives the tooltips by those names.
    retranslate();
    // Connected only now, so that filling the box above does not set off a refresh.
    connect(m_span, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(m_save, &QPushButton::clicked, this, &TrendWindow::saveGraph);
    connect(m_stationButton, &QPushButton::clicked, this, &TrendWindow::openStation);
    connect(m_liveButton, &QPushButton::clicked, this, &TrendWindow::showLive);
    connect(m_plot, &TrendPlot::pointed, m_point, &QLabel::setText);
    refresh();
}

void TrendWindow::retranslate()
{
    // The title depends on what is shown, so m_stationTitle is kept to build it again in another
    // language.
    setWindowTitle(showsStation() ? tr("Trend - %1").arg(m_stationTitle) : tr("Trend"));
    // Only the texts change, not the chosen index, so the span shown stays.
    for (int i = 0; i < m_span->count(); ++i)
        m_span->setItemText(i, trendSpanText(static_cast<TrendSpan>(m_span->itemData(i).toInt())));
    m_save->setText(tr("Save Graph"));
    m_stationButton->setText(tr("Station Database..."));
    m_liveButton->setText(tr("Live Readings"));
    m_hint->setText(tr("Drag down-right to zoom, up-left to restore; right-drag to pan"));
    giveTooltips(this, {
                           {"TrendSpan", tr("The time shown: every reading, or the last hour "
                                            "or ten minutes up to the newest")},
                           {"SaveGraph", tr("Save the chart as a PNG, JPEG or PDF picture")},
                           {"TrendPoint", tr("The reading nearest to the mouse")},
                           {"TrendPlot", tr("Drag down and right to zoom, up and left to "
                                            "restore; drag with the right button to pan")},
                       });
}

void TrendWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Also runs for each live reading while a station is shown; the station's readings are then shown
// again and the live ones stay out of sight.
void TrendWindow::refresh()
{
    m_plot->plotReadings(*m_shown, static_cast<TrendSpan>(m_span->currentData().toInt()));
    m_note->setText(m_shown->startNote());
    m_note->setVisible(!m_shown->startNote().isEmpty());
}

void TrendWindow::showStationReadings(const TrendData &readings, const QString &title)
{
    // Copied, because the caller's readings may not last: in openStation() they come from a dialog
    // that is gone when the function returns.
    m_station = readings;
    m_shown = &m_station;
    m_liveButton->setEnabled(true);
    m_stationTitle = title;
    setWindowTitle(tr("Trend - %1").arg(title));
    // Changing the index refreshes through the connection, so m_shown must already be set. The
    // call below covers the case where All was chosen before and no signal comes.
    m_span->setCurrentIndex(m_span->findData(static_cast<int>(TrendSpan::All)));
    refresh();
}

// The live readings were kept up to date by their owner all along, so pointing back at them is
// enough. The chosen span stays as it is.
void TrendWindow::showLive()
{
    m_shown = &m_data;
    m_liveButton->setEnabled(false);
    setWindowTitle(tr("Trend"));
    refresh();
}

void TrendWindow::openStation()
{
    StationDialog dialog(m_prompter, this);
    // Anything but Accepted leaves the window showing what it did.
    if (execModal(dialog) == QDialog::Accepted)
        showStationReadings(dialog.readings(), dialog.title());
}

void TrendWindow::saveGraph()
{
    FileQuestion question = trendPictureQuestion();
    question.folder = m_folder;
    const ChosenFile chosen = chooseFile(m_prompter, question);
    const QString &path = chosen.path;
    // An empty path means no file was chosen; the question about replacing is asked only when
    // there is one.
    if (path.isEmpty() || !mayReplaceFile(chosen, m_prompter))
        return;
    // Remembered before the picture is written, so the next question opens here even if this save
    // fails.
    m_folder = QFileInfo(path).absolutePath();
    // Calling an empty std::function throws, so both callbacks are tested and may be left unset.
    if (m_folderUsed)
        m_folderUsed(m_folder);
    const QString reason = m_plot->savePicture(path);
    // The outcome is told in one place only: a failure through the prompter, a success to the
    // callback if there is one, or else on the window's own line.
    if (!reason.isEmpty())
        m_prompter.message(tr("Cannot save %1: %2").arg(printableFileText(path), reason));
    else if (m_fileWritten)
        m_fileWritten(path);
    else
        m_written->showFile(path);
}

} // namespace velmora
