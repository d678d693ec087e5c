// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_font.h"

#include <QApplication>
#include <QFontInfo>
#include <algorithm>

double DesktopFontScale() {
  // Sizes on the screen, not values of a request: plain arithmetic.
  const int desktopPixels = QFontInfo(QApplication::font()).pixelSize();
  return std::max(1.0, double(desktopPixels) / kWindowFontPixels);
}
