// The compare and restore window.
#include "snapshotwindow/comparerestore.h"

#include "link/filequestion.h"
#include "link/prompter.h"
#include "snapshot/snapshotfile.h"
#include "snapshot/snapshotrestore.h"
#include "windowkit/contrast.h"
#include "windowkit/tooltips.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace velmora {

namespace {

const QStringList kColumns{QStringLiteral("Setting"), QStringLiteral("Value in File"),
                           QStringLiteral("Value in Readout Now"), QStringLiteral("Differs")};

} // namespace

CompareRestore::CompareRestore(WindowContext &context, QWidget *parent)
    : SettingsDialog(context, parent, "CompareRestore",
                     QStringLiteral("Compare and Restore Settings")),
      m_work(context.operations, LongWork::WhenClosed::LeaveNow, [this] { QDialog::reject(); })
{
    m_rows.row()
        .label(Label1, "Label1", QStringLiteral("Settings File"))
        .make(Text1, "Text1")
        .button(Command1, "Command1", QStringLiteral("Open..."), &CompareRestore::Command1_Click);
    Text1->setReadOnly(true);
    Text1->setMinimumWidth(420);
    m_rows.row().make(Grid1, "Grid1", 3);
    Grid1->setColumnCount(kColumns.size());
    Grid1->setHorizontalHeaderLabels(kColumns);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Wide enough for the longest values (the interval's description) side by side.
    Grid1->setMinimumSize(1000, 420);
    m_rows.row().make(Check1, "Check1", 3);
    Check1->setText(kSetClockOffer);
    m_rows.row()
        .button(Command2, "Command2", QStringLiteral("Compare"), &CompareRestore::Command2_Click)
        .button(Command3, "Command3", QStringLiteral("Restore"), &CompareRestore::Command3_Click)
        .button(Command4, "Command4", QStringLiteral("Exit"), &CompareRestore::Command4_Click);
    m_rows.row().make(List1, "List1", 3);
    // Nothing to compare or restore before a file is open.
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    List1->setMinimumHeight(120);
    giveTooltips(this,
                 {
                     {"Text1", QStringLiteral("The settings file compared and restored")},
                     {"Command1", QStringLiteral("Choose a settings file")},
                     {"Grid1", QStringLiteral("Each setting in the file beside the readout's")},
                     {"Check1",
                      QStringLiteral("Set the readout's clock to this computer's time on restore")},
                     {"Command2",
                      QStringLiteral("Read the readout's settings and compare them with the file")},
                     {"Command3", QStringLiteral("Write the file's settings to the readout")},
                     {"Command4", QStringLiteral("Close the window")},
                     {"List1", QStringLiteral("What the comparison or the restore found")},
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
    const SnapshotLoad load = loadSnapshotFile(path);
    if (!load.snapshot) {
        m_context.prompter.message(load.problem);
        return;
    }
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
        List1->clear();
        const RestoreResult result =
            restoreSnapshot(m_context.link, m_context.instrument, m_context.mainAddress(), *m_file,
                            Check1->isChecked(), m_context.prompter,
                            [this](const QString &line) { List1->addItem(line); });
        if (!result.after.isEmpty())
            showRows(result.after);
    });
}

void CompareRestore::Command4_Click()
{
    close();
}

void CompareRestore::reject()
{
    m_work.close();
}

void CompareRestore::showRows(const QList<CompareRow> &rows)
{
    Grid1->setRowCount(static_cast<int>(rows.size()));
    const RowColours differing = differingRowColours(Grid1->palette());
    for (int r = 0; r < rows.size(); ++r) {
        const CompareRow &row = rows.at(r);
        const QStringList cells{settingInfo(row.id).caption, row.left, row.right,
                                differsText(row.state)};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            if (row.differs()) {
                item->setBackground(differing.background);
                item->setForeground(differing.text);
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            Grid1->setItem(r, c, item);
        }
    }
}

} // namespace velmora
