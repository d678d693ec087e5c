// SPDX-License-Identifier: GPL-3.0-or-later
// The solution graph driven from the main window as a user would: View ›
// Solution graph, the fields and "Solve", the mouse and keys on the chart.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "check_window.h"
#include "curve_item.h"
#include "field_edit.h"
#include "graph_colors.h"
#include "graph_window.h"
#include "grid_item.h"
#include "marker_item.h"
#include "recording_dialogs.h"
#include "solver/constants.h"
#include "trigo.h"
#include "unit_circle_view.h"

class GraphWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<RecordingDialogs> dialogs;
  std::unique_ptr<TfTrigo> w;

  // a, b, n, k, theta1, theta2 into the fields, then "Solve".
  void SolveWith(const QStringList& texts) {
    FieldEdit* fields[] = {w->edA, w->edB, w->edN, w->edK, w->edThetaMin, w->edThetaMax};
    for (int i = 0; i < 6; ++i) fields[i]->setText(texts[i]);
    QTest::mouseClick(w->btSolve, Qt::LeftButton);
  }
  GraphWindow* OpenGraph() {
    w->mViewGraph->trigger();
    GraphWindow* g = static_cast<GraphWindow*>(w->Graph());
    if (g) (void)QTest::qWaitForWindowExposed(g);
    return g;
  }
  static QStringList Tooltips(const quelmar::GraphFrame& f) {
    QStringList texts;
    for (const auto& m : f.solutions) texts << QString::fromStdString(m.text);
    return texts;
  }

 private slots:
  void init() {
    dialogs = std::make_unique<RecordingDialogs>();
    w = std::make_unique<TfTrigo>(dialogs.get());
    // The window linked in, not the module: the tests reach into it.
    w->SetGraphFactory([](QString&) { return std::make_unique<GraphWindow>(); });
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  }
  void cleanup() {
    w.reset();
    dialogs.reset();
  }

  // The program loads the graph from its module, found next to it here.
  void loadsTheModule() {
    QString error;
    std::unique_ptr<GraphPanel> panel = LoadGraphPanel(error);
    QVERIFY2(panel, qPrintable(error));
    QCOMPARE(panel->Widget()->windowTitle(), QStringLiteral("Solution graph"));
  }

  // What is wrong when the module cannot be loaded names the file tried:
  // none there, a file that is no library, a library that is not the graph.
  void loadFailuresNameTheFile() {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("a/libquelmar_graph.so"));
    const QString other = dir.filePath(QStringLiteral("b/libquelmar_graph.so"));
    QString error;
    QVERIFY(!LoadGraphPanelFrom({missing, other}, error));
    QCOMPARE(error, QStringLiteral("no file ") + missing + QStringLiteral(" nor ") + other + u'.');

    const QString text = dir.filePath(QStringLiteral("libquelmar_graph.so"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    QVERIFY(!LoadGraphPanelFrom({missing, text}, error));
    QVERIFY2(error.startsWith(text + u':') && error.contains(QStringLiteral("ELF")),
             qPrintable(error));

    const QString library = QStringLiteral("/lib/x86_64-linux-gnu/libm.so.6");
    if (!QFileInfo::exists(library)) QSKIP("no libm at its Debian path");
    QVERIFY(!LoadGraphPanelFrom({library}, error));
    QCOMPARE(error,
             library +
                 QStringLiteral(" is not the graph module: it has no quelmar_create_graph_panel."));
  }

  // Without its module the graph says why, and the main window solves on.
  void mainWindowWorksWithoutTheGraph() {
    w->SetGraphFactory([](QString& error) {
      error = QStringLiteral("no file /x/libquelmar_graph.so.");
      return std::unique_ptr<GraphPanel>();
    });
    w->mViewGraph->trigger();
    QCOMPARE(w->Graph(), nullptr);
    QCOMPARE(dialogs->boxes.size(), 1);
    QCOMPARE(dialogs->boxes.last().text,
             QStringLiteral("The solution graph cannot be shown: no file /x/libquelmar_graph.so."));
    SolveWith({"1", "0.5", "1", "0", "0", "360"});
    QCOMPARE(w->edPSolution->text(), QStringLiteral("30°"));
    QCOMPARE(dialogs->boxes.size(), 1);
  }

  // A checked answer's wrong values are marked in red on the curve, until
  // the next request.
  void studentValuesInRed() {
    SolveWith({"2", "1", "3", "30", "0", "360"});
    GraphWindow* g = OpenGraph();
    QVERIFY(g && !g->StudentSeries()->isVisible());
    w->mViewCheck->trigger();
    w->Check()->AnswerField()->setText(QStringLiteral(u"0°, 50°, 400°"));
    QTest::keyClick(w->Check()->AnswerField(), Qt::Key_Return);
    QCOMPARE(g->StudentSeries()->count(), 1);  // 400° solves it: outside, not wrong
    QCOMPARE(g->StudentSeries()->at(0).x(), 50.0);
    QVERIFY(std::fabs(g->StudentSeries()->at(0).y()) < 1e-9);  // 2·sin(180°) = 0, not 1
    QVERIFY(g->StudentSeries()->isVisible());
    SolveWith({"2", "1", "3", "30", "0", "360"});
    QCOMPARE(g->StudentSeries()->count(), 0);
  }

  // Created on first use at 900 x 640, or smaller where the screen's free
  // area is smaller (the offscreen screen is 800 pixels wide); Escape closes it. (That closing it
  // leaves the program running is tested with a real event loop in
  // trigo_test.)
  void opensFromTheViewMenu() {
    QCOMPARE(w->Graph(), nullptr);
    auto* menu = QAccessible::queryAccessibleInterface(w->mView);
    QVERIFY(menu && menu->childCount() >= 1);
    QCOMPARE(menu->child(0)->text(QAccessible::Name), QStringLiteral("Solution graph"));
    GraphWindow* g = OpenGraph();
    QVERIFY(g && g->isVisible() && g->isWindow());
    QCOMPARE(g->windowTitle(), QStringLiteral("Solution graph"));
    const QRect free = g->screen()->availableGeometry();
    QVERIFY2(free.width() < 900, "the test needs a screen narrower than the window's wish");
    QVERIFY(g->width() <= free.width() - 16);
    QCOMPARE(g->height(), 640);
    QVERIFY(free.contains(g->frameGeometry()));
    QTest::keyClick(g, Qt::Key_Escape);
    QVERIFY(!g->isVisible());
    QCOMPARE(OpenGraph(), g);  // the same window again
    QVERIFY(g->isVisible());
  }

  // The curve drawn is a·f(nθ+k) of the request the window read: function
  // from the radio buttons, unit from the Options menu.
  void curveIsTheEquation_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("radians");
    QTest::newRow("sin, degrees") << "rbSin" << QStringList{"2", "1", "3", "30", "0", "360"}
                                  << false;
    QTest::newRow("sec, degrees") << "rbSec" << QStringList{"-1", "2", "2", "45", "0", "360"}
                                  << false;
    QTest::newRow("cotan, radians")
        << "rbCotan" << QStringList{"1.5", "1", "1", "0.5", "-π", "π"} << true;
  }
  void curveIsTheEquation() {
    QFETCH(QString, function);
    QFETCH(QStringList, texts);
    QFETCH(bool, radians);
    w->findChild<QRadioButton*>(function)->click();
    if (radians) w->mOptionsRad->trigger();
    SolveWith(texts);
    GraphWindow* g = OpenGraph();
    const double a = texts[0].toDouble(), n = texts[2].toDouble();
    const double k = radians ? texts[3].toDouble() : texts[3].toDouble() * quelmar::kDegree;
    const quelmar::GraphFrame& f = g->Frame();
    QVERIFY(!f.branches.empty());
    for (const auto& branch : f.branches)
      for (const quelmar::GraphPoint& p : branch) {
        const double x = n * (radians ? p.theta : p.theta * quelmar::kDegree) + k;
        const double expected = function == "rbSin"   ? a * std::sin(x)
                                : function == "rbSec" ? a * (1 / std::cos(x))
                                                      : a * (std::cos(x) / std::sin(x));
        QVERIFY2(std::fabs(p.y - expected) <= 1e-12 * std::max(1.0, std::fabs(expected)),
                 qPrintable(QString::number(p.theta)));
      }
  }

  // The markers are the interval solutions, with the result field's texts as
  // tooltips; the principal solution has a marker of its own.
  void markersAreTheIntervalSolutions() {
    w->rbTan->click();
    SolveWith({"1", "1", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    QCOMPARE(Tooltips(g->Frame()).join(QStringLiteral(" ; ")), w->edISolutions->text());
    QCOMPARE(g->Markers()->SolutionCount(), std::size_t(2));
    QCOMPARE(QPointF(g->Frame().solutions[0].theta, g->Frame().solutions[0].y), QPointF(45, 1));
    QCOMPARE(QPointF(g->Frame().solutions[1].theta, g->Frame().solutions[1].y), QPointF(225, 1));
    QVERIFY(g->Frame().hasPrincipal);
    QCOMPARE(QPointF(g->Frame().principal.theta, g->Frame().principal.y), QPointF(45, 1));
    // The marker under a point next to 225° is the one drawn there.
    bool principal = true;
    const quelmar::GraphMarker* m = g->Markers()->MarkerAt(
        g->Chart()->mapToPosition(QPointF(224.9, 1), g->SolutionSeries()), principal);
    QVERIFY(m && !principal);
    QCOMPARE(QString::fromStdString(m->text), QStringLiteral("225°"));
    QVERIFY(g->Markers()->MarkerAt(g->Chart()->mapToPosition(QPointF(45, 1), g->SolutionSeries()),
                                   principal) &&
            principal);
    QVERIFY(!g->Markers()->MarkerAt(g->Chart()->mapToPosition(QPointF(135, 1), g->SolutionSeries()),
                                    principal));
    // For tan the poles lie at 90° and 270°, and no branch crosses one.
    QCOMPARE(g->Frame().poles, (std::vector<double>{90, 270}));
    for (const auto& branch : g->Frame().branches)
      for (double pole : g->Frame().poles)
        QVERIFY(!(branch.front().theta < pole && pole < branch.back().theta));
  }

  // A pointer resting on a marker shows its value, and keeps showing it
  // after the tooltip delay has passed; off the markers nothing is shown.
  void pointerOnAMarkerShowsItsValue_data() {
    QTest::addColumn<double>("theta");
    QTest::addColumn<QString>("text");
    QTest::newRow("interval solution") << 150.0 << QStringLiteral("150°");
    QTest::newRow("principal solution") << 30.0 << QStringLiteral("Principal solution 30°");
  }
  void pointerOnAMarkerShowsItsValue() {
    QFETCH(double, theta);
    QFETCH(QString, text);
    SolveWith({"1", "0.5", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    g->activateWindow();
    // The offscreen platform moves the pointer over the first window under
    // it, which would be the main window beneath the graph.
    w->hide();
    QWidget* viewport = g->ChartView()->viewport();
    const QPoint on = g->ChartView()->mapFromScene(
        g->Chart()->mapToPosition(QPointF(theta, 0.5), g->SolutionSeries()));
    // Along the line y = b towards the marker, as a hand would move.
    for (int dx = -40; dx <= 0; dx += 4) {
      QTest::mouseMove(viewport, on + QPoint(dx, 0));
      QTest::qWait(10);
    }
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 2000);
    QCOMPARE(QToolTip::text(), text);
    QTest::qWait(1200);  // past the delay after which Qt asks for a tooltip
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    QTest::mouseMove(viewport, on + QPoint(0, 60));
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);
  }

  void radianTicksReadInPi() {
    w->mOptionsRad->trigger();
    SolveWith({"1", "0.5", "1", "0", "0", "2π"});
    GraphWindow* g = OpenGraph();
    const QStringList labels = g->AxisX()->categoriesLabels();
    for (const char* label : {"0", "π/6", "π/2", "π", "3π/2", "2π"})
      QVERIFY2(labels.contains(QString::fromUtf8(label)), label);
    QCOMPARE(g->AxisX()->endValue(QStringLiteral("π")), quelmar::kPi);
  }

  // The y axis is labelled at round steps, in the decimal separator of the
  // results, not in Qt's own format.
  void yTicksReadLikeTheResults() {
    w->SetNumberFormatSource([] { return quelmar::NumberFormat{',', '.'}; });
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(w.get(), &change);
    SolveWith({"1", "0,5", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    QCOMPARE(g->AxisY()->categoriesLabels(), (QStringList{"-1", "-0,5", "0", "0,5", "1"}));
    QCOMPARE(g->AxisY()->endValue(QStringLiteral("0,5")), 0.5);
    QCOMPARE(g->AxisY()->min(), -1.25);  // the peaks stay in view
    QCOMPARE(g->AxisY()->max(), 1.25);
  }

  // To a screen reader the graph is a window named by its title, and the
  // chart says in words what it draws.
  void describedForAScreenReader() {
    SolveWith({"2", "1", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(g);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Solution graph"));
    auto chart = [g] {
      return QAccessible::queryAccessibleInterface(g->ChartView())->text(QAccessible::Description);
    };
    // The chart, made before it was put into the window, is a part of it.
    QVERIFY(QAccessible::queryAccessibleInterface(g->ChartView())->role() != QAccessible::Window);
    QCOMPARE(chart(), QStringLiteral(u"2\u00B7sin(\u03B8) = 1 on [0\u00B0; 360\u00B0]\n"
                                     u"Principal solution: 30\u00B0\n"
                                     u"Interval solutions: 30\u00B0 ; 150\u00B0"));
    w->mOptionsRad->trigger();
    SolveWith({"1", "2", "1", "0", "0", "2π"});
    QCOMPARE(chart(), QStringLiteral(u"sin(\u03B8) = 2 on [0; 2\u03C0]\n"
                                     u"This equation has no solution!"));
  }

  // Every control a keyboard reaches has a name a screen reader says, on
  // both tabs.
  void everyFocusableControlIsNamed() {
    SolveWith({"2", "1", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    for (int tab : {0, 1}) {
      g->Views()->setCurrentIndex(tab);
      QStringList unnamed;
      int focusable = 0;
      std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* iface,
                                                                 int depth) {
        if (!iface || depth > 20) return;
        if (iface->state().focusable) {
          ++focusable;
          if (iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (iface->object()
                            ? QString::fromLatin1(iface->object()->metaObject()->className()) +
                                  u' ' + iface->object()->objectName() + u' ' +
                                  QString::number(int(iface->role()))
                            : QStringLiteral("?"));
        }
        for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i), depth + 1);
      };
      walk(QAccessible::queryAccessibleInterface(g), 0);
      QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
      QVERIFY(focusable >= 4);  // the steps, the two image buttons, the view on show
    }
  }

  // The chart is a chart and the unit circle an image to a screen reader,
  // each with its description; both are Tab stops with a focus frame.
  void chartAndCircleAreNamedPictures() {
    SolveWith({"2", "1", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    const struct {
      QWidget* view;
      QAccessible::Role role;
      QString name;
    } pictures[] = {{g->ChartView(), QAccessible::Chart, QStringLiteral("Solution graph chart")},
                    {g->CircleView(), QAccessible::Graphic, QStringLiteral("Unit circle")}};
    for (const auto& p : pictures) {
      g->Views()->setCurrentWidget(p.view);
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(p.view);
      QCOMPARE(iface->role(), p.role);
      QCOMPARE(iface->text(QAccessible::Name), p.name);
      QVERIFY(iface->text(QAccessible::Description).contains(u"30\u00B0"));
      QVERIFY(p.view->focusPolicy() & Qt::TabFocus);
      // Painted with the focus, it shows a frame that it lacks without.
      QWidget* painted = p.view == g->ChartView() ? g->ChartView()->viewport() : p.view;
      p.view->clearFocus();
      const QImage without = painted->grab().toImage();
      g->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(g));
      p.view->setFocus(Qt::TabFocusReason);
      QTRY_VERIFY(p.view->hasFocus());
      QVERIFY(painted->grab().toImage() != without);
    }
  }

  // Left and Right pan the chart by a tenth of its width; + - 0 zoom.
  void arrowKeysPan() {
    SolveWith({"1", "0.5", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    QTest::keyClick(g->ChartView(), Qt::Key_Right);
    QCOMPARE(g->View().lo, 36.0);
    QCOMPARE(g->View().hi, 396.0);
    QTest::keyClick(g->ChartView(), Qt::Key_Left);
    QTest::keyClick(g->ChartView(), Qt::Key_Left);
    QCOMPARE(g->View().lo, -36.0);
    QTest::keyClick(g->ChartView(), Qt::Key_0);
    QCOMPARE(g->View().lo, 0.0);
  }

  // With text selected above the chart, Ctrl+C copies that text; without,
  // the picture.
  void copyTakesTheSelectedText() {
    SolveWith({"2", "1", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    g->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g));
    QLabel* general = g->GeneralLabel();
    general->setSelection(0, 5);
    QVERIFY(general->hasSelectedText());
    QApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), general->text().left(5));
    QVERIFY(QApplication::clipboard()->image().isNull());
    general->setSelection(0, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
  }

  // Ctrl+C copies the chart, Ctrl+S asks where to save it, as the two
  // buttons do.
  void copyAndSaveKeys() {
    SolveWith({"1", "0.5", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    g->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g));
    QApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // A button's key clicks it as a short press would, a moment later.
    QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
    QSignalSpy saved(g->SaveImageButton(), &QPushButton::clicked);
    // The file dialog is closed as soon as it is up.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    closer.start(10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(saved.count(), 1);
  }

  void savesPngAndSvg() {
    SolveWith({"1", "0.5", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("graph.png"));
    const QString svg = dir.filePath(QStringLiteral("graph.SVG"));
    QVERIFY(g->SaveImage(png));
    QVERIFY(g->SaveImage(svg));
    // The equation and its general solution above the chart, in both.
    const QImage image(png);
    const QSize chart = g->ChartView()->size();
    QCOMPARE(image.width(), chart.width());
    const int header = image.height() - chart.height();
    QVERIFY2(header > 2 * QFontMetrics(g->font()).height(), qPrintable(QString::number(header)));
    const QColor background = image.pixelColor(1, 1);
    int inked = 0;  // header rows that hold text
    for (int y = 0; y < header; ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != background) {
          ++inked;
          break;
        }
    QVERIFY2(inked > header / 3, qPrintable(QString::number(inked)));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox().size(), image.size());
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(file.readAll());
    // The painter writes a text in runs of one font each: "sin(", "θ) = 0.5".
    QVERIFY(svgText.contains(QStringLiteral("θ) = 0.5")));
    QVERIFY(svgText.contains(QStringLiteral("m ∈ ℤ")));
    QVERIFY(!g->SaveImage(dir.filePath(QStringLiteral("missing/graph.png"))));
  }

  // An exported picture carries the equation and the general solution, not
  // the list of an exact interval's solutions, however long it is.
  void exportLeavesTheSolutionListOut() {
    SolveWith({"1", "0.5", "1", "0", "0", "36000"});  // 200 exact solutions
    GraphWindow* g = OpenGraph();
    QVERIFY(g->GeneralLabel()->text().contains(QStringLiteral("Exact solutions")));
    const int header = g->ExportImage().height() - g->ChartView()->height();
    QVERIFY2(header < 6 * QFontMetrics(g->font()).height(), qPrintable(QString::number(header)));
    // The list is cut to a few values on screen, so the height alone cannot
    // tell; the saved picture's text can.
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("graph.svg"));
    QVERIFY(g->SaveImage(svg));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(file.readAll());
    QVERIFY(svgText.contains(QStringLiteral("θ = ")));
    QVERIFY(!svgText.contains(QStringLiteral("Exact solutions")));
  }

  // Each request redraws the open window; an input error or a fault keeps
  // the drawing and says it is out of date; no solution draws the curve and
  // the line and says so.
  void followsEachRequest() {
    SolveWith({"1", "0.5", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    QCOMPARE(g->Markers()->SolutionCount(), std::size_t(2));
    QCOMPARE(g->EquationLabel()->text(), QStringLiteral("sin(θ) = 0.5"));
    SolveWith({"2", "1", "3", "30", "0", "360"});
    QCOMPARE(g->EquationLabel()->text(), QStringLiteral("2·sin(3θ + 30°) = 1"));
    QCOMPARE(g->Markers()->SolutionCount(), std::size_t(7));
    QVERIFY(!g->OutOfDate());

    SolveWith({"2", "", "3", "30", "0", "360"});  // Missing parameter b
    QVERIFY(g->OutOfDate());
    QVERIFY(g->StatusLabel()->text().startsWith(QStringLiteral("Out of date")));
    QCOMPARE(g->Markers()->SolutionCount(), std::size_t(7));
    SolveWith({"1", "0.5", "00", "0", "0", "360"});  // n = 0: a fault
    QVERIFY(dialogs->boxes.last().fault);
    QCOMPARE(g->EquationLabel()->text(), QStringLiteral("2·sin(3θ + 30°) = 1"));
    QVERIFY(g->OutOfDate());

    SolveWith({"1", "2", "1", "0", "0", "360"});
    QVERIFY(!g->OutOfDate());
    QCOMPARE(g->StatusLabel()->text(),
             QStringLiteral(u"This equation has no solution! |b/a| = 2 > 1, "
                            u"but |sin(x)| \u2264 1 for every x."));
    QVERIFY(!g->Frame().branches.empty());
    QCOMPARE(g->Frame().b, 2.0);
    QVERIFY(!g->SolutionSeries()->isVisible());
    QVERIFY(!g->Markers()->isVisible());
  }

  // n = 1e-307 with k = x0 solves (θ₀ = 0) but its period, 360°/n, is beyond
  // any double: the window says so, and no fault reaches the main window.
  void anEquationTooWideToDraw() {
    const QString tiny = QStringLiteral("1E-307");
    SolveWith({"1", "0", tiny, "0", "0", "360"});
    QCOMPARE(w->edPSolution->text(), QStringLiteral("0°"));
    GraphWindow* g = OpenGraph();
    QCOMPARE(g->StatusLabel()->text(),
             QStringLiteral("This equation cannot be drawn: Floating point overflow"));
    QVERIFY(g->Frame().branches.empty());
    // The explanation leaves out the families it cannot write; the equation
    // and every step stay, down to the last.
    QCOMPARE(g->EquationLabel()->text(), QStringLiteral("sin(1.00E-307θ) = 0"));
    QVERIFY2(g->StepsLabel()->text().endsWith(QStringLiteral("\n5. θ = 0°")),
             qPrintable(g->StepsLabel()->text()));
    SolveWith({"1", "0", tiny, "0", "0", "360"});  // again, with the window open
    QVERIFY(dialogs->boxes.isEmpty());
    QTest::keyClick(g, Qt::Key_0);
    QTest::keyClick(g, Qt::Key_Plus);
  }

  // Opened after requests made without it, the window shows the last good
  // one, out of date only when a request after it went wrong; before any
  // good request it asks for one.
  void opensOnTheLastGoodRequest_data() {
    QTest::addColumn<QList<QStringList>>("requests");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<bool>("outOfDate");
    QTest::addColumn<QString>("status");
    const QStringList good{"1", "0.5", "1", "0", "0", "360"};
    const QStringList missingA{"", "0.5", "1", "0", "0", "360"};
    const QString outOfDate = QStringLiteral(
        "Out of date: the last request in the main window was not solved. This is the graph of "
        "the request before it.");
    QTest::newRow("good, then an input error")
        << QList<QStringList>{good, missingA} << "sin(θ) = 0.5" << true << outOfDate;
    QTest::newRow("an input error, then good")
        << QList<QStringList>{missingA, good} << "sin(θ) = 0.5" << false << QString();
    QTest::newRow("only an input error")
        << QList<QStringList>{missingA} << "No equation yet" << false
        << "Press \"Solve\" in the main window to draw its equation.";
  }
  void opensOnTheLastGoodRequest() {
    QFETCH(QList<QStringList>, requests);
    QFETCH(QString, equation);
    QFETCH(bool, outOfDate);
    QFETCH(QString, status);
    for (const QStringList& texts : requests) SolveWith(texts);
    GraphWindow* g = OpenGraph();
    QCOMPARE(g->EquationLabel()->text(), equation);
    QCOMPARE(g->OutOfDate(), outOfDate);
    QCOMPARE(g->StatusLabel()->text(), status);
  }

  void zoomAndPan() {
    SolveWith({"1", "0.5", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    QWidget* viewport = g->ChartView()->viewport();
    const QRectF area = g->Chart()->plotArea();
    const QPoint at =
        g->ChartView()->mapFromScene(area.left() + area.width() / 4, area.center().y());
    const double anchor = 90;  // a quarter of [0; 360]
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    quelmar::GraphView v = g->View();
    QVERIFY(v.hi - v.lo < 360);
    QVERIFY(std::fabs((anchor - v.lo) / (v.hi - v.lo) - 0.25) < 0.01);  // the pointer stays

    QTest::keyClick(g, Qt::Key_0);
    QCOMPARE(g->View().lo, 0.0);
    QCOMPARE(g->View().hi, 360.0);
    QTest::keyClick(g, Qt::Key_Plus);
    QCOMPARE(g->View().hi - g->View().lo, 360 * 0.8);
    QTest::keyClick(g, Qt::Key_Minus);
    QTest::keyClick(g, Qt::Key_Minus);
    QVERIFY(g->View().hi - g->View().lo > 360);

    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(g->View().hi, 360.0);
    // Dragging to the right by a quarter of the plot moves the view 90° left.
    const QPoint to = at + QPoint(int(area.width() / 4), 0);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY(std::fabs(g->View().lo + 90) < 2);
  }

  // The markers and the line y = b lie over the curve: at a marker its own
  // colour shows, not the curve's, and along the line its colour shows
  // through a curve so dense that it fills the band.
  void markersAndLineOverTheCurve() {
    SolveWith({"1", "0.5", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    auto colourAt = [g](double theta, double y) {
      const QPoint at = g->ChartView()->mapFromScene(
          g->Chart()->mapToPosition(QPointF(theta, y), g->SolutionSeries()));
      return g->ChartView()->viewport()->grab().toImage().pixelColor(at);
    };
    QCOMPARE(colourAt(30, 0.5), g->PrincipalSeries()->color());
    QCOMPARE(colourAt(150, 0.5), g->SolutionSeries()->color());

    SolveWith({"1", "0.5", "1", "0", "0", "2160000"});  // 6,000 periods
    QVERIFY(g->Frame().solutions.empty());              // too many to draw
    int lineShows = 0;
    for (int i = 1; i <= 20; ++i) {
      const QColor c = colourAt(2160000.0 * i / 21, 0.5);
      if (c.red() > c.blue()) ++lineShows;  // the line is red, the curve blue
    }
    QVERIFY2(lineShows >= 18, qPrintable(QString::number(lineShows)));
  }

  // A curve of more than a period a pixel column (2,000 periods across the
  // plot) is drawn as one span a column: every column between its ends shows
  // it, and the band reaches the peaks y = 1 and y = -1 to within a pixel and
  // goes no further.
  void denseCurveSpansItsColumns() {
    SolveWith({"1", "0.5", "1", "0", "0", "720000"});
    GraphWindow* g = OpenGraph();
    const QImage image = g->ChartView()->viewport()->grab().toImage();
    auto at = [g](double theta, double y) {
      return g->ChartView()->mapFromScene(
          g->Chart()->mapToPosition(QPointF(theta, y), g->SolutionSeries()));
    };
    // The curve is blue; the markers (green), the line (red), the grid and
    // the text (grey) are not.
    auto curve = [&image](int x, int y) {
      const QColor c = image.pixelColor(x, y);
      return c.blue() > c.red() + 60 && c.blue() > c.green() + 40;
    };
    const int top = at(0, 1).y(), bottom = at(0, -1).y();
    const QRect plot =
        g->ChartView()->mapFromScene(g->Chart()->mapToScene(g->Chart()->plotArea())).boundingRect();
    int highest = image.height(), lowest = -1, emptyColumns = 0;
    for (int x = at(0, 0).x() + 2; x <= at(720000, 0).x() - 2; ++x) {
      bool shown = false;
      for (int y = plot.top(); y <= plot.bottom(); ++y)  // not the legend's sample
        if (curve(x, y)) {
          shown = true;
          highest = std::min(highest, y);
          lowest = std::max(lowest, y);
        }
      if (!shown) ++emptyColumns;
    }
    QCOMPARE(emptyColumns, 0);
    QVERIFY2(std::abs(highest - top) <= 1, qPrintable(QString("%1 %2").arg(highest).arg(top)));
    QVERIFY2(std::abs(lowest - bottom) <= 1, qPrintable(QString("%1 %2").arg(lowest).arg(bottom)));
  }

  // The grid is drawn from a picture by an item of its own: it gives the
  // very pixels of the chart's own grid lines, for views of the two units,
  // zoomed in and out, and without a request (no grid at all). (Where a view
  // has no tick, the chart keeps two lines of its last view at places that
  // mean nothing; the item draws none for that axis.)
  void gridIsTheChartsOwn_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<QString>("view");  // keys pressed on the graph
    QTest::newRow("degrees") << QStringList{"2", "1", "3", "30", "0", "360"} << false << "";
    QTest::newRow("radians, zoomed in")
        << QStringList{"1", "0.5", "1", "0", "0", "2π"} << true << "++";
    QTest::newRow("zoomed out") << QStringList{"1", "0.5", "1", "0", "0", "360"} << false << "--";
    QTest::newRow("no request") << QStringList{} << false << "";
  }
  void gridIsTheChartsOwn() {
    QFETCH(QStringList, texts);
    QFETCH(bool, radians);
    QFETCH(QString, view);
    if (radians) w->mOptionsRad->trigger();
    if (!texts.isEmpty()) SolveWith(texts);
    GraphWindow* g = OpenGraph();
    for (QChar key : view) QTest::keyClick(g, key == u'+' ? Qt::Key_Plus : Qt::Key_Minus);
    GridItem* grid = nullptr;
    for (QGraphicsItem* item : g->Chart()->childItems())
      if (auto* found = dynamic_cast<GridItem*>(item)) grid = found;
    QVERIFY(grid);
    const QImage drawn = g->ChartView()->viewport()->grab().toImage();
    grid->hide();
    for (QAbstractAxis* axis : g->Chart()->axes()) axis->setGridLineVisible(true);
    const QImage charts = g->ChartView()->viewport()->grab().toImage();
    QCOMPARE(drawn, charts);
  }

  // Labels are never cut short: a narrow window gets fewer ticks, a wide one
  // gets them back.
  void thetaLabelsAreWhole_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("seven digits") << QStringList{"1", "0.5", "1", "0", "2095700", "2096060"};
    QTest::newRow("nine digits, negative")
        << QStringList{"1", "0.5", "1", "0", "-209606000", "-209570000"};
    QTest::newRow("thousandths") << QStringList{"1", "0.5", "1", "0", "0.001", "0.0121"};
  }
  void thetaLabelsAreWhole() {
    QFETCH(QStringList, texts);
    SolveWith(texts);
    GraphWindow* g = OpenGraph();
    g->resize(560, 480);
    QTest::qWait(50);
    QVERIFY(!g->AxisX()->labelsTruncated());
    const qsizetype narrow = g->AxisX()->count();
    QVERIFY(narrow >= 2);
    g->resize(1600, 640);
    QTest::qWait(50);
    QVERIFY(!g->AxisX()->labelsTruncated());
    QVERIFY(g->AxisX()->count() > narrow);
  }

  // At the widths the window takes on common screens, every tick label of
  // both axes shows its whole text: the labels the chart draws equal the
  // texts of the frame's ticks.
  void tickLabelsAreWholeAtCommonWidths_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("radians");
    QTest::addColumn<int>("width");
    const QList<std::pair<const char*, QStringList>> requests = {
        {"degrees", {"2", "1", "1", "0", "0", "360"}},
        {"degrees, 3 turns", {"12", "5", "3", "30", "-1080", "1080"}},
        {"radians", {"1", "0.5", "2", "0", "0", "2π"}},
        {"tan, wide", {"1", "1", "1", "0", "-100000", "100000"}},
    };
    for (int width : {624, 700, 900})
      for (const auto& [name, texts] : requests)
        QTest::addRow("%s at %d px", name, width)
            << texts << (std::string_view(name) == "radians") << width;
  }
  void tickLabelsAreWholeAtCommonWidths() {
    QFETCH(QStringList, texts);
    QFETCH(bool, radians);
    QFETCH(int, width);
    if (radians) w->mOptionsRad->trigger();
    if (texts[4] == "-100000") w->rbTan->setChecked(true);
    SolveWith(texts);
    GraphWindow* g = OpenGraph();
    g->resize(width, 640);
    QTest::qWait(50);
    QStringList shown;
    for (QGraphicsItem* item : g->Chart()->scene()->items())
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
        shown << text->toPlainText();
    for (QCategoryAxis* axis : {g->AxisX(), g->AxisY()}) {
      QVERIFY2(!axis->labelsTruncated(), qPrintable(shown.join(u'|')));
      QVERIFY(axis->count() >= 2);
      // Each label the chart draws is its tick's whole text.
      for (const QString& label : axis->categoriesLabels())
        QVERIFY2(shown.contains(label),
                 qPrintable(label + QStringLiteral(" in ") + shown.join(u'|')));
    }
  }

  // Zooming far out of a graph of periods 10^15 wide and back keeps it drawn
  // with its ticks, and the status empty; a view that cannot be drawn is
  // refused and changes nothing.
  void viewChangesKeepTheGraphDrawn() {
    w->rbTan->click();
    w->mOptionsRad->trigger();
    SolveWith({"1", "1", "1e-15", "0.7853981633974483", "0", "1e20"});
    GraphWindow* g = OpenGraph();
    QCOMPARE(g->StatusLabel()->text(), QString());
    for (int i = 0; i < 5; ++i) QTest::keyClick(g, Qt::Key_Minus);
    QVERIFY(!g->Frame().ticks.empty());
    QCOMPARE(g->StatusLabel()->text(), QString());
    QTest::keyClick(g, Qt::Key_Plus);
    QTest::keyClick(g, Qt::Key_0);
    QVERIFY(!g->Frame().ticks.empty());
    QCOMPARE(g->StatusLabel()->text(), QString());
    const quelmar::GraphView before = g->View();
    g->PanBy(0, -std::numeric_limits<double>::infinity());
    QCOMPARE(g->View().lo, before.lo);
    QCOMPARE(g->StatusLabel()->text(), QString());
    QVERIFY(!g->Frame().ticks.empty());
  }

  // A view in which no tick can be labelled (an eighth of a degree at 1e15°,
  // where the doubles are an eighth apart) is still drawn: curve, line and
  // range, not a blank chart from 0 to 1.
  void aViewWithoutTicksIsDrawn() {
    SolveWith({"1", "1", "1", "1E15", "0", "0"});
    GraphWindow* g = OpenGraph();
    const quelmar::GraphView far{1e15 + 0.25, 1e15 + 0.375};
    g->SetView(far);
    QVERIFY(g->Frame().ticks.empty());
    QVERIFY(!g->Frame().branches.empty());
    QVERIFY(g->BLineSeries()->isVisible());
    QVERIFY(g->AxisX()->min() <= far.lo && far.hi <= g->AxisX()->max());
    QVERIFY(g->AxisX()->max() - g->AxisX()->min() < 1);
  }

  // Only a folder an image was written to is offered again: a failed save
  // (into /proc, where the dialog would hang) leaves the last one.
  void saveOffersTheLastWrittenFolder() {
    SolveWith({"1", "0.5", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("graph.png"));
    QStringList answers{QStringLiteral("/proc/graph.png"), written, QString()};
    QStringList suggested;
    g->SetSaveNameSource([&](const QString& path) {
      suggested << path;
      return answers.takeFirst();
    });
    const QString home = QDir(QDir::homePath()).filePath(QStringLiteral("graph.png"));
    QTest::mouseClick(g->SaveImageButton(), Qt::LeftButton);
    QCOMPARE(g->StatusLabel()->text(),
             QStringLiteral("The image could not be written to /proc/graph.png."));
    QTest::mouseClick(g->SaveImageButton(), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(written));
    QTest::mouseClick(g->SaveImageButton(), Qt::LeftButton);
    QCOMPARE(suggested, (QStringList{home, home, written}));
  }

  // Above the chart: the equation, the general solution with its exact line
  // and the exact solutions, and the steps, folded until one click opens them.
  void explanationAboveTheChart() {
    w->mOptionsRad->trigger();
    SolveWith({"2", "1", "1", "0", "0", "2π"});
    GraphWindow* g = OpenGraph();
    QCOMPARE(g->EquationLabel()->text(), QStringLiteral("2·sin(θ) = 1"));
    QCOMPARE(g->GeneralLabel()->text(),
             QStringLiteral(u"θ = 0.524 + 2π·m or θ = 2.618 + 2π·m, m ∈ ℤ\n"
                            u"θ = π/6 + 2π·m or θ = 5π/6 + 2π·m, m ∈ ℤ\n"
                            u"Exact solutions: π/6 ; 5π/6"));
    QVERIFY(!g->StepsLabel()->isVisible());
    QTest::mouseClick(g->StepsButton(), Qt::LeftButton);
    QVERIFY(g->StepsLabel()->isVisible());
    QVERIFY(g->StepsLabel()->text().startsWith(QStringLiteral("1. sin(θ) = 1/2\n")));
    QVERIFY(g->StepsLabel()->text().contains(QStringLiteral("\n2. ")));
  }

  // Markers at theta1 and theta2 lie whole inside the plot: its margin
  // takes their halves beyond the interval.
  void markersAtTheEndsAreWhole() {
    SolveWith({"1", "0", "1", "0", "0", "360"});  // 0°, 180°, 360°
    GraphWindow* g = OpenGraph();
    const QRectF area = g->Chart()->plotArea();
    const double half = GraphWindow::kPrincipalMarkerSize / 2;
    QCOMPARE(g->Frame().solutions.front().theta, 0.0);
    QCOMPARE(g->Frame().solutions.back().theta, 360.0);
    for (double theta : {0.0, 360.0}) {
      const QPointF at = g->Chart()->mapToPosition(QPointF(theta, 0), g->SolutionSeries());
      QVERIFY2(at.x() - half >= area.left() && at.x() + half <= area.right(),
               qPrintable(QStringLiteral("%1 at %2 in [%3; %4]")
                              .arg(theta)
                              .arg(at.x())
                              .arg(area.left())
                              .arg(area.right())));
    }
  }

  // The legend names only what is on the plot: no principal solution when
  // it lies outside the interval, no interval solutions when there are none.
  void legendListsWhatIsShown_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("solutions");
    QTest::addColumn<bool>("principal");
    QTest::newRow("both") << QStringList{"2", "1", "1", "0", "0", "360"} << true << true;
    QTest::newRow("principal 30° outside [90°; 360°]")
        << QStringList{"2", "1", "1", "0", "90", "360"} << true << false;
    QTest::newRow("nothing in [0°; 20°]")
        << QStringList{"2", "1", "1", "0", "0", "20"} << false << false;
  }
  void legendListsWhatIsShown() {
    QFETCH(QStringList, texts);
    QFETCH(bool, solutions);
    QFETCH(bool, principal);
    SolveWith(texts);
    GraphWindow* g = OpenGraph();
    QLegend* legend = g->Chart()->legend();
    QCOMPARE(legend->markers(g->SolutionSeries()).value(0)->isVisible(), solutions);
    QCOMPARE(legend->markers(g->PrincipalSeries()).value(0)->isVisible(), principal);
    QVERIFY(legend->markers(g->BLineSeries()).value(0)->isVisible());
  }

  // An interval too long to show opens around the principal solution with
  // a note on where it ends; zoomed in, both ends get one. The line's label
  // stays on the plot.
  void notesOnTheIntervalsEnds() {
    SolveWith({"1", "0.5", "1", "0", "0", "1e9"});
    GraphWindow* g = OpenGraph();
    QCOMPARE(g->Curve()->LeftNote(), QString());
    QCOMPARE(g->Curve()->RightNote(), QStringLiteral(u"θ₂ = 1000000000° →"));
    QVERIFY(g->Chart()->plotArea().contains(g->Curve()->LabelAt()));
    g->SetView({100, 200});
    QCOMPARE(g->Curve()->LeftNote(), QStringLiteral(u"← θ₁ = 0°"));
    g->GoHome();
    QCOMPARE(g->Curve()->LeftNote(), QString());
  }

  // The chart takes the window's palette: a dark one gives a dark chart,
  // and every colour of the plot stands out from its background.
  void coloursFromThePalette_data() {
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("dark");
    QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black) << false;
    QTest::newRow("light grey") << QColor(0xef, 0xef, 0xef) << QColor(0x20, 0x20, 0x20) << false;
    QTest::newRow("dark grey") << QColor(0x35, 0x35, 0x35) << QColor(0xe6, 0xe6, 0xe6) << true;
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white) << true;
  }
  void coloursFromThePalette() {
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(bool, dark);
    SolveWith({"2", "1", "1", "0", "0", "360"});
    GraphWindow* g = OpenGraph();
    QPalette palette = g->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    g->setPalette(palette);
    const GraphColors colors = GraphColorsFor(g->palette());
    QCOMPARE(colors.dark, dark);
    QCOMPARE(g->Chart()->backgroundBrush().color(), base);
    QCOMPARE(g->AxisX()->labelsBrush().color(), text);
    QCOMPARE(g->SolutionSeries()->color(), colors.solution);
    for (const QColor& c : {colors.curve, colors.line, colors.solution, colors.principal})
      QVERIFY2(ContrastRatio(c, base) >= 3, qPrintable(c.name() + " on " + base.name()));
    const QImage image = g->ChartView()->grab().toImage();
    QCOMPARE(image.pixelColor(2, 2), base);
  }

  // Without solution the circle gives the reason: its own for a line
  // outside it, the explanation's where it shows none (a = 0: no line).
  void unitCircleSaysWhyNot_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("reason");
    QTest::newRow("line outside") << QStringList{"1", "2", "1", "0", "0", "360"}
                                  << QStringLiteral(
                                         "The line y = 2 lies outside the circle: sin x "
                                         "only takes values from -1 to 1.");
    QTest::newRow("a = 0") << QStringList{"0.0", "1", "1", "0", "0", "360"} << QString();
  }
  void unitCircleSaysWhyNot() {
    QFETCH(QStringList, texts);
    QFETCH(QString, reason);
    SolveWith(texts);
    GraphWindow* g = OpenGraph();
    const quelmar::UnitCircle& c = g->CircleView()->Circle();
    QVERIFY(c.drawn && !c.solvable);
    const QString shown = QString::fromStdString(c.reason);
    QVERIFY(!shown.isEmpty());
    if (!reason.isEmpty())
      QCOMPARE(shown, reason);
    else
      QVERIFY2(g->StatusLabel()->text().endsWith(shown), qPrintable(shown));
  }

  // The unit circle is the second view, beside the curve, and paints what
  // the core says: the markers of the angles of one turn where they lie,
  // the shaded quadrants of q's sign, the line outside the circle.
  void unitCircleDraws_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("angles");
    QTest::addColumn<QPointF>("lineSpot");  // on the line, clear of everything else
    QTest::addColumn<QPointF>("shaded");    // inside a quadrant of q's sign, or none
    QTest::addColumn<QPointF>("clear");     // inside the circle, in no shaded quadrant
    QTest::newRow("2·sin θ = 1") << QStringList{"2", "1", "1", "0", "0", "360"} << 2
                                 << QPointF(-1.3, 0.5) << QPointF(0.2, 0.3) << QPointF(0.3, -0.4);
    QTest::newRow("sin θ = 2, no solution") << QStringList{"1", "2", "1", "0", "0", "360"} << 0
                                            << QPointF(0.5, 2) << QPointF() << QPointF(0.3, 0.4);
  }
  void unitCircleDraws() {
    QFETCH(QStringList, texts);
    QFETCH(int, angles);
    QFETCH(QPointF, lineSpot);
    QFETCH(QPointF, shaded);
    QFETCH(QPointF, clear);
    SolveWith(texts);
    GraphWindow* g = OpenGraph();
    QCOMPARE(g->Views()->count(), 2);
    QCOMPARE(g->Views()->currentWidget(), g->ChartView());
    QCOMPARE(g->Views()->tabText(1), QStringLiteral("Unit circle"));
    g->Views()->setCurrentIndex(1);
    UnitCircleView* view = g->CircleView();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const quelmar::UnitCircle& circle = view->Circle();
    QVERIFY(circle.drawn);
    QCOMPARE(int(circle.angles.size()), angles);
    const QImage image = view->grab().toImage();
    const GraphColors colors = GraphColorsFor(view->palette());
    auto pixel = [&](QPointF p) { return image.pixelColor(view->PointAt(p.x(), p.y()).toPoint()); };
    for (const quelmar::CircleAngle& a : circle.angles)
      QCOMPARE(pixel({a.cx, a.cy}), colors.solution);
    // An antialiased line of two pixels covers at least one pixel next to
    // its exact place nearly whole.
    const QPoint spot = view->PointAt(lineSpot.x(), lineSpot.y()).toPoint();
    bool onLine = false;
    for (int dy = -1; dy <= 1; ++dy) {
      const QColor c = image.pixelColor(spot + QPoint(0, dy));
      onLine = onLine || (std::abs(c.red() - colors.line.red()) < 24 &&
                          std::abs(c.green() - colors.line.green()) < 24 &&
                          std::abs(c.blue() - colors.line.blue()) < 24);
    }
    QVERIFY2(onLine, "no pixel of the line where the core puts it");
    if (!shaded.isNull()) QVERIFY(pixel(shaded) != colors.background);
    QCOMPARE(pixel(clear), colors.background);
  }
};

QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
