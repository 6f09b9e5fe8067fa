// The choice of a station database, a readout and a span for the trend.
#include "mainwindow/stationdialog.h"

#include "link/prompter.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

// Gathers a database, a readout and a time span, and loads the matching readings before it closes.
// Browse, Open and Return in the source box all lead to openSource, which fills the readout list
// and enables Show. Show runs showReadings, which loads the span into m_readings and accepts the
// dialog only when that worked. The loaded readings and title are therefore to be read after
// acceptance; a failure is reported and leaves the dialog open for another try.
StationDialog::StationDialog(Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_source(new QLineEdit(this)),
      m_browse(new QPushButton(this)), m_open(new QPushButton(this)),
      m_readout(new QComboBox(this)), m_from(new QDateTimeEdit(this)),
      m_to(new QDateTimeEdit(this)), m_show(new QPushButton(this)), m_sourceLabel(new QLabel(this)),
      m_readoutLabel(new QLabel(this)), m_fromLabel(new QLabel(this)), m_toLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("StationDialog"));
    const QDateTime now = QDateTime::currentDateTime();
    for (QDateTimeEdit *box : {m_from, m_to}) {
        box->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        box->setCalendarPopup(true);
    }
    // The span starts out as the day that ends at the moment the dialog is made.
    m_from->setDateTime(now.addDays(-1));
    m_to->setDateTime(now);
    m_show->setEnabled(false);
    m_show->setDefault(true);

    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_source, 1);
    sourceRow->addWidget(m_browse);
    sourceRow->addWidget(m_open);
    auto *form = new QFormLayout;
    form->addRow(m_sourceLabel, sourceRow);
    form->addRow(m_readoutLabel, m_readout);
    form->addRow(m_fromLabel, m_from);
    form->addRow(m_toLabel, m_to);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The box's accepted signal is not connected, so the role alone does not close the dialog:
    // Show closes it only through accept() in showReadings.
    buttons->addButton(m_show, QDialogButtonBox::AcceptRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    retranslate();
    resize(620, sizeHint().height());

    connect(m_browse, &QPushButton::clicked, this, &StationDialog::browse);
    connect(m_open, &QPushButton::clicked, this, &StationDialog::openSource);
    connect(m_source, &QLineEdit::returnPressed, this, &StationDialog::openSource);
    connect(m_show, &QPushButton::clicked, this, &StationDialog::showReadings);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void StationDialog::retranslate()
{
    setWindowTitle(tr("Station Database"));
    m_source->setPlaceholderText(tr("station.db or postgresql://user@host:5432/database"));
    m_browse->setText(tr("Browse..."));
    m_open->setText(tr("Open"));
    m_show->setText(tr("Show"));
    m_sourceLabel->setText(tr("Database:"));
    m_readoutLabel->setText(tr("Readout:"));
    m_fromLabel->setText(tr("From:"));
    m_toLabel->setText(tr("To:"));
}

void StationDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void StationDialog::browse()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Station Database"), QString(),
                                     tr("Station database (*.db *.sqlite);;All files (*)"));
    if (path.isEmpty())
        return;
    m_source->setText(path);
    openSource();
}

void StationDialog::openSource()
{
    // The old choice is dropped before the new source is tried, so after a failure Show stays
    // disabled and no readout of the previous database can be picked.
    m_readout->clear();
    m_readouts.clear();
    m_show->setEnabled(false);
    QString problem;
    // The readouts are asked for only when the open succeeded. An empty list counts as a failure
    // too: with problem still empty the database simply holds no readings, otherwise problem gives
    // the reason.
    if (!m_sourceDb.open(m_source->text(), &problem) ||
        (m_readouts = m_sourceDb.readouts(&problem)).isEmpty()) {
        m_prompter.message(problem.isEmpty()
                               ? tr("The database holds no readings.")
                               : tr("Cannot read the station database: %1").arg(problem));
        return;
    }
    // Items are added in the order of m_readouts, so a combo box index is also an index into that
    // list; showReadings relies on this.
    for (const StationReadout &readout : m_readouts)
        m_readout->addItem(readout.label());
    m_show->setEnabled(true);
}

void StationDialog::showReadings()
{
    // An empty combo box gives index -1, which the range check turns away.
    const int index = m_readout->currentIndex();
    if (index < 0 || index >= m_readouts.size())
        return;
    QString problem;
    if (!m_sourceDb.load(m_readouts.at(index), m_from->dateTime(), m_to->dateTime(), m_readings,
                         &problem)) {
        m_prompter.message(tr("Cannot read the station database: %1").arg(problem));
        return;
    }
    m_title = m_readouts.at(index).label();
    accept();
}

} // namespace velmora
