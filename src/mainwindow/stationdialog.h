#pragma once

// The question the trend window asks before it shows a collector's readings: which station
// database (a file or a PostgreSQL URL), which readout, which span. The readings come from
// StationSource; this window only gathers the choice and shows what went wrong.
#include "readings/stationtrend.h"

#include <QDialog>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class Prompter;

class StationDialog : public QDialog
{
    Q_OBJECT
public:
    StationDialog(Prompter &prompter, QWidget *parent = nullptr);

    QLineEdit *sourceBox() const { return m_source; }
    QPushButton *openButton() const { return m_open; }
    QComboBox *readoutBox() const { return m_readout; }
    QDateTimeEdit *fromBox() const { return m_from; }
    QDateTimeEdit *toBox() const { return m_to; }
    QPushButton *showButton() const { return m_show; }

    // After the dialog was accepted: the readings chosen, and what the trend calls them.
    const TrendData &readings() const { return m_readings; }
    QString title() const { return m_title; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // Sets every fixed text of the window in the language chosen.
    void retranslate();
    void browse();
    void openSource();
    void showReadings();

    Prompter &m_prompter;
    StationSource m_sourceDb;
    QList<StationReadout> m_readouts;
    TrendData m_readings;
    QString m_title;
    QLineEdit *m_source;
    QPushButton *m_browse;
    QPushButton *m_open;
    QComboBox *m_readout;
    QDateTimeEdit *m_from;
    QDateTimeEdit *m_to;
    QPushButton *m_show;
    QLabel *m_sourceLabel;
    QLabel *m_readoutLabel;
    QLabel *m_fromLabel;
    QLabel *m_toLabel;
};

} // namespace velmora
