// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_icon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <utility>

// The resources live in a static library: register them explicitly.
static void InitResources() { Q_INIT_RESOURCE(quelmar); }

namespace {

// Must stay ascending: the searches below return the first entry that is large enough and use the
// last as the largest.
const QList<int> kAllSizes = {16, 32, 48, 64, 128, 256};

// Decodes each file when a pixmap of its size is first asked for and keeps
// it; other sizes are scaled from the nearest larger file.
class LazyIconEngine : public QIconEngine {
 public:
  explicit LazyIconEngine(QList<int> sizes) : sizes_(std::move(sizes)) {}

  // With all six sizes offered, a 20×20 request picks the 32 file and is bounded to 20×20, while
  // 300×300 yields 256×256: files are never enlarged.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int s = FileSize(size);
    return QSize(s, s).boundedTo(size);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    if (size.isEmpty() || sizes_.isEmpty()) return QPixmap();
    QPixmap pm = Decoded(FileSize(size));
    const QSize fit = QSize(pm.width(), pm.height()).boundedTo(size);
    // The aspect ratio can make the result smaller than fit: a 24×16 request picks the 32 file,
    // fit is 24×16, and the square image comes out 16×16.
    if (pm.size() != fit) pm = pm.scaled(fit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The disabled and selected looks are derived by the style, which needs a QApplication;
    // without one the normal image is returned.
    if (mode != QIcon::Normal && mode != QIcon::Active) {
      if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption opt;
        opt.palette = QGuiApplication::palette();
        pm = app->style()->generatedIconPixmap(mode, pm, &opt);
      }
    }
    return pm;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The rect is in logical units, so a 16×16 rect at ratio 2 fetches 32×32 pixels and draws them
    // into the same rect, which keeps the icon sharp.
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QPixmap pm = pixmap(rect.size() * dpr, mode, state);
    painter->drawPixmap(rect, pm);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> out;
    for (int s : sizes_) out.append(QSize(s, s));
    return out;
  }

  QIconEngine* clone() const override { return new LazyIconEngine(*this); }
  QString key() const override { return QStringLiteral("quelmar-lazy"); }

 private:
  // The smallest offered file at least as large as the request, else the
  // largest; sizes_ is ascending.
  int FileSize(const QSize& size) const {
    const int want = qMax(size.width(), size.height());
    for (int s : sizes_)
      if (s >= want) return s;
    return sizes_.last();
  }

  QPixmap Decoded(int size) {
    auto it = decoded_.find(size);
    // A file that fails to load is kept as a null pixmap, so it is not tried again.
    if (it == decoded_.end())
      it = decoded_.emplace(size, QPixmap(QStringLiteral(":/icons/%1.png").arg(size))).first;
    return it->second;
  }

  QList<int> sizes_;
  std::map<int, QPixmap> decoded_;
};

}  // namespace

QIcon AppIcon() { return AppIcon(kAllSizes); }

QIcon AppIcon(const QList<int>& sizes) {
  InitResources();
  QList<int> offered;
  // Walking kAllSizes rather than the argument keeps the result ascending and drops duplicates and
  // sizes that have no file: {48, 16, 20} gives {16, 48}.
  for (int s : kAllSizes)
    if (sizes.contains(s)) offered.append(s);
  return QIcon(new LazyIconEngine(offered));
}

int WindowIconSize() {
  int want = 16;
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    want = app->style()->pixelMetric(QStyle::PM_SmallIconSize);
    // Scales the style's logical size to device pixels: 16 at ratio 1.5 gives 24, so 32 is
    // returned. Anything above 256 gets 256.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      want = qRound(want * screen->devicePixelRatio());
  }
  for (int s : kAllSizes)
    if (s >= want) return s;
  return kAllSizes.last();
}
