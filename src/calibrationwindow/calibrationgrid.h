#pragma once

// The calibration grid: the working table in SN order as an editable model whose edits are
// stored at once, and a table view that draws a small button in the current cell of the
// measured column and reports its clicks.
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace velmora {

class Database;

// The table "Calibration" of an open database, sorted by SN. Every accepted edit is written to
// the file at once; texts that are not a number a 32-bit float holds are refused, and SN, the
// row number, is not edited. Numbers show as their single-precision text.
class CalibrationModel : public QSqlTableModel
{
    Q_OBJECT
public:
    CalibrationModel(Database &database, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    // The row as written is read back: a write that left it unchanged (the row gone, a trigger
    // of the file undoing it) fails, and setData() with it.
    bool updateRowInTable(int row, const QSqlRecord &values) override;
};

// Draws the cell button and turns a click on it into buttonClicked(column).
class CellButtonDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CellButtonDelegate(QTableView *view, int column);
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    // Where the button of a cell with this rectangle is drawn.
    static QRect buttonRect(const QRect &cell);

signals:
    void buttonClicked(int column);

private:
    bool showsButton(const QModelIndex &index) const;

    QTableView *m_view;
    int m_column;
};

class CalibrationGrid : public QTableView
{
    Q_OBJECT
public:
    using QTableView::QTableView;
    // Stores what the technician is still typing into a cell, so an operation reads it.
    void commitOpenEditor();
};

} // namespace velmora
