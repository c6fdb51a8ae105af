/*
 * Handles the Calculate button, the three note-family selectors and two further family buttons.
 * Calculate checks the tempo and derives the normal, dotted and triplet note durations in
 * milliseconds into their labels. It then fills the compressor, pre-delay, decay and
 * early-reflection labels for the normal family. The selectors and the two buttons copy from the
 * chosen family's labels instead of recomputing, so they show whatever Calculate last wrote. The
 * chosen family is kept in hidden flag labels and in VariablesGlobales::ReverbFiguras, which the
 * selectors' pictures and the pre-delay modes read.
 */
#include "tempo/tempo.h"

#include "app/globals.h"
#include "desktop/services.h"
#include "main_window/principal.h"
#include "numbers/numbertext.h"
#include "platform/pictures.h"
#include "reverb/predelay_modes.h"
#include "tempo/families.h"

#include <cmath>

namespace {
const QString kTempoRangeMessage = QStringLiteral(
    "Hello, select TEMPO between the values 30 and 300bpm. I will default to 120bpm values.");
const QString kEmptyTempoMessage = QStringLiteral(
    "Hello, the TEMPO field is empty. You need to enter the tempo in BPM and click on Calculate.");

// Longest to shortest, the same order as normal[] in Calcular_Pressed, so triplet[i] lands in the
// matching label.
const char* const kNotes[] = {"Redonda", "Blanca", "Negra", "Corchea", "SemiCor",
                              "Fusa",    "SemiFusa", "Garra", "Extra1", "Extra2"};

void write(Label& label, double value) { label.setText(numberToText(value)); }

// The window shows one family: its page, its marker, its flag, its number.
void showFamily(Principal& w, Family family)
{
    // Shows the family's page and only its marker; flags and pictures are set by the helpers
    // below.
    const FamilyData& f = familyData(family);
    w.PanelNotas().setSelectedPage(f.page);
    for (Family other : {Family::Normal, Family::Dotted, Family::Triplet})
        w.control<Separator>(QString::fromLatin1(familyData(other).marker)).setVisible(other == family);
}

void selectFamilyPictures(Principal& w, Family family)
{
    for (Family other : {Family::Normal, Family::Dotted, Family::Triplet}) {
        const FamilyData& f = familyData(other);
        w.control<Canvas>(QString::fromLatin1(f.selector)).setBackdrop(other == family ? f.pressed() : f.resting());
    }
}

void setFlags(Principal& w, Family family)
{
    for (Family other : {Family::Normal, Family::Dotted, Family::Triplet})
        w.control<Label>(QString::fromLatin1(familyData(other).flag)).setText(numberToText(other == family ? 1.0 : 0.0));
}

// Compressor values copied from a family's note texts. The hold pair swaps
// for dotted and triplet: Hold1 then shows the longer of the two short notes.
void copyCompressor(Principal& w, Family family, bool holdLongFirst)
{
    auto text = [&](const char* note) { return noteText(w, family, note); };
    w.Ataque1().setText(text("Extra1"));
    w.Ataque2().setText(text("Garra"));
    w.Ataque3().setText(text("SemiFusa"));
    w.Ataque4().setText(text("Fusa"));
    w.Release1().setText(text("Garra"));
    w.Release2().setText(text("SemiFusa"));
    w.Release3().setText(text("SemiCor"));
    // Release4 is taken from the family's hidden sum label that Calculate filled, not recomputed.
    w.Release4().setText(w.control<Label>(QString::fromLatin1(familyData(family).releaseSum)).text());
    w.Hold1().setText(text(holdLongFirst ? "Extra1" : "Extra2"));
    w.Hold2().setText(text(holdLongFirst ? "Extra2" : "Extra1"));
    w.Hold3().setText(text("Garra"));
    w.Hold4().setText(text("SemiFusa"));
}

void copyPreDelays(Principal& w, Family family)
{
    w.PreDelayVeryFast().setText(noteText(w, family, "Extra1"));
    w.PreDelayFast1().setText(noteText(w, family, "Garra"));
    w.PreDelayFast2().setText(noteText(w, family, "SemiFusa"));
    w.PreDelay_Half().setText(noteText(w, family, "Fusa"));
    w.PreDelay_Slow().setText(noteText(w, family, "SemiCor"));
    w.PreDelay_VerySlow().setText(noteText(w, family, "Corchea"));
}

void copyEarlyReflections(Principal& w, Family family)
{
    w.Rarly_DLY_1().setText(noteText(w, family, "Extra2"));
    w.Rarly_DLY_2().setText(noteText(w, family, "Extra1"));
    w.Rarly_DLY_3().setText(noteText(w, family, "Garra"));
    w.Rarly_DLY_4().setText(noteText(w, family, "SemiFusa"));
    w.Rarly_DLY_5().setText(noteText(w, family, "Fusa"));
    w.Rarly_DLY_6().setText(noteText(w, family, "SemiCor"));
}

void markVeryFast(Principal& w) { markPreDelayCheck(w, "CheckVeryFast"); }

// ---- Calculate -----------------------------------------------------------------------

double R2(double x) { return roundUpHundredths(x); }
double R3(double x) { return roundUpThousandths(x); }

// The range check is inclusive: 30 and 300 pass, while 29.99 or 301 falls back to 120 after the
// message.
void Calcular_Pressed(Principal& w)
{
    TextField& field = w.YourTEMPO();
    Currency tempo = Currency::fromDouble(textToNumber(field.text()));
    field.setTextColour(rgbColour(colours::kBlack));
    if (tempo < Currency::fromInt(30) || tempo > Currency::fromInt(300)) {
        field.setTextColour(rgbColour(colours::kError));
        field.setText(QStringLiteral("ERROR!"));
        services().messageBox(kTempoRangeMessage);
        field.setTextColour(rgbColour(colours::kBlack));
        tempo = Currency::fromInt(120);
        field.setText(QStringLiteral("120"));
    }

    showFamily(w, Family::Normal);
    // 1 is Family::Normal's number, so pre-delay mode clicks after Calculate rewrite the normal
    // family's decays.
    VariablesGlobales::ReverbFiguras = Currency::fromInt(1);
    selectFamilyPictures(w, Family::Normal);
    setFlags(w, Family::Normal);
    for (QWidget* c : std::initializer_list<QWidget*>{&w.BTNNORMAL(), &w.BTNDOTTED(), &w.BTNTRIPLET(), &w.BTN_Normal(),
                                                      &w.BTN_Dotted(), &w.BTN_Tresillos()})
        c->setEnabled(true);

    // Every value is one double operation in the order written: the results,
    // base-2 residues and all, are what producers have always been shown.
    const double N4 = R2((Currency::fromInt(60000) / tempo).toDouble());
    write(w.Negra_MS_(), N4);
    const double N1 = R2(N4 * 4);
    write(w.Redonda_MS_(), N1);
    const double N2 = R2(2 * N4);
    write(w.Blanca_MS_(), N2);
    const double N8 = R2(0.5 * N4);
    write(w.Corchea_MS_(), N8);
    // The 16th alone is rounded with R3 and the rest with R2; changing either changes the shown
    // values and everything halved from them.
    const double N16 = R3(N8 * 0.5);
    write(w.SemiCor_MS_(), N16);
    const double N32 = R2(N16 * 0.5);
    write(w.Fusa_MS_(), N32);
    const double N64 = R2(N32 * 0.5);
    write(w.SemiFusa_MS_(), N64);
    const double N128 = R2(N64 * 0.5);
    write(w.Garra_MS_(), N128);
    const double N256 = R2(N128 * 0.5);
    write(w.Extra1_MS_(), N256);
    const double N512 = R2(N256 * 0.5);
    write(w.Extra2_MS_(), N512);

    // The dotted whole is four quarters plus a half, 3000 at 120 bpm; then come 1500 and 750. Each
    // shorter dotted note halves the previous dotted value.
    const double D1 = R2((N4 * 4) + N2);
    write(w.Redonda_MS_D(), D1);
    const double D2 = R2(N2 + N4);
    write(w.Blanca_MS_D(), D2);
    const double D4 = R2(N4 + N8);
    write(w.Negra_MS_D(), D4);
    const double D8 = R2(D4 * 0.5);
    write(w.Corchea_MS_D(), D8);
    const double D16 = R2(D8 * 0.5);
    write(w.SemiCor_MS_D(), D16);
    const double D32 = R2(D16 * 0.5);
    write(w.Fusa_MS_D(), D32);
    const double D64 = R2(D32 * 0.5);
    write(w.SemiFusa_MS_D(), D64);
    const double D128 = R2(D64 * 0.5);
    write(w.Garra_MS_D(), D128);
    const double D256 = R2(D128 * 0.5);
    write(w.Extra1_MS_D(), D256);
    const double D512 = R2(D256 * 0.5);
    write(w.Extra2_MS_D(), D512);

    const double normal[] = {N1, N2, N4, N8, N16, N32, N64, N128, N256, N512};
    double triplet[10];
    for (int i = 0; i < 10; ++i) {
        // Each triplet is a third of the normal note, rounded: at 120 bpm the quarter's 500 / 3
        // gives 166.67.
        triplet[i] = R2(normal[i] / 3);
        write(noteLabel(w, Family::Triplet, kNotes[i]), triplet[i]);
    }
    // Indices 4, 6 and 7 in kNotes are SemiCor, SemiFusa and Garra.
    const double T16 = triplet[4], T64 = triplet[6], T128 = triplet[7];

    write(w.Ataque1(), N256);
    write(w.Ataque2(), N128);
    write(w.Ataque3(), N64);
    write(w.Ataque4(), N32);
    write(w.Release1(), N128);
    write(w.Release2(), N64);
    write(w.Release3(), N16);
    write(w.Release4(), N16 + (N128 + N64));
    // Release4COPIA is the normal family's sum label, so choosing the normal selector later
    // restores this sum; the dotted and triplet sums go only to their hidden labels.
    w.Release4COPIA().setText(w.Release4().text());
    write(w.Release4DVarTXT(), (D128 + D64) + D16);
    write(w.Release4TVarTXT(), (T128 + T64) + T16);
    write(w.Hold1(), N512);
    // Half of N128 is N256's own formula, so Hold2 matches Ataque1.
    write(w.Hold2(), R2(0.5 * N128));
    write(w.Hold3(), N128);
    write(w.Hold4(), N64);

    w.Separador_Predelay_1().setVisible(true);
    w.Separador_Predelay_2().setVisible(false);
    w.Separador_Predelay_3().setVisible(false);
    markVeryFast(w);
    copyPreDelays(w, Family::Normal);

    // Resetting colours before writing clears any orange "NO DATA!" a slower mode left, since the
    // Very Fast rows always write numbers.
    resetNoDataColours(w);
    writeDecays(w, Family::Normal, veryFastMode());

    // These match what copyEarlyReflections copies for the normal family.
    write(w.Rarly_DLY_1(), N512);
    write(w.Rarly_DLY_2(), N256);
    write(w.Rarly_DLY_3(), N128);
    write(w.Rarly_DLY_4(), N64);
    write(w.Rarly_DLY_5(), N32);
    write(w.Rarly_DLY_6(), N16);
}

// ---- note-family selectors --------------------------------------------------------------

bool selectorMouseDown(Principal& w, Family family)
{
    const FamilyData& f = familyData(family);
    TextField& field = w.YourTEMPO();
    // A tempo that reads as a default Currency stops the selection: the field flashes "BPM", the
    // message shows, the field is emptied and the selector goes back to its resting picture.
    // Nothing else changes.
    if (Currency::fromDouble(textToNumber(field.text())) == Currency()) {
        field.setTextColour(rgbColour(colours::kError));
        field.setText(QStringLiteral("BPM"));
        services().messageBox(kEmptyTempoMessage);
        field.setTextColour(rgbColour(colours::kBlack));
        field.setText(QString());
        w.control<Canvas>(QString::fromLatin1(f.selector)).setBackdrop(f.resting());
        return false;
    }

    // Every selection also returns the pre-delay mode to Very Fast, and sets ReverbFiguras so
    // later mode clicks use this family.
    selectFamilyPictures(w, family);
    showFamily(w, family);
    setFlags(w, family);
    // Dotted and triplet swap the hold pair; normal keeps Calculate's order, with Extra2 in Hold1.
    copyCompressor(w, family, family != Family::Normal);
    VariablesGlobales::ReverbFiguras = Currency::fromInt(f.number);
    resetNoDataColours(w);
    markVeryFast(w);
    copyPreDelays(w, family);
    writeDecays(w, family, veryFastMode());
    copyEarlyReflections(w, family);
    return false;
}

bool flagSet(Principal& w, Family family)
{
    return textToNumber(w.control<Label>(QString::fromLatin1(familyData(family).flag)).text()) > 0;
}

void selectorMouseMove(Principal& w, Family family)
{
    const FamilyData& f = familyData(family);
    Canvas& selector = w.control<Canvas>(QString::fromLatin1(f.selector));
    // The selected family keeps its pressed picture under the pointer; the others show the hover
    // picture.
    selector.setBackdrop(flagSet(w, family) ? f.pressed() : f.hover());
    selector.setMouseCursor(Cursor::PointingHand);
}

void selectorMouseExit(Principal& w, Family family)
{
    const FamilyData& f = familyData(family);
    Canvas& selector = w.control<Canvas>(QString::fromLatin1(f.selector));
    // The resting picture is set first, then replaced by the pressed one when this family is
    // selected.
    selector.setBackdrop(f.resting());
    selector.setMouseCursor(Cursor::Arrow);
    if (flagSet(w, family))
        selector.setBackdrop(f.pressed());
}

// ---- off-window family buttons ------------------------------------------------------------

void BTN_Dotted_Pressed(Principal& w)
{
    // Unlike the selectors, this changes neither the dotted flag, ReverbFiguras nor the pre-delay
    // and decay labels; it only clears the normal family's flag and picture.
    showFamily(w, Family::Dotted);
    w.BTNNORMAL().setBackdrop(Pictures::BTN_NORMAL_SOFT());
    w.MousemoveTXT().setText(QStringLiteral("0"));
    copyCompressor(w, Family::Dotted, true);
}

void BTN_Tresillos_Pressed(Principal& w)
{
    // Leaves every flag and selector picture as it was.
    showFamily(w, Family::Triplet);
    copyCompressor(w, Family::Triplet, true);
}
} // namespace

// w is captured by reference and must outlive the handler table; family is captured by value for
// each selector.
void defineTempoHandlers(Principal& w, HandlerTable& h)
{
    h.pressed(QStringLiteral("Calcular_Pressed"), [&w](PushButton&) { Calcular_Pressed(w); });
    h.pressed(QStringLiteral("BTN_Dotted_Pressed"), [&w](PushButton&) { BTN_Dotted_Pressed(w); });
    h.pressed(QStringLiteral("BTN_Tresillos_Pressed"), [&w](PushButton&) { BTN_Tresillos_Pressed(w); });
    // The page panel's own moves change nothing.
    h.mouseMove(QStringLiteral("PanelNotas_MouseMove"), [](Control&, int, int) {});

    for (Family family : {Family::Normal, Family::Dotted, Family::Triplet}) {
        const QString selector = QString::fromLatin1(familyData(family).selector);
        h.mouseDown(selector + QStringLiteral("_MouseDown"),
                    [&w, family](Control&, int, int) { return selectorMouseDown(w, family); });
        h.mouseMove(selector + QStringLiteral("_MouseMove"),
                    [&w, family](Control&, int, int) { selectorMouseMove(w, family); });
        h.mouseExit(selector + QStringLiteral("_MouseExit"), [&w, family](Control&) { selectorMouseExit(w, family); });
        // Releasing the button over a selector changes nothing.
        h.mouseUp(selector + QStringLiteral("_MouseUp"), [](Control&, int, int) {});
    }
}
