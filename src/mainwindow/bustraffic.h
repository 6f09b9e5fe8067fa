#pragma once

// The Bus Traffic window: the decoded traffic of the one link as it happens, in a table that
// stays open beside the main window, with a filter by address and by failures, Pause, Clear,
// Copy and Save.
#include "mainwindow/trafficmodel.h"
#include "ops/trafficlog.h"

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace velmora {

class Link;
class Prompter;

class BusTrafficWindow : public QWidget
{
    Q_OBJECT
public:
    BusTrafficWindow(Link &link, Prompter &prompter, QWidget *parent = nullptr);
    ~BusTrafficWindow() override;

    TrafficModel &model() { return m_model; }
    // Shows what arrived (the window does it on its own a few times a second).
    void showArrived();
    // Writes the lines kept, whole: CSV for a name ending in ".csv", text otherwise.
    bool saveTo(const QString &fileName, QString *reason) const;
    // The selected lines (every line shown when none is selected) as text, whole.
    QString selectedText() const;

    QTableView *Table;
    QLineEdit *AddressFilter;
    QCheckBox *FailuresOnly;
    QPushButton *Pause;
    QPushButton *Clear;
    QPushButton *Copy;
    QPushButton *Save;
    QLabel *Dropped;
    QLabel *AddressLabel;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Sets every fixed text of the window in the language chosen.
    void retranslate();
    void Pause_Click();
    void Clear_Click();
    void Copy_Click();
    void Save_Click();
    void AddressFilter_Change();
    void showDropped();
    void fitColumns();
    QList<int> shownRows(bool selectedOnly) const;

    Link &m_link;
    Prompter &m_prompter;
    TrafficModel m_model;
    TrafficFilter m_filter;
    TrafficLog m_log;
    QTimer m_refresh;
};

} // namespace velmora
