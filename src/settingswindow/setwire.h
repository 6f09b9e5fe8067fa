#pragma once

// The "Set Wire and Calibration Parameter" window: wire diameter, permitted error and, outside
// the field edition, the automatic self calibration.
#include "settingswindow/settingsdialog.h"

class QComboBox;

namespace velmora {

class SetWire : public SettingsDialog
{
    Q_OBJECT
public:
    SetWire(WindowContext &context, QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    QLabel *Label3;
    QLineEdit *SensorNo;
    QLabel *Label1;
    QLineEdit *Dia;
    QLabel *Label2;
    QLineEdit *Dia_error;
    QLabel *Label4;
    QComboBox *Combo1;
    QPushButton *Command3;
    QPushButton *Command1;
    QPushButton *Command2;

protected:
    void retranslate() override;

private:
    // The self-calibration list's entries: 0 "No", 1 "Yes".
    static QStringList choices();
};

} // namespace velmora
