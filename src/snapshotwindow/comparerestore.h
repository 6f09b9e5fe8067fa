#pragma once

// The "Compare and Restore Settings" window: a settings file beside the readout at the main
// window's address, setting by setting, the differing rows marked; its Restore button writes
// back what differs.
#include "settingswindow/settingsdialog.h"
#include "snapshot/snapshotcompare.h"
#include "windowkit/longwork.h"

#include <optional>

class QCheckBox;
class QListWidget;
class QTableWidget;

namespace velmora {

class CompareRestore : public SettingsDialog
{
    Q_OBJECT
public:
    CompareRestore(WindowContext &context, QWidget *parent = nullptr);

    // Open...: picks a file, checks it and compares it with the readout.
    void Command1_Click();
    // Compare: reads the readout again and compares.
    void Command2_Click();
    // Restore: writes back what differs, after one question.
    void Command3_Click();
    void Command4_Click();

    // Closing the window while the readout is compared or restored lets it go at once; the
    // restore goes on to its end.
    void reject() override;

    // Opens the file at `path` as Open... does after its dialog.
    void openFile(const QString &path);

    QLabel *Label1;
    QLineEdit *Text1;
    QPushButton *Command1;
    QTableWidget *Grid1;
    QCheckBox *Check1;
    QPushButton *Command2;
    QPushButton *Command3;
    QPushButton *Command4;
    QListWidget *List1;

protected:
    void retranslate() override;

private:
    void compare();
    void showRows(const QList<CompareRow> &rows);

    std::optional<Snapshot> m_file;
    LongWork m_work;
};

} // namespace velmora
