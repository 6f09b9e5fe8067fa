// The choice of a station database, a readout and a span for the trend.
#include "mainwindow/stationdialog.h"

#include "link/prompter.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

StationDialog::StationDialog(Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_prompter(prompter), m_source(new QLineEdit(this)),
      m_browse(new QPushButton(QStringLiteral("Browse..."), this)),
      m_open(new QPushButton(QStringLiteral("Open"), this)), m_readout(new QComboBox(this)),
      m_from(new QDateTimeEdit(this)), m_to(new QDateTimeEdit(this)),
      m_show(new QPushButton(QStringLiteral("Show"), this))
{
    setObjectName(QStringLiteral("StationDialog"));
    setWindowTitle(QStringLiteral("Station Database"));
    m_source->setPlaceholderText(
        QStringLiteral("station.db or postgresql://user@host:5432/database"));
    const QDateTime now = QDateTime::currentDateTime();
    for (QDateTimeEdit *box : {m_from, m_to}) {
        box->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        box->setCalendarPopup(true);
    }
    m_from->setDateTime(now.addDays(-1));
    m_to->setDateTime(now);
    m_show->setEnabled(false);
    m_show->setDefault(true);

    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_source, 1);
    sourceRow->addWidget(m_browse);
    sourceRow->addWidget(m_open);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Database:"), sourceRow);
    form->addRow(QStringLiteral("Readout:"), m_readout);
    form->addRow(QStringLiteral("From:"), m_from);
    form->addRow(QStringLiteral("To:"), m_to);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->addButton(m_show, QDialogButtonBox::AcceptRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(620, sizeHint().height());

    connect(m_browse, &QPushButton::clicked, this, &StationDialog::browse);
    connect(m_open, &QPushButton::clicked, this, &StationDialog::openSource);
    connect(m_source, &QLineEdit::returnPressed, this, &StationDialog::openSource);
    connect(m_show, &QPushButton::clicked, this, &StationDialog::showReadings);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void StationDialog::browse()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Station Database"), QString(),
        QStringLiteral("Station database (*.db *.sqlite);;All files (*)"));
    if (path.isEmpty())
        return;
    m_source->setText(path);
    openSource();
}

void StationDialog::openSource()
{
    m_readout->clear();
    m_readouts.clear();
    m_show->setEnabled(false);
    QString problem;
    if (!m_sourceDb.open(m_source->text(), &problem) ||
        (m_readouts = m_sourceDb.readouts(&problem)).isEmpty()) {
        m_prompter.message(problem.isEmpty()
                               ? QStringLiteral("The database holds no readings.")
                               : QStringLiteral("Cannot read the station database: ") + problem);
        return;
    }
    for (const StationReadout &readout : m_readouts)
        m_readout->addItem(readout.label());
    m_show->setEnabled(true);
}

void StationDialog::showReadings()
{
    const int index = m_readout->currentIndex();
    if (index < 0 || index >= m_readouts.size())
        return;
    QString problem;
    if (!m_sourceDb.load(m_readouts.at(index), m_from->dateTime(), m_to->dateTime(), m_readings,
                         &problem)) {
        m_prompter.message(QStringLiteral("Cannot read the station database: ") + problem);
        return;
    }
    m_title = m_readouts.at(index).label();
    accept();
}

} // namespace velmora
