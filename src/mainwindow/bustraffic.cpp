// The Bus Traffic window. It listens to the link while it is open; the lines arrive in a ring
// and are shown in batches, so a stream at full line speed costs a few repaints a second.
#include "mainwindow/bustraffic.h"

#include "link/link.h"
#include "link/prompter.h"
#include "link/regularfile.h"
#include "ops/address.h"
#include "ops/filereplace.h"
#include "windowkit/filequestions.h"
#include "windowkit/tooltips.h"

#include <QApplication>

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora {

namespace {

// Five looks a second for new lines, however many arrive between them.
constexpr int kRefreshMs = 200;

} // namespace

// The log turns the link's reports into lines and hands each to the model through this callback.
// The link and the prompter are kept by reference and must outlive the window.
BusTrafficWindow::BusTrafficWindow(Link &link, Prompter &prompter, QWidget *parent)
    : QWidget(parent, Qt::Window), m_link(link), m_prompter(prompter),
      m_log([this](const TrafficLine &line) { m_model.add(line); })
{
    setObjectName(QStringLiteral("BusTraffic"));
    // The width set here also decides the width of the text column: fitColumns reads it at the end
    // of the constructor, so this must come first.
    resize(980, 420);

    auto *layout = new QVBoxLayout(this);
    auto *tools = new QHBoxLayout;
    AddressLabel = new QLabel(this);
    AddressFilter = new QLineEdit(this);
    AddressFilter->setObjectName(QStringLiteral("AddressFilter"));
    AddressFilter->setMaximumWidth(60);
    FailuresOnly = new QCheckBox(this);
    FailuresOnly->setObjectName(QStringLiteral("FailuresOnly"));
    // The object names given here are the keys of the tooltip list in retranslate; a renamed
    // button needs its key changed there too.
    auto button = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    Pause = button("Pause");
    Pause->setCheckable(true);
    Clear = button("Clear");
    Copy = button("Copy");
    Save = button("Save");
    Dropped = new QLabel(this);
    Dropped->setObjectName(QStringLiteral("Dropped"));
    for (QWidget *w : std::initializer_list<QWidget *>{AddressLabel, AddressFilter, FailuresOnly,
                                                       Pause, Clear, Copy, Save})
        tools->addWidget(w);
    tools->addStretch();
    tools->addWidget(Dropped);
    layout->addLayout(tools);

    // The table shows the filter, not the model itself, so a row number taken from the table must
    // go through mapToSource before the model is asked for that line.
    m_filter.setSourceModel(&m_model);
    Table = new QTableView(this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setModel(&m_filter);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setWordWrap(false);
    Table->setFont(QFont(QStringLiteral("Monospace"), 9));
    // Fixed row heights and column widths: a repaint never measures 20,000 rows.
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Measured from the table's font, so the font has to be set before this line.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 4);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(Table);
    retranslate();
    fitColumns();

    connect(Pause, &QPushButton::clicked, this, &BusTrafficWindow::Pause_Click);
    connect(Clear, &QPushButton::clicked, this, &BusTrafficWindow::Clear_Click);
    connect(Copy, &QPushButton::clicked, this, &BusTrafficWindow::Copy_Click);
    connect(Save, &QPushButton::clicked, this, &BusTrafficWindow::Save_Click);
    connect(AddressFilter, &QLineEdit::textChanged, this, &BusTrafficWindow::AddressFilter_Change);
    connect(FailuresOnly, &QCheckBox::toggled, &m_filter, &TrafficFilter::setFailuresOnly);
    connect(&m_model, &TrafficModel::droppedChanged, this, &BusTrafficWindow::showDropped);
    auto *copyKey = new QShortcut(QKeySequence::Copy, Table);
    // The shortcut works only while the table itself has the focus, so the copy key in the address
    // field still copies the text typed there.
    copyKey->setContext(Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, &BusTrafficWindow::Copy_Click);

    // The timer is set up here but started by showEvent. While Pause is down its ticks do nothing,
    // and the lines wait in the model for the next showArrived.
    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, [this] {
        if (!Pause->isChecked())
            showArrived();
    });
}

void BusTrafficWindow::retranslate()
{
    setWindowTitle(tr("Bus Traffic"));
    AddressLabel->setText(tr("Address:"));
    AddressFilter->setPlaceholderText(tr("all"));
    FailuresOnly->setText(tr("Failures only"));
    // The caption follows the button's state, so a change of language during a pause still leaves
    // "Resume" on it.
    Pause->setText(Pause->isChecked() ? tr("Resume") : tr("Pause"));
    Clear->setText(tr("Clear"));
    Copy->setText(tr("Copy"));
    Save->setText(tr("Save..."));
    showDropped();
    giveTooltips(
        this,
        {
            {"AddressFilter",
             tr("Show only the lines of this readout address (1 to 249); empty shows "
                "all")},
            {"FailuresOnly", tr("Show only the lines whose verdict is a failure")},
            {"Pause", tr("Hold the table still; the lines go on being kept")},
            {"Clear", tr("Remove every line kept so far")},
            {"Copy", tr("Copy the selected lines, or every line shown when none is selected")},
            {"Save", tr("Save every line kept, as CSV or as text")},
            {"Table", tr("Every frame sent and reply received, newest at the bottom")},
        });
}

void BusTrafficWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        m_model.retranslate();
    }
    QWidget::changeEvent(event);
}

BusTrafficWindow::~BusTrafficWindow()
{
    // Covers a window destroyed without having been closed: the link would otherwise keep a
    // pointer to a log that is gone. An observer set by others in the meantime is left in place.
    if (m_link.traffic() == &m_log)
        m_link.setTrafficObserver(nullptr);
}

void BusTrafficWindow::fitColumns()
{
    // Each column as wide as what it shows, measured in the table's font; the reply's text
    // takes what the window's opening width leaves, so the verdict is in view beside it.
    const QFontMetrics metrics(Table->font());
    const auto wide = [&](const char *sample) {
        return metrics.horizontalAdvance(QLatin1String(sample)) + 2 * metrics.averageCharWidth();
    };
    // One entry for each column, in the model's column order, because the loops below use the same
    // index for both. The 0 leaves that column's least width to its title.
    const int widths[] = {
        wide("08:30:00.000"),
        wide("discarded"),
        wide("200"),
        wide("value query X/Y"),
        0,
        wide("40015"),
        wide("timed out after 1500 ms; no reply"),
    };
    // What the columns cannot use: the table's frame on both sides, the scroll bar and the
    // layout's margins. The bar's size hint is taken because the bar need not be visible yet.
    const int frame = 2 * Table->frameWidth() + Table->verticalScrollBar()->sizeHint().width() +
                      layout()->contentsMargins().left() + layout()->contentsMargins().right();
    // No narrower than its title either, in the header's font.
    const QFontMetrics header(Table->horizontalHeader()->font());
    int fitted[traffic::ColumnCount];
    int left = width() - frame;
    for (int c = 0; c < traffic::ColumnCount; ++c) {
        // The wider of sample and title wins, the title with four average characters of room.
        fitted[c] = std::max(
            widths[c], header.horizontalAdvance(m_model.headerData(c, Qt::Horizontal).toString()) +
                           4 * header.averageCharWidth());
        if (c != traffic::Text)
            left -= fitted[c];
    }
    // With 940 pixels left after the frame and 600 taken by the other columns, the text column
    // gets 340. Were the others to need 1000, the rest would be -60 and the title's width is used
    // instead.
    for (int c = 0; c < traffic::ColumnCount; ++c)
        Table->setColumnWidth(c, c == traffic::Text ? std::max(left, fitted[c]) : fitted[c]);
}

void BusTrafficWindow::showEvent(QShowEvent *event)
{
    m_link.setTrafficObserver(&m_log);
    m_refresh.start();
    QWidget::showEvent(event);
}

void BusTrafficWindow::closeEvent(QCloseEvent *event)
{
    // Closed, nobody listens: the link reports nothing until the window opens again.
    m_log.flush();
    if (m_link.traffic() == &m_log)
        m_link.setTrafficObserver(nullptr);
    m_refresh.stop();
    // Takes in what came since the last tick and what the flush above handed over, even during a
    // pause, as no tick will do it now that the timer is stopped.
    showArrived();
    QWidget::closeEvent(event);
}

void BusTrafficWindow::showArrived()
{
    QScrollBar *bar = Table->verticalScrollBar();
    // The newest line stays in view unless the technician scrolled up to read.
    const bool atEnd = bar->value() >= bar->maximum();
    // The bar had to be read before this call: new rows raise its maximum, so a view at 500 of 500
    // would count as scrolled up once ten more lines made it 510.
    if (!m_model.takeArrived())
        return;
    if (atEnd)
        Table->scrollToBottom();
}

void BusTrafficWindow::showDropped()
{
    const qint64 dropped = m_model.dropped();
    Dropped->setText(dropped > 0 ? tr("%1 older lines dropped").arg(dropped) : QString());
}

void BusTrafficWindow::Pause_Click()
{
    // A checkable button has already changed its state when clicked arrives, so isChecked() tells
    // the new state. On resuming, the held lines are shown at once and not at the next tick.
    Pause->setText(Pause->isChecked() ? tr("Resume") : tr("Pause"));
    if (!Pause->isChecked())
        showArrived();
}

void BusTrafficWindow::Clear_Click()
{
    m_model.clear();
}

void BusTrafficWindow::AddressFilter_Change()
{
    const QString text = AddressFilter->text().trimmed();
    // Text that is not a valid address sets -1 in place of a number, so an entry still being typed
    // never passes a wrong address to the filter. Blanks around the number do not count.
    m_filter.setAddress(isValidAddress(text) ? addressNumber(text) : -1);
}

// Gives row numbers of the model, not of the table. With `selectedOnly` and nothing selected it
// falls back to every row that passes the filter.
QList<int> BusTrafficWindow::shownRows(bool selectedOnly) const
{
    QList<int> rows;
    const QModelIndexList selected = Table->selectionModel()->selectedRows();
    if (selectedOnly && !selected.isEmpty()) {
        for (const QModelIndex &index : selected)
            rows.append(m_filter.mapToSource(index).row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    for (int r = 0; r < m_filter.rowCount(); ++r)
        rows.append(m_filter.mapToSource(m_filter.index(r, 0)).row());
    return rows;
}

QString BusTrafficWindow::selectedText() const
{
    QStringList lines;
    for (const int row : shownRows(true))
        lines.append(traffic::formatLine(m_model.line(row), true));
    return lines.join(QLatin1Char('\n'));
}

void BusTrafficWindow::Copy_Click()
{
    QApplication::clipboard()->setText(selectedText());
}

// `reason` must not be null: it is written in every case and is empty on success. The target is
// checked before it is opened, since opening a FIFO could wait without end.
bool BusTrafficWindow::saveTo(const QString &fileName, QString *reason) const
{
    *reason = writableTargetProblem(fileName);
    if (!reason->isEmpty())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *reason = file.errorString();
        return false;
    }
    // The ending of the name alone picks the format, in either case: "bus.CSV" becomes CSV with a
    // header and CR LF line ends, any other name plain text with LF.
    const bool csv = fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    if (csv)
        file.write(traffic::csvHeader().toLatin1() + "\r\n");
    // Goes through the model and not the filter, so the address, "Failures only" and the selection
    // do not narrow what is saved.
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const TrafficLine &line = m_model.line(row);
        file.write((csv ? traffic::csvLine(line) : traffic::formatLine(line, true)).toLatin1() +
                   (csv ? "\r\n" : "\n"));
    }
    // The writes go through a buffer, so a full disk may show itself only here; closing the file
    // in its destructor would report nothing.
    if (!file.flush()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

void BusTrafficWindow::Save_Click()
{
    const ChosenFile chosen = chooseFile(m_prompter, trafficFileQuestion());
    const QString &fileName = chosen.path;
    // The order matters: without a chosen name the question about replacing a file is not asked.
    if (fileName.isEmpty() || !mayReplaceFile(chosen, m_prompter))
        return;
    // saveTo writes the model's rows, so lines still waiting are taken in first, even while Pause
    // holds the table.
    showArrived();
    QString reason;
    if (!saveTo(fileName, &reason))
        m_prompter.message(tr("The traffic could not be saved:\r\n%1").arg(reason));
}

} // namespace velmora
