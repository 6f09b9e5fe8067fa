// The settings windows and the compare window follow a change of language while they are
// open: every fixed text (title, labels, buttons, group titles, list entries, the check box,
// the table's headings, tooltips) is set afresh through the installed translator, and taking
// the translator away brings back the original texts.
#include "settingswindow/form2.h"
#include "settingswindow/form4.h"
#include "settingswindow/form51.h"
#include "settingswindow/form52.h"
#include "settingswindow/form6.h"
#include "settingswindow/msgboxnew.h"
#include "settingswindow/settime.h"
#include "settingswindow/setwire.h"
#include "snapshotwindow/comparerestore.h"
#include "windowkit/tooltips.h"

#include "windowfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using namespace velmora;

namespace {

// Gives every text back in marks, so a text that did not go through a translation function
// shows up unmarked.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("<<") + QString::fromUtf8(source) + QStringLiteral(">>");
    }
    bool isEmpty() const override { return false; }
};

QString marked(const QString &text)
{
    return QStringLiteral("<<") + text + QStringLiteral(">>");
}

// A fixed text and the control it sits on ("Command1 tooltip").
using ShownText = QPair<QString, QString>;

// The window's fixed texts. The address box's tooltip belongs to the window kit and is left
// out.
QList<ShownText> fixedTexts(const QWidget &window)
{
    QList<ShownText> texts{{QStringLiteral("title"), window.windowTitle()}};
    auto add = [&texts](const QWidget *control, const QString &text, const char *what = "") {
        if (!text.isEmpty())
            texts.append({control->objectName() + QLatin1String(what), text});
    };
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(control))
            add(label, label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            add(button, button->text());
        if (const auto *group = qobject_cast<const QGroupBox *>(control))
            add(group, group->title());
        if (const auto *list = qobject_cast<const QComboBox *>(control)) {
            for (int i = 0; i < list->count(); ++i)
                add(list, list->itemText(i));
        }
        if (const auto *table = qobject_cast<const QTableWidget *>(control)) {
            for (int c = 0; c < table->columnCount(); ++c)
                add(table, table->horizontalHeaderItem(c)->text());
        }
        if (control->toolTip() != addressBoxTip())
            add(control, control->toolTip(), " tooltip");
    }
    return texts;
}

QList<ShownText> markedTexts(QList<ShownText> texts)
{
    for (ShownText &text : texts)
        text.second = marked(text.second);
    return texts;
}

struct WindowCase
{
    const char *name;
    int type;
    std::function<std::unique_ptr<QWidget>(WindowContext &)> open;
};

template <typename Window> std::unique_ptr<QWidget> opened(WindowContext &context)
{
    return std::make_unique<Window>(context);
}

} // namespace

class TestSettingsLanguage : public QObject
{
    Q_OBJECT
private slots:
    void fixedTextsFollowTheLanguage();
};

void TestSettingsLanguage::fixedTextsFollowTheLanguage()
{
    const QList<WindowCase> cases{
        {"Form2", 1, opened<Form2>},
        {"SetWire", 1, opened<SetWire>},
        {"Form51", 3, opened<Form51>},
        {"Form52", 3, opened<Form52>},
        {"Form4 type 1", 1, opened<Form4>},
        {"Form4 type 3", 3, opened<Form4>},
        {"SetTime", 1, opened<SetTime>},
        {"Form6", 2, opened<Form6>},
        {"CompareRestore", 1, opened<CompareRestore>},
        {"msgboxnew", 1, [](WindowContext &) { return std::make_unique<msgboxnew>(); }},
    };
    for (const WindowCase &c : cases) {
        WindowFixture f({1}, c.type);
        const std::unique_ptr<QWidget> window = c.open(f.context);
        const QList<ShownText> original = fixedTexts(*window);
        const QSize size = window->sizeHint();

        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCoreApplication::processEvents();
        const QList<ShownText> translated = fixedTexts(*window);
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();

        if (translated != markedTexts(original)) {
            qWarning() << c.name << "shown:" << translated;
            qWarning() << c.name << "expected:" << markedTexts(original);
        }
        QVERIFY2(translated == markedTexts(original), c.name);
        QVERIFY2(fixedTexts(*window) == original, c.name);
        // The controls are the same ones, in the same places.
        QVERIFY2(window->sizeHint() == size, c.name);
    }
}

QTEST_MAIN(TestSettingsLanguage)
#include "tst_settingslanguage.moc"
