// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window and help window, driven through their widgets.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <cmath>
#include <memory>

#include "fault_report_box.h"
#include "field_edit.h"
#include "recording_dialogs.h"
#include "translations.h"
#include "trigo.h"
#include "trigo_help.h"
#include "version.h"

namespace {
// A menu caption as the menu shows it: a single "&" marks the Alt letter and
// is not drawn, "&&" is drawn as one "&".
QString Shown(const QString& caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}
}  // namespace

class TrigoTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<RecordingDialogs> dialogs;
  std::unique_ptr<TfTrigo> w;
  std::unique_ptr<TfHelp> help;

  // Types into a field as a user would: click into it, select all, type.
  void Type(FieldEdit* e, const QString& text) {
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    for (QChar c : text) {
      if (c.unicode() < 128)
        QTest::keyClick(e, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QCOMPARE(e->text(), text);
  }
  void Solve() { QTest::mouseClick(w->btSolve, Qt::LeftButton); }

  // Runs tests/ui/ui_child.cpp in the given mode, offscreen.
  struct ChildRun {
    bool finished;
    int exitCode;
    QByteArray out;
  };
  static ChildRun RunChild(const char* mode, const char* locale = "C.UTF-8",
                           const QStringList& more = {}) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LC_ALL", QString::fromLatin1(locale));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(QUELMAR_CHILD), QStringList{QString::fromLatin1(mode)} + more);
    const bool finished =
        child.waitForFinished(30000) && child.exitStatus() == QProcess::NormalExit;
    return {finished, child.exitCode(), child.readAllStandardOutput()};
  }
  QWidget* Focused() const { return QApplication::focusWidget(); }

 private slots:
  void init() {
    dialogs = std::make_unique<RecordingDialogs>();
    w = std::make_unique<TfTrigo>(dialogs.get());
    help = std::make_unique<TfHelp>();
    w->SetHelpWindow(help.get());
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
  }
  void cleanup() {
    help.reset();
    w.reset();
    dialogs.reset();
  }

  void stateAtStart() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Basic trigonometric equations"));
    QVERIFY(w->rbSin->isChecked());
    QCOMPARE(w->State().sFunction, std::string("sin"));
    QCOMPARE(w->State().iPrecision, 3);
    QVERIFY(!w->mOptionsRad->isChecked());
    QVERIFY(w->mOptionsPrecision3->isChecked());
    QVERIFY(!w->mOptionsPrecision0->isChecked() && !w->mOptionsPrecision1->isChecked() &&
            !w->mOptionsPrecision2->isChecked());
    QCOMPARE(w->laUnit->text(), QStringLiteral("DEG"));
    QVERIFY(w->laUThetaMin->isVisible() && w->laUThetaMax->isVisible());
    QCOMPARE(w->edA->text(), QStringLiteral("1"));
    QCOMPARE(w->edB->text(), QString());
    QCOMPARE(w->edN->text(), QStringLiteral("1"));
    QCOMPARE(w->edK->text(), QStringLiteral("0"));
    QCOMPARE(w->edThetaMin->text(), QStringLiteral("0"));
    QCOMPARE(w->edThetaMax->text(), QStringLiteral("360"));
    QVERIFY(w->edPSolution->text().isEmpty() && w->edISolutions->text().isEmpty());
    QCOMPARE(w->CurrentField(), w->edA);
    QCOMPARE(Focused(), w->edA);
    QCOMPARE(w->edA->selectedText(), QStringLiteral("1"));
    QVERIFY(!help->isVisible());
    // The subscripts come from the creation handler.
    QCOMPARE(w->laInterval->text(),
             QStringLiteral(u"Solution interval [\u03B8\u2081; \u03B8\u2082]"));
    QCOMPARE(w->laThetaMin->text(), QStringLiteral(u"\u03B8\u2081"));
    QCOMPARE(w->laThetaMax->text(), QStringLiteral(u"\u03B8\u2082"));
  }

  void windowFrame() {
    QCOMPARE(w->centralWidget()->size(), QSize(741, 561));
    QCOMPARE(w->centralWidget()->y(), w->mMenu->height());  // client area below the menu bar
    QCOMPARE(w->pos(), QPoint(58, 50));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w->LayoutScale(), 1.0);
    // Enlarging the window leaves every control where it was; it cannot be
    // made smaller than the layout, which would clip it.
    const QRect before = w->btSolve->geometry();
    w->resize(1000, 800);
    QCOMPARE(w->btSolve->geometry(), before);
    w->resize(300, 200);
    QCOMPARE(w->size(), QSize(741, 561 + w->mMenu->height()));
    QCOMPARE(w->btSolve->geometry(), before);
    QCOMPARE(w->edA->geometry(), QRect(35, 260, 106, 33));
  }

  // The window on a 1280 x 1024 screen at scale factors and desktop fonts
  // (tests/ui/ui_child.cpp, fit): at the usual fonts and scale 1 it is the
  // layout; a larger font scales the layout to it; where the screen is too
  // small it shrinks to fit. Always on the screen whole (and so is the help
  // window), frame included, at
  // least its layout's size, every control inside its parent, none over
  // another and every caption inside its box, in every catalogue shipped;
  // in a language written right to left, mirrored.
  void fitsTheScreen_data() {
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("language");  // LANGUAGE
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("sinAt");  // rbSin's x
    QTest::addColumn<QString>("solve");
    // clang-format off
    QTest::newRow("1x, Qt's 9 pt")     << "1"   << "9"  << ""   << 1.0   << 10  << "Solve";
    QTest::newRow("1x, 11 pt")         << "1"   << "11" << ""   << 1.0   << 10  << "Solve";     // GNOME's default: the layout
    QTest::newRow("1x, 18 pt")         << "1"   << "18" << ""   << 1.333 << 13  << "Solve";     // 24 px text over 18 px
    QTest::newRow("1x, 24 pt")         << "1"   << "24" << ""   << 1.663 << 17  << "Solve";     // as tall as the screen allows
    QTest::newRow("1.5x, 9 pt")        << "1.5" << "9"  << ""   << 1.0   << 10  << "Solve";     // still room: the layout, 1.5x larger
    QTest::newRow("1.5x, 18 pt")       << "1.5" << "18" << ""   << 1.082 << 11  << "Solve";     // the screen's height limits it
    QTest::newRow("2x, 9 pt")          << "2"   << "9"  << ""   << 0.790 << 8   << "Solve";     // 741 x 587 does not fit 640 x 512
    QTest::newRow("2x, 18 pt")         << "2"   << "18" << ""   << 0.790 << 8   << "Solve";
    QTest::newRow("German")            << "1"   << "9"  << "de" << 1.0   << 10  << QStringLiteral(u"L\u00F6sen");
    QTest::newRow("German, 2x")        << "2"   << "9"  << "de" << 0.790 << 8   << QStringLiteral(u"L\u00F6sen");
    QTest::newRow("French")            << "1"   << "9"  << "fr" << 1.0   << 10  << QStringLiteral(u"R\u00E9soudre");
    QTest::newRow("French, 18 pt")     << "1"   << "18" << "fr" << 1.333 << 13  << QStringLiteral(u"R\u00E9soudre");
    QTest::newRow("Spanish")           << "1"   << "9"  << "es" << 1.0   << 10  << "Resolver";
    QTest::newRow("Spanish, 1.5x")     << "1.5" << "9"  << "es" << 1.0   << 10  << "Resolver";
    // No catalogue: English, but mirrored as the language is written.
    QTest::newRow("Arabic")            << "1"   << "9"  << "ar" << 1.0   << 665 << "Solve";     // 741 - 10 - 66
    QTest::newRow("Arabic, 2x")        << "2"   << "9"  << "ar" << 0.790 << 523 << "Solve";     // widened leftwards for its caption
    // clang-format on
  }
  void fitsTheScreen() {
    QFETCH(QString, factor);
    QFETCH(QString, points);
    QFETCH(QString, language);
    QFETCH(double, scale);
    QFETCH(int, sinAt);
    QFETCH(QString, solve);
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1280, "height": 1024,
                     "logicalDpi": 96, "dpr": 1}]})");
    config.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=") + config.fileName());
    env.insert("QT_SCALE_FACTOR", factor);
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("LANGUAGE", language);
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(QUELMAR_CHILD), {QStringLiteral("fit"), points});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    QString said;
    auto value = [&](const QString& key) {
      for (const QString& l : lines)
        if (l.startsWith(key + u' ')) return l.mid(key.size() + 1);
      return QString();
    };
    auto rect = [](const QString& text) {  // "WxH at X,Y"
      const QStringList p = QString(text)
                                .replace(u'x', u' ')
                                .replace(QStringLiteral(" at "), QStringLiteral(" "))
                                .replace(u',', u' ')
                                .split(u' ');
      return p.size() == 4 ? QRect(p[2].toInt(), p[3].toInt(), p[0].toInt(), p[1].toInt())
                           : QRect();
    };
    QVERIFY2(std::fabs(value("scale").toDouble() - scale) < 0.001, qPrintable(lines.join(u'\n')));
    const QRect window = rect(value("window")), screen = rect(value("screen"));
    QVERIFY(screen.width() >= 1280 && screen.height() >= 1024);
    // The frame a window manager adds, at most 16 x 48, still on the screen.
    QVERIFY2(screen.contains(window.adjusted(0, 0, 16, 48)), qPrintable(value("window")));
    QVERIFY2(screen.contains(rect(value("help")).adjusted(0, 0, 16, 48)),
             qPrintable(value("help")));
    // With room on the screen, the help window opens where and as large as
    // its layout says.
    if (factor == "1" && points.toInt() <= 11)
      QCOMPARE(value("help"), QStringLiteral("836x515 at 307,163"));
    // Its text grows with the desktop's font as the main window's does.
    const double byFont = std::max(1.0, points.toDouble() * 96 / 72 / 18);
    QCOMPARE(value("help font").toInt(), int(std::lround(15 * byFont)));
    const QStringList minimum = value("minimum").split(u'x');
    QVERIFY(std::abs(minimum.value(0).toInt() - 741 * scale) <= 1);
    QCOMPARE(value("sin at").toInt(), sinAt);
    QCOMPARE(value("solve"), solve);
    for (const QString& l : lines)
      QVERIFY2(!l.startsWith(QStringLiteral("outside")) && !l.startsWith(QStringLiteral("cut")) &&
                   !l.startsWith(QStringLiteral("overlap")),
               qPrintable(l));
  }

  // The core's fixed texts that the window shows whole come in the user's
  // language too: the boxes' titles, the no-solution box, the interval
  // field's "No solution".
  void coreTextsInTheLanguage() {
    QTranslator german;
    QVERIFY(german.load(QStringLiteral("quelmar_de"), TranslationsFolder()));
    QCoreApplication::installTranslator(&german);
    Type(w->edB, "0.5");
    Type(w->edThetaMax, "10");
    Solve();
    QCOMPARE(w->edISolutions->text(), QStringLiteral(u"Keine L\u00F6sung"));
    Type(w->edB, "2");
    Solve();
    Type(w->edB, "x");
    Solve();
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(dialogs->boxes.size(), 2);
    QCOMPARE(dialogs->boxes[0].title, QStringLiteral("Trigonometrische Gleichungen"));
    QCOMPARE(dialogs->boxes[0].text, QStringLiteral(u"Diese Gleichung hat keine L\u00F6sung!"));
    QCOMPARE(dialogs->boxes[1].title, QStringLiteral(u"Ung\u00FCltige Eingabe"));
  }

  // A desktop font made larger while the program runs scales the window as
  // at start (here as far as the offscreen screen allows), and made the
  // usual size again brings the layout back.
  void followsAFontChange() {
    const QFont desktop = QApplication::font();
    struct Restore {
      QFont font;
      ~Restore() {
        QApplication::setFont(font);
        QCoreApplication::processEvents();
      }
    } restore{desktop};
    QFont large = desktop;
    large.setPointSizeF(18);  // 24 px over the window's 18
    QApplication::setFont(large);
    QTRY_VERIFY(w->LayoutScale() > 1);
    const double scale = w->LayoutScale();
    QCOMPARE(w->edA->font().pixelSize(), int(std::lround(18 * scale)));
    QCOMPARE(w->edA->x(), int(std::lround(35 * scale)));
    QApplication::setFont(desktop);
    QTRY_COMPARE(w->LayoutScale(), 1.0);
    QCOMPARE(w->edA->geometry(), QRect(35, 260, 106, 33));
    QCOMPARE(w->edA->font().pixelSize(), 18);
    QCOMPARE(w->Label2->font().pixelSize(), 17);
  }

  // A golden copy of the window's layout, written out in full on purpose:
  // every position, size, caption and typeface, so that any change to the
  // layout shows here and is made knowingly. Captions are the window's fixed
  // texts, verbatim.
  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    auto row = [](const char* n, int x, int y, int wd, int h, const QString& t, int px = 18,
                  bool b = false, bool u = false) {
      QTest::newRow(n) << QString::fromLatin1(n) << QRect(x, y, wd, h) << t << px << b << u;
    };
    // clang-format off
    row("StaticText1", 159, 16, 422, 30, "Basic trigonometric equations.", 22, true);
    row("Label1", 8, 67, 364, 23, QStringLiteral(u"Solving equations of the form a\u00B7f(n\u00B7\u03B8+k) = b."), 17, true, true);
    row("Label2", 8, 112, 174, 23, "Trigonometric function", 17);
    row("rbSin", 10, 144, 66, 29, " sin(x)");
    row("rbCos", 218, 144, 71, 29, " cos(x)");
    row("rbTan", 410, 144, 69, 29, " tan(x)");
    row("laUnit", 697, 146, 36, 25, "DEG", 18, true);
    row("rbCotan", 8, 178, 88, 29, " cotan(x)");
    row("rbSec", 218, 178, 69, 29, " sec(x)");
    row("rbCosec", 410, 178, 88, 29, " cosec(x)");
    row("Label3", 8, 224, 159, 23, "Equation parameters", 17);
    row("laA", 10, 264, 9, 25, "a");
    row("edA", 35, 260, 106, 33, "1");
    row("laB", 218, 264, 11, 25, "b");
    row("edB", 243, 260, 106, 33, "");
    row("laN", 410, 264, 10, 25, "n");
    row("edN", 435, 260, 106, 33, "1");
    row("laK", 602, 264, 9, 25, "k");
    row("edK", 627, 260, 106, 33, "0");
    row("laInterval", 10, 312, 186, 23, QStringLiteral(u"Solution interval [\u03B8\u2081; \u03B8\u2082]"), 17);
    row("laThetaMin", 10, 352, 21, 25, QStringLiteral(u"\u03B8\u2081"));
    row("edThetaMin", 35, 348, 106, 33, "0");
    row("laUThetaMin", 147, 352, 7, 25, QStringLiteral(u"\u00B0"));
    row("laThetaMax", 218, 352, 21, 25, QStringLiteral(u"\u03B8\u2082"));
    row("edThetaMax", 243, 348, 106, 33, "360");
    row("laUThetaMax", 355, 352, 7, 25, QStringLiteral(u"\u00B0"));
    row("btPi", 639, 348, 40, 33, QStringLiteral(u"\u03C0"));
    row("btSquareroot", 693, 348, 40, 33, QStringLiteral(u"\u221A"));
    row("Label14", 8, 400, 79, 23, "Solutions:", 17, true);
    row("Label6", 10, 440, 135, 25, "Principal solution");
    row("Label8", 218, 440, 135, 25, "Interval solutions");
    row("edPSolution", 10, 468, 131, 33, "");
    row("edISolutions", 218, 468, 515, 33, "");
    row("btSolve", 639, 520, 94, 33, "Solve");
    // clang-format on
  }

  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    auto* c = w->findChild<QWidget*>(name);
    QVERIFY(c);
    QCOMPARE(c->geometry(), geometry);
    QCOMPARE(c->font().pixelSize(), pixels);
    QCOMPARE(c->font().bold(), bold);
    QCOMPARE(c->font().underline(), underline);
    if (auto* l = qobject_cast<QLabel*>(c)) QCOMPARE(l->text(), text);
    if (auto* b = qobject_cast<QAbstractButton*>(c)) QCOMPARE(b->text(), text);
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
      QCOMPARE(e->text(), text);
      const bool result =
          name.endsWith(QLatin1String("Solution")) || name.endsWith(QLatin1String("Solutions"));
      QCOMPARE(e->isReadOnly(), result);
      QCOMPARE(bool(e->alignment() & Qt::AlignRight), !result);
    }
    // Every caption fits its box in the chosen typeface.
    if (auto* l = qobject_cast<QLabel*>(c))
      QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= geometry.width(),
               qPrintable(l->text()));
  }

  void menus() {
    const QList<QAction*> top = w->mMenu->actions();
    QCOMPARE(top.size(), 4);
    QCOMPARE(Shown(top[0]->text()), QStringLiteral("File"));
    QCOMPARE(Shown(top[1]->text()), QStringLiteral("Options"));
    QCOMPARE(Shown(top[2]->text()), QStringLiteral("View"));
    QCOMPARE(Shown(top[3]->text()), QStringLiteral("Help"));
    QCOMPARE(Shown(w->mFileExit->text()), QStringLiteral("Exit"));
    QCOMPARE(Shown(w->mOptionsRad->text()), QStringLiteral("Angles in radians"));
    QCOMPARE(Shown(w->mOptionsPrecision->title()), QStringLiteral("Results precision"));
    QCOMPARE(Shown(w->mOptionsPrecision0->text()), QStringLiteral("integer"));
    QCOMPARE(Shown(w->mOptionsPrecision1->text()), QStringLiteral("1 decimal digit"));
    QCOMPARE(Shown(w->mOptionsPrecision2->text()), QStringLiteral("2 decimal digits"));
    QCOMPARE(Shown(w->mOptionsPrecision3->text()), QStringLiteral("3 decimal digit"));
    QCOMPARE(Shown(w->mViewGraph->text()), QStringLiteral("Solution graph"));
    QCOMPARE(Shown(w->mViewExact->text()), QStringLiteral("Exact values"));
    QCOMPARE(w->mView->actions().indexOf(w->mViewExact),
             w->mView->actions().indexOf(w->mViewGraph) + 1);
    QVERIFY(w->mViewExact->isCheckable() && !w->mViewExact->isChecked());
    QCOMPARE(Shown(w->mViewCheck->text()), QStringLiteral(u"Check my answer\u2026"));
    QCOMPARE(Shown(w->mHelpHelp->text()), QStringLiteral("Help"));
    QCOMPARE(Shown(w->mHelpAbout->text()), QStringLiteral("About"));
    // Each menu and item has an Alt letter of its own within its menu; only
    // Exit (Ctrl+Q) and Help (F1) have a shortcut key.
    QList<QList<QAction*>> menus = {top};
    for (QMenu* m : {w->mFile, w->mOptions, w->mOptionsPrecision, w->mView, w->mHelp})
      menus << m->actions();
    for (const QList<QAction*>& actions : menus) {
      QList<QKeySequence> letters;
      for (QAction* a : actions) {
        QVERIFY(!a->isSeparator());
        const QKeySequence letter = QKeySequence::mnemonic(a->text());
        QVERIFY2(!letter.isEmpty(), qPrintable(a->text()));
        QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
        letters << letter;
        const QKeySequence key = a == w->mFileExit   ? QKeySequence(Qt::CTRL | Qt::Key_Q)
                                 : a == w->mHelpHelp ? QKeySequence(Qt::Key_F1)
                                                     : QKeySequence();
        QCOMPARE(a->shortcut(), key);
      }
    }
  }

  void solveRightAfterStart() {
    Solve();
    QCOMPARE(dialogs->boxes.size(), 1);
    QCOMPARE(dialogs->boxes[0].title, QStringLiteral("Invalid data"));
    QCOMPARE(dialogs->boxes[0].text, QStringLiteral("Missing parameter b"));
    QCOMPARE(dialogs->boxes[0].icon, Dialogs::Icon::Error);
    QCOMPARE(Focused(), w->edB);
    QVERIFY(w->edPSolution->text().isEmpty() && w->edISolutions->text().isEmpty());
  }

  void requests_data() {
    QTest::addColumn<QString>("function");   // radio button's name
    QTest::addColumn<QStringList>("texts");  // a, b, n, k, theta1, theta2
    QTest::addColumn<bool>("radians");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("principal");
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("box");  // "title: text", or empty
    QTest::addColumn<QString>("focus");
    auto row = [](const char* name, const char* f, QStringList texts, bool radians, int precision,
                  QString principal, QString interval, QString box, QString focus) {
      QTest::newRow(name) << QString::fromLatin1(f) << texts << radians << precision << principal
                          << interval << box << focus;
    };
    row("sin 2,1 [0;360]", "rbSin", {"2", "1", "1", "0", "0", "360"}, false, 3, u"30\u00B0"_qs,
        u"30\u00B0 ; 150\u00B0"_qs, "", "");
    row("sin 2,1 n=-1", "rbSin", {"2", "1", "-1", "0", "0", "360"}, false, 3, u"-30\u00B0"_qs,
        u"210\u00B0 ; 330\u00B0"_qs, "", "");
    row("sin 1,0 [0;360]", "rbSin", {"1", "0", "1", "0", "0", "360"}, false, 3, u"0\u00B0"_qs,
        u"0\u00B0 ; 180\u00B0 ; 360\u00B0"_qs, "", "");
    row("sin 1,0.5 radians 0 decimals", "rbSin", {"1", "0.5", "1", "0", "0", u"2\u03C0"_qs}, true,
        0, "1", "1 ; 3", "", "");
    row("tan 1,1 2 decimals", "rbTan", {"1", "1", "1", "0", "0", "360"}, false, 2, u"45\u00B0"_qs,
        u"45\u00B0 ; 225\u00B0"_qs, "", "");
    row("cosec 1,-2 1 decimal", "rbCosec", {"1", "-2", "1", "0", "0", "360"}, false, 1,
        u"-30\u00B0"_qs, u"210\u00B0 ; 330\u00B0"_qs, "", "");
    row("sec 1,2 symbolic k", "rbSec", {"1", "2", "1", u"\u03C0/3"_qs, "0", "360"}, false, 3,
        u"58.953\u00B0"_qs, u"58.953\u00B0 ; 298.953\u00B0"_qs, "", "");
    row("sin 1,2 no solution", "rbSin", {"1", "2", "1", "0", "0", "360"}, false, 3, "", "",
        "Trigonometric equations: This equation has no solution!", "");
    row("a empty", "rbSin", {"", "1", "1", "0", "0", "360"}, false, 3, "", "",
        "Invalid data: Missing parameter a", "edA");
    row("theta2 empty", "rbCos", {"1", "1", "1", "0", "0", ""}, false, 3, "", "",
        u"Invalid data: Missing parameter \u03B8\u2082"_qs, "edThetaMax");
    row("theta1 360 theta2 2pi", "rbSin", {"1", "1", "1", "0", "360", u"2\u03C0"_qs}, false, 3, "",
        "", "Invalid data: Invalid interval values", "edThetaMax");
    row("a 2pi3 b abc", "rbSin", {u"2\u03C03"_qs, "abc", "1", "0", "0", "360"}, false, 3, "", "",
        "Invalid data: Unsupported parameter value", "edA");
    // Texts as students write them.
    row("b 1/2", "rbSin", {"1", "1/2", "1", "0", "0", "360"}, false, 3, u"30\u00B0"_qs,
        u"30\u00B0 ; 150\u00B0"_qs, "", "");
    row("b -1/2 with U+2212", "rbSin", {"1", u"\u22121/2"_qs, "1", "0", "0", "360"}, false, 3,
        u"-30\u00B0"_qs, u"210\u00B0 ; 330\u00B0"_qs, "", "");
    row("b 2/3", "rbSin", {"1", "2/3", "1", "0", "0", "360"}, false, 3, u"41.81\u00B0"_qs,
        u"41.81\u00B0 ; 138.19\u00B0"_qs, "", "");
    row("k 11pi/6 radians", "rbSin", {"1", "0.5", "1", u"11\u03C0/6"_qs, "0", u"2\u03C0"_qs}, true,
        3, "-5.236", "1.047 ; 3.142", "", "");
    row("a sqrt12", "rbCos", {u"\u221A12"_qs, "3", "1", "0", "0", "360"}, false, 3, u"30\u00B0"_qs,
        u"30\u00B0 ; 330\u00B0"_qs, "", "");
    row("b sqrt(3)/2 typed", "rbSin", {"1", "sqrt(3)/2", "1", "0", "0", "360"}, false, 3,
        u"60\u00B0"_qs, u"60\u00B0 ; 120\u00B0"_qs, "", "");
    row("k -pi/6 typed radians", "rbSin", {"1", "0.5", "1", "-pi/6", "0", u"2\u03C0"_qs}, true, 3,
        "1.047", "1.047 ; 3.142", "", "");
    row("k 30 degree sign", "rbSin", {"2", "1", "1", u"30\u00B0"_qs, "0", "360"}, false, 3,
        u"0\u00B0"_qs, u"0\u00B0 ; 120\u00B0 ; 360\u00B0"_qs, "", "");
    row("b 1,5 not a number", "rbSin", {"1", "1,5", "1", "0", "0", "360"}, false, 3, "", "",
        u"Invalid data: b: \"1,5\" is not a number. Write decimals with \".\" or a form such as "
        u"1/2, \u221A3/2 or 2\u03C0/3."_qs,
        "edB");
    row("k degree sign in radians", "rbSin", {"1", "1", "1", u"30\u00B0"_qs, "0", "1"}, true, 3, "",
        "",
        u"Invalid data: k: \"30\u00B0\" is in degrees, but the unit is radians. Write the angle in "
        u"radians or switch to degrees."_qs,
        "edK");
    row("theta2 1e9", "rbSin", {"2", "1", "1", "0", "0", "1e9"}, false, 3, u"30\u00B0"_qs,
        "Too many solutions to list", "", "");
    row("theta2 inf", "rbSin", {"2", "1", "1", "0", "0", "inf"}, false, 3, u"30\u00B0"_qs,
        "Interval too far from 0", "", "");
  }

  void requests() {
    QFETCH(QString, function);
    QFETCH(QStringList, texts);
    QFETCH(bool, radians);
    QFETCH(int, precision);
    QFETCH(QString, principal);
    QFETCH(QString, interval);
    QFETCH(QString, box);
    QFETCH(QString, focus);
    auto* rb = w->findChild<QRadioButton*>(function);
    QVERIFY(rb);
    QTest::mouseClick(rb, Qt::LeftButton);
    QVERIFY(rb->isChecked());
    if (radians) w->mOptionsRad->trigger();
    QAction* items[] = {w->mOptionsPrecision0, w->mOptionsPrecision1, w->mOptionsPrecision2,
                        w->mOptionsPrecision3};
    items[precision]->trigger();
    FieldEdit* fields[] = {w->edA, w->edB, w->edN, w->edK, w->edThetaMin, w->edThetaMax};
    for (int i = 0; i < 6; ++i) Type(fields[i], texts[i]);
    w->edPSolution->setText(QStringLiteral("stale"));
    Solve();
    QCOMPARE(w->edPSolution->text(), principal);
    QCOMPARE(w->edISolutions->text(), interval);
    if (box.isEmpty()) {
      QVERIFY(dialogs->boxes.isEmpty());
    } else {
      QCOMPARE(dialogs->boxes.size(), 1);
      QCOMPARE(dialogs->boxes[0].title + ": " + dialogs->boxes[0].text, box);
      QCOMPARE(dialogs->boxes[0].icon, box.startsWith(QLatin1String("Invalid"))
                                           ? Dialogs::Icon::Error
                                           : Dialogs::Icon::Information);
    }
    if (!focus.isEmpty()) QCOMPARE(Focused()->objectName(), focus);
  }

  // View > Exact values writes the two result fields of an exact request in
  // exact form, at once and at the next solve; unchecked, or for a request
  // that is not exact, they read as the request wrote them.
  void exactValues() {
    FieldEdit* fields[] = {w->edA, w->edB, w->edN, w->edK, w->edThetaMin, w->edThetaMax};
    auto solve = [&](const QStringList& texts) {
      for (int i = 0; i < 6; ++i) Type(fields[i], texts[i]);
      Solve();
    };
    solve({"1", "0.5", "3", "10", "0", "180"});
    QCOMPARE(w->edPSolution->text(), u"6.667\u00B0"_qs);
    QCOMPARE(w->edISolutions->text(),
             u"6.667\u00B0 ; 46.667\u00B0 ; 126.667\u00B0 ; 166.667\u00B0"_qs);
    w->mViewExact->trigger();
    QVERIFY(w->mViewExact->isChecked());
    QCOMPARE(w->edPSolution->text(), u"20/3\u00B0"_qs);
    QCOMPARE(w->edISolutions->text(), u"20/3\u00B0 ; 140/3\u00B0 ; 380/3\u00B0 ; 500/3\u00B0"_qs);
    // Whole and decimal degrees as at the precision.
    solve({"1", "0.5", "4", "0", "0", "100"});
    QCOMPARE(w->edPSolution->text(), u"7.5\u00B0"_qs);
    QCOMPARE(w->edISolutions->text(), u"7.5\u00B0 ; 37.5\u00B0 ; 97.5\u00B0"_qs);
    // Not exact: as ever.
    solve({"1", "0.3", "1", "0", "0", "360"});
    QCOMPARE(w->edISolutions->text(), u"17.458\u00B0 ; 162.542\u00B0"_qs);
    w->mOptionsRad->trigger();
    solve({"2", "1", "1", "0", "0", "2π"});
    QCOMPARE(w->edPSolution->text(), u"\u03C0/6"_qs);
    QCOMPARE(w->edISolutions->text(), u"\u03C0/6 ; 5\u03C0/6"_qs);
    w->mViewExact->trigger();
    QVERIFY(!w->mViewExact->isChecked());
    QCOMPARE(w->edPSolution->text(), QStringLiteral("0.524"));
    QCOMPARE(w->edISolutions->text(), QStringLiteral("0.524 ; 2.618"));
    // After an input error the fields stay empty whatever the item.
    Type(w->edB, QString());
    Solve();
    dialogs->boxes.clear();
    w->mViewExact->trigger();
    QVERIFY(w->edPSolution->text().isEmpty() && w->edISolutions->text().isEmpty());
  }

  // File › Type equation…, above Exit: the line is read as it is typed; OK
  // sets the function, the unit and a, b, n, k and solves, the interval keeps
  // its texts; Cancel changes nothing.
  void equationDialog() {
    QCOMPARE(w->mFile->actions().indexOf(w->mFileEquation) + 1,
             w->mFile->actions().indexOf(w->mFileExit));
    Type(w->edThetaMin, "-90");
    Type(w->edThetaMax, "90");
    auto open = [this] {
      w->mFileEquation->trigger();
      EquationDialog* d = w->EquationEntry();
      return d && d->isVisible() ? d : nullptr;
    };
    EquationDialog* d = open();
    QVERIFY(d);
    QCOMPARE(d->Reading()->text(), QStringLiteral(u"Type the equation as the book prints it, such "
                                                  u"as 2sin(3\u03B8 + 30\u00B0) = 1"));
    QVERIFY(!d->OkButton()->isEnabled());
    QTest::keyClicks(d->Line(), QStringLiteral("2sn(x)=1"));
    QCOMPARE(d->Reading()->text(),
             QStringLiteral("Not understood at character 2: expected a function (sin, cos, tan, "
                            "cot, sec or csc)."));
    QVERIFY(!d->OkButton()->isEnabled());
    d->Line()->setText(QStringLiteral(u"2cos(2x) = 1"));
    QCOMPARE(d->Reading()->text(), QStringLiteral(u"a = 2, cos, n = 2, k = 0\u00B0, b = 1"));
    QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    QTRY_VERIFY(!w->EquationEntry());
    QVERIFY(w->rbCos->isChecked());
    QCOMPARE(w->edA->text(), QStringLiteral("2"));
    QCOMPARE(w->edB->text(), QStringLiteral("1"));
    QCOMPARE(w->edN->text(), QStringLiteral("2"));
    QCOMPARE(w->edK->text(), QStringLiteral("0"));
    QCOMPARE(w->edThetaMin->text(), QStringLiteral("-90"));
    QCOMPARE(w->edThetaMax->text(), QStringLiteral("90"));
    QCOMPARE(w->edPSolution->text(), QStringLiteral(u"30\u00B0"));
    QCOMPARE(w->edISolutions->text(), QStringLiteral(u"-30\u00B0 ; 30\u00B0"));

    // A π sets radians; the interval goes back to one turn in radians, as
    // Options › Angles does (the old [-90; 90] would be read as radians).
    d = open();
    QVERIFY(d);
    d->Line()->setText(QStringLiteral(u"sin(\u03B8/2 - \u03C0/4) = 1/2"));
    QCOMPARE(d->Reading()->text(),
             QStringLiteral(u"a = 1, sin, n = 1/2, k = -\u03C0/4, b = 1/2, in radians"));
    QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    QTRY_VERIFY(!w->EquationEntry());
    QVERIFY(w->rbSin->isChecked());
    QVERIFY(w->mOptionsRad->isChecked());
    QCOMPARE(w->laUnit->text(), QStringLiteral("RAD"));
    QCOMPARE(w->edN->text(), QStringLiteral("1/2"));
    QCOMPARE(w->edK->text(), QStringLiteral(u"-\u03C0/4"));
    QCOMPARE(w->edThetaMin->text(), QStringLiteral("0"));
    QCOMPARE(w->edThetaMax->text(), QStringLiteral(u"2\u03C0"));
    QCOMPARE(w->edPSolution->text(), QStringLiteral("2.618"));   // 5π/6
    QCOMPARE(w->edISolutions->text(), QStringLiteral("2.618"));  // within [0; 2π]
    // A line in the unit on show keeps the interval as typed.
    Type(w->edThetaMax, QStringLiteral(u"4\u03C0"));
    d = open();
    QVERIFY(d);
    d->Line()->setText(QStringLiteral(u"sin(x + \u03C0/6) = 1/2"));
    QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    QTRY_VERIFY(!w->EquationEntry());
    QCOMPARE(w->edThetaMax->text(), QStringLiteral(u"4\u03C0"));
    QVERIFY(dialogs->boxes.isEmpty());

    // An interval on the line takes the bounds' place, its open end marked
    // in the bound's text: 2π is left out.
    d = open();
    QVERIFY(d);
    d->Line()->setText(QStringLiteral(u"sin x = 0, 0 \u2264 x < 2\u03C0"));
    QCOMPARE(d->Reading()->text(), QStringLiteral(u"a = 1, sin, n = 1, k = 0, b = 0, \u03B8 in "
                                                  u"[0; 2\u03C0), in radians"));
    QTest::mouseClick(d->OkButton(), Qt::LeftButton);
    QTRY_VERIFY(!w->EquationEntry());
    QCOMPARE(w->edThetaMin->text(), QStringLiteral("0"));
    QCOMPARE(w->edThetaMax->text(), QStringLiteral(u"2\u03C0)"));
    QCOMPARE(w->edISolutions->text(), QStringLiteral("0 ; 3.142"));

    // Cancel leaves the window as it was.
    d = open();
    QVERIFY(d);
    d->Line()->setText(QStringLiteral("3tan(x) = 3"));
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(!w->EquationEntry());
    QVERIFY(w->rbSin->isChecked());
    QCOMPARE(w->edA->text(), QStringLiteral("1"));
  }

  void faultReportAndRecovery() {
    Type(w->edB, "1");
    Type(w->edN, "00");
    w->edPSolution->setText(QStringLiteral("stale"));
    Solve();
    QCOMPARE(dialogs->boxes.size(), 1);
    const auto& report = dialogs->boxes[0];
    QVERIFY(report.fault);
    QCOMPARE(report.title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCOMPARE(report.text,
             QStringLiteral("Floating point division by zero.\r\n\r\nPress OK to ignore and risk "
                            "data corruption.\r\nPress Abort to kill the program."));
    QVERIFY(w->edPSolution->text().isEmpty() && w->edISolutions->text().isEmpty());
    // After OK the window works on.
    Type(w->edN, "1");
    Solve();
    QCOMPARE(w->edPSolution->text(), QStringLiteral(u"90\u00B0"));
    // A text that is not a number is an input error of its field, not a fault.
    Type(w->edK, "abc");
    Solve();
    QCOMPARE(dialogs->boxes.size(), 2);
    QVERIFY(!dialogs->boxes[1].fault);
    QCOMPARE(dialogs->boxes[1].title, QStringLiteral("Invalid data"));
    QCOMPARE(dialogs->boxes[1].text,
             QStringLiteral(u"k: \"abc\" is not a number. Write decimals with \".\" or a form "
                            u"such as 1/2, \u221A3/2 or 2\u03C0/3."));
    QCOMPARE(Focused()->objectName(), QStringLiteral("edK"));
  }

  // A huge text that is not a number: the message quotes its two ends only.
  void inputErrorShortensAHugeText() {
    Type(w->edB, "1");
    w->edK->setText(QString(10000, u'x') + QString(20000, u'y'));
    Solve();
    QCOMPARE(dialogs->boxes.size(), 1);
    QVERIFY(dialogs->boxes[0].text.startsWith(QStringLiteral("k: \"%1\u2026%2\" is not a number.")
                                                  .arg(QString(100, u'x'), QString(100, u'y'))));
  }

  // A paste into a parameter field is cut at 32,767 characters; the result
  // fields take any length.
  void fieldLengthLimits() {
    const QString huge(100000, u'8');
    for (FieldEdit* e : {w->edA, w->edB, w->edN, w->edK, w->edThetaMin, w->edThetaMax}) {
      QApplication::clipboard()->setText(huge);
      e->clear();
      e->setFocus();
      QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(e->text().size(), 32767);
    }
    for (FieldEdit* e : {w->edPSolution, w->edISolutions}) {
      e->setText(huge);
      QCOMPARE(e->text().size(), huge.size());
    }
  }

  void faultWhileListingKeepsPartialList() {
    Type(w->edB, "0.5");
    Type(w->edThetaMin, "9223372036854000");
    Type(w->edThetaMax, "9223372036856000");
    Solve();
    QCOMPARE(dialogs->boxes.size(), 1);
    QVERIFY(dialogs->boxes[0].text.startsWith(QStringLiteral("Invalid floating point operation.")));
    QCOMPARE(w->edPSolution->text(), QStringLiteral(u"30\u00B0"));
    QVERIFY(w->edISolutions->text().endsWith(QStringLiteral(" ; ")));
  }

  void abortEndsProgramWithExitCodeZero() {
    const ChildRun run = RunChild("abort");
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("before"));
    QVERIFY(!run.out.contains("after"));
  }

  // The separators come from the user's locale when the window starts.
  void separatorsFromTheLocale() {
    const ChildRun german = RunChild("separators", "de_DE.UTF-8");
    QVERIFY(german.finished);
    QCOMPARE(german.out, QByteArray("[,][.]\n19,471\xC2\xB0\n"));
    const ChildRun french = RunChild("separators", "fr_FR.UTF-8");
    QVERIFY(french.out.startsWith("[,][ ]\n"));  // narrow no-break space: a blank
  }

  // A change of the regional settings is read at once: the next request
  // takes and writes numbers in the new format.
  void localeChangeRereadsSeparators() {
    w->SetNumberFormatSource([] { return quelmar::NumberFormat{',', '.'}; });
    QCOMPARE(w->Format().decimalSeparator, '.');  // the tests run under the C locale
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(w.get(), &change);
    QCOMPARE(w->Format().decimalSeparator, ',');
    QCOMPARE(w->Format().thousandsSeparator, '.');
    Type(w->edA, "1,5");
    Type(w->edB, "0,5");
    Solve();
    QCOMPARE(w->edPSolution->text(), QStringLiteral(u"19,471\u00B0"));
  }

  void longListIsNotCut() {
    Type(w->edB, "0.5");
    Type(w->edThetaMin, "10");
    Type(w->edThetaMax, "1800010");  // 5,000 turns: 10,000 solutions
    Solve();
    const QString list = w->edISolutions->text();
    QVERIFY(list.size() > 32767);
    QCOMPARE(list.count(QStringLiteral(" ; ")), 9999);
    QVERIFY(list.endsWith(QStringLiteral(u" ; 1799790\u00B0")));
  }

  // After a solve both result fields show their first characters.
  void resultFieldsShowTheirStart() {
    Type(w->edB, "0.5");
    Type(w->edK, "-1234567890123.46");
    Type(w->edThetaMax, "3600");
    Solve();
    QCOMPARE(w->edPSolution->text(), QStringLiteral(u"1234567890153.46\u00B0"));
    QVERIFY(w->edISolutions->text().count(QStringLiteral(" ; ")) > 10);
    for (FieldEdit* e : {w->edPSolution, w->edISolutions}) {
      QVERIFY2(QFontMetrics(e->font()).horizontalAdvance(e->text()) > e->width(),
               qPrintable(e->objectName()));  // longer than the field
      QCOMPARE(e->cursorPosition(), 0);
      QVERIFY(!e->hasSelectedText());
    }
  }

  // Solve is the default button: Enter on it solves, like Space, and so
  // does Enter in any parameter field, whose text is then selected.
  void enterOnSolve() {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      dialogs->boxes.clear();
      w->btSolve->setFocus(Qt::TabFocusReason);
      QTest::keyClick(w->btSolve, key);
      QCOMPARE(dialogs->boxes.size(), 1);
      QCOMPARE(dialogs->boxes[0].text, QStringLiteral("Missing parameter b"));
    }
    QVERIFY(w->btSolve->isDefault());
    w->edB->setText(QStringLiteral("0.5"));
    for (FieldEdit* field : {w->edA, w->edB, w->edN, w->edK, w->edThetaMin, w->edThetaMax}) {
      dialogs->boxes.clear();
      w->edPSolution->clear();
      field->setFocus(Qt::OtherFocusReason);
      field->deselect();
      QTest::keyClick(field, Qt::Key_Return);
      QVERIFY(dialogs->boxes.isEmpty());
      QCOMPARE(w->edPSolution->text(), QStringLiteral(u"30\u00B0"));
      QCOMPARE(Focused(), field);
      QCOMPARE(field->selectedText(), field->text());
    }
  }

  // Only the window's first activation selects the focused field's text;
  // coming back from another window leaves what the user was editing alone.
  void laterActivationKeepsTheCaret() {
    QCOMPARE(w->edA->selectedText(), QStringLiteral("1"));  // the first activation
    Type(w->edB, "123");
    w->edB->setCursorPosition(1);
    QVERIFY(!w->edB->hasSelectedText());
    help->show();
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help.get()));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(Focused(), w->edB);
    QVERIFY(!w->edB->hasSelectedText());
    QCOMPARE(w->edB->cursorPosition(), 1);
    // Nor does the release of the Enter that closed a message box, which
    // arrives in the field that gets the focus back.
    QTest::keyRelease(w->edB, Qt::Key_Return);
    QVERIFY(!w->edB->hasSelectedText());
    QCOMPARE(w->edB->cursorPosition(), 1);
  }

  // Tooltips, also the accessible descriptions: what each parameter field
  // accepts, with the decimal separator and angle unit in use.
  void hints() {
    const QString number = QStringLiteral(
        u": a decimal number (such as 1.5), a fraction such as 1/2 or a form such as \u221A3/2 "
        u"or -2\u03C0/3");
    const QString degrees = QStringLiteral(
        u", in degrees: a number of degrees such as 30, -45 or 22.5, with or "
        u"without \u00B0");
    const QString radians = QStringLiteral(
        u", in radians: a decimal number (such as 0.5) or a form such as \u03C0/6, 2\u03C0/3 or "
        u"-\u03C0/4");
    auto check = [](QWidget* widget, const QString& hint) {
      QCOMPARE(widget->toolTip(), hint);
      QCOMPARE(widget->accessibleDescription(), hint);
    };
    check(w->edA, QStringLiteral("Coefficient a") + number);
    check(w->edB, QStringLiteral("Right-hand side b") + number);
    check(w->edN, QStringLiteral(u"Factor n of \u03B8") + number);
    check(w->edK, QStringLiteral(u"Angle k added to n\u00B7\u03B8") + degrees);
    // The bounds say how an open end is written.
    const QString openStart = QStringLiteral("; \"(0\" leaves a solution on it out");
    const QString openEnd = QStringLiteral("; \"360)\" leaves a solution on it out");
    check(w->edThetaMin, QStringLiteral(u"Interval start \u03B8\u2081") + degrees + openStart);
    check(w->edThetaMax, QStringLiteral(u"Interval end \u03B8\u2082") + degrees + openEnd);
    check(w->btPi, QStringLiteral(u"Appends \u03C0 to the end of the field last clicked"));
    check(w->btSquareroot, QStringLiteral(u"Appends \u221A to the end of the field last clicked"));
    // The angles' samples follow the unit.
    w->mOptionsRad->trigger();
    check(w->edThetaMin, QStringLiteral(u"Interval start \u03B8\u2081") + radians + openStart);
    check(w->edK, QStringLiteral(u"Angle k added to n\u00B7\u03B8") + radians);
    check(w->edA, QStringLiteral("Coefficient a") + number);
    w->mOptionsRad->trigger();
    check(w->edThetaMax, QStringLiteral(u"Interval end \u03B8\u2082") + degrees + openEnd);
    // The sample decimal follows the locale.
    const ChildRun german = RunChild("hint", "de_DE.UTF-8");
    QVERIFY(german.finished);
    QCOMPARE(QString::fromUtf8(german.out),
             QStringLiteral("Coefficient a") + QString(number).replace("1.5", "1,5") + "\n");
  }

  // Qt's own command-line options reach neither the caption nor the layout.
  void noCommandLineArguments() {
    const ChildRun run = RunChild("arguments", "C.UTF-8",
                                  {"-qwindowtitle", "Hello", "-reverse", "-style", "windows"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("Basic trigonometric equations\nleft to right\n"
                                 "fusion\n1 argument\n"));
  }

  // The program names its desktop entry, so that a Wayland shell shows the
  // entry's name and icon for its windows.
  void desktopIdentity() {
    const ChildRun run = RunChild("identity", "C.UTF-8", {});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray("org.quelmar.Quelmar\n"));
  }

  // Tab goes the way the window reads: the checked function button, the
  // six fields, the symbol buttons, Solve, then the results (reached to be
  // read, selected and copied), and round again.
  void tabOrder() {
    const QWidget* forward[] = {w->edB,         w->edN,          w->edK,          w->edThetaMin,
                                w->edThetaMax,  w->btPi,         w->btSquareroot, w->btSolve,
                                w->edPSolution, w->edISolutions, w->rbSin,        w->edA};
    for (const QWidget* expected : forward) {
      QTest::keyClick(Focused(), Qt::Key_Tab);
      QCOMPARE(Focused(), expected);
    }
    // The checked radio button is the group's only stop.
    QTest::mouseClick(w->rbTan, Qt::LeftButton);
    QVERIFY(w->rbTan->isChecked());
    w->edISolutions->setFocus(Qt::OtherFocusReason);
    for (const QWidget* expected :
         {static_cast<QWidget*>(w->rbTan), static_cast<QWidget*>(w->edA)}) {
      QTest::keyClick(Focused(), Qt::Key_Tab);
      QCOMPARE(Focused(), expected);
    }
    const QWidget* backward[] = {w->rbTan,        w->edISolutions, w->edPSolution, w->btSolve,
                                 w->btSquareroot, w->btPi,         w->edThetaMax};
    for (const QWidget* expected : backward) {
      QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(Focused(), expected);
    }
  }

  void fieldSelection() {
    w->edB->setText(QStringLiteral("0.5"));  // Enter solves, and the focus stays
    w->edK->setText(QStringLiteral("123"));
    // Tab into a field selects its whole text, caret at the end.
    w->edN->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w->edN, Qt::Key_Tab);
    QCOMPARE(Focused(), w->edK);
    QCOMPARE(w->edK->selectedText(), QStringLiteral("123"));
    QCOMPARE(w->edK->cursorPosition(), 3);
    // The first click into a field selects all at its release...
    w->edThetaMax->setText(QStringLiteral("360"));
    QTest::mousePress(w->edThetaMax, Qt::LeftButton, {}, QPoint(10, 16));
    QVERIFY(w->edThetaMax->selectedText().isEmpty());
    QTest::mouseRelease(w->edThetaMax, Qt::LeftButton, {}, QPoint(10, 16));
    QCOMPARE(w->edThetaMax->selectedText(), QStringLiteral("360"));
    // ... a second click places the caret.
    QTest::mouseClick(w->edThetaMax, Qt::LeftButton, {}, QPoint(100, 16));
    QVERIFY(w->edThetaMax->selectedText().isEmpty());
    // The focus coming back from a menu or popup leaves the caret where it was.
    QFocusEvent fromPopup(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(w->edThetaMax, &fromPopup);
    QVERIFY(w->edThetaMax->selectedText().isEmpty());
    // A held Enter sends repeated releases and presses: they select nothing ...
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w->edThetaMax, &press);
    QApplication::sendEvent(w->edThetaMax, &repeatRelease);
    QApplication::sendEvent(w->edThetaMax, &repeatPress);
    QVERIFY(w->edThetaMax->selectedText().isEmpty());
    // ... the release of Enter in a field selects its text again.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w->edThetaMax, &release);
    QCOMPARE(w->edThetaMax->selectedText(), QStringLiteral("360"));
    w->edThetaMax->deselect();
    QTest::keyClick(w->edThetaMax, Qt::Key_Return);
    QCOMPARE(w->edThetaMax->selectedText(), QStringLiteral("360"));
    // Result fields too, though Tab never reaches them.
    w->edPSolution->setText(QStringLiteral(u"30\u00B0"));
    QTest::mouseClick(w->edPSolution, Qt::LeftButton);
    QCOMPARE(w->edPSolution->selectedText(), QStringLiteral(u"30\u00B0"));
  }

  void functionButtons() {
    QTest::mouseClick(w->rbCos, Qt::LeftButton);
    QCOMPARE(w->State().sFunction, std::string("cos"));
    // The handler of the button that is cleared changes nothing.
    QTest::mouseClick(w->rbSin, Qt::LeftButton);
    QCOMPARE(w->State().sFunction, std::string("sin"));
    QTest::mouseClick(w->rbSin, Qt::LeftButton);
    QVERIFY(w->rbSin->isChecked());
    QCOMPARE(w->State().sFunction, std::string("sin"));
    // A change of function leaves the results on show.
    Type(w->edB, "0.5");
    Solve();
    QTest::mouseClick(w->rbCotan, Qt::LeftButton);
    QCOMPARE(w->State().sFunction, std::string("cotan"));
    QCOMPARE(w->edISolutions->text(), QStringLiteral(u"30\u00B0 ; 150\u00B0"));
  }

  void angleMode() {
    Type(w->edB, "0.5");
    Type(w->edK, "45");
    Type(w->edThetaMin, "-100");
    Solve();
    const QString shown = w->edISolutions->text();
    w->mOptionsRad->trigger();
    QVERIFY(w->mOptionsRad->isChecked());
    QCOMPARE(w->laUnit->text(), QStringLiteral("RAD"));
    QVERIFY(!w->laUThetaMin->isVisible() && !w->laUThetaMax->isVisible());
    QCOMPARE(w->edThetaMin->text(), QStringLiteral("0"));
    QCOMPARE(w->edThetaMax->text(), QStringLiteral(u"2\u03C0"));
    QCOMPARE(w->edK->text(), QStringLiteral("45"));  // k is not converted
    QCOMPARE(w->edISolutions->text(), shown);        // results keep their unit
    w->mOptionsRad->trigger();
    QVERIFY(!w->mOptionsRad->isChecked());
    QCOMPARE(w->laUnit->text(), QStringLiteral("DEG"));
    QVERIFY(w->laUThetaMin->isVisible() && w->laUThetaMax->isVisible());
    QCOMPARE(w->edThetaMin->text(), QStringLiteral("0"));
    QCOMPARE(w->edThetaMax->text(), QStringLiteral("360"));
  }

  // A bound that looks written in the other unit gets a line beside the
  // results, which stay as they are; a request without gets none.
  void boundInTheOtherUnit() {
    QVERIFY(!w->laBoundHint->isVisibleTo(w.get()));
    Type(w->edB, "0.5");
    Type(w->edThetaMax, QStringLiteral(u"2\u03C0"));
    Solve();
    QCOMPARE(w->edISolutions->text(), QStringLiteral("No solution"));
    QVERIFY(w->laBoundHint->isVisibleTo(w.get()));
    QCOMPARE(w->laBoundHint->text(),
             QStringLiteral(u"\u03B8\u2082 = 2\u03C0 is 6.283\u00B0 here; radians?"));
    QVERIFY(w->btSolve->accessibleDescription().endsWith(w->laBoundHint->text()));
    QVERIFY(QFontMetrics(w->laBoundHint->font()).horizontalAdvance(w->laBoundHint->text()) <=
            w->laBoundHint->width());
    Type(w->edThetaMax, "360");
    Solve();
    QVERIFY(!w->laBoundHint->isVisibleTo(w.get()));
    QCOMPARE(w->edISolutions->text(), QStringLiteral(u"30\u00B0 ; 150\u00B0"));
  }

  void precisionItems() {
    QAction* items[] = {w->mOptionsPrecision0, w->mOptionsPrecision1, w->mOptionsPrecision2,
                        w->mOptionsPrecision3};
    // Clicking the checked item keeps it checked: the items do not toggle themselves.
    w->mOptionsPrecision3->trigger();
    QVERIFY(w->mOptionsPrecision3->isChecked());
    for (int n : {1, 0, 2, 2, 3, 0}) {
      items[n]->trigger();
      QCOMPARE(w->State().iPrecision, n);
      for (int i = 0; i < 4; ++i) QCOMPARE(items[i]->isChecked(), i == n);
    }
    // Results on show are not reformatted: arcsin(1/3) is 19.471 degrees.
    Type(w->edA, "3");
    Type(w->edB, "1");
    Solve();
    QCOMPARE(w->edPSolution->text(), QStringLiteral(u"19\u00B0"));
    w->mOptionsPrecision3->trigger();
    QCOMPARE(w->edPSolution->text(), QStringLiteral(u"19\u00B0"));
    Solve();
    QCOMPARE(w->edPSolution->text(), QStringLiteral(u"19.471\u00B0"));
  }

  void symbolButtons() {
    // Before any click the target is field a.
    QTest::mouseClick(w->btPi, Qt::LeftButton);
    QCOMPARE(w->edA->text(), QStringLiteral(u"1\u03C0"));
    QCOMPARE(Focused(), w->edA);
    QCOMPARE(w->edA->selectedText(), QStringLiteral(u"1\u03C0"));
    // Click into b, Tab to n: the target stays b.
    QTest::mouseClick(w->edB, Qt::LeftButton);
    QTest::keyClick(w->edB, Qt::Key_Tab);
    QCOMPARE(Focused(), w->edN);
    QTest::mouseClick(w->btSquareroot, Qt::LeftButton);
    QCOMPARE(w->edB->text(), QStringLiteral(u"\u221A"));
    QCOMPARE(Focused(), w->edB);
    QCOMPARE(w->edB->selectedText(), QStringLiteral(u"\u221A"));
    // Caret in the middle, part selected: the symbol still goes to the end.
    w->edB->setText(QStringLiteral("123"));
    w->edB->setSelection(1, 1);
    QTest::mouseClick(w->btPi, Qt::LeftButton);
    QCOMPARE(w->edB->text(), QStringLiteral(u"123\u03C0"));
    // A result field never becomes the target.
    QTest::mouseClick(w->edISolutions, Qt::LeftButton);
    QTest::mouseClick(w->btPi, Qt::LeftButton);
    QCOMPARE(w->edB->text(), QStringLiteral(u"123\u03C0\u03C0"));
    // Emptied a, π, right arrow, "/3": π/3.
    QTest::mouseClick(w->edA, Qt::LeftButton);
    QTest::keyClick(w->edA, Qt::Key_Delete);
    QTest::mouseClick(w->btPi, Qt::LeftButton);
    QTest::keyClick(w->edA, Qt::Key_Right);
    QTest::keyClicks(w->edA, "/3");
    QCOMPARE(w->edA->text(), QStringLiteral(u"\u03C0/3"));
  }

  void helpWindow() {
    QCOMPARE(help->windowTitle(), QStringLiteral("\"Quelmar\" Help"));
    // Where a screen has room, it opens at 307, 163 at 836 x 515
    // (fitsTheScreen); the offscreen screen here, 800 wide, has not: it
    // takes the screen's width and moves onto it.
    QVERIFY(help->screen()->availableGeometry().contains(QRect(help->pos(), help->size())));
    QCOMPARE(help->y(), 163);
    help->show();
    help->resize(836, 515);
    QCOMPARE(help->edHelp->geometry(), QRect(8, 10, 820, 454));
    QCOMPARE(help->btClose->geometry(), QRect(734, 475, 94, 31));
    help->hide();
    QCOMPARE(help->btClose->text(), QStringLiteral("Close"));
    QCOMPARE(help->btClose->font().pixelSize(), 17);
    QCOMPARE(help->edHelp->font().pixelSize(), 15);
    const QFontMetrics mono(help->edHelp->font());  // a fixed-pitch typeface
    QCOMPARE(mono.horizontalAdvance(u'i'), mono.horizontalAdvance(u'W'));
    QVERIFY(help->edHelp->isReadOnly());
    QCOMPARE(help->edHelp->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(help->edHelp->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(help->edHelp->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!(help->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));

    w->mHelpHelp->trigger();
    QVERIFY(help->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(help.get()));
    QCOMPARE(Focused(), help->btClose);
    // Tab reaches the text, to scroll it from the keyboard, and comes back.
    QTest::keyClick(help->btClose, Qt::Key_Tab);
    QCOMPARE(Focused(), help->edHelp);
    QTest::keyClick(help->edHelp, Qt::Key_Tab);
    QCOMPARE(Focused(), help->btClose);
    w->mHelpHelp->trigger();
    QVERIFY(!help->isVisible());
    // Close hides it; shown again it comes back where it was left.
    w->mHelpHelp->trigger();
    help->move(400, 200);
    QTest::mouseClick(help->btClose, Qt::LeftButton);
    QVERIFY(!help->isVisible());
    w->mHelpHelp->trigger();
    QCOMPARE(help->pos(), QPoint(400, 200));
    help->close();  // the title-bar close hides too
    QVERIFY(!help->isVisible());
    QVERIFY(!help->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!help->testAttribute(Qt::WA_QuitOnClose));  // never keeps the program alive
  }

  // The help text is longer than its field: it scrolls, a vertical scroll
  // bar shows, and the last line can be brought into view.
  void helpTextScrolls() {
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help.get()));
    QCOMPARE(QFontInfo(help->edHelp->font()).family(), QStringLiteral("Liberation Mono"));
    QScrollBar* bar = help->edHelp->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    help->edHelp->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help->edHelp, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->maximum());
    QTextCursor end(help->edHelp->document());
    end.movePosition(QTextCursor::End);
    QVERIFY(help->edHelp->cursorRect(end).bottom() < help->edHelp->viewport()->height());
  }

  // A golden copy of the help text, line by line and on purpose: the text is
  // fixed and must not change unnoticed. It says what the program does now
  // (the fields' forms, the equation line, the graph, exact values, the
  // check and worksheets).
  void helpText() {
    const QStringList expected = {
        u"\"Quelmar\" is a math program that solves equations of the form a\u00B7f(n\u00B7\u03B8+k) = b for a given interval [\u03B8\u2081 ; \u03B8\u2082], with f being one of sin, cos, tan, cotan, sec, cosec."_qs,
        "",
        "The usage of the application is simple: Choose the function by selecting one of the 6 "
        "radio buttons, fill in the values for a, b, n and k, and push the \"Solve\" button. The "
        "program will determine and display the principal solution and the interval solutions of "
        "the equation with 0, 1, 2, or 3 decimal digits, and in either degrees or radians, "
        "depending on your selections in the \"Options\" menu.",
        "",
        u"Important: As \u03B8\u2081, \u03B8\u2082, and k are angles, you'll have to express them as either degrees or radians, depending on your options settings."_qs,
        "",
        u"Enter in any field solves too. Each field reads a decimal number in your regional format, a fraction such as 1/2, or a form such as 2\u03C0/3, 11\u03C0/6, -\u221A3/2 or 2\u221A3/3 (whole numbers of up to 9 digits), also typed as pi/6 or sqrt3/2; k, \u03B8\u2081 and \u03B8\u2082 may end in \u00B0 in degrees. The tooltip of each field says what it reads."_qs,
        "",
        "Symbol support:",
        "---------------",
        "",
        u"The application allows you to enter the symbols \u03C0 and \u221A in the equation parameter edit fields by clicking the corresponding button. Please, note the following:"_qs,
        "",
        "1. Before entering a symbol, you have to click into the edit field, where you want to "
        "insert it.",
        "2. After you have inserted a symbol, push the right arrow key to unselect it and move the "
        "cursor.",
        "",
        "More:",
        "-----",
        "",
        u"File \u203A Type equation\u2026 reads the whole equation as a book prints it, such as 2sin(3\u03B8+30\u00B0) = 1, sets the function, the unit and a, b, n, k from it, and solves."_qs,
        u"File \u203A New worksheet\u2026 makes a sheet of exercises and its memo for a class, as PDF, LaTeX, Markdown or JSON lines."_qs,
        u"View \u203A Solution graph draws the curve, the line y = b and the solutions, with the general solution and the steps above; its Unit circle tab draws the equation on the unit circle. The wheel, + and - zoom, a drag or the arrow keys pan, 0 returns to the interval."_qs,
        u"View \u203A Exact values writes the results of an exact equation in exact form, such as \u03C0/6 ; 5\u03C0/6."_qs,
        u"View \u203A Check my answer\u2026 judges an answer worked by hand: a general solution such as 30\u00B0 + 360\u00B0k or 150\u00B0 + 360\u00B0k, the solutions in the interval, or \"no solution\", and says why."_qs,
    };
    QCOMPARE(help->edHelp->toPlainText().split(u'\n'), expected);
  }

  void aboutBox() {
    w->mHelpAbout->trigger();
    QCOMPARE(dialogs->boxes.size(), 1);
    const auto& box = dialogs->boxes[0];
    QCOMPARE(box.title, QStringLiteral("About \"Quelmar\""));
    QCOMPARE(box.icon, Dialogs::Icon::Information);
    QVERIFY(box.text.startsWith(
        QStringLiteral("Mathematics:\r\nSolving basic trigonometric equations.\r\n\r\n")));
    const QString version = box.text.section(QStringLiteral("\r\n\r\n"), 1);
    QVERIFY(!version.contains(u'\n'));
    QVERIFY(
        version.contains(QLatin1String("Version ") + QLatin1String(quelmar::kShortVersion.data(),
                                                                   quelmar::kShortVersion.size())));
    QVERIFY(version.contains(QStringLiteral("October 2025")));
    QVERIFY(version.contains(QStringLiteral("the Quelmar developers")));
  }

  void closingMainEndsEvenWithHelpShown() {
    // Needs a running event loop: a child program shows both windows and
    // chooses File > Exit; its event loop must end.
    const ChildRun run = RunChild("exit-with-help-shown");
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("loop ended"));
  }

  void closingTheGraphKeepsTheProgram() {
    const ChildRun run = RunChild("close-graph-then-main");
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains("still running\nloop ended"));
  }

  // The real fault report: OK is the default, Escape counts as OK, Abort is there.
  void realFaultReportButtons() {
    QtDialogs real;
    QString seenText;
    bool hadAbort = false, okDefault = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<FaultReportBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      seenText = box->Text();
      hadAbort = box->AbortButton() && box->AbortButton()->isVisible();
      okDefault = box->OkButton()->isDefault();
      QTest::keyClick(box, Qt::Key_Escape);
    });
    const auto choice = real.ShowFaultReport(
        w.get(), "quelmar",
        "Floating point division by zero.\r\n\r\nPress OK to ignore and risk data "
        "corruption.\r\nPress Abort to kill the program.");
    QCOMPARE(choice, Dialogs::FaultChoice::Ok);
    QVERIFY(hadAbort);
    QVERIFY(okDefault);
    QVERIFY(seenText.startsWith(QStringLiteral("Floating point division by zero.\n\nPress OK")));
    QTimer::singleShot(0, [] {
      auto* box = qobject_cast<FaultReportBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      box->AbortButton()->click();
    });
    QCOMPARE(real.ShowFaultReport(w.get(), "quelmar", "x"), Dialogs::FaultChoice::Abort);
    // Enter chooses OK, the default.
    QTimer::singleShot(0,
                       [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
    QCOMPARE(real.ShowFaultReport(w.get(), "quelmar", "x"), Dialogs::FaultChoice::Ok);
  }

  // However long the text, the box stays on the screen with both buttons,
  // and a text without blanks wraps inside it.
  void faultReportFitsTheScreen_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("short") << QStringLiteral("Floating point overflow.") << false;
    QTest::newRow("no blanks") << QString(20000, u'7') << true;
    QTest::newRow("many lines") << QStringLiteral("line\r\n").repeated(2000) << true;
    // A shortened quote: 201 characters and the message, without blanks.
    QTest::newRow("shortened quote")
        << QStringLiteral("\"%1\u2026%1\" is an invalid float.").arg(QString(100, u'9')) << false;
  }
  void faultReportFitsTheScreen() {
    QFETCH(QString, text);
    QFETCH(bool, scrolls);
    QtDialogs real;
    QRect box, screen, ok, abort, area;
    bool wraps = false, scrolled = false;
    QTimer::singleShot(0, [&] {
      auto* b = qobject_cast<FaultReportBox*>(QApplication::activeModalWidget());
      QVERIFY(b);
      box = b->frameGeometry();
      screen = b->screen()->availableGeometry();
      ok = QRect(b->OkButton()->mapToGlobal(QPoint(0, 0)), b->OkButton()->size());
      abort = QRect(b->AbortButton()->mapToGlobal(QPoint(0, 0)), b->AbortButton()->size());
      area = b->TextArea()->geometry();
      // The text's widest line fits the text area: it wraps there.
      wraps = b->TextArea()->document()->size().width() <= b->TextArea()->viewport()->width();
      scrolled = b->TextArea()->verticalScrollBar()->maximum() > 0;
      b->OkButton()->click();
    });
    QCOMPARE(real.ShowFaultReport(w.get(), "quelmar", text), Dialogs::FaultChoice::Ok);
    QVERIFY2(screen.contains(box), qPrintable(QStringLiteral("box %1x%2 at %3,%4")
                                                  .arg(box.width())
                                                  .arg(box.height())
                                                  .arg(box.x())
                                                  .arg(box.y())));
    QVERIFY(screen.contains(ok));
    QVERIFY(screen.contains(abort));
    QVERIFY(area.width() <= 520);
    QVERIFY(wraps);
    QCOMPARE(scrolled, scrolls);
  }
};

QTEST_MAIN(TrigoTest)
#include "trigo_test.moc"
