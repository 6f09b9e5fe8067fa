#pragma once

// The "Invert and Swap" window ("Invert" on the X-only instrument): a group per switch with
// its list and "Query" / "Set". The invert buttons are control arrays indexed by axis.
#include "ops/commands.h"
#include "settingswindow/settingsdialog.h"

class QComboBox;
class QGroupBox;

namespace velmora {

class Form4 : public SettingsDialog
{
    Q_OBJECT
public:
    static constexpr int kAxes = 3;

    Form4(WindowContext &context, QWidget *parent = nullptr);

    void Form_Load();
    // Index 0 X, 1 Y, 2 Z.
    void Command1_Click(int index);
    void Command2_Click(int index);
    void Command3_Click();
    void Command4_Click();

    QGroupBox *Frame1;
    QGroupBox *Frame2;
    QGroupBox *Frame4;
    QGroupBox *Frame3;
    QComboBox *Combo1;
    QComboBox *Combo2;
    QComboBox *Combo4;
    QComboBox *Combo3;
    // Named "Command1_0" ... "Command1_2" and "Command2_0" ... "Command2_2".
    QPushButton *Command1[kAxes];
    QPushButton *Command2[kAxes];
    QPushButton *Command3;
    QPushButton *Command4;

protected:
    void retranslate() override;

private:
    // Each list's entries: 0 "True", 1 "False".
    static QStringList choices();
    QComboBox *listOf(InvertTarget target) const;
    void query(InvertTarget target);
    void set(InvertTarget target);
};

} // namespace velmora
