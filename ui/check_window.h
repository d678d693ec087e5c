// SPDX-License-Identifier: GPL-3.0-or-later
// "Check my answer": a small window beside the main one where a student
// types the answer to the last request and reads the verdict. It only shows
// things: the main window computes the verdict and hands it over.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "present/answer_check.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CheckWindow : public QWidget {
  Q_OBJECT
 public:
  // onCheck is called with the answer's text when Check is pressed.
  explicit CheckWindow(std::function<void(const QString& answer)> onCheck,
                       QWidget* parent = nullptr);

  // The equation of the last request ("2·sin(3θ + 30°) = 1 on [0°; 360°]"),
  // or a hint when there is none; clears the verdict of an older one.
  void SetEquation(const QString& equation, bool checkable);
  // Whether the last request in the main window went wrong (an input error
  // or a fault), so that the equation checked against is the one before it;
  // said above the answer, as the graph says it.
  void SetOutOfDate(bool outOfDate);
  void ShowCheck(const quelmar::AnswerCheck& check);

  QLabel* Equation() const { return equation_; }
  QLabel* Status() const { return status_; }
  QLineEdit* AnswerField() const { return answer_; }
  QPushButton* CheckButton() const { return check_; }
  QLabel* Verdict() const { return verdict_; }
  QLabel* Notes() const { return notes_; }
  // The notification a screen reader reads out after each check.
  QWidget* VerdictStatus() const { return verdictStatus_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  static void ShowReadable(QLabel* label, const QString& text);

  std::function<void(const QString&)> onCheck_;
  QLabel* equation_;
  QLabel* status_;
  QLineEdit* answer_;
  QPushButton* check_;
  QLabel* verdict_;
  QLabel* notes_;
  QWidget* verdictStatus_;
};
