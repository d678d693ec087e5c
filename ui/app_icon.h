#pragma once

#include <QIcon>

// The application icon in its six sizes, from the program's resources.
QIcon AppIcon();
