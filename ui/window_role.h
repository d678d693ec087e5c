// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible roles Qt does not give by itself. The program's own top-level
// windows built on a plain QWidget (help, graph, check) are windows to
// assistive technology: role Window, which AT-SPI calls a frame, named by the
// window's title. Qt gives a plain QWidget the role of a client area, a
// "filler" that screen readers do not present as a window of its own. And a
// status that is read out when it changes is a notification; a plot is a
// chart and a picture an image.
#pragma once

class QWidget;

// Marks `window` as such a window; call it in the window's constructor,
// before anything asks for its accessible interface (Qt keeps the first
// one). Installs the accessible interface for marked windows once per copy
// of this code (the program and the graph module each have one).
void MarkAccessibleWindow(QWidget* window);

// Marks `widget` as a notification: each time it is shown, a screen reader
// reads its accessible name out (Orca presents a notification that appears,
// whatever has the focus).
void MarkAccessibleNotification(QWidget* widget);

// Marks `widget` as a chart (the solution graph's plot) or as an image (the
// unit circle): a screen reader names it so and reads its description,
// where Qt gives a drawing widget the role of a pane or filler.
void MarkAccessibleChart(QWidget* widget);
void MarkAccessibleImage(QWidget* widget);
