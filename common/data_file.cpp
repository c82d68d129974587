#include "common/data_file.h"

#include <string>

#include "common/program.h"
#include "common/screen_kit.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/pc.h"

namespace casino {
namespace {

constexpr int kBoxX1 = 90, kBoxY1 = 160, kBoxX2 = 550, kBoxY2 = 186;
constexpr int kMessageMs = 2000;
uint8_t g_under[4 + (kBoxY2 - kBoxY1 + 1) * 4 * ((kBoxX2 - kBoxX1) / 8 + 1) + 2];

void DefaultMessage(const char* text) {
  HidePointer();
  gfx::GetImage(kBoxX1, kBoxY1, kBoxX2, kBoxY2, g_under);
  DrawPlainBox(kBoxX1, kBoxY1, kBoxX2, kBoxY2, 12);
  DrawPlainBox(kBoxX1 + 2, kBoxY1 + 2, kBoxX2 - 2, kBoxY2 - 2, 15);
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::SetColor(4);
  gfx::OutTextXY((kBoxX1 + kBoxX2) / 2, kBoxY1 + 9, text);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  Beep(220, 300, 0);
  pc::Delay(kMessageMs);
  gfx::PutImage(kBoxX1, kBoxY1, g_under, sizeof g_under, gfx::kCopyPut);
  ShowPointer();
}

MessageHook g_hook = nullptr;
ResetHook resetMessageHook([] { g_hook = nullptr; });

}  // namespace

std::FILE* OpenDataFile(const char* name) { return pc::OpenRegularFile(name); }
long ReadDataFile(const char* name, void* buffer, size_t maxSize) {
  return pc::ReadRegularFile(name, buffer, maxSize);
}

bool WriteFileAtomically(const char* name, const void* bytes, size_t size) {
  std::string why;
  if (pc::WriteFileAtomically(name, bytes, size, &why)) return true;
  const std::string line = "could not be saved: " + why + "; the old file is kept";
  pc::ReportFile(name, line.c_str());
  const std::string text = std::string(name) + " COULD NOT BE SAVED!";
  TellPlayers(text.c_str());
  return false;
}

void SetMessageHook(MessageHook hook) { g_hook = hook; }
void TellPlayers(const char* text) { (g_hook ? g_hook : DefaultMessage)(text); }

}  // namespace casino
