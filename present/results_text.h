// SPDX-License-Identifier: GPL-3.0-or-later
// A request's results in words, as quelmar-solve prints them and a screen
// reader is told them.
#pragma once

#include <string>
#include <string_view>

#include "present/solve_request.h"

namespace quelmar {

// "Principal solution: 30°\nInterval solutions: 30° ; 150°": the two result
// fields, a line each, without a final line feed.
std::string ResultsText(std::string_view principal, std::string_view interval);

// What a screen reader is told when a request ends (the window announces
// it): the two result lines of a solved request, "This equation has no
// solution!" for one without, and the box's "Invalid data: <message>" for
// an input error (inputError, the message the box showed). Never empty.
std::string RequestAnnouncement(const RequestRecord& record, std::string_view principal,
                                std::string_view interval, std::string_view inputError);

// "[0°; 360°]": the interval's bounds as typed, with the degree mark in
// degree mode; an open end in a round bracket, "[0; 2π)".
std::string BoundsText(const RequestRecord& record);

// What the solution graph shows, for a screen reader: the equation (as the
// graph's caption writes it) on its interval, then the results, or that the
// equation has no solution.
std::string ChartDescription(const RequestRecord& record, std::string_view equation);

}  // namespace quelmar
