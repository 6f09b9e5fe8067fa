#pragma once

// The "Y-Direction Stitching" window: reads and writes the four-character stitching location.
#include "settingswindow/settingsdialog.h"

namespace velmora {

class Form6 : public SettingsDialog
{
    Q_OBJECT
public:
    Form6(WindowContext &context, QWidget *parent = nullptr);

    void Command1_Click();
    void Command2_Click();

    QLabel *Label1;
    QLineEdit *Text1;
    QPushButton *Command1;
    QPushButton *Command2;

protected:
    void retranslate() override;
};

} // namespace velmora
