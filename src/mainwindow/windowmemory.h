#pragma once

// What the tool remembers between starts, per user: the last port, instrument type and
// address, the windows' positions, the folder each file dialog last used and the language chosen.
#include "ops/language.h"

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <memory>

namespace velmora {

class WindowMemory
{
public:
    // Kept in the given settings (tests give a file of their own).
    explicit WindowMemory(std::unique_ptr<QSettings> settings);
    // The user's own settings of the tool.
    static std::unique_ptr<QSettings> userSettings();

    QString port() const;
    void setPort(const QString &name);
    // 1..4, or 0 when none is remembered.
    int instrumentType() const;
    void setInstrumentType(int type);
    QString address() const;
    void setAddress(const QString &text);
    // Whether the converter on `port` echoes what it sends, as last set for that port.
    bool echoes(const QString &port) const;
    // Whether an echo setting is kept for `port` at all.
    bool knowsEchoes(const QString &port) const;
    void setEchoes(const QString &port, bool on);
    QByteArray geometry(const QString &window) const;
    void setGeometry(const QString &window, const QByteArray &geometry);
    QString folder(const QString &dialog) const;
    void setFolder(const QString &dialog, const QString &folder);
    // The original texts when none was chosen (the desktop's own language is not followed).
    Language language() const;
    void setLanguage(Language language);

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace velmora
