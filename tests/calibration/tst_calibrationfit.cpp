// The calibration fit: the line, the nonlinear and largest errors, the empty-data refusal and
// the tables it cannot fit.
#include "calibration/calibrationfit.h"
#include "calibration/calibrationtable.h"

#include "calibration/calibrationreport.h"

#include "recordingprompter.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <QtTest>

using namespace velmora;

namespace {

using Column = QList<QVariant>;

// Builds a column by calling value with 0, 1, 2 and so on. The default of eleven matches the
// records 0 to 10 that the fit reads, so a shorter count makes a table it refuses.
Column numbers(std::function<double(int)> value, int count = 11)
{
    Column column;
    for (int i = 0; i < count; ++i)
        column.append(value(i));
    return column;
}

// A record set as the table gives it, field by field.
Database::RecordSet recordSet(const QStringList &names, const QList<Column> &columns)
{
    // The row number goes in front as SN, so names needs one more entry than columns. The first
    // column sets the row count, which means columns must not be empty, and a shorter column
    // yields invalid variants for its missing rows.
    Database::RecordSet set;
    set.names = names;
    set.ok = true;
    for (int row = 0; row < columns.first().size(); ++row) {
        QVariantList values{row};
        for (const Column &column : columns)
            values.append(column.value(row));
        set.rows.append(values);
    }
    return set;
}

// Ten points lie 0.01 above Y = X and the point at 5 lies 0.03 above. As 5 is the mean of x, the
// slope stays 1 and the intercept is 0.13 / 11 = 0.0118. The residual at 5 is then 0.0182, shown
// as 0.018, and the root mean square of the residuals is about 0.0057, shown as 0.006.
Column worked()
{
    return numbers([](int i) { return i == 5 ? 5.03 : i + 0.01; });
}

} // namespace

class TestCalibrationFit : public QObject
{
    Q_OBJECT
private slots:
    void lineAndErrors_data();
    void lineAndErrors();
    void refusals_data();
    void refusals();
    void zFitsBothSensors();
    void zWithEmptyZ2Cell();
    void onlyFirstElevenRecords();
    void fileCellThatIsNoNumber_data();
    void fileCellThatIsNoNumber();
};

void TestCalibrationFit::lineAndErrors_data()
{
    QTest::addColumn<Column>("x");
    QTest::addColumn<Column>("y");
    QTest::addColumn<QString>("message");
    const Column x = numbers([](int i) { return double(i); });
    QTest::newRow("Y = X") << x << x
                           << "X: Y=1.0000*X+(0.000)\r\nNonlinear Error: 0.000, Max Error: 0.000";
    QTest::newRow("worked example")
        << x << worked() << "X: Y=1.0000*X+(0.012)\r\nNonlinear Error: 0.006, Max Error: 0.018";
    // A negative intercept keeps its parentheses; "#0" drops no needed digit.
    QTest::newRow("negative intercept")
        << x << numbers([](int i) { return 2.0 * i - 0.5; })
        << "X: Y=2.0000*X+(-0.500)\r\nNonlinear Error: 0.000, Max Error: 0.000";
}

void TestCalibrationFit::lineAndErrors()
{
    QFETCH(Column, x);
    QFETCH(Column, y);
    QFETCH(QString, message);
    const LineFit fit = fitLine(x, y);
    QVERIFY(fit.ok);
    QCOMPARE(fit.message(), message);
    QCOMPARE(fit.residuals.size(), 11);
}

void TestCalibrationFit::refusals_data()
{
    QTest::addColumn<Column>("x");
    QTest::addColumn<Column>("y");
    QTest::addColumn<QString>("failure");
    const Column x = numbers([](int i) { return double(i); });
    Column rowSevenEmpty = x;
    // An invalid QVariant stands for a database Null, which is refused as empty and not as a wrong
    // type.
    rowSevenEmpty[7] = QVariant();
    QTest::newRow("empty Rule_Data in row 7") << rowSevenEmpty << x << kSomeDataEmptyText;
    QTest::newRow("ten records") << x.mid(0, 10) << x.mid(0, 10) << kSomeDataEmptyText;
    Column rowThreeText = x;
    rowThreeText[3] = QStringLiteral("abc");
    QTest::newRow("text in row 3") << x << rowThreeText << kSomeDataNotNumberText;
    Column rowZeroBlob = x;
    // The length is passed because the first byte is zero; without it the array would end there
    // and be empty.
    rowZeroBlob[0] = QByteArray("\x00\xff", 2);
    QTest::newRow("blob in row 0") << rowZeroBlob << x << kSomeDataNotNumberText;
    // With x at 2.0 throughout, the least-squares denominator is 11 * 44 - 22 * 22 = 0, so no
    // slope exists.
    QTest::newRow("all readings equal")
        << numbers([](int) { return 2.0; }) << x << kFitNoSpreadText;
    // The values themselves fit single precision, but their squares, from 1e60 up, pass its limit
    // of about 3.4e38. A double would still hold them.
    QTest::newRow("overflowing squares")
        << numbers([](int i) { return i * 1e30; }) << x << kFitNotFiniteText;
}

void TestCalibrationFit::refusals()
{
    QFETCH(Column, x);
    QFETCH(Column, y);
    QFETCH(QString, failure);
    RecordingPrompter prompter;
    const QList<LineFit> fits =
        fitCalibration(recordSet({"SN", "Rule_Data", "X_Data"}, {x, y}), {"X_Data"}, prompter);
    // A refused column still gives an entry in the list, with ok false, and one message.
    QCOMPARE(fits.size(), 1);
    QVERIFY(!fits.first().ok);
    QCOMPARE(prompter.messages(), QStringList{failure});
}

// Rule_Data serves as x for both sensors, and the messages come in the order of the fields passed
// in. Their "X:" prefix stays the same for the Z fields.
void TestCalibrationFit::zFitsBothSensors()
{
    const Column x = numbers([](int i) { return double(i); });
    RecordingPrompter prompter;
    const QList<LineFit> fits =
        fitCalibration(recordSet({"SN", "Rule_Data", "Z1_Data", "Z2_Data"}, {x, x, worked()}),
                       {"Z1_Data", "Z2_Data"}, prompter);
    QCOMPARE(fits.size(), 2);
    QCOMPARE(prompter.messages(),
             QStringList({"X: Y=1.0000*X+(0.000)\r\nNonlinear Error: 0.000, Max Error: 0.000",
                          "X: Y=1.0000*X+(0.012)\r\nNonlinear Error: 0.006, Max Error: 0.018"}));
}

void TestCalibrationFit::zWithEmptyZ2Cell()
{
    const Column x = numbers([](int i) { return double(i); });
    Column z2 = x;
    // Row 10 is the last record that counts. Its empty cell stops the Z2 fit, while the line for
    // Z1 is still reported first.
    z2[10] = QVariant();
    RecordingPrompter prompter;
    fitCalibration(recordSet({"SN", "Rule_Data", "Z1_Data", "Z2_Data"}, {x, worked(), z2}),
                   {"Z1_Data", "Z2_Data"}, prompter);
    QCOMPARE(prompter.messages(),
             QStringList({"X: Y=1.0000*X+(0.012)\r\nNonlinear Error: 0.006, Max Error: 0.018",
                          kSomeDataEmptyText}));
}

void TestCalibrationFit::onlyFirstElevenRecords()
{
    Column x = numbers([](int i) { return double(i); });
    Column y = worked();
    // Record 11 lies far off the line and would tilt it, and record 12 is empty and would cause a
    // refusal. Getting the message of the worked example shows that neither was read.
    x << 50.0 << QVariant();
    y << -80.0 << QVariant();
    RecordingPrompter prompter;
    fitCalibration(recordSet({"SN", "Rule_Data", "X_Data"}, {x, y}), {"X_Data"}, prompter);
    QCOMPARE(prompter.messages(),
             QStringList{"X: Y=1.0000*X+(0.012)\r\nNonlinear Error: 0.006, Max Error: 0.018"});
}

void TestCalibrationFit::fileCellThatIsNoNumber_data()
{
    // The cell is an SQL expression pasted into the UPDATE below, so text carries its own quotes.
    // In the expected display a control character or an undecodable byte becomes a question mark.
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    QTest::newRow("text") << "'abc'"
                          << "abc";
    QTest::newRow("text with an escape") << "'a' || char(27) || '[2J'"
                                         << "a?[2J";
    QTest::newRow("blob") << "x'00ff'"
                          << "??";
}

// A file from elsewhere may hold text or a blob in a number field: the fit and the report say
// so, where they once took it as 0 and gave a line and a PDF; the table shows it, escaped.
void TestCalibrationFit::fileCellThatIsNoNumber()
{
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString path = dir.filePath("XDirection.mdb");
    QVERIFY(CreateCalibrationDb(path));
    {
        Database db;
        QVERIFY(db.open(path));
        QSqlQuery query(db.connection());
        // Gives the whole table numbers that can be fitted, so the one cell changed next is the
        // sole cause of the refusal. SQLite keeps text or a blob in a REAL column when it can't
        // convert it.
        QVERIFY(query.exec("UPDATE Calibration SET Rule_Data = SN, X_Data = SN + 0.5"));
        QVERIFY(query.exec("UPDATE Calibration SET X_Data = " + cell + " WHERE SN = 3"));
    }
    CalibrationTable table;
    QVERIFY(table.open(*calibrationDirectionSettings("X"), path));
    const Database::RecordSet set = table.points();
    // Row index 3 is also SN 3, since a new file holds SN 0 to 10 in order.
    QCOMPARE(calibrationCellText(set.value(3, "X_Data")), shown);
    RecordingPrompter prompter;
    const QList<LineFit> fits = fitCalibration(set, {"X_Data"}, prompter);
    QVERIFY(!fits.last().ok);
    QCOMPARE(prompter.messages(), QStringList{kSomeDataNotNumberText});
    CalibrationReport report;
    QString failure;
    // The report has to fail with the same text as the fit, handed back through failure instead of
    // the prompter.
    QVERIFY(!gatherCalibrationReport(table, "5", QDateTime::currentDateTime(), &report, &failure));
    QCOMPARE(failure, kSomeDataNotNumberText);
}

QTEST_GUILESS_MAIN(TestCalibrationFit)
#include "tst_calibrationfit.moc"
