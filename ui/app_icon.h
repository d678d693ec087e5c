// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The application icon in its six sizes, from the program's resources.
QIcon AppIcon();
