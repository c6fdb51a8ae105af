#pragma once
// The update notice that a successful connectivity check opens: a fixed
// window whose large label copies its number (0) when clicked.

#include "platform/control_table.h"
#include "platform/window.h"

class UPDATE final : public Window {
public:
    static constexpr const char* kClassName = "UPDATE";
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 400;

    UPDATE();

    PushButton& Button1() { return control<PushButton>(QStringLiteral("Button1")); }
    Label& VersionActual() { return control<Label>(QStringLiteral("VersionActual")); }
    Label& TXTNewVersion() { return control<Label>(QStringLiteral("TXTNewVersion")); }
    PushButton& BTN_DescargaUPDATE() { return control<PushButton>(QStringLiteral("BTN_DescargaUPDATE")); }

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void _CreateControls0();

    HandlerTable handlers_;
};
