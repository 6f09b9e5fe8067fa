// The calibration grid's model, cell button and view.
#include "calibrationwindow/calibrationgrid.h"

#include "calibration/calibrationtable.h"
#include "link/database.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

namespace velmora {

namespace {

// Shows the calibration table as an editable grid and stores each accepted cell at once. A typed
// text reaches setData, which converts or refuses it; the base model then calls updateRowInTable,
// which writes the row and reads it back. SN ties this together: it orders the rows and finds the
// row for both the update and the check. The delegate works apart from the storing, painting a
// button in the current cell of one column and signalling clicks on it.
constexpr int kButtonWidth = 18;

// The tool's own spelling of a field the grid may write, "" for any other name.
QString ownFieldNamed(const QString &name)
{
    // All three directions are searched because the model gets only a database and does not know
    // which direction it holds.
    for (const QString &direction :
         {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}) {
        for (const QString &field : calibrationFields(*calibrationDirectionSettings(direction))) {
            if (field == name)
                return field;
        }
    }
    return QString();
}

} // namespace

CalibrationModel::CalibrationModel(Database &database, QObject *parent)
    : QSqlTableModel(parent, database.connection())
{
    // Must come first: record() below needs the table's fields, and setTable() would replace a key
    // set earlier.
    setTable(kCalibrationTableName);
    setEditStrategy(QSqlTableModel::OnFieldChange);
    // The table has no key; SN, the row number, tells the rows apart. Without it every field
    // would take part in finding the row again, and a single-precision value read back as a
    // double no longer matches what the file holds.
    QSqlIndex key(QString(), kSnField);
    key.append(record().field(kSnField));
    setPrimaryKey(key);
    // setSort() only notes the order; select() runs the query with it.
    setSort(record().indexOf(kSnField), Qt::AscendingOrder);
    select();
    // Every row at once: the grid is small and a later fetch would move rows under the view.
    while (canFetchMore())
        fetchMore();
}

QVariant CalibrationModel::data(const QModelIndex &index, int role) const
{
    const QVariant value = QSqlTableModel::data(index, role);
    // Both roles give the same text, so an editor opens with exactly what the cell showed. Column
    // 0 passes through unformatted.
    if ((role == Qt::DisplayRole || role == Qt::EditRole) && index.column() > 0)
        return calibrationCellText(value);
    return value;
}

bool CalibrationModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || index.column() == 0)
        return false;
    QVariant stored;
    // A refused text returns before the base class is reached, so the stored value stays.
    if (!calibrationCellValue(value.toString(), &stored))
        return false;
    return QSqlTableModel::setData(index, stored, role);
}

bool CalibrationModel::updateRowInTable(int row, const QSqlRecord &values)
{
    // Read before the update, as the key for finding the same row afterwards.
    const QVariant sn = record(row).value(kSnField);
    if (!QSqlTableModel::updateRowInTable(row, values))
        return false;
    for (int i = 0; i < values.count(); ++i) {
        // Only fields marked as generated were part of the update, so only those are compared.
        if (!values.isGenerated(i))
            continue;
        // Only the names of the tool's own fields go into the statement.
        const QString field = ownFieldNamed(values.fieldName(i));
        QSqlQuery check(database());
        const QVariant written = values.value(i);
        if (field.isEmpty() ||
            !check.prepare(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?")
                               .arg(field, kCalibrationTableName, kSnField)))
            return false;
        check.addBindValue(sn);
        // The tests run left to right, so a value is read only once a row was found. Null must
        // match null: clearing a cell that still holds 1.5 afterwards counts as a failure, and so
        // does writing 2.5 and reading 1.5.
        if (!check.exec() || !check.next() || check.value(0).isNull() != written.isNull() ||
            (!written.isNull() && check.value(0).toDouble() != written.toDouble())) {
            setLastError(QSqlError(QStringLiteral("Row %1 was not changed").arg(row), QString(),
                                   QSqlError::StatementError));
            return false;
        }
    }
    return true;
}

Qt::ItemFlags CalibrationModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QSqlTableModel::flags(index);
    // Keeps the view from opening an editor here; setData refuses the column as well, for callers
    // that bypass the view.
    if (index.column() == 0)
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

CellButtonDelegate::CellButtonDelegate(QTableView *view, int column)
    : QStyledItemDelegate(view), m_view(view), m_column(column)
{
}

QRect CellButtonDelegate::buttonRect(const QRect &cell)
{
    // QRect::right() is the last pixel inside, hence the + 1: a cell from 100 to 179 gets a button
    // from 162 to 179, 18 pixels wide.
    return QRect(cell.right() - kButtonWidth + 1, cell.top(), kButtonWidth, cell.height());
}

bool CellButtonDelegate::showsButton(const QModelIndex &index) const
{
    return index.column() == m_column && index == m_view->currentIndex();
}

void CellButtonDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    // The cell is painted first so that the button lies on top of its text.
    QStyledItemDelegate::paint(painter, option, index);
    if (!showsButton(index))
        return;
    QStyleOptionButton button;
    button.rect = buttonRect(option.rect);
    button.text = QStringLiteral("…");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
}

bool CellButtonDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The release is used because the press has by then made the cell current, so one click on
    // another measured cell is enough.
    if (event->type() == QEvent::MouseButtonRelease && showsButton(index)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton &&
            buttonRect(option.rect).contains(mouse->position().toPoint())) {
            emit buttonClicked(index.column());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void CalibrationGrid::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        // The text is committed before closing, since closing alone would discard it. NoHint keeps
        // the current cell where it is.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

} // namespace velmora
