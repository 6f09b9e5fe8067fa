// The bounded ring of traffic lines behind the Bus Traffic window's table.
#include "mainwindow/trafficmodel.h"

#include "link/traffic.h"
#include "ops/formattedtranslation.h"
#include "ops/trafficlog.h"
#include "windowkit/contrast.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>

namespace velmora {

namespace {

// The verdicts and the port lines as the decoder and the operations make them.
const FormattedTranslation &trafficWords()
{
    static const FormattedTranslation words("TrafficVerdict", [] {
        QList<const char *> sources = verdicts::sources() + trafficLogSources();
        // The reason the link gives a port closed on purpose.
        sources.append(QT_TRANSLATE_NOOP("TrafficVerdict", "closed"));
        return sources;
    }());
    return words;
}

// A cell as the table shows it, in the language chosen: the words of the program (a direction,
// a verdict, a port line) translated once cell() has masked them as every cell is.
QString shownCell(const TrafficLine &line, traffic::Column column)
{
    const QString cell = traffic::cell(line, column);
    switch (column) {
    case traffic::Direction:
    case traffic::Address:
        return QCoreApplication::translate("TrafficLine", cell.toLatin1().constData());
    case traffic::Text:
        if (line.kind == TrafficKind::Port || line.kind == TrafficKind::Note)
            return trafficWords().shown(cell);
        return cell;
    case traffic::Verdict: {
        // A verdict may follow how the wait ended: "timed out after 1500 ms; no reply".
        QStringList parts = cell.split(QStringLiteral("; "));
        for (QString &part : parts)
            part = trafficWords().shown(part);
        return parts.join(QStringLiteral("; "));
    }
    default:
        return cell;
    }
}

} // namespace

// Queues incoming traffic lines and moves them to the table in batches, dropping the oldest when
// the count of lines or characters would pass its limit. add() fills m_arrived without touching
// the table; takeArrived() makes room in m_lines and appends the batch as rows. The character
// totals must change together with their deques, since the limits are checked against them.
// TrafficFilter then decides which of the model's rows pass.
TrafficModel::TrafficModel(QObject *parent, int maxLines, qint64 maxCharacters)
    : QAbstractTableModel(parent), m_maxLines(maxLines), m_maxCharacters(maxCharacters)
{
}

void TrafficModel::add(const TrafficLine &line)
{
    // The line is counted in before the trimming, so one whose text alone exceeds m_maxCharacters
    // pushes out all that waits and then itself.
    m_arrived.push_back(line);
    m_arrivedCharacters += line.text.size();
    // Held back lines obey the same bound, so a paused window does not grow either.
    while (int(m_arrived.size()) > m_maxLines || m_arrivedCharacters > m_maxCharacters) {
        m_arrivedCharacters -= m_arrived.front().text.size();
        m_arrived.pop_front();
        ++m_dropped;
    }
}

bool TrafficModel::takeArrived()
{
    if (m_arrived.empty())
        return false;
    const qint64 droppedBefore = m_dropped;
    // The room the new lines need, taken from the oldest.
    qint64 characters = m_characters + m_arrivedCharacters;
    int lines = int(m_lines.size() + m_arrived.size());
    int oldest = 0;
    // The batch already fits the limits by itself, so removing shown lines is enough. With a limit
    // of 20000, 19990 shown and 30 arrived make 20020: the loop stops at oldest = 20, and rows 0
    // to 19 go.
    while (oldest < int(m_lines.size()) && (lines > m_maxLines || characters > m_maxCharacters)) {
        characters -= m_lines.at(std::size_t(oldest)).text.size();
        --lines;
        ++oldest;
    }
    if (oldest > 0) {
        beginRemoveRows({}, 0, oldest - 1);
        m_lines.erase(m_lines.begin(), m_lines.begin() + oldest);
        // The running total still includes the batch, which is taken off here because it is added
        // once the rows are in.
        m_characters = characters - m_arrivedCharacters;
        m_dropped += oldest;
        endRemoveRows();
    }
    // Read after the removal, as the new rows are numbered from what is left.
    const int first = int(m_lines.size());
    beginInsertRows({}, first, first + int(m_arrived.size()) - 1);
    for (TrafficLine &line : m_arrived)
        m_lines.push_back(std::move(line));
    m_characters += m_arrivedCharacters;
    m_arrived.clear();
    m_arrivedCharacters = 0;
    endInsertRows();
    if (m_dropped != droppedBefore)
        emit droppedChanged(m_dropped);
    return true;
}

void TrafficModel::retranslate()
{
    // The cells and titles are translated as they are shown: the table asks again.
    if (!m_lines.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TrafficModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_arrived.clear();
    m_characters = 0;
    m_arrivedCharacters = 0;
    m_dropped = 0;
    endResetModel();
    emit droppedChanged(0);
}

int TrafficModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int TrafficModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : traffic::ColumnCount;
}

QVariant TrafficModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TrafficLine &l = line(index.row());
    if (role == Qt::DisplayRole)
        return shownCell(l, traffic::Column(index.column()));
    if (role == Qt::ForegroundRole && l.failure)
        return QBrush(failureTextColour(QGuiApplication::palette()));
    return {};
}

QVariant TrafficModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return QCoreApplication::translate(
        "TrafficLine", traffic::columnTitles().value(section).toLatin1().constData());
}

void TrafficFilter::setAddress(int address)
{
    m_address = address;
    invalidateFilter();
}

void TrafficFilter::setFailuresOnly(bool on)
{
    m_failuresOnly = on;
    invalidateFilter();
}

bool TrafficFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // The cast is unchecked: the source model must be a TrafficModel.
    const auto *model = static_cast<const TrafficModel *>(sourceModel());
    const TrafficLine &line = model->line(sourceRow);
    // Tested before the address, so port and broadcast lines are hidden too when they are no
    // failures.
    if (m_failuresOnly && !line.failure)
        return false;
    // Port lines concern every address; the broadcast reaches them all.
    return m_address < 0 || line.address == m_address || line.address == kBroadcastAddress ||
           line.kind == TrafficKind::Port;
}

} // namespace velmora
