// SPDX-License-Identifier: GPL-3.0-or-later
#include "deferred_style_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace {

// Takes the base style's icon when it is first drawn or measured.
class DeferredIconEngine : public QIconEngine {
 public:
  // Without an option or widget the base style draws the icon for the
  // application's layout direction.
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which) {}

  // The first draw asks the style for the icon and later ones reuse it; the icon is centred in r.
  void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(p, r, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  // A copy made after the first use carries the fetched icon; one made before asks the style
  // itself later.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& Icon() {
    // A flag rather than a null test on icon_, so that a style that returns a null icon is still
    // asked only once.
    if (!taken_) {
      icon_ = style_->standardIcon(which_);
      taken_ = true;
    }
    return icon_;
  }

  // Not owned: the style must still exist when the icon is first used.
  const QStyle* style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool taken_ = false;
};

}  // namespace

// Given a name, QProxyStyle creates a base style of its own; given the style's pointer, it would
// take ownership of the application's current one.
DeferredStyleIcons::DeferredStyleIcons() : QProxyStyle(QApplication::style()->name()) {}

QIcon DeferredStyleIcons::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                       const QWidget* widget) const {
  // The engine asks baseStyle(), not this style, which would answer with another deferred icon
  // without end. QIcon owns the engine.
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
    return QIcon(new DeferredIconEngine(baseStyle(), icon));
  return QProxyStyle::standardIcon(icon, option, widget);
}
