#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace velmora {

// The help window: the technicians' help file in a scrolling box and a button to close it.
class Form3 : public QDialog
{
    Q_OBJECT
public:
    // The help file is "readme.txt" beside the program unless another path is given.
    explicit Form3(QWidget *parent = nullptr, const QString &helpPath = QString());

    void Form_Resize();
    void Command1_Click();

    QPlainTextEdit *Text1;
    QPushButton *Command1;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Sets every fixed text of the window in the language chosen.
    void retranslate();
    QString m_helpPath;
};

} // namespace velmora
