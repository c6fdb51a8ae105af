#include "panels/harmonics/harmonics.h"

#include "app/globals.h"
#include "main_window/principal.h"
#include "numbers/numbertext.h"
#include "platform/pictures.h"

#include <iterator>

namespace G = VariablesGlobales;

namespace {
constexpr QRgb kHover = 0xFF009900;
constexpr QRgb kHarmonicRest = 0xFFFF9200;

// Frequencies of octave 1 of scientific pitch (A = 55 Hz), with the fifth
// seven semitones up. The fifths are constants of their own: five of them
// differ in the last digit from what the frequency column would give, and
// the shown values depend on that digit. The rows stand in the order the
// group's pictures are set.
struct NoteRow {
    const char* check;
    double frequency;
    double fifth;
    const char* name;
};
const NoteRow kNotes[] = {
    {"Check_NOTA_A_Armo", 55, 82.4069, "A"},
    {"Check_NOTA_AS_Armo", 58.2705, 87.3071, "A+"},
    {"Check_NOTA_B_Armo", 61.7354, 92.4986, "B"},
    {"Check_NOTA_C_Armo", 32.7032, 48.9995, "C"},
    {"Check_NOTA_CS_Armo", 34.6479, 51.913, "C+"},
    {"Check_NOTA_D_Armo", 36.7081, 55, "D"},
    {"Check_NOTA_DS_Armo", 38.8909, 58.2705, "D+"},
    {"Check_NOTA_E_Armo", 41.2035, 61.7354, "E"},
    {"Check_NOTA_F_Armo", 43.6535, 65.4064, "F"},
    {"Check_NOTA_FS_Armo", 46.2493, 69.2957, "F+"},
    {"Check_NOTA_G_Armo", 48.9995, 73.4162, "G"},
    {"Check_NOTA_GS_Armo", 51.9131, 77.7817, "G+"},
};

// Octave k multiplies the note by 2^k and the fifth by 2^(k+1), which puts
// the fifth above the octave of the note.
struct OctaveRow {
    const char* check;
    int octava;
    int multiploQuinto;
};
const OctaveRow kOctaves[] = {
    {"Check_Octave_0_Armo", 1, 2},   {"Check_Octave_1_Armo", 2, 4},   {"Check_Octave_2_Armo", 4, 8},
    {"Check_Octave_3_Armo", 8, 16},  {"Check_Octave_4_Armo", 16, 32}, {"Check_Octave_5_Armo", 32, 64},
};

// System 1 counts A = 55 Hz as octave 0; system 2 starts one octave lower,
// which is scientific pitch notation.
struct SystemRow {
    const char* check;
    std::int64_t system;
};
const SystemRow kSystems[] = {{"Radio_Sistema_1_Armo", 1}, {"Radio_Sistema_2_Armo", 2}};

// A picture radio group: the chosen member shows CheckON and every other
// member CheckOFF, set in the group's order. Nothing reads them back.
template <class Row, std::size_t N>
void pick(ControlHost& host, const Row (&group)[N], std::size_t chosen)
{
    for (std::size_t i = 0; i < N; ++i)
        host.control<Canvas>(QString::fromLatin1(group[i].check))
            .setBackdrop(i == chosen ? Pictures::CheckON() : Pictures::CheckOFF());
}

Currency half(Currency value) { return value / Currency::fromInt(2); }

// Every product has a whole-number factor, so each is exact before it is
// rounded up (never to the nearest) to the hundredth.
void computeHarmonics(Currency note, Currency fifth)
{
    G::Armo1 = note * G::OCTAVA_Armo;
    G::Armo2 = (note * Currency::fromInt(2)) * G::OCTAVA_Armo;
    G::Armo3 = fifth * G::Multiplo_Quinto;
    G::Armo4 = (note * Currency::fromInt(4)) * G::OCTAVA_Armo;
    G::Armo1 = roundUpHundredths(G::Armo1);
    G::Armo2 = roundUpHundredths(G::Armo2);
    G::Armo3 = roundUpHundredths(G::Armo3);
    G::Armo4 = roundUpHundredths(G::Armo4);
}

// `mainWindow` gives the main window for each label in turn.
template <class MainWindow>
void showHarmonics(MainWindow mainWindow)
{
    mainWindow().Armonico1().setText(numberToText(G::Armo1));
    mainWindow().Armonico2().setText(numberToText(G::Armo2));
    mainWindow().Armonico3().setText(numberToText(G::Armo3));
    mainWindow().Armonico4().setText(numberToText(G::Armo4));
}

void pointingHand(Control& control, int, int) { control.setMouseCursor(Cursor::PointingHand); }

constexpr unsigned kCheckEvents = OnMouseDown | OnMouseMove;

// Positions are panel coordinates; every control but Canvas1 lies on it.
#define CHECK_ROW(Order, Name, Left, Top)                                                                   \
    {.order = Order, .name = #Name, .kind = Kind::Canvas, .parent = "Canvas1", .left = Left, .top = Top,  \
     .width = 16, .height = 17, .transparent = true, .picture = &Pictures::CheckOFF, .tabStop = false,     \
     .events = kCheckEvents}

const ControlRow kRows[] = {
    {.order = 1, .name = "Canvas1", .kind = Kind::Canvas, .left = 0, .top = 0, .width = 598, .height = 309,
     .transparent = true, .picture = &Pictures::Harmonics_, .tabStop = false},
    {.order = 2, .name = "Armonico_Resultado_1", .kind = Kind::Label, .parent = "Canvas1", .left = 389, .top = 184,
     .width = 28, .height = 20, .text = "-", .fontSize = 11, .bold = true, .align = Align::Centre,
     .textColour = 0x000000, .tabStop = false, .events = OnMouseMove | OnMouseExit},
    CHECK_ROW(3, Check_NOTA_A_Armo, 46, 100),
    CHECK_ROW(4, Check_Octave_5_Armo, 207, 247),
    CHECK_ROW(5, Check_NOTA_AS_Armo, 116, 99),
    CHECK_ROW(6, Check_NOTA_B_Armo, 46, 129),
    CHECK_ROW(7, Check_NOTA_C_Armo, 46, 158),
    CHECK_ROW(8, Check_NOTA_CS_Armo, 116, 128),
    CHECK_ROW(9, Check_NOTA_D_Armo, 46, 184),
    CHECK_ROW(10, Check_NOTA_DS_Armo, 116, 157),
    CHECK_ROW(11, Check_NOTA_E_Armo, 46, 211),
    CHECK_ROW(12, Check_NOTA_F_Armo, 46, 236),
    CHECK_ROW(13, Check_NOTA_FS_Armo, 116, 186),
    CHECK_ROW(14, Check_NOTA_G_Armo, 46, 262),
    CHECK_ROW(15, Check_NOTA_GS_Armo, 116, 212),
    CHECK_ROW(16, Check_Octave_0_Armo, 207, 113),
    CHECK_ROW(17, Check_Octave_1_Armo, 207, 140),
    CHECK_ROW(18, Check_Octave_2_Armo, 207, 166),
    CHECK_ROW(19, Check_Octave_3_Armo, 207, 193),
    CHECK_ROW(20, Check_Octave_4_Armo, 207, 220),
    CHECK_ROW(21, Radio_Sistema_2_Armo, 117, 268),
    CHECK_ROW(22, Radio_Sistema_1_Armo, 117, 249),
};
#undef CHECK_ROW
} // namespace

Harmonics::Harmonics() { defineHandlers(); }

void Harmonics::Layout()
{
    setBackgroundColour(QColor(0xFF, 0xFF, 0xFF));
    applyPanelLayout(*this, QRect(0, 0, 598, 309), true);
    setFocusPolicy(Qt::NoFocus);
}

void Harmonics::CreateControls()
{
    for (const ControlRow& row : kRows)
        buildControl(*this, row, handlers_);
}

void Harmonics::defineHandlers()
{
    auto define = [this](const char* check, auto choose, std::size_t row) {
        const QString name = QString::fromLatin1(check);
        handlers_.mouseDown(name + QStringLiteral("_MouseDown"), [this, choose, row](Control&, int, int) {
            (this->*choose)(row);
            return false;
        });
        handlers_.mouseMove(name + QStringLiteral("_MouseMove"), &pointingHand);
    };
    for (std::size_t i = 0; i < std::size(kNotes); ++i)
        define(kNotes[i].check, &Harmonics::chooseNote, i);
    for (std::size_t i = 0; i < std::size(kOctaves); ++i)
        define(kOctaves[i].check, &Harmonics::chooseOctave, i);
    for (std::size_t i = 0; i < std::size(kSystems); ++i)
        define(kSystems[i].check, &Harmonics::chooseSystem, i);

    // The note-name label lights up the note's value while the pointer is on it.
    handlers_.mouseMove(QStringLiteral("Armonico_Resultado_1_MouseMove"), [](Control& c, int, int) {
        c.setMouseCursor(Cursor::PointingHand);
        Instance<Principal>().Armonico1().setTextColour(QColor::fromRgb(kHover));
    });
    handlers_.mouseExit(QStringLiteral("Armonico_Resultado_1_MouseExit"), [](Control& c) {
        c.setMouseCursor(Cursor::Arrow);
        Instance<Principal>().Armonico1().setTextColour(QColor::fromRgb(kHarmonicRest));
    });
}

void Harmonics::chooseNote(std::size_t row)
{
    pick(*this, kNotes, row);
    const NoteRow& note = kNotes[row];
    G::NOTA_Armo = Currency::fromDouble(note.frequency);
    G::NOTA2_Armo = half(G::NOTA_Armo);
    G::Armo_QuintoGrado_ = Currency::fromDouble(note.fifth);
    G::Armo_QuintoGrado_2 = half(G::Armo_QuintoGrado_);
    Armonico_Resultado_1().setText(QString::fromLatin1(note.name));
    Calcular_Armonicos();
}

void Harmonics::chooseOctave(std::size_t row)
{
    pick(*this, kOctaves, row);
    G::OCTAVA_Armo = Currency::fromInt(kOctaves[row].octava);
    G::Multiplo_Quinto = Currency::fromInt(kOctaves[row].multiploQuinto);
    Calcular_Armonicos();
}

void Harmonics::chooseSystem(std::size_t row)
{
    pick(*this, kSystems, row);
    G::Radio_Sistema_Armo = kSystems[row].system;
    Calcular_Armonicos();
}

void Harmonics::Calcular_Armonicos()
{
    auto mainWindow = []() -> Principal& { return Instance<Principal>(); };
    if (G::Radio_Sistema_Armo == 1) {
        computeHarmonics(G::NOTA_Armo, G::Armo_QuintoGrado_);
        showHarmonics(mainWindow);
    }
    if (G::Radio_Sistema_Armo == 2) {
        computeHarmonics(G::NOTA2_Armo, G::Armo_QuintoGrado_2);
        showHarmonics(mainWindow);
    }
}

void Harmonics::setInitialState(Principal& main)
{
    const NoteRow& a = kNotes[0];
    G::NOTA_Armo = Currency::fromInt(55);
    G::NOTA2_Armo = half(G::NOTA_Armo);
    G::OCTAVA_Armo = Currency::fromInt(kOctaves[0].octava);
    G::Armo_QuintoGrado_ = Currency::fromDouble(a.fifth);
    G::Armo_QuintoGrado_2 = half(G::Armo_QuintoGrado_);
    G::Multiplo_Quinto = Currency::fromInt(kOctaves[0].multiploQuinto);
    Armonico_Resultado_1().setText(QString::fromLatin1(a.name));

    G::Radio_Sistema_Armo = kSystems[0].system;
    computeHarmonics(G::NOTA_Armo, G::Armo_QuintoGrado_);
    showHarmonics([&main]() -> Principal& { return main; });

    Check_NOTA_A_Armo().setBackdrop(Pictures::CheckON());
    Check_Octave_0_Armo().setBackdrop(Pictures::CheckON());
    Radio_Sistema_1_Armo().setBackdrop(Pictures::CheckON());
}
