#pragma once
// What the calculator asks of the desktop: all that the basic desktop
// offers, and besides its one HTTP request and the web-page helpers it runs.
// An implementation installed in place of the real one reaches no network
// and starts no helper.

#include "desktop/helper_process.h"
#include "platform/desktop.h"

#include <QString>
#include <QStringList>

class QWidget;

class DesktopServices : public virtual BasicDesktop {
public:
    // One GET, bounded as a whole by the timeout, redirects not followed.
    // The HTTP status code, or 0 when no answer came (refused, failed, timed out).
    virtual int httpGet(const QString& url, int timeoutSeconds) = 0;
    // Runs a helper program that shows a window of its own, modal over
    // `over`, as runHelperModally() tells.
    virtual HelperOutcome runModalHelper(const QString& program, const QStringList& arguments, QWidget& over) = 0;
};

DesktopServices& services();
// Installs the implementation, which is then the basicDesktop() too; the program
// installs the Qt one at start-up.
void installServices(DesktopServices* implementation);

// The real desktop, through Qt.
class QtDesktopServices final : public DesktopServices, public QtBasicDesktop {
public:
    int httpGet(const QString& url, int timeoutSeconds) override;
    HelperOutcome runModalHelper(const QString& program, const QStringList& arguments, QWidget& over) override;
};
