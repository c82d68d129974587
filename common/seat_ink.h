// The ink of text written on a seat's colour (names, banks, bets, wins in
// the seat panels, the seat lists and the player panels). White reads on
// light blue, light red and magenta; on seat 3's light grey it all but
// vanishes, so text there is black. Every screen that writes on a seat's
// colour takes its ink from here.
#pragma once

namespace casino {

// The contrast of two palette colours as they look in the default palette:
// (lighter + 0.05) / (darker + 0.05) of their relative luminances, from 1
// (the same) to 21 (black and white).
double ContrastRatio(int colourA, int colourB);

// The ink for text on a background colour: white where it reads (a contrast
// of at least 3), otherwise black.
int InkOn(int background);

// InkOn(SeatColours[seat]); white for a seat outside 1..4.
int SeatInk(int seat);

}  // namespace casino
