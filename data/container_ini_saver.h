#pragma once

// Remembers the state of the option controls of a window, or of one
// container inside a window, in a plain INI file and puts it back the next
// time: check boxes, radio groups and radio buttons, combo and edit texts,
// and the checked items of check lists (list widgets), optionally the
// container's size. A window makes one saver, loads its controls when shown
// and saves them when it closes.
//
// The section is SectionInstead, else the container's name followed by "_"
// and SectionSuffix when that is given, else the container's name; each
// control's key is its object name (controls without one are passed by).

#include "platform/ini/ini_file.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace davevo {

class TContainerIniSaver : public IniFile {
public:
    TContainerIniSaver(const QString& fileName, QWidget* container);

    QString SectionSuffix;
    QString SectionInstead;
    bool RememberContainerSize = false;

    // A control (by name, any letter case) never saved nor loaded.
    void AddException(const QString& controlName);

    // Writes every handled control's state (and the size when asked); false
    // when the file could not be written, leaving it as it was.
    bool saveControls();
    // Reads every handled control's state (and the size when asked); a
    // missing key gives the control its empty state.
    void loadControls();

    QString Section() const;

private:
    void Visit(const std::function<void(QWidget*)>& handle) const;

    QWidget* container;
    QStringList FExceptions;
};

} // namespace davevo
