#pragma once

// The rows the offset and the reference windows share: the hint, the correction switch, and a
// box with "Query" and "Set" per axis, the Y row in `Frame2` and the Z row in `Frame1`, shown
// by instrument type. The two windows differ in what an axis's buttons do, in their title, hint
// and the axis rows' tooltips.
#include "ops/commands.h"
#include "settingswindow/settingsdialog.h"

class QComboBox;
class QFrame;

namespace velmora {

class OffsetWindow : public SettingsDialog
{
    Q_OBJECT
public:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click() { queryAxis(Axis::X); }
    void Command4_Click() { setAxis(Axis::X); }
    void Command5_Click() { queryAxis(Axis::Y); }
    void Command6_Click() { setAxis(Axis::Y); }
    void Command7_Click() { queryAxis(Axis::Z); }
    void Command8_Click() { setAxis(Axis::Z); }

    QLabel *Label5;
    QLabel *Label1;
    QComboBox *Combo1;
    QPushButton *Command1;
    QPushButton *Command2;
    QLabel *Label2;
    QLineEdit *Text2;
    QPushButton *Command3;
    QPushButton *Command4;
    QFrame *Frame2;
    QLabel *Label3;
    QLineEdit *Text3;
    QPushButton *Command5;
    QPushButton *Command6;
    QFrame *Frame1;
    QLabel *Label4;
    QLineEdit *Text4;
    QPushButton *Command7;
    QPushButton *Command8;

protected:
    OffsetWindow(WindowContext &context, QWidget *parent, const char *name);

    // The shared rows' texts; a window's own retranslate() adds its title, hint and tooltips.
    void retranslate() override;

    // The box of an axis.
    QLineEdit *axisBox(Axis axis) const;
    virtual void queryAxis(Axis axis) = 0;
    virtual void setAxis(Axis axis) = 0;

private:
    // The correction switch's entries: 0 "True", 1 "False".
    static QStringList choices();
};

} // namespace velmora
