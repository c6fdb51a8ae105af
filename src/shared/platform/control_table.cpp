/*
 * Builds one control from a table row. It finds the parent by name, creates the widget inside the
 * host's container for that parent and page, and registers it under its name so later rows can
 * name it as parent. It then sets colours and pictures, then geometry, font, text and flags, and
 * last binds the handlers the row's event mask asks for. Rows must therefore list every parent
 * before its children.
 */
#include "platform/control_table.h"
#include "platform/window.h"

#include <QHash>

// These spellings are the suffixes of handler keys; renaming one leaves handlers registered under
// the old spelling unbound.
QString eventName(Event event)
{
    switch (event) {
    case Event::MouseDown: return QStringLiteral("MouseDown");
    case Event::MouseMove: return QStringLiteral("MouseMove");
    case Event::MouseEnter: return QStringLiteral("MouseEnter");
    case Event::MouseExit: return QStringLiteral("MouseExit");
    case Event::Pressed: return QStringLiteral("Pressed");
    case Event::MouseUp: return QStringLiteral("MouseUp");
    }
    return {};
}

// A second registration under the same name replaces the first.
void HandlerTable::mouseDown(const QString& h, Control::MouseDownHandler fn) { down_.insert(h, std::move(fn)); }
void HandlerTable::mouseMove(const QString& h, Control::MouseMoveHandler fn) { move_.insert(h, std::move(fn)); }
void HandlerTable::mouseEnter(const QString& h, Control::PlainHandler fn) { enter_.insert(h, std::move(fn)); }
void HandlerTable::mouseExit(const QString& h, Control::PlainHandler fn) { exit_.insert(h, std::move(fn)); }
void HandlerTable::mouseUp(const QString& h, Control::MouseMoveHandler fn) { up_.insert(h, std::move(fn)); }
void HandlerTable::pressed(const QString& h, PressedHandler fn) { pressed_.insert(h, std::move(fn)); }

void HandlerTable::bind(Control& control, unsigned events) const
{
    // The key is built from the control's name as it stands when bind runs: control "Pi" with
    // MouseDown looks up "Pi_MouseDown".
    const QString prefix = control.name() + QLatin1Char('_');
    // Event e is bit 1 << int(e), matching EventBit: OnMouseDown | OnMouseUp is 1 | 32 = 33.
    auto wanted = [&](Event e) { return (events & (1u << int(e))) != 0; };
    auto key = [&](Event e) { return prefix + eventName(e); };

    if (wanted(Event::MouseDown) && down_.contains(key(Event::MouseDown)))
        control.onMouseDown(down_.value(key(Event::MouseDown)));
    if (wanted(Event::MouseMove) && move_.contains(key(Event::MouseMove)))
        control.onMouseMove(move_.value(key(Event::MouseMove)));
    if (wanted(Event::MouseEnter) && enter_.contains(key(Event::MouseEnter)))
        control.onMouseEnter(enter_.value(key(Event::MouseEnter)));
    if (wanted(Event::MouseExit) && exit_.contains(key(Event::MouseExit)))
        control.onMouseExit(exit_.value(key(Event::MouseExit)));
    if (wanted(Event::MouseUp) && up_.contains(key(Event::MouseUp)))
        control.onMouseUp(up_.value(key(Event::MouseUp)));
    // Pressed binds only on a PushButton; on any other kind the bit is ignored.
    if (wanted(Event::Pressed) && pressed_.contains(key(Event::Pressed))) {
        if (auto* button = dynamic_cast<PushButton*>(&control))
            button->onPressed(pressed_.value(key(Event::Pressed)));
    }
}

namespace {
// 0xTTRRGGBB, where TT is a transparency byte: 00 opaque up to FF fully
// transparent, so plain 0xRRGGBB values are opaque.
QColor rgb(std::int64_t value)
{
    // The low 24 bits give the colour, the alpha forced opaque first; the top byte then lowers it:
    // 0x80FF0000 is red with alpha 255 - 128 = 127.
    QColor colour = QColor::fromRgb(QRgb(value) | 0xFF000000u);
    colour.setAlpha(255 - int((value >> 24) & 0xFF));
    return colour;
}

// Made right inside its container: moving a widget there later costs a
// reparent, with its style, font and palette worked out twice.
Control* create(const ControlRow& row, QWidget* container)
{
    switch (row.kind) {
    case Kind::Label: return new Label(container);
    case Kind::Canvas: return new Canvas(container);
    case Kind::PushButton: return new PushButton(container);
    case Kind::TextField: return new TextField(container);
    case Kind::TabPanel: return new TabPanel(container);
    case Kind::PagePanel: return new PagePanel(container);
    case Kind::Rectangle: return new Rectangle(container);
    case Kind::Separator: return new Separator(container);
    case Kind::ImageView: return new ImageView(container);
    case Kind::ProgressWheel: return new ProgressWheel(container);
    // An embedded panel is made by the row's own factory, which creates its layout and controls.
    case Kind::Panel: return row.makePanel();
    }
    return nullptr;
}

void setValuesInCode(Control& c, const ControlRow& row)
{
    // Each colour reaches only the kinds that take it; a row's colour for any other kind is
    // dropped.
    if (row.textColour != kNoColour) {
        if (auto* label = dynamic_cast<Label*>(&c))
            label->setTextColour(rgb(row.textColour));
        else if (auto* field = dynamic_cast<TextField*>(&c))
            field->setTextColour(rgb(row.textColour));
    }
    if (row.backgroundColour != kNoColour) {
        if (auto* field = dynamic_cast<TextField*>(&c))
            field->setBackgroundColour(rgb(row.backgroundColour));
        else if (auto* panel = dynamic_cast<EmbeddedPanel*>(&c))
            panel->setBackgroundColour(rgb(row.backgroundColour));
    }
    if (auto* rect = dynamic_cast<Rectangle*>(&c)) {
        if (row.borderColour != kNoColour)
            rect->setBorderColour(rgb(row.borderColour));
        if (row.fillColour != kNoColour)
            rect->setFillColour(rgb(row.fillColour));
    }
    // The picture factory is called only when the control is a canvas or an image view.
    if (row.picture) {
        if (auto* canvas = dynamic_cast<Canvas*>(&c))
            canvas->setBackdrop(row.picture());
        else if (auto* view = dynamic_cast<ImageView*>(&c))
            view->setImage(row.picture());
    }
}

Control* parentOf(ControlHost& host, const ControlRow& row)
{
    // The parent must already be registered with the host; a row naming one that is not stops the
    // program.
    Control* parent = row.parent ? host.findControl(QString::fromLatin1(row.parent)) : nullptr;
    if (row.parent && !parent)
        qFatal("brivane: parent %s of %s is not built yet", row.parent, row.name);
    return parent;
}

void applyLayout(ControlHost& host, Control& c, Control* parent, const ControlRow& row)
{
    QWidget& w = c.widget();

    // Tabs and pages are made here, before any later row asks for one of this panel's page
    // containers.
    if (auto* tabs = dynamic_cast<TabPanel*>(&c); tabs && row.text)
        tabs->setTabs(QString::fromUtf8(row.text).split(QLatin1Char('|')));
    if (auto* pages = dynamic_cast<PagePanel*>(&c))
        pages->setPageCount(row.pageCount);

    // Placed before font and text so that a label fits its text once, against its final box,
    // rather than refitting on each resize.
    host.place(c, parent, row.page, QRect(row.left, row.top, row.width, row.height));

    applyFont(w, FontSpec{row.fontFamily ? QString::fromUtf8(row.fontFamily) : QString(), row.fontSize, row.bold});
    const QString text = row.text ? QString::fromUtf8(row.text) : QString();
    if (auto* label = dynamic_cast<Label*>(&c)) {
        label->setText(text);
        label->setAlign(row.align);
    } else if (auto* button = dynamic_cast<PushButton*>(&c)) {
        button->setText(text);
        button->setStyle(row.buttonStyle);
        // Marked default only when the host is a Window; other hosts ignore the flag.
        if (row.defaultButton)
            if (auto* window = dynamic_cast<Window*>(&host))
                window->setDefaultButton(button);
    } else if (auto* field = dynamic_cast<TextField*>(&c)) {
        field->setText(text);
        field->setAlignment(toQtAlignment(row.align));
        if (row.placeholder)
            field->setPlaceholderText(QString::fromUtf8(row.placeholder));
        // Zero leaves the field's own limit as it is.
        if (row.maxLength > 0)
            field->setUserMaxLength(row.maxLength);
    }
    if (row.tooltip)
        w.setToolTip(QString::fromUtf8(row.tooltip));
    // A row without a tab stop drops keyboard focus entirely.
    if (!row.tabStop)
        w.setFocusPolicy(Qt::NoFocus);
    c.setTransparent(row.transparent);
    w.setEnabled(row.enabled);
    w.setVisible(row.visible);
}
} // namespace

Control& buildControl(ControlHost& host, const ControlRow& row, const HandlerTable& handlers)
{
    Control* parent = parentOf(host, row);
    // Created straight in its container, with the container chosen by parent and page.
    Control* c = create(row, &host.containerFor(parent, row.page));
    host.addControl(QString::fromLatin1(row.name), *c);
    setValuesInCode(*c, row);
    applyLayout(host, *c, parent, row);
    // Only events both flagged in the row and defined in the table get bound.
    handlers.bind(*c, row.events);
    return *c;
}
