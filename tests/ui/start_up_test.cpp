// SPDX-License-Identifier: GPL-3.0-or-later
// What the window leaves until after its first frame: icon sizes decoded when
// drawn, the help text set later, the deferred work run after the paint.
#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QtTest>

#include "after_first_frame.h"
#include "app_icon.h"
#include "deferred_style_icons.h"
#include "trigo_help.h"

namespace {
QImage File(int size) {
  return QPixmap(QStringLiteral(":/icons/%1.png").arg(size))
      .toImage()
      .convertToFormat(QImage::Format_ARGB32);
}
QImage Drawn(const QIcon& icon, int size) {
  return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Records the order in which it was painted and the deferred work ran.
class Recorder : public QWidget {
 public:
  QStringList events;

 protected:
  void paintEvent(QPaintEvent*) override {
    events << QStringLiteral("paint");
    QPainter(this).fillRect(rect(), Qt::white);
  }
};
}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void iconSizes() {
    const QIcon icon = AppIcon();
    QList<QSize> six;
    for (int s : {16, 32, 48, 64, 128, 256}) six << QSize(s, s);
    QCOMPARE(icon.availableSizes(), six);
    // Each size is its own file, not another one scaled.
    for (int s : {16, 32, 48, 64, 128, 256}) QCOMPARE(Drawn(icon, s), File(s));
    // Between two files, the next larger one scaled down.
    QCOMPARE(icon.actualSize(QSize(40, 40)), QSize(40, 40));
    QCOMPARE(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));
    // Beyond the largest, the largest.
    QCOMPARE(icon.actualSize(QSize(512, 512)), QSize(256, 256));
  }

  void iconOfOneSize() {
    const QIcon first = AppIcon({32});
    QCOMPARE(first.availableSizes(), QList<QSize>{QSize(32, 32)});
    QCOMPARE(Drawn(first, 32), File(32));
    QCOMPARE(first.pixmap(QSize(16, 16)).size(), QSize(16, 16));
    const int size = WindowIconSize();
    QVERIFY(QList<int>({16, 32, 48, 64, 128, 256}).contains(size));
    QVERIFY(size >= QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize));
  }

  void helpTextLater() {
    TfHelp later(nullptr, TfHelp::Text::Later);
    QVERIFY(later.edHelp->toPlainText().isEmpty());
    QVERIFY(!later.isVisible());
    later.CompleteText();
    QCOMPARE(later.edHelp->toPlainText(), HelpText());
    QCOMPARE(later.edHelp->font().pixelSize(), 15);
    // Shown before the deferred work ran, it has its text all the same.
    TfHelp shown(nullptr, TfHelp::Text::Later);
    shown.show();
    QCOMPARE(shown.edHelp->toPlainText(), HelpText());
    shown.edHelp->setPlainText(QStringLiteral("scrolled"));  // completed once only
    shown.CompleteText();
    QCOMPARE(shown.edHelp->toPlainText(), QStringLiteral("scrolled"));
  }

  // The deferred icons draw what the style's own would; the other standard
  // icons come straight from the style.
  void deferredStyleIcons() {
    QStyle* base = QApplication::style();
    DeferredStyleIcons deferred;
    using SP = QStyle::StandardPixmap;
    for (SP sp :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxInformation, QStyle::SP_DialogOkButton}) {
      const QIcon mine = deferred.standardIcon(sp, nullptr, nullptr);
      const QIcon theirs = base->standardIcon(sp);
      QCOMPARE(mine.isNull(), theirs.isNull());
      for (int size : {16, 32}) {
        QCOMPARE(mine.actualSize(QSize(size, size)), theirs.actualSize(QSize(size, size)));
        QCOMPARE(mine.pixmap(size).toImage(), theirs.pixmap(size).toImage());
      }
    }
  }

  void workAfterFirstPaint() {
    Recorder window;
    int runs = 0;
    AfterFirstFrame(&window, [&] {
      window.events << QStringLiteral("work");
      ++runs;
    });
    QCoreApplication::processEvents();
    QVERIFY(window.events.isEmpty());  // not before the window is shown
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    QCOMPARE(window.events.first(), QStringLiteral("paint"));
    window.update();
    QTest::qWait(50);
    QCOMPARE(runs, 1);  // once only
  }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
