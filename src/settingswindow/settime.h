#pragma once

// The "Set Clock" window: shows the readout's clock and, when confirmed, sets it to the PC's.
#include "settingswindow/settingsdialog.h"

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
    // The readout's time as last read, with its difference from this computer's.
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *Command1;
    QPushButton *Command2;

protected:
    void retranslate() override;
};

} // namespace velmora
