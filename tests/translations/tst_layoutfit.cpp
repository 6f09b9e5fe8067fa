// Every window in every language: opened offscreen from the main window's menus over the
// simulated bus, each visible label's, button's and group box's text fits its control (the
// font's metrics against the control's rectangle, wrapped where the label wraps), no two
// visible sibling controls overlap, and the window keeps the size it has with the original
// texts.
#include "autoreadwindow/autoreadwindows.h"
#include "calibrationwindow/calibrationwindows.h"
#include "grayscalewindow/grayscalewindows.h"
#include "mainwindow/bustraffic.h"
#include "mainwindow/trendentry.h"
#include "mainwindow/trendwindow.h"
#include "ops/language.h"
#include "reportwindow/reportwindows.h"
#include "settingswindow/settingswindows.h"
#include "snapshotwindow/snapshotwindows.h"

#include "../mainwindow/form1rig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <functional>

using namespace velmora;

namespace {

// Names a widget in a fault message: its object name, or its class name when it has none, then its
// text and its geometry in the parent's coordinates. Only labels and buttons give a text here;
// other widgets show empty quotes, which is why layoutFaults adds a group box's title itself.
QString describe(const QWidget *widget)
{
    const QRect r = widget->geometry();
    return QStringLiteral("%1 \"%2\" %3,%4 %5x%6")
        .arg(widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                            : widget->objectName())
        .arg(qobject_cast<const QLabel *>(widget) ? qobject_cast<const QLabel *>(widget)->text()
             : qobject_cast<const QAbstractButton *>(widget)
                 ? qobject_cast<const QAbstractButton *>(widget)->text()
                 : QString())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The room a label's text has, and whether its text is larger than that.
bool labelTextFits(const QLabel *label)
{
    const QString text = label->text();
    // Font metrics would count the tags of rich text as characters, so such labels pass
    // unmeasured. An AutoText label is judged by the same guess Qt makes when it chooses how to
    // draw the text.
    if (text.isEmpty() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return true;
    const QFontMetrics metrics(label->font());
    QRect room = label->contentsRect();
    const int margin = label->margin();
    room.adjust(margin, margin, -margin, -margin);
    // The mnemonic flag keeps the ampersand of a shortcut out of the measured width.
    const int flags = Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // The height is left unbounded, so only the width decides where lines wrap. A text that cannot
    // wrap, or a single word wider than the room, comes back wider than the room and fails the
    // width test below.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), flags, text);
    // The lines after the first need their full spacing; the first needs the font's height.
    const int lines = qMax(1, needed.height() / qMax(1, metrics.lineSpacing()));
    // With a font height of 17 and a line spacing of 19, a needed height of 40 gives 40 / 19 = 2
    // lines, hence 17 + 19 = 36 pixels.
    const int height = metrics.height() + (lines - 1) * metrics.lineSpacing();
    // A single line can fail by its width only: its height is the font's own, and the room counts
    // as at least that high. From two lines on, the label's real height decides.
    return needed.width() <= room.width() && height <= qMax(room.height(), metrics.height());
}

// The room the style leaves a button's caption (beside a check box's or radio button's mark).
bool buttonTextFits(QAbstractButton *button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return true;
    QStyleOptionButton option;
    // Copies the button's rectangle, font metrics and state into the option, from which the style
    // works out the contents rectangle.
    option.initFrom(button);
    option.text = text;
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton *>(button))
        element = QStyle::SE_PushButtonContents;
    QRect room = button->style()->subElementRect(element, &option, button);
    // A style may give no usable rectangle for the element; the whole button is then the room.
    if (!room.isValid())
        room = button->rect();
    const QFontMetrics metrics(button->font());
    const QSize needed = metrics.size(Qt::TextShowMnemonic, text);
    // The width is held against the style's contents rectangle, but the height of one line against
    // the full button.
    return needed.width() <= room.width() && metrics.height() <= button->height();
}

// Pixels two neighbours may share: lengths given in twips round to whole pixels, and group
// boxes share their border lines.
constexpr int kShared = 1;

bool isControl(const QWidget *widget)
{
    // Widgets that are windows of their own are placed on the screen rather than in their parent,
    // so their geometry cannot be compared with a sibling's. Focus frames and rubber bands are
    // drawn over other widgets on purpose.
    return !widget->isWindow() && widget->isVisible() && !widget->inherits("QFocusFrame") &&
           !widget->inherits("QRubberBand") && !widget->inherits("QMenuBar") &&
           !widget->inherits("QStatusBar");
}

// Every text that does not fit, and every pair of siblings that overlap, in `window`.
QStringList layoutFaults(QWidget *window)
{
    // Faults are gathered and not asserted, so one run reports everything wrong with a window.
    QStringList faults;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->window()->inherits("QMenu") && !labelTextFits(label))
            faults.append(QStringLiteral("clipped label ") + describe(label));
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !buttonTextFits(button))
            faults.append(QStringLiteral("clipped button ") + describe(button));
    }
    // A group box's title runs along its top edge, inside its width.
    for (QGroupBox *box : window->findChildren<QGroupBox *>()) {
        const QSize needed = QFontMetrics(box->font()).size(Qt::TextShowMnemonic, box->title());
        if (box->isVisible() && needed.width() > box->width())
            faults.append(QStringLiteral("clipped group box title ") + describe(box) +
                          QStringLiteral(" \"") + box->title() + QLatin1Char('"'));
    }
    // findChildren returns descendants only, so the window is put in by hand; without it, the
    // controls placed directly on it would not be compared.
    QList<QWidget *> parents{window};
    parents += window->findChildren<QWidget *>();
    for (QWidget *parent : parents) {
        // A scroll area's own children, such as its viewport and scroll bars, are not compared.
        // The viewport is still in the list as a parent, so the controls on it are.
        if (!parent->isVisible() || parent->inherits("QAbstractScrollArea"))
            continue;
        QList<QWidget *> siblings;
        for (QObject *child : parent->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (widget && isControl(widget))
                siblings.append(widget);
        }
        for (int i = 0; i < siblings.size(); ++i) {
            for (int j = i + 1; j < siblings.size(); ++j) {
                const QRect common = siblings[i]->geometry().intersected(siblings[j]->geometry());
                // Both sides must exceed the allowance. Two 50 x 20 controls at x 0 and x 49 share
                // one column and pass; at x 48 they share 2 x 20 pixels and are reported. Controls
                // apart intersect in an empty rectangle of width 0.
                if (common.width() > kShared && common.height() > kShared)
                    faults.append(QStringLiteral("overlap ") + describe(siblings[i]) +
                                  QStringLiteral(" / ") + describe(siblings[j]));
            }
        }
    }
    return faults;
}

// The main window ready for use: window openers registered, form shown, port opened on the
// simulated bus. The folder member exists before the constructor body runs, so its path can be
// handed to the registrars.
struct Rig : Form1Rig
{
    Rig() : Form1Rig(fastBus({5}, 3))
    {
        const WindowRegistrar add = [this](MenuWindow window, WindowOpener opener) {
            form.setWindowOpener(window, std::move(opener));
        };
        registerSettingsWindows(add, form.messageBoxes());
        registerAutoReadWindows(add);
        registerGrayScaleWindows(add);
        registerCalibrationWindows(add, folder.path());
        registerSnapshotWindows(add);
        // Both sources are passed as functions and run only when called. The settings go to an ini
        // file in the temporary folder, away from the user's own.
        registerReportWindows(add, {[this] { return form.trend().data(); },
                                    [this] {
                                        return std::make_unique<QSettings>(
                                            folder.filePath(QStringLiteral("memory.ini")),
                                            QSettings::IniFormat);
                                    }});
        form.show();
        form.Option3->click();
        form.TestNo->setText(QStringLiteral("5"));
        openPort();
    }

    QTemporaryDir folder;
};

// The windows a menu entry opens modally, by the entry's name.
const char *const kModalEntries[] = {
    "ChangeAddress",
    "WireSetting",
    "offset",
    "OS",
    "fz",
    "ClockSetting",
    "ServiceReport",
    "AutomaticReading",
    "X_GrayScale_Data",
    "Y_GrayScale_Data",
    "Z1_GrayScale_Data",
    "Z2_GrayScale_Data",
    "XD",
    "YD",
    "ZD",
    "SL",
    "Help",
};

} // namespace

// Each language is a row with a rig of its own, and goes through all windows twice: first with the
// original texts to record the sizes, then in the language to look for faults and changed sizes.
class TestLayoutFit : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every row, even a failed one. The first pass of the next row depends on it, since
    // that pass must measure the original texts.
    void cleanup() { applyLanguage(Language::Original); }
    void windowsFitInEveryLanguage_data();
    void windowsFitInEveryLanguage();
};

void TestLayoutFit::windowsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &name : languageNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestLayoutFit::windowsFitInEveryLanguage()
{
    QFETCH(QString, language);
    Rig rig;
    // The sizes with the original texts, which every language keeps.
    QMap<QString, QSize> originalSizes;
    QStringList faults;
    auto check = [&](const QString &name, QWidget *window) {
        // Delivers pending layout and resize events, so the geometry measured is the settled one.
        QApplication::processEvents();
        for (const QString &fault : layoutFaults(window))
            faults.append(name + QStringLiteral(": ") + fault);
        if (originalSizes.contains(name) && originalSizes.value(name) != window->size())
            faults.append(name + QStringLiteral(": size %1x%2, %3x%4 with the original texts")
                                     .arg(window->width())
                                     .arg(window->height())
                                     .arg(originalSizes.value(name).width())
                                     .arg(originalSizes.value(name).height()));
    };
    auto openEach = [&](const std::function<void(const QString &, QWidget *)> &seen) {
        for (const char *entry : kModalEntries) {
            const QString name = QLatin1String(entry);
            auto *action = rig.form.findChild<QAction *>(name);
            if (name == QLatin1String("Help"))
                action = rig.form.Help;
            QVERIFY2(action, entry);
            bool opened = false;
            // Queued before the trigger, because trigger() does not return while the modal window
            // runs its event loop. The timer fires inside that loop, inspects the window and
            // closes it, which lets trigger() return. If no window opens, `opened` stays false and
            // the check below shows the prompter's messages instead.
            QTimer::singleShot(0, &rig.form, [&] {
                QWidget *modal = QApplication::activeModalWidget();
                if (!modal)
                    return;
                opened = true;
                seen(name, modal);
                modal->close();
            });
            action->trigger();
            QVERIFY2(opened, qPrintable(name + QStringLiteral(" opened no window: ") +
                                        rig.prompter.messages().join(QLatin1Char('|'))));
        }
        // This window and the trend window are not modal, so they can be inspected straight after
        // the trigger, without a timer.
        rig.form.BusTraffic->trigger();
        seen(QStringLiteral("BusTraffic"), rig.form.busTrafficWindow());
        rig.form.busTrafficWindow()->close();
        rig.form.trend().entry()->trigger();
        seen(QStringLiteral("Trend"), rig.form.trend().window());
        rig.form.trend().window()->close();
        seen(QStringLiteral("Form1"), &rig.form);
    };

    openEach([&](const QString &name, QWidget *window) {
        QApplication::processEvents();
        originalSizes.insert(name, window->size());
    });
    // The main window is already open here, so it must take the new texts in place, while the
    // others are opened again in the new language.
    applyLanguage(*languageNamed(language));
    openEach(check);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLayoutFit)
#include "tst_layoutfit.moc"
