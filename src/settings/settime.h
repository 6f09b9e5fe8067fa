#pragma once

// The "Set Clock" window: shows the readout's clock and, when confirmed, sets it to the PC's.
#include "settings/settingsdialog.h"

namespace velmora {

class SetTime : public SettingsDialog
{
    Q_OBJECT
public:
    SetTime(WindowContext &context, QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();
    void Command2_Click();

    QLabel *Label1;
    QLineEdit *Text1;
    QPushButton *Command1;
    QPushButton *Command2;
};

} // namespace velmora
