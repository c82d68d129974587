// The emulated 640x350 16-colour screen. Everything here is backend-free: it
// writes palette indices into plain byte pages. A backend only turns the
// visual page and the palette into pixels on a window.
//
// Coordinates are relative to the current viewport and clipped to it when the
// viewport clips. Colours are palette indices 0..15.
#pragma once
#include <cstdint>
#include <cstddef>
#include <string_view>
#include <vector>

namespace gfx {

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kMaxX = kWidth - 1;
constexpr int kMaxY = kHeight - 1;

// Error numbers returned by InitGraph (0 = success).
enum GraphError : int { kGraphOk = 0, kGraphNotDetected = -2, kGraphFileNotFound = -3, kGraphNotOpen = -1 };

enum LineStyle : int { kSolidLine = 0, kDottedLine = 1, kCenterLine = 2, kDashedLine = 3, kUserBitLine = 4 };
enum Thickness : int { kNormWidth = 1, kThickWidth = 3 };
enum FillPattern : int { kEmptyFill = 0, kSolidFill = 1, kLineFill, kLtSlashFill, kSlashFill, kBkSlashFill,
                         kLtBkSlashFill, kHatchFill, kXHatchFill, kInterleaveFill, kWideDotFill,
                         kCloseDotFill, kUserFill };
enum Font : int { kDefaultFont = 0, kTriplexFont = 1, kSmallFont = 2 };
enum Direction : int { kHorizDir = 0, kVertDir = 1 };
enum HJustify : int { kLeftText = 0, kCenterText = 1, kRightText = 2 };
enum VJustify : int { kBottomText = 0, kVCenterText = 1, kTopText = 2 };
enum PutMode : int { kCopyPut = 0, kXorPut = 1, kOrPut = 2, kAndPut = 3, kNotPut = 4 };
constexpr int kUserCharSize = 0;  // text size 0: use SetUserCharSize's factors

struct Point { int x, y; };

// The 64 colours of the hardware: index = 2-bit-per-gun value rgbRGB.
// Default palette maps entry i to the usual 16 colours.
extern const uint8_t kDefaultPalette[16];

// The palette entries by the colour they show under the default palette. A
// program that reprograms an entry still draws with its index.
constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
              kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
              kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;
// 24-bit RGB of hardware colour h (0..63), as 0xRRGGBB.
uint32_t HardwareRgb(int h);

struct Screen {
  uint8_t page[2][kHeight][kWidth];  // palette indices
  uint8_t palette[16];               // hardware colour (0..63) of each entry
  int activePage = 0, visualPage = 0;
  int bkColor = 0;
  bool dirty = true;                 // set by every change a viewer could see
};
Screen& TheScreen();  // the one screen of the program

// Mode control. InitGraph resets every setting (palette, styles, viewport,
// pages cleared, aspect 7750/10000, stroked fonts to be read again) and
// returns kGraphOk, or the error the backend reported when it could not open a
// display. With no backend installed (pure drawing: tools, screen tests) it
// only resets the screen.
int InitGraph();
void CloseGraph();
int GraphResult();  // last error, then reset to kGraphOk

// Settings.
void SetColor(int c);
int GetColor();
void SetBkColor(int c);   // palette entry 0 shows the hardware colour entry c has
int GetBkColor();
void SetPalette(int entry, int hardwareColour);
void SetAllPalette(const uint8_t entries[16]);
void SetFillStyle(int pattern, int color);
void SetFillPattern(const uint8_t pattern[8], int color);
void SetLineStyle(int style, unsigned pattern, int thickness);
// The pen every screen draws its outlines with: solid, kNormWidth or kThickWidth.
inline void SetPen(int thickness) { SetLineStyle(kSolidLine, 0, thickness); }
void SetWriteMode(int mode);  // kCopyPut or kXorPut, for lines
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);  // bad corners: ignored
void GetViewPort(int* x1, int* y1, int* x2, int* y2, bool* clip);  // null pointers skipped
void SetAspectRatio(int xasp, int yasp);
void GetAspectRatio(int* xasp, int* yasp);
void SetActivePage(int p);
void SetVisualPage(int p);

// Clearing.
void ClearDevice();     // active page to colour 0, viewport reset to full screen, CP to (0,0)
void ClearViewPort();   // the viewport to colour 0, CP to (0,0)

// Pixels and lines (current colour, line style and thickness).
void PutPixel(int x, int y, int c);
int GetPixel(int x, int y);
void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
int GetX();
int GetY();
void Line(int x1, int y1, int x2, int y2);
void LineTo(int x, int y);
void LineRel(int dx, int dy);
void Rectangle(int x1, int y1, int x2, int y2);
void DrawPoly(int n, const Point* pts);

// Filled shapes (fill style; outlines in the current colour and line style).
void Bar(int x1, int y1, int x2, int y2);        // fill only, no outline
void FillPoly(int n, const Point* pts);          // fill, then outline
void FloodFill(int x, int y, int border);        // fill style, stops at border colour

// Curves. Angles in degrees, counter-clockwise from 3 o'clock. Circle, Arc and
// PieSlice use the aspect ratio for the vertical radius; Ellipse, FillEllipse
// and Sector take both radii as given.
void Circle(int x, int y, int r);
void Arc(int x, int y, int startAngle, int endAngle, int r);
void Ellipse(int x, int y, int startAngle, int endAngle, int xr, int yr);
void FillEllipse(int x, int y, int xr, int yr);
void PieSlice(int x, int y, int startAngle, int endAngle, int r);
void Sector(int x, int y, int startAngle, int endAngle, int xr, int yr);

// Text. Font files of the stroked fonts (trip.jhf, litt.jhf) are read from
// the current directory the first time a stroked font is selected after
// InitGraph; without its file a stroked font draws nothing and measures 0
// wide (SetTextStyle then leaves kGraphFileNotFound for GraphResult).
// Stroked font sizes: the capitals are n * 31 / 4 pixels tall in the triplex
// font and n * 9 / 4 in the small font at size n (TextHeight); triplex
// letters are 0.8 as wide as they are scaled tall. Size 0 (kUserCharSize)
// scales the size-4 letters by SetUserCharSize's factors. Strokes are drawn
// in the current colour, solid, with a pen that widens at large sizes.
// Vertical text (kVertDir) is turned a quarter counter-clockwise: it reads
// upward, the first character lowest.
void SetTextStyle(int font, int direction, int size);
void SetUserCharSize(int multX, int divX, int multY, int divY);
// Justification places the box the text covers on the screen (for vertical
// text: the turned box, TextHeight wide and TextWidth tall): kLeftText puts its
// left edge at x, kCenterText its middle, kRightText its right edge just
// before x; kTopText puts its top at y, kBottomText its bottom just above y.
// For the stroked fonts the box is the height of the capitals: kTopText puts
// their tops at y, kBottomText the baseline at y; descenders hang below.
// The default is kLeftText, kTopText.
void SetTextJustify(int horiz, int vert);
void GetTextSettings(int* font, int* direction, int* size, int* horiz, int* vert);
void OutTextXY(int x, int y, std::string_view s);
void OutText(std::string_view s);  // at CP; advances CP when left-justified horizontally
int TextWidth(std::string_view s);
int TextHeight(std::string_view s);

// Saved images (coordinates relative to the viewport; PutImage draws only the
// part that is on the screen): width-1, height-1 (16-bit LE), then per row four plane slices
// (intensity, red, green, blue) of (width-1)/8+1 bytes, bit 7 leftmost,
// then 2 spare bytes that ImageSize counts (GetImage leaves them alone).
size_t ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, uint8_t* buffer);
// Every put names the size of its buffer, whether the picture was saved by
// GetImage or read from a file: it draws the rows of the picture that the
// bytes hold, never reading past them; a header larger than the screen draws
// nothing. False when the picture was not drawn whole (a damaged or short
// file). There is no put that trusts a header.
bool PutImage(int x, int y, const uint8_t* buffer, size_t size, int mode);

// The 8x8 font: 8 bytes per character code 0..255, top row first, bit 7 leftmost.
const uint8_t* Font8x8Glyph(int c);

// Presenting: the page through the current palette, 640x350 pixels row by
// row, each 0xAARRGGBB in a native uint32_t (alpha 0xFF).
void ConvertToRgba(int page, uint32_t* out);

// Test and tool helpers.
std::vector<uint8_t> PageRgb(int page);   // 640*350*3 bytes through the palette
bool WritePng(const char* path, int page); // the page as it looks, 640x350 RGB PNG
// width x height pixels, row by row from the top, 3 bytes (RGB) or with alpha
// 4 bytes (RGBA) each, as a PNG file. False when it could not be written.
bool WritePngImage(const char* path, int width, int height, bool alpha, const uint8_t* pixels);

// Everything a viewer sees (both pages, the palette, which page is shown and
// drawn on, the background) and every drawing setting, kept as bytes so that
// a page drawn over a screen can be taken away leaving it exactly as it was.
std::vector<uint8_t> SaveWholeScreen();
void RestoreWholeScreen(const std::vector<uint8_t>& saved);

}  // namespace gfx
