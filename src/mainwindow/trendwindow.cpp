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
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

TrendWindow::TrendWindow(const TrendData &readings, Prompter &prompter, QWidget *parent)
    : QWidget(parent, Qt::Window), m_data(readings), m_shown(&m_data), m_prompter(prompter),
      m_plot(new TrendPlot(this)), m_span(new QComboBox(this)),
      m_save(new QPushButton(QStringLiteral("Save Graph"), this)),
      m_stationButton(new QPushButton(QStringLiteral("Station Database..."), this)),
      m_liveButton(new QPushButton(QStringLiteral("Live Readings"), this)),
      m_point(new QLabel(this)), m_note(new QLabel(this)), m_written(new WrittenFileLine(this))
{
    setObjectName(QStringLiteral("TrendWindow"));
    setWindowTitle(QStringLiteral("Trend"));
    for (TrendSpan span : {TrendSpan::All, TrendSpan::LastHour, TrendSpan::Last10Minutes})
        m_span->addItem(trendSpanText(span), static_cast<int>(span));
    auto *hint = new QLabel(
        QStringLiteral("Drag down-right to zoom, up-left to restore; right-drag to pan"), this);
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
    layout->addWidget(hint);
    layout->addWidget(m_written);
    resize(900, 600);
    m_span->setObjectName(QStringLiteral("TrendSpan"));
    m_save->setObjectName(QStringLiteral("SaveGraph"));
    m_point->setObjectName(QStringLiteral("TrendPoint"));
    giveTooltips(this,
                 {
                     {"TrendSpan", QStringLiteral("The time shown: every reading, or the last hour "
                                                  "or ten minutes up to the newest")},
                     {"SaveGraph", QStringLiteral("Save the chart as a PNG, JPEG or PDF picture")},
                     {"TrendPoint", QStringLiteral("The reading nearest to the mouse")},
                     {"TrendPlot", QStringLiteral("Drag down and right to zoom, up and left to "
                                                  "restore; drag with the right button to pan")},
                 });
    connect(m_span, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(m_save, &QPushButton::clicked, this, &TrendWindow::saveGraph);
    connect(m_stationButton, &QPushButton::clicked, this, &TrendWindow::openStation);
    connect(m_liveButton, &QPushButton::clicked, this, &TrendWindow::showLive);
    connect(m_plot, &TrendPlot::pointed, m_point, &QLabel::setText);
    refresh();
}

void TrendWindow::refresh()
{
    m_plot->plotReadings(*m_shown, static_cast<TrendSpan>(m_span->currentData().toInt()));
    m_note->setText(m_shown->startNote());
    m_note->setVisible(!m_shown->startNote().isEmpty());
}

void TrendWindow::showStationReadings(const TrendData &readings, const QString &title)
{
    m_station = readings;
    m_shown = &m_station;
    m_liveButton->setEnabled(true);
    setWindowTitle(QStringLiteral("Trend - ") + title);
    m_span->setCurrentIndex(m_span->findData(static_cast<int>(TrendSpan::All)));
    refresh();
}

void TrendWindow::showLive()
{
    m_shown = &m_data;
    m_liveButton->setEnabled(false);
    setWindowTitle(QStringLiteral("Trend"));
    refresh();
}

void TrendWindow::openStation()
{
    StationDialog dialog(m_prompter, this);
    if (execModal(dialog) == QDialog::Accepted)
        showStationReadings(dialog.readings(), dialog.title());
}

void TrendWindow::saveGraph()
{
    FileQuestion question = trendPictureQuestion();
    question.folder = m_folder;
    const ChosenFile chosen = chooseFile(m_prompter, question);
    const QString &path = chosen.path;
    if (path.isEmpty() || !mayReplaceFile(chosen, m_prompter))
        return;
    m_folder = QFileInfo(path).absolutePath();
    if (m_folderUsed)
        m_folderUsed(m_folder);
    const QString reason = m_plot->savePicture(path);
    if (!reason.isEmpty())
        m_prompter.message(
            QStringLiteral("Cannot save %1: %2").arg(printableFileText(path), reason));
    else if (m_fileWritten)
        m_fileWritten(path);
    else
        m_written->showFile(path);
}

} // namespace velmora
