#pragma once

// The "Change Address" window: gives the readout at the original address a new one.
#include "settingswindow/settingsdialog.h"

namespace velmora {

class Form2 : public SettingsDialog
{
    Q_OBJECT
public:
    Form2(WindowContext &context, QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();
    void Command2_Click();

    QLabel *Label1;
    QLineEdit *Text1;
    QLabel *Label2;
    QLineEdit *Text2;
    QPushButton *Command1;
    QPushButton *Command2;

protected:
    void retranslate() override;
};

} // namespace velmora
