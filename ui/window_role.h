// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own top-level windows built on a plain QWidget (help, graph,
// check) are windows to assistive technology: role Window, which AT-SPI
// calls a frame, named by the window's title. Qt gives a plain QWidget the
// role of a client area, a "filler" that screen readers do not present as a
// window of its own.
#pragma once

class QWidget;

// Marks `window` as such a window; call it in the window's constructor,
// before anything asks for its accessible interface (Qt keeps the first
// one). Installs the accessible interface for marked windows once per copy
// of this code (the program and the graph module each have one).
void MarkAccessibleWindow(QWidget* window);
