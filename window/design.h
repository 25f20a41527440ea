// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

// The window's design, drawn up in twips. Converting once to logical pixels lets Qt's
// high-DPI scaling keep the proportions on any screen.
namespace myslevorot::design {

inline constexpr int TwipsPerPixel = 15;

consteval int Px(int twips) {
  if (twips % TwipsPerPixel != 0) {
    throw "design sizes must fall on whole pixels";
  }
  return twips / TwipsPerPixel;
}

consteval QRect TwipsRect(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

inline constexpr QSize ClientSize{Px(7800), Px(6720)};
inline constexpr QRect Label1Rect = TwipsRect(120, 0, 7455, 5295);
inline constexpr QRect Command1Rect = TwipsRect(240, 5520, 1575, 855);
inline constexpr QRect Command2Rect = TwipsRect(2040, 5520, 1695, 855);
inline constexpr QRect Command3Rect = TwipsRect(3960, 5520, 1575, 855);
inline constexpr QRect Command4Rect = TwipsRect(6000, 5520, 1575, 855);

inline constexpr QColor FormBackground{255, 192, 128};
inline constexpr QColor LabelBackground{255, 255, 0};
inline constexpr QColor LabelText{192, 0, 0};
inline constexpr QColor GraphicalButton{224, 224, 224};

inline constexpr int LabelPointSize = 18;

}  // namespace myslevorot::design
