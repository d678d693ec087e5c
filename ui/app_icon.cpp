// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"

// The resources live in a static library: register them explicitly.
static void InitResources() { Q_INIT_RESOURCE(quelmar); }

QIcon AppIcon() {
  InitResources();
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
  return icon;
}
