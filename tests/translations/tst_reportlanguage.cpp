// The calibration report in each language, written by velmora-cli --language on a table of its
// own (editions other than USER): the PDF's text as pdftotext reads it carries the title the
// language's translation gives, and every character of it has a glyph in the font the PDF
// embeds (no box where a Chinese character should be).
#include "calibration/calibrationtable.h"
#include "link/database.h"
#include "link/link.h"

#include "clirun.h"
#include "committedtranslations.h"

#include <QFontDatabase>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

namespace {

// The output of one of poppler's tools on `pdf`; "" when it is missing or fails.
QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The fonts pdffonts lists: name (without a subset's prefix) and whether it is embedded.
QList<QPair<QString, bool>> pdfFonts(const QString &pdf)
{
    QList<QPair<QString, bool>> fonts;
    const QStringList lines =
        popplerOutput(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'));
    static const QRegularExpression kRow(QStringLiteral(
        "^(?:[A-Z]{6}\\+)?(\\S+)\\s.*\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = kRow.match(line.trimmed());
        if (match.hasMatch())
            fonts.append({match.captured(1), match.captured(2) == QLatin1String("yes")});
    }
    return fonts;
}

QString firstLine(const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    return QString();
}

// Rule_Data 0 to 10 with readings 0.012 above: a table the report draws in full.
bool fillTable(const QString &path)
{
    if (!CreateCalibrationDb(path))
        return false;
    Database db;
    if (!db.open(path))
        return false;
    Database::RecordSet set = db.openRecordset(kCalibrationQuery);
    for (int row = 0; row < 11; ++row) {
        if (!db.setField(set, row, "Rule_Data", row) ||
            !db.setField(set, row, "X_Data", row + 0.012))
            return false;
    }
    return true;
}

} // namespace

class TestReportLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportInEachLanguage_data();
    void reportInEachLanguage();

private:
    QTemporaryDir m_folder;
    QString m_table;
    // The report's caption ("X向标定") as the original texts show it.
    QString m_caption;
};

void TestReportLanguage::initTestCase()
{
    if (isUserEdition())
        QSKIP("The calibration command exists only in editions other than USER");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
             "pdftotext (poppler-utils) is needed to read the report back");
    m_table = m_folder.filePath(QStringLiteral("XDirection.mdb"));
    QVERIFY(fillTable(m_table));
}

void TestReportLanguage::reportInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("original") << "original";
    QTest::newRow("en") << "en";
    QTest::newRow("zh_CN") << "zh_CN";
}

void TestReportLanguage::reportInEachLanguage()
{
    QFETCH(QString, language);
    const QString pdf = m_folder.filePath(language + QStringLiteral(".pdf"));
    const CliOutcome run =
        runCliIn(environmentWithoutDisplay(),
                 {"--language", language, "calibration", "--table", m_table, "x", "report", pdf});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    const QString text = popplerOutput(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    const QString title = firstLine(text);
    const QString source = QStringLiteral("VELMORA calibration report · %1");
    if (language == QLatin1String("original")) {
        QVERIFY2(title.startsWith(source.arg(QString())), qPrintable(title));
        m_caption = title.mid(source.size() - 2);
        QCOMPARE(m_caption, QStringLiteral("X向标定"));
    } else if (language == QLatin1String("zh_CN")) {
        // The Chinese texts of the original stay as they are in Chinese.
        const QString heading = committedTranslation(language, source).value_or(source);
        QCOMPARE(title, heading.arg(m_caption));
    }

    // One font, embedded, that holds every character the page shows.
    const QList<QPair<QString, bool>> fonts = pdfFonts(pdf);
    QVERIFY2(!fonts.isEmpty(), "pdffonts lists no font");
    const QFont drawn(QStringLiteral("WenQuanYi Micro Hei"));
    const QRawFont raw = QRawFont::fromFont(drawn);
    QVERIFY2(raw.isValid(), "WenQuanYi Micro Hei (fonts-wqy-microhei) is needed");
    for (const auto &[name, embedded] : fonts) {
        QVERIFY2(embedded, qPrintable(name + QStringLiteral(" is not embedded")));
        QCOMPARE(name, raw.familyName().remove(QLatin1Char(' ')));
    }
    QString missing;
    for (const uint character : text.toUcs4()) {
        if (!QChar::isSpace(character) && !raw.supportsCharacter(character))
            missing += QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no glyph for: ") + missing));
}

QTEST_MAIN(TestReportLanguage)
#include "tst_reportlanguage.moc"
