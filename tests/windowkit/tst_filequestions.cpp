// The file question: the ending rule of a typed name, the answer made into the file to use,
// and the dialog itself offscreen, driven by key presses (filter, name, its overwrite question).
#include "link/filequestion.h"
#include "ops/filereplace.h"
#include "recordingprompter.h"
#include "windowkit/messageboxprompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace velmora;

namespace {

const QString kMdb = QStringLiteral("Database file(*.mdb)");
const QString kCsv = QStringLiteral("CSV file(*.csv)");

} // namespace

// Tests the file question from the inside out: first the two text rules as tables, then chooseFile
// with a recording prompter that answers at once, last chooseFile with the real dialog. That
// dialog blocks its caller, so a timer running in its event loop plays the user.
class TestFileQuestions : public QObject
{
    Q_OBJECT

private slots:
    void filterEnding_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("ending");
        QTest::newRow("database") << kMdb << "mdb";
        QTest::newRow("caption empty") << "(*.jpg)"
                                       << "jpg";
        // A bare star or a star for the ending names no ending that could be added.
        QTest::newRow("any file") << "All files (*)"
                                  << "";
        QTest::newRow("any ending") << "Any(*.*)"
                                    << "";
        // Two patterns leave the ending open, so neither is picked.
        QTest::newRow("two patterns") << "Pictures(*.jpg *.png)"
                                      << "";
        QTest::newRow("no brackets") << "Database"
                                     << "";
    }
    void filterEnding()
    {
        QFETCH(QString, filter);
        QFETCH(QString, ending);
        // The qualification is needed: inside this class the plain name means the test slot, which
        // hides the function.
        QCOMPARE(velmora::filterEnding(filter), ending);
    }

    void endingAdded_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("bare name") << "/data/run" << kMdb << "/data/run.mdb";
        QTest::newRow("bare name, CSV chosen") << "/data/run" << kCsv << "/data/run.csv";
        // An ending the user typed wins over the filter chosen.
        QTest::newRow("own ending kept") << "/data/run.csv" << kMdb << "/data/run.csv";
        QTest::newRow("ending of the filter") << "/data/run.mdb" << kMdb << "/data/run.mdb";
        // Only the part after the last separator is searched for a dot. The dot in v1.2 would
        // otherwise pass for an ending and run would stay bare.
        QTest::newRow("dot in a folder only") << "/data/v1.2/run" << kMdb << "/data/v1.2/run.mdb";
        // A backslash counts as a separator too, whatever platform the test runs on.
        QTest::newRow("Windows folder") << "C:\\v1.2\\run" << kMdb << "C:\\v1.2\\run.mdb";
        // A dot that starts the name is not an ending, so one is still added.
        QTest::newRow("hidden name") << "/data/.run" << kCsv << "/data/.run.csv";
        // With no name after the separator there is nothing to add an ending to.
        QTest::newRow("folder") << "/data/" << kMdb << "/data/";
        QTest::newRow("nothing") << "" << kMdb << "";
        QTest::newRow("filter without ending") << "/data/run"
                                               << "All files(*)"
                                               << "/data/run";
    }
    void endingAdded()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QCOMPARE(withFilterEnding(typed, filter), written);
    }

    // What the prompter answered made into the file: the ending of the filter chosen, and the
    // dialog's Yes to replacing kept only for the name it was asked about.
    void chosenFile_data()
    {
        // The form travels as an int, which QTest can store without a registered type, and is cast
        // back to FileForm when the question is built.
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("replaceAgreed");
        const int save = int(FileForm::Save);
        const int open = int(FileForm::Open);
        QTest::newRow("save, ending added") << save << "run" << kCsv << false << "run.csv" << false;
        QTest::newRow("save, dialog asked, same name")
            << save << "run.csv" << kCsv << true << "run.csv" << true;
        // The Yes was given for run, but the file to write is run.csv, which the user was never
        // asked about. The agreement is therefore dropped.
        QTest::newRow("save, dialog asked about another name")
            << save << "run" << kCsv << true << "run.csv" << false;
        // A filter the question does not offer falls back to the first one, here the database
        // filter, hence run.mdb.
        QTest::newRow("save, unknown filter is the first")
            << save << "run"
            << "Text(*.txt)" << false << "run.mdb" << false;
        QTest::newRow("open, name kept") << open << "run" << kMdb << false << "run" << false;
        // An empty name means cancelled and must stay empty; with an ending added it would look
        // like a file called .mdb.
        QTest::newRow("cancelled") << save << "" << kMdb << false << "" << false;
    }
    void chosenFile()
    {
        QFETCH(int, form);
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(bool, agreed);
        QFETCH(QString, path);
        QFETCH(bool, replaceAgreed);
        RecordingPrompter prompter;
        prompter.answerFiles({{typed, filter, agreed}});
        const FileQuestion question{FileForm(form), {kMdb, kCsv}};
        const ChosenFile chosen = chooseFile(prompter, question);
        QCOMPARE(chosen.path, path);
        QCOMPARE(chosen.replaceAgreed, replaceAgreed);
        QCOMPARE(prompter.fileQuestions().size(), 1);
    }

    // The save form offers every filter and adds the chosen one's ending to the typed name. It
    // asks nothing about an existing file: the operation's question ("File already exists,
    // overwrite this file?", No first) is the only one.
    void saveDialog_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("new file") << false;
        QTest::newRow("existing file") << true;
    }
    void saveDialog()
    {
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString written = dir.filePath(QStringLiteral("run.csv"));
        if (exists) {
            // The file is closed at the end of this block, before the dialog opens.
            QFile old(written);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // The dialog opens where the prompter's folder memory says for the question's first
        // filter, and tells it the folder chosen.
        QStringList remembered;
        // Only the first filter has a folder here; any other gets an empty string. The dialog
        // opening in the temporary folder thus shows which filter was looked up.
        const FolderMemory folders{
            [&dir](const QString &filter) { return filter == kMdb ? dir.path() : QString(); },
            [&remembered](const QString &filter, const QString &folder) {
                remembered << filter << folder;
            }};
        MessageBoxPrompter prompter(nullptr, folders);
        QStringList offered;
        QString dialogTitle;
        QString openedIn;
        QStringList questions;
        bool noFirst = false;
        // Keeps ticking through both chooseFile and replaceExistingFile, since each may wait in a
        // modal loop that only this handler can end.
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                // The property marks a box already dealt with, so a later tick that still finds it
                // does not record or click it twice.
                if (box->isVisible() && box->property("answered").isNull()) {
                    questions << box->text();
                    noFirst = box->defaultButton() == box->button(QMessageBox::No);
                    box->setProperty("answered", true);
                    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                }
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            // The list of filters doubles as the mark that the dialog has been driven; without it
            // every tick would type the name again.
            if (!dialog || !offered.isEmpty())
                return;
            offered = dialog->nameFilters();
            dialogTitle = dialog->windowTitle();
            openedIn = dialog->directory().absolutePath();
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(types && name);
            dialog->setDirectory(dir.path());
            // One step down from the first filter selects the CSV one, which is why the typed run
            // is expected back as run.csv.
            QTest::keyClick(types, Qt::Key_Down);
            QTest::keyClicks(name, QStringLiteral("run"));
            // Posted, so this timer is free to answer the dialog's own question.
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        });
        timer.start();
        const ChosenFile chosen = chooseFile(prompter, recordFileQuestion());
        QCOMPARE(offered, (QStringList{kMdb, kCsv, QStringLiteral("All files (*)")}));
        QVERIFY2(!dialogTitle.contains(QLatin1String("Open")), qPrintable(dialogTitle));
        QCOMPARE(chosen.path, written);
        // False even when the file exists, because the dialog did not ask about it.
        QCOMPARE(chosen.replaceAgreed, false);
        // Checked before the operation's own question, so a box recorded by now could only have
        // come from choosing the file.
        QCOMPARE(questions, QStringList());
        QCOMPARE(openedIn, QDir(dir.path()).absolutePath());
        // The folder is stored under the question's first filter although the CSV one was chosen,
        // so the next lookup, which uses the first filter as well, finds it. It is stored once,
        // with a closing slash.
        QCOMPARE(remembered, (QStringList{kMdb, QDir(dir.path()).absolutePath() + "/"}));
        // The operation asks its own question, once, with No offered first.
        QVERIFY(replaceExistingFile(chosen, prompter));
        timer.stop();
        QCOMPARE(questions, exists ? QStringList{kOverwriteQuestion} : QStringList());
        // Stays false when no box appears, so it matches `exists` in both rows.
        QCOMPARE(noFirst, exists);
        // After the Yes the old file is gone; in the other row this shows that choosing a name
        // creates no file.
        QVERIFY(!QFile::exists(written));
    }

    // Load shows the open form: an existing file only, no ending added.
    void openDialog()
    {
        QTemporaryDir dir;
        const QString table = dir.filePath(QStringLiteral("table.mdb"));
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        MessageBoxPrompter prompter;
        // Starts as the opposite of what is expected, so the check below fails if the handler
        // never meets the dialog.
        QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
        QString dialogTitle;
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped at the first sight of the dialog so the keys are sent once. No later
            // question needs the timer here, which is also why Return is pressed directly and not
            // posted.
            timer.stop();
            mode = dialog->acceptMode();
            dialogTitle = dialog->windowTitle();
            dialog->setDirectory(dir.path());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            // Typed with its ending, since the open form adds none.
            QTest::keyClicks(name, QStringLiteral("table.mdb"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        timer.start();
        const ChosenFile chosen = chooseFile(prompter, calibrationLoadQuestion());
        QCOMPARE(mode, QFileDialog::AcceptOpen);
        QVERIFY2(!dialogTitle.contains(QLatin1String("Save")), qPrintable(dialogTitle));
        QCOMPARE(chosen.path, table);
    }
};

QTEST_MAIN(TestFileQuestions)
#include "tst_filequestions.moc"
