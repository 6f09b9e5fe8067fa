#pragma once

// The lines of the Bus Traffic window: the newest decoded lines in a ring bounded by a count
// and by the characters held, whatever the line sends, with the count of older lines dropped;
// and the filter of the table by address and by failures.
#include "ops/trafficline.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <deque>

namespace velmora {

// The most lines the window keeps, and the most characters of their texts.
inline constexpr int kTrafficWindowLines = 20000;
inline constexpr qint64 kTrafficWindowCharacters = 8 * 1024 * 1024;

class TrafficModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TrafficModel(QObject *parent = nullptr, int maxLines = kTrafficWindowLines,
                          qint64 maxCharacters = kTrafficWindowCharacters);

    // Holds a line back until the next takeArrived(), so a stream is shown in batches.
    void add(const TrafficLine &line);
    // Shows the lines held back; false when there were none.
    bool takeArrived();
    void clear();
    // The language changed: the table shows its words again.
    void retranslate();

    const TrafficLine &line(int row) const { return m_lines.at(std::size_t(row)); }
    // Lines dropped as the oldest, since the last clear().
    qint64 dropped() const { return m_dropped; }
    int arrivedCount() const { return int(m_arrived.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    void droppedChanged(qint64 dropped);

private:
    int m_maxLines;
    qint64 m_maxCharacters;
    std::deque<TrafficLine> m_lines;
    std::deque<TrafficLine> m_arrived;
    qint64 m_characters = 0;
    qint64 m_arrivedCharacters = 0;
    qint64 m_dropped = 0;
};

// Shows the lines of one address (the broadcast among them) or of every address, and all lines
// or only the failures.
class TrafficFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // -1: every address.
    void setAddress(int address);
    void setFailuresOnly(bool on);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_address = -1;
    bool m_failuresOnly = false;
};

} // namespace velmora
