// An empty Qt Widgets window, as the start-up benchmark's reference for what any program on the
// same toolkit spends before its first window is mapped. With --text it shows a line of text
// (the fonts a window with words needs), with --menu a main window with a menu bar as well:
// the steps between an empty window and the tool's, measured apart.
//
//   bench_emptywindow [--text] [--menu]
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    QMainWindow window;
    if (args.contains(QStringLiteral("--menu")))
        window.menuBar()->addMenu(QStringLiteral("Settings"))->addAction(QStringLiteral("Clock"));
    if (args.contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("CCD Address")));
    else
        window.setCentralWidget(new QWidget);
    window.resize(640, 480);
    window.show();
    return app.exec();
}
