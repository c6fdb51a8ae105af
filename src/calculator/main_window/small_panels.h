#pragma once
// The two small panel classes the main window embeds: the compressor tab's
// background and an empty panel outside the window.

#include "platform/control_table.h"
#include "platform/window.h"

class FondoCOMP : public EmbeddedPanel {
public:
    FondoCOMP();
    Canvas& Canvas1() { return control<Canvas>(QStringLiteral("Canvas1")); }

protected:
    void Layout() override;
    void CreateControls() override;
};

class Reverb : public EmbeddedPanel {
public:
    Reverb();
    Canvas& Canvas1() { return control<Canvas>(QStringLiteral("Canvas1")); }

protected:
    void Layout() override;
    void CreateControls() override;
};
