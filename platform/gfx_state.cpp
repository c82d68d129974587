// Mode control, settings, palette, pages and clearing.
#include <cstring>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/pc.h"

namespace gfx {

const uint8_t kDefaultPalette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

namespace {
Screen g_screen;
detail::State g_state;

// The fixed dash patterns, walked from bit 15 along a line.
uint16_t StylePattern(int style, unsigned user) {
  switch (style) {
    case kDottedLine: return 0xCCCC;
    case kCenterLine: return 0xFC78;
    case kDashedLine: return 0xF8F8;
    case kUserBitLine: return static_cast<uint16_t>(user);
    default: return 0xFFFF;
  }
}
int ClampColour(int c) { return c & 15; }
}  // namespace

Screen& TheScreen() { return g_screen; }
detail::State& detail::St() { return g_state; }

uint32_t HardwareRgb(int h) {
  // Each gun has a 2/3-intensity bit (blue 0, green 1, red 2) and a
  // 1/3-intensity bit (blue 3, green 4, red 5).
  const uint32_t r = ((h >> 2) & 1) * 0xAA + ((h >> 5) & 1) * 0x55;
  const uint32_t g = ((h >> 1) & 1) * 0xAA + ((h >> 4) & 1) * 0x55;
  const uint32_t b = (h & 1) * 0xAA + ((h >> 3) & 1) * 0x55;
  return (r << 16) | (g << 8) | b;
}

int InitGraph() {
  g_state = detail::State{};
  std::memset(g_screen.page, 0, sizeof g_screen.page);
  std::memcpy(g_screen.palette, kDefaultPalette, sizeof g_screen.palette);
  g_screen.activePage = g_screen.visualPage = 0;
  g_screen.bkColor = 0;
  g_screen.dirty = true;
  detail::ForgetStrokedFonts();
  // Pure drawing (tools, tests of the screen alone) runs without a backend.
  if (pc::CurrentBackend()) {
    const int rc = pc::OpenDisplay();
    if (rc != 0) {
      g_state.error = rc < 0 ? rc : kGraphNotDetected;
      return g_state.error;
    }
  }
  return kGraphOk;
}

void CloseGraph() {
  if (pc::CurrentBackend()) pc::CloseDisplay();
}

int GraphResult() {
  const int e = g_state.error;
  g_state.error = kGraphOk;
  return e;
}

void SetColor(int c) { g_state.color = ClampColour(c); }
int GetColor() { return g_state.color; }

void SetBkColor(int c) {
  c = ClampColour(c);
  g_screen.bkColor = c;
  // Entry 0 takes on the colour entry c shows by default when c is 0 itself.
  g_screen.palette[0] = c == 0 ? kDefaultPalette[0] : g_screen.palette[c];
  g_screen.dirty = true;
}
int GetBkColor() { return g_screen.bkColor; }

void SetPalette(int entry, int hardwareColour) {
  if (entry < 0 || entry > 15) return;
  g_screen.palette[entry] = static_cast<uint8_t>(hardwareColour & 63);
  g_screen.dirty = true;
}

void SetAllPalette(const uint8_t entries[16]) {
  for (int i = 0; i < 16; ++i) g_screen.palette[i] = static_cast<uint8_t>(entries[i] & 63);
  g_screen.dirty = true;
}

void SetFillStyle(int pattern, int color) {
  if (pattern < kEmptyFill || pattern > kUserFill) pattern = kSolidFill;
  g_state.fillPattern = pattern;
  g_state.fillColor = ClampColour(color);
}

void SetFillPattern(const uint8_t pattern[8], int color) {
  std::memcpy(g_state.userPattern, pattern, 8);
  g_state.fillPattern = kUserFill;
  g_state.fillColor = ClampColour(color);
}

void SetLineStyle(int style, unsigned pattern, int thickness) {
  if (style < kSolidLine || style > kUserBitLine) style = kSolidLine;
  g_state.lineStyle = style;
  g_state.linePattern = StylePattern(style, pattern);
  g_state.thickness = thickness == kThickWidth ? kThickWidth : kNormWidth;
}

void SetWriteMode(int mode) { g_state.writeMode = mode == kXorPut ? kXorPut : kCopyPut; }

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  if (x1 < 0 || y1 < 0 || x2 > kMaxX || y2 > kMaxY || x1 > x2 || y1 > y2) {
    g_state.error = -11;  // bad viewport: keep the old one
    return;
  }
  g_state.vx1 = x1;
  g_state.vy1 = y1;
  g_state.vx2 = x2;
  g_state.vy2 = y2;
  g_state.clip = clip;
  g_state.cpX = g_state.cpY = 0;
}

void GetViewPort(int* x1, int* y1, int* x2, int* y2, bool* clip) {
  if (x1) *x1 = g_state.vx1;
  if (y1) *y1 = g_state.vy1;
  if (x2) *x2 = g_state.vx2;
  if (y2) *y2 = g_state.vy2;
  if (clip) *clip = g_state.clip;
}

void SetAspectRatio(int xasp, int yasp) {
  if (xasp <= 0 || yasp <= 0) return;
  g_state.xasp = xasp;
  g_state.yasp = yasp;
}

void GetAspectRatio(int* xasp, int* yasp) {
  if (xasp) *xasp = g_state.xasp;
  if (yasp) *yasp = g_state.yasp;
}

void SetActivePage(int p) { g_screen.activePage = p & 1; }

void SetVisualPage(int p) {
  g_screen.visualPage = p & 1;
  g_screen.dirty = true;
}

void ClearDevice() {
  std::memset(g_screen.page[g_screen.activePage], 0, sizeof g_screen.page[0]);
  g_state.vx1 = g_state.vy1 = 0;
  g_state.vx2 = kMaxX;
  g_state.vy2 = kMaxY;
  g_state.clip = true;
  g_state.cpX = g_state.cpY = 0;
  detail::Touch();
}

void ClearViewPort() {
  for (int y = g_state.vy1; y <= g_state.vy2; ++y)
    std::memset(&g_screen.page[g_screen.activePage][y][g_state.vx1], 0,
                static_cast<size_t>(g_state.vx2 - g_state.vx1 + 1));
  g_state.cpX = g_state.cpY = 0;
  detail::Touch();
}

void ConvertToRgba(int page, uint32_t* out) {
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i) lut[i] = 0xFF000000u | HardwareRgb(g_screen.palette[i]);
  const uint8_t* src = &g_screen.page[page & 1][0][0];
  // Eight pixels a step; the page size is a multiple of eight.
  static_assert((kWidth * kHeight) % 8 == 0);
  for (int i = 0; i < kWidth * kHeight; i += 8) {
    out[i] = lut[src[i] & 15];
    out[i + 1] = lut[src[i + 1] & 15];
    out[i + 2] = lut[src[i + 2] & 15];
    out[i + 3] = lut[src[i + 3] & 15];
    out[i + 4] = lut[src[i + 4] & 15];
    out[i + 5] = lut[src[i + 5] & 15];
    out[i + 6] = lut[src[i + 6] & 15];
    out[i + 7] = lut[src[i + 7] & 15];
  }
}

std::vector<uint8_t> PageRgb(int page) {
  std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i) lut[i] = HardwareRgb(g_screen.palette[i]);
  const uint8_t* src = &g_screen.page[page & 1][0][0];
  for (int i = 0; i < kWidth * kHeight; ++i) {
    const uint32_t c = lut[src[i] & 15];
    rgb[3 * i] = static_cast<uint8_t>(c >> 16);
    rgb[3 * i + 1] = static_cast<uint8_t>(c >> 8);
    rgb[3 * i + 2] = static_cast<uint8_t>(c);
  }
  return rgb;
}

std::vector<uint8_t> SaveWholeScreen() {
  std::vector<uint8_t> saved(sizeof g_screen + sizeof g_state);
  std::memcpy(saved.data(), &g_screen, sizeof g_screen);
  std::memcpy(saved.data() + sizeof g_screen, &g_state, sizeof g_state);
  return saved;
}

void RestoreWholeScreen(const std::vector<uint8_t>& saved) {
  if (saved.size() != sizeof g_screen + sizeof g_state) return;
  std::memcpy(&g_screen, saved.data(), sizeof g_screen);
  std::memcpy(&g_state, saved.data() + sizeof g_screen, sizeof g_state);
  g_screen.dirty = true;
}

}  // namespace gfx
