// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pixel layout and menu bar. Positions and sizes are those
// of the layout, made at 120 pixels per inch; nothing is scaled.
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "field_edit.h"
#include "trigo.h"
#include "window_role.h"

namespace {

constexpr int kClientWidth = 741;
constexpr int kClientHeight = 561;
constexpr int kWindowFontPixels = 18;
// The layout's boxes were sized for a narrow Windows face; Liberation Sans
// (Arial's metrics) set 8% narrower keeps every caption inside its box.
constexpr const char* kWindowTypeface = "Liberation Sans";
constexpr int kWindowStretch = 92;

QFont Sized(const QFont& base, int pixels, bool bold = false, bool underline = false) {
  QFont f(base);
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setUnderline(underline);
  return f;
}

}  // namespace

void TfTrigo::CreateLayout() {
  setWindowTitle(QStringLiteral("Basic trigonometric equations"));
  // Window menu, minimise and close; no maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  QFont windowFont(QString::fromLatin1(kWindowTypeface));
  windowFont.setStretch(kWindowStretch);
  windowFont.setPixelSize(kWindowFontPixels);
  setFont(windowFont);

  // The client area has no minimum size: the window can be made smaller than
  // the layout, which then is clipped, and larger, which leaves it in place.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);

  auto label = [&](const char* name, int x, int y, int w, int h, const QString& text) {
    auto* l = new QLabel(text, client);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    return l;
  };
  auto radio = [&](const char* name, int x, int y, int w, int h, const QString& text) {
    auto* r = new QRadioButton(text, client);
    r->setObjectName(QLatin1String(name));
    r->setGeometry(x, y, w, h);
    return r;
  };
  auto edit = [&](const char* name, int x, int y, int w, int h, const QString& text,
                  Qt::Alignment align) {
    auto* e = new FieldEdit(client);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(x, y, w, h);
    e->setText(text);
    e->setAlignment(align | Qt::AlignVCenter);
    return e;
  };
  auto button = [&](const char* name, int x, int y, int w, int h, const QString& text) {
    auto* b = new QPushButton(text, client);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(false);
    return b;
  };

  StaticText1 =
      label("StaticText1", 159, 16, 422, 30, QStringLiteral("Basic trigonometric equations."));
  StaticText1->setFont(Sized(windowFont, 22, true));
  StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1 = label("Label1", 8, 67, 364, 23,
                 QStringLiteral(u"Solving equations of the form a\u00B7f(n\u00B7\u03B8+k) = b."));
  Label1->setFont(Sized(windowFont, 17, true, true));
  Label2 = label("Label2", 8, 112, 174, 23, QStringLiteral("Trigonometric function"));
  Label2->setFont(Sized(windowFont, 17));

  rbSin = radio("rbSin", 10, 144, 66, 29, QStringLiteral(" sin(x)"));
  rbCos = radio("rbCos", 218, 144, 71, 29, QStringLiteral(" cos(x)"));
  rbTan = radio("rbTan", 410, 144, 69, 29, QStringLiteral(" tan(x)"));
  laUnit = label("laUnit", 697, 146, 36, 25, QStringLiteral("DEG"));
  laUnit->setFont(Sized(windowFont, 18, true));
  rbCotan = radio("rbCotan", 8, 178, 88, 29, QStringLiteral(" cotan(x)"));
  rbSec = radio("rbSec", 218, 178, 69, 29, QStringLiteral(" sec(x)"));
  rbCosec = radio("rbCosec", 410, 178, 88, 29, QStringLiteral(" cosec(x)"));
  rbSin->setChecked(true);

  Label3 = label("Label3", 8, 224, 159, 23, QStringLiteral("Equation parameters"));
  Label3->setFont(Sized(windowFont, 17));
  const Qt::Alignment right = Qt::AlignRight;
  laA = label("laA", 10, 264, 9, 25, QStringLiteral("a"));
  edA = edit("edA", 35, 260, 106, 33, QStringLiteral("1"), right);
  laB = label("laB", 218, 264, 11, 25, QStringLiteral("b"));
  edB = edit("edB", 243, 260, 106, 33, QString(), right);
  laN = label("laN", 410, 264, 10, 25, QStringLiteral("n"));
  edN = edit("edN", 435, 260, 106, 33, QStringLiteral("1"), right);
  laK = label("laK", 602, 264, 9, 25, QStringLiteral("k"));
  edK = edit("edK", 627, 260, 106, 33, QStringLiteral("0"), right);

  // The stored captions keep plain digits; FormCreate puts the subscripts in.
  laInterval = label("laInterval", 10, 312, 186, 23,
                     QStringLiteral(u"Solution interval [\u03B81; \u03B82]"));
  laInterval->setFont(Sized(windowFont, 17));
  laThetaMin = label("laThetaMin", 10, 352, 21, 25, QStringLiteral(u"\u03B81"));
  edThetaMin = edit("edThetaMin", 35, 348, 106, 33, QStringLiteral("0"), right);
  laUThetaMin = label("laUThetaMin", 147, 352, 7, 25, QStringLiteral(u"\u00B0"));
  laThetaMax = label("laThetaMax", 218, 352, 21, 25, QStringLiteral(u"\u03B82"));
  edThetaMax = edit("edThetaMax", 243, 348, 106, 33, QStringLiteral("360"), right);
  laUThetaMax = label("laUThetaMax", 355, 352, 7, 25, QStringLiteral(u"\u00B0"));
  btPi = button("btPi", 639, 348, 40, 33, QStringLiteral(u"\u03C0"));
  btSquareroot = button("btSquareroot", 693, 348, 40, 33, QStringLiteral(u"\u221A"));

  Label14 = label("Label14", 8, 400, 79, 23, QStringLiteral("Solutions:"));
  Label14->setFont(Sized(windowFont, 17, true));
  Label6 = label("Label6", 10, 440, 135, 25, QStringLiteral("Principal solution"));
  Label8 = label("Label8", 218, 440, 135, 25, QStringLiteral("Interval solutions"));
  edPSolution = edit("edPSolution", 10, 468, 131, 33, QString(), Qt::AlignLeft);
  edISolutions = edit("edISolutions", 218, 468, 515, 33, QString(), Qt::AlignLeft);
  edPSolution->setReadOnly(true);
  edISolutions->setReadOnly(true);
  edPSolution->LiftLengthLimit();
  edISolutions->LiftLengthLimit();
  btSolve = button("btSolve", 639, 520, 94, 33, QStringLiteral("Solve"));
  // Solve is the window's default button, wherever the focus is: Enter on
  // it, and Enter in any parameter field (ConnectHandlers), solves. (An
  // auto-default button would be the default only while it has the focus.)
  btSolve->setDefault(true);

  // Tab stops in the order the window is read: the checked function button,
  // the six parameter fields, the symbol buttons, Solve and the two result
  // fields (read only: a keyboard user reaches the results to hear, select
  // and copy them).
  QWidget* order[] = {rbSin, rbCos,        rbTan,   rbCotan,     rbSec,       rbCosec,
                      edA,   edB,          edN,     edK,         edThetaMin,  edThetaMax,
                      btPi,  btSquareroot, btSolve, edPSolution, edISolutions};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  UpdateRadioTabStops();

  resultsStatus_ = new QWidget(client);
  resultsStatus_->setObjectName(QStringLiteral("resultsStatus"));
  resultsStatus_->setGeometry(0, 0, 0, 0);
  resultsStatus_->hide();
  MarkAccessibleNotification(resultsStatus_);

  CreateMenu();
  SetAccessibleNames();
  // The client area lies below the menu bar.
  resize(kClientWidth, kClientHeight + mMenu->sizeHint().height());
  move(58, 50);
}

// Names a screen reader announces; captions name the labels and buttons
// themselves, the fields and symbol buttons need them said.
void TfTrigo::SetAccessibleNames() {
  const struct {
    QWidget* widget;
    const char16_t* name;
    const char16_t* description;
  } names[] = {
      // The parameter fields and symbol buttons are described by their hints (UpdateHints).
      {edA, u"Parameter a", nullptr},
      {edB, u"Parameter b", nullptr},
      {edN, u"Parameter n", nullptr},
      {edK, u"Parameter k", nullptr},
      {edThetaMin, u"Interval start \u03B8\u2081", nullptr},
      {edThetaMax, u"Interval end \u03B8\u2082", nullptr},
      {edPSolution, u"Principal solution", u""},
      {edISolutions, u"Interval solutions", u""},
      {btPi, u"Insert \u03C0", nullptr},
      {btSquareroot, u"Insert \u221A", nullptr},
      {btSolve, u"Solve", u""},
      {rbSin, u"Function sin(x)", u""},
      {rbCos, u"Function cos(x)", u""},
      {rbTan, u"Function tan(x)", u""},
      {rbCotan, u"Function cotan(x)", u""},
      {rbSec, u"Function sec(x)", u""},
      {rbCosec, u"Function cosec(x)", u""},
      // Its text, DEG or RAD, is its name; the description says what it is.
      {laUnit, nullptr, u"Angle unit"},
  };
  for (const auto& n : names) {
    if (n.name) n.widget->setAccessibleName(QString::fromUtf16(n.name));
    if (n.description) n.widget->setAccessibleDescription(QString::fromUtf16(n.description));
  }
}

void TfTrigo::CreateMenu() {
  mMenu = new QMenuBar(this);
  mMenu->setObjectName(QStringLiteral("mMenu"));
  setMenuBar(mMenu);
  auto item = [](QMenu* menu, const char* name, const QString& text, bool checkable) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    a->setCheckable(checkable);
    return a;
  };
  mFile = mMenu->addMenu(QStringLiteral("&File"));
  mFile->setObjectName(QStringLiteral("mFile"));
  mFileWorksheet = item(mFile, "mFileWorksheet", QStringLiteral(u"&New worksheet\u2026"), false);
  mFileEquation = item(mFile, "mFileEquation", QStringLiteral(u"Type &equation\u2026"), false);
  mFileExit = item(mFile, "mFileExit", QStringLiteral("E&xit"), false);

  mOptions = mMenu->addMenu(QStringLiteral("&Options"));
  mOptions->setObjectName(QStringLiteral("mOptions"));
  mOptionsRad = item(mOptions, "mOptionsRad", QStringLiteral("Angles in &radians"), true);
  mOptionsPrecision = mOptions->addMenu(QStringLiteral("Results &precision"));
  mOptionsPrecision->setObjectName(QStringLiteral("mOptionsPrecision"));
  mOptionsPrecision0 =
      item(mOptionsPrecision, "mOptionsPrecision0", QStringLiteral("&integer"), true);
  mOptionsPrecision1 =
      item(mOptionsPrecision, "mOptionsPrecision1", QStringLiteral("&1 decimal digit"), true);
  mOptionsPrecision2 =
      item(mOptionsPrecision, "mOptionsPrecision2", QStringLiteral("&2 decimal digits"), true);
  mOptionsPrecision3 =
      item(mOptionsPrecision, "mOptionsPrecision3", QStringLiteral("&3 decimal digit"), true);
  mOptionsPrecision3->setChecked(true);

  mView = mMenu->addMenu(QStringLiteral("&View"));
  mView->setObjectName(QStringLiteral("mView"));
  mViewGraph = item(mView, "mViewGraph", QStringLiteral("Solution &graph"), false);
  mViewExact = item(mView, "mViewExact", QStringLiteral("&Exact values"), true);
  mViewCheck = item(mView, "mViewCheck", QStringLiteral(u"&Check my answer\u2026"), false);

  mHelp = mMenu->addMenu(QStringLiteral("&Help"));
  mHelp->setObjectName(QStringLiteral("mHelp"));
  mHelpHelp = item(mHelp, "mHelpHelp", QStringLiteral("&Help"), false);
  mHelpAbout = item(mHelp, "mHelpAbout", QStringLiteral("&About"), false);

  // The desktop's usual keys; every menu and item also has its Alt letter.
  mFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  mHelpHelp->setShortcut(QKeySequence(Qt::Key_F1));
}
