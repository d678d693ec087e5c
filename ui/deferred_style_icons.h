// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style with the menu bar's extension icons left undecoded
// until they are drawn. A menu bar asks for them when it is built; decoding
// them loads every image format plugin of the system, which the first frame
// does not need.
#pragma once

#include <QProxyStyle>

class DeferredStyleIcons : public QProxyStyle {
 public:
  // The style the application would use, by its name.
  DeferredStyleIcons();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override;
};
