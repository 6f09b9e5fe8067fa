// Choosing the language: the Help menu's Language submenu applies a language at once to the
// windows already open (the main window's menus, Qt's own texts, the calibration window), the
// memory between starts keeps the choice (the original texts when none was made), and velmora
// takes --language for one start.
#include "calibrationwindow/calibrationwindows.h"
#include "mainwindow/languagemenu.h"
#include "mainwindow/windowmemory.h"
#include "ops/language.h"

#include "../mainwindow/form1rig.h"
#include "clirun.h"
#include "committedtranslations.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace velmora;

namespace {

std::unique_ptr<QSettings> settingsIn(const QTemporaryDir &dir)
{
    return std::make_unique<QSettings>(dir.filePath(QStringLiteral("memory.ini")),
                                       QSettings::IniFormat);
}

// The Yes button's text of a question box, as Qt's own translation gives it.
QString yesButtonText()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("VELMORA"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run runVelmora(const QStringList &arguments)
{
    QProcess process;
    process.start(qEnvironmentVariable("VELMORA_BIN_DIR") + QStringLiteral("/velmora"), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { applyLanguage(Language::Original); }
    void openMainWindowFollows_data();
    void openMainWindowFollows();
    void helpMenuEndsWithTheLanguages();
    void choiceIsAppliedAndRemembered();
    void memoryWithoutAChoiceIsOriginal_data();
    void memoryWithoutAChoiceIsOriginal();
    void calibrationWindowRetranslatesWhileOpen();
    void languageOption_data();
    void languageOption();
    void cliPrintsInTheLanguageGiven_data();
    void cliPrintsInTheLanguageGiven();
};

void TestLanguageSwitch::openMainWindowFollows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("barTitles");
    QTest::addColumn<QString>("languageTitle");
    QTest::addColumn<QString>("originalEntry");
    QTest::addColumn<QString>("yes");
    const QStringList english{"Settings", "Readings", "Calibration", "Help", "Quit"};
    QTest::newRow("original") << "original" << english << "Language"
                              << "Original texts"
                              << "&Yes";
    QTest::newRow("en") << "en" << english << "Language"
                        << "Original texts"
                        << "&Yes";
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"设置", "读数", "标定", "帮助", "退出"}
                           << "语言"
                           << "原始文本"
                           << "是(&Y)";
}

// The window is made before the language changes: what it shows then comes from the change.
void TestLanguageSwitch::openMainWindowFollows()
{
    QFETCH(QString, language);
    QFETCH(QStringList, barTitles);
    QFETCH(QString, languageTitle);
    QFETCH(QString, originalEntry);
    QFETCH(QString, yes);
    Form1 form;
    form.show();
    applyLanguage(Language::Chinese);
    applyLanguage(*languageNamed(language));
    QStringList titles;
    for (QAction *item : form.menuBar()->actions())
        titles.append(item->text());
    QCOMPARE(titles, barTitles);
    QCOMPARE(form.Languages->title(), languageTitle);
    QCOMPARE(form.Languages->entry(Language::Original)->text(), originalEntry);
    // Each language keeps its own name in every language.
    QCOMPARE(form.Languages->entry(Language::English)->text(), QStringLiteral("English"));
    QCOMPARE(form.Languages->entry(Language::Chinese)->text(), QStringLiteral("中文"));
    QCOMPARE(yesButtonText(), yes);
}

void TestLanguageSwitch::helpMenuEndsWithTheLanguages()
{
    Form1 form;
    const QList<QAction *> bar = form.menuBar()->actions();
    QCOMPARE(bar.at(bar.size() - 2), form.HelpMenu->menuAction());
    QCOMPARE(bar.last(), form.Quit);
    const QList<QAction *> help = form.HelpMenu->actions();
    QCOMPARE(help.size(), 3);
    QCOMPARE(help[0], form.Help);
    QVERIFY(help[1]->isSeparator());
    QCOMPARE(help[2], form.Languages->menuAction());
    QStringList names;
    for (QAction *entry : form.Languages->actions()) {
        names.append(entry->objectName());
        QVERIFY(entry->isCheckable());
        QVERIFY(entry->actionGroup() && entry->actionGroup()->isExclusive());
    }
    QCOMPARE(names, QStringList({"Language_original", "Language_en", "Language_zh_CN"}));
    QVERIFY(form.Languages->entry(Language::Original)->isChecked());
}

// A choice from the menu is applied, checked alone, and kept in the memory between starts; the
// original texts take every translator away again.
void TestLanguageSwitch::choiceIsAppliedAndRemembered()
{
    QTemporaryDir dir;
    WindowMemory memory(settingsIn(dir));
    Form1 form;
    form.Languages->setWhenChosen([&memory](Language chosen) { memory.setLanguage(chosen); });

    form.Languages->entry(Language::Chinese)->trigger();
    QCOMPARE(appliedLanguage(), Language::Chinese);
    QCOMPARE(form.Settings->title(), QStringLiteral("设置"));
    QVERIFY(form.Languages->entry(Language::Chinese)->isChecked());
    QVERIFY(!form.Languages->entry(Language::Original)->isChecked());
    QCOMPARE(WindowMemory(settingsIn(dir)).language(), Language::Chinese);

    form.Languages->entry(Language::Original)->trigger();
    QCOMPARE(appliedLanguage(), Language::Original);
    QCOMPARE(form.Settings->title(), QStringLiteral("Settings"));
    QCOMPARE(yesButtonText(), QStringLiteral("&Yes"));
    QCOMPARE(QCoreApplication::translate("velmora::Form1", "Settings"), QStringLiteral("Settings"));
    QCOMPARE(WindowMemory(settingsIn(dir)).language(), Language::Original);

    // A language applied elsewhere (the command line) is the one the menu shows checked.
    applyLanguage(Language::English);
    emit form.Languages->aboutToShow();
    QVERIFY(form.Languages->entry(Language::English)->isChecked());
}

void TestLanguageSwitch::memoryWithoutAChoiceIsOriginal_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("nothing stored") << QVariant();
    QTest::newRow("a language the tool lacks") << QVariant(QStringLiteral("fr"));
    QTest::newRow("empty") << QVariant(QString());
}

void TestLanguageSwitch::memoryWithoutAChoiceIsOriginal()
{
    QFETCH(QVariant, stored);
    QTemporaryDir dir;
    if (stored.isValid())
        settingsIn(dir)->setValue(QStringLiteral("main/language"), stored);
    QCOMPARE(WindowMemory(settingsIn(dir)).language(), Language::Original);
}

// The calibration window stays open while the language changes: the main window's menus and
// Qt's own texts follow at once, and so does the window's title once its texts are translated.
void TestLanguageSwitch::calibrationWindowRetranslatesWhileOpen()
{
    QTemporaryDir folder;
    Form1Rig rig(fastBus({5}));
    registerCalibrationWindows(
        [&rig](MenuWindow window, WindowOpener opener) {
            rig.form.setWindowOpener(window, std::move(opener));
        },
        folder.path());
    rig.openPort();
    rig.form.TestNo->setText(QStringLiteral("5"));
    QString originalTitle;
    QString englishTitle;
    QString chineseTitle;
    QString backTitle;
    QString englishMenu;
    QString chineseMenu;
    QString chineseYes;
    QTimer::singleShot(0, &rig.form, [&] {
        QWidget *window = QApplication::activeModalWidget();
        QVERIFY(window);
        originalTitle = window->windowTitle();
        applyLanguage(Language::English);
        englishTitle = window->windowTitle();
        englishMenu = rig.form.SL->text();
        applyLanguage(Language::Chinese);
        chineseTitle = window->windowTitle();
        chineseMenu = rig.form.SL->text();
        chineseYes = yesButtonText();
        applyLanguage(Language::Original);
        backTitle = window->windowTitle();
        window->close();
    });
    rig.form.ZD->trigger();
    QCOMPARE(originalTitle, QStringLiteral("Z向标定"));
    QCOMPARE(englishMenu, QStringLiteral("Stitching Location"));
    QCOMPARE(chineseMenu, QStringLiteral("拼接位置"));
    QCOMPARE(chineseYes, QStringLiteral("是(&Y)"));
    QCOMPARE(backTitle, originalTitle);
    QCOMPARE(chineseTitle, originalTitle);
    if (!committedContext(QStringLiteral("en"), QStringLiteral("velmora::Celebration1")))
        QSKIP("The calibration window's texts are not in the English translation yet");
    QVERIFY2(!hasChinese(englishTitle), qPrintable(englishTitle));
    QVERIFY(englishTitle.contains(QLatin1Char('Z')));
}

void TestLanguageSwitch::languageOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("listed in the help") << QStringList{"--help"} << 0 << "--language <LANGUAGE>"
                                        << "";
    QTest::newRow("a language the tool lacks") << QStringList{"--language", "fr"} << 2 << ""
                                               << "velmora: --language takes original, en, zh_CN\n"
                                                  "Try 'velmora --help' for the options.\n";
    QTest::newRow("no value") << QStringList{"--language"} << 2 << ""
                              << "velmora: missing value after '--language'";
}

// Answered before any window or display: the help names the option, a wrong value is a usage
// error.
void TestLanguageSwitch::languageOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = runVelmora(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.contains(out), qPrintable(run.out));
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err), qPrintable(run.err));
}

void TestLanguageSwitch::cliPrintsInTheLanguageGiven_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("language");
    QTest::newRow("no option") << QStringList() << "original";
    QTest::newRow("original") << QStringList{"--language", "original"} << "original";
    QTest::newRow("en") << QStringList{"--language=en"} << "en";
    QTest::newRow("zh_CN") << QStringList{"--language", "zh_CN"} << "zh_CN";
}

// velmora-cli prints the original texts unless --language names another: here the message of
// a port that cannot be opened, as the language's translation file gives it.
void TestLanguageSwitch::cliPrintsInTheLanguageGiven()
{
    QFETCH(QStringList, options);
    QFETCH(QString, language);
    QTemporaryDir dir;
    const QString source = QStringLiteral("The Commport is error,please change!");
    const QString expected = language == QLatin1String("original")
                                 ? source
                                 : committedTranslation(language, source).value_or(QString());
    QVERIFY2(!expected.isEmpty(), "the port message is not in the translation file");
    const CliOutcome run = runCli(
        options + QStringList{"--port", dir.filePath(QStringLiteral("no-such-port")), "search"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out.section(QLatin1Char('\n'), 0, 0), expected);
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
