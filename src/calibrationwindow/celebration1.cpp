// The calibration window: its controls, its opening and its button handlers.
#include "calibrationwindow/celebration1.h"

#include "calibration/calibrationexchange.h"
#include "calibration/calibrationfit.h"
#include "calibrationwindow/calibrationgrid.h"
#include "link/link.h"
#include "link/printable.h"
#include "link/prompter.h"
#include "pictures/calibrationreportwriter.h"
#include "pictures/twips.h"
#include "windowkit/gridrows.h"
#include "windowkit/menuwindows.h"
#include "windowkit/tooltips.h"
#include "windowkit/writtenfileline.h"

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

namespace {

// Runs the calibration dialog for the direction and folder it is constructed with. The constructor
// lays out the controls and looks up the direction's settings; retranslate then supplies the
// texts, and Form_Load opens the working table and binds a model to the grid. The operations go
// through one LongWork, m_work, which also handles closing the window. Handlers do nothing without
// m_settings, or without m_model for the cell button, and written files are reported through
// showWrittenFile.
constexpr int kMeasuredColumn = 2;

} // namespace

// The callback given to m_work names QDialog::reject() explicitly: the override in this class only
// calls m_work.close(), so calling that one would lead back to m_work instead of ending the
// dialog. Direction and folder are kept as constant copies, so the window stays with the ones it
// was opened for.
Celebration1::Celebration1(WindowContext &context, const QString &folder, QWidget *parent)
    : QDialog(parent), m_link(context.link), m_prompter(context.prompter),
      m_work(context.operations, LongWork::WhenClosed::LeaveNow, [this] { QDialog::reject(); }),
      m_mainAddress(context.mainAddress), m_direction(context.direction), m_folder(folder),
      m_fileWritten(context.fileWritten)
{
    setObjectName(QStringLiteral("Celebration1"));
    setModal(true);
    setFont(designFont(QStringLiteral("Arial"), 10));

    // These chains fill the member pointers, so nothing may touch Text1, DBGrid1 or the others
    // before them. Captions are left empty because retranslate sets them.
    GridRows rows(this, {}, GridRows::Sizing::Resizable);
    rows.bar(1).label(Label1, "Label1", QString()).box(Text1, "Text1").stretch();
    rows.row().make(Label2, "Label2");
    rows.row().make(GridCaption, "GridCaption");
    rows.growingRow().make(DBGrid1, "DBGrid1");
    rows.bar(1)
        .button(Command1, "Command1", QString(), &Celebration1::Command1_Click)
        .button(Command2, "Command2", QString(), &Celebration1::Command2_Click)
        .button(Command3, "Command3", QString(), &Celebration1::Command3_Click)
        .button(Command4, "Command4", QString(), &Celebration1::Command4_Click)
        .button(Command5, "Command5", QString(), &Celebration1::Command5_Click);
    rows.row().make(FileLabel, "FileLabel");
    rows.row().make(WrittenLine, "WrittenLine");

    Text1->setMaximumWidth(Twips(this).x(1200));
    Label2->setWordWrap(true);
    GridCaption->setAlignment(Qt::AlignCenter);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The same constant places the delegate and tells it where to draw; the reading's handler also
    // gets this column back through the signal.
    auto *cellButton = new CellButtonDelegate(DBGrid1, kMeasuredColumn);
    DBGrid1->setItemDelegateForColumn(kMeasuredColumn, cellButton);
    connect(cellButton, &CellButtonDelegate::buttonClicked, this,
            &Celebration1::DBGrid1_ButtonClick);
    FileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const Twips twips(this);
    resize(twips.x(8400), twips.y(8000));
    // The settings come before retranslate, which takes the title and hint from them, and before
    // Form_Load, which needs their file name. Form_Load follows retranslate so that the file's
    // path replaces the grid's general tooltip.
    m_settings = calibrationDirectionSettings(m_direction);
    retranslate();
    Form_Load();
}

// Runs at construction and after each language change, so it sets only fixed texts and leaves the
// address, the file line and the table alone. An unknown direction keeps the general title and an
// empty hint and grid caption.
void Celebration1::retranslate()
{
    setWindowTitle(m_settings ? calibrationCaptionText(*m_settings) : tr("标定"));
    Label1->setText(tr("地址"));
    Command1->setText(tr("下载标定数据"));
    Command2->setText(tr("计算非线性容差"));
    Command3->setText(tr("加载标定数据"));
    Command4->setText(tr("保存标定数据"));
    Command5->setText(tr("生成标定报告"));
    if (m_settings) {
        GridCaption->setText(calibrationShownText(m_settings->gridCaption));
        Label2->setText(calibrationHintText(*m_settings));
    }
    giveTooltips(this, {
                           {"Text1", addressBoxTip()},
                           {"Command1", tr("Write the calibration points to the readout")},
                           {"Command2", tr("Work out the nonlinearity from the points")},
                           {"Command3", tr("Load calibration points from a file")},
                           {"Command4", tr("Save the calibration points to a file")},
                           {"Command5", tr("Write the calibration report")},
                       });
    // Once the working table is open the grid's tooltip names its file.
    if (!m_model)
        DBGrid1->setToolTip(tr("Calibration points; a measured cell's button reads it"));
}

void Celebration1::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so an open window changes
    // language without being rebuilt.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

Celebration1::~Celebration1()
{
    // Detaches the grid while the model is still alive. The model works on the database of
    // m_table, so it also has to go before that member does.
    dropGrid();
}

void Celebration1::Form_Load()
{
    // The callback is optional, and calling an empty std::function would throw; without one the
    // box starts empty.
    Text1->setText(m_mainAddress ? m_mainAddress() : QString());
    if (!m_settings)
        return;
    m_table.open(*m_settings, QDir(m_folder).filePath(m_settings->fileName));
    bindGrid();
}

void Celebration1::bindGrid()
{
    // On a rebinding after a load or save this is a second, harmless call; it matters if a model
    // is still bound, which the assignment below would delete under the view.
    dropGrid();
    const QString file = printableFileText(QDir::toNativeSeparators(m_table.path()));
    // The path and the reason take the place of the grid's contents, and m_model stays null, so a
    // click cannot store a reading.
    if (!m_table.isOpen()) {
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
    // Clears the view's pointer before the object behind it is deleted.
    DBGrid1->setModel(nullptr);
    m_model.reset();
}

Database::RecordSet Celebration1::points()
{
    // The operations read the table and not the grid, so a number still in an editor would be
    // missing from a download or a fit.
    DBGrid1->commitOpenEditor();
    return m_table.points();
}

void Celebration1::DBGrid1_ButtonClick(int colIndex)
{
    if (!m_model)
        return;
    m_work.run([&] {
        // Done before measuring, so that the reading is the last value written to the cell.
        DBGrid1->commitOpenEditor();
        const QStringList values =
            measureCalibrationReading(m_link, Text1->text(), m_direction, m_prompter);
        if (values.isEmpty())
            return;
        const QModelIndex current = DBGrid1->currentIndex();
        // Going through the model gives a reading the same number check and read-back as typed
        // text.
        m_model->setData(current, values.first());
        if (values.size() > 1) {
            const QModelIndex next = current.sibling(current.row(), colIndex + 1);
            // The selection follows the second value; the button disappears with it, as it is
            // drawn only in the measured column, here one to the left.
            DBGrid1->setCurrentIndex(next);
            m_model->setData(next, values.at(1));
        }
    });
}

void Celebration1::Command1_Click()
{
    if (!m_settings)
        return;
    // The address and the points are read when the operation runs, not when the lambda is made.
    m_work.run(
        [this] { downloadCalibration(m_link, Text1->text(), m_direction, points(), m_prompter); });
}

void Celebration1::Command2_Click()
{
    if (!m_settings)
        return;
    m_work.run([this] { fitCalibration(points(), m_settings->measuredFields, m_prompter); });
}

void Celebration1::Command3_Click()
{
    // The lambda drops the path argument's wrapper and returns an empty result, because a load
    // changes the working table and has no file to announce.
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
    if (!m_settings)
        return;
    // The question and the work are separate steps: the first lambda's choice is passed to the
    // second. Storing the open edit belongs to the first, so the file operation finds it in the
    // table.
    m_work.runAsking(
        [&] {
            DBGrid1->commitOpenEditor();
            return chooseFile(m_prompter, question);
        },
        [&](const ChosenFile &chosen) {
            // The working table is copied as a file: the grid lets go of it and takes it up
            // again, whatever the operation's outcome.
            dropGrid();
            const WrittenFile written = operation(m_table, chosen, m_prompter);
            bindGrid();
            showWrittenFile(written.path);
        });
}

void Celebration1::Command5_Click()
{
    if (!m_settings)
        return;
    // Uses run and not runAsking because writeCalibrationReport calls for the file itself, through
    // the callback.
    m_work.run([&] {
        DBGrid1->commitOpenEditor();
        showWrittenFile(writeCalibrationReport(
                            m_table, Text1->text(),
                            [this] { return chooseFile(m_prompter, reportFileQuestion()); },
                            m_prompter)
                            .path);
    });
}

// Escape and the title bar's close button both arrive here. The dialog ends only when m_work calls
// back into QDialog::reject().
void Celebration1::reject()
{
    m_work.close();
}

// After a load the path is empty: the window's line still receives it, but the callback is
// skipped, so the main window is told only of files with a name.
void Celebration1::showWrittenFile(const QString &path)
{
    WrittenLine->showFile(path);
    if (m_fileWritten && !path.isEmpty())
        m_fileWritten(path);
}

} // namespace velmora
