#pragma once
// The about box: the logo, the maker, the product with the program's version,
// a copyright line and the link to the maker's site, with "Donate" and
// "Close".

#include "platform/control_table.h"
#include "platform/window.h"

class About final : public Window {
public:
    static constexpr const char* kClassName = "About";
    static constexpr int kWidth = 482;
    static constexpr int kHeight = 142;

    About();

#define BRIVANE_ABOUT_CONTROLS(X)     \
    X(Rectangle, Rectangle1)          \
    X(PushButton, Button1)            \
    X(ImageView, Logo)                \
    X(ProgressWheel, ProgressWheel1)  \
    X(Label, Label1)                  \
    X(Label, Label25)                 \
    X(Label, Label26)                 \
    X(Label, Version_About)           \
    X(Separator, Separator1)          \
    X(Label, Label24)                 \
    X(PushButton, Btn_Donate1)
#define BRIVANE_ACCESSOR(Type, Name) \
    Type& Name() { return control<Type>(QStringLiteral(#Name)); }
    BRIVANE_ABOUT_CONTROLS(BRIVANE_ACCESSOR)
#undef BRIVANE_ACCESSOR
#undef BRIVANE_ABOUT_CONTROLS

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Opening() override;

private:
    void _CreateControls0();

    HandlerTable handlers_;
};
