#pragma once

// A long command's progress on standard error: on a terminal one line rewritten in place (the
// count, the rate and the time left); to a file or a pipe, which keep every line, a line at each
// tenth of the whole and the last one.
#include "link/prompter.h"

#include <QString>
#include <QTextStream>

namespace velmora::cli {

// Whether standard error is a terminal.
bool standardErrorIsTerminal();

class ProgressLine
{
public:
    ProgressLine(QTextStream &err, bool terminal) : m_err(err), m_terminal(terminal) {}
    ~ProgressLine() { end(); }
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    // `text` says where the work stands after `done` of `total` items, `elapsedMs` after its
    // start. `last`: the work ends with this text (it is always shown).
    void show(const QString &text, int done, int total, qint64 elapsedMs, bool last = false);
    // Ends a line left open on the terminal, before any other text is printed.
    void end();

    // What the terminal's line adds to the text: "12.5 records/s, 0:31 left".
    static QString rateText(int done, int total, qint64 elapsedMs);

private:
    QTextStream &m_err;
    bool m_terminal;
    bool m_open = false;
    qsizetype m_shownWidth = 0;
    // The tenth of the whole last written to a file or a pipe; -1 before the first.
    int m_tenth = -1;
};

// Passes every text on to `inner` after ending the progress line, so a message never starts in
// the middle of it.
class ProgressEndingPrompter : public Prompter
{
public:
    ProgressEndingPrompter(Prompter &inner, ProgressLine &line) : m_inner(inner), m_line(line) {}

    void message(const QString &text, const QString &title = kAppTitle) override
    {
        m_line.end();
        m_inner.message(text, title);
    }
    bool ask(const QString &question, const QString &title = kAppTitle) override
    {
        m_line.end();
        return m_inner.ask(question, title);
    }
    bool askDestructive(const QString &question, const QString &title = kAppTitle) override
    {
        m_line.end();
        return m_inner.askDestructive(question, title);
    }
    void result(const QString &line1, const QString &line2) override
    {
        m_line.end();
        m_inner.result(line1, line2);
    }
    FileReply askFile(const FileQuestion &question) override
    {
        m_line.end();
        return m_inner.askFile(question);
    }

private:
    Prompter &m_inner;
    ProgressLine &m_line;
};

} // namespace velmora::cli
