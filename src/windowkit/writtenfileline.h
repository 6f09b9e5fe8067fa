#pragma once

// The line under a window's own texts that names the file the window wrote last. It reads as
// text (read-only, no frame) while the whole path can still be selected and scrolled; hidden
// until a file is written.
#include <QLineEdit>

namespace velmora {

class WrittenFileLine : public QLineEdit
{
    Q_OBJECT
public:
    explicit WrittenFileLine(QWidget *parent);

    // "Wrote" and the file's full path; an empty path leaves the line as it is.
    void showFile(const QString &path);
    // The tip is the line's whole text once a file is shown (a line too short to show it all).
    void showPathAsTip();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Sets the line's fixed tip in the language chosen.
    void retranslate();

    bool m_pathAsTip = false;
};

} // namespace velmora
