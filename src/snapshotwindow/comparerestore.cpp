// The compare and restore window.
#include "snapshotwindow/comparerestore.h"

#include "link/filequestion.h"
#include "link/prompter.h"
#include "link/translated.h"
#include "snapshot/snapshotfile.h"
#include "snapshot/snapshotrestore.h"
#include "windowkit/contrast.h"
#include "windowkit/tooltips.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace velmora {

namespace {

// Shows a loaded settings file beside the readout's current settings and starts the restore.
// openFile keeps the checked file in m_file, which both comparing and restoring need, and then
// compares at once. Reading and writing run through m_work, which also decides how the window
// closes meanwhile. Both paths end in showRows, which refills the table, while the restore's
// account goes line by line into the list.
constexpr int kColumnCount = 4;

} // namespace

// The closing callback names QDialog::reject outright: a plain reject() would reach this class's
// override, which calls m_work.close() again. Captions are left empty here because retranslate
// sets them.
CompareRestore::CompareRestore(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "CompareRestore", QString()),
      m_work(context.operations, LongWork::WhenClosed::LeaveNow, [this] { QDialog::reject(); })
{
    m_rows.row()
        .label(Label1, "Label1", QString())
        .make(Text1, "Text1")
        .button(Command1, "Command1", QString(), &CompareRestore::Command1_Click);
    Text1->setReadOnly(true);
    Text1->setMinimumWidth(420);
    m_rows.row().make(Grid1, "Grid1", 3);
    Grid1->setColumnCount(kColumnCount);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Wide enough for the longest values (the interval's description) side by side.
    Grid1->setMinimumSize(1000, 420);
    m_rows.row().make(Check1, "Check1", 3);
    m_rows.row()
        .button(Command2, "Command2", QString(), &CompareRestore::Command2_Click)
        .button(Command3, "Command3", QString(), &CompareRestore::Command3_Click)
        .button(Command4, "Command4", QString(), &CompareRestore::Command4_Click);
    m_rows.row().make(List1, "List1", 3);
    // Nothing to compare or restore before a file is open.
    Command2->setEnabled(false);
    // openFile enables both buttons once a file has passed its checks.
    Command3->setEnabled(false);
    List1->setMinimumHeight(120);
    // Must come after the rows are built, as it sets texts on widgets that the calls above create.
    retranslate();
}

void CompareRestore::retranslate()
{
    setWindowTitle(tr("Compare and Restore Settings"));
    Label1->setText(tr("Settings File"));
    Command1->setText(tr("Open..."));
    Grid1->setHorizontalHeaderLabels(
        {tr("Setting"), tr("Value in File"), tr("Value in Readout Now"), tr("Differs")});
    Check1->setText(translated("SnapshotMessages", kSetClockOffer));
    Command2->setText(tr("Compare"));
    Command3->setText(tr("Restore"));
    Command4->setText(tr("Exit"));
    // The keys are the names given to the widgets in the constructor, so renaming a widget there
    // means changing its key here.
    giveTooltips(this,
                 {
                     {"Text1", tr("The settings file compared and restored")},
                     {"Command1", tr("Choose a settings file")},
                     {"Grid1", tr("Each setting in the file beside the readout's")},
                     {"Check1", tr("Set the readout's clock to this computer's time on restore")},
                     {"Command2", tr("Read the readout's settings and compare them with the file")},
                     {"Command3", tr("Write the file's settings to the readout")},
                     {"Command4", tr("Close the window")},
                     {"List1", tr("What the comparison or the restore found")},
                 });
}

void CompareRestore::Command1_Click()
{
    const ChosenFile file = chooseFile(m_context.prompter, settingsOpenQuestion());
    if (!file.isEmpty())
        openFile(file.path);
}

void CompareRestore::openFile(const QString &path)
{
    // A refused file leaves m_file, the shown path and the table as they were, so a file opened
    // earlier can still be compared and restored.
    const SnapshotLoad load = loadSnapshotFile(path);
    if (!load.snapshot) {
        m_context.prompter.message(load.problem);
        return;
    }
    // Set before compare(), which returns at once without a file.
    m_file = load.snapshot;
    Text1->setText(path);
    Command2->setEnabled(true);
    Command3->setEnabled(true);
    compare();
}

void CompareRestore::Command2_Click()
{
    compare();
}

void CompareRestore::compare()
{
    if (!m_file)
        return;
    m_work.run([this] {
        const std::optional<Snapshot> now = readSnapshot(
            m_context.link, m_context.instrument, m_context.mainAddress(), m_context.prompter);
        // Without a reading the table keeps its former rows.
        if (!now)
            return;
        showRows(compareSnapshots(*m_file, *now));
        // The table has a row per setting; a different instrument type is said beneath it.
        const QString type = instrumentTypeLine(*m_file, *now);
        if (!type.isEmpty())
            List1->addItem(type);
    });
}

void CompareRestore::Command3_Click()
{
    if (!m_file)
        return;
    m_work.run([this] {
        // Clears the earlier account first, as the restore adds its lines one at a time through
        // the callback below.
        List1->clear();
        const RestoreResult result =
            restoreSnapshot(m_context.link, m_context.instrument, m_context.mainAddress(), *m_file,
                            Check1->isChecked(), m_context.prompter,
                            [this](const QString &line) { List1->addItem(line); });
        // A run that ends without a comparison, such as one declined at the question, returns no
        // rows. Showing them would empty the table, so the existing rows stay.
        if (!result.after.isEmpty())
            showRows(result.after);
    });
}

void CompareRestore::Command4_Click()
{
    close();
}

// Does not close the dialog itself: m_work does so through the callback given in the constructor.
void CompareRestore::reject()
{
    m_work.close();
}

void CompareRestore::showRows(const QList<CompareRow> &rows)
{
    // Sets the count first, because setItem needs the row to exist. Surplus rows from a longer
    // earlier table are dropped.
    Grid1->setRowCount(static_cast<int>(rows.size()));
    const RowColours differing = differingRowColours(Grid1->palette());
    for (int r = 0; r < rows.size(); ++r) {
        const CompareRow &row = rows.at(r);
        // The order must match the header labels in retranslate, and the four cells must match
        // kColumnCount.
        const QStringList cells{settingCaption(row.id), row.left, row.right,
                                differsText(row.state)};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            // Differing rows are bold as well as coloured, so the mark does not rest on colour
            // alone.
            if (row.differs()) {
                item->setBackground(differing.background);
                item->setForeground(differing.text);
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // does not leak.
            Grid1->setItem(r, c, item);
        }
    }
}

} // namespace velmora
