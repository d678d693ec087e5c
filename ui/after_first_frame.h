// SPDX-License-Identifier: GPL-3.0-or-later
// Work that the first frame does not need, run once a window has painted it.
#pragma once

#include <functional>

class QWidget;

// Runs `work` once, from the event loop, right after the first paint of
// `window` has been handled.
void AfterFirstFrame(QWidget* window, std::function<void()> work);
