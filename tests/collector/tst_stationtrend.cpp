// The trend window reads what the collector stored: the readouts of a station file, one
// readout's readings over a span with the failed ones marked, and the window's question that
// picks them, offscreen.
#include "collector/stationstore.h"
#include "mainwindow/stationdialog.h"
#include "mainwindow/trendwindow.h"
#include "readings/stationtrend.h"
#include "recordingprompter.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include <QtTest>

#include <cmath>

using namespace velmora;
using namespace velmora::collector;

namespace {

// Follows stored readings from a station file through StationSource into TrendData, and on to the
// dialog and window that show them. initTestCase makes one station file and one SQLite file
// without collector tables, which the later tests only read. The stored times count in seconds
// from this UTC instant, so spans and expected values can be worked out by hand. The last test
// clicks through the real widgets, with a recording prompter taking the messages.
const QDateTime kStart(QDate(2027, 1, 3), QTime(8, 0), QTimeZone::utc());

// A station file with two readouts: six readings of PL-7 (type 3), one of them failed, and
// two of PL-1, plus a bus event.
QString makeStationFile(const QString &path)
{
    // The result is empty on success, otherwise the reason the store gave for not opening.
    QString problem;
    auto store = StationStore::open(path, &problem);
    if (!store)
        return problem;
    // Shared by all calls of the lambda, giving the nine rows the keys k0 to k8; a repeated key
    // would be taken as known and not stored.
    int n = 0;
    const auto add = [&](const QString &bus, int address, int type, const QString &name, int at,
                         const QString &status, RowKind kind = RowKind::Reading) {
        Row row;
        row.key = QStringLiteral("k%1").arg(n++);
        row.kind = kind;
        row.station = QStringLiteral("dam");
        row.bus = bus;
        row.address = address;
        row.readout = name;
        row.instrumentType = type;
        row.timeUtc = kStart.addSecs(at);
        row.status = status;
        // A row with any other status keeps its values empty, which the trend later shows as a
        // gap.
        if (status == QLatin1String("ok")) {
            // The time goes into the value: 10 s gives +024.110 and 50 s gives +024.150. Offsets
            // from 900 up would make a fourth decimal.
            row.x = QStringLiteral("+024.%1").arg(100 + at);
            row.y = QStringLiteral("+023.800");
            if (type == 3) {
                row.z1 = QStringLiteral("+015.420");
                row.z2 = QStringLiteral("+018.405");
            }
        }
        store->add(row, nullptr, nullptr);
    };
    // Times 0 to 50 s; the reading at 30 s is the failed one.
    for (int i = 0; i < 6; ++i)
        add(QStringLiteral("g2"), 7, 3, QStringLiteral("PL-7"), i * 10,
            i == 3 ? QStringLiteral("CommError") : QStringLiteral("ok"));
    add(QStringLiteral("g1"), 5, 1, QStringLiteral("PL-1"), 0, QStringLiteral("ok"));
    add(QStringLiteral("g1"), 5, 1, QStringLiteral("PL-1"), 10, QStringLiteral("ok"));
    // An event of the bus itself, with address 0 and no name; it must not turn up as a third
    // readout.
    add(QStringLiteral("g1"), 0, 0, QString(), 5, QStringLiteral("failure"), RowKind::Event);
    return QString();
}

} // namespace

class TstStationTrend : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readoutsAndSpan();
    void notAStationFile_data();
    void notAStationFile();
    void dialogPicksAndWindowShows();

private:
    QTemporaryDir m_dir;
    QString m_file;
};

void TstStationTrend::initTestCase()
{
    m_file = m_dir.filePath(QStringLiteral("station.db"));
    const QString problem = makeStationFile(m_file);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    db.setDatabaseName(m_dir.filePath(QStringLiteral("other.db")));
    QVERIFY(db.open());
    QSqlQuery(db).exec(QStringLiteral("CREATE TABLE data (time TEXT)"));
    db.close();
    // Drops the handle first: this variable is still in scope, and a connection must not be
    // removed while a handle to it exists.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

void TstStationTrend::readoutsAndSpan()
{
    StationSource source;
    QString problem;
    QVERIFY2(source.open(m_file, &problem), qPrintable(problem));
    const QList<StationReadout> readouts = source.readouts(&problem);
    QCOMPARE(readouts.size(), 2);
    // g1 comes first although its rows were added after those of g2, so the list does not follow
    // the order of storing.
    QCOMPARE(readouts.at(0).label(), QStringLiteral("dam / g1 / 05 PL-1"));
    QCOMPARE(readouts.at(1).label(), QStringLiteral("dam / g2 / 07 PL-7"));
    QCOMPARE(readouts.at(1).type, 3);
    TrendData data;
    QVERIFY(source.load(readouts.at(1), kStart.addSecs(10), kStart.addSecs(40), data, &problem));
    // Both ends of the span count: the rows at 10, 20, 30 and 40 s, the failed one included.
    QCOMPARE(data.count(), 4);
    QCOMPARE(data.times().first(), double(kStart.addSecs(10).toSecsSinceEpoch()));
    QCOMPARE(data.failureTimes(), QVector<double>({double(kStart.addSecs(30).toSecsSinceEpoch())}));
    // The first row in the span is the one at 10 s, stored as +024.110.
    QCOMPARE(data.values(TrendDirection::X).first(), 24.11);
    // Index 2 is the failed reading at 30 s. It keeps its place as NaN, so values and times stay
    // in step; NaN equals nothing, hence isnan.
    QVERIFY(std::isnan(data.values(TrendDirection::X).at(2)));
    QVERIFY(data.has(TrendDirection::Z1));
}

void TstStationTrend::notAStationFile_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("problem");
    // The file is never created. The expected text is only a part of the message, as the test
    // looks for it with contains.
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("none.db"))
                             << "is no station database file";
    QTest::newRow("other database")
        << m_dir.filePath(QStringLiteral("other.db")) << "holds no collector readings";
}

void TstStationTrend::notAStationFile()
{
    QFETCH(QString, source);
    QFETCH(QString, problem);
    StationSource station;
    QString found;
    // SQLite by default creates a missing file when it opens one, so the check below makes sure
    // that a refused source leaves none behind.
    QVERIFY(!station.open(source, &found));
    QVERIFY2(found.contains(problem), qPrintable(found));
    // Nothing is made where nothing was.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("none.db"))));
}

void TstStationTrend::dialogPicksAndWindowShows()
{
    RecordingPrompter prompter;
    StationDialog dialog(prompter);
    // Shown and not executed, so the call returns and the test can go on to click.
    dialog.show();
    dialog.sourceBox()->setText(m_file);
    QTest::mouseClick(dialog.openButton(), Qt::LeftButton);
    QCOMPARE(dialog.readoutBox()->count(), 2);
    QVERIFY(dialog.showButton()->isEnabled());
    // The second entry is PL-7 on g2, in the order readouts gives them.
    dialog.readoutBox()->setCurrentIndex(1);
    // The box gets local time, so the UTC start is converted first. An hour to either side takes
    // in all six readings, from 0 to 50 s.
    dialog.fromBox()->setDateTime(kStart.toLocalTime().addSecs(-3600));
    dialog.toBox()->setDateTime(kStart.toLocalTime().addSecs(3600));
    QTest::mouseClick(dialog.showButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Six with the failed one, which is loaded as a gap and not left out.
    QCOMPARE(dialog.readings().count(), 6);
    QVERIFY(prompter.messages().isEmpty());

    // A file that is none shows why and offers no readout.
    StationDialog wrong(prompter);
    wrong.sourceBox()->setText(m_dir.filePath(QStringLiteral("none.db")));
    QTest::mouseClick(wrong.openButton(), Qt::LeftButton);
    QCOMPARE(wrong.readoutBox()->count(), 0);
    QVERIFY(!wrong.showButton()->isEnabled());
    // The prompter is shared with the first dialog and was empty until here, so this one message
    // comes from the wrong file.
    QCOMPARE(prompter.messages().size(), 1);

    // The window shows them in place of the live readings, and goes back to those.
    TrendData live;
    TrendWindow window(live, prompter);
    window.show();
    // With the live readings already shown there is nothing to go back to.
    QVERIFY(!window.liveButton()->isEnabled());
    window.showStationReadings(dialog.readings(), dialog.title());
    QVERIFY(window.showsStation());
    QCOMPARE(window.windowTitle(), QStringLiteral("Trend - dam / g2 / 07 PL-7"));
    QTest::mouseClick(window.liveButton(), Qt::LeftButton);
    QVERIFY(!window.showsStation());
    // The button opens the question; cancelled, the window stays as it is.
    bool asked = false;
    // Has to be set before the click: the click opens a modal dialog and does not return until
    // that closes. The timer fires inside the dialog's own event loop, notes which dialog it is
    // and cancels it. If none opened, asked stays false.
    QTimer::singleShot(0, [&asked] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            asked = modal->objectName() == QLatin1String("StationDialog");
            modal->reject();
        }
    });
    QTest::mouseClick(window.stationButton(), Qt::LeftButton);
    QVERIFY(asked);
    QVERIFY(!window.showsStation());
}

// The widgets need a QApplication, so this is not the GUI-less main.
QTEST_MAIN(TstStationTrend)
#include "tst_stationtrend.moc"
