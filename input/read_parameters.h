// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and validating the six parameter fields of a solve request.
#pragma once

#include <string>

#include "input/field.h"
#include "input/number_format.h"
#include "solver/equation_state.h"

namespace quelmar {

// What ReadParameters needs of the fields: the window implements it over its
// edit fields and menu, the batch solver over its request texts.
class FieldSource {
 public:
  virtual ~FieldSource() = default;
  virtual std::string Text(Field field) const = 0;  // current text, UTF-8
  // The same into `into`, whose buffer a source may reuse.
  virtual void CopyText(Field field, std::string& into) const { into = Text(field); }
  virtual void Focus(Field field) = 0;  // give the field the keyboard focus
  virtual bool Radians() const = 0;     // angle mode, read at each use
};

// Three passes, stopping at the first failure, which sets error and moves the
// focus to the field concerned:
//  1. presence (empty text) and the zero test of a and n (text exactly "0");
//  2. conversion with ParseParameter, k, theta1 and theta2 times AngleFactor;
//     a text that is no value gives the message naming its field;
//  3. theta1 > theta2 is "Invalid interval values".
// A NaN bound raises the invalid-operation fault in pass 3. When asRead is
// given, its three elements get k, theta1 and theta2 as read, in the display
// unit, before their conversion to radians.
// A bound may carry the mark of its end: "(" or "]" before theta1, ")" or
// "[" after theta2 for an open end, "[" or "]" for a closed one. The mark is
// no part of the text kept or read; when openEnds is given, its two
// elements say whether theta1 and theta2 are open ends.
void ReadParameters(FieldSource& fields, const NumberFormat& format, std::string& sA,
                    std::string& sB, std::string& sN, std::string& sK, std::string& sThetaMin,
                    std::string& sThetaMax, double& rA, double& rB, double& rN, double& rK,
                    double& rThetaMin, double& rThetaMax, std::string& error,
                    double* asRead = nullptr, bool* openEnds = nullptr);

// A bound's text without the mark of its end (see above): whether the end
// is open. theta1 takes its mark in front, theta2 after it; blanks between
// the mark and the value go with the mark.
bool TakeEndMark(std::string& text, Field bound);

// The same into the equation state: its texts sA .. sThetaMax, values
// rA .. rThetaMax, rKAsRead .. rThetaMaxAsRead and the open ends, and, after
// a reading without error, the exact values of the texts (ReadExactValue) in
// exactA .. exactThetaMax; none otherwise.
void ReadParameters(FieldSource& fields, const NumberFormat& format, EquationState& state,
                    std::string& error);

}  // namespace quelmar
