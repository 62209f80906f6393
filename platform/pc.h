// The emulated PC: the hardware and DOS services that the programs drive.
//
// Everything above platform/ reaches the machine only through these free
// functions. Two implementations exist, chosen at link time: the window PC
// (SDL2; platform/window) for people, and the headless PC (platform/headless)
// for tests and scripted runs. Both keep the same device model (platform/devices.h)
// and differ only in where input comes from, where pixels and sound go, and how
// time passes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kVideoBytes = kScreenWidth * kScreenHeight;

// VGA ports that the programs write or read.
inline constexpr std::uint16_t kPortPelMask = 0x3C6;
inline constexpr std::uint16_t kPortDacWriteIndex = 0x3C8;
inline constexpr std::uint16_t kPortDacData = 0x3C9;
inline constexpr std::uint16_t kPortInputStatus = 0x3DA;
inline constexpr std::uint8_t kStatusRetraceBit = 0x08;

// Video BIOS modes.
inline constexpr std::uint8_t kModeGraphics = 0x13;
inline constexpr std::uint8_t kModeText = 0x03;

// Mouse driver button bits (function 3, BX).
inline constexpr std::uint16_t kButtonLeft = 1;
inline constexpr std::uint16_t kButtonRight = 2;
inline constexpr std::uint16_t kButtonMiddle = 4;

// ---- Video ----------------------------------------------------------------

// The 64,000 bytes of video memory at A000h, pixel (x, y) at 320 * y + x.
// Valid for the whole run; writes show on the next presented frame.
std::span<std::uint8_t, kVideoBytes> VideoMemory();

// Interrupt 10h, AH = 0: mode 13h clears video memory and loads the BIOS
// default colours into the DAC; mode 3 is the text console (the window PC
// hides its window).
void SetVideoMode(std::uint8_t mode);

// OUT to a VGA port: 3C6h PEL mask, 3C8h DAC write index, 3C9h DAC data (the
// low six bits of each component; after blue the index moves on).
void OutPort(std::uint16_t port, std::uint8_t value);

// IN from a port; only 3DAh is modelled, its bit 3 set during vertical
// retrace. Each read is a poll: it lets time pass on the headless PC.
std::uint8_t InPort(std::uint16_t port);

// The title of the program's window (UTF-8). Until it is set the window bears
// the program's file name. The headless PC keeps the last title set for its
// tests and scripts.
void SetWindowTitle(std::string_view title);
// The font in which the window PC writes the title into the black border of
// a fullscreen picture, where that border has room for one line of it at the
// picture's scale (fullscreen shows no title bar): bytes in the layout of a
// font file (width, height, 138 advance widths, the glyphs of codes 32..169).
// Without one, or with bytes that are no whole font, nothing is written. The
// other PCs ignore it.
void SetTitleFont(std::span<const std::uint8_t> font_bytes);

// ---- The window's own choices ------------------------------------------------

// How the 320 x 200 picture is shown: square pixels, or each row 1.2 times as
// tall as a pixel is wide, as a VGA monitor showed it (the picture fills 4:3).
enum class PictureAspect : std::uint8_t { kSquare, kFourThree };

// What the person asked for when starting the program; an unset choice takes
// the kept settings, else the default (a window, square pixels, scale 3 or
// the largest that fits the desktop).
struct WindowOptions {
  std::string program_name;  // names the screenshots and the messages
  std::optional<bool> fullscreen;
  std::optional<PictureAspect> aspect;
  std::optional<int> start_scale;  // 1..8
  bool save_settings = false;      // keep the aspect and fullscreen choice
};

// Takes the choices before the window opens. The window PC reads the kept
// settings here (a damaged file is ignored with one warning line on standard
// error) and, when asked to, keeps the choices from now on; the headless PC
// ignores them.
void SetWindowOptions(const WindowOptions& options);

// The editors' guides on the grid: whether the kept settings had them shown
// (false when nothing is kept, and on the headless and web PCs); a change is
// kept as the window's choices are, only when the person asked for it.
bool KeptGuidesShown();
void KeepGuidesShown(bool shown);

// ---- Mouse driver, interrupt 33h -------------------------------------------

// Function 0: resets the driver; the pointer is hidden (show counter -1), the
// ranges are the whole screen and the pointer is at the screen's centre.
void MouseDriverReset();
// Functions 1 and 2: the driver's counted show and hide. The pointer is seen
// while the counter is 0; show never raises it above 0.
void MouseDriverShow();
void MouseDriverHide();

struct MouseState {
  std::uint16_t buttons;  // BX: bit 0 left, bit 1 right, bit 2 middle
  std::uint16_t column;   // CX: 0..639 in mode 13h, twice the pixel column
  std::uint16_t row;      // DX: 0..199
};
// Function 3: position and buttons now. Each call is a poll.
MouseState MouseDriverState();
// Function 5, for one button (0 left, 1 right, 2 middle): the buttons now,
// how many times that button went down since the last call for it (or the
// driver's reset), and where it last went down, in function 3's units. A
// press made at the moment of a move goes down where the move ended. Each
// call is a poll.
struct MousePressState {
  std::uint16_t buttons;  // AX
  std::uint16_t presses;  // BX
  std::uint16_t column;   // CX
  std::uint16_t row;      // DX
};
MousePressState MouseDriverPressState(std::uint16_t button);
// Functions 7 and 8: confine the pointer to columns min..max (driver units,
// 0..639) and rows min..max.
void MouseDriverSetColumnRange(std::uint16_t min, std::uint16_t max);
void MouseDriverSetRowRange(std::uint16_t min, std::uint16_t max);

// ---- Keyboard ---------------------------------------------------------------

// BIOS type-ahead buffer of 15 keystrokes. A keystroke is scan code << 8 |
// character; keys without a character have character 0.
// True when a keystroke waits (nothing is taken out). A poll.
bool BiosKeyWaiting();
// Takes the next keystroke, waiting for one if the buffer is empty.
std::uint16_t BiosTakeKey();
// DOS function 0Ch with 08h: empties the type-ahead buffer, then waits for a
// key and returns its character without echo (0 for a key without one; its
// scan code is dropped by the next flush).
std::uint8_t DosFlushAndReadKey();

// ---- DOS files --------------------------------------------------------------

// The files, the directory search among them, are the same on every PC:
// platform/files.h.

// ---- Text console -------------------------------------------------------------

// Clears the text screen (the terminal, when standard output is one).
void ConsoleClear();
// Writes one whole line (UTF-8) and a line end.
void ConsoleWriteLine(std::string_view line);
// Writes one line (UTF-8) to standard error: why something failed, beside
// what the screen shows.
void ConsoleWriteError(std::string_view line);
// Reads one line without its line end; nothing at the end of input.
std::optional<std::string> ConsoleReadLine();
// Reads one whole number as the console's number read does: blanks and empty
// lines before it are skipped, the number ends at the next blank or the end of
// the line, and the rest of the line is dropped. Anything that is not a whole
// number is error 106, the end of input error 100: the run-time error that
// the program may end with. Error 0: value holds the number.
struct ConsoleNumber {
  std::int64_t value = 0;
  int error_number = 0;
};
ConsoleNumber ConsoleReadNumber();

// ---- Speaker and time -----------------------------------------------------------

// PC speaker: a square wave at frequency_hz until SpeakerOff. Never fails:
// where there is no sound device the tone is silent.
void SpeakerOn(std::uint32_t frequency_hz);
void SpeakerOff();
// Waits delay_ms milliseconds (virtual time on the headless PC). The window
// keeps responding meanwhile.
void Delay(std::uint32_t delay_ms);
// Milliseconds since the program started: real time on the window and web
// PCs, the virtual clock on the headless PC. Not a poll: it lets no time pass.
std::uint64_t ClockMs();

// ---- Program --------------------------------------------------------------------

// The program's save of last resort, or none. On the window PC it runs when
// the program is ended from outside: by SIGTERM, SIGHUP, or SIGINT (outside
// the command interpreter, whose the terminal's keys are then), always from
// the program's own flow at its next poll, delay or wait, never inside the
// signal handler; and when the connection to the display is lost, before the
// program ends. The program then ends as the signal ends a program (exit
// code 1 for a lost display). The other PCs keep it for HeapExhausted alone.
using LastResortSave = void (*)();
void SetLastResortSave(LastResortSave save);

// The heap ran out: the program's save of last resort runs first (on every
// PC; an allocation that fails inside it ends the save, not the report), then
// the run-time error report 203 at "allocate: heap" ends the program.
[[noreturn]] void HeapExhausted();

// Ends the program with exit code `code`.
[[noreturn]] void ExitProgram(int code);
// The run-time error report: writes "Runtime error <code> at <operation>:
// <file>" to standard error and ends the program with exit code `code`.
[[noreturn]] void RunTimeError(int code, std::string_view operation, std::string_view file);

// Runs the command interpreter (COMSPEC, else SHELL, else /bin/sh) with no
// arguments on the terminal and waits for it; false when it could not be run.
// The program comes back with the buttons up and the type-ahead buffer empty.
// The headless PC only records the request.
bool RunCommandInterpreter();

// True once after the person asked to close the window (the headless PC never
// asks). Programs with a main loop take it there and ask "Really?".
bool TakeCloseRequest();
// When set, a close of the window ends the program at once with exit code 0
// (for programs without a main loop that could take the request).
void SetCloseEndsProgram(bool ends);

// The document a program holds, as the page around the web PC reads it for
// its exports and its preview: the bytes a save would write, the name of
// the file they came from or go to, and the palette in force as a palette
// file holds it, which the exports draw the document in (empty when the
// program has none, or shows the default palette, which they take anyway).
struct PageDocument {
  std::vector<std::uint8_t> bytes;
  std::string name;
  std::vector<std::uint8_t> palette;
};
using DocumentSource = PageDocument (*)();
// The web PC's page calls `source` whenever it reads the document, between
// two of the program's waits; the window and headless PCs never call it.
void SetDocumentSource(DocumentSource source);
// The name of a file of the directory that the page asked the program to
// open, once per ask; empty when none was asked for (always, but on the web
// PC). Programs with a main loop take it there.
std::string TakeOpenRequest();

}  // namespace pc
