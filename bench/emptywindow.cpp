// An empty Qt Widgets window, as the start-up benchmark's reference for what any program on the
// same toolkit spends before its first window is mapped.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    window.show();
    return app.exec();
}
