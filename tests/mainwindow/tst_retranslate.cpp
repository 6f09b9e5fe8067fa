// A language chosen while the windows are open: each of the main window's windows shows every
// fixed text through the translator at once, and the original texts again once it is gone; the
// Bus Traffic table shows the traffic's words translated with their values in, and the saved
// forms of a line keep the original words.
#include "mainwindow/bustraffic.h"
#include "mainwindow/form1.h"
#include "mainwindow/form3.h"
#include "mainwindow/stationdialog.h"
#include "mainwindow/trafficmodel.h"
#include "mainwindow/trendwindow.h"
#include "readings/trenddata.h"
#include "recordingprompter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace velmora;

namespace {

// Gives every text in brackets, so a text that did not pass the translator stands out.
class MarkingTranslator : public QTranslator
{
public:
    // The base class reports empty when no translation file is loaded, and installTranslator then
    // returns false without announcing a language change.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural number are ignored, so any source text comes back marked:
    // "Verdict" gives "[Verdict]".
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("[") + QString::fromUtf8(source) + QStringLiteral("]");
    }
};

// Every fixed text a window shows: its title, its labels', buttons', boxes' and menus' texts,
// placeholders and tooltips, each named by where it is.
QMap<QString, QString> fixedTexts(QWidget &window)
{
    QMap<QString, QString> texts;
    const auto keep = [&texts](const QString &where, const QString &text) {
        // Empty texts are left out, so a label without text is not later held to carry a bracket.
        if (!text.isEmpty())
            texts.insert(where, text);
    };
    keep(QStringLiteral("title"), window.windowTitle());
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // The pointer keeps widgets apart that share a class and have no object name. It also
        // means the keys are valid only while the same widgets live: a window that rebuilt its
        // widgets on a language change would fail the comparison.
        const QString name = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') +
                             w->objectName() + QLatin1Char('/') + QString::number(quintptr(w), 16);
        keep(name + QStringLiteral(" tip"), w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            keep(name, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            keep(name, button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            keep(name, box->title());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            keep(name + QStringLiteral(" placeholder"), edit->placeholderText());
        // The items of an editable box are not collected. Its inner line edit is still found as a
        // child, so its placeholder is checked above.
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && !combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i)
                keep(name + QStringLiteral(" item ") + QString::number(i), combo->itemText(i));
        }
        if (auto *menu = qobject_cast<QMenu *>(w))
            keep(name, menu->title());
        for (QAction *action : w->actions())
            keep(name + QStringLiteral(" action ") + action->objectName(), action->text());
    }
    return texts;
}

struct Opened
{
    // Shared because the row's function returns it by value through std::function. The window is
    // destroyed with the last copy, at the end of the row that opened it.
    std::shared_ptr<QWidget> window;
    // Texts no translator changes: names and numbers.
    QStringList kept;
};

} // namespace

// The windows test reads a window's texts three times, before, during and after a
// MarkingTranslator is installed, and compares them by key. The traffic test does the same for
// single table cells without a window, and checks that what is saved stays untranslated.
class TstRetranslate : public QObject
{
    Q_OBJECT
private slots:
    void windows_data();
    void windows();
    void trafficWords_data();
    void trafficWords();

private:
    // These are members because the windows are built on them and the row functions capture this;
    // they have to outlive every window a row opens.
    RecordingPrompter m_prompter;
    Link m_link;
    TrendData m_trend;
};

void TstRetranslate::windows_data()
{
    // The column holds functions, not windows, so each window is built when its row runs and not
    // while the table is filled.
    QTest::addColumn<std::function<Opened()>>("open");
    QTest::newRow("main window") << std::function<Opened()>([] {
        auto form = std::make_shared<Form1>();
        // The main window's title is exempt from translation; the rows below exempt nothing.
        return Opened{form, {form->windowTitle()}};
    });
    QTest::newRow("bus traffic") << std::function<Opened()>([this] {
        return Opened{std::make_shared<BusTrafficWindow>(m_link, m_prompter), {}};
    });
    QTest::newRow("trend") << std::function<Opened()>([this] {
        return Opened{std::make_shared<TrendWindow>(m_trend, m_prompter), {}};
    });
    QTest::newRow("station database") << std::function<Opened()>([this] {
        return Opened{std::make_shared<StationDialog>(m_prompter), {}};
    });
    QTest::newRow("help") << std::function<Opened()>([] {
        return Opened{std::make_shared<Form3>(nullptr, QStringLiteral("no-such-readme.txt")), {}};
    });
}

void TstRetranslate::windows()
{
    QFETCH(std::function<Opened()>, open);
    const Opened opened = open();
    QWidget &window = *opened.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Read before any translator is installed, so these are the source texts that the last
    // comparison must find again.
    const QMap<QString, QString> original = fixedTexts(window);
    QVERIFY(!original.isEmpty());

    // The application posts the change to every window; each tells its children at once.
    MarkingTranslator marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    // No event loop runs here, so the posted changes are delivered by hand. Without this call the
    // next read would still find the old texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QMap<QString, QString> translated = fixedTexts(window);
    for (auto it = original.cbegin(); it != original.cend(); ++it) {
        // Texts are exempted by value, not by place: the kept title is skipped wherever the window
        // shows it.
        if (opened.kept.contains(it.value()))
            continue;
        // A key that is gone gives an empty string and fails too. Only the opening bracket is
        // required, which leaves room for text added after the translated part.
        QVERIFY2(translated.value(it.key()).startsWith(QLatin1Char('[')),
                 qPrintable(it.key() + QStringLiteral(": ") + translated.value(it.key())));
    }

    // If a check above fails, the test returns before this line, and the translator's destructor
    // takes it out instead, so the next row starts without it.
    QVERIFY(QCoreApplication::removeTranslator(&marking));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The whole maps are compared, so a text that appeared or vanished on the way fails as much as
    // one that stayed marked.
    QCOMPARE(fixedTexts(window), original);
}

void TstRetranslate::trafficWords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QString>("shownVerdict");
    // The verdict is two sentences joined by "; ". Each is translated on its own, hence two pairs
    // of brackets and not one around the whole.
    QTest::newRow("a wait and the owner's verdict")
        << int(TrafficKind::Received) << QString() << "timed out after 1500 ms; no reply"
        << ""
        << "[timed out after 1500 ms]; [no reply]";
    // The text of a received line is data, not words: it gets no brackets, only its control
    // characters are spelled out. The verdict is matched to its source with both numbers, 18 and
    // 29, put back.
    QTest::newRow("two numbers, the longer source") << int(TrafficKind::Received) << ":05OK\r\n"
                                                    << "short reply: 18 of 29 characters"
                                                    << ":05OK<CR><LF>"
                                                    << "[short reply: 18 of 29 characters]";
    QTest::newRow("a port line with its name and settings")
        << int(TrafficKind::Port) << "opened sim 9600,N,8,1" << QString()
        << "[opened sim 9600,N,8,1]"
        << "";
    // The value itself contains %1. If values were filled in one after another, a later one could
    // land in that %1; the text must come out as it went in.
    QTest::newRow("a value holding a placeholder stays whole")
        << int(TrafficKind::Port) << "lost: %1 gone" << QString() << "[lost: %1 gone]"
        << "";
    // Words that match no known source must not reach the translator, which would put brackets
    // round them.
    QTest::newRow("words of no source stay as they are")
        << int(TrafficKind::Note) << "a note of nobody"
        << "something else"
        << "a note of nobody"
        << "something else";
}

void TstRetranslate::trafficWords()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, verdict);
    QFETCH(QString, shownText);
    QFETCH(QString, shownVerdict);
    TrafficLine line;
    line.kind = TrafficKind(kind);
    line.text = text;
    line.length = text.size();
    line.verdict = verdict;
    TrafficModel model;
    model.add(line);
    model.takeArrived();
    // Asks the model anew on each call, so the same cell can be read before and after the
    // translator is installed.
    const auto shown = [&model](traffic::Column column) {
        return model.data(model.index(0, column)).toString();
    };
    // Without a translator the table shows what the saved forms hold.
    for (const traffic::Column column : {traffic::Text, traffic::Verdict})
        QCOMPARE(shown(column), traffic::cell(line, column));

    MarkingTranslator marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    // The line was added before the translator came in and is not added again. Brackets here show
    // that the words are translated when the cell is read, not when the line is stored.
    QCOMPARE(shown(traffic::Text), shownText);
    QCOMPARE(shown(traffic::Verdict), shownVerdict);
    QCOMPARE(model.headerData(traffic::Verdict, Qt::Horizontal).toString(),
             QStringLiteral("[Verdict]"));
    // The saved forms keep the original words.
    QCOMPARE(traffic::csvHeader().section(QLatin1Char(','), traffic::Verdict, traffic::Verdict),
             QStringLiteral("Verdict"));
    // Checked while the translator is still installed; otherwise it would not show that the saved
    // form bypasses it.
    QVERIFY(traffic::formatLine(line, true).endsWith(traffic::cell(line, traffic::Verdict)));
    QVERIFY(QCoreApplication::removeTranslator(&marking));
}

QTEST_MAIN(TstRetranslate)
#include "tst_retranslate.moc"
