#pragma once
// Windows and panels describe their controls as rows of a table, in creation
// order; building walks the table and makes each control complete (created,
// named, coloured, laid out, bound) before the next one.

#include "platform/controls.h"

#include <cstdint>
#include <functional>

class ControlHost;
class EmbeddedPanel;

enum class Kind {
    Label,
    Canvas,
    PushButton,
    TextField,
    TabPanel,
    PagePanel,
    Rectangle,
    Separator,
    ImageView,
    ProgressWheel,
    Panel,  // an embedded panel, built by its own class
};

enum EventBit : unsigned {
    OnMouseDown = 1u << int(Event::MouseDown),
    OnMouseMove = 1u << int(Event::MouseMove),
    OnMouseEnter = 1u << int(Event::MouseEnter),
    OnMouseExit = 1u << int(Event::MouseExit),
    OnPressed = 1u << int(Event::Pressed),
    OnMouseUp = 1u << int(Event::MouseUp),
};

constexpr std::int64_t kNoColour = -1;

// Fields are listed in the order designated initialisers must follow.
struct ControlRow {
    int order = 0;                 // creation order number
    const char* name = nullptr;
    Kind kind = Kind::Label;
    const char* parent = nullptr;  // null: the window or panel itself
    int page = 0;                  // tab (from 1) or page (from 0) of a paged parent
    int left = 0, top = 0, width = 0, height = 0;  // host coordinates
    const char* text = nullptr;    // text, caption; the tab captions joined by '|'
    const char* fontFamily = nullptr;
    int fontSize = 0;              // 0: the system font's size
    bool bold = false;
    Align align = Align::Default;
    bool visible = true;
    bool enabled = true;
    bool transparent = false;
    const char* tooltip = nullptr;
    // Set in code before the layout properties: 0xRRGGBB, opaque, or
    // 0xTTRRGGBB with a transparency byte TT (FF fully transparent).
    std::int64_t textColour = kNoColour;
    std::int64_t backgroundColour = kNoColour;
    std::int64_t borderColour = kNoColour;
    std::int64_t fillColour = kNoColour;
    PicturePtr (*picture)() = nullptr;         // canvas backdrop or image view image
    EmbeddedPanel* (*makePanel)() = nullptr;   // Kind::Panel: builds the panel's own layout and controls
    // Kind-specific flags.
    const char* placeholder = nullptr;  // text field
    int maxLength = 0;                  // text field: what the user may type; 0 no limit
    bool defaultButton = false;         // push button pressed by Return
    PushButton::Style buttonStyle = PushButton::Style::Standard;
    bool tabStop = true;                // takes keyboard focus
    int pageCount = 0;                  // page panel
    unsigned events = 0;                // EventBit mask of the handled events
};

// Handlers are looked up by their names, "<control>_<event>", when a control
// is built; an event whose handler is not defined stays unbound.
class HandlerTable {
public:
    using PressedHandler = std::function<void(PushButton&)>;

    void mouseDown(const QString& handler, Control::MouseDownHandler fn);
    void mouseMove(const QString& handler, Control::MouseMoveHandler fn);
    void mouseEnter(const QString& handler, Control::PlainHandler fn);
    void mouseExit(const QString& handler, Control::PlainHandler fn);
    void mouseUp(const QString& handler, Control::MouseMoveHandler fn);
    void pressed(const QString& handler, PressedHandler fn);

    // Binds, in the order MouseDown, MouseMove, MouseEnter, MouseExit,
    // MouseUp, Pressed, every event of the mask whose handler is defined.
    void bind(Control& control, unsigned events) const;

private:
    QHash<QString, Control::MouseDownHandler> down_;
    QHash<QString, Control::MouseMoveHandler> move_;
    QHash<QString, Control::PlainHandler> enter_;
    QHash<QString, Control::PlainHandler> exit_;
    QHash<QString, Control::MouseMoveHandler> up_;
    QHash<QString, PressedHandler> pressed_;
};

// Builds one control of the row, complete, into the host.
Control& buildControl(ControlHost& host, const ControlRow& row, const HandlerTable& handlers);

QString eventName(Event event);
