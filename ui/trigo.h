// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the equation's function, parameters, options and results.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs.h"
#include "equation_dialog.h"
#include "graph_panel.h"
#include "input/equation_reader.h"
#include "input/number_format.h"
#include "input/read_parameters.h"
#include "present/solve_request.h"
#include "solver/equation_state.h"
#include "solver/function_table.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class FieldEdit;
class TfHelp;
class CheckWindow;
class QDialog;

class TfTrigo : public QMainWindow, private quelmar::FieldSource, private quelmar::ResultView {
  Q_OBJECT
 public:
  // dialogs: where boxes are shown (null: real message boxes).
  explicit TfTrigo(Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
  ~TfTrigo() override;

  void SetHelpWindow(TfHelp* help) { fHelp = help; }
  // What Abort in the fault report does; by default the program ends at once
  // with exit code 0.
  void SetAbortAction(std::function<void()> action) { abortAction_ = std::move(action); }
  // Where the separators are read from, at start and at each change of the
  // regional settings; by default the user's locale. Tests give their own.
  void SetNumberFormatSource(std::function<quelmar::NumberFormat()> source) {
    formatSource_ = std::move(source);
  }

  const quelmar::EquationState& State() const { return st; }
  // The factor the layout is drawn at: 1 at the desktop's usual fonts on a
  // screen that holds the window (trigo_layout.cpp).
  double LayoutScale() const { return layoutScale_; }
  const quelmar::NumberFormat& Format() const { return numberFormat; }
  FieldEdit* CurrentField() const { return edCurrent; }
  // The solution graph, once View › Solution graph has opened it.
  GraphPanel* Graph() const { return fGraph.get(); }
  // Where the graph comes from; by default the module is loaded.
  void SetGraphFactory(GraphPanelFactory factory) { graphFactory_ = std::move(factory); }
  // The answer check, once View › Check my answer… has opened it.
  CheckWindow* Check() const { return fCheck; }
  // The dialog of File › Type equation… while it is open.
  EquationDialog* EquationEntry() const { return fEquation; }
  // Where File › New worksheet… asks for the file, and a hook that sees the
  // dialog once it is made (tests drive it from there).
  void SetWorksheetFileChooser(std::function<QString(QWidget*)> chooser) {
    worksheetFileChooser_ = std::move(chooser);
  }
  void SetWorksheetDialogHook(std::function<void(QDialog*)> hook) {
    worksheetDialogHook_ = std::move(hook);
  }

  // Controls, named as in the layout.
  QMenuBar* mMenu;
  QMenu* mFile;
  QAction* mFileEquation;
  QAction* mFileWorksheet;
  QAction* mFileExit;
  QMenu* mOptions;
  QAction* mOptionsRad;
  QMenu* mOptionsPrecision;
  QAction* mOptionsPrecision0;
  QAction* mOptionsPrecision1;
  QAction* mOptionsPrecision2;
  QAction* mOptionsPrecision3;
  QMenu* mView;
  QAction* mViewGraph;
  QAction* mViewExact;
  QAction* mViewCheck;
  QMenu* mHelp;
  QAction* mHelpHelp;
  QAction* mHelpAbout;
  QLabel* StaticText1;
  QLabel* Label1;
  QLabel* Label6;
  QLabel* Label8;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label14;
  QRadioButton* rbSin;
  QRadioButton* rbCos;
  QRadioButton* rbTan;
  QRadioButton* rbCotan;
  QRadioButton* rbSec;
  QRadioButton* rbCosec;
  QLabel* laUnit;
  QLabel* laA;
  QLabel* laB;
  QLabel* laN;
  QLabel* laK;
  QLabel* laInterval;
  QLabel* laThetaMin;
  QLabel* laThetaMax;
  QLabel* laUThetaMin;
  QLabel* laUThetaMax;
  FieldEdit* edA;
  FieldEdit* edB;
  FieldEdit* edN;
  FieldEdit* edK;
  FieldEdit* edThetaMin;
  FieldEdit* edThetaMax;
  FieldEdit* edPSolution;
  FieldEdit* edISolutions;
  QPushButton* btPi;
  QPushButton* btSquareroot;
  QPushButton* btSolve;
  QLabel* laBoundHint;  // shown only with a hint (present/bound_hint.h)

 protected:
  bool event(QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void CreateLayout();        // trigo_layout.cpp
  void CreateMenu();          // trigo_layout.cpp
  void SetAccessibleNames();  // trigo_layout.cpp
  // A control at its place in the layout, and its own font's size there.
  void Place(QWidget* widget, QRect layoutRect);
  void SetLayoutFont(QWidget* widget, const QFont& font);
  double ChooseLayoutScale(int menuHeight) const;
  // Every control at its layout place times `scale`, mirrored right to left.
  void ApplyLayoutScale(double scale);
  void WidenCutCaptions();
  static int CaptionWidth(QWidget* widget);
  void ConnectHandlers();
  void FormCreate();

  // Runs a handler; a failure that escapes it goes to the fault report here,
  // so no exception crosses Qt's frames.
  template <class Handler>
  void Guarded(Handler&& handler);
  void ShowFaultReport(const std::string& message);

  void btSolveClick();
  void rbSinChange();
  void rbCosChange();
  void rbTanChange();
  void rbCotanChange();
  void rbSecChange();
  void rbCosecChange();
  void mFileEquationClick();
  // What OK of the equation dialog does: the function, the unit and a, b,
  // n, k from the line, then a solve; the interval keeps its texts unless
  // the unit changes.
  void TakeEquation(const quelmar::EquationReading& reading);
  void mFileExitClick();
  void mFileWorksheetClick();
  void mOptionsRadClick();
  void SetAngleMode(bool radians);
  void mOptionsPrecision0Click() { SetPrecision(0); }
  void mOptionsPrecision1Click() { SetPrecision(1); }
  void mOptionsPrecision2Click() { SetPrecision(2); }
  void mOptionsPrecision3Click() { SetPrecision(3); }
  void SetPrecision(int n);
  void btPiClick();
  void btSquarerootClick();
  void InsertSymbol(const QString& symbol);
  void mViewGraphClick();
  void mViewExactClick();
  // The result fields of the last request, in exact values when "Exact
  // values" is checked and the request is exact.
  void ShowResults(const quelmar::RequestRecord& record);
  void mViewCheckClick();
  void CheckAnswerClick(const QString& answer);
  void UpdateCheckWindow();
  void Announce(const QString& text);
  void NoteRequest(const quelmar::RequestRecord& record);
  void mHelpHelpClick();
  void mHelpAboutClick();
  void FunctionChange(QRadioButton* button, quelmar::Function f);
  void UpdateRadioTabStops();
  // Tooltips and accessible descriptions of the parameter fields and symbol
  // buttons; they name the angle unit and the decimal separator in use.
  void UpdateHints();
  void ShowResult(FieldEdit* field, const std::string& text);

  // FieldSource
  std::string Text(quelmar::Field f) const override;
  void Focus(quelmar::Field f) override;
  bool Radians() const override;
  // ResultView
  void SetPrincipal(const std::string& text) override;
  void SetInterval(const std::string& text) override;
  void ShowInputError(const std::string& message) override;
  void ShowNoSolution() override;

  FieldEdit* EditOf(quelmar::Field f) const;

  // Each control with its rectangle and font size in the layout (0: the
  // window's font), which ApplyLayoutScale scales.
  struct PlacedControl {
    QWidget* widget;
    QRect layoutRect;
    int fontPixels;
  };
  std::vector<PlacedControl> placed_;
  double layoutScale_ = 1;
  int layoutMenuHeight_ = 0;       // the menu bar's height in the layout's font
  quelmar::EquationState st;       // the equation state
  FieldEdit* edCurrent = nullptr;  // symbol target, not owned
  quelmar::NumberFormat numberFormat;
  TfHelp* fHelp = nullptr;
  bool activated_ = false;  // the window has been active once
  // Created on first use, so that start-up does not pay for it.
  std::unique_ptr<GraphPanel> fGraph;
  GraphPanelFactory graphFactory_ = LoadGraphPanel;
  CheckWindow* fCheck = nullptr;  // owned by this window, as its child
  // Not drawn: shown again after each request with the results as its name,
  // which a screen reader then reads out (AnnounceResults).
  QWidget* resultsStatus_ = nullptr;
  std::string lastInputError_;         // of the request being solved, or empty
  QPointer<EquationDialog> fEquation;  // deletes itself when closed
  std::function<QString(QWidget*)> worksheetFileChooser_;
  std::vector<double> lastWrongValues_;  // of the last checked answer, for the graph
  std::function<void(QDialog*)> worksheetDialogHook_;
  // The last request that was solved or found without solution, and whether
  // a later one ended with an input error or a fault.
  std::unique_ptr<quelmar::RequestRecord> lastRequest_;
  bool lastRequestStale_ = false;
  std::unique_ptr<Dialogs> ownDialogs_;
  Dialogs* dialogs_;
  std::function<void()> abortAction_;
  std::function<quelmar::NumberFormat()> formatSource_;
};
