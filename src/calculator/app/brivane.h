#pragma once
// The application object and the empty menu bar of the main window.

#include "platform/window.h"

#include <QApplication>
#include <QString>

class Brivane : public QApplication {
public:
    struct VersionData {
        int major = 0;
        int minor = 0;
        int bug = 0;
        int nonRelease = 0;
        int stageCode = 0;
        QString company;
        QString shortVersion;
        QString productName;
    };

    Brivane(int& argc, char** argv);
    void setVersionData(const VersionData& data);
    const VersionData& versionData() const { return version_; }

    // What this program gives itself at start-up.
    static VersionData programVersion();

private:
    VersionData version_;
};

// The menu bar with no menus; one for the whole run.
class OFFmenu : public MenuBar {
public:
    OFFmenu();
    static OFFmenu& Instance();
};
