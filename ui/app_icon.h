// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QList>

// The application icon, drawn from the PNG files in the program's resources
// (16, 32, 48, 64, 128 and 256 pixels). A size is decoded only when it is
// first drawn, so building the icon costs nothing at start-up.
QIcon AppIcon();

// The same icon offering only `sizes`: a window system asks for every size an
// icon offers as soon as a window is shown, so the first window is given the
// one size its frame draws, and the whole icon once its first frame is done.
QIcon AppIcon(const QList<int>& sizes);

// The size a window's frame draws its icon at: the smallest of the six that
// is at least the style's small icon size on the primary screen.
int WindowIconSize();
