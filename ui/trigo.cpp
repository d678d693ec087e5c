// SPDX-License-Identifier: GPL-3.0-or-later
#include "trigo.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>

#include "check_window.h"
#include "core_texts.h"
#include "equation_dialog.h"
#include "field_edit.h"
#include "present/answer_check.h"
#include "present/bound_hint.h"
#include "present/explain.h"
#include "present/fault_report.h"
#include "present/field_hints.h"
#include "present/messages.h"
#include "present/result_texts.h"
#include "present/results_text.h"
#include "qt_text.h"
#include "regional/system_number_format.h"
#include "trigo_help.h"
#include "worksheet_dialog.h"

TfTrigo::TfTrigo(Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      abortAction_([] { std::_Exit(0); }),
      formatSource_(SystemNumberFormat) {
  if (!dialogs_) {
    ownDialogs_ = std::make_unique<QtDialogs>();
    dialogs_ = ownDialogs_.get();
  }
  CreateLayout();
  ConnectHandlers();
  FormCreate();
  WidenCutCaptions();  // the captions as shown, subscripts in
  numberFormat = formatSource_();
  UpdateHints();
  // The first activation gives edA the focus, which selects its text
  // (changeEvent).
  edA->setFocus(Qt::ActiveWindowFocusReason);
}

TfTrigo::~TfTrigo() = default;

void TfTrigo::FormCreate() {
  // Subscript digits in the captions: the first "1" becomes ₁, the first "2" ₂.
  auto subscript = [](QLabel* l, QChar digit, QChar sub) {
    QString text = l->text();
    const qsizetype at = text.indexOf(digit);
    if (at >= 0) text[at] = sub;
    l->setText(text);
  };
  subscript(laInterval, u'1', u'\u2081');
  subscript(laInterval, u'2', u'\u2082');
  subscript(laThetaMin, u'1', u'\u2081');
  subscript(laThetaMax, u'2', u'\u2082');
  st.sFunction = quelmar::RowOf(quelmar::Function::Sin).name;
  st.iPrecision = 3;
  edCurrent = edA;
}

template <class Handler>
void TfTrigo::Guarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowFaultReport(quelmar::FailureMessage(e));
  } catch (...) {
    ShowFaultReport("Unknown failure");
  }
}

void TfTrigo::ShowFaultReport(const std::string& message) {
  const Dialogs::FaultChoice choice =
      dialogs_->ShowFaultReport(this, ApplicationTitle(), Q(quelmar::FaultReportText(message)));
  if (choice == Dialogs::FaultChoice::Abort) abortAction_();
}

void TfTrigo::ConnectHandlers() {
  auto on = [this](auto* sender, auto signal, void (TfTrigo::*handler)()) {
    connect(sender, signal, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
  };
  // Menu items are checkable only to show a mark; the handlers alone set it,
  // so the toggle that Qt makes on a click is undone before the handler runs.
  auto item = [this](QAction* action, void (TfTrigo::*handler)()) {
    connect(action, &QAction::triggered, this, [this, action, handler] {
      if (action->isCheckable()) action->setChecked(!action->isChecked());
      Guarded([&] { (this->*handler)(); });
    });
  };
  on(btSolve, &QPushButton::clicked, &TfTrigo::btSolveClick);
  on(btPi, &QPushButton::clicked, &TfTrigo::btPiClick);
  on(btSquareroot, &QPushButton::clicked, &TfTrigo::btSquarerootClick);
  on(rbSin, &QRadioButton::toggled, &TfTrigo::rbSinChange);
  on(rbCos, &QRadioButton::toggled, &TfTrigo::rbCosChange);
  on(rbTan, &QRadioButton::toggled, &TfTrigo::rbTanChange);
  on(rbCotan, &QRadioButton::toggled, &TfTrigo::rbCotanChange);
  on(rbSec, &QRadioButton::toggled, &TfTrigo::rbSecChange);
  on(rbCosec, &QRadioButton::toggled, &TfTrigo::rbCosecChange);
  // Only a click makes a field the symbol target; Enter in a field solves,
  // as the default button does in a dialog.
  for (FieldEdit* e : {edA, edB, edN, edK, edThetaMin, edThetaMax}) {
    connect(e, &FieldEdit::clicked, this, [this, e] { edCurrent = e; });
    on(e, &FieldEdit::returnPressed, &TfTrigo::btSolveClick);
  }
  item(mFileEquation, &TfTrigo::mFileEquationClick);
  item(mFileWorksheet, &TfTrigo::mFileWorksheetClick);
  item(mFileExit, &TfTrigo::mFileExitClick);
  item(mOptionsRad, &TfTrigo::mOptionsRadClick);
  item(mOptionsPrecision0, &TfTrigo::mOptionsPrecision0Click);
  item(mOptionsPrecision1, &TfTrigo::mOptionsPrecision1Click);
  item(mOptionsPrecision2, &TfTrigo::mOptionsPrecision2Click);
  item(mOptionsPrecision3, &TfTrigo::mOptionsPrecision3Click);
  item(mViewGraph, &TfTrigo::mViewGraphClick);
  item(mViewExact, &TfTrigo::mViewExactClick);
  item(mViewCheck, &TfTrigo::mViewCheckClick);
  item(mHelpHelp, &TfTrigo::mHelpHelpClick);
  item(mHelpAbout, &TfTrigo::mHelpAboutClick);
}

void TfTrigo::btSolveClick() {
  quelmar::RequestRecord record;
  lastInputError_.clear();
  try {
    quelmar::RunSolveRequest(st, *this, *this, numberFormat, &record);
  } catch (const std::exception& e) {
    laBoundHint->hide();
    NoteRequest(record);
    Announce(Q(quelmar::FailureMessage(e)));
    throw;
  }
  if (mViewExact->isChecked() && record.complete &&
      record.outcome == quelmar::RequestOutcome::Solved)
    ShowResults(record);
  NoteRequest(record);
  // A bound that looks written in the other unit: said beside the results,
  // and after them to a screen reader.
  const QString hint = Q(quelmar::BoundUnitHint(record, numberFormat));
  laBoundHint->setText(hint);
  laBoundHint->setVisible(!hint.isEmpty());
  QString told =
      Q(quelmar::RequestAnnouncement(record, edPSolution->text().toStdString(),
                                     edISolutions->text().toStdString(), lastInputError_));
  if (!hint.isEmpty()) told += u'\n' + hint;
  Announce(told);
}

// What a request ended in, told to a screen reader while the focus stays
// where it was: the results status appears again with the text as its name
// (a screen reader reads a notification that appears), and "Solve" is
// described by it, for when the focus comes back to it. (A changed name or
// description alone is not read: Qt 6.4 sends the object in place of the new
// text, which Orca cannot speak.)
void TfTrigo::Announce(const QString& text) {
  btSolve->setAccessibleDescription(text);
  resultsStatus_->hide();
  resultsStatus_->setAccessibleName(text);
  if (!text.isEmpty()) resultsStatus_->show();
}

// The fields are written again from the last request when they show it:
// not after an input error or a fault, which left them empty or partial.
void TfTrigo::mViewExactClick() {
  mViewExact->setChecked(!mViewExact->isChecked());
  if (lastRequest_ && !lastRequestStale_ &&
      lastRequest_->outcome == quelmar::RequestOutcome::Solved)
    ShowResults(*lastRequest_);
}

void TfTrigo::ShowResults(const quelmar::RequestRecord& record) {
  const quelmar::ResultTexts texts =
      quelmar::ShownResults(record, mViewExact->isChecked(), numberFormat);
  SetPrincipal(texts.principal);
  SetInterval(texts.interval);
}

// The graph follows each request: a solved or unsolvable one is drawn, an
// input error or a fault leaves the drawing and marks it out of date.
void TfTrigo::NoteRequest(const quelmar::RequestRecord& record) {
  const bool drawable = record.complete && record.outcome != quelmar::RequestOutcome::InputError;
  if (drawable) {
    lastRequest_ = std::make_unique<quelmar::RequestRecord>(record);
    lastWrongValues_.clear();
    lastRequestStale_ = false;
  } else {
    lastRequestStale_ = true;
  }
  UpdateCheckWindow();
  if (!fGraph) return;
  if (drawable)
    fGraph->ShowRequest(lastRequest_.get(), numberFormat);
  else
    fGraph->MarkOutOfDate();
}

void TfTrigo::FunctionChange(QRadioButton* button, quelmar::Function f) {
  UpdateRadioTabStops();
  if (button->isChecked()) st.sFunction = quelmar::RowOf(f).name;
}
void TfTrigo::rbSinChange() { FunctionChange(rbSin, quelmar::Function::Sin); }
void TfTrigo::rbCosChange() { FunctionChange(rbCos, quelmar::Function::Cos); }
void TfTrigo::rbTanChange() { FunctionChange(rbTan, quelmar::Function::Tan); }
void TfTrigo::rbCotanChange() { FunctionChange(rbCotan, quelmar::Function::Cotan); }
void TfTrigo::rbSecChange() { FunctionChange(rbSec, quelmar::Function::Sec); }
void TfTrigo::rbCosecChange() { FunctionChange(rbCosec, quelmar::Function::Cosec); }

// Tab reaches the function group at its checked button only.
void TfTrigo::UpdateRadioTabStops() {
  for (QRadioButton* r : {rbSin, rbCos, rbTan, rbCotan, rbSec, rbCosec})
    r->setFocusPolicy(r->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TfTrigo::mFileEquationClick() {
  if (fEquation) {
    fEquation->raise();
    fEquation->activateWindow();
    return;
  }
  fEquation = new EquationDialog(
      numberFormat, Radians(),
      [this](const quelmar::EquationReading& r) { Guarded([&] { TakeEquation(r); }); }, this);
  fEquation->setAttribute(Qt::WA_DeleteOnClose);
  fEquation->open();
}

void TfTrigo::TakeEquation(const quelmar::EquationReading& reading) {
  using quelmar::Function;
  const std::pair<Function, QRadioButton*> buttons[] = {
      {Function::Sin, rbSin},     {Function::Cos, rbCos}, {Function::Tan, rbTan},
      {Function::Cotan, rbCotan}, {Function::Sec, rbSec}, {Function::Cosec, rbCosec}};
  for (const auto& [function, button] : buttons)
    if (function == reading.function) button->setChecked(true);
  // A line that changes the unit resets the interval to one turn in the new
  // unit, as Options › Angles does: the old bounds would be read in the new
  // unit (360 radians). Otherwise the interval stays as typed.
  if (reading.radians && *reading.radians != Radians()) SetAngleMode(*reading.radians);
  edA->setText(QString::fromStdString(reading.a));
  edB->setText(QString::fromStdString(reading.b));
  edN->setText(QString::fromStdString(reading.n));
  edK->setText(QString::fromStdString(reading.k));
  // An interval on the line takes the bounds' place, open ends marked.
  if (reading.theta1) {
    edThetaMin->setText(QString::fromStdString(*reading.theta1));
    edThetaMax->setText(QString::fromStdString(*reading.theta2));
  }
  btSolveClick();
}

void TfTrigo::mFileExitClick() { close(); }

// A worksheet has nothing to do with the equation on show: the dialog makes
// its own exercises, so it is modal and gone when closed.
void TfTrigo::mFileWorksheetClick() {
  WorksheetDialog dialog(this, worksheetFileChooser_);
  dialog.setWindowIcon(windowIcon());
  if (worksheetDialogHook_) worksheetDialogHook_(&dialog);
  dialog.exec();
}

void TfTrigo::mOptionsRadClick() { SetAngleMode(!mOptionsRad->isChecked()); }

// The check mark is the angle mode; the interval goes back to one full turn
// in the new unit, whose degree marks show only in degree mode.
void TfTrigo::SetAngleMode(bool radians) {
  mOptionsRad->setChecked(radians);
  laUThetaMin->setVisible(!radians);
  laUThetaMax->setVisible(!radians);
  edThetaMin->setText(QStringLiteral("0"));
  edThetaMax->setText(radians ? QStringLiteral(u"2\u03C0") : QStringLiteral("360"));
  laUnit->setText(radians ? tr("RAD") : tr("DEG"));
  UpdateHints();
}

void TfTrigo::SetPrecision(int n) {
  QAction* items[] = {mOptionsPrecision0, mOptionsPrecision1, mOptionsPrecision2,
                      mOptionsPrecision3};
  for (int i = 0; i < 4; ++i) items[i]->setChecked(i == n);
  st.iPrecision = n;
}

void TfTrigo::btPiClick() { InsertSymbol(QStringLiteral(u"\u03C0")); }
void TfTrigo::btSquarerootClick() { InsertSymbol(QStringLiteral(u"\u221A")); }

// The symbol goes at the end whatever the caret or selection; the target then
// gets the focus back from the program, which selects its whole text.
void TfTrigo::InsertSymbol(const QString& symbol) {
  if (!edCurrent) return;
  edCurrent->setText(edCurrent->text() + symbol);
  edCurrent->setFocus(Qt::OtherFocusReason);
  edCurrent->selectAll();
}

void TfTrigo::mViewGraphClick() {
  if (!fGraph) {
    QString error;
    fGraph = graphFactory_(error);
    if (!fGraph) {
      dialogs_->ShowMessage(this, tr("Solution graph"),
                            tr("The solution graph cannot be shown: %1").arg(error),
                            Dialogs::Icon::Error);
      return;
    }
    fGraph->Widget()->setWindowIcon(windowIcon());
    fGraph->ShowRequest(lastRequest_.get(), numberFormat);
    if (lastRequestStale_) fGraph->MarkOutOfDate();
    fGraph->ShowStudentValues(lastWrongValues_);
  }
  QWidget* g = fGraph->Widget();
  g->show();
  g->raise();
  g->activateWindow();
}

void TfTrigo::mViewCheckClick() {
  if (!fCheck) {
    fCheck = new CheckWindow(
        [this](const QString& answer) { Guarded([&] { CheckAnswerClick(answer); }); }, this);
    fCheck->setWindowIcon(windowIcon());
    UpdateCheckWindow();
  }
  fCheck->show();
  fCheck->raise();
  fCheck->activateWindow();
  fCheck->AnswerField()->setFocus(Qt::OtherFocusReason);
}

// The check window follows each request: the equation of the last one that
// was solved or found without solution, its verdict cleared, and whether a
// later one went wrong.
void TfTrigo::UpdateCheckWindow() {
  if (!fCheck) return;
  if (!lastRequest_) {
    fCheck->SetEquation(tr("Solve an equation first, then type your answer here."), false);
    return;
  }
  const quelmar::RequestRecord& r = *lastRequest_;
  const std::string equation =
      quelmar::EquationText(r.state, r.radians, st.iPrecision, numberFormat) + " on " +
      quelmar::BoundsText(r);
  fCheck->SetEquation(QString::fromStdString(equation), true);
  fCheck->SetOutOfDate(lastRequestStale_);
}

void TfTrigo::CheckAnswerClick(const QString& answer) {
  if (!lastRequest_) return;
  const quelmar::AnswerCheck check =
      quelmar::CheckAnswer(*lastRequest_, answer.toStdString(), st.iPrecision, numberFormat);
  fCheck->ShowCheck(check);
  lastWrongValues_ = check.wrongValues;
  if (fGraph) fGraph->ShowStudentValues(lastWrongValues_);
}

void TfTrigo::mHelpHelpClick() {
  if (!fHelp) return;
  if (fHelp->isVisible()) {
    fHelp->close();
  } else {
    fHelp->show();
    fHelp->raise();
    fHelp->activateWindow();
  }
}

void TfTrigo::mHelpAboutClick() {
  dialogs_->ShowMessage(this, tr("About \"Quelmar\""), AboutText(), Dialogs::Icon::Information);
}

void TfTrigo::UpdateHints() {
  for (quelmar::Field f : {quelmar::Field::A, quelmar::Field::B, quelmar::Field::N,
                           quelmar::Field::K, quelmar::Field::ThetaMin, quelmar::Field::ThetaMax}) {
    const QString hint = Q(quelmar::ParameterHint(f, Radians(), numberFormat));
    EditOf(f)->setToolTip(hint);
    EditOf(f)->setAccessibleDescription(hint);
  }
  for (QPushButton* b : {btPi, btSquareroot}) {
    const QString hint = Q(quelmar::SymbolHint(b->text().toStdString()));
    b->setToolTip(hint);
    b->setAccessibleDescription(hint);
  }
}

bool TfTrigo::event(QEvent* e) {
  // The desktop's font changed while the program runs: the layout follows
  // it as at start.
  if (e->type() == QEvent::ApplicationFontChange) {
    const double scale = ChooseLayoutScale(layoutMenuHeight_);
    if (scale != layoutScale_) {
      ApplyLayoutScale(scale);
      WidenCutCaptions();
    }
  }
  return QMainWindow::event(e);
}

void TfTrigo::changeEvent(QEvent* e) {
  // The regional settings changed: read the separators again.
  if (e->type() == QEvent::LocaleChange) {
    numberFormat = formatSource_();
    UpdateHints();
  }
  // Only the first activation selects the focused field's text; later ones,
  // back from a box, the help window or another program, leave the
  // selection and the caret as the user left them.
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && !activated_) {
    activated_ = true;
    if (auto* field = qobject_cast<FieldEdit*>(focusWidget())) field->selectAll();
  }
  QMainWindow::changeEvent(e);
}

FieldEdit* TfTrigo::EditOf(quelmar::Field f) const {
  switch (f) {
    case quelmar::Field::A:
      return edA;
    case quelmar::Field::B:
      return edB;
    case quelmar::Field::N:
      return edN;
    case quelmar::Field::K:
      return edK;
    case quelmar::Field::ThetaMin:
      return edThetaMin;
    case quelmar::Field::ThetaMax:
      return edThetaMax;
  }
  return edA;
}

std::string TfTrigo::Text(quelmar::Field f) const { return EditOf(f)->text().toStdString(); }
void TfTrigo::Focus(quelmar::Field f) { EditOf(f)->setFocus(Qt::OtherFocusReason); }
bool TfTrigo::Radians() const { return mOptionsRad->isChecked(); }

// A result shows its start, caret at the first character and nothing
// selected: setText alone leaves the caret, and so the view, at the end.
void TfTrigo::ShowResult(FieldEdit* field, const std::string& text) {
  field->setText(ShownCoreText(text));
  field->setCursorPosition(0);
}
void TfTrigo::SetPrincipal(const std::string& text) { ShowResult(edPSolution, text); }
void TfTrigo::SetInterval(const std::string& text) { ShowResult(edISolutions, text); }

void TfTrigo::ShowInputError(const std::string& message) {
  lastInputError_ = message;
  dialogs_->ShowMessage(this, ShownCoreText(quelmar::kInvalidDataTitle), Q(message),
                        Dialogs::Icon::Error);
}

void TfTrigo::ShowNoSolution() {
  dialogs_->ShowMessage(this, ShownCoreText(quelmar::kNoSolutionTitle),
                        ShownCoreText(quelmar::kNoSolutionText), Dialogs::Icon::Information);
}
