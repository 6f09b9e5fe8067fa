#pragma once

// The "Set Result" box: two lines of text and "OK", shown modally by the offset and reference
// windows for what they read.
#include <QDialog>
#include <QString>

class QEvent;
class QLabel;
class QPushButton;

namespace velmora {

class msgboxnew : public QDialog
{
    Q_OBJECT
public:
    explicit msgboxnew(QWidget *parent = nullptr);

    // Set before the box is shown; its opening copies them into the labels.
    QString Line1;
    QString Line2;

    void Form_Load();
    void Command1_Click();

    // Shows the two lines modally and returns when "OK" closes the box.
    static void showResult(QWidget *parent, const QString &line1, const QString &line2);

    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Command1;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The box's fixed texts; the two lines are the outcome it shows and stay as they are.
    void retranslate();
};

} // namespace velmora
