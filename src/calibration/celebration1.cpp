// The calibration window: its controls, its opening and its button handlers.
#include "calibration/celebration1.h"

#include "calibration/calibrationexchange.h"
#include "calibration/calibrationfit.h"
#include "calibration/calibrationgrid.h"
#include "calibration/calibrationreportwriter.h"
#include "link/link.h"
#include "link/prompter.h"
#include "windowkit/menuwindows.h"
#include "windowkit/operationscope.h"
#include "windowkit/tooltips.h"
#include "windowkit/twips.h"
#include "windowkit/writtenfileline.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Runs the calibration dialog for the direction held in the link. The constructor builds the
// controls and ends in Form_Load, which opens the direction's working table and has bindGrid lay
// an editable model over it. A handler first checks its precondition, then does its work inside
// runOperation, storing a half-typed cell before the table is read. Two pointers gate the
// handlers: m_settings is null for an unknown direction, and m_model is null while no table is
// open.
constexpr int kMeasuredColumn = 2;

// Auto-default is switched off because a push button in a QDialog otherwise answers Enter, so
// finishing an address or a cell with that key could start a download or a save.
QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

Celebration1::Celebration1(WindowContext &context, QWidget *parent)
    : QDialog(parent), m_link(context.link), m_prompter(context.prompter),
      m_operations(context.operations), m_mainAddress(context.mainAddress)
{
    setObjectName(QStringLiteral("Celebration1"));
    setWindowTitle(QStringLiteral("标定"));
    setModal(true);
    setFont(designFont(QStringLiteral("Arial"), 10));

    Label1 = new QLabel(QStringLiteral("地址"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaximumWidth(Twips(this).x(1200));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    GridCaption = new QLabel(this);
    GridCaption->setObjectName(QStringLiteral("GridCaption"));
    GridCaption->setAlignment(Qt::AlignCenter);
    DBGrid1 = new CalibrationGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The delegate and the view are told the same column: the delegate draws its button only where
    // its own column matches, so two different numbers would leave the grid without a button. The
    // view does not take ownership of a delegate.
    auto *cellButton = new CellButtonDelegate(DBGrid1, kMeasuredColumn);
    DBGrid1->setItemDelegateForColumn(kMeasuredColumn, cellButton);
    connect(cellButton, &CellButtonDelegate::buttonClicked, this,
            &Celebration1::DBGrid1_ButtonClick);

    Command1 = button(QStringLiteral("下载标定数据"), "Command1", this);
    Command2 = button(QStringLiteral("计算非线性容差"), "Command2", this);
    Command3 = button(QStringLiteral("加载标定数据"), "Command3", this);
    Command4 = button(QStringLiteral("保存标定数据"), "Command4", this);
    Command5 = button(QStringLiteral("生成标定报告"), "Command5", this);
    connect(Command1, &QPushButton::clicked, this, &Celebration1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Celebration1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Celebration1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Celebration1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Celebration1::Command5_Click);
    FileLabel = new QLabel(this);
    FileLabel->setObjectName(QStringLiteral("FileLabel"));
    FileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    WrittenLine = new WrittenFileLine(this);

    auto *address = new QHBoxLayout;
    address->addWidget(Label1);
    address->addWidget(Text1);
    address->addStretch();
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(address);
    layout->addWidget(Label2);
    layout->addWidget(GridCaption);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    layout->addWidget(FileLabel);
    layout->addWidget(WrittenLine);
    const Twips twips(this);
    resize(twips.x(8400), twips.y(8000));
    // Each key repeats an object name set above; renaming a control means changing both.
    giveTooltips(
        this,
        {
            {"Text1", addressBoxTip()},
            // Once the working table is open the grid's tooltip names its file.
            {"DBGrid1", QStringLiteral("Calibration points; a measured cell's button reads it")},
            {"Command1", QStringLiteral("Write the calibration points to the readout")},
            {"Command2", QStringLiteral("Work out the nonlinearity from the points")},
            {"Command3", QStringLiteral("Load calibration points from a file")},
            {"Command4", QStringLiteral("Save the calibration points to a file")},
            {"Command5", QStringLiteral("Write the calibration report")},
        });

    // Comes last because it fills the address box, the labels and the grid, which must all exist
    // by then.
    Form_Load();
}

Celebration1::~Celebration1()
{
    // Members are destroyed before the child widgets, which go with the base class, so the grid is
    // detached here while it and its model both still exist.
    dropGrid();
}

// With an unknown direction only the address is filled in: the general title stays, no table is
// opened and the grid has no model.
void Celebration1::Form_Load()
{
    Text1->setText(m_mainAddress ? m_mainAddress() : QString());
    m_settings = calibrationDirectionSettings(m_link.CalibrationDirection);
    if (!m_settings)
        return;
    setWindowTitle(m_settings->caption);
    GridCaption->setText(m_settings->gridCaption);
    Label2->setText(m_settings->hint);
    // A failed opening is not tested here; bindGrid asks the table whether it is open and shows
    // the error.
    m_table.open(*m_settings, QDir(calibrationFolder()).filePath(m_settings->fileName));
    bindGrid();
}

// Used after the first opening and again after each load or save. A closed table leaves m_model
// null, which turns the cell button's handler off. With an open but empty table index(0, 2) is
// invalid, so no cell becomes current.
void Celebration1::bindGrid()
{
    // The old model must leave the view before the assignment below destroys it.
    dropGrid();
    const QString file = QDir::toNativeSeparators(m_table.path());
    if (!m_table.isOpen()) {
        // Both values go into one arg() call, which replaces the markers in a single pass; with
        // chained calls a path containing "%2" would swallow the error text.
        FileLabel->setText(QStringLiteral("%1: %2").arg(file, m_table.error()));
        return;
    }
    m_model = std::make_unique<CalibrationModel>(m_table.database());
    DBGrid1->setModel(m_model.get());
    DBGrid1->setToolTip(file);
    FileLabel->setText(file);
    // The cell button shows from the start, in the first record's measured cell.
    DBGrid1->setCurrentIndex(m_model->index(0, kMeasuredColumn));
}

void Celebration1::dropGrid()
{
    // The view lets go first, then the model is destroyed; the other order would delete a model
    // still in use.
    DBGrid1->setModel(nullptr);
    m_model.reset();
}

// Committing sends the open editor's text through the model into the table, so the records fetched
// next include it.
Database::RecordSet Celebration1::points()
{
    DBGrid1->commitOpenEditor();
    return m_table.points();
}

void Celebration1::DBGrid1_ButtonClick(int colIndex)
{
    if (!m_model)
        return;
    runOperation(m_operations, [&] {
        // An editor left open could later store its typed text over the measured value.
        DBGrid1->commitOpenEditor();
        const QStringList values = measureCalibrationReading(
            m_link, Text1->text(), m_link.CalibrationDirection, m_prompter);
        // No reading leaves the cells as they were.
        if (values.isEmpty())
            return;
        const QModelIndex current = DBGrid1->currentIndex();
        m_model->setData(current, values.first());
        if (values.size() > 1) {
            // A second value belongs to the next column of the same row: with colIndex 2, the
            // first goes to column 2 and the second to column 3.
            const QModelIndex next = current.sibling(current.row(), colIndex + 1);
            DBGrid1->setCurrentIndex(next);
            m_model->setData(next, values.at(1));
        }
    });
}

void Celebration1::Command1_Click()
{
    if (!m_settings)
        return;
    // points() is called inside the operation, so the pending edit is stored only once the
    // operation has begun.
    runOperation(m_operations, [this] {
        downloadCalibration(m_link, Text1->text(), m_link.CalibrationDirection, points(),
                            m_prompter);
    });
}

void Celebration1::Command2_Click()
{
    if (!m_settings)
        return;
    runOperation(m_operations,
                 [this] { fitCalibration(points(), m_settings->measuredFields, m_prompter); });
}

void Celebration1::Command3_Click()
{
    // A load has no written file to report; the default WrittenFile gives it the same signature as
    // a save, so both share withChosenFile.
    withChosenFile(calibrationLoadQuestion(),
                   [](CalibrationTable &table, const ChosenFile &chosen, Prompter &prompter) {
                       loadCalibrationTable(table, chosen.path, prompter);
                       return WrittenFile{};
                   });
}

void Celebration1::Command4_Click()
{
    withChosenFile(calibrationSaveQuestion(), saveCalibrationTable);
}

void Celebration1::withChosenFile(const FileQuestion &question, const FileOperation &operation)
{
    // The busy test is made here because the commit and the file question come before
    // runOperation.
    if (!m_settings || m_operations.busy())
        return;
    DBGrid1->commitOpenEditor();
    const ChosenFile chosen = chooseFile(m_prompter, question);
    // A cancelled question ends here, with the grid still bound and the table untouched.
    if (chosen.isEmpty())
        return;
    runOperation(m_operations, [&] {
        // The working table is copied as a file: the grid lets go of it and takes it up again,
        // whatever the operation's outcome.
        dropGrid();
        const WrittenFile written = operation(m_table, chosen, m_prompter);
        bindGrid();
        WrittenLine->showFile(written.path);
    });
}

// The report receives the file question as a callback and asks it itself, within the operation.
// The edit is committed beforehand, so the report works from the stored table.
void Celebration1::Command5_Click()
{
    if (!m_settings || m_operations.busy())
        return;
    DBGrid1->commitOpenEditor();
    runOperation(m_operations, [&] {
        WrittenLine->showFile(writeCalibrationReport(
                                  m_table, Text1->text(),
                                  [this] { return chooseFile(m_prompter, reportFileQuestion()); },
                                  m_prompter)
                                  .path);
    });
}

} // namespace velmora
